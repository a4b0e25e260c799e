#pragma once

#include <string>
#include <vector>

#include "core/schema/records/progress.h"
#include "core/store/row.h"
#include "engine/component.h"
#include "engine/sprite.h"

namespace asteron {

class Image;
class Text;
struct PlayerCharacterData;

/// One buff group of the day in the gold land's lobby: its percentage, and for each condition whether the team meets
/// it. The first row whose group the team meets in full is framed and pays.
class GoldLandBuffItemUI : public Component {
    COMPONENT(GoldLandBuffItemUI, Component);

public:
    /// One condition: a hero's icon on its attribute's circle, or an attribute's icon.
    class ItemUnit : public Component {
        COMPONENT(ItemUnit, Component);

    public:
        void SetActiveCharIcon(bool isActive);
        void SetActiveAttribute(bool isActive);
        void SetActiveAttributeSelect(bool isActive);
        void SetActiveEmpty();
        void SetSpriteCharAttributeBG(Sprite sprite);
        void SetSpriteCharIcon(Sprite sprite);
        void SetSpriteAttributeBG(Sprite sprite);
        void SetSpriteAttribute(Sprite sprite);
        /// A met hero shows on its circle; one that is missing is a faint icon.
        void SetActiveCharSelect(bool isMet);

    private:
        Ref<Image> sprite_AttributeBG;
        Ref<Image> sprite_Attribute;
        Ref<Image> sprite_CharAttributeBG;
        Ref<Image> sprite_CharIcon;
    };

    static constexpr int CONDITION_COUNT = 3;

    static bool IsChar(const std::string& value);

    /// Draws `data` against the team. With `isSkip` the row stays inactive: an earlier row holds already.
    void Refresh(const S::PlayerGoldLandStruct& data, const std::vector<Row<PlayerCharacterData>>* pCharList,
                 bool isSkip);
    void Clear();

    bool isActive = false;
    S::PlayerGoldLandStruct dataStruct;
    std::vector<Row<PlayerCharacterData>> pCharList;
    std::vector<std::string> conditions;

private:
    Ref<Text> label_BuffEffectValue;
    Ref<Node> sprite_Select;
    std::vector<Ref<ItemUnit>> itemUnits;
};

}  // namespace asteron
