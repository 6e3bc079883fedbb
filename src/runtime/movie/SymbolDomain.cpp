/*
 * Loads packs and loose images, and finds symbols by name across all packs loaded so far. Loading
 * a pack enters its named entries in one table per kind, each with a shared hold on the pack, and
 * the lookups later open the entry through that pack. A document class has to be defined before a
 * pack that names it is loaded, because its factory is called as part of loading.
 */
#include "runtime/movie/SymbolDomain.h"

#include "runtime/core/Console.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/io/Files.h"
#include "runtime/movie/ClipBuilder.h"
#include "runtime/movie/Pack.h"
#include "runtime/movie/Png.h"

namespace runtime {
namespace {

// Cuts off a query first, so "a.movie?v=2" counts as a pack. Without a '?', find gives npos and
// the whole path is tested.
bool namesAPack(std::string_view path) { return path.substr(0, path.find('?')).ends_with(".movie"); }

std::shared_ptr<DisplayObject> loadImage(const std::string& path, const FileBytes& bytes) {
    // Bytes that are not a PNG get the default density of 1; whether they are an image at all is
    // decided by Picture::fromFile.
    const int density = readPngFacts(bytes).value_or(PngFacts{}).density;
    // A loose image is small, and is kept as a picture's file is.
    const PictureRef picture = Picture::fromFile(path, Bytes(bytes.begin(), bytes.end()), density);
    if (!picture) throw pack::Damaged("it is not an image");
    return std::make_shared<Bitmap>(picture);
}

}  // namespace

void SymbolDomain::defineDocument(std::string className, DocumentFactory factory) {
    documents_.emplace(std::move(className), std::move(factory));
}

std::shared_ptr<DisplayObject> SymbolDomain::load(const std::string& path, FileBytes bytes) {
    try {
        // The bytes are moved only on the way to a pack, which keeps them; an image is built from
        // a copy.
        return namesAPack(path) ? loadPack(path, std::move(bytes)) : loadImage(path, bytes);
    } catch (const pack::Damaged& damage) {
        reportDamage(path, damage);
        return nullptr;
    }
}

std::shared_ptr<DisplayObject> SymbolDomain::loadPackaged(const std::string& path) {
    const auto file = packagedFilePath(path);
    // A path that does not resolve and a file that cannot be read both leave this optional empty
    // and share the message below.
    if (auto bytes = file ? readWholeFile(*file) : std::nullopt) return load(path, std::move(*bytes));
    Console::error(path + " cannot be read");
    return nullptr;
}

std::shared_ptr<DisplayObject> SymbolDomain::loadPack(const std::string& path, FileBytes bytes) {
    using Kind = pack::Entry::Kind;
    const auto loaded = std::make_shared<Pack>(path, std::move(bytes));
    const pack::Directory& directory = loaded->directory();
    for (std::size_t i = 0; i < directory.entries.size(); ++i) {
        const auto& [kind, name, contents] = directory.entries[i];
        // Entries that are not a clip, a sound or an image go to the texts.
        auto& table = kind == Kind::Clip    ? clips_
                      : kind == Kind::Sound ? sounds_
                      : kind == Kind::Image ? images_
                                            : texts_;
        // try_emplace keeps an existing definition, so the first pack to define a name wins.
        // Unnamed entries are skipped, as clips refer to their pictures by place in the directory.
        if (!name.empty()) table.try_emplace(name, Definition{loaded, i});
    }

    // A library has nothing to show, but null would mean failure, so an empty clip stands for
    // success.
    if (directory.documentClass.empty()) return std::make_shared<Clip>();
    const auto document = documents_.find(directory.documentClass);
    // The symbols are all entered by now, so the document's factory can already make clips from
    // its own pack. They also stay available when the class turns out to be unknown.
    if (document != documents_.end()) return document->second();
    Console::error(path + " starts the unknown document class " + directory.documentClass);
    return nullptr;
}

bool SymbolDomain::has(std::string_view name) const {
    return clips_.contains(name) || sounds_.contains(name) || images_.contains(name) || texts_.contains(name);
}

// An unknown name gives an empty clip, so callers such as buildInstance can use the result without
// checking it.
std::shared_ptr<Clip> SymbolDomain::makeClip(std::string_view name) {
    const auto found = clips_.find(name);
    if (found != clips_.end()) return buildClip(found->second.pack, found->second.entry);
    Console::error("no loaded library has the clip " + std::string(name));
    return std::make_shared<Clip>();
}

std::shared_ptr<Sound> SymbolDomain::findSound(std::string_view name) {
    const auto found = sounds_.find(name);
    return found == sounds_.end() ? nullptr : found->second.pack->sound(found->second.entry);
}

PictureRef SymbolDomain::findImage(std::string_view name) {
    const auto found = images_.find(name);
    if (found == images_.end()) return nullptr;
    const auto& [owner, entry] = found->second;
    try {
        // The tables take place and kind from the directory itself, so the entry is sure to be
        // found. What can still throw is an image that is not a PNG, found out on first opening.
        return owner->picture(entry);
    } catch (const pack::Damaged& damage) {
        reportDamage(owner->path(), damage);
        return nullptr;
    }
}

std::optional<std::string> SymbolDomain::findText(std::string_view name) const {
    const auto found = texts_.find(name);
    if (found == texts_.end()) return std::nullopt;
    const auto& [owner, entry] = found->second;
    // Copies the text, because the entry is only a view into the pack's bytes.
    return std::string(asText(owner->directory().entries[entry].bytes));
}

}  // namespace runtime
