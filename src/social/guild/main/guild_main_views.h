// The four views of the guild's screen, and the tooltip of its quests.
#pragma once

#include "engine/tween/tween.h"
#include "social/guild/main/guild_main_popup.h"
#include "social/guild/row_list.h"

namespace asteron {

class Image;
class TabGroupUI;

/// The guild's name, level, notice, master and coins, with the button to leave it.
class GuildMainPopup::GuildInformationUI : public Component {
    COMPONENT(GuildInformationUI, Component);

public:
    void Refresh(const Guild::DataManager& dataManager);

private:
    Ref<Text> label_Level;
    Ref<Text> label_Exp;
    Ref<Text> label_Name;
    Ref<Text> label_Notice;
    Ref<Text> label_Master;
    Ref<Text> label_Coin;
    Ref<Image> sprite_Emblem;
    Ref<Node> go_Free;
    Ref<Node> go_Admission;
    Ref<Node> button_Withrow;
    Ref<Node> button_WithrowMaster;
};

/// The chain of quests, and the progress of the first whose reward is still open.
class GuildMainPopup::GuildQuestUI : public Component {
    COMPONENT(GuildQuestUI, Component);

public:
    /// Follows the wallet, which changes with every kill. A second call adds nothing.
    void Init();
    void Refresh(const Guild::DataManager& dataManager);

    /// None when every reward has been taken.
    Row<Guild::Quest> targetQuest;
    /// Whether the target's goal is met.
    bool isEnough = false;

private:
    void SetItems(const Guild::Quests& quests);
    void MoveList(int index);
    void RefreshUI();

    Prefab goPrefab;
    Ref<Node> goRoot;
    Ref<Node> go_RewardGroup;
    Ref<Node> go_RewardShadow;
    Ref<Node> go_Noti;
    Ref<Text> label_Progress;

    Guild::RowList rows;
    Tween tweener;
    Subscription wealthChanged;
};

/// The storage's buff item, which officers buy and each member may use once.
class GuildMainPopup::GuildBuffUI : public Component {
    COMPONENT(GuildBuffUI, Component);

public:
    void Refresh(const Guild::DataManager& dataManager);

private:
    Ref<Text> label_BuyCount;
    Ref<Text> label_Cost;
    Ref<Text> label_Desc;
    Ref<Node> go_BuyGroup;
    Ref<Node> button_Use;
};

/// The members and the applications, in two tabs.
class GuildMainPopup::GuildMemberListUI : public Component {
    COMPONENT(GuildMemberListUI, Component);

public:
    /// Selects the members' tab and follows the wallet; a second call only does the former.
    void Init(const Ref<GuildMainPopup>& host);

    /// The members, in the order of an entry of `Guild::Members::SortBy`.
    void Refresh(Guild::Object& myGuild, int entry);
    /// The applications; none leaves the list as it is.
    void Refresh(const Guild::Object& myGuild, const std::optional<Guild::RequestMails>& requests);

private:
    void ResetList(const Guild::Object& myGuild);
    void RefreshUI();
    void OnTabClick(int tabCode);

    Ref<TabGroupUI> tabGroupUI;
    Ref<Text> label_MemberCount;
    Ref<Text> label_Point;
    Prefab goPrefab;
    Ref<Node> goRoot;

    Ref<GuildMainPopup> guildMainPopup;
    Guild::RowList rows;
    Subscription wealthChanged;
};

/// What each guild quest pays.
class GuildQuestToolTipUI : public Component {
    COMPONENT(GuildQuestToolTipUI, Component);

public:
    void Init();

private:
    Prefab goPrefab;
    Ref<Node> goRoot;

    Guild::RowList rows;
};

}  // namespace asteron
