#pragma once

#include <array>
#include <cstdlib>
#include <functional>

#include "runtime/core/Bytes.h"
#include "runtime/core/Random.h"

namespace support {

/// How often a test of endurance repeats: `usual` times ZHIYU_ENDURANCE, which is 1 unless it is set for a long run.
inline int rounds(int usual) {
    const char* const factor = std::getenv("ZHIYU_ENDURANCE");
    return usual * (factor ? std::atoi(factor) : 1);
}

/// Hands `decode` many randomly damaged copies of the bytes; `decode` says whether it took one. The answer is how many
/// it refused.
inline int countRefusals(runtime::ByteView sound, int usualRounds,
                         const std::function<bool(runtime::ByteView)>& decode) {
    constexpr std::array<std::uint8_t, 6> kEdges{0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    runtime::Random random;
    const auto below = [&](std::size_t bound) { return runtime::toInt(random.next() * static_cast<double>(bound)); };
    int refusals = 0;
    for (int round = rounds(usualRounds); round > 0; --round) {
        runtime::Bytes bytes(sound.begin(), sound.end());
        for (int blows = 1 + below(6); blows > 0 && !bytes.empty(); --blows) {
            const auto place = bytes.begin() + below(bytes.size());
            switch (below(16)) {
                case 0: bytes.erase(place, bytes.end()); break;
                case 1: bytes.erase(place); break;
                case 2: bytes.insert(place, below(8), kEdges[below(kEdges.size())]); break;
                default: *place = below(2) ? kEdges[below(kEdges.size())] : static_cast<std::uint8_t>(below(256));
            }
        }
        // A copy of exactly this size lets the sanitizer see a read past the end.
        if (!decode(runtime::Bytes(bytes))) ++refusals;
    }
    return refusals;
}

}  // namespace support
