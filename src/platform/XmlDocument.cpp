#include "platform/XmlDocument.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/XmlEntities.h"

namespace platform {

namespace {

// Escapes are decoded by XmlEntities rather than by the parser, so that a reference to a character that
// XML forbids (a NUL would cut the text short) fails the document instead of corrupting it.
constexpr unsigned kParseOptions = pugi::parse_default & ~pugi::parse_escapes;

std::string DecodeInto(pugi::xml_node node) {
    if (node.type() == pugi::node_pcdata) {
        Result<std::string> text = XmlEntities::Decode(node.value());
        if (!text) {
            return text.Error();
        }
        node.set_value(text.Value().c_str());
    }
    for (pugi::xml_attribute attribute : node.attributes()) {
        Result<std::string> value = XmlEntities::Decode(attribute.value());
        if (!value) {
            return value.Error();
        }
        attribute.set_value(value.Value().c_str());
    }
    return {};
}

// One pass over every node, without recursion: checks the nesting and decodes the escapes.
std::string Settle(pugi::xml_document& document, int maxDepth) {
    int depth = 0;
    for (pugi::xml_node at = document.first_child(); at;) {
        if (at.type() == pugi::node_element && depth >= maxDepth) {
            return fmt::format("the document nests deeper than {} elements", maxDepth);
        }
        if (std::string problem = DecodeInto(at); !problem.empty()) {
            return problem;
        }
        if (at.first_child()) {
            at = at.first_child();
            ++depth;
            continue;
        }
        while (at && !at.next_sibling()) {
            at = at.parent();
            --depth;
        }
        if (at) {
            at = at.next_sibling();
        }
    }
    return {};
}

}  // namespace

Result<XmlDocument> XmlDocument::Parse(std::string_view text, XmlLimits limits) {
    if (text.size() > limits.bytes) {
        return Result<XmlDocument>::Failure(
            fmt::format("the document is larger than {} bytes", limits.bytes));
    }
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result parsed = document->load_buffer(text.data(), text.size(), kParseOptions);
    if (!parsed) {
        return Result<XmlDocument>::Failure(fmt::format("the document is not well-formed XML: {} at byte {}",
                                                        parsed.description(), parsed.offset));
    }
    if (std::string problem = Settle(*document, limits.depth); !problem.empty()) {
        return Result<XmlDocument>::Failure(std::move(problem));
    }
    pugi::xml_node_struct* const root = document->internal_object();
    return Result<XmlDocument>::Success(XmlDocument(XmlNode(std::move(document), root)));
}

XmlNode XmlDocument::Root() const {
    // A parsed document always has a root element: the parser refuses one without.
    const std::optional<XmlNode> root = document.FirstChild();
    return *root;
}

}  // namespace platform
