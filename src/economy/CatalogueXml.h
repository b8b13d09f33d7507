#pragma once
// A catalogue document read with its texts exactly as written, whose lists take every child element as
// an entry whatever its name.

#include <optional>
#include <string_view>
#include <vector>

#include "data/RawXml.h"
#include "platform/Result.h"
#include "platform/XmlDocument.h"

namespace spades {

class CatalogueXml {
public:
    // Far more than a catalogue ever holds; a larger answer is refused before it is read.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    static platform::Result<CatalogueXml> Parse(std::string_view text);

    RawXml::Element Root() const { return raw.Root(); }
    // Every child element of the root's first child of that name, in document order; none when the
    // root has no such child.
    std::optional<std::vector<RawXml::Element>> List(std::string_view name) const;

private:
    CatalogueXml(RawXml raw, platform::XmlDocument tree) : raw(std::move(raw)), tree(std::move(tree)) {}

    RawXml raw;
    // The same document, for the names of the list's entries in their order.
    platform::XmlDocument tree;
};

}  // namespace spades
