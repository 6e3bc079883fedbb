#pragma once

#include <limits>
#include <vector>

#include "runtime/scene/SceneNode.h"
#include "runtime/xml/Xml.h"

namespace runtime {

/// Throws copies of one texture from an emitter while it is on the clock. It takes no touches.
///
///     <emitter rate="30" blend="add">            particles a second; "add" makes them glow
///       <life value="1" variance="0.2"/>         seconds; a variance is drawn for each particle, either way
///       <speed value="80" variance="20"/>        pixels a second
///       <angle value="-90" variance="30"/>       degrees, clockwise from the right
///       <spread x="10" y="0"/>                   how far from the emitter one may start
///       <gravity x="0" y="120"/>
///       <size start="16" end="4"/>               the texture's width; its own when left out
///       <alpha start="1" end="0"/>
///     </emitter>
class ParticleSystem : public SceneNode {
public:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    ParticleSystem(const XmlElement& description, PictureRef texture);

    /// Emits for so many seconds.
    void start(double seconds = kEndless);
    /// The particles that are under way live out their time.
    void stop() { start(0); }
    bool emitting() const { return secondsLeft_ > 0; }
    std::size_t particleCount() const { return particles_.size(); }

    /// Where new particles start.
    Point emitter;

private:
    struct Varied {
        double value = 0;
        double variance = 0;

        double draw() const;
    };
    /// From a particle's birth to its death.
    struct Course {
        double start = 0;
        double end = 0;
    };
    struct Particle {
        Point position;
        Point velocity;
        double life = 0;
        double age = 0;
    };

    bool animating() const override { return emitting() || !particles_.empty(); }
    void advanceTime(double seconds) override;
    void drawContent(Canvas& canvas, const Paint& paint) const override;
    Particle newParticle() const;

    PictureRef texture_;
    double rate_;
    bool glows_;
    Varied life_, speed_, angle_;
    Point spread_, gravity_;
    Course size_, alpha_;

    double secondsLeft_ = 0;
    /// The fraction of a particle that is owed from earlier frames.
    double owed_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace runtime
