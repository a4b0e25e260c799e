// Relics and their stones.

#include "core/schema/rows/equipment.h"
#include "server/feature.h"

namespace asteron::server {
namespace {

const Feature kRelics = Feature().Rows<PlayerRelicData>().Rows<PlayerStoneData>();

}  // namespace
}  // namespace asteron::server
