#pragma once
// One value of the preference file with its type code, and the text by which the file holds it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace spades {

using PrefValue = std::variant<std::string, bool, std::int32_t, float, double>;

// The type codes stored with every entry; their numbers are part of the file.
enum class SystemDataTypes { String = 0, Boolean = 1, Int32 = 2, Single = 3, Double = 4 };

class PrefValues {
public:
    static SystemDataTypes TypeOf(const PrefValue& value);

    // Numbers are written with a point whatever the player's locale, so that a save moved between
    // devices, or read after a change of language, means the same.
    static std::string TextOf(const PrefValue& value);

    // The value that a text of the given type stands for; a number may have a point or a comma, because
    // older saves wrote the decimal separator of the player's locale.
    static std::optional<PrefValue> Parse(SystemDataTypes type, std::string_view text);

    static std::optional<SystemDataTypes> TypeFromCode(std::string_view code);
    static std::optional<std::int32_t> ParseInt(std::string_view text);
};

}  // namespace spades
