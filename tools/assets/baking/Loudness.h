#pragma once

#include <vector>

namespace assets {

/// Stereo sound at kSampleRate: left and right samples in turn, full scale being 1.
using Samples = std::vector<float>;

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

/// A cue is as loud as its loudest moment; a tune as its whole length.
enum class SoundUse { Cue, Tune };

/// The greatest swing of any sample.
float peakOf(const Samples& samples);

/// Loudness as the ear weighs it, in decibels below full scale (after ITU-R BS.1770).
double loudness(const Samples& samples, SoundUse use);

/// Cuts the silence off both ends and brings the sound to the loudness of its use, as far as it can without clipping.
/// Throws std::runtime_error when there is only silence.
Samples mastered(Samples samples, SoundUse use);

}  // namespace assets
