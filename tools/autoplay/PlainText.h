#pragma once

#include <string>
#include <string_view>

namespace autoplay {

/// One of the game's HTML texts as a single line without its tags.
inline std::string plainText(std::string_view html) {
    std::string text;
    bool inTag = false;
    for (const char letter : html) {
        if (letter == '<') inTag = true;
        if (!inTag) text += letter == '\r' ? ' ' : letter;
        if (letter == '>') inTag = false;
    }
    return text;
}

}  // namespace autoplay
