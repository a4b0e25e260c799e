#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/component.h"

namespace asteron {

class BuffCardInfo;
class Text;

BOOST_DEFINE_ENUM_CLASS(GradeButtonState, Normal, Select, Lock)

/// One look of a grade button.
class GradeButtonStateInfo : public Component {
    COMPONENT(GradeButtonStateInfo, Component);

public:
    /// On the normal look, a card at its last level shows the colour of its grade.
    void SetTextGrade(const BuffCardInfo& card);

    GradeButtonState gradeButtonState = GradeButtonState::Normal;

private:
    Ref<Text> gradeText;
};

/// The button that picks one of the hero's cards.
class BuffCardGradeUIInfo : public Component {
    COMPONENT(BuffCardGradeUIInfo, Component);

public:
    void Init(const std::shared_ptr<BuffCardInfo>& card);
    /// A card that is shown is no longer new.
    void Refresh();
    void OnButtonClick();

    /// A "+n" rises from the button.
    void MoveTweenIncreaseLevelByEnchant(int levels);
    void MoveTweenGetCountByCombine(int copies);

    /// Null on a button for which no hero had a card.
    std::shared_ptr<BuffCardInfo> charBuffCardInfo;
    std::function<void(const std::string& grade)> onChangedCardUIInfo;
    Action onChangedGradeUIInfoList;

private:
    void CheckNewNotice();
    void SetActiveGradeButtonGroup(GradeButtonState state);

    std::vector<Ref<GradeButtonStateInfo>> gradeButtonStateInfoList;
    Ref<Node> noticeObj;
    Ref<Text> increaseEnchantLevelText;
    Ref<Text> combineGetCountText;
};

}  // namespace asteron
