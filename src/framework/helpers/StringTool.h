#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

/// Chores on texts: splitting, replacing, and the name and number in an instance name such as "onM3".
class StringTool {
public:
    using Replacements = std::vector<std::pair<std::string, std::string>>;

    /// The pieces between the separators, untrimmed; an empty text gives one empty piece.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    static std::string_view trim(std::string_view text);

    /// The tail from the first digit on, as an integer; 0 when there is none or it is no number.
    static int getNumber(std::string_view text);
    /// The text without its digits.
    static std::string getString(std::string_view text);
    /// All digits of the text, read as one number.
    static double getStringInt(std::string_view text);
    /// Trims the text, then removes every `what`.
    static std::string deleteAll(std::string_view what, std::string_view text);
    static std::string replace(std::string_view text, std::string_view what, std::string_view with);
    /// replace() for each pair of what and with, in order.
    static std::string replaceObj(std::string_view text, const Replacements& replacements);
    /// The text with one random character replaced by "_".
    static std::string getErrorString(std::string_view text);
    /// A random key of lower-case letters and digits.
    static std::string getNumberStringKey(int length = 10);
};

}  // namespace framework
