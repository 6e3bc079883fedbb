/*
 * Turns the source folder into the finished package. The clip files are expanded into statements,
 * and planning each of them orders pictures and sounds from the oven and notes which path of the
 * package takes which result. Nothing goes into the package folder until planning and baking are
 * over, so a mistake found while planning leaves it as it was. An order gives a path at once, but
 * the file can be read only after the bake.
 */
#include "package/Package.h"

#include <list>
#include <map>
#include <set>

#include "baking/Files.h"
#include "baking/Scores.h"
#include "baking/Video.h"
#include "clips/Painter.h"
#include "language/Program.h"
#include "package/Atlas.h"
#include "package/PackBuilder.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

constexpr const char* kListingFile = "symbols.tsv";
constexpr const char* kListingHeader = "pack\tkind\tname\tframes\tdrawn frames\n";

/// The file whose top level brought a statement about, through however many pieces.
const std::string& homeFile(const Origin& origin) {
    // Walks from the statement out through its users and keeps the last `.clip` file met, which is
    // the outermost. For a piece used by b.clip, itself used by a.clip, that is a.clip. With no
    // such file in the chain, the statement's own file stands.
    const Origin* home = &origin;
    for (const Origin* each = home; each; each = each->usedFrom.get()) {
        if (each->file.ends_with(".clip")) home = each;
    }
    return home->file;
}

/// One run of the compiler: it reads the statements, has the oven bake what they order, and writes the package.
class Build {
public:
    explicit Build(const Folders& folders) : folders_(folders), art_(folders.source / "art"), oven_(folders.cache) {}

    std::size_t run() {
        Program program(folders_.source);
        for (const fs::path& file : filesUnder(art_, ".clip")) program.add(sourceName(file), readFile(file));
        statements_ = program.expand();
        for (const Statement& statement : statements_) plan(statement);
        // This waits until all statements are planned, since a pack may come after the clips that
        // it takes.
        for (const Statement& statement : statements_) {
            if (statement.word == "clip" && !packed_.contains(&statement)) {
                throw Mistake(statement.origin, "no pack takes the clips of this folder");
            }
        }

        // Two bakes are needed: videos are put together from pictures and scores, so they are
        // ordered once those have been baked. The result counts both rounds.
        std::size_t baked = oven_.bake();
        for (const auto& [path, video, origin] : videos_) copies_[path] = orderVideo(oven_, video, origin);
        baked += oven_.bake();
        write();
        return baked;
    }

private:
    std::string sourceName(const fs::path& file) const { return file.lexically_relative(folders_.source); }

    void plan(const Statement& statement) {
        const std::string& word = statement.word;
        if (word == "pack") return planPack(statement);
        if (word == "image") return planImage(statement);
        if (word == "atlas") return planLooseAtlas(statement);
        if (word == "file") return planTextFile(statement);
        if (word == "copy") return planCopy(statement);
        if (word == "video") return planVideo(statement);
        // A clip passes without any work here, because it is the pack that fetches its clips.
        if (word != "clip") throw Mistake(statement.origin, "'" + word + "' cannot stand at the top of a file");
    }

    void planPack(const Statement& statement) {
        const Arguments arguments(statement, "path", "document");
        PackBuilder& pack = packs_.emplace_back(arguments.text("path"), arguments.text("document", ""), art_, oven_);
        for (const Statement& part : statement.block) {
            if (part.word == "clips") {
                addClips(pack, Arguments(part, "folder").text("folder"));
            } else if (part.word == "sounds") {
                addSounds(pack, Arguments(part, "folder", "suffix"));
            } else if (part.word == "atlas" || part.word == "font") {
                addAtlas(pack, part);
            } else {
                throw Mistake(part.origin, "'" + part.word + "' cannot stand in a pack");
            }
        }
        // Only now are all clips of the pack known; a clip may place one that is compiled after
        // it.
        pack.checkPlacements();
    }

    void addClips(PackBuilder& pack, const std::string& folder) {
        for (const Statement& statement : statements_) {
            // The closing slash keeps "hero" from taking the clips of "hero2" as well, while
            // folders deeper inside "hero" do count. A clip made by a shared piece belongs to the
            // file that used the piece, not to the file of the piece.
            if (statement.word != "clip" || !homeFile(statement.origin).starts_with("art/" + folder + "/")) continue;
            pack.addClip(statement);
            // The address serves as the statement's identity, so `statements_` must not change
            // once planning has begun.
            packed_.insert(&statement);
        }
    }

    void addSounds(PackBuilder& pack, const Arguments& arguments) {
        for (const fs::path& file : filesUnder(folders_.source / "sound" / arguments.text("folder"), ".abc")) {
            pack.addSound(file.stem().string() + arguments.text("suffix", ""),
                          orderScore(oven_, folders_.source, sourceName(file)), {sourceName(file), 1});
        }
    }

