#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

/// A line of a source file, and the line that used the piece it stands in.
struct Origin {
    std::string file;
    int line = 0;
    std::shared_ptr<const Origin> usedFrom;
};

/// A mistake in the sources. Its message starts with "file:line: ".
struct Mistake : std::runtime_error {
    Mistake(const Origin& origin, const std::string& message);
};

struct Argument {
    /// Empty for an argument given in order.
    std::string key;
    std::string value;
};

/// One line of a clip file, with the lines indented under it.
struct Statement {
    /// The word of a line of markup, whose one argument is the whole line.
    static constexpr std::string_view kMarkup = "<";

    Origin origin;
    std::string word;
    std::vector<Argument> arguments;
    std::vector<Statement> block;
};

std::vector<Statement> parse(const std::string& file, std::string_view text);

std::vector<std::string> split(std::string_view text, char separator);
bool isNameCharacter(char character);

}  // namespace assets
