#pragma once
// A whole XML document from outside (the remote configuration, the news, the locations), parsed within
// limits so that a malformed, huge or deeply nested document is a clear failure and never a crash.

#include <cstddef>
#include <string_view>

#include "platform/Result.h"
#include "platform/XmlNode.h"

namespace platform {

struct XmlLimits {
    std::size_t bytes = 4 * 1024 * 1024;
    int depth = 64;
};

class XmlDocument {
public:
    static Result<XmlDocument> Parse(std::string_view text, XmlLimits limits = {});

    // The document itself: paths from it start with the root element's name ("root/Valkrin/location").
    const XmlNode& Document() const { return document; }
    // The root element.
    XmlNode Root() const;

    std::vector<XmlNode> Select(std::string_view path) const { return document.Select(path); }
    std::optional<XmlNode> SelectOne(std::string_view path) const { return document.SelectOne(path); }
    std::optional<std::string> Value(std::string_view path) const { return document.Value(path); }

private:
    explicit XmlDocument(XmlNode document) : document(std::move(document)) {}

    XmlNode document;
};

}  // namespace platform
