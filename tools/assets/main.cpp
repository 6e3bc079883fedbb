/*
 * Takes the source and package folders from the command line, builds the package and reports how
 * much was baked. Exit code 2 means wrong usage and 1 a failed build.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "package/Package.h"

namespace {

// An unset variable gives an empty path, which is not absolute, so it is passed over just like a
// relative one. The last resort is a folder inside the package.
std::filesystem::path cacheFolder(const std::filesystem::path& package) {
    constexpr const char* kName = "zhiyu-assets";
    const auto folderIn = [](const char* variable) {
        const char* const value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    if (const auto caches = folderIn("XDG_CACHE_HOME"); caches.is_absolute()) return caches / kName;
    if (const auto home = folderIn("HOME"); home.is_absolute()) return home / ".cache" / kName;
    return package / kName;
}

}  // namespace

int main(int count, char** words) {
    if (count != 3) {
        std::fprintf(stderr, "usage: bake SOURCE_FOLDER PACKAGE_FOLDER\n");
        return 2;
    }
    try {
        const auto package = std::filesystem::absolute(words[2]);
        const std::size_t baked =
            assets::buildPackage({std::filesystem::absolute(words[1]), package, cacheFolder(package)});
        if (baked > 0) std::printf("Baked %zu new pictures and sounds\n", baked);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
