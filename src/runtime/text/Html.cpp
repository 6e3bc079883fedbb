/*
 * Turns a field's HTML into styled runs of text, and plain text into HTML that shows as that text.
 * The parser eats its input from the front, a stretch of plain characters, a tag, an entity or a
 * line break at a time; each step uses up at least one byte, so the loop ends. Tags change the
 * font stack and the bold depth, from which text takes its manner when it is appended. Both
 * directions share one entity table.
 */
#include "runtime/text/Html.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "runtime/core/Numbers.h"
#include "runtime/text/Utf8.h"

namespace runtime {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";
constexpr double kLargestSize = 400;

struct Entity {
    std::string_view spelling;
    std::string_view text;
};

// Reading matches the spelling; escaping matches the text one byte at a time. The no-break space
// is two bytes in UTF-8, so escaping leaves it as it is.
constexpr Entity kEntities[] = {{"&amp;", "&"},   {"&lt;", "<"},   {"&gt;", ">"},
                                {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", "\u00A0"}};

// The digits must make up the whole text: "12px", an empty text, a sign or a number beyond 32 bits
// gives nothing.
std::optional<std::uint32_t> wholeNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

/// The value of `name="value"`, `name='value'` or `name=value` in a tag.
std::string_view attribute(std::string_view tag, std::string_view name) {
    const auto at = tag.find(name);
    if (at == std::string_view::npos) return {};
    // For the name color in font color="#ff0000" size="12" this skips the equals sign and quote,
    // and the cut at the next quote leaves #ff0000. If nothing follows the name, the search finds
    // no place and the minimum empties the tag.
    tag.remove_prefix(std::min(tag.size(), tag.find_first_not_of(" =\"'", at + name.size())));
    return tag.substr(0, tag.find_first_of(" \"'"));
}

/// Turns one HTML text into runs.
class Parser {
public:
    std::vector<TextRun> parse(std::string_view html) {
        while (!html.empty()) {
            const std::size_t plain = std::min(html.size(), html.find_first_of("<&\r\n"));
            if (plain > 0) {
                append(html.substr(0, plain));
                html.remove_prefix(plain);
            } else if (html[0] == '<') {
                html.remove_prefix(readTag(html));
            } else if (html[0] == '&') {
                html.remove_prefix(readEntity(html));
            } else {
                append("\r");
                html.remove_prefix(html.starts_with("\r\n") ? 2 : 1);
            }
        }
        return std::move(runs_);
    }

private:
    // Text joins the last run while the manner is the same, so a&amp;b, which arrives in three
    // pieces, becomes the one run a&b.
    void append(std::string_view text) {
        TextRun manner = fonts_.back();
        manner.bold = boldDepth_ > 0;
        if (runs_.empty() || runs_.back().color != manner.color || runs_.back().size != manner.size ||
            runs_.back().bold != manner.bold) {
            runs_.push_back(manner);
        }
        runs_.back().text += text;
    }

    /// These two return how much of the HTML they have used up.
    std::size_t readTag(std::string_view html) {
        if (html.size() > 1 && html[1] != '/' && !std::isalpha(static_cast<unsigned char>(html[1]))) {
            append("<");
            return 1;
        }
        const auto end = html.find('>');
        if (end == std::string_view::npos) return html.size();
        std::string tag(html.substr(1, end - 1));
        for (char& letter : tag) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        applyTag(tag);
        return end + 1;
    }

    std::size_t readEntity(std::string_view html) {
        for (const Entity& entity : kEntities) {
            if (!html.starts_with(entity.spelling)) continue;
            append(entity.text);
            return entity.spelling.size();
        }
        // &#65; and &#x41; both give A, and &#10; gives the "\r" of a line break. An entity that
        // cannot be read falls through: its "&" becomes text and the rest is read on as plain
        // characters.
        if (const auto end = html.find(';'); html.starts_with("&#") && end != std::string_view::npos) {
            const auto digits = html.substr(2, end - 2);
            if (const auto code =
                    digits.starts_with('x') ? wholeNumber(digits.substr(1), 16) : wholeNumber(digits, 10)) {
                append(encodeUtf8(std::u32string(1, *code == '\n' ? '\r' : *code)));
                return end + 1;
            }
        }
        append("&");
        return 1;
    }

    void applyTag(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find_first_of(kSpaces));
        if (name == "font") openFont(tag);
        // The bottom entry stays, so that a closing tag too many still leaves a manner for
        // append() to read.
        if (name == "/font" && fonts_.size() > 1) fonts_.pop_back();
        if (name == "b") ++boldDepth_;
        if (name == "/b" && boldDepth_ > 0) --boldDepth_;
        if (name == "br" || name == "br/" || name == "/p") append("\r");
    }

    void openFont(std::string_view tag) {
        TextRun manner = fonts_.back();
        std::string_view color = attribute(tag, "color");
        if (color.starts_with('#')) color.remove_prefix(1);
        if (color.starts_with("0x")) color.remove_prefix(2);
        if (const auto value = wholeNumber(color, 16)) manner.color = *value & 0xFFFFFF;
        if (const double size = toNumber(attribute(tag, "size")); size > 0) manner.size = std::min(size, kLargestSize);
        // Pushed even when no attribute could be read, so that the closing tag takes off this
        // entry and not the enclosing font's.
        fonts_.push_back(manner);
    }

    std::vector<TextRun> runs_;
    std::vector<TextRun> fonts_{1};
    int boldDepth_ = 0;
};

}  // namespace

std::string escapeHtml(std::string_view text) {
    std::string html;
    for (const char& letter : text) {
        const std::string_view plain(&letter, 1);
        const auto* entity = std::ranges::find(kEntities, plain, &Entity::text);
        html += entity == std::end(kEntities) ? plain : entity->spelling;
    }
    return html;
}

std::vector<TextRun> parseHtml(std::string_view html) { return Parser().parse(html); }

}  // namespace runtime
