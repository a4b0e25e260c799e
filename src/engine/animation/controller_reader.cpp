/*
 * Builds an animator controller from the XML elements of one folder. ReadController chooses the
 * element that serves the wanted name and gives it to a Reader, whose constructor merges the parts
 * and clips along the `extends` chain; its Read then converts the merged lists. Elements refer to
 * one another by name, and these references are looked up in lists of plain pointers, so the XML
 * must outlive the Reader. Mistakes found on the way are reported at their place in the file and
 * end the reading.
 */
#include "engine/animation/controller_reader.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/strings.h"
#include "engine/layout/layout_value.h"

namespace asteron {
namespace {

// In `skin` it stands for the wanted name, in a part's `sprite` for the finished skin. For "Anna",
// the skin "heroes/{}" becomes "heroes/Anna", and the sprite "{}/arm" becomes "heroes/Anna/arm".
constexpr std::string_view kPlaceholder = "{}";

struct Channel {
    std::string_view attribute;
    float PartPose::* member;
};

// `scale` appears twice, so one list of keys gives a curve for each axis.
constexpr Channel kChannels[] = {
    {"x", &PartPose::x},           {"y", &PartPose::y},           {"turn", &PartPose::turn},
    {"scaleX", &PartPose::scaleX}, {"scaleY", &PartPose::scaleY}, {"scale", &PartPose::scaleX},
    {"scale", &PartPose::scaleY},  {"alpha", &PartPose::alpha},
};

/// Elements that are told apart by their `name`.
using NamedElements = std::vector<const XmlElement*>;

// Reports a misspelt tag or attribute that would otherwise be ignored. It does not notice
// attributes that are absent.
void Expect(const XmlElement& element, std::string_view tag, std::initializer_list<std::string_view> attributes) {
    if (element.tag != tag) {
        element.place.Fail(fmt::format("unexpected <{}>", element.tag));
    }
    for (const LayoutAttribute& attribute : element.attributes) {
        if (std::ranges::find(attributes, attribute.name) == attributes.end()) {
            attribute.place.Fail(fmt::format("<{}> has no attribute \"{}\"", tag, attribute.name));
        }
    }
}

// Reports a failed conversion at the element's place. Nothing is returned after Fail, so this
// relies on Fail never coming back.
template <class T>
T Parse(const XmlElement& element, std::string_view text) {
    try {
        return LayoutValue<T>(text);
    } catch (const std::exception& error) {
        element.place.Fail(error.what());
    }
}

template <class T>
T ValueOf(const XmlElement& element, std::string_view attribute, T fallback) {
    const std::string_view text = element.Get(attribute);
    return text.empty() ? fallback : Parse<T>(element, text);
}

std::optional<size_t> IndexOf(const NamedElements& elements, std::string_view name) {
    const auto found = std::ranges::find(elements, name, [](const XmlElement* each) { return each->Get("name"); });
    return found != elements.end() ? std::optional<size_t>(found - elements.begin()) : std::nullopt;
}

/// For a name that `user` refers to.
size_t RequiredIndexOf(const NamedElements& elements, std::string_view name, const XmlElement& user) {
    const std::optional<size_t> index = IndexOf(elements, name);
    if (!index) {
        user.place.Fail(fmt::format("nothing is named \"{}\"", name));
    }
    return *index;
}

/// The element and all that it leads to through the names in `attribute`. Fails when those go round in a circle.
NamedElements Chain(const XmlElement& first, std::string_view attribute, const NamedElements& elements) {
    NamedElements chain{&first};
    while (!chain.back()->Get(attribute).empty()) {
        // Without repeats a chain cannot be longer than the list. When two elements name each
        // other, it grows to A, B, A and fails at size three.
        if (chain.size() > elements.size()) {
            first.place.Fail(fmt::format("\"{}\" goes round in a circle", attribute));
        }
        chain.push_back(elements[RequiredIndexOf(elements, chain.back()->Get(attribute), *chain.back())]);
    }
    return chain;
}

std::string SkinName(const XmlElement& controller, std::string_view name) {
    return Replace(controller.Get("skin"), kPlaceholder, name);
}

/// The element of that very name, or else the first whose name ends in `*`, fits, and has a skin for it.
const XmlElement* ElementServing(std::string_view name, const NamedElements& folder) {
    if (const auto index = IndexOf(folder, name)) {
        return folder[*index];
    }
    // Among patterns the order in the folder decides, not how closely they fit: a "*" ahead of
    // "Hero*" wins if it has a skin for the name.
    const auto found = std::ranges::find_if(folder, [&](const XmlElement* element) {
        const std::string_view pattern = element->Get("name");
        return pattern.ends_with('*') && name.starts_with(pattern.substr(0, pattern.size() - 1)) &&
               Sprite::TryFind(SkinName(*element, name));
    });
    return found != folder.end() ? *found : nullptr;
}

/// Reads "time:value" or "time:value:ease" for each key.
std::vector<AnimationCurve::Key> ReadKeys(const XmlElement& track, std::string_view text) {
    std::vector<AnimationCurve::Key> keys;
    for (const std::string& word : SplitWords(text)) {
        const std::vector<std::string> fields = Split(word, ':');
        if (fields.size() != 2 && fields.size() != 3) {
            track.place.Fail(fmt::format("the key \"{}\" is not time:value or time:value:ease", word));
        }
        // The key's own ease goes before the track's, and the track's before the default.
        const Ease ease = fields.size() == 3 ? Parse<Ease>(track, fields[2]) : ValueOf(track, "ease", Ease::InOutSine);
        keys.push_back({Parse<float>(track, fields[0]), Parse<float>(track, fields[1]), ease});
    }
    // ValueAt does a binary search, which needs sorted keys. Equal times are allowed and make a
    // jump: with "0:1 1:5 1:9" the value nears 5 and is 9 from time 1 on.
    if (!std::ranges::is_sorted(keys, {}, &AnimationCurve::Key::time)) {
        track.place.Fail("the keys are not in order of time");
    }
    return keys;
}

// Holds the merged elements of one controller. Once constructed, it has at least one clip, and no
// two parts and no two clips share a name.
class Reader {
public:
    Reader(const XmlElement& controller, const NamedElements& folder, std::string skin) : skin(std::move(skin)) {
        NamedElements lineage = Chain(controller, "extends", folder);
        // The chain runs from the controller to its farthest ancestor. Reversed, the ancestors
        // come first, and each descendant can replace what it defines anew.
        std::ranges::reverse(lineage);
        for (const XmlElement* ancestor : lineage) {
            Expect(*ancestor, "Controller", {"name", "extends", "skin"});
            for (const XmlElement& child : ancestor->children) {
                // Whatever is not a part lands among the clips, where ReadClip rejects a wrong
                // tag.
                AddOrReplace(child.tag == "Part" ? parts : clips, child);
            }
        }
        // The animator takes the first clip as its default state without checking that there is
        // one.
        if (clips.empty()) {
            controller.place.Fail("a controller needs a clip");
        }
    }

