/*
 * Measures the loudness of stereo samples and masters them for their use. Samples are weighted by
 * two filters in a row and summed into blocks of a tenth of a second, from which loudness() takes
 * either the loudest short window or the mean of the whole. mastered() trims first and measures
 * afterwards, so silence at the ends does not lower the result.
 */
#include "baking/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace assets {
namespace {

constexpr double kCueLoudness = -17;
constexpr double kTuneLoudness = -17;
/// Leaves room for the overshoot that compression adds.
constexpr double kHighestPeak = 0.84;
/// Below this share of the peak a sound has ended, or not begun.
constexpr float kQuietShare = 0.004F;
constexpr float kSilence = 1e-4F;
// A twentieth of a second: 44100 / 20 * 2 = 4410 samples, both channels counted.
constexpr std::size_t kFadeSamples = kSampleRate / 20 * kChannels;
constexpr std::size_t kBlockSamples = kSampleRate / 10 * kChannels;
constexpr std::size_t kBlocksInMoment = 4;

// A second-order filter that carries its state from sample to sample, so each channel needs its
// own copy and must be fed in order.
struct Biquad {
    double filter(double in) {
        const double out = b0 * in + first;
        first = b1 * in - a1 * out + second;
        second = b2 * in - a2 * out;
        return out;
    }

    double b0, b1, b2, a1, a2;
    double first = 0, second = 0;
};

/// The standard's weighting at 44.1 kHz: a shelf that lifts the treble, and a filter that drops the rumble.
constexpr Biquad kShelf{1.53084123, -2.65097999, 1.16907907, -1.66365511, 0.71259543};
constexpr Biquad kHighPass{1, -2, 1, -1.98916967, 0.98919904};

/// The weighted energy of each tenth of a second.
std::vector<double> blockEnergies(const Samples& samples) {
    std::array<Biquad, kChannels> shelves{kShelf, kShelf};
    std::array<Biquad, kChannels> highPasses{kHighPass, kHighPass};
    // The extra block takes the incomplete tenth at the end. At least four are kept, so that a
    // cue's window fits even a very short sound.
    std::vector<double> energies(std::max(samples.size() / kBlockSamples + 1, kBlocksInMoment));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double weighted = highPasses[i % kChannels].filter(shelves[i % kChannels].filter(samples[i]));
        // Dividing by the 4410 frames of a block gives each channel's mean square, and the
        // channels add up.
        energies[i / kBlockSamples] += weighted * weighted * kChannels / kBlockSamples;
    }
    return energies;
}

}  // namespace

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double loudness(const Samples& samples, SoundUse use) {
    const std::vector<double> energies = blockEnergies(samples);
    const std::size_t span = use == SoundUse::Cue ? kBlocksInMoment : energies.size();
    double loudest = 0;
    // For a tune the span is the whole length, so this runs once.
    for (std::size_t start = 0; start + span <= energies.size(); ++start) {
        const double* const first = energies.data() + start;
        loudest = std::max(loudest, std::accumulate(first, first + span, 0.0) / static_cast<double>(span));
    }
    constexpr double kWeightingOffset = -0.691;
    return kWeightingOffset + 10 * std::log10(loudest);
}

Samples mastered(Samples samples, SoundUse use) {
    const float peak = peakOf(samples);
    // Must come before the divisions by the peak, and ensures that both searches below find a
    // sample.
    if (peak < kSilence) throw std::runtime_error("the score is silent");

    const auto audible = [peak](float sample) { return std::abs(sample) > peak * kQuietShare; };
    const auto start = std::find_if(samples.begin(), samples.end(), audible) - samples.begin();
    const auto end = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible);
    // The tail goes first, while `end` still counts from the old beginning. Both cuts widen to
    // whole frames, so left and right stay in place: a start of 7 becomes 6, an end of 7 becomes
    // 8.
    samples.resize(static_cast<std::size_t>(end + end % kChannels));
    samples.erase(samples.begin(), samples.begin() + (start - start % kChannels));

    const double wanted = use == SoundUse::Cue ? kCueLoudness : kTuneLoudness;
    // A sound at -23 that should reach -17 asks for a gain of about 2, but with a peak of 0.5 it
    // gets 0.84 / 0.5 = 1.68.
    const double gain = std::min(std::pow(10, (wanted - loudness(samples, use)) / 20), kHighestPeak / peak);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double fade = std::min(1.0, static_cast<double>(samples.size() - i) / kFadeSamples);
        samples[i] *= static_cast<float>(gain * fade);
    }
    return samples;
}

}  // namespace assets
