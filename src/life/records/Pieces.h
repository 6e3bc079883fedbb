#pragma once

#include <string_view>

#include "runtime/core/Numbers.h"

namespace life {

/// Walks the pieces of a packed cell without copying them. An empty text has one empty piece.
class Pieces {
public:
    Pieces(std::string_view text, char separator) : rest_(text), separator_(separator) {}

    bool done() const { return done_; }

    /// Past the end every piece is empty.
    std::string_view next() {
        const std::size_t end = rest_.find(separator_);
        const std::string_view piece = rest_.substr(0, end);
        done_ = end == std::string_view::npos;
        rest_ = done_ ? std::string_view() : rest_.substr(end + 1);
        return piece;
    }

    /// 0 for a piece that is no number.
    int nextInt() { return runtime::toInt(runtime::toNumber(next())); }

private:
    std::string_view rest_;
    char separator_;
    bool done_ = false;
};

}  // namespace life
