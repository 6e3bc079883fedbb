/*
 * Builds one ffmpeg command line for a film and orders its baking from the oven. The filter graph
 * starts from a plain white canvas and lays each picture over the result so far, so later layers
 * cover earlier ones. Graph and inputs meet by position: input n is layer n, which is why the
 * sound is added after the pictures.
 */
#include "baking/Video.h"

#include "baking/Pictures.h"
#include "language/Sums.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 800;
const std::string kFrameRate = "24";

/// Holds the picture for the layer's time, fading at both ends unless they are the film's own.
std::string holdAndFade(const Video::Layer& layer, double seconds) {
    // The single picture is looped without end, restamped to start at `from` and cut at `to`;
    // without the trim its stream would never finish.
    std::string filters = "format=yuva420p,loop=-1:1,setpts=N/" + kFrameRate + "/TB+" + numberText(layer.from) +
                          "/TB,trim=end=" + numberText(layer.to);
    const auto fade = [&](const std::string& direction, double start) {
        filters += ",fade=" + direction + ":alpha=1:st=" + numberText(start) + ":d=" + numberText(layer.fade);
    };
    // With from 2, to 6 and fade 0.5 in a film of 10 seconds, it fades in at 2 and out at 5.5.
    if (layer.fade > 0 && layer.from > 0) fade("in", layer.from);
    if (layer.fade > 0 && layer.to < seconds) fade("out", layer.to - layer.fade);
    return filters;
}

// The offset shrinks with the square of the time left: halfway through `glide` a quarter of it
// remains, and afterwards min holds it at zero. The quotes keep the commas in the expression from
// ending the filter.
std::string coordinate(const Video::Layer& layer, double place, double offset) {
    return "'" + numberText(place * kDensity) + "+" + numberText(offset * kDensity) + "*pow(1-min(1,(t-" +
           numberText(layer.from) + ")/" + numberText(layer.glide) + "),2)'";
}

std::string filterGraph(const Video& video) {
    std::string graph = "color=white:s=" + std::to_string(kScreenWidth * kDensity) + "x" +
                        std::to_string(kScreenHeight * kDensity) + ":r=" + kFrameRate +
                        ":d=" + numberText(video.seconds);
    for (std::size_t i = 0; i < video.layers.size(); ++i) {
        const Video::Layer& layer = video.layers[i];
        const std::string n = std::to_string(i);
        graph += "[under" + n + "];[" + n + "]" + holdAndFade(layer, video.seconds) + "[layer" + n + "];[under" + n +
                 "][layer" + n + "]overlay=eof_action=pass:x=" + coordinate(layer, layer.x, layer.dx) +
                 ":y=" + coordinate(layer, layer.y, layer.dy);
    }
    // The height of -2 keeps the shape and rounds to an even number, which yuv420p needs.
    return graph + ",scale=iw*3/4:-2";
}

}  // namespace

fs::path orderVideo(Oven& oven, const Video& video, const Origin& origin) {
    std::vector<std::string> command{"ffmpeg", "-v", "error"};
    for (const Video::Layer& layer : video.layers) {
        command.insert(command.end(), {"-framerate", kFrameRate, "-i", layer.picture});
    }
    if (!video.sound.empty()) command.insert(command.end(), {"-i", video.sound, "-c:a", "aac"});
    command.insert(command.end(), {"-filter_complex", filterGraph(video), "-t", numberText(video.seconds), "-c:v",
                                   "libx264", "-preset", "veryfast", "-crf", "21", "-pix_fmt", "yuv420p"});

    // The inputs are named by their contents, so the command says everything that the film depends on.
    std::string recipe;
    for (const std::string& word : command) recipe += word + "\n";
    return oven.order(recipe, ".mp4", origin, [command](const fs::path& result) {
        std::vector<std::string> whole = command;
        whole.push_back(result);
        runProgram(whole);
    });
}

}  // namespace assets
