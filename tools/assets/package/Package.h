#pragma once

#include <filesystem>

namespace assets {

struct Folders {
    /// Holds art/ and sound/.
    std::filesystem::path source;
    std::filesystem::path package;
    std::filesystem::path cache;
};

/// Bakes everything that the clip files ask for into the package folder, touching only the files that differ.
/// Returns how many pictures, sounds and videos the cache lacked. Throws Mistake for a mistake in the sources.
std::size_t buildPackage(const Folders& folders);

}  // namespace assets
