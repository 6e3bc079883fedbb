/*
 * Types a UTF-8 string into a field by showing ever longer prefixes of it. The constructor and the
 * timer both go through typeNext(), which finds the next prefix end, while show() alone stores
 * that end and writes the field.
 */
#include "framework/effects/TextTyping.h"

#include "framework/views/Children.h"
#include "runtime/core/Scheduler.h"

namespace framework {
namespace {

constexpr double kStepMilliseconds = 20;

// UTF-8 continuation bytes look like 10xxxxxx. A two-byte character such as C3 A9 therefore
// appears in one step, never half of it.
bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

TextTyping::TextTyping(runtime::TextField& field, std::string html) : txt(share(field)), str(std::move(html)) {
    typeNext();
}

void TextTyping::play() {
    myTime = runtime::Scheduler::instance().every(kStepMilliseconds, [this] { typeNext(); });
}

void TextTyping::init() {
    isComplete = false;
    show(0);
}

void TextTyping::onComplete() {
    show(str.size());
    isComplete = true;
    stop();
}

void TextTyping::typeNext() {
    if (str.empty()) {
        show(0);
        return stop();
    }
    std::size_t end = id + 1;
    while (end < str.size() && continuesCharacter(str[end])) ++end;
    // With "ab" the constructor shows "a" (1 < 2), and the next step reaches 2 and completes.
    if (end < str.size()) {
        show(end);
    } else {
        onComplete();
    }
}

void TextTyping::show(std::size_t bytes) {
    id = bytes;
    txt->setHtmlText(std::string_view(str).substr(0, bytes));
    if (type == kFollowLastLine) txt->scrollToEnd();
}

}  // namespace framework
