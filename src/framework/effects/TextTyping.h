#pragma once

#include <memory>
#include <string>

#include "runtime/text/TextField.h"

namespace framework {

/// Reveals an HTML text in a field character by character, for as long as its owner keeps this object.
class TextTyping {
public:
    /// The `type` that keeps the field scrolled to its last line.
    static constexpr int kFollowLastLine = 1;

    /// Shows the first character.
    TextTyping(runtime::TextField& field, std::string html);
    TextTyping(const TextTyping&) = delete;
    TextTyping& operator=(const TextTyping&) = delete;

    /// Types one more character every 20 ms.
    void play();
    void stop() { myTime.disconnect(); }
    /// Empties the field and goes back to the start, without starting or stopping.
    void init();
    /// Shows the whole text and stops.
    void onComplete();

    bool isComplete = false;
    int type = 0;

private:
    void typeNext();
    void show(std::size_t bytes);

    std::shared_ptr<runtime::TextField> txt;
    std::string str;
    /// The byte at which the next character starts.
    std::size_t id = 0;
    runtime::Connection myTime;
};

}  // namespace framework
