#pragma once

#include <array>
#include <functional>

#include "runtime/core/Bytes.h"
#include "tests/support/Dice.h"
#include "tests/support/Rounds.h"

namespace support {

/// A copy of the bytes that has taken up to six blows.
inline runtime::Bytes damaged(runtime::ByteView sound, Dice& dice) {
    constexpr std::array<std::uint8_t, 6> kEdges{0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    constexpr std::size_t kLongestSplice = 24;
    runtime::Bytes bytes(sound.begin(), sound.end());
    for (int blows = 1 + dice.below(6); blows > 0 && !bytes.empty(); --blows) {
        const auto place = bytes.begin() + dice.below(bytes.size());
        switch (dice.below(16)) {
            case 0: bytes.erase(place, bytes.end()); break;
            case 1: bytes.erase(place); break;
            case 2: bytes.insert(place, dice.below(8), dice.anyOf(kEdges)); break;
            case 3: {
                const auto tail = sound.subspan(dice.below(sound.size()));
                bytes.insert(place, tail.begin(), tail.begin() + dice.below(std::min(tail.size(), kLongestSplice)));
                break;
            }
            case 4:
            case 5: *place ^= static_cast<std::uint8_t>(1 << dice.below(8)); break;
            default: *place = dice.chance(0.5) ? dice.anyOf(kEdges) : static_cast<std::uint8_t>(dice.below(256));
        }
    }
    // A copy of exactly this size lets the sanitizer see a read past the end.
    return {bytes.begin(), bytes.end()};
}

/// Hands `decode` a damaged copy of the bytes in each round; `decode` says whether it took it. The answer is how many
/// it refused.
inline int countRefusals(runtime::ByteView sound, int usualRounds,
                         const std::function<bool(runtime::ByteView)>& decode) {
    int refusals = 0;
    for (Rounds round(usualRounds); round.next();) {
        Dice dice(round.seed());
        if (!decode(damaged(sound, dice))) ++refusals;
    }
    return refusals;
}

}  // namespace support
