#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "baking/Pictures.h"
#include "language/Arguments.h"
#include "runtime/movie/PackFormat.h"

namespace assets {

/// Turns `clip` statements into the trees that packs store.
class ClipCompiler {
public:
    /// Takes a picture into the pack and gives its place in the directory.
    using PictureSink = std::function<std::uint32_t(const Picture&, const Origin&)>;

    /// A `place` element, to be checked once all symbols are known.
    struct Placement {
        std::string host;
        std::string symbol;
        Origin origin;
    };

    ClipCompiler(std::filesystem::path artFolder, PictureSink addPicture)
        : artFolder_(std::move(artFolder)), addPicture_(std::move(addPicture)) {}

    /// The root's name is the library name.
    runtime::pack::Node compile(const Statement& clip);

    const std::vector<Placement>& placements() const { return placements_; }

private:
    using Node = runtime::pack::Node;
    using Frames = std::vector<runtime::pack::FrameRange>;

    void fillClip(Node& clip, const Statement& statement, const Arguments& arguments);
    void addChildren(Node& clip, const std::vector<Statement>& block, const Frames& frames);
    Node compileElement(const Statement& element);

    std::filesystem::path artFolder_;
    PictureSink addPicture_;
    std::string compiling_;
    std::vector<Placement> placements_;
};

}  // namespace assets
