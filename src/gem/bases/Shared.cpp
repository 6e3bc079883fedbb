/*
 * Keeps the full class definitions here, so that views can reach the shared objects through
 * forward declarations alone.
 */
#include "gem/bases/Shared.h"

#include "gem/scene/GameLayer.h"
#include "gem/state/GameData.h"
#include "gem/surface/GameLayerSurface.h"

namespace gem {

GameData& gameData() { return GameData::instance(); }

GameLayer& gameLayer() { return *theOne<GameLayer>(); }

GameLayerSurface& gameLayerSurface() { return *theOne<GameLayerSurface>(); }

}  // namespace gem
