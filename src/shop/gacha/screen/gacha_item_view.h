/*
 * Declares the gacha card, which gets its rows through Apply and reports clicks through callbacks
 * that its owner sets. Apply and Refresh are virtual and shopDatas is protected, so a derived card
 * can build on them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/color.h"
#include "engine/component.h"
#include "engine/sprite.h"
#include "shop/gacha/gacha_draws.h"

namespace asteron {

class ButtonInfo;
class Image;
class Text;

/// The card of one gacha: its picture, its lock, an odds button and three draw buttons.
class GachaItemView : public Component {
    COMPONENT(GachaItemView, Component);

public:
    virtual void Apply(Gacha::ShopRows rows);
    // Updates the draw buttons from the rows already held; texts, picture and lock stay as Apply
    // left them.
    virtual void Refresh() { SetButtonInfos(_gachaType); }

    static Color GetColorTypeText(E::GachaType type);
    static std::string GetTextGachaType(E::GachaType type);
    static std::string GetTextGachaDesc(E::GachaType type);
    static Sprite GetSpriteItemIcon(E::GachaType type);

    std::function<void(const Row<ShopData>&)> onGachaNoti;
    Gacha::DrawAction onGacha10Click;
    Gacha::DrawAction onGacha50Click;
    Gacha::DrawAction onGacha100Click;

protected:
    // Apply sorts this by sub_category_priority. The draw callbacks receive it and pick their row
    // by index.
    Gacha::ShopRows shopDatas;

private:
    void SetButtonInfos(E::GachaType type);
    void SetLock(E::GachaType type);
    void SetColorTypeText(Color color);
    void SetTextGachaType(const std::string& text);
    void SetTextGachDesc(const std::string& text);
    void SetSpriteItemIcon(Sprite sprite);

    void OnGachaNotiClick();
    void OnGacha10Click();
    void OnGacha50Click();
    void OnGacha100Click();
    void OnLockButtonClick();

    Ref<Text> gachaTypeText;
    Ref<Text> gachaDescText;
    Ref<Image> gachaItemIcon;
    std::vector<Ref<ButtonInfo>> buttonInfoList;
    Ref<Node> lockObj;
    Ref<Text> lockText;
    E::GachaType _gachaType{};
    std::string lockNotiText;
};

}  // namespace asteron
