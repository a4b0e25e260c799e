#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace asteron {

class Image;
class Text;
struct CharacterEquipData;

/// The picture of a hero's exclusive equipment, with the hero's head and the stars of its grade.
class CharEquipIcon : public Component {
    COMPONENT(CharEquipIcon, Component);

public:
    /// The first grade has no star, and neither has an item that is not owned.
    void Apply(const CharacterEquipData& equip, bool isOwned = true);

    Ref<Image> charIcon;

private:
    Ref<Image> itemIcon;
    std::vector<Ref<Node>> starObjs;
};

/// Shows a text for each line, and hides the texts that are left over.
void ShowLines(const std::vector<Ref<Text>>& texts, const std::vector<std::string>& lines);

}  // namespace asteron
