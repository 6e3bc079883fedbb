#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

/// One XML element with all that is inside it. What is missing reads as an empty text or an empty element.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    /// The element's own text, without that of its children.
    std::string text;
    std::vector<XmlElement> children;

    const std::string& attribute(std::string_view attributeName) const;
    /// The first child of that name.
    const XmlElement& child(std::string_view childName) const;
    /// Copies of all children of that name, in document order.
    std::vector<XmlElement> childrenNamed(std::string_view childName) const;
};

/// The root element of a document; nothing when the text is not well-formed or nests too deep.
std::optional<XmlElement> parseXml(std::string_view text);

}  // namespace runtime
