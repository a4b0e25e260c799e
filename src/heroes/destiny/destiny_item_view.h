#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/sprite.h"

namespace asteron {

class Image;
struct TeamBuffData;
class Text;

/// A hero's portrait with its name, greyed unless it is active; "Widgets/Heroes/DestinyMember" is one.
class DestinyMemberInfo : public Component {
    COMPONENT(DestinyMemberInfo, Component);

public:
    void Apply(Sprite sprite, const std::string& text, bool isActive);

private:
    Ref<Image> charImage;
    Ref<Text> charNameText;
};

/// One bonus of a destiny buff.
class StatTextInfo : public Component {
    COMPONENT(StatTextInfo, Component);

public:
    void Apply(const std::string& name, const std::string& value, bool isActive);

private:
    Ref<Text> statNameText;
    Ref<Text> statValueText;
};

/// One destiny buff in a list.
class DestinyItemView : public Component {
    COMPONENT(DestinyItemView, Component);

public:
    /// The module lists only buffs that hold, so there everything is bright and nothing is marked.
    void Apply(const TeamBuffData& data, bool isModule);

private:
    /// Answers whether the buff holds for any of the marked teams.
    bool ShowPresetMarks(const std::vector<std::string>& families);
    void ShowMembers(const std::vector<std::string>& families, bool isModule);
    void ShowStats(const TeamBuffData& data, bool isActive);

    Ref<Text> destinyTitleText;
    Ref<Node> notiObj;

    /// The selected stage team, then the teams of the deal rank, the gold land and the collect event.
    std::vector<Ref<Node>> destinyPresetObj;
    std::vector<Ref<DestinyMemberInfo>> memberInfoList;
    std::vector<Ref<StatTextInfo>> statTextInfoList;
};

}  // namespace asteron
