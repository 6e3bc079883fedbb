#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "language/Source.h"

namespace assets {

/// A statement's arguments, matched to the parameters of its word.
class Arguments {
public:
    /// `ordered` names the parameters that may be given in order, and `keyed` those that need their key; both lists are
    /// separated by spaces. An argument that matches none, or one twice, is a mistake.
    Arguments(const Statement& statement, std::string_view ordered, std::string_view keyed = "");

    const Origin& origin() const { return statement_.origin; }
    [[noreturn]] void fail(const std::string& message) const;

    bool has(const std::string& key) const { return values_.contains(key); }

    // Without a fallback, the argument must be there.
    const std::string& text(const std::string& key) const;
    std::string text(const std::string& key, const std::string& fallback) const;
    double number(const std::string& key) const;
    double number(const std::string& key, double fallback) const;
    /// A number above zero.
    double size(const std::string& key) const;
    /// Numbers separated by commas; none when the argument is missing.
    std::vector<double> numbers(const std::string& key) const;
    bool flag(const std::string& key, bool fallback) const;
    /// The place of the argument among `choices`; 0 when it is missing.
    int choice(const std::string& key, std::initializer_list<std::string_view> choices) const;

private:
    double toNumber(const std::string& key, const std::string& value) const;

    const Statement& statement_;
    std::map<std::string, std::string> values_;
};

struct WholeRange {
    int first = 0;
    int last = 0;
};

/// Reads "3" or "1..8".
WholeRange parseRange(const std::string& text, const Origin& origin);

/// For a word that takes no block.
void refuseBlock(const Statement& statement);

}  // namespace assets
