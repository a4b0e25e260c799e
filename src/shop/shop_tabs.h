#pragma once

#include <boost/describe/enum.hpp>

namespace asteron::Shop {

/// The tabs of the shop.
BOOST_DEFINE_ENUM_CLASS(TabType, DIA, PACKAGE, MONTH, WEEK, DAY, CHARACTER, COSTUME, GROWTH, ETC, MILEAGE, Max)

/// The tabs of the pass shop.
BOOST_DEFINE_ENUM_CLASS(PassType, EVENT, DAILY, STAGE, LEVEL, NEWUSER, Max)

}  // namespace asteron::Shop
