#pragma once
// A configuration document read with its element texts exactly as written: trimmed, with entities left
// as they stand, so that a link such as "a?b=1&amp;c=2" reaches the button that opens it unchanged.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace spades {

class RawXml {
public:
    class Element {
    public:
        std::string Name() const;
        // The text directly inside the element, surrounding white space removed, entities not decoded.
        std::string Text() const;
        // The first child element of that name.
        std::optional<Element> Child(std::string_view name) const;
        // Every child element of that name, in document order.
        std::vector<Element> Children(std::string_view name) const;
        // Every child element, whatever its name, in document order.
        std::vector<Element> Elements() const;

        Element(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node)
            : document(std::move(document)), node(node) {}

    private:
        std::shared_ptr<const pugi::xml_document> document;
        pugi::xml_node_struct* node;
    };

    // Checks the document within the limits of every document from outside (size, nesting, characters)
    // first; the error says what is wrong with it.
    static platform::Result<RawXml> Parse(std::string_view text, std::size_t maxBytes);

    Element Root() const;

private:
    explicit RawXml(std::shared_ptr<const pugi::xml_document> document) : document(std::move(document)) {}

    std::shared_ptr<const pugi::xml_document> document;
};

}  // namespace spades
