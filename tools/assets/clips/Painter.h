#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "baking/Pictures.h"
#include "clips/Elements.h"

namespace assets {

/// Turns the elements of one picture into SVG markup.
class Painter {
public:
    /// `artFolder` is where `svg` finds its files.
    explicit Painter(std::filesystem::path artFolder) : artFolder_(std::move(artFolder)) {}

    /// The picture of one shape, emoji, SVG file or drawing, with its box's corner at (0, 0).
    Picture picture(const Statement& element, const Arguments& arguments);
    /// The markup of a block that is a drawing of this size. It honours the `view` among the arguments.
    std::string drawing(const std::vector<Statement>& block, const Arguments& arguments, double width, double height);

private:
    std::string blockMarkup(const std::vector<Statement>& block);
    std::string rawMarkup(const Statement& line);
    std::string placedMarkup(const Statement& element);
    /// An element's markup, with its box's corner at (0, 0).
    std::string markup(const Statement& element, const Arguments& arguments, const Box& box);
    std::string shape(const std::string& outline, const Arguments& arguments, const Box& box);
    /// The value of a fill or stroke attribute. A gradient's definition is added to `definitions`.
    std::string paint(const std::string& written, const Origin& origin, std::string& definitions);
    std::string fileMarkup(const Arguments& arguments, const Box& box) const;
    std::string newId() { return "auto" + std::to_string(++ids_); }

    std::filesystem::path artFolder_;
    int ids_ = 0;
};

/// ` name="value"`, escaped for XML.
std::string attribute(const std::string& name, const std::string& value);
std::string attribute(const std::string& name, double value);

}  // namespace assets
