#pragma once
// Walks the elements of an XML document one by one in document order, for the catalogues that are read
// entry by entry: each element with its name, depth, attributes and text.

#include <string_view>
#include <vector>

#include "platform/XmlDocument.h"

namespace platform {

class XmlElementReader {
public:
    static Result<XmlElementReader> Open(std::string_view text, XmlLimits limits = {});

    // Moves to the next element, the root first; false once every element has been read.
    bool Next();

    // Of the current element. The root is at depth 0, its children at 1.
    const XmlNode& Element() const { return path.back(); }
    int Depth() const { return static_cast<int>(path.size()) - 1; }
    std::string Name() const { return Element().Name(); }
    std::optional<std::string> Attribute(std::string_view name) const { return Element().Attribute(name); }
    // The text directly inside the element, with surrounding white space removed.
    std::string Text() const { return Element().OwnText(); }

private:
    explicit XmlElementReader(XmlDocument document) : document(std::move(document)) {}

    XmlDocument document;
    // From the root down to the current element; empty before the first and after the last.
    std::vector<XmlNode> path;
    bool started = false;
};

}  // namespace platform
