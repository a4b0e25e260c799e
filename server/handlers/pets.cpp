// Pets, their presets, pieces and marbles.

#include "core/schema/rows/pets.h"

#include "server/feature.h"

namespace asteron::server {
namespace {

const Feature kPets =
    Feature().Rows<PlayerPetData>().Rows<PlayerPetPresetData>().Rows<PlayerPetPieceData>().Rows<PlayerPetMarbleData>();

}  // namespace
}  // namespace asteron::server
