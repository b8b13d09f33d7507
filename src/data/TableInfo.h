#pragma once
// One table skin that the player owns, named by its id.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace spades {

class TableInfo {
public:
    TableInfo() = default;
    explicit TableInfo(std::string id) : id(std::move(id)) {}

    // The id, or the empty text when it is unset.
    std::string ToString() const { return id.value_or(""); }
    nlohmann::ordered_json ToDictionary() const;

    // Tables from a list of maps, each once, in the order in which their ids first occur; a map without
    // "id" names the table with the empty id, and an element that is not a map is passed over. None
    // when there is no list.
    static std::optional<std::vector<TableInfo>> ObjListToArray(const nlohmann::ordered_json& list);

    bool operator==(const TableInfo&) const = default;

    std::optional<std::string> id;
};

}  // namespace spades
