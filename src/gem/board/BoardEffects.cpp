/*
 * Passes a removed gem on to the surface's effect layer, which shows the removal.
 */
#include "gem/board/BoardEffects.h"

#include "gem/surface/EffectLayer.h"
#include "gem/surface/GameLayerSurface.h"

namespace gem {

void FlashEffect::addClickEffect(const Gem& gem) {
    gameLayerSurface().myEffectLayerSurface->myEffectLayer->addGemEffec(gem);
}

}  // namespace gem
