#pragma once
// The address of one document: a collection and a document id, both short names of letters, digits, '_' and
// '-'.

#include <optional>
#include <string>
#include <string_view>

namespace protocol {

struct DocumentPath {
    std::string collection;
    std::string id;

    std::string Text() const { return collection + "/" + id; }
    bool operator==(const DocumentPath&) const = default;
    auto operator<=>(const DocumentPath&) const = default;

    // Reads "collection/id"; anything else, or a name with other characters, gives none.
    static std::optional<DocumentPath> Parse(std::string_view text);
    static bool IsName(std::string_view name);
};

}  // namespace protocol
