#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Bytes.h"
#include "runtime/core/RunScope.h"
#include "runtime/core/Signal.h"

namespace runtime {

/// What an open-file dialog offers: a description, and patterns separated by ";".
struct FileFilter {
    std::string description;
    std::string patterns;

    bool operator==(const FileFilter&) const = default;
};

/// The clipboard, links, file dialogs and quitting. A headless run touches none of them, and keeps a record instead.
class SystemServices {
public:
    struct SavedFile {
        std::string name;
        Bytes bytes;
    };

    /// What a headless run was asked to do.
    struct Record {
        std::string clipboard;
        std::vector<std::string> openedLinks;
        std::vector<SavedFile> savedFiles;
        std::vector<FileFilter> offeredFilters;
        /// Set by a test: the contents of the file that the next open-file dialog picks. Without it that one is
        /// cancelled.
        std::optional<Bytes> fileToOpen;
    };

    static SystemServices& instance() { return runLong<SystemServices>(); }

    /// The runtime's version, whose first three letters name the platform, and the operating system's name.
    std::string runtimeVersion = "LNX 1.0";
    std::string operatingSystem = "Linux";
    bool isAndroid() const { return runtimeVersion.starts_with("AND"); }
    bool isIOS() const { return runtimeVersion.starts_with("IOS"); }
    bool isiPad() const { return operatingSystem.find("iPad") != std::string::npos; }
    bool isMobile() const { return isAndroid() || isIOS() || isiPad(); }

    void setClipboardText(const std::string& text);
    /// Empty when the clipboard holds no text.
    std::string clipboardText() const;

    /// Hands a link to the browser or the application registered for its scheme. One without a scheme is not opened.
    void openLink(const std::string& address);

    /// Lets the player pick a file. `loaded` runs in a later frame, and not at all after a cancel or a read error.
    Connection openFileDialog(const FileFilter& filter, std::function<void(Bytes)> loaded);
    /// Lets the player choose where the bytes are written.
    void saveFileDialog(const std::string& proposedName, Bytes bytes);

    /// Asks the application to quit in an orderly way, after the current frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// A sentence for the player: a dialog could not be shown, or the chosen file could not be written.
    Signal<const std::string&> notice;
    Record record;

private:
    /// Shows a file dialog; `chosen` gets the path unless it is cancelled.
    Connection choose(std::vector<std::string> options, std::function<void(const std::string&)> chosen);

    bool quitRequested_ = false;
};

}  // namespace runtime
