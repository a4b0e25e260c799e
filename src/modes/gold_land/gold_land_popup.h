#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/big_integer.h"
#include "base/json.h"
#include "core/schema/records/progress.h"
#include "core/store/row.h"
#include "modes/solo/team_picker.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class Button;
class CommonCurrencyGroup;
class GoldLandBuffItemUI;
class Image;
class RecyclingList;
class StageBossUIInfo;
class Text;
class TeamSettingCharacterView;
struct GoldLandInfoData;
struct PlayerCharacterData;

/// The lobby of the gold land: tickets and their purchase, the levels, the level's enemy, the team of three and the
/// day's buff groups, with the gold that a win would pay. The team is saved only when a run starts.
class GoldLandPopup : public BasePopup {
    COMPONENT(GoldLandPopup, BasePopup);

public:
    /// The team preset of the gold land.
    static constexpr int GOLDLAND_PRESET_NUM = 2;

    /// Takes the answer to "get_player_gold_dungeon_info"; without one the popup closes at once.
    static Ref<GoldLandPopup> Open(const Json& packet);

    /// The level shown, and the level stored for the next opening, which only a start changes.
    struct StageLoader {
        StageLoader();

        /// The level that the lobby opens on: that of the last started run, or on a first visit the reached level with
        /// the highest unlock stage. It is shown and stored at once.
        void ChooseOpeningLevel();
        /// Stores the level of a run that starts.
        void Save(const std::string& level);
        /// The row of the level shown.
        Row<GoldLandInfoData> Data() const;
        bool IsLock() const;
        int StageLvToInt() const;
        int StageLvBeforeSaveToInt() const;

        std::string playerID;
        /// The name of the stored setting.
        std::string key;
        /// The level stored for the next opening.
        std::string stageLv;
        /// Not an old value: the level shown and selected in the lobby now. The arrows browse it, locked levels too,
        /// and it is stored only when a run starts on it.
        std::string stageLvBeforeSave;
    };

    void OnTicketChargeClick();
    void OnInGameStartClick();
    void OnDownPrevStage();
    void OnUpPrevStage();
    void OnDownNextStage();
    void OnUpNextStage();
    void Close() override;

    /// The gold that the shown level pays with the active group, or without one.
    BigInteger PreviewGold() const;
    /// The active group, or the base group.
    S::PlayerGoldLandStruct ActiveGroup() const;

private:
    // The lobby and its requests: gold_land_popup.cpp
    using BasePopup::Init;
    /// False when the popup has closed again.
    bool Init(const Json& packet);
    bool Setting(const Json& packet);
    void Refresh();
    void RefreshEnemy(const GoldLandInfoData& info);
    void RefreshBuffs();
    void RefreshTickets();
    Routine CoStepStage(int direction);
    Routine CoTicketCharge();
    Routine CoMoveGoldLand();

    // The team: gold_land_popup_team.cpp
    void InitHeroList();
    void InitPreset();
    std::vector<Row<PlayerCharacterData>> Team() const;
    void PutMainHeroFirst();

    std::unique_ptr<StageLoader> stageLoader;
    TeamPicker teamPicker;
    std::vector<S::PlayerGoldLandStruct> buffList;

    Ref<RecyclingList> scroll;
    std::vector<Ref<TeamSettingCharacterView>> characterViewList;
    std::vector<Ref<GoldLandBuffItemUI>> buffItemUIList;
    Ref<CommonCurrencyGroup> commonCurrencyGroup;
    Ref<Text> label_Stage_Lock;
    Ref<Text> label_Stage_UnLock;
    Ref<Text> label_UnLock_Desc;
    Ref<Text> label_GoldValue;
    Ref<Text> playerRemainTicketText;
    Ref<Text> ticketChargeInfoText;
    Ref<Text> ticketChargeCostText;
    Ref<Button> inGameStartButton;
    Ref<Button> chargeButton;
    Ref<StageBossUIInfo> enemyUIInfo;
    Ref<Text> enemyNameText;
    Ref<Image> enemyAttributeImage;
};

}  // namespace asteron
