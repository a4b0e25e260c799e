#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/row.h"
#include "social/guild/model/guild_log.h"

namespace asteron::Guild {

/// Records in which no key occurs twice. A misuse is logged and answered with none; it never throws.
template <class Item, std::string Item::* kKey, asteron::Log::Level kDuplicateLevel = asteron::Log::Level::Error>
class List {
public:
    int Count() const { return static_cast<int>(items.size()); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    Row<Item> Get(int index) const {
        if (index < 0 || index >= Count()) {
            Log::Error("멤버 수보다 인덱스 값이 큽니다..");
            return nullptr;
        }
        return items[index];
    }

    Row<Item> operator[](int index) const { return Get(index); }

    Row<Item> Find(std::string_view key) const {
        const auto found = std::ranges::find_if(items, [key](const Row<Item>& item) { return (*item).*kKey == key; });
        return found == items.end() ? nullptr : *found;
    }

    /// Answers the entry that the list has for the item's key afterwards, which may be an earlier one.
    Row<Item> Add(const Row<Item>& item) {
        if (!IsGiven(item)) {
            return nullptr;
        }
        if (const Row<Item> listed = Find((*item).*kKey)) {
            Log::Write(kDuplicateLevel, "해당 유저의 정보가 이미 존재합니다..");
            return listed;
        }
        return items.emplace_back(item);
    }

    bool Remove(Row<Item> item) { return IsGiven(item) && std::erase(items, item) > 0; }

    Row<Item> RemoveAt(int index) {
        const Row<Item> item = Get(index);
        if (item) {
            Remove(item);
        } else {
            Log::Error("해당 인덱스의 멤버를 찾지 못했습니다.");
        }
        return item;
    }

    void Clear() { items.clear(); }

protected:
    /// Ascending by what `rank` makes of an item.
    template <class Rank>
    void OrderBy(Rank rank) {
        std::ranges::stable_sort(items, {}, [&](const Row<Item>& item) { return rank(*item); });
    }

    std::vector<Row<Item>> items;

private:
    static bool IsGiven(const Row<Item>& item) {
        if (!item) {
            Log::Error("Null Pointer..");
        }
        return static_cast<bool>(item);
    }
};

}  // namespace asteron::Guild
