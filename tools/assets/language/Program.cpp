/*
 * Collects the statements of all files, then expands them into plain ones by walking the blocks
 * recursively. Adding only sorts the top level into pieces, shared variables and the rest, so a
 * piece or shared variable may be used before the file that defines it is added, as long as
 * expansion comes last. During the walk a chain of scopes holds the variables, and each statement
 * is worked out in the scope of its block just before it is acted on.
 */
#include "language/Program.h"

#include <utility>

#include "baking/Files.h"
#include "language/Arguments.h"
#include "language/Sums.h"

namespace assets {
namespace {

// Counts nested piece uses and shared variables that refer to each other alike, so that an endless
// loop ends in a Mistake instead of a stack overflow. The test is for a depth above 60, so 61
// nested uses pass and the next one throws.
constexpr int kDeepestUse = 60;

/// Words that a piece must not take for its name, since it would hide them in every file.
constexpr std::string_view kBuiltIn =
    " clip piece content let repeat rows if else frame group place text label rect circle ellipse path emoji svg "
    "drawing area pack clips sounds image atlas region font glyph file copy video layer ";

void define(std::map<std::string, Statement>& table, Statement definition) {
    if (definition.arguments.empty() || !definition.arguments[0].key.empty()) {
        throw Mistake(definition.origin, definition.word + ": the name is missing");
    }
    // A copy, because the definition is moved into the table below while the name is still needed
    // as its key.
    const std::string name = definition.arguments[0].value;
    // The spaces on both sides make this match whole words, so a piece may be called 'tex'
    // although 'text' is taken.
    if (definition.word == "piece" && kBuiltIn.find(" " + name + " ") != std::string_view::npos) {
        throw Mistake(definition.origin, "'" + name + "' is a word of the format itself");
    }
    if (const auto earlier = table.find(name); earlier != table.end()) {
        const Origin& first = earlier->second.origin;
        throw Mistake(definition.origin,
                      "'" + name + "' is already defined at " + first.file + ":" + std::to_string(first.line));
    }
    table.emplace(name, std::move(definition));
}

}  // namespace

/// The variables of one block. A piece sees its own and the shared ones, never those of its user.
struct Program::Scope {
    /// A block nested in this one.
    Scope inner() const { return {this, {}, usedFrom, depth, content, contentScope}; }

