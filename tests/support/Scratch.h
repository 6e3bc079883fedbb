#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "runtime/io/Files.h"

namespace support {

/// A new empty folder, which is removed again with all that is in it.
class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "zhiyu-test-XXXXXX") {
        if (!::mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    void write(const std::string& name, std::string_view contents) const {
        std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
        if (!runtime::writeFile(*this / name, runtime::asBytes(contents)))
            throw std::runtime_error("cannot write " + name);
    }
    /// Empty for a missing file.
    std::string read(const std::string& name) const {
        const auto bytes = runtime::readFile(*this / name);
        return bytes ? std::string(runtime::asText(*bytes)) : "";
    }
    /// Runs a shell command in the folder; true when it succeeded.
    bool run(const std::string& command) const {
        return std::system(("cd '" + path_ + "' && " + command).c_str()) == 0;
    }

private:
    std::string path_;
};

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* const before = std::getenv(name)) before_ = before;
        ::setenv(name, value.c_str(), 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { before_ ? ::setenv(name_, before_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> before_;
};

}  // namespace support
