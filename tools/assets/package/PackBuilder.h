#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "baking/Oven.h"
#include "clips/ClipCompiler.h"
#include "runtime/movie/PackFormat.h"

namespace assets {

/// Gathers the contents of one `.movie` file.
class PackBuilder {
public:
    PackBuilder(std::string path, std::string documentClass, const std::filesystem::path& artFolder, Oven& oven);
    PackBuilder(const PackBuilder&) = delete;
    PackBuilder& operator=(const PackBuilder&) = delete;

    void addClip(const Statement& clip);
    void addSound(const std::string& name, const std::filesystem::path& baked, const Origin& origin);
    void addAtlas(const std::string& name, const std::filesystem::path& baked, std::string description,
                  const Origin& origin);

    /// A clip may place only the symbols of its own pack, since no other is sure to be loaded.
    void checkPlacements() const;

    const std::string& path() const { return path_; }
    /// The file's contents. What it holds must have been baked.
    std::string contents() const;
    /// Its lines of symbols.tsv.
    const std::string& listing() const { return listing_; }

private:
    using Kind = runtime::pack::Entry::Kind;

    /// An entry whose bytes are either at hand or in a baked file.
    struct Item {
        Kind kind;
        std::string name;
        std::string bytes;
        std::filesystem::path baked;
    };

    void addNamed(Item item, const Origin& origin);
    std::uint32_t addPicture(const std::filesystem::path& baked);

    std::string path_;
    std::string documentClass_;
    ClipCompiler clips_;
    std::vector<Item> items_;
    std::map<std::pair<Kind, std::string>, Origin> definitions_;
    std::map<std::filesystem::path, std::uint32_t> pictures_;
    std::string listing_;
};

}  // namespace assets
