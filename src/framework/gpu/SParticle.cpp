/*
 * Ties emission to presence on the scene: arriving starts the system and then runs init(), leaving
 * stops it, and dispose() cuts both connections before the base class disposes.
 */
#include "framework/gpu/SParticle.h"

#include "framework/gpu/Textures.h"

namespace framework {

SParticle::SParticle(const runtime::XmlElement& description, const std::string& atlasName,
                     const std::string& textureName)
    : ParticleSystem(description, textureOf(atlasName, textureName)),
      arrivals_(addedToStage.connect([this] {
          start();
          init();
      })),
      departures_(removedFromStage.connect([this] { stop(); })) {
    setOnClock(true);
}

void SParticle::dispose() {
    arrivals_.disconnect();
    departures_.disconnect();
    ParticleSystem::dispose();
}

}  // namespace framework
