#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "runtime/display/Picture.h"
#include "runtime/movie/PackFormat.h"

namespace runtime {

class Sound;

/// A loaded `.movie` file. Loading reads only its directory; an entry is opened when it is first asked for, and kept.
/// Everything here throws pack::Damaged for a file that the compiler cannot have written.
class Pack {
public:
    Pack(std::string path, FileBytes file);

    const std::string& path() const { return path_; }
    const pack::Directory& directory() const { return directory_; }

    const pack::Node& clip(std::size_t entry);
    /// The picture reaches `bleed` design pixels to the left of its origin and above it.
    PictureRef picture(std::size_t entry, double bleed = 0);
    std::shared_ptr<Sound> sound(std::size_t entry);

private:
    using Opened = std::variant<std::monostate, std::unique_ptr<pack::Node>, PictureRef, std::shared_ptr<Sound>>;

    /// The entry, opened by `open` unless it has been already.
    template <class Result, class Open>
    const Result& opened(std::size_t entry, pack::Entry::Kind kind, Open open);

    std::string path_;
    std::shared_ptr<const FileBytes> file_;
    pack::Directory directory_;
    std::vector<Opened> opened_;
};

}  // namespace runtime
