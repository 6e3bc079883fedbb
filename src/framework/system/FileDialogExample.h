#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/system/SystemServices.h"
#include "runtime/value/Value.h"

namespace framework {

/// The open-file dialog: it loads the chosen file, calls back, and reads the bytes as a value.
class FileDialogExample {
public:
    static const runtime::FileFilter FILE_TYPE2;  // *.xls
    static const runtime::FileFilter FILE_TYPE3;  // *.txt
    static const runtime::FileFilter FILE_TYPE4;  // *.gj
    static const runtime::FileFilter FILE_TYPE5;  // images
    static const runtime::FileFilter FILE_TYPE6;  // *.movie
    static const runtime::FileFilter FILE_TYPE7;  // *.vyre, the debug save files

    /// What all dialogs share.
    struct Shared {
        /// The filter that open() offers.
        runtime::FileFilter FILE_TYPE = FILE_TYPE3;
        /// The dialog of the last openMovie().
        std::unique_ptr<FileDialogExample> myFileDialogExample;
    };
    static Shared& shared() { return runtime::runLong<Shared>(); }

    explicit FileDialogExample(std::function<void()> onLoaded) : backFun(std::move(onLoaded)) {}
    FileDialogExample(const FileDialogExample&) = delete;
    FileDialogExample& operator=(const FileDialogExample&) = delete;

    /// After a cancel or a read error nothing happens.
    void open();
    /// Opens a new dialog for module files, and leaves that filter in force.
    static void openMovie(std::function<void()> onLoaded);
    static void saveString(std::string_view text, const std::string& name = "demoV1",
                           const std::string& extension = "txt");

    /// `data` as a JSON map, as a JSON list, and as a binary value; nothing when it is not that.
    std::optional<runtime::Value> getData() const;
    std::optional<runtime::Value> getArrray() const;
    std::optional<runtime::Value> getByteArrayToObject() const;

    runtime::Bytes data;
    /// For the caller's own use: 0 when it means to read a binary value, 1 for JSON.
    int type = 0;

private:
    std::function<void()> backFun;
    runtime::Connection file;
};

}  // namespace framework
