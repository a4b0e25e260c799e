/*
 * Draws the parts of the map popup from the store and turns taps into changes there. The target
 * shows the player's current stage and its boss, the circles show the slots of the party preset,
 * and the strip shows the owned heroes. A tap that edits the preset is followed by
 * MapPopup::RefreshUI, which runs the circles' Init and the strip's RefreshUI again, so both must
 * be repeatable. Highlights and panels are switched by active flags, with tweens for the motion.
 */
#include "app/lobby/map_views.h"

#include "app/lobby/map_party.h"
#include "app/lobby/map_popup.h"
#include "base/format.h"
#include "base/log.h"
#include "core/rules/hero_family.h"
#include "core/rules/heroes.h"
#include "core/rules/stage_number.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "net/net_connection.h"
#include "ui/atlas_container.h"
#include "ui/display_sprites.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr float kRingFadeSeconds = 0.5f;
constexpr float kRingTurnSeconds = 3;
constexpr float kFullTurn = 360;
constexpr float kIdleTargetScale = 0.7f;
constexpr float kTargetSeconds = 0.2f;
constexpr Vector2 kPanelStart{300, 0};
constexpr float kPanelSeconds = 0.2f;

Ref<MapPopup> PopupOf(const Component& part) {
    return part.node->GetComponentInParent<MapPopup>();
}

// Looked up anew each time, so the target follows the stage that the account row names now.
Row<StageData> TargetStage() {
    return GetRow<StageData>(PlayerInfo()->playable_stage);
}

Row<EnemyData> TargetBoss() {
    return GetRow<EnemyData>(TargetStage()->boss_id);
}

bool IsMainHero(const Row<CharacterData>& hero) {
    return IsOfFamily(hero->anim_controller_name, kMainHeroFamily);
}

void ApplyBoughtSlot(const Response& response) {
    const Json& account = response.Payload()["player_account_info"];
    const Row<PlayerInfoData> info = PlayerInfo();
    info->dia = account["dia"].AsInt(info->dia);
    info->max_battle_character_count = account["max_battle_character_count"].AsInt(info->max_battle_character_count);
}

}  // namespace

DESCRIBE(MapBattleTargetInfo) {
    FIELDS(onObj, circleImage, bossImage, bossNameText, bossHpText, flagImage, stageNumText);
}

void MapBattleTargetInfo::Init() {
    const Row<StageData> stage = TargetStage();
    stageNumText->SetText(CommonUtil::StageAndWave(stage->id, PlayerInfo()->playable_wave));
    Log::Info("stageid : {}", stage->id);
    Log::Info("flag : {}", stage->flag_sprite);
    flagImage->SetSprite(AtlasContainer::GetSprite(E::AtlasType::UI, stage->flag_sprite));

    const Row<EnemyData> boss = TargetBoss();
    bossNameText->SetText(ToText(boss->name_text_id));
    bossHpText->SetText(Format("HP {0:N0}", boss->hp));
    bossImage->SetSprite(AtlasContainer::GetSprite(E::AtlasType::LobbyUI, boss->profile_sprite));
    node->SetAnchoredPosition(stage->map_anchor_pos);
    // EnableTarget returns at once while this is active, so it has to start off for the ring to
    // appear.
    onObj->SetActive(false);
}

void MapBattleTargetInfo::EnableTarget() {
    if (onObj->IsActiveSelf()) {
        return;
    }
    onObj->SetActive(true);
    // DisableTarget stops the tweens wherever they are, so the ring is put back to clear and
    // unturned before they start again.
    circleImage->SetColor(kWhite.WithAlpha(0));
    circleImage->node->SetRotation(0);
    Tween::Fade(circleImage, 1, kRingFadeSeconds).SetEase(Ease::OutBounce);
    Tween::Rotate(circleImage->node, kFullTurn, kRingTurnSeconds).SetLoops(Tween::kForever);
}

void MapBattleTargetInfo::DisableTarget() {
    onObj->SetActive(false);
    // The fade runs on the image and the turn on its node, so each has to be stopped by itself;
    // the turn would never end.
    Tween::KillAll(circleImage);
    Tween::KillAll(circleImage->node);
}

DESCRIBE(MapDispatchInfo) {
    FIELDS(onObj, targetParentTr);
    HANDLERS(OnDispatchClick);
}

void MapDispatchInfo::Init(int id) {
    dispatchId = id;
    onObj->SetActive(false);
    targetParentTr->SetScale(kIdleTargetScale);
}

void MapDispatchInfo::OnDispatchClick() {
    if (isDispatching || PopupOf(*this)->SelectedDispatchId() == dispatchId) {
        return;
    }
    onObj->SetActive(true);
    Tween::Scale(targetParentTr, 1, kTargetSeconds).SetEase(Ease::OutBack);
    PopupOf(*this)->SelectDispatch(dispatchId);
    SoundManager::PlaySFX(SFXType::ef_btn_01);
}

void MapDispatchInfo::DisableTarget() {
    onObj->SetActive(false);
    // Stops a growth still under way, which would pull against the shrink.
    Tween::KillAll(targetParentTr);
    Tween::Scale(targetParentTr, kIdleTargetScale, kTargetSeconds);
}

