#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "language/Source.h"

namespace assets {

/// All clip files together, with the pieces and variables that they share.
class Program {
public:
    /// `root` is the folder that `rows` finds its tables from.
    explicit Program(std::filesystem::path root) : root_(std::move(root)) {}

    void add(const std::string& file, std::string_view text);

    /// What the files say once pieces, variables, repeats and choices are worked out: plain statements with plain
    /// values.
    std::vector<Statement> expand() const;

private:
    struct Scope;
    using Block = std::vector<Statement>;

    void expandBlock(const Block& block, const Scope& outer, Block& out) const;
    void expandRepeat(const Statement& repeat, const Block& block, const Scope& scope, Block& out) const;
    void expandRows(const Statement& rows, const Block& block, const Scope& scope, Block& out) const;
    void expandPiece(const Statement& use, const Block& content, const Scope& scope, Block& out) const;
    /// The statement without its block, its arguments worked out.
    Statement evaluate(const Statement& statement, const Scope& scope) const;
    std::string evaluate(const std::string& value, const Scope& scope, const Origin& origin) const;
    std::optional<std::string> lookUp(const std::string& name, const Scope& scope) const;

    std::filesystem::path root_;
    std::map<std::string, Statement> pieces_;
    std::map<std::string, Statement> globals_;
    Block rest_;
};

}  // namespace assets
