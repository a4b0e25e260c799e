/*
 * Shows the guild ranking as a list, with an optional bottom area for the player's own guild. Open
 * stores its arguments in the popup and then calls Refresh, which rebuilds the list and the bottom
 * area from them. Both draw guilds with the same item component, the list through pooled rows and
 * the bottom through one fixed item.
 */
#include "social/guild/ranking/guild_ranking_popup.h"

#include <utility>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "social/guild/model/guild_utility.h"
#include "ui/contents_color.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

constexpr int kLastListedRank = 100;
constexpr float kBottomHeight = 112;

}  // namespace

/// One guild of the ranking.
class GuildRankingListItemUI : public Component {
    COMPONENT(GuildRankingListItemUI, Component);

public:
    void Refresh(const Row<Guild::Object>& guild) {
        if (!guild) {
            return Guild::Log::Error("Null Reference..!!");
        }
        // `place` counts along with the medals, so rank 2 lights only the second, and a rank
        // beyond the last medal lights none.
        for (int place = 1; const Ref<Node>& medal : sprite_Ranking) {
            medal->SetActive(guild->rank == place++);
        }
        label_GuildRanking->SetText(std::to_string(guild->rank));
        label_GuildRanking->SetColor(ContentsColor::GUILD_TOP_RANKER);
        sprite_Emblem->SetSprite(Guild::Utility::GetSpriteEmblem(guild->emblemTID));
        label_GuildLevel->SetText(Format("Lv.{0}", guild->level));
        label_GuildExp->SetText(Format("EXP {0}", guild->exp));
        // The capacity is not part of the answer but follows from the guild's level.
        label_GuildName->SetText(Format("{0} ({1}/{2})", guild->name, guild->memberCount, guild->Capacity()));
    }

private:
    /// The medals, from first place down.
    std::vector<Ref<Node>> sprite_Ranking;
    Ref<Image> sprite_Emblem;
    Ref<Text> label_GuildRanking;
    Ref<Text> label_GuildLevel;
    Ref<Text> label_GuildExp;
    Ref<Text> label_GuildName;
};

DESCRIBE(GuildRankingListItemUI) {
    FIELDS(sprite_Ranking, sprite_Emblem, label_GuildRanking, label_GuildLevel, label_GuildExp, label_GuildName);
}

DESCRIBE(GuildRankingPopup) {
    FIELDS(label_MyGuildRanking, goBottomUI, myGuildRankingUI, goPrefab, goRoot, scroll);
}

Ref<GuildRankingPopup> GuildRankingPopup::Open(Guild::Objects guilds, Row<Guild::Object> myGuild, bool isShowBottomUI) {
    const auto popup = PopupContainer::CreatePopup<GuildRankingPopup>();
    popup->guilds = std::move(guilds);
    popup->myGuild = std::move(myGuild);
    popup->isShowBottomUI = isShowBottomUI;
    // Has to come after the fields are set, since it draws from them.
    popup->Refresh();
    return popup;
}

void GuildRankingPopup::Refresh() {
    SetItems();
    SetMyGuildUI();
}

void GuildRankingPopup::SetItems() {
    // Takes the old rows back first; otherwise a second Refresh would append the list again.
    listItemUIs.Reset(node, goPrefab, goRoot);
    for (const Row<Guild::Object>& guild : guilds) {
        if (guild->rank <= kLastListedRank) {
            listItemUIs.Add<GuildRankingListItemUI>()->Refresh(guild);
        }
    }
    // Keeps the width; the height delta is -112 while the bottom area shows and 0 otherwise.
    scroll->SetSizeDelta({scroll->SizeDelta().x, isShowBottomUI ? -kBottomHeight : 0});
}

void GuildRankingPopup::SetMyGuildUI() {
    goBottomUI->SetActive(isShowBottomUI);
    // An unranked guild has a rank below 1 and shows "-", as does a player without a guild.
    const bool isRanked = myGuild && myGuild->rank >= 1;
    label_MyGuildRanking->SetText(
        Format(ToText("text_guild_rank_desc"), isRanked ? std::to_string(myGuild->rank) : "-"));
    myGuildRankingUI->SetActive(static_cast<bool>(myGuild));
    // The item logs an error for a null guild, so without one it is only hidden.
    if (myGuild) {
        myGuildRankingUI->Refresh(myGuild);
    }
}

}  // namespace asteron