    void addAtlas(PackBuilder& pack, const Statement& statement) {
        const bool isFont = statement.word == "font";
        const Arguments arguments(statement, isFont ? "name size" : "name");
        const std::string& name = arguments.text("name");
        const Atlas atlas =
            isFont ? composeFont(statement, name, arguments.size("size"), art_) : composeAtlas(statement, name, art_);
        pack.addAtlas(name, orderPicture(oven_, atlas.picture, statement.origin), atlas.description, statement.origin);
    }

    void planLooseAtlas(const Statement& statement) {
        const Arguments arguments(statement, "name", "image xml");
        const Atlas atlas = composeAtlas(statement, arguments.text("name"), art_);
        // Outside a pack the two halves go separate ways: the picture is copied once baked, while
        // the description is at hand already and is written as text.
        copies_[arguments.text("image")] = orderPicture(oven_, atlas.picture, statement.origin);
        texts_[arguments.text("xml")] = atlas.description;
    }

    /// Orders the picture of a statement whose block is a drawing of `w` by `h`.
    fs::path orderDrawing(const Statement& statement, const Arguments& arguments) {
        // The size serves twice, for the painter that makes the drawing and for the picture that
        // the oven bakes.
        const double width = arguments.size("w");
        const double height = arguments.size("h");
        const Picture picture{Painter(art_).drawing(statement.block, arguments, width, height), width, height};
        return orderPicture(oven_, picture, statement.origin);
    }

    void planImage(const Statement& statement) {
        const Arguments arguments(statement, "path w h", "view");
        copies_[arguments.text("path")] = orderDrawing(statement, arguments);
    }

    void planTextFile(const Statement& statement) {
        const Arguments arguments(statement, "path");
        texts_[arguments.text("path")] = Painter(art_).drawing(statement.block, arguments, 0, 0);
    }

    void planCopy(const Statement& statement) {
        const Arguments arguments(statement, "from to");
        const fs::path from = folders_.source / arguments.text("from");
        const fs::path to = arguments.text("to");
        if (!fs::exists(from)) arguments.fail("there is no " + from.string());
        if (!fs::is_directory(from)) copies_[to] = from;
        // Each file keeps its place below the folder: copying "a" to "b" sends a/x/y.png to
        // b/x/y.png.
        for (const fs::path& file : filesUnder(from)) copies_[to / file.lexically_relative(from)] = file;
    }

    void planVideo(const Statement& statement) {
        const Arguments arguments(statement, "path seconds", "score");
        Video video{arguments.size("seconds")};
        // A video without a score stays without sound. A score that is named must exist, and
        // testing it here ties the mistake to the statement.
        if (const std::string score = arguments.text("score", ""); !score.empty()) {
            if (!fs::exists(folders_.source / score)) arguments.fail("there is no file " + score);
            video.sound = orderScore(oven_, folders_.source, score);
        }
        for (const Statement& part : statement.block) {
            if (part.word != "layer") throw Mistake(part.origin, "only 'layer' belongs in a video");
            const Arguments layer(part, "x y w h", "view from to fade dx dy glide");
            // Without "from" and "to" a layer lasts from 0 to the end of the video. Its picture is
            // ordered now, in time for the first bake.
            video.layers.push_back({orderDrawing(part, layer), layer.number("x"), layer.number("y"),
                                    layer.number("from", 0), layer.number("to", video.seconds), layer.number("fade", 0),
                                    layer.number("dx", 0), layer.number("dy", 0), layer.number("glide", 1)});
        }
        videos_.push_back({arguments.text("path"), std::move(video), statement.origin});
    }

    void write() const {
        std::string listing = kListingHeader;
        for (const PackBuilder& pack : packs_) {
            updateFile(folders_.package / pack.path(), pack.contents());
            listing += pack.listing();
        }
        // Both maps are keyed by path, so a path ordered twice keeps the later order. Texts are
        // written after copies and win where both name the same path.
        for (const auto& [path, from] : copies_) updateFile(folders_.package / path, readFile(from));
        for (const auto& [path, text] : texts_) updateFile(folders_.package / path, text);
        updateFile(folders_.package / kListingFile, listing);
    }

    struct PlannedVideo {
        fs::path path;
        Video video;
        Origin origin;
    };

    // Held by reference, so the caller's folders must outlive the build.
    const Folders& folders_;
    fs::path art_;
    Oven oven_;
    std::vector<Statement> statements_;
    std::set<const Statement*> packed_;
    // A list, because a PackBuilder can be neither copied nor moved and has handed its own address
    // to its clip compiler.
    std::list<PackBuilder> packs_;
    std::vector<PlannedVideo> videos_;
    std::map<fs::path, fs::path> copies_;
    std::map<fs::path, std::string> texts_;
};

}  // namespace

std::size_t buildPackage(const Folders& folders) { return Build(folders).run(); }

}  // namespace assets