    AnimatorController Read(const std::string& name) const {
        AnimatorController controller{.name = name, .skin = skin.empty() ? Sprite() : Sprite::Find(skin)};
        for (const XmlElement* part : parts) {
            controller.parts.push_back(ReadPart(*part));
        }
        for (const XmlElement* clip : clips) {
            controller.clips.push_back(ReadClip(*clip));
        }
        return controller;
    }

private:
    // A replacement keeps the position of the element it replaces. That matters, because the order
    // of the parts is their drawing order and the first clip is the default state.
    static void AddOrReplace(NamedElements& elements, const XmlElement& element) {
        if (const auto index = IndexOf(elements, element.Get("name"))) {
            elements[*index] = &element;
        } else {
            elements.push_back(&element);
        }
    }

    FigurePart ReadPart(const XmlElement& element) const {
        Expect(element, "Part", {"name", "parent", "sprite", "pivot", "at", "turn", "scale", "alpha"});
        const Vector2 at = ValueOf(element, "at", Vector2{});
        const Vector2 scale = ValueOf(element, "scale", Vector2{1, 1});
        FigurePart part{
            .name = std::string(element.Get("name")),
            .rest = {at.x, at.y, ValueOf(element, "turn", 0.0f), scale.x, scale.y, ValueOf(element, "alpha", 1.0f)},
        };
        // Walking the whole chain also rejects an unknown parent and parts that carry each other
        // in a circle. A length above one means that there is a parent.
        if (Chain(element, "parent", parts).size() > 1) {
            part.parent = IndexOf(parts, element.Get("parent"));
        }
        if (!element.Get("sprite").empty()) {
            ReadPicture(element, part);
        }
        return part;
    }

