#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace workbook {

/// The clips and sounds of the baked libraries, read from the asset compiler's symbols.tsv.
class Symbols {
public:
    explicit Symbols(std::string_view listing);

    bool has(const std::string& name) const { return drawnFrames_.contains(name); }
    /// The clip has a picture of its own on that frame.
    bool hasFrame(const std::string& clip, int frame) const;

private:
    std::map<std::string, std::set<int>> drawnFrames_;
};

}  // namespace workbook
