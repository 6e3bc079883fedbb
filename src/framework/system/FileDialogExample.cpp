/*
 * Lets the player pick a file, keeps its bytes in `data` and reads them as JSON or CBOR on demand.
 * open() offers the filter from the shared state, and the bytes are stored before the callback
 * runs, so the callback can already use the getters. openMovie() keeps its dialog in the shared
 * state, where it lives until the next openMovie() replaces it.
 */
#include "framework/system/FileDialogExample.h"

#include "framework/store/SaveData.h"
#include "runtime/value/Cbor.h"
#include "runtime/value/Json.h"

namespace framework {

using runtime::FileFilter;
using runtime::Value;

const FileFilter FileDialogExample::FILE_TYPE2{"Text Files (*.xls)", "*.xls"};
const FileFilter FileDialogExample::FILE_TYPE3{"Text Files (*.txt)", "*.txt"};
const FileFilter FileDialogExample::FILE_TYPE4{"Text Files (*.gj)", "*.gj"};
const FileFilter FileDialogExample::FILE_TYPE5{"Images (*.jpg, *.jpeg, *.gif, *.png)", "*.jpg;*.jpeg;*.gif;*.png"};
const FileFilter FileDialogExample::FILE_TYPE6{"Movie Files (*.movie)", "*.movie"};
const FileFilter FileDialogExample::FILE_TYPE7{"Text Files (*.vyre)", "*.vyre"};

void FileDialogExample::open() {
    file = runtime::SystemServices::instance().openFileDialog(shared().FILE_TYPE, [this](runtime::Bytes bytes) {
        data = std::move(bytes);
        // The callback may destroy this dialog.
        if (const auto callback = backFun) callback();
    });
}

void FileDialogExample::openMovie(std::function<void()> onLoaded) {
    shared().myFileDialogExample = std::make_unique<FileDialogExample>(std::move(onLoaded));
    // Must be set before open(), which reads the filter from the shared state and not from the
    // dialog.
    shared().FILE_TYPE = FILE_TYPE6;
    shared().myFileDialogExample->open();
}

void FileDialogExample::saveString(std::string_view text, const std::string& name, const std::string& extension) {
    SaveData::saveString(text, name, extension);
}

std::optional<Value> FileDialogExample::getData() const {
    auto value = runtime::parseJson(runtime::asText(data));
    // An unreadable text gives no value at all, so that is tested before isMap() is called on it.
    // "{}" gives an empty map, while "[1]" parses but gives nothing here.
    return value && value->isMap() ? std::move(value) : std::nullopt;
}

std::optional<Value> FileDialogExample::getArrray() const {
    auto value = runtime::parseJson(runtime::asText(data));
    return value && value->isList() ? std::move(value) : std::nullopt;
}

// Unlike the two JSON getters, this accepts a value of any kind, so the caller has to check what
// it got.
std::optional<Value> FileDialogExample::getByteArrayToObject() const { return runtime::parseCbor(data); }

}  // namespace framework
