#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Bytes.h"
#include "runtime/value/Value.h"

namespace framework {

/// Offers something for saving to a file of the player's choice, proposing the name `name`.`extension`.
class SaveData {
public:
    static constexpr const char* kName = "saveData";
    static constexpr const char* kExtension = "txt";

    static void saveObjectByteArray(const runtime::Value& value, const std::string& name = kName,
                                    const std::string& extension = kExtension);
    static void saveJSON(const runtime::Value& value, const std::string& name = kName,
                         const std::string& extension = kExtension);
    static void saveString(std::string_view text, const std::string& name = kName,
                           const std::string& extension = kExtension);
    static void saveByteArray(runtime::ByteView bytes, const std::string& name = kName,
                              const std::string& extension = kExtension);
    /// Undoes percent escapes and parses the result; nothing when that is no JSON.
    static std::optional<runtime::Value> getJSON(std::string_view text);
};

}  // namespace framework
