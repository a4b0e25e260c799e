#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace asteron::Upgrade {

/// A chain of comparisons in which the first that tells two items apart decides.
template <class T>
class ListSort {
public:
    /// Negative when `left` goes first.
    using SortFunc = std::function<int(const T& left, const T& right)>;

    void Add(SortFunc func) { sortFuncList.push_back(std::move(func)); }

    int Compare(const T& left, const T& right) const {
        for (const SortFunc& func : sortFuncList) {
            if (const int order = func(left, right); order != 0) {
                return order;
            }
        }
        return 0;
    }

    /// Equal items keep their order.
    void Sort(std::vector<T>& items) const {
        std::ranges::stable_sort(items, [this](const T& left, const T& right) { return Compare(left, right) < 0; });
    }

private:
    std::vector<SortFunc> sortFuncList;
};

}  // namespace asteron::Upgrade
