// How the cells and the confirmation popups show a product.
#pragma once

#include <string>

#include "engine/ref.h"
#include "shop/catalogue/data_manager.h"

namespace asteron {

class Image;
class Text;
struct CharacterData;

namespace Shop {

/// These hide their target when there is nothing to show.
void ShowText(const Ref<Text>& label, const std::string& text);
void ShowSprite(const Ref<Image>& image, Sprite sprite);

/// A daily package is shown by today's chip; any other product, and a package without chips, by its own icon.
Sprite IconOf(const Product& product, const DailyPackageDic* dailyPackageDic);
Sprite HeroPortrait(const Product& product);
/// The first hero row of a family such as "RiZuru_", which is that of its first grade; or none.
Row<CharacterData> FindHero(const std::string& family);
bool OwnsHero(const Product& product);

/// For a free product, or one that is priced in an item of the game.
void ShowGamePrice(const Product& product, const Ref<Image>& icon, const Ref<Text>& label);
std::string StorePriceText(const Product& product);
/// "2/5": the purchases left, and the limit.
std::string PurchasesLeftText(const Product& product);

}  // namespace Shop
}  // namespace asteron
