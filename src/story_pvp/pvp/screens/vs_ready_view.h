#pragma once

#include <vector>

#include "base/json.h"
#include "engine/component.h"
#include "engine/layout/prefab.h"

namespace asteron {

class CurrencyButtonUIInfo;
class CurrencyView;
class Image;
class Response;
class Text;

/// The tab that shows both teams, and on which the player pays for another opponent or for the fight.
class VSReadyView : public Component {
    COMPONENT(VSReadyView, Component);

public:
    /// Both take the record "player_pvp" of an answer, and come before `Init`.
    VSReadyView& SetPlayer(const Json& playerPvP);
    VSReadyView& SetOpponent(const Json& playerPvP, const Json& preset);

    /// Shows the tab. The opponent's side is built each time, the rest only once.
    void Init();

private:
    /// `side` is -1 for the left and 1 for the right.
    std::vector<Ref<Node>> ShowTeam(const Json& preset, float side, const Ref<Text>& powerText);
    void ShowChangePrice();
    void SetUpFightButton();
    void RefreshWealth();

    void OnChangeClick();
    void ShowNewOpponent(const Response& response);
    void OnFightClick();
    Routine CoFight();

    int playerPresetNum = 1;
    Json enemyPreset;
    int honorPlayCount = 0;
    int enemyChangeCount = 0;
    bool isFirstInit = true;
    std::vector<Ref<Node>> enemyRectCharacterList;

    Ref<CurrencyButtonUIInfo> changeTargetButtonUIInfo;
    Ref<CurrencyButtonUIInfo> fightButtonUIInfo;
    Ref<CurrencyView> honorCoinCurrencyView;
    Ref<CurrencyView> diaCurrencyView;
    Ref<Text> playerNameText;
    Ref<Text> enemyNameText;
    Ref<Node> winStreakObj;
    Ref<Text> winStreakText;
    Ref<Text> playerLeagueText;
    Ref<Text> enemyLeagueText;
    Ref<Image> playerLeagueImage;
    Ref<Image> enemyLeagueImage;
    Ref<Text> playerTotalPowerText;
    Ref<Text> enemyTotalPowerText;
    Prefab rectCharacterPrefab;
};

}  // namespace asteron
