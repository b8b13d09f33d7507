/*
 * Walks the parsed tree depth first, keeping the path from the root to the current element in
 * place of recursion.
 */
#include "platform/XmlElementReader.h"

namespace platform {

Result<XmlElementReader> XmlElementReader::Open(std::string_view text, XmlLimits limits) {
    Result<XmlDocument> document = XmlDocument::Parse(text, limits);
    if (!document) {
        return Result<XmlElementReader>::Failure(document.Error());
    }
    return Result<XmlElementReader>::Success(XmlElementReader(std::move(document).Value()));
}

bool XmlElementReader::Next() {
    if (!started) {
        started = true;
        path.push_back(document.Root());
        return true;
    }
    // `started` stays true after the end, so further calls keep returning false.
    if (path.empty()) {
        return false;
    }
    if (std::optional<XmlNode> child = path.back().FirstChild()) {
        path.push_back(std::move(*child));
        return true;
    }
    // In a(b(c), d), leaving c pops it and replaces b with d; leaving d pops everything and ends
    // the walk.
    while (!path.empty()) {
        if (std::optional<XmlNode> sibling = path.back().NextSibling()) {
            path.back() = std::move(*sibling);
            return true;
        }
        path.pop_back();
    }
    return false;
}

}  // namespace platform