    void ReadPicture(const XmlElement& element, FigurePart& part) const {
        const std::string spriteName = Replace(element.Get("sprite"), kPlaceholder, skin);
        part.sprite = Sprite::TryFind(spriteName);
        if (!part.sprite) {
            element.place.Fail(fmt::format("there is no sprite \"{}\"", spriteName));
        }
        const Vector2 size = part.sprite.Size();
        const Vector2 pivot = ValueOf(element, "pivot", Vector2{size.x / 2, size.y});
        // The area is relative to the joint, and its y runs against the pivot's. A picture of 100
        // by 200 without a `pivot` gets (50, 200), so its area reaches from (-50, 0) to (50, 200);
        // a pivot of (50, 50) gives (-50, -150) to (50, 50).
        part.area = {{-pivot.x, pivot.y - size.y}, {size.x - pivot.x, pivot.y}};
    }

    AnimationClip ReadClip(const XmlElement& element) const {
        Expect(element, "Clip", {"name", "length", "then", "like"});
        // The models come from the merged list, so a clip replaced by a descendant also changes
        // the inherited clips that are `like` it. A clip without a length takes that of the last
        // model in the chain.
        const NamedElements models = Chain(element, "like", clips);
        AnimationClip clip{
            .name = std::string(element.Get("name")),
            .length = ValueOf(element, "length", ValueOf(*models.back(), "length", 0.0f)),
            .next = NextState(element),
        };
        // A looping clip of length zero would keep Animator::Advance in its loop forever.
        if (clip.length <= 0) {
            element.place.Fail("a clip needs a length above zero");
        }
        for (const XmlElement* model : models) {
            for (const XmlElement& child : model->children) {
                // Tracks are collected from the clip and all its models, but events only from the
                // clip itself.
                if (child.tag != "Event") {
                    ReadTrack(child, clip);
                } else if (model == &element) {
                    ReadEvent(child, clip);
                }
            }
        }
        // RaiseDueEvents stops at the first event that is not due, so a later one must not stand
        // before it. Events at the same time keep their order in the file.
        std::ranges::stable_sort(clip.events, {}, &AnimationClip::Event::time);
        return clip;
    }

    // "hold" gives an empty name, "loop" the clip's own, and no `then` at all leads back to the
    // first clip. Other names must exist, so the animator can look up the result without a null
    // check.
    std::string NextState(const XmlElement& clip) const {
        const std::string_view then = clip.Get("then");
        if (then == "hold") {
            return {};
        }
        const size_t index = then.empty() ? 0 : RequiredIndexOf(clips, then == "loop" ? clip.Get("name") : then, clip);
        return std::string(clips[index]->Get("name"));
    }

    void ReadTrack(const XmlElement& track, AnimationClip& clip) const {
        Expect(track, "Track", {"part", "ease", "x", "y", "turn", "scale", "scaleX", "scaleY", "alpha"});
        const std::string part(parts[RequiredIndexOf(parts, track.Get("part"), track)]->Get("name"));
        for (const Channel& channel : kChannels) {
            // An attribute without keys adds no curve, which keeps the promise of at least one key
            // that ValueAt depends on.
            if (auto keys = ReadKeys(track, track.Get(channel.attribute)); !keys.empty()) {
                clip.curves.push_back({part, channel.member, std::move(keys)});
            }
        }
    }

    static void ReadEvent(const XmlElement& event, AnimationClip& clip) {
        Expect(event, "Event", {"name", "at"});
        const float time = ValueOf(event, "at", 0.0f);
        // The clip's length must be set before its events are read. An event exactly at the end is
        // allowed, since the animator raises it before moving on.
        if (time < 0 || time > clip.length) {
            event.place.Fail("the event lies outside its clip");
        }
        clip.events.push_back({time, std::string(event.Get("name"))});
    }

    std::string skin;
    NamedElements parts;
    NamedElements clips;
};

}  // namespace

std::optional<AnimatorController> ReadController(const std::string& name, const NamedElements& folder) {
    const XmlElement* element = ElementServing(name, folder);
    if (element == nullptr) {
        return std::nullopt;
    }
    // The wanted name is used here, not the element's own, so that one pattern element can serve
    // many figures, each with its own skin.
    return Reader(*element, folder, SkinName(*element, name)).Read(name);
}

}  // namespace asteron
