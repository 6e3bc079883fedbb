#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/io/FileDescriptor.h"

namespace runtime {

/// A file dialog on the desktop, shown by zenity while the game runs on. Destroying it closes the dialog.
class FileChooser {
public:
    /// Starts the program, without a shell; null when it is not installed.
    static std::shared_ptr<FileChooser> show(std::vector<std::string> options);

    FileChooser(pid_t process, FileDescriptor output) : process_(process), output_(std::move(output)) {}
    ~FileChooser();

    /// Once the dialog has closed: the chosen path, which is empty after a cancel.
    std::optional<std::string> poll();

private:
    pid_t process_;
    FileDescriptor output_;
};

}  // namespace runtime
