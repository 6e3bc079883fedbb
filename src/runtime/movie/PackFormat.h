#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Bytes.h"

/// The layout of a `.movie` file, shared by the asset compiler, which writes it, and the runtime, which reads it.
namespace runtime::pack {

/// Thrown by the readers when the bytes are not what the writers produce.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FrameRange {
    std::uint32_t first = 1;
    std::uint32_t last = 1;
};

enum class Font : std::uint8_t { Sans, Bold, Title };
enum class Align : std::uint8_t { Left, Center, Right };

struct TextStyle {
    Font font = Font::Sans;
    Align align = Align::Left;
    double size = 0;
    double leading = 0;
    std::uint32_t color = 0;
    std::uint32_t outlineColor = 0;
    bool outlined = false;
    bool middle = false;
    bool wraps = false;
    bool shrinks = false;
    bool editable = false;
};

/// One element of a clip, or the clip itself.
struct Node {
    enum class Kind : std::uint8_t { Clip, Instance, Picture, Text, Area };

    Kind kind = Kind::Clip;
    std::string name;
    /// The frames of its parent that it is on; none means all.
    std::vector<FrameRange> frames;
    double x = 0, y = 0, width = 0, height = 0;
    double scale = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool takesTaps = true;

    std::uint32_t frameCount = 1;  ///< Clip.
    bool plays = false;            ///< Clip.
    std::vector<Node> children;    ///< Clip.
    std::string symbol;            ///< Instance.
    std::uint32_t startFrame = 1;  ///< Instance.
    std::uint32_t picture = 0;     ///< Picture: its place in the directory.
    double bleed = 0;              ///< Picture: how far its image reaches beyond its box on every side.
    double crop = 0;               ///< Picture: the width that shows; 0 for all of it.
    std::string text;              ///< Text.
    TextStyle style;               ///< Text.
};

/// One item of a pack. The pictures that clips are made of are images without a name.
struct Entry {
    enum class Kind : std::uint8_t { Clip, Sound, Image, Text };

    Kind kind = Kind::Clip;
    std::string name;
    ByteView bytes;
};

struct Directory {
    /// Empty for a library.
    std::string documentClass;
    std::vector<Entry> entries;
};

Bytes writePack(const Directory& directory);
/// The entries point into `file`.
Directory readPack(ByteView file);

Bytes writeClip(const Node& clip);
Node readClip(ByteView bytes);

/// A quick 64-bit digest: it notices damage, and is no defence against forgery.
std::uint64_t digest(ByteView bytes, std::uint64_t seed = 0);

}  // namespace runtime::pack
