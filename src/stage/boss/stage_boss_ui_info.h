#pragma once

#include "core/store/row.h"
#include "engine/component.h"

namespace asteron {

class Image;
class Text;
struct EnemyData;

/// The card that introduces a boss, `Widgets/Battle/BossCard`. Its numbers are those at the level of the play sync's
/// boss record.
class StageBossUIInfo : public Component {
    COMPONENT(StageBossUIInfo, Component);

public:
    /// Fills the card. A stage boss's pops in for five seconds; a mode's boss stays open in that mode's scene, and
    /// leaves the card as it is in the main battle's.
    void Init(const Row<EnemyData>& boss);
    void Refresh();

    void SpawnTween();
    void EndTween();
    void OnClickBossInfo();

private:
    bool IsStageBoss() const;
    void Reset();
    Routine CoOpenUI();

    Row<EnemyData> bossData;
    /// The part that grows and folds; the node around it takes the tap either way.
    Ref<Node> cardTr;
    Ref<Image> bossProfileImage;
    Ref<Image> attributeIconImage;
    Ref<Text> attributeText;
    Ref<Text> hpText;
    Ref<Text> shieldText;
    Ref<Text> atkText;
    Ref<Text> defText;
    RoutineHandle coOpenUI;
};

}  // namespace asteron
