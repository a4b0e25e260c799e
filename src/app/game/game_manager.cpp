// The start of the scene "Game".

#include "app/game/game_manager.h"

#include "app/hud/game_scene_ui.h"
#include "app/hud/hot_time_group.h"
#include "app/offline/off_line_reward_action.h"
#include "app/scenes/action_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "base/runs.h"
#include "battle/automation/auto_setting.h"
#include "battle/battle_pools.h"
#include "battle/damage/damage_calculator.h"
#include "battle/team/character_manager.h"
#include "companions/cards/buff_card_manager.h"
#include "companions/pets/pet_manager.h"
#include "core/rules/pet_bonuses.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "engine/assets/content_loader.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "items/model/equip_manager.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/attendance/attendance_event_action.h"
#include "shop/delivery/game_pot_purchase_manager.h"
#include "shop/passes/pass_manager.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_view_manager.h"
#include "stage/enemies/enemy_manager.h"
#include "ui/atlas_container.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/notices/notice_manager.h"
#include "ui/portraits.h"

namespace asteron {
namespace {

// Recomputes the final damage of each listed source. A new source that has to count from the start
// of the scene belongs in this list.
void RefreshFinalDamageTables() {
    using enum E::FinalDamageBuffType;
    for (const auto source : {AmpleLab, Costume, CostumeBadge, CharacterEquip, PetHold, PetParticipate}) {
        DamageCalculator::RefreshFinalDamageBuff(source);
    }
}

void RestoreHud() {
    // Without a HUD there is nothing to restore, and the step is skipped.
    if (const Ref<GameSceneUI> hud = GameSceneUI::Instance()) {
        hud->OriginHotTimeGroup()->Refresh(HotTimeGroup::GetHotTimeInfo());
        hud->SetMainQuestToggleState(CommonUtil::GetPetParticipateValue("Stage_Random_Box", E::PetPresetType::Stage) >
                                     0);
    }
}

}  // namespace

DESCRIBE(GameManager) {
    FIELDS(characterManager, enemyManager, backgroundSprite, backgroundMaskSprite, dustObj, coinPoolParentTr);
    FIELDS(timeOverImage, curtainCanvasGroup, curtainForStageChangeCanvasGroup, curtainForStageRoot, debugPanelObj);
    FIELDS(gemText, goldText, goldUITr, equipCoinText, potionText);
    FIELDS(accountLevelText, accountExpText, accountExpSlider, nickNameText, portraitImage);
    FIELDS(stageNameText, stageNumberText, waveText, waveSlider);
    FIELDS(collectEventButtonObj, passEventButtonObj, costumeNotiObj, googleDiscountObj, shopNoti);
    // May be absent from a layout, which is why `SetActiveReserveObj` tests it before use.
    OPTIONAL_FIELDS(reserveTextObj);
}

void GameManager::Awake() {
    ModeController::Awake();
    // Set early, because static entry points such as `RefreshWealth` reach the controller through
    // it.
    instance = this;
    // The pools have to exist before a stage runs, since the fight and the boss dust spawn from
    // them by name.
    InitObjectPool();
    ChatManager::CheckNickname();
    ChatManager::CheckProfile();
    debugPanelObj->SetActive(false);

    const Row<StageData> stage = GetRow<StageData>(PlayerInfo()->playing_stage);
    // `StartStage` runs from the callback, once the background is there. The rest of `Awake` does
    // not wait for it and must not count on a stage having been entered.
    LoadBackground(stage, [this, stage](Sprite background) { StartStage(stage, background); });
    // The callback captures nothing and fills a static table, so it needs no `WhileAlive`. Cards
    // arrive one by one, and one not yet loaded gives an empty sprite in `GetSpriteBuffCard`.
    ContentLoader::LoadLabel("BuffCardSprite",
                             [](const ContentLoader::Asset& card) { buffCardSpriteDic[card.name] = card.sprite; });

    GamePotPurchaseManager::InitIAPItem();
    RefreshFinalDamageTables();
    CostumeNotiCheck();
    GoogleDiscountNotiCheck();
}

void GameManager::Start() {
    // The red dots were first judged before this controller woke, and this one lights only beside it.
    NoticeManager::Refresh(NType::Setting_);
    if (isExistIapItem) {
        SimpleNoti::Show("미수령 상품이 있습니다! 설정>미수령 상품 재지급 버튼을 눌러주세요!");
    }
}

void GameManager::InitObjectPool() {
    BattlePools::CreateFightPools();
    BattlePools::CreateDropPools(coinPoolParentTr);
    BattlePools::CreateDustPools();
}

void GameManager::LoadBackground(const Row<StageData>& stage, std::function<void(Sprite)> onDone) {
    // A sprite that arrives after this controller is gone is dropped, and `onDone` with it.
    ContentLoader::LoadSprite("Backgrounds/" + stage->background_sprite, WhileAlive(std::move(onDone)));
}

// The HUD is filled and the portrait set before the curtain is lifted, so the player does not see
// the layout's bare texts. The features, the sync and the requests follow behind the open curtain.
void GameManager::StartStage(const Row<StageData>& stage, Sprite background) {
    EnterStage(stage, background);
    RefreshWealthUI();
    RefreshExpUI();
    SetNicknameUI();
    SetImagePortrait(PortraitOf(PlayerInfo()->mascot_id));
    SetCurtainOnOff(false);

    StartFeatures();
    ReadAutoSettings();
    StartRoutine(StartSync());
    RestoreWindows();
    RestoreHud();
    RequestStageRanking();
    RequestDelegations();
    // The pets' manager may be absent, and then the stage starts without this step.
    if (PetManager::instance) {
        PetManager::instance->InitPet(E::PetPresetType::Stage);
    }
}

void GameManager::StartFeatures() {
    // Has to come before the pushes below, which hand actions to the manager it prepares.
    ActionManager::Instance().Init(this);

    EquipManager::Instance().Init();

    BuffCardManager::Instance().Init();
    NoticeManager::Refresh(NType::Character_);

    TutorialManager::Instance().Init();

    // Handed over ahead of the attendance event; swapping the two changes the order in which the
    // manager receives them.
    ActionManager::Instance().Push(std::make_shared<OffLineRewardAction>());

    ActionManager::Instance().Push(std::make_shared<AttendanceEventAction>());
}

// Copies the stored switches into the controller's own flags. It runs once for each start of the
// scene, so a switch changed later has to update its flag as well.
void GameManager::ReadAutoSettings() {
    isSkillAuto = kSkillAuto.IsOn();
    isBossAuto = kBossAuto.IsOn();
    isPotionAuto = kPotionAuto.IsOn();
    isFeverAuto = kFeverAuto.IsOn();
}

// Both flags are static and outlive the scene, so a window that was open in the last scene opens
// again in this one.
void GameManager::RestoreWindows() {
    if (isSleepMode) {
        OnSleepModePopup();
    }
    if (isOpenChat && ChatViewManager::instance) {
        ChatViewManager::instance->OnChatButtonClick();
    }
}

Routine GameManager::StartSync() {
    // `StartStage` starts this routine halfway through, and the frame's wait lets it finish before
    // the sync begins.
    co_await NextFrame();
    co_await IngameNetManager::CoSync(/*isWait=*/false, /*isShotLoading=*/true, /*isDroneCheck=*/true);
    // Started and not awaited, so the shop's red dot below does not wait for the passes.
    StartRoutine(PassManager::Instance().Initialize());
    // Read only after the sync has ended, so a value that changed in the meantime counts.
    SetActiveShopNoti(isCanRecvFreeDia);
}

Sprite GameManager::GetSpriteBuffCard(std::string_view spriteName) {
    const auto found = buffCardSpriteDic.find(spriteName);
    // An unknown name gives an empty sprite, not an error.
    return found != buffCardSpriteDic.end() ? found->second : Sprite();
}

// More than a question: it also shows the notice, so a handler should call it once for a tap and
// stop when it returns true.
bool GameManager::RefusesForBoss() {
    const bool isBossFight = GameSceneUI::IsCanclePopup();
    if (isBossFight) {
        SimpleNoti::ShowText("noti_cannot_open_popup_in_boss");
    }
    return isBossFight;
}

// These statics carry state from scene to scene, so they are registered here to be put back at the
// end of a run. The constant exists for the sake of that call during static initialization. A new
// static that outlives the scene in the same way belongs in the list.
const bool GameManager::kForgottenAtRunEnd =
    Runs::Restores(isOpenChat, isSleepMode, isExistIapItem, isCanRecvFreeDia, buffCardSpriteDic);

}  // namespace asteron
