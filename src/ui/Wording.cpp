/*
 * Looks a text up by group and name and fills in its values, falling back from the language's
 * wording to the game's own.
 */
#include "ui/Wording.h"

#include "engine/Log.h"
#include "engine/Templates.h"

namespace spades {

std::string Wording::Text() const {
    return engine::Templates::LookUpText(group, name).value_or(std::string(own));
}

std::string Wording::Fill(const std::string& pattern, fmt::format_args args) const {
    try {
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error& error) {
        engine::Log::Warning("The text '{}/{}' doesn't fit its values ({}); the game's own stands", group,
                             name, error.what());
    }
    // Own wording that doesn't fit either is returned unfilled, so no format error leaves this
    // method.
    try {
        return fmt::vformat(own, args);
    } catch (const fmt::format_error&) {
        return std::string(own);
    }
}

}  // namespace spades
