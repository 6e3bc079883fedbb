#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "language/Source.h"

namespace assets {

/// Throws std::runtime_error, naming the file, when it cannot be read.
std::string readFile(const std::filesystem::path& path);
/// Reads a file that the line at `origin` names.
std::string readSource(const std::filesystem::path& path, const Origin& origin);

/// Leaves the file alone when it holds these contents already; otherwise replaces it in one step.
void updateFile(const std::filesystem::path& path, std::string_view contents);

/// The files under a folder, in a fixed order; with an extension, only those that have it.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder, std::string_view extension = "");

}  // namespace assets
