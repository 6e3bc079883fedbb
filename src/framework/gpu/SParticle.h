#pragma once

#include <string>

#include "runtime/scene/ParticleSystem.h"

namespace framework {

/// A particle system that emits for as long as it is on the GPU scene.
class SParticle : public runtime::ParticleSystem {
public:
    SParticle(const runtime::XmlElement& description, const std::string& atlasName, const std::string& textureName);

    /// Runs each time the system has come onto the scene.
    virtual void init() {}
    void setEmitterXY(double x, double y) { emitter = {x, y}; }

    void dispose() override;

private:
    runtime::Connection arrivals_;
    runtime::Connection departures_;
};

}  // namespace framework
