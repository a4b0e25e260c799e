#pragma once

#include <string>
#include <vector>

#include "base/big_integer.h"
#include "core/store/row.h"
#include "engine/layout/prefab.h"
#include "modes/solo/solo_scene_ui.h"

namespace asteron {

class Image;
struct CharacterData;

/// The damage that one hero has dealt in this run, and its share of the team's.
class CharDealMeterUIInfo : public Component {
    COMPONENT(CharDealMeterUIInfo, Component);

public:
    /// A live meter, which counts the enemy's losses while its hero is the latest attacker.
    void Init(const Row<CharacterData>& hero);
    /// Only shows the hero.
    void InitData(const Row<CharacterData>& hero);
    void Refresh();

    Row<CharacterData> charData;
    BigInteger totalDealValue;

private:
    void RefreshTotalDealValue(const BigInteger& hitDamageValue);

    Ref<Text> rateText;
    Ref<Node> gaugeRectTr;
    Ref<Image> attributeBgImage;
    Ref<Image> circleIconImage;
};

/// The view of the scene "DealRank", with the meters whose sum is the score.
class DealRankSceneUI : public SoloSceneUI {
    COMPONENT(DealRankSceneUI, SoloSceneUI);

public:
    static inline Ref<DealRankSceneUI> instance;

    /// Makes a meter for each hero of the team.
    void SetCharDealMeterUIInfos();
    BigInteger TotalCharDealValue() const;
    void RefreshMeters();

    bool IsRecentAttacker(const std::string& charId) const { return recentAttackerCharId == charId; }
    void SetRecentAttackerCharId(const std::string& charId) { recentAttackerCharId = charId; }

    void ShowTotalCharDealValue(const BigInteger& total);
    void SetTextAttributeBuff(const std::string& text);
    void SetTweenYEnemyLevelUp(float startY, float endY, float duration);

    /// In the team's order.
    std::vector<Ref<CharDealMeterUIInfo>> charDealMeterUIInfoSet;

private:
    void Awake() override;

    /// The `CharacterData` id of the hero whose hit is being applied.
    std::string recentAttackerCharId;

    Ref<Text> attributeBuffText;
    Ref<Text> totalDealText;
    Ref<Node> enemyLevelUpRectTr;
    Ref<Node> meterRootTr;
    Prefab meterPrefab;
};

}  // namespace asteron
