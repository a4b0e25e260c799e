#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace asteron {

class RecyclingList;

/// The hero popup's page of all destiny buffs, each with the teams for which it holds.
class DestinyTabView : public Component {
    COMPONENT(DestinyTabView, Component);

public:
    void Apply();

private:
    Ref<RecyclingList> scrollRect;
};

/// The destiny buffs that a set of heroes completes; its layout is "Widgets/Heroes/DestinyModule".
class DestinyBuffModuleUI : public Component {
    COMPONENT(DestinyBuffModuleUI, Component);

public:
    /// Takes the ids of owned heroes, among which there may be empty ones.
    void Aapply(std::vector<std::string> presetCharList);
    void Refresh() { Aapply(charDataList); }

private:
    Ref<RecyclingList> scrollRect;
    Ref<Node> emptyNoteObj;
    std::vector<std::string> charDataList;
};

}  // namespace asteron
