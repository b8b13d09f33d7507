#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/account/ProfanityFilter.h"

namespace {

using spades::ProfanityFilter;

struct Case {
    const char* text;
    std::vector<std::string> offending;  // as typed; empty for an innocent text
};

// Innocent names and places that hold an offending word inside them, or read like one, pass; the plain
// words, their usual disguises and their compounds are caught.
TEST(ProfanityFilter, PassesInnocentNamesAndPlacesAndFindsTheOffendingWords) {
    const Case cases[] = {
        // Towns and names with a word inside them.
        {"Scunthorpe", {}},
        {"Penistone", {}},
        {"Dick", {}},
        {"Cass", {}},
        {"Cassandra Dickinson", {}},
        {"Hancock", {}},
        {"Cockburnspath", {}},
        {"Middlesex", {}},
        {"Essex", {}},
        {"Clitheroe", {}},
        {"Shitterton", {}},
        {"Bitche", {}},
        {"Twatt, Orkney", {}},
        {"Cunter", {}},
        {"Dildo, Newfoundland", {}},
        {"Wank", {}},
        {"Pisa", {}},
        {"Tok Pisin", {}},
        {"Slutsk", {}},
        {"Kshitij", {}},
        {"Parikshit", {}},
        {"Nazir", {}},
        {"Therapist", {}},
        {"Snigger", {}},
        {"Massachusetts", {}},
        {"Kike Enrique", {}},
        {"Pornthip", {}},
        // Letters outside ASCII, numbers and initials.
        {"Zoë Ñúñez", {}},
        {"São Paulo", {}},
        {"Москва", {}},
        {"Route 66", {}},
        {"J. R. R. Tolkien", {}},
        {"McDonald", {}},
        {"", {}},
        // The plain words, in any case, and more than one.
        {"fuck", {"fuck"}},
        {"SHIT", {"SHIT"}},
        {"Big Bitch", {"Bitch"}},
        {"cunt and whore", {"cunt", "whore"}},
        {"puta madre", {"puta"}},
        {"Mierda", {"Mierda"}},
        // Disguises: stand-ins, repeated letters, spaced letters.
        {"sh1t", {"sh1t"}},
        {"5lut", {"5lut"}},
        {"$h!t", {"$h!t"}},
        {"fuuuuck", {"fuuuuck"}},
        {"f u c k", {"f u c k"}},
        {"S.H.I.T", {"S.H.I.T"}},
        // Endings, leads and compounds, also of words that pass alone.
        {"fucking", {"fucking"}},
        {"Motherfuckers", {"Motherfuckers"}},
        {"BullShit", {"BullShit"}},
        {"shitty", {"shitty"}},
        {"dickhead", {"dickhead"}},
        {"a$$hole", {"a$$hole"}},
        {"Dumbass", {"Dumbass"}},
        {"CoolShitGuy", {"Shit"}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ProfanityFilter::OffendingParts(each.text), each.offending) << "\"" << each.text << "\"";
        EXPECT_EQ(ProfanityFilter::IsClean(each.text), each.offending.empty()) << "\"" << each.text << "\"";
    }
}

}  // namespace
