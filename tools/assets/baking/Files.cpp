/*
 * Reads and writes whole files for the baking code. Writing compares first and then goes through a
 * draft, so an unchanged file keeps its time stamp and a changed one is replaced whole.
 */
#include "baking/Files.h"

#include <algorithm>
#include <fstream>

namespace assets {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // file_size would throw its own error for a missing file. With size 0 the failed opening is
    // caught below instead, while an empty file still reads well.
    std::string contents(fs::is_regular_file(path) ? fs::file_size(path) : 0, '\0');
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return contents;
}

std::string readSource(const fs::path& path, const Origin& origin) {
    if (!fs::is_regular_file(path)) throw Mistake(origin, "there is no file " + path.string());
    return readFile(path);
}

void updateFile(const fs::path& path, std::string_view contents) {
    if (fs::is_regular_file(path) && fs::file_size(path) == contents.size() && readFile(path) == contents) return;
    fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".draft";
    std::ofstream out(draft, std::ios::binary);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing flushes, so a late write error is seen before the rename.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
    fs::rename(draft, path);
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The extension includes its dot, as in ".abc".
        const bool wanted = extension.empty() || entry.path().extension() == extension;
        if (wanted && entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace assets
