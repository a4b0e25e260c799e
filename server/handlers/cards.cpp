// Buff cards.

#include "core/schema/rows/cards.h"

#include "server/feature.h"

namespace asteron::server {
namespace {

const Feature kCards = Feature().Rows<PlayerCharacterCardData>();

}  // namespace
}  // namespace asteron::server
