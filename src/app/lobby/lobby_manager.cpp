/*
 * Runs the lobby: it makes a portrait for each owned hero, shows one hero's large figure and opens
 * popups from the buttons. Start sets up the portraits and picks the first figure; later a tapped
 * portrait passes its id through LobbyManager::instance to ShowSpineCharacter. Awake sets that
 * instance, so it has to run before a tap. The battle button first asks the server for the party
 * and opens the map when the answer has succeeded.
 */
#include "app/lobby/lobby_manager.h"

#include "app/hud/screen_load.h"
#include "app/scenes/curtain.h"
#include "base/log.h"
#include "battle/assets/character_prefab_container.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/animation/figure.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/cards/figure_entrance.h"
#include "story_pvp/pvp/screens/pvp_popups.h"
#include "ui/display_sprites.h"
#include "ui/item_icons.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

// The figure for a player who owns no hero of the main hero's family.
constexpr std::string_view kFirstHeroId = "100";
constexpr float kFigureStartX = -400;

void Open(PopupType type) {
    PopupContainer::CreatePopup(type)->Init(-1);
}

}  // namespace

/// An owned hero's round portrait, which brings up its figure.
class LobbyCircleCharacterInfo : public Component {
    COMPONENT(LobbyCircleCharacterInfo, Component);

public:
    void Init(const std::string& id) {
        // Kept for the tap, which comes after Init has returned.
        characterId = id;
        const Row<CharacterData> hero = GetRow<CharacterData>(id);
        characterIconImage->SetSprite(CommonUtil::GetCircleIcon(hero));
        attributeBgImage->SetSprite(CommonUtil::GetCircleAttributeBg(hero));
    }

private:
    void OnCharacterClick() { LobbyManager::instance->ShowSpineCharacter(characterId); }

    Ref<Image> characterIconImage;
    Ref<Image> attributeBgImage;
    std::string characterId;
};

DESCRIBE(LobbyCircleCharacterInfo) {
    FIELDS(characterIconImage, attributeBgImage);
    HANDLERS(OnCharacterClick);
}

DESCRIBE(LobbyManager) {
    FIELDS(curtainCanvasGroup, gemText, goldText, defaultCircleCharacterInfo, spineParentTr);
    HANDLERS(OnBattleButtonClick, OnStoryClick, OnPvPClick, OnHeroUpgradeClick, OnInventoryClick, OnShopClick,
             OnSettingClick, OnMailClick);
}

void LobbyManager::Start() {
    SetCurtainOnOff(false);
    std::string mainHeroId(kFirstHeroId);
    const Ref<Node> first = defaultCircleCharacterInfo->node;
    for (const Row<PlayerCharacterData>& hero : AllRows<PlayerCharacterData>()) {
        // ownedChaDic is still empty for the first hero, who takes the portrait already in the
        // scene; the others get copies of it. With three heroes two copies are made. This test has
        // to come before the id is added below.
        const Ref<Node> portrait = ownedChaDic.empty() ? first : first->Copy(first->Parent());
        ownedChaDic[hero->data_id] = portrait->GetComponent<LobbyCircleCharacterInfo>();
        ownedChaDic[hero->data_id]->Init(hero->data_id);
        if (IsOfFamily(GetRow<CharacterData>(hero->data_id)->anim_controller_name, kMainHeroFamily)) {
            // No break follows, so the last match is the one shown.
            mainHeroId = hero->data_id;
        }
    }
    ShowSpineCharacter(mainHeroId);
    RefreshWealth();
}

void LobbyManager::ShowSpineCharacter(const std::string& characterId) {
    using namespace CharacterPrefabContainer;
    if (characterId == showingCharacterId) {
        return;
    }
    const std::string look = GetRow<CharacterData>(characterId)->anim_controller_name;
    if (SlideInFigure(spineParentTr, GetSpinePrefab(look, PrefabType::UI), kFigureStartX)) {
        // The id is recorded only once the figure is there. After a failure it is cleared, so
        // another tap on the same hero tries again instead of returning early.
        showingCharacterId = characterId;
    } else {
        Log::Warning("The lobby has no figure for {}", look);
        showingCharacterId.clear();
    }
}

// MapPopup::Close calls this too, since gems can be spent on a slot while the map is open.
void LobbyManager::RefreshWealth() {
    gemText->SetText(CurrencyText("dia", PlayerInfo()->dia));
    goldText->SetText(CurrencyText("gold", PlayerInfo()->gold));
}

void LobbyManager::SetCurtainOnOff(bool isOnOff, Action callback) {
    FadeCurtain(curtainCanvasGroup, isOnOff, std::move(callback));
}

void LobbyManager::SceneChange(const std::string& sceneName) {
    ChangeSceneBehind(curtainCanvasGroup, sceneName);
}

void LobbyManager::OnBattleButtonClick() {
    RestartRoutine("CoBattleButtonClick", CoBattleButtonClick());
}

Routine LobbyManager::CoBattleButtonClick() {
    ScreenLoad load;
    load.Add("get_player_party");
    // The map's Init already draws the party, so the answer is awaited before the popup is
    // created.
    co_await load.CoCall();
    if (load.IsSucceed()) {
        Open(PopupType::MapPopup);
    }
}

void LobbyManager::OnStoryClick() {
    Open(PopupType::StorySelectPopup);
}

void LobbyManager::OnPvPClick() {
    PopupContainer::CreatePopup<LobbyPvPPopup>();
}

void LobbyManager::OnHeroUpgradeClick() {
    Open(PopupType::LobbyHeroUpgradePopup);
}

void LobbyManager::ShowInDevelopment() {
    Open(PopupType::InDevelopPopup);
}

}  // namespace asteron
