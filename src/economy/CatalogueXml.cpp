/*
 * Parses the same text twice, once for the exact texts and once for the order of child names, and
 * List joins the two views. Either parse failing fails the whole document.
 */
#include "economy/CatalogueXml.h"

#include <map>
#include <string>

namespace spades {

platform::Result<CatalogueXml> CatalogueXml::Parse(std::string_view text) {
    // Runs first, so its error is the one reported when both parsers would refuse the text.
    auto raw = RawXml::Parse(text, kMaxBytes);
    if (!raw) {
        return platform::Result<CatalogueXml>::Failure(raw.Error());
    }
    auto tree = platform::XmlDocument::Parse(text, {.bytes = kMaxBytes});
    if (!tree) {
        return platform::Result<CatalogueXml>::Failure(tree.Error());
    }
    return platform::Result<CatalogueXml>::Success(
        CatalogueXml(std::move(raw).Value(), std::move(tree).Value()));
}

std::optional<std::vector<RawXml::Element>> CatalogueXml::List(std::string_view name) const {
    const auto rawList = raw.Root().Child(name);
    const auto treeList = tree.Root().Child(name);
    if (!rawList || !treeList) {
        return std::nullopt;
    }
    // The n-th entry of a name in the tree is the n-th child of that name in the raw document.
    std::map<std::string, std::size_t, std::less<>> seen;
    std::vector<RawXml::Element> entries;
    for (const platform::XmlNode& node : treeList->Children()) {
        const std::string entryName = node.Name();
        const std::vector<RawXml::Element> sameName = rawList->Children(entryName);
        // Counts per name: for children A, B, A the picks are A[0], B[0] and A[1], which restores
        // document order across mixed names.
        const std::size_t index = seen[entryName]++;
        // An entry that the raw view does not have is left out.
        if (index < sameName.size()) {
            entries.push_back(sameName[index]);
        }
    }
    return entries;
}

}  // namespace spades
