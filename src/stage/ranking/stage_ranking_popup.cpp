/*
 * Shows the ranking that StageRankingManager holds. Start fills the player's own panel and hands
 * the rankers to a recycling list, which fills StageRankItemView rows by index. A tap on a row
 * requests that player's profile, and the detail popup opens once a readable answer arrives.
 */
#include "stage/ranking/stage_ranking_popup.h"

#include <array>

#include "base/format.h"
#include "base/strings.h"
#include "core/schema/rows/account.h"
#include "core/store/net_data_util.h"
#include "engine/canvas/recycling_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "stage/ranking/player_profile.h"
#include "stage/ranking/stage_ranking_detail_popup.h"
#include "stage/ranking/stage_ranking_manager.h"
#include "ui/atlas_container.h"
#include "ui/popups/popup_container.h"
#include "ui/portraits.h"

namespace asteron {
namespace {

// Indexed by rank minus one, so the order matters; the length also decides how many ranks get a
// medal.
constexpr std::array kMedals{"pvp_medal_gold", "pvp_medal_silver", "pvp_medal_bronze"};

/// Each colour reaches down to its rank.
constexpr std::pair<int, Color> kRankColors[] = {
    {1, Color::Hex(0xFF0000)},  {5, Color::Hex(0xFF6900)},   {10, Color::Hex(0xFFFF00)},
    {50, Color::Hex(0x27EA00)}, {100, Color::Hex(0x009CFF)},
};
constexpr Color kUnlistedColor = Color::Hex(0x888888);

// The first entry that reaches the rank wins, so the table must stay in rising order: rank 7
// passes 1 and 5 and takes the colour of 10. Ranks below 1 or past 100 get the unlisted colour.
Color RankColor(int rank) {
    for (const auto& [lastRank, color] : kRankColors) {
        if (rank >= 1 && rank <= lastRank) {
            return color;
        }
    }
    return kUnlistedColor;
}

}  // namespace

/// One row of the ranking.
class StageRankItemView : public Component {
    COMPONENT(StageRankItemView, Component);

public:
    void Show(const S::StageRankingStruct& ranker) {
        // Rows are reused for other players: each Show replaces this copy, and a tap asks for
        // whoever the row holds at that moment.
        entry = ranker;
        bgImage->SetSprite(entry.pid == PlayerInfo()->pid
                               ? AtlasContainer::GetSprite(E::AtlasType::UI, "pvp_rank_list_bg_me")
                               : AtlasContainer::GetSprite(E::AtlasType::RenewUI, "popup_contents_bg"));
        stageText->SetText(StageOfScore(entry.score));
        expText->SetText(Format("EXP {0:N0}", entry.exp));
        nameText->SetText(EscapeRichText(entry.name));
        portraitImage->SetSprite(PortraitOf(entry.mascot_id));
        levelText->SetText(Format("Lv.{0}", NetDataUtil::AccountLevel(entry.exp)));
        ShowRank();
    }

private:
    void ShowRank() {
        const bool hasMedal = entry.rank >= 1 && entry.rank <= std::ssize(kMedals);
        // The number is emptied for a medal, since a reused row may still hold another player's.
        // Rank 3 shows the medal at index 2, while rank 4 shows "4".
        rankText->SetText(hasMedal ? "" : std::to_string(entry.rank));
        rankImage->SetActive(hasMedal);
        if (hasMedal) {
            rankImage->SetSprite(AtlasContainer::GetSprite(E::AtlasType::UI, kMedals[entry.rank - 1]));
        }
    }

    void OnPlayerDetailInfoClick() {
        // The row may show someone else by the time of the answer.
        RequestPlayerProfile(entry.pid, WhileAlive([tapped = entry](const S::PlayerSimpleInfoStruct& profile) {
                                 PopupContainer::CreatePopup<StageRankingDetailPopup>()->Init(tapped, profile);
                             }));
    }

    S::StageRankingStruct entry;
    Ref<Image> bgImage;
    Ref<Image> portraitImage;
    Ref<Image> rankImage;
    Ref<Text> stageText;
    Ref<Text> expText;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> rankText;
};

DESCRIBE(StageRankItemView) {
    FIELDS(bgImage, portraitImage, rankImage, stageText, expText, nameText, levelText, rankText);
    HANDLERS(OnPlayerDetailInfoClick);
}

DESCRIBE(StageRankingPopup) {
    FIELDS(myPortraitImage, myRankText, myNameAndLevelText, myStageText, myExpText, rankerAdapter);
}

void StageRankingPopup::Start() {
    OnEnter();
    // Without the manager there is no list to show, and the player's own panel is left unfilled
    // too.
    if (!StageRankingManager::instance) {
        return;
    }
    ShowOwnEntry();
    // The row callback gets its own copy of this list, so a RefreshRank while the popup is open
    // cannot shorten it under an index.
    const std::vector<S::StageRankingStruct> rankers = StageRankingManager::instance->rankerList;
    rankerAdapter->Show<StageRankItemView>(rankers.size(),
                                           [rankers](StageRankItemView& row, int index) { row.Show(rankers[index]); });
}

void StageRankingPopup::ShowOwnEntry() {
    // Portrait, name, level and experience come from the account; rank and stage come from the
    // last ranking entry and can lag behind it.
    const Row<PlayerInfoData> account = PlayerInfo();
    const int rank = StageRankingManager::myRank.rank;
    myPortraitImage->SetSprite(PortraitOf(account->mascot_id));
    myRankText->SetText(rank < 1 ? ToText("text_rank_outside")
                                 : Format(ToText("text_my_rank") + ToText("text_rank"), rank));
    // Rank 0 takes the unlisted colour, while a negative rank keeps the colour the text already
    // has.
    if (rank >= 0) {
        myRankText->SetColor(RankColor(rank));
    }
    myNameAndLevelText->SetText(
        Format("{0}  Lv.{1}", EscapeRichText(account->name), NetDataUtil::PlayerAccountLevel()));
    myExpText->SetText(Format("EXP {0:N0}", account->exp));
    myStageText->SetText(Format("{0} {1}", StageOfScore(StageRankingManager::myRank.score), ToText("text_stage")));
}

}  // namespace asteron
