#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/core/Bytes.h"
#include "runtime/value/Value.h"
#include "tools/autoplay/Player.h"

namespace support {

inline constexpr char kLifeWentBy[] = "her life went by without it";

/// The game's one store among the saves in this folder.
inline std::string storeFileIn(const std::string& dataFolder) { return dataFolder + "/ZUNFA_V21.save"; }

/// The store of a player who has consented and, in the first slot, has lived to that age by the real rules (or died on
/// the way). It takes a run of its own.
runtime::Value storeOfLivedLife(autoplay::Strategy strategy, int age, std::uint64_t seed);
/// The same, lived up to the first month at whose start `reached` holds. Throws when her life ends or grows too old
/// before that, with kLifeWentBy.
runtime::Value storeOfLivedLife(autoplay::Strategy strategy, std::uint64_t seed, const std::function<bool()>& reached);

/// Makes these bytes the game's store in the folder.
void plantStore(const std::string& dataFolder, runtime::ByteView store);

/// Gives the open run, which has no screens to do it, the shipped workbook.
void loadShippedWorkbook();

}  // namespace support
