#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Bytes.h"
#include "runtime/core/RunScope.h"

namespace runtime {

class Clip;
class DisplayObject;
class Pack;
class Picture;
class Sound;

/// The run's one space of library names. Every pack that is loaded adds its symbols to it for good, and the first
/// definition of a name stays in force.
class SymbolDomain {
public:
    using DocumentFactory = std::function<std::shared_ptr<DisplayObject>()>;

    static SymbolDomain& instance() { return runLong<SymbolDomain>(); }

    /// Says how to make the document class that a module's pack names. The application does so before it loads any.
    void defineDocument(std::string className, DocumentFactory factory);

    /// Takes in a file that a loader has fetched and gives its content: a bitmap for an image; for a pack, whose
    /// symbols join the domain first, a new document of the class it names, or an empty clip when it names none.
    /// A damaged file is reported on the console by its `path` and gives null.
    std::shared_ptr<DisplayObject> load(const std::string& path, FileBytes bytes);
    std::shared_ptr<DisplayObject> load(const std::string& path, const Bytes& bytes) {
        return load(path, FileBytes(bytes.begin(), bytes.end()));
    }
    /// Reads a packaged file at once and loads it: for the start module, tools and tests.
    std::shared_ptr<DisplayObject> loadPackaged(const std::string& path);

    /// Whether a clip, sound, image or text of this name is defined.
    bool has(std::string_view name) const;

    /// A new instance of a clip, on frame 1. An unknown name is reported on the console and gives an empty clip.
    std::shared_ptr<Clip> makeClip(std::string_view name);
    /// The sound of this name, or null.
    std::shared_ptr<Sound> findSound(std::string_view name);
    /// The image of an atlas or bitmap font that a pack carries, measured in design pixels; or null.
    std::shared_ptr<const Picture> findImage(std::string_view name);
    /// The XML description that goes with that image.
    std::optional<std::string> findText(std::string_view name) const;

private:
    std::shared_ptr<DisplayObject> loadPack(const std::string& path, FileBytes bytes);

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// Where a name is defined: the pack, and the place in its directory.
    struct Definition {
        std::shared_ptr<Pack> pack;
        std::size_t entry = 0;
    };

    ByName<DocumentFactory> documents_;
    ByName<Definition> clips_;
    ByName<Definition> sounds_;
    ByName<Definition> images_;
    ByName<Definition> texts_;
};

}  // namespace runtime
