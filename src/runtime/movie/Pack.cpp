/*
 * Opens the entries of a loaded pack on demand and keeps what it made, so that asking again gives
 * the same object. The public methods each pass an opener to opened(), which checks the entry's
 * place and kind first. The directory's entries are views into the file's bytes, so those bytes
 * have to outlive whatever is opened from them.
 */
#include "runtime/movie/Pack.h"

#include "runtime/audio/Audio.h"
#include "runtime/movie/Png.h"

namespace runtime {

using Kind = pack::Entry::Kind;

// Members are initialised in the order of their declaration, and each of the last two needs the
// one before: the directory is read from `file_`, and `opened_` gets one empty slot per entry.
Pack::Pack(std::string path, FileBytes file)
    : path_(std::move(path)),
      file_(std::make_shared<const FileBytes>(std::move(file))),
      directory_(pack::readPack(*file_)),
      opened_(directory_.entries.size()) {}

template <class Result, class Open>
const Result& Pack::opened(std::size_t entry, Kind kind, Open open) {
    if (entry >= opened_.size() || directory_.entries[entry].kind != kind) throw pack::Damaged("an entry is missing");
    // An opener that throws leaves the slot empty, so the next request tries again.
    if (!std::holds_alternative<Result>(opened_[entry])) opened_[entry] = open(directory_.entries[entry]);
    return std::get<Result>(opened_[entry]);
}

const pack::Node& Pack::clip(std::size_t entry) {
    return *opened<std::unique_ptr<pack::Node>>(entry, Kind::Clip, [](const pack::Entry& item) {
        return std::make_unique<pack::Node>(pack::readClip(item.bytes));
    });
}

PictureRef Pack::picture(std::size_t entry, double bleed) {
    return opened<PictureRef>(entry, Kind::Image, [&](const pack::Entry& item) {
        const auto facts = readPngFacts(item.bytes);
        if (!facts) throw pack::Damaged("a picture is not a PNG");
        const double density = facts->density;
        // Pixels become design pixels here: an image 200 pixels wide at density 2 covers 100,
        // starting at -bleed.
        return Picture::encoded(path_, file_, item.bytes,
                                {-bleed, -bleed, facts->width / density, facts->height / density});
    });
}

std::shared_ptr<Sound> Pack::sound(std::size_t entry) {
    return opened<std::shared_ptr<Sound>>(entry, Kind::Sound, [this](const pack::Entry& item) {
        return std::make_shared<Sound>(item.name, item.bytes, file_);
    });
}

}  // namespace runtime
