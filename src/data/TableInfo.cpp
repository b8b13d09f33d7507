/*
 * Turns table skins into JSON maps and reads them back from a JSON list, dropping repeated ids.
 */
#include "data/TableInfo.h"

#include <set>

#include "data/JsonValues.h"

namespace spades {

namespace {
constexpr const char* kId = "id";
}

// An unset id is written as empty text, so it reads back as a set, empty id, which compares
// unequal to the unset one.
nlohmann::ordered_json TableInfo::ToDictionary() const {
    return {{kId, ToString()}};
}

std::optional<std::vector<TableInfo>> TableInfo::ObjListToArray(const nlohmann::ordered_json& list) {
    if (!list.is_array()) {
        return std::nullopt;
    }
    std::vector<TableInfo> tables;
    std::set<std::string, std::less<>> seen;
    for (const auto& element : list) {
        if (!element.is_object()) {
            continue;
        }
        const auto found = element.find(kId);
        std::string id = found == element.end() ? "" : JsonValues::Text(*found).value_or("");
        // The set takes a copy before the id is moved into the table. Ids b, a, b give the tables
        // b, a.
        if (seen.insert(id).second) {
            tables.emplace_back(std::move(id));
        }
    }
    return tables;
}

}  // namespace spades
