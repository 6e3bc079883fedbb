/*
 * Turns a value or a text into bytes and offers them in the system's save dialog. The CBOR, JSON
 * and text forms all end in saveByteArray(), the one place that opens the dialog. getJSON() goes
 * the other way, from text to a value.
 */
#include "framework/store/SaveData.h"

#include "runtime/io/UrlEncoding.h"
#include "runtime/system/SystemServices.h"
#include "runtime/value/Cbor.h"
#include "runtime/value/Json.h"

namespace framework {

void SaveData::saveObjectByteArray(const runtime::Value& value, const std::string& name, const std::string& extension) {
    saveByteArray(runtime::toCbor(value), name, extension);
}

void SaveData::saveJSON(const runtime::Value& value, const std::string& name, const std::string& extension) {
    saveString(runtime::toJson(value), name, extension);
}

void SaveData::saveString(std::string_view text, const std::string& name, const std::string& extension) {
    saveByteArray(runtime::asBytes(text), name, extension);
}

void SaveData::saveByteArray(runtime::ByteView bytes, const std::string& name, const std::string& extension) {
    // Copies the bytes, because the view does not own them: from saveJSON() they lie in a
    // temporary string.
    runtime::SystemServices::instance().saveFileDialog(name + "." + extension, {bytes.begin(), bytes.end()});
}

std::optional<runtime::Value> SaveData::getJSON(std::string_view text) {
    // Decoding comes first, so that an escaped quote, %22, is a real one when the parser sees it.
    return runtime::parseJson(runtime::percentDecode(text));
}

}  // namespace framework
