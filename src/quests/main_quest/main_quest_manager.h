#pragma once

#include <string_view>

#include "core/store/row.h"
#include "engine/component.h"

namespace asteron {

class Image;
class Response;
class Text;
struct MainQuestData;

/// The HUD's panel of the main quest: the one current goal, its progress and its reward.
class MainQuestManager : public Component {
    COMPONENT(MainQuestManager, Component);

public:
    /// None outside the game scene.
    static inline Ref<MainQuestManager> instance;

    /// What a feature calls after an action that can advance this goal, such as "KILL_ENEMY". It does nothing unless
    /// that is the current goal, or outside the game scene.
    static void Check(std::string_view goalType);

    /// Makes that quest current. Past the end of the chain the panel gives way to the pet's presents.
    void SetQuest(int mainQuestNum);

    /// Opens the screen that serves the current goal, or shows a hint.
    void Navigation() const;

    /// Claims a reached goal, and navigates to any other.
    void OnMainQuestClearClick();

    /// None when the chain is finished.
    Row<MainQuestData> curQuestData;

private:
    static void ApplyReward(const Response& response);

    void Awake() override { instance = this; }
    void Start() override;
    void Redraw();
    Routine CoSetFirstQuest();
    Routine CoMainQuestClear();

    Ref<Node> questParentObj;
    Ref<Image> questIconImage;
    Ref<Text> descText;
    Ref<Text> progressText;
    Ref<Text> rewardAmountText;
    Ref<Node> clearButtonObj;
};

}  // namespace asteron
