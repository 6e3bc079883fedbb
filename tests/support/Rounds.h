#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace support {

/// Counts the rounds of a test of endurance, each of which takes its number as its seed:
/// `for (Rounds round(25); round.next();)`. The environment turns the usual few into a long form (see scripts/endure):
///
///     ZHIYU_ROUNDS=N        this many rounds
///     ZHIYU_SECONDS=N       as many as fit into this time
///     ZHIYU_FIRST_ROUND=N   starting from this number, to share the work out or to repeat a round that failed
class Rounds {
public:
    explicit Rounds(long usual) : wanted_(setting("ZHIYU_ROUNDS").value_or(usual)) {}
    Rounds(const Rounds&) = delete;
    Rounds& operator=(const Rounds&) = delete;
    ~Rounds() {
        if (isLongForm()) std::printf("rounds %ld to %ld in %ld s\n", first_, number(), secondsGone());
    }

    static bool isLongForm() { return setting("ZHIYU_ROUNDS") || setting("ZHIYU_SECONDS"); }

    bool next() {
        if (seconds_ ? secondsGone() >= *seconds_ : begun_ >= wanted_) return false;
        ++begun_;
        return true;
    }
    long number() const { return first_ + begun_ - 1; }
    std::uint64_t seed() const { return static_cast<std::uint64_t>(number()); }

private:
    static std::optional<long> setting(const char* name) {
        const char* const text = std::getenv(name);
        return text ? std::optional(std::atol(text)) : std::nullopt;
    }
    long secondsGone() const { return std::time(nullptr) - startedAt_; }

    long wanted_;
    long first_ = setting("ZHIYU_FIRST_ROUND").value_or(1);
    std::optional<long> seconds_ = setting("ZHIYU_SECONDS");
    std::time_t startedAt_ = std::time(nullptr);
    long begun_ = 0;
};

}  // namespace support
