/*
 * Simulates and draws short-lived copies of one texture as an XML description sets out. Each clock
 * step moves the living particles, adds those that the rate has earned, then removes those whose
 * time is up. Drawing works out size and alpha from a particle's age, so neither is stored.
 */
#include "runtime/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/core/Random.h"

namespace runtime {
namespace {

constexpr std::size_t kMostParticles = 4096;

// A missing or non-finite number gives way to the fallback, so neither infinity nor NaN gets into
// the simulation from the description.
double numberOf(const XmlElement& element, std::string_view name, double otherwise = 0) {
    const std::string& text = element.attribute(name);
    return text.empty() || !std::isfinite(toNumber(text)) ? otherwise : toNumber(text);
}

template <class Pair>
Pair pairOf(const XmlElement& element, std::string_view first, std::string_view second, double otherwise = 0) {
    return {numberOf(element, first, otherwise), numberOf(element, second, otherwise)};
}

}  // namespace

double ParticleSystem::Varied::draw() const { return value + randomBetween(-variance, variance); }

// The size falls back on the width of texture_, the member, as the parameter has been moved from;
// texture_ must therefore stay declared before size_.
ParticleSystem::ParticleSystem(const XmlElement& description, PictureRef texture)
    : texture_(std::move(texture)),
      rate_(numberOf(description, "rate")),
      glows_(description.attribute("blend") == "add"),
      life_(pairOf<Varied>(description.child("life"), "value", "variance")),
      speed_(pairOf<Varied>(description.child("speed"), "value", "variance")),
      angle_(pairOf<Varied>(description.child("angle"), "value", "variance")),
      spread_(pairOf<Point>(description.child("spread"), "x", "y")),
      gravity_(pairOf<Point>(description.child("gravity"), "x", "y")),
      size_(pairOf<Course>(description.child("size"), "start", "end", texture_ ? texture_->width() : 0)),
      alpha_(pairOf<Course>(description.child("alpha"), "start", "end", 1)) {}

void ParticleSystem::start(double seconds) {
    secondsLeft_ = seconds;
    followClock();
}

void ParticleSystem::advanceTime(double seconds) {
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity + gravity_ * seconds;
        particle.position = particle.position + particle.velocity * seconds;
        particle.age += seconds;
    }
    if (emitting()) {
        // The last step counts just the time that was left. At a rate of 30, a step of 0.05
        // seconds owes 1.5 particles: one is made and 0.5 is carried over.
        owed_ += rate_ * std::min(seconds, secondsLeft_);
        secondsLeft_ -= seconds;
        for (; owed_ >= 1 && particles_.size() < kMostParticles; --owed_) particles_.push_back(newParticle());
        // Whole particles still owed at the cap are forgotten, so they don't burst out later.
        owed_ = std::fmod(owed_, 1);
    }
    // This also removes a new particle whose drawn life is zero or less, before drawing divides by
    // it.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    const Point offset{randomBetween(-spread_.x, spread_.x), randomBetween(-spread_.y, spread_.y)};
    const double heading = angle_.draw() * std::numbers::pi / 180;
    return {emitter + offset, Point{std::cos(heading), std::sin(heading)} * speed_.draw(), life_.draw()};
}

void ParticleSystem::drawContent(Canvas& canvas, const Paint& paint) const {
    if (!texture_) return;
    for (const Particle& particle : particles_) {
        const double share = particle.age / particle.life;
        // With a texture 32 wide and a size from 16 to 4, half a life gives a width of 10 and a
        // scale of 0.3125.
        const double scale = std::lerp(size_.start, size_.end, share) / texture_->width();
        const Point corner = particle.position - texture_->bounds().centre() * scale;
        Paint own = paint.nested({scale, 0, 0, scale, corner.x, corner.y}, std::lerp(alpha_.start, alpha_.end, share));
        if (glows_) own.blend = BlendMode::Add;
        canvas.draw(texture_, own);
    }
}

}  // namespace runtime
