/*
 * Turns the text of a clip file into a tree of statements. Raw lines first lose their comments and
 * are joined where a backslash continues them, then each joined line is read as a word with
 * arguments, and indentation decides which statement a line belongs under. Every line keeps its
 * origin, from which a Mistake builds its message.
 */
#include "language/Source.h"

#include <algorithm>
#include <cctype>

namespace assets {
namespace {

// Keeps the message short when pieces are nested deeply; the uses nearest to the mistake are the
// ones shown.
constexpr int kMostUsesShown = 12;

std::string describe(const Origin& origin, const std::string& message) {
    const auto place = [](const Origin& at) { return at.file + ":" + std::to_string(at.line) + ": "; };
    std::string text = place(origin) + message;
    const Origin* user = origin.usedFrom.get();
    for (int shown = 0; user && shown < kMostUsesShown; ++shown, user = user->usedFrom.get()) {
        text += "\n" + place(*user) + "used from here";
    }
    return text;
}

struct Line {
    Origin origin;
    std::size_t indent = 0;
    std::string text;
};

// A comment starts only outside quotes and at the start of the line or after a space, so 'a//b'
// stays whole. Trailing spaces and carriage returns go as well, and a blank line becomes empty.
std::string withoutComment(std::string line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Skips the escaped character, so that \" does not end the quote.
        if (quoted && line[i] == '\\') {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && line.compare(i, 2, "//") == 0 && (i == 0 || line[i - 1] == ' ')) {
            line.resize(i);
        }
    }
    line.erase(line.find_last_not_of(" \r") + 1);
    return line;
}

// A continued line keeps the origin and indent of its first part, and the indents of the later
// parts are ignored. Empty lines and lines with only a comment do not break a continuation.
std::vector<Line> joinedLines(const std::string& file, std::string_view text) {
    std::vector<Line> lines;
    bool continued = false;
    int number = 0;
    for (const std::string& raw : split(text, '\n')) {
        const Origin origin{file, ++number};
        const std::string line = withoutComment(raw);
        if (line.empty()) continue;
        const std::size_t indent = line.find_first_not_of(' ');
        if (line[indent] == '\t') throw Mistake(origin, "indent with spaces, not tabs");
        if (!continued) lines.push_back({origin, indent});
        lines.back().text += line.substr(indent);
        continued = line.ends_with('\\');
        // The backslash becomes a space, which keeps the words on both sides apart.
        if (continued) lines.back().text.back() = ' ';
    }
    return lines;
}

/// Reads the argument that starts at `at`, and moves `at` past it.
Argument readArgument(const Line& line, std::size_t& at) {
    const std::string& text = line.text;
    Argument argument;
    std::size_t keyEnd = at;
    while (keyEnd < text.size() && isNameCharacter(text[keyEnd])) ++keyEnd;
    // Only name characters directly followed by '=' form a key, so an argument that opens with a
    // quote or a brace never has one.
    if (keyEnd > at && keyEnd < text.size() && text[keyEnd] == '=') {
        argument.key = text.substr(at, keyEnd - at);
        at = keyEnd + 1;
    }
    bool quoted = false;
    bool inSum = false;
    // A space ends the argument unless it is inside quotes or braces, so '{a + b}' is one
    // argument.
    for (; at < text.size() && (quoted || inSum || text[at] != ' '); ++at) {
        const char character = text[at];
        if (quoted && character == '\\' && at + 1 < text.size()) {
            argument.value += text[++at] == 'n' ? '\n' : text[at];
        } else if (character == '"') {
            quoted = !quoted;
        } else {
            // The braces stay in the value for the later substitution, while quotes are dropped.
            if (!quoted && (character == '{' || character == '}')) inSum = character == '{';
            argument.value += character;
        }
    }
    if (quoted) throw Mistake(line.origin, "a quote is not closed");
    if (inSum) throw Mistake(line.origin, "a { is not closed");
    return argument;
}

Statement readStatement(const Line& line) {
    if (line.text.starts_with(Statement::kMarkup))
        return {line.origin, std::string(Statement::kMarkup), {{"", line.text}}};
    std::size_t at = std::min(line.text.find(' '), line.text.size());
    Statement statement{line.origin, line.text.substr(0, at)};
    while ((at = line.text.find_first_not_of(' ', at)) != std::string::npos) {
        statement.arguments.push_back(readArgument(line, at));
    }
    return statement;
}

/// Reads the lines that share the indent of line `next`, and moves `next` past them.
std::vector<Statement> readBlock(const std::vector<Line>& lines, std::size_t& next, std::size_t indent) {
    std::vector<Statement> block;
    while (next < lines.size() && lines[next].indent >= indent) {
        // Catches a line that steps back to an indent never opened: after indents 0 and 4, an
        // indent of 2 ends the inner block and fails here in the outer one.
        if (lines[next].indent != indent) throw Mistake(lines[next].origin, "this indent matches no line above");
        block.push_back(readStatement(lines[next++]));
        if (next < lines.size() && lines[next].indent > indent) {
            block.back().block = readBlock(lines, next, lines[next].indent);
        }
    }
    return block;
}

}  // namespace

Mistake::Mistake(const Origin& origin, const std::string& message) : std::runtime_error(describe(origin, message)) {}

std::vector<Statement> parse(const std::string& file, std::string_view text) {
    std::size_t next = 0;
    return readBlock(joinedLines(file, text), next, 0);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // Because 'start' may equal the size, an empty text gives one empty part and a trailing
    // separator gives an empty last part.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool isNameCharacter(char character) { return std::isalnum(static_cast<unsigned char>(character)) || character == '_'; }

}  // namespace assets
