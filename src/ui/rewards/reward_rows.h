#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/schema/records/items.h"
#include "engine/ref.h"

namespace asteron {

class PopupRewardInfo;

/// The rows of one reward list, in which the repeats of an item share a row.
class RewardRows {
public:
    /// Each list dresses the kinds of items that it knows its own way. The side panel knows them all; the centred
    /// popup, the offline reward and the opening boxes know fewer, and scale no token up.
    enum class Form { Side, Centred, Offline, Boxes };

    /// Gives a row the name, picture and amount of a reward. False when repeats must not be merged into it: it shows a
    /// hero, or the reward is of no kind that the form knows and the row has stayed as its layout made it.
    static bool Fill(PopupRewardInfo& row, const S::DropStruct& reward, Form form = Form::Side);

    void Build(const std::vector<S::DropStruct>& rewards, Form form,
               const std::function<Ref<PopupRewardInfo>()>& addRow);
    void Multiply(float factor);

private:
    std::map<std::pair<E::ItemType, std::string>, Ref<PopupRewardInfo>> rewardInfoDic;
};

}  // namespace asteron
