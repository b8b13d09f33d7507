/*
 * Gives read access to a parsed pugixml tree: each method wraps the stored node pointer in a
 * pugixml handle for the length of the call. Every XmlNode handed out takes `document` along,
 * which the parser passes in as a shared pointer to the tree. Navigation yields elements only,
 * skipping text and comments, and path lookups go through Query.
 */
#include "platform/XmlNode.h"

#include <string>

#include <pugixml.hpp>

namespace platform {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    // A character was found above, so the second search cannot fail: "  ab " has its first at 2
    // and last at 3, giving length 2.
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

bool IsText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// An XPath that the game wrote wrongly is reported as finding nothing, like a path that matches nothing.
pugi::xpath_node_set Query(const pugi::xml_node& from, std::string_view path) {
    try {
        // The copy supplies the terminating NUL that pugixml needs and a string_view does not
        // promise.
        return from.select_nodes(std::string(path).c_str());
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

std::string XmlNode::Name() const {
    return pugi::xml_node(node).name();
}

// Joins text and CDATA at every depth in document order: <a>x<b>y</b>z</a> gives "xyz".
std::string XmlNode::InnerText() const {
    std::string text;
    const pugi::xml_node self(node);
    // Walked without recursion, so that depth costs no stack.
    for (pugi::xml_node at = self.first_child(); at && at != self;) {
        if (IsText(at)) {
            text += at.value();
        }
        if (at.first_child()) {
            at = at.first_child();
            continue;
        }
        // Climbs to the nearest ancestor with something after it. Stopping at `self` keeps the
        // walk from running on into the siblings of the starting node.
        while (at != self && !at.next_sibling()) {
            at = at.parent();
        }
        if (at != self) {
            at = at.next_sibling();
        }
    }
    return text;
}

std::string XmlNode::Text() const {
    return Trimmed(InnerText());
}

// Leaves out the text of child elements: <a> x <b>y</b> z </a> gives "x  z", as only the outer
// white space is trimmed.
std::string XmlNode::OwnText() const {
    std::string text;
    for (const pugi::xml_node child : pugi::xml_node(node).children()) {
        if (IsText(child)) {
            text += child.value();
        }
    }
    return Trimmed(text);
}

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
    for (const pugi::xml_attribute attribute : pugi::xml_node(node).attributes()) {
        if (name == attribute.name()) {
            // An attribute that is present but empty gives an empty string, which differs from the
            // nullopt of a missing one.
            return attribute.value();
        }
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> XmlNode::Attributes() const {
    std::vector<std::pair<std::string, std::string>> all;
    for (const pugi::xml_attribute attribute : pugi::xml_node(node).attributes()) {
        all.emplace_back(attribute.name(), attribute.value());
    }
    return all;
}

std::optional<XmlNode> XmlNode::Child(std::string_view name) const {
    for (const pugi::xml_node child : pugi::xml_node(node).children()) {
        if (child.type() == pugi::node_element && name == child.name()) {
            return XmlNode(document, child.internal_object());
        }
    }
    return std::nullopt;
}

std::vector<XmlNode> XmlNode::Children() const {
    std::vector<XmlNode> elements;
    for (const pugi::xml_node child : pugi::xml_node(node).children()) {
        if (child.type() == pugi::node_element) {
            elements.emplace_back(document, child.internal_object());
        }
    }
    return elements;
}

// XmlElementReader depends on this and NextSibling passing over text and comments, since it treats
// whatever they return as the next element.
std::optional<XmlNode> XmlNode::FirstChild() const {
    for (pugi::xml_node child = pugi::xml_node(node).first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            return XmlNode(document, child.internal_object());
        }
    }
    return std::nullopt;
}

std::optional<XmlNode> XmlNode::NextSibling() const {
    for (pugi::xml_node next = pugi::xml_node(node).next_sibling(); next; next = next.next_sibling()) {
        if (next.type() == pugi::node_element) {
            return XmlNode(document, next.internal_object());
        }
    }
    return std::nullopt;
}

std::vector<XmlNode> XmlNode::Select(std::string_view path) const {
    std::vector<XmlNode> elements;
    for (const pugi::xpath_node& found : Query(pugi::xml_node(node), path)) {
        // A path that ends in an attribute or in text(), such as "item/@id", adds nothing here;
        // Value is the way to read an attribute.
        if (found.node().type() == pugi::node_element && !found.attribute()) {
            elements.emplace_back(document, found.node().internal_object());
        }
    }
    return elements;
}

std::optional<XmlNode> XmlNode::SelectOne(std::string_view path) const {
    std::vector<XmlNode> elements = Select(path);
    if (elements.empty()) {
        return std::nullopt;
    }
    return std::move(elements.front());
}

// Takes the first match that is an attribute or an element. "item/@id" gives the attribute as it
// stands, while "item" gives all text within the element, trimmed; text nodes matched by the path
// are passed over.
std::optional<std::string> XmlNode::Value(std::string_view path) const {
    for (const pugi::xpath_node& found : Query(pugi::xml_node(node), path)) {
        if (found.attribute()) {
            return found.attribute().value();
        }
        if (found.node().type() == pugi::node_element) {
            return XmlNode(document, found.node().internal_object()).Text();
        }
    }
    return std::nullopt;
}

}  // namespace platform
