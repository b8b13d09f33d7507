#include "data/RawXml.h"

#include <pugixml.hpp>

#include "platform/XmlDocument.h"

namespace spades {
namespace {

constexpr unsigned kKeepEntities = pugi::parse_default & ~pugi::parse_escapes;
constexpr std::string_view kWhiteSpace = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

platform::Result<RawXml> RawXml::Parse(std::string_view text, std::size_t maxBytes) {
    const auto checked = platform::XmlDocument::Parse(text, {.bytes = maxBytes});
    if (!checked) {
        return platform::Result<RawXml>::Failure(checked.Error());
    }
    auto document = std::make_shared<pugi::xml_document>();
    if (!document->load_buffer(text.data(), text.size(), kKeepEntities)) {
        return platform::Result<RawXml>::Failure("the document is not well-formed XML");
    }
    return platform::Result<RawXml>::Success(RawXml(std::move(document)));
}

RawXml::Element RawXml::Root() const {
    return Element(document, document->document_element().internal_object());
}

std::string RawXml::Element::Name() const {
    return pugi::xml_node(node).name();
}

std::string RawXml::Element::Text() const {
    std::string text;
    for (pugi::xml_node child : pugi::xml_node(node).children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        }
    }
    return std::string(Trimmed(text));
}

std::optional<RawXml::Element> RawXml::Element::Child(std::string_view name) const {
    for (pugi::xml_node child : pugi::xml_node(node).children()) {
        if (child.type() == pugi::node_element && name == child.name()) {
            return Element(document, child.internal_object());
        }
    }
    return std::nullopt;
}

std::vector<RawXml::Element> RawXml::Element::Children(std::string_view name) const {
    std::vector<Element> found;
    for (pugi::xml_node child : pugi::xml_node(node).children()) {
        if (child.type() == pugi::node_element && name == child.name()) {
            found.emplace_back(document, child.internal_object());
        }
    }
    return found;
}

std::vector<RawXml::Element> RawXml::Element::Elements() const {
    std::vector<Element> found;
    for (pugi::xml_node child : pugi::xml_node(node).children()) {
        if (child.type() == pugi::node_element) {
            found.emplace_back(document, child.internal_object());
        }
    }
    return found;
}

}  // namespace spades
