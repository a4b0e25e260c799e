/*
 * Shows one text, image or animated figure in a reusable slot, which counts as taken while its
 * node is active. Both Show overloads work in the same order: Open empties and activates the slot,
 * ShowText, ShowImage or ShowFigure places the element, and PopDirection animates it from
 * transparent. Deactivation frees the slot, and OnDisable undoes what the last use left behind.
 */
#include "story_pvp/story/toon_cut_info.h"

#include "core/store/rows.h"
#include "engine/animation/figure.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"

namespace asteron {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kSlideDistance = 300;
constexpr Color kClearWhite{1, 1, 1, 0};
constexpr Color kClearBlack{0, 0, 0, 0};

}  // namespace

DESCRIBE(ToonCutInfo) {
    FIELDS(text, image);
}

Ref<ToonCutInfo> ToonCutInfo::FindFree(const std::vector<Ref<ToonCutInfo>>& slots, int passedOver) {
    for (const Ref<ToonCutInfo>& slot : slots) {
        // Taken slots do not use up passedOver, as the && stops before the decrement. With slots
        // taken, free, free and passedOver 1, the third is returned.
        if (!slot->node->IsActiveSelf() && passedOver-- <= 0) {
            return slot;
        }
    }
    return nullptr;
}

void ToonCutInfo::Show(const S::CutStruct& cut, Sprite sprite) {
    Open();
    if (cut.cut_type == "Text") {
        PopDirection(ShowText(cut), cut.pop_type);
    } else if (cut.cut_type == "Image") {
        PopDirection(ShowImage(sprite, {cut.pos_x, cut.pos_y}, {cut.size_x, cut.size_y}), cut.pop_type);
    } else if (cut.cut_type == "Spine") {
        PopDirection(ShowFigure(cut), cut.pop_type);
    }
}

void ToonCutInfo::Show(const S::StoryFlowStruct& flow) {
    Open();
    // Any other pivot leaves the anchors as they are.
    if (flow.pivot == "Left" || flow.pivot == "Right") {
        const Vector2 anchor{flow.pivot == "Left" ? 0.0f : 1.0f, 0.5f};
        node->SetAnchors(anchor, anchor);
    }
    node->SetAnchoredPosition({});
    const Sprite sprite = Sprite::Find("Images/IngameCut/" + flow.image_name);
    PopDirection(ShowImage(sprite, {flow.pos_x, flow.pos_y}, {flow.size_x, flow.size_y}), flow.pop_type);
}

void ToonCutInfo::Hide() {
    // A fade-in still running would otherwise pull the alpha against this fade-out.
    Tween::KillAll(image);
    Tween::Fade(image, 0, kFadeSeconds).OnComplete([this] { SetActive(false); });
}

void ToonCutInfo::OnDisable() {
    text->SetActive(false);
    image->SetActive(false);
    node->SetAnchoredPosition({});
    node->SetAnchors({0, 0}, {1, 1});
    if (spineObj) {
        // The slide moves this node, so it has to end before the node is destroyed.
        Tween::KillAll(spineObj);
        std::exchange(spineObj, nullptr)->Destroy();
    }
}

void ToonCutInfo::Open() {
    // Alpha 0 is the starting point for PopDirection's fade; a pop type that it does not know
    // leaves the element there.
    text->SetColor(kClearBlack);
    image->SetColor(kClearWhite);
    text->SetActive(false);
    image->SetActive(false);
    SetActive(true);
}

Ref<Graphic> ToonCutInfo::ShowText(const S::CutStruct& cut) {
    text->SetActive(true);
    text->SetText(ToText(cut.text_id));
    text->SetFontSize(static_cast<float>(cut.font_size));
    text->node->SetAnchoredPosition({cut.pos_x, cut.pos_y});
    return text;
}

Ref<Graphic> ToonCutInfo::ShowImage(Sprite sprite, Vector2 position, Vector2 size) {
    image->SetActive(true);
    image->SetSprite(sprite);
    image->node->SetAnchoredPosition(position);
    image->node->SetSizeDelta(size);
    return image;
}

Ref<Graphic> ToonCutInfo::ShowFigure(const S::CutStruct& cut) {
    const auto figure = Prefab::Load("Prefabs/Spine/Cut/" + cut.image_name).Instantiate<Figure>(node);
    spineObj = figure->node;
    spineObj->SetAnchoredPosition({cut.pos_x, cut.pos_y});
    spineObj->SetSizeDelta({cut.size_x, cut.size_y});
    figure->SetColor(kClearWhite);
    return figure;
}

void ToonCutInfo::PopDirection(const Ref<Graphic>& element, const std::string& popType) {
    const bool slides = popType == "LeftFade" || popType == "RightFade";
    if (slides || popType == "Fade") {
        Tween::Fade(element, 1, kFadeSeconds);
    }
    if (slides) {
        // The element already stands at its destination, which is read here before it is shifted.
        // For x = 100, "LeftFade" starts at 400 and moves left, while "RightFade" starts at -200
        // and moves right.
        const Vector2 place = element->node->AnchoredPosition();
        const float offset = popType == "LeftFade" ? kSlideDistance : -kSlideDistance;
        element->node->SetAnchoredPosition({place.x + offset, place.y});
        Tween::AnchoredMove(element->node, place, kFadeSeconds);
    }
}

}  // namespace asteron
