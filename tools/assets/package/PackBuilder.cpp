/*
 * Collects the entries of one pack and turns them into its bytes. Clips, sounds, atlases and
 * pictures become items in a list that only grows, because addPicture hands out positions in it as
 * picture numbers. The named ones also get a line in the listing. Once all are added,
 * checkPlacements tests how the clips place each other, and after the oven has baked, contents
 * reads the baked files into the directory.
 */
#include "package/PackBuilder.h"

#include <set>

#include "baking/Files.h"

namespace assets {
namespace {

namespace fs = std::filesystem;
namespace pack = runtime::pack;

/// The frames that have content of their own, written as clip files write them: "1..5,9".
std::string drawnFrames(const pack::Node& clip) {
    std::set<std::uint32_t> frames;
    for (const pack::Node& child : clip.children) {
        for (const pack::FrameRange range : child.frames) {
            for (std::uint32_t frame = range.first; frame <= range.last; ++frame) frames.insert(frame);
        }
    }
    std::string text;
    for (const std::uint32_t frame : frames) {
        // A frame opens a run if the one before it is missing, and closes a run if only the one
        // after it is missing. So 1, 2, 3 and 9 give "1", nothing, "..3" and ",9", which is
        // "1..3,9".
        if (!frames.contains(frame - 1)) {
            text += (text.empty() ? "" : ",") + std::to_string(frame);
        } else if (!frames.contains(frame + 1)) {
            text += ".." + std::to_string(frame);
        }
    }
    return text;
}

/// The symbol, and all that it places at any depth.
std::set<std::string> symbolsWithin(const std::string& symbol, const std::vector<ClipCompiler::Placement>& placements) {
    std::set<std::string> found{symbol};
    // The passes repeat until one adds nothing, since a placement may be listed before the one
    // that brings its host in. The set only grows, so the search ends even when clips hold each
    // other.
    for (std::size_t before = 0; before != found.size();) {
        before = found.size();
        for (const ClipCompiler::Placement& placement : placements) {
            if (found.contains(placement.host)) found.insert(placement.symbol);
        }
    }
    return found;
}

}  // namespace

PackBuilder::PackBuilder(std::string path, std::string documentClass, const fs::path& artFolder, Oven& oven)
    : path_(std::move(path)),
      documentClass_(std::move(documentClass)),
      clips_(artFolder, [this, &oven](const Picture& picture, const Origin& origin) {
          return addPicture(orderPicture(oven, picture, origin));
      }) {}

void PackBuilder::addClip(const Statement& clip) {
    // Compiling comes first and may order pictures through the callback, so new pictures stand in
    // the list before their clip.
    const pack::Node root = clips_.compile(clip);
    addNamed({Kind::Clip, root.name, std::string(runtime::asText(pack::writeClip(root)))}, clip.origin);
    listing_ +=
        path_ + "\tclip\t" + root.name + "\t" + std::to_string(root.frameCount) + "\t" + drawnFrames(root) + "\n";
}

void PackBuilder::addSound(const std::string& name, const fs::path& baked, const Origin& origin) {
    addNamed({Kind::Sound, name, "", baked}, origin);
    listing_ += path_ + "\tsound\t" + name + "\t0\t\n";
}

void PackBuilder::addAtlas(const std::string& name, const fs::path& baked, std::string description,
                           const Origin& origin) {
    addNamed({Kind::Image, name, "", baked}, origin);
    addNamed({Kind::Text, name, std::move(description)}, origin);
    listing_ += path_ + "\timage\t" + name + "\t0\t\n";
}

void PackBuilder::addNamed(Item item, const Origin& origin) {
    // The kind is part of the key, so an atlas can give its image and its text the same name.
    const auto [earlier, isNew] = definitions_.emplace(std::pair(item.kind, item.name), origin);
    if (!isNew) {
        throw Mistake(origin, "'" + item.name + "' is already defined at " + earlier->second.file + ":" +
                                  std::to_string(earlier->second.line));
    }
    items_.push_back(std::move(item));
}

std::uint32_t PackBuilder::addPicture(const fs::path& baked) {
    // The size is read before the push, so it is the position that the new item gets. A picture
    // baked to a known path shares the earlier entry.
    const auto [place, isNew] = pictures_.emplace(baked, static_cast<std::uint32_t>(items_.size()));
    if (isNew) items_.push_back({Kind::Image, "", "", baked});
    return place->second;
}

void PackBuilder::checkPlacements() const {
    for (const auto& [host, symbol, origin] : clips_.placements()) {
        // If A places B and B places A, the symbols within B are B and A, and the host A is among
        // them.
        if (symbolsWithin(symbol, clips_.placements()).contains(host))
            throw Mistake(origin, "'" + host + "' would hold itself");
        if (!definitions_.contains({Kind::Clip, symbol}))
            throw Mistake(origin, path_ + " has no clip '" + symbol + "'");
    }
}

std::string PackBuilder::contents() const {
    std::vector<Item> loaded = items_;
    pack::Directory directory{documentClass_};
    for (Item& item : loaded) {
        if (!item.baked.empty()) item.bytes = readFile(item.baked);
        directory.entries.push_back({item.kind, item.name, runtime::asBytes(item.bytes)});
    }
    return std::string(runtime::asText(pack::writePack(directory)));
}

}  // namespace assets
