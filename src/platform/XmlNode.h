#pragma once
// One element of a parsed XML document (or the document itself), read the way the game reads its
// configuration and catalogues: by name, by path, by attribute and by text. Texts are plain: entities
// and character references are already decoded.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace platform {

class XmlNode {
public:
    // The element's name; empty for the document.
    std::string Name() const;
    // All text inside the element, its children's included, with surrounding white space removed.
    std::string Text() const;
    // All text inside the element, exactly as written.
    std::string InnerText() const;
    // The text directly inside the element, not inside its children, with surrounding white space removed.
    std::string OwnText() const;

    std::optional<std::string> Attribute(std::string_view name) const;
    std::vector<std::pair<std::string, std::string>> Attributes() const;

    // The first child element of that name.
    std::optional<XmlNode> Child(std::string_view name) const;
    // The child elements in document order.
    std::vector<XmlNode> Children() const;
    std::optional<XmlNode> FirstChild() const;
    std::optional<XmlNode> NextSibling() const;

    // Elements at an XPath from here ("Valkrin/ticker/tickerMsg", "/Valkrin/Tutorial"); none for a path
    // that is not valid XPath.
    std::vector<XmlNode> Select(std::string_view path) const;
    std::optional<XmlNode> SelectOne(std::string_view path) const;
    // The text of the first element, or the value of the first attribute, at the path ("location/@xml").
    std::optional<std::string> Value(std::string_view path) const;

    XmlNode(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node)
        : document(std::move(document)), node(node) {}

private:
    // Keeps the document alive for as long as any of its nodes is held.
    std::shared_ptr<const pugi::xml_document> document;
    pugi::xml_node_struct* node;
};

}  // namespace platform
