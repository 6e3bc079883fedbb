/*
 * Parses XML with pugixml and copies the tree into plain elements that own their strings, so that
 * nothing refers to the parser's document once parseXml returns. Lookups that find nothing return
 * references to one shared empty element, so calls to child and attribute can be chained without
 * checks.
 */
#include "runtime/xml/Xml.h"

#include <algorithm>
#include <iterator>
#include <pugixml.hpp>

namespace runtime {
namespace {

constexpr int kMaxDepth = 64;

bool copyElement(const pugi::xml_node& node, XmlElement& element, int depth) {
    // The root counts as depth 1, so 64 levels pass and a 65th makes the whole parse fail. The
    // limit also bounds the recursion.
    if (depth > kMaxDepth) return false;
    element.name = node.name();
    // When a name is repeated, the last value wins.
    for (const auto& attribute : node.attributes()) element.attributes[attribute.name()] = attribute.value();
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element) {
            // Text on both sides of a child element is joined into one string, and its position
            // among the children is lost.
            element.text += child.value();
        } else if (!copyElement(child, element.children.emplace_back(), depth + 1)) {
            // A failure at any depth ends the whole copy; parseXml then discards the half-filled
            // root.
            return false;
        }
    }
    return true;
}

const XmlElement& noElement() {
    static const XmlElement none;
    return none;
}

}  // namespace

const std::string& XmlElement::attribute(std::string_view attributeName) const {
    const auto found = attributes.find(attributeName);
    return found == attributes.end() ? noElement().text : found->second;
}

const XmlElement& XmlElement::child(std::string_view childName) const {
    const auto found = std::find_if(children.begin(), children.end(),
                                    [&](const XmlElement& element) { return element.name == childName; });
    return found == children.end() ? noElement() : *found;
}

std::vector<XmlElement> XmlElement::childrenNamed(std::string_view childName) const {
    std::vector<XmlElement> named;
    std::copy_if(children.begin(), children.end(), std::back_inserter(named),
                 [&](const XmlElement& element) { return element.name == childName; });
    return named;
}

std::optional<XmlElement> parseXml(std::string_view text) {
    pugi::xml_document document;
    XmlElement root;
    if (!document.load_buffer(text.data(), text.size()) || !copyElement(document.document_element(), root, 1)) {
        return std::nullopt;
    }
    return root;
}

}  // namespace runtime
