#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Geometry.h"

namespace runtime {

/// Makes any text safe to put into a field's HTML, where it shows as it is.
std::string escapeHtml(std::string_view text);

/// A stretch of text in one manner; what is not given is the field's own.
struct TextRun {
    std::string text;
    std::optional<Rgb> color;
    std::optional<double> size;
    bool bold = false;

    bool operator==(const TextRun&) const = default;
};

/// Reads the HTML that text fields know: <font color size>, <b>, <br>, <p> and character entities. Other tags are
/// dropped, as is a tag that the text ends in the middle of; a "<" that opens no tag is text. Every line break comes
/// out as "\r".
std::vector<TextRun> parseHtml(std::string_view html);

}  // namespace runtime
