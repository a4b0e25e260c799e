#pragma once

#include <boost/describe/enum.hpp>

#include "engine/canvas/arrangement.h"
#include "engine/canvas/pointer_handler.h"

namespace asteron {

BOOST_DEFINE_ENUM_CLASS(ScrollDirection, vertical, horizontal)

/// A window on a longer content, moved by dragging and by the wheel. The content is its first child that is no
/// backdrop, or the node bound to `scrollContent`; without a length of its own, it is as long as what it holds.
class ScrollView : public PointerHandler {
    COMPONENT(ScrollView, PointerHandler);

public:
    /// Its anchored position is (0, offset) or (-offset, 0), and may be tweened.
    Ref<Node> Content();

    /// How far the content has moved from its start, in canvas units. Setting it stops any gliding.
    float Offset();
    void SetOffset(float offset);

    /// Vertically 1 is the top and 0 the bottom; horizontally 0 is the left end and 1 the right.
    float NormalizedPosition();
    void SetNormalizedPosition(float position);

    void ScrollToStart() { SetOffset(Limits().min); }
    void ScrollToEnd() { SetOffset(Limits().max); }
    bool IsAtEnd();

    /// Brings a node of the content as near to the middle as the ends allow.
    void ScrollTo(const Ref<Node>& target);

    /// While false the player cannot scroll, and the content stays wherever the code puts it.
    void SetScrollable(bool isScrollable) { scrollable = isScrollable; }

    Axis ScrollAxis() const { return direction == ScrollDirection::vertical ? kVertical : kHorizontal; }

    /// Whether it is being dragged or still gliding.
    bool IsMoving() const { return isDragged || velocity != 0 || isSpringing; }

    void OnPointerDown(Vector2) override { velocity = 0; }
    bool WantsDrag(Vector2 dragDirection) const override;
    void OnBeginDrag(Vector2 point) override;
    void OnDrag(Vector2 point) override;
    void OnEndDrag() override;
    bool OnWheel(float notches) override;

protected:
    struct Range {
        float min = 0;
        float max = 0;
    };

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// The offsets between which it rests, with everything arranged.
    virtual Range Limits();

    /// Moves the content while nobody holds it.
    virtual void Glide(float seconds);

    /// Finds or makes the content node.
    virtual Ref<Node> ChooseContent();

    void MoveContent(float offset);
    float OffsetThatCentres(const Node& target);
    float ViewLength() const { return node->Size().*ScrollAxis(); }

    ScrollDirection direction = ScrollDirection::vertical;

    /// In canvas units a second, towards the end.
    float velocity = 0;

private:
    void PrepareContent();

    /// A point of the world as a distance along which the offset grows.
    float Travel(Vector2 point) const;

    Ref<Node> scrollContent;
    bool scrollable = true;
    /// A content shorter than the view rests in its middle rather than at its start.
    bool centred = false;
    bool isContentPrepared = false;
    bool isDragged = false;
    bool isSpringing = false;
    float offsetAtTravelZero = 0;
    float offsetLastFrame = 0;
};

}  // namespace asteron
