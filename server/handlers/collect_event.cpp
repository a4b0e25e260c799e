// The collect event.

#include "core/schema/rows/collect_event.h"

#include "server/feature.h"

namespace asteron::server {
namespace {

const Feature kCollectEvent = Feature()
                                  .Table<CollectEventInfoData>("CollectEventInfo")
                                  .Table<CollectEventDungeonInfoData>("CollectEventDungeonInfo")
                                  .Table<ContentsEventShopData>("ContentsEventShop");

}  // namespace
}  // namespace asteron::server
