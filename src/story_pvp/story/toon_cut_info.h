#pragma once

#include <string>
#include <vector>

#include "core/schema/records/story.h"
#include "engine/component.h"
#include "engine/sprite.h"

namespace asteron {

class Graphic;
class Image;
class Text;

/// A slot for one cut of a comic page, or for a picture over the battle field. It is free while it is inactive.
class ToonCutInfo : public Component {
    COMPONENT(ToonCutInfo, Component);

public:
    /// The free slot that follows `passedOver` other free ones; none when there are too few.
    static Ref<ToonCutInfo> FindFree(const std::vector<Ref<ToonCutInfo>>& slots, int passedOver);

    /// `sprite` is the picture of an "Image" cut.
    void Show(const S::CutStruct& cut, Sprite sprite);
    void Show(const S::StoryFlowStruct& flow);

    /// Fades the image out; the slot stays occupied until then.
    void Hide();

    Ref<Text> text;
    Ref<Image> image;

private:
    void OnDisable() override;

    void Open();
    Ref<Graphic> ShowText(const S::CutStruct& cut);
    Ref<Graphic> ShowImage(Sprite sprite, Vector2 position, Vector2 size);
    Ref<Graphic> ShowFigure(const S::CutStruct& cut);
    static void PopDirection(const Ref<Graphic>& element, const std::string& popType);

    Ref<Node> spineObj;
};

}  // namespace asteron