    // Points to a scope on the stack of a caller. That holds because a scope is used only while
    // the call that made it is running.
    const Scope* outer = nullptr;
    std::map<std::string, std::string> variables;
    // Goes into the origin of each statement worked out here, so that a mistake can list the uses
    // that led to it.
    std::shared_ptr<const Origin> usedFrom;
    int depth = 0;
    /// Inside a piece: the block under the line that used it, and the scope that block was written in.
    const Block* content = nullptr;
    const Scope* contentScope = nullptr;
};

void Program::add(const std::string& file, std::string_view text) {
    for (Statement& statement : parse(file, text)) {
        if (statement.word == "piece") {
            define(pieces_, std::move(statement));
        } else if (statement.word == "let") {
            define(globals_, std::move(statement));
        } else {
            rest_.push_back(std::move(statement));
        }
    }
}

std::vector<Statement> Program::expand() const {
    Block out;
    expandBlock(rest_, Scope{}, out);
    return out;
}

// Each block gets a scope of its own, so a 'let' inside an 'if' or a 'repeat' is gone when that
// block ends, and one with the name of an outer variable hides it without changing it. Nested
// blocks are passed on as written, since their values may depend on variables that are set only
// further in.
void Program::expandBlock(const Block& block, const Scope& outer, Block& out) const {
    Scope scope = outer.inner();
    std::optional<bool> lastCondition;
    for (const Statement& written : block) {
        Statement statement = evaluate(written, scope);
        const std::string& word = statement.word;
        // Taken and cleared for every statement, so only the statement directly above can supply a
        // condition. A second 'else' after the same 'if' therefore finds none and is refused.
        const std::optional<bool> conditionAbove = std::exchange(lastCondition, std::nullopt);
        if (word == "let") {
            refuseBlock(written);
            const Arguments arguments(statement, "name value");
            // The value was worked out before this assignment, so 'let n {n + 1}' reads the
            // earlier n.
            scope.variables[arguments.text("name")] = arguments.text("value");
        } else if (word == "if") {
            lastCondition = isTrue(Arguments(statement, "condition").text("condition"));
            if (*lastCondition) expandBlock(written.block, scope, out);
        } else if (word == "else") {
            if (!conditionAbove || !written.arguments.empty()) {
                throw Mistake(statement.origin, "'else' stands alone, right after an 'if' block");
            }
            if (!*conditionAbove) expandBlock(written.block, scope, out);
        } else if (word == "repeat") {
            expandRepeat(statement, written.block, scope, out);
        } else if (word == "rows") {
            expandRows(statement, written.block, scope, out);
        } else if (word == "content") {
            if (!scope.content) throw Mistake(statement.origin, "'content' belongs inside a piece");
            // The block under the use is expanded in the scope it was written in. It sees the
            // variables of the piece's user, not the parameters of the piece.
            expandBlock(*scope.content, *scope.contentScope, out);
        } else if (word == "piece") {
            throw Mistake(statement.origin, "a piece is defined at the top level of a file");
        } else if (pieces_.contains(word)) {
            expandPiece(statement, written.block, scope, out);
        } else {
            // The children go into the statement before it is moved to the output. After the move,
            // 'word' must not be read, as it refers into the statement.
            expandBlock(written.block, scope, statement.block);
            out.push_back(std::move(statement));
        }
    }
}

void Program::expandRepeat(const Statement& repeat, const Block& block, const Scope& scope, Block& out) const {
    if (repeat.arguments.size() < 2) throw Mistake(repeat.origin, "repeat: it takes a name and its values");
    const auto once = [&](const std::string& value) {
        Scope turn = scope.inner();
        turn.variables[repeat.arguments[0].value] = value;
        expandBlock(block, turn, out);
    };
    for (std::size_t i = 1; i < repeat.arguments.size(); ++i) {
        const std::string& value = repeat.arguments[i].value;
        if (value.find("..") == std::string::npos) {
            once(value);
            continue;
        }
        const WholeRange range = parseRange(value, repeat.origin);
        for (int number = range.first; number <= range.last; ++number) once(std::to_string(number));
    }
}

void Program::expandRows(const Statement& rows, const Block& block, const Scope& scope, Block& out) const {
    if (rows.arguments.empty()) throw Mistake(rows.origin, "rows: the table is missing");
    const std::string& table = rows.arguments[0].value;
    int lineNumber = 0;
    for (const std::string& line : split(readSource(root_ / table, rows.origin), '\n')) {
        // Counted before any line is skipped, so that mistakes point to the true line of the
        // table.
        ++lineNumber;
        const std::vector<std::string> cells = split(line, '\t');
        // Only lines that start with a number are data, which passes over headings and blank
        // lines. There is always a first cell, as split gives at least one part.
        if (!asNumber(cells[0])) continue;
        Scope row = scope.inner();
        row.usedFrom = std::make_shared<Origin>(Origin{table, lineNumber, scope.usedFrom});
        for (std::size_t i = 1; i < rows.arguments.size(); ++i) {
            // Columns count from 0, so 'title=1' takes the second cell. A line too short for the
            // column gives an empty text.
            const auto column = static_cast<std::size_t>(parseRange(rows.arguments[i].value, rows.origin).first);
            row.variables[rows.arguments[i].key] = column < cells.size() ? cells[column] : "";
        }
        expandBlock(block, row, out);
    }
}

// A parameter written without a key must be given, and its value is its name. One with a key is
// optional, and its value is the default. In 'piece card title w=100', title is required and w
// falls back to 100.
void Program::expandPiece(const Statement& use, const Block& content, const Scope& scope, Block& out) const {
    if (scope.depth > kDeepestUse) throw Mistake(use.origin, "'" + use.word + "' uses itself without end");
    const Statement& piece = pieces_.at(use.word);
    const std::vector<Argument> parameters(piece.arguments.begin() + 1, piece.arguments.end());
    std::string names;
    for (const auto& [key, value] : parameters) names += (names.empty() ? "" : " ") + (key.empty() ? value : key);

    const Arguments given(use, names);
    // Without an outer scope, the body cannot see the variables of its user.
    Scope body{nullptr, {}, std::make_shared<Origin>(use.origin), scope.depth + 1, &content, &scope};
    for (const auto& [key, value] : parameters) {
        const std::string& name = key.empty() ? value : key;
        const bool takesDefault = !key.empty() && !given.has(name);
        // A default is worked out inside the body, where the parameters before it are already set,
        // so 'h=$w' works when w comes first. Given values were already worked out in the user's
        // scope.
        std::string argument = takesDefault ? evaluate(value, body, piece.origin) : given.text(name);
        body.variables[name] = std::move(argument);
    }
    expandBlock(piece.block, body, out);
}

// The word is substituted too, so a variable can choose which word or piece is used. The block is
// left out on purpose, and the caller expands it from the written statement.
Statement Program::evaluate(const Statement& statement, const Scope& scope) const {
    Statement result{{statement.origin.file, statement.origin.line, scope.usedFrom}};
    result.word = evaluate(statement.word, scope, result.origin);
    for (const auto& [key, value] : statement.arguments) {
        result.arguments.push_back({key, evaluate(value, scope, result.origin)});
    }
    return result;
}

std::string Program::evaluate(const std::string& value, const Scope& scope, const Origin& origin) const {
    return substitute(
        value, [&](const std::string& name) { return lookUp(name, scope); }, origin);
}

// Searches from the innermost scope outwards and then the shared variables. Those are kept as
// written and worked out at every lookup, so they may refer to each other in any order.
std::optional<std::string> Program::lookUp(const std::string& name, const Scope& scope) const {
    for (const Scope* each = &scope; each; each = each->outer) {
        if (const auto found = each->variables.find(name); found != each->variables.end()) return found->second;
    }
    const auto global = globals_.find(name);
    if (global == globals_.end()) return std::nullopt;
    const Statement& let = global->second;
    if (scope.depth > kDeepestUse) throw Mistake(let.origin, "'" + name + "' is defined by itself");
    // The new scope holds no variables, so a shared one can refer only to other shared ones. The
    // depth carries on from the caller, which is how a circle of definitions is caught above.
    return evaluate(Arguments(let, "name value").text("value"), Scope{.depth = scope.depth + 1}, let.origin);
}

}  // namespace assets
