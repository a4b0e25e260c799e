// Team presets.

#include "core/schema/rows/heroes.h"
#include "server/feature.h"

namespace asteron::server {
namespace {

const Feature kTeams = Feature().Rows<PlayerPresetData>();

}  // namespace
}  // namespace asteron::server