DESCRIBE(MapCircleCharacterInfo) {
    FIELDS(characterIconImage, characterBgImage, attributeBgImage, attributeObj, plusObj);
    PROPERTIES(index, isDispatch);
    HANDLERS(OnBattleCharacterClick);
}

void MapCircleCharacterInfo::Init() {
    if (isDispatch) {
        return;
    }
    // The index counts from 0: with a maximum of 2 the circles 0 and 1 are open and circle 2 shows
    // the plus.
    const bool isOpen = index < PlayerInfo()->max_battle_character_count;
    plusObj->SetActive(!isOpen);
    // Switched off before the early returns, so that no mark is left over from the hero who was
    // here before.
    attributeObj->SetActive(false);
    characterBgImage->SetActive(isOpen);
    if (!isOpen) {
        return;
    }
    // The preset counts its slots from 1, so circle 0 shows slot 1.
    const Row<PlayerCharacterData> owned = FindRow<PlayerCharacterData>(MapParty::Preset().Char(index + 1));
    characterIconImage->SetActive(static_cast<bool>(owned));
    attributeBgImage->SetActive(static_cast<bool>(owned));
    if (!owned) {
        return;
    }
    const Row<CharacterData> hero = CommonUtil::GetCharacterData(owned);
    characterIconImage->SetSprite(CommonUtil::GetCircleIcon(hero));
    attributeBgImage->SetSprite(CommonUtil::GetCircleAttributeBg(hero));
    const auto bossAttribute = NetDataUtil::ToEnum<E::Attribute>(TargetBoss()->attribute);
    attributeObj->SetActive(NetDataUtil::GetVS(CommonUtil::GetAttribute(owned), bossAttribute) ==
                            E::AttributeVSResult::Win);
}

void MapCircleCharacterInfo::OnBattleCharacterClick() {
    Log::Info("OnBattleCharacterClick");
    if (isDispatch) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        return PopupContainer::CreatePopup(PopupType::InDevelopPopup)->Init(-1);
    }
    // Init shows the plus just on closed slots, so its flag tells that a tap means buying.
    if (plusObj->IsActiveSelf()) {
        return BuySlot();
    }
    // The strip could not put a hero back into the first slot, so the main hero stays.
    if (std::string& slot = MapParty::Preset().Char(index + 1); index > 0 && !slot.empty()) {
        SoundManager::PlaySFX(SFXType::ef_btn_03);
        // The reference points into the preset, so clearing it empties the slot in the store.
        slot.clear();
        PopupOf(*this)->RefreshUI();
    }
}

void MapCircleCharacterInfo::BuySlot() {
    NetConnection::NewRequest("buy_add_party")
        .SetOnObject(ApplyBoughtSlot)
        .SetOnSucceed(PopupOf(*this)->WhileAlive(&MapPopup::RefreshUI))
        .Call();
}

DESCRIBE(MapPanel) {}

void MapPanel::SlideIn() {
    // The popup's RefreshUI calls Show on an open panel too, which must not slide in again.
    if (IsShown()) {
        return;
    }
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    // Set before the node is switched on, so that the panel does not flash at its end position.
    group->alpha = 0;
    node->SetAnchoredPosition(kPanelStart);
    SetActive(true);
    Tween::Fade(group, 1, kPanelSeconds);
    Tween::AnchoredX(node, 0, kPanelSeconds);
}

DESCRIBE(MapBattleParentInfo) {
    FIELDS(characterInfoList);
}

void MapBattleParentInfo::Show() {
    SlideIn();
    RefreshUI();
}

void MapBattleParentInfo::RefreshUI() {
    for (const Ref<MapCircleCharacterInfo>& circle : characterInfoList) {
        circle->Init();
    }
}

DESCRIBE(MapDispatchParentInfo) {}

DESCRIBE(MapBottomCharacterInfo) {
    FIELDS(characterIconImage, nameText, dispatchOnObj, battleOnObj);
    HANDLERS(OnCharacterClick);
}

void MapBottomCharacterInfo::Init(const std::string& ownedId) {
    playerCharId = ownedId;
    // Two ids are kept: the owned row's for the party, and that of the CharacterData row for the
    // name, the icon and the main hero test.
    characterId = GetRow<PlayerCharacterData>(ownedId)->data_id;
    const Row<CharacterData> hero = GetRow<CharacterData>(characterId);
    nameText->SetText(ToText(hero->name_text_id));
    characterIconImage->SetSprite(CommonUtil::GetCircleIcon(hero));
    RefreshUI();
}

void MapBottomCharacterInfo::RefreshUI() {
    dispatchOnObj->SetActive(false);
    battleOnObj->SetActive(MapParty::Holds(MapParty::Preset(), playerCharId));
}

void MapBottomCharacterInfo::OnCharacterClick() {
    const Ref<MapPopup> mapPopup = PopupOf(*this);
    // Toggle comes last because it changes the preset: a tap on the main hero, or one while the
    // party's panel is hidden, never reaches it. When it returns false nothing has changed and no
    // redraw is needed.
    if (!IsMainHero(GetRow<CharacterData>(characterId)) && mapPopup->IsPartyShown() &&
        MapParty::Toggle(MapParty::Preset(), playerCharId)) {
        mapPopup->RefreshUI();
    }
}

}  // namespace asteron
