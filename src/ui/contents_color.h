/*
 * Names fixed colours as compile-time constants, with red, green and blue from 0 to 255 and, in a
 * few, alpha as a fourth value. The prefix groups are independent of each other: equal values are
 * written out again in each, so a change to RED leaves EQUIP_RED and BUFFCARD_RED as they are.
 */
#pragma once

#include "base/color.h"

/// The colours that code gives to texts and marks. Those of the layouts are in content/styles.
namespace asteron::ContentsColor {

constexpr Color EUQIP_GRAY = Color::Bytes(153, 153, 153);
constexpr Color EQUIP_GREEN = Color::Bytes(51, 153, 0);
constexpr Color EQUIP_BLUE = Color::Bytes(0, 192, 255);
constexpr Color EQUIP_RED = Color::Bytes(255, 0, 0);
constexpr Color EQUIP_PURPLE = Color::Bytes(153, 0, 255);
constexpr Color EQUIP_ORANGE = Color::Bytes(255, 102, 0);
constexpr Color EQUIP_ENCAHNT = Color::Bytes(255, 255, 0);

constexpr Color UPGRADE_GRAY = Color::Bytes(64, 64, 64);
constexpr Color UPGRADE_RED = Color::Bytes(55, 9, 2);

constexpr Color HERO_PURPLE = Color::Bytes(230, 182, 255);

constexpr Color PASS_BLUE = Color::Bytes(116, 128, 188);
// Close to GOLDLAND_YELLOW and DEALRANK_TOP_50 but not equal: those are 255, 216, 0.
constexpr Color PASS_YELLOW = Color::Bytes(248, 213, 0);

constexpr Color GOLDLAND_BLUE = Color::Bytes(89, 99, 142);
constexpr Color GOLDLAND_YELLOW = Color::Bytes(255, 216, 0);

constexpr Color DEALRANK_TOP_1 = Color::Bytes(255, 0, 0);
constexpr Color DEALRANK_TOP_2 = Color::Bytes(255, 120, 0);
constexpr Color DEALRANK_TOP_3 = Color::Bytes(255, 120, 0);
constexpr Color DEALRANK_TOP_50 = Color::Bytes(255, 216, 0);
constexpr Color DEALRANK_TOP_MY = Color::Bytes(0, 255, 0);
constexpr Color DEALRANK_TOP_1_NAME = Color::Bytes(253, 249, 150);
constexpr Color DEALRANK_TOP_50_NAME = Color::Bytes(255, 255, 255);

constexpr Color GUILD_TOP_1 = Color::Bytes(233, 204, 62);
constexpr Color GUILD_TOP_2 = Color::Bytes(210, 206, 222);
constexpr Color GUILD_TOP_3 = Color::Bytes(240, 209, 157);
constexpr Color GUILD_TOP_RANKER = Color::Bytes(128, 140, 182);

constexpr Color EVENT_WHITE = Color::Bytes(255, 255, 255);
constexpr Color EVENT_YELLOW = Color::Bytes(255, 235, 4);
// Lighter than the general GRAY, 153 against 128, while the group's white, yellow and green match
// the general ones.
constexpr Color EVENT_GRAY = Color::Bytes(153, 153, 153);
constexpr Color EVENT_GREEN = Color::Bytes(0, 255, 0);

constexpr Color AMPLE_ORANGE = Color::Bytes(255, 102, 0);
constexpr Color AMPLE_PURPLE = Color::Bytes(169, 0, 240);
constexpr Color AMPLE_BLUE = Color::Bytes(0, 69, 227);
constexpr Color AMPLE_GREEN = Color::Bytes(0, 100, 0);
constexpr Color AMPLE_GRAY = Color::Bytes(153, 153, 153);

// The story popup and its cells draw on this group: GREEN or RED for power against the
// recommendation, YELLOW for the selected cell, GRAY for the icon of a locked start button.
constexpr Color RED = Color::Bytes(255, 0, 0);
constexpr Color WHITE = Color::Bytes(255, 255, 255);
constexpr Color YELLOW = Color::Bytes(255, 235, 4);
constexpr Color GRAY = Color::Bytes(128, 128, 128);
constexpr Color BLUE = Color::Bytes(0, 0, 255);
constexpr Color GREEN = Color::Bytes(0, 255, 0);
constexpr Color BLACK = Color::Bytes(0, 0, 0);
// Full red and blue, which is magenta; the purples of the prefixed groups have less red.
constexpr Color PURPLE = Color::Bytes(255, 0, 255);
constexpr Color ORANGE = Color::Bytes(255, 127, 0);
constexpr Color SKY_BLUE = Color::Bytes(43, 232, 248);

constexpr Color BUTTON_ENABLE = Color::Bytes(255, 255, 255);
// White like BUTTON_ENABLE, at about half alpha (128 of 255); the next one is at about a quarter.
constexpr Color BUTTON_DISENABLE = Color::Bytes(255, 255, 255, 128);
constexpr Color BUTTON_DISENABLE_X = Color::Bytes(255, 255, 255, 64);

constexpr Color BUFFCARD_WHITE = Color::Bytes(255, 255, 255);
// Green, blue, purple and orange differ from their EQUIP_ namesakes: this one is 9, 194, 0 against
// 51, 153, 0.
constexpr Color BUFFCARD_GREEN = Color::Bytes(9, 194, 0);
constexpr Color BUFFCARD_BLUE = Color::Bytes(0, 168, 255);
constexpr Color BUFFCARD_RED = Color::Bytes(255, 0, 0);
constexpr Color BUFFCARD_PURPLE = Color::Bytes(180, 0, 255);
constexpr Color BUFFCARD_ORANGE = Color::Bytes(255, 89, 0);
constexpr Color BUFFCARD_GRAY = Color::Bytes(153, 153, 153);
constexpr Color BUFFCARD_LOCK = Color::Bytes(28, 36, 54);

}  // namespace asteron::ContentsColor
