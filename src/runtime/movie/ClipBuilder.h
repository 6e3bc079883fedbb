#pragma once

#include <memory>

#include "runtime/movie/PackFormat.h"

namespace runtime {

class Clip;
class Pack;

/// Makes the display objects of the clip at this entry. Those of later frames are made when their frame first shows.
/// What is damaged is reported, and left empty.
std::shared_ptr<Clip> buildClip(const std::shared_ptr<Pack>& pack, std::size_t entry);

/// Puts on the console that the file at `path` is damaged, and how.
void reportDamage(const std::string& path, const pack::Damaged& damage);

}  // namespace runtime
