/*
 * Bakes a score in ABC notation into an Ogg file through a chain of programs: the notation becomes
 * MIDI, the MIDI is performed to raw samples, and these are mastered and compressed. The steps
 * pass their files along in the job's own folder, so the fixed file names do not clash between
 * jobs.
 */
#include "baking/Scores.h"

#include <cstdlib>
#include <cstring>

#include "baking/Files.h"
#include "baking/Loudness.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/// Part of every recipe: raise it when the way a score is performed or mastered changes.
constexpr const char* kRevision = "score 1\n";

void transcribe(const std::string& notation, const Origin& origin, const fs::path& midi) {
    const fs::path copy = midi.parent_path() / "score.abc";
    updateFile(copy, notation);
    // The program reports a mistake as "Error in line-char 7-12 : ..." and still succeeds.
    constexpr std::string_view kError = "Error in line-char ";
    for (const std::string& line : split(runProgram({"abc2midi", copy, "-o", midi}), '\n')) {
        if (line.starts_with(kError)) throw Mistake({origin.file, std::atoi(line.c_str() + kError.size())}, line);
    }
    if (!fs::exists(midi)) throw Mistake(origin, "the score holds no tune");
}

Samples perform(const fs::path& midi) {
    const fs::path raw = midi.parent_path() / "performance.raw";
    runProgram({"fluidsynth", "-niq", "-T", "raw", "-O", "float", "-r", std::to_string(kSampleRate), "-F", raw,
                kSoundFont, midi});
    const std::string bytes = readFile(raw);
    Samples samples(bytes.size() / sizeof(float));
    // The bytes are copied into real floats, not reinterpreted in place; bytes short of a whole
    // float at the end are dropped.
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

void compress(const Samples& samples, const fs::path& ogg) {
    const fs::path raw = ogg.parent_path() / "master.raw";
    // Written just as the samples lie in memory; the raw format, rate and channels must be told to
    // the program, since the file has no header.
    updateFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    runProgram({"ffmpeg", "-v", "error", "-f", "f32le", "-ar", std::to_string(kSampleRate), "-ac",
                std::to_string(kChannels), "-i", raw, "-c:a", "libvorbis", "-q:a", "3", "-fflags", "+bitexact", ogg});
}

}  // namespace

fs::path orderScore(Oven& oven, const fs::path& root, const fs::path& score) {
    const Origin origin{score, 1};
    const std::string notation = readFile(root / score);
    // The folder alone decides: a score directly in "tunes" is levelled over its whole length, any
    // other by its loudest moment.
    const bool isTune = score.parent_path().filename() == "tunes";
    // The use is part of the recipe because the same notation is mastered differently as a cue and
    // as a tune.
    const std::string recipe = kRevision + std::string(isTune ? "tune\n" : "cue\n") + notation;
    return oven.order(recipe, ".ogg", origin, [=](const fs::path& result) {
        const fs::path midi = result.parent_path() / "score.mid";
        transcribe(notation, origin, midi);
        compress(mastered(perform(midi), isTune ? SoundUse::Tune : SoundUse::Cue), result);
    });
}

}  // namespace assets
