#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "ui/Wording.h"

namespace {

using spades::Wording;

// The language's texts by "Group/Name", looked up as the templates' texts are.
void UseLanguage(std::map<std::string, std::string> texts) {
    engine::Templates::SetTextLookup(
        [texts = std::move(texts)](std::string_view group,
                                   std::string_view name) -> std::optional<std::string> {
            const auto found = texts.find(std::string(group) + "/" + std::string(name));
            return found == texts.end() ? std::nullopt : std::optional(found->second);
        });
}

class WordingTest : public testing::Test {
protected:
    void TearDown() override { engine::Templates::SetTextLookup({}); }
};

TEST_F(WordingTest, TakesTheLanguagesTextAndKeepsItsOwnWhereTheLanguageHasNone) {
    constexpr Wording title{"MainMenu", "LoginTitle", "Login or Create a profile?"};
    constexpr Wording alert{"Popup", "Alert", "ALERT"};
    EXPECT_EQ(title.Text(), "Login or Create a profile?") << "no language read yet";
    UseLanguage({{"MainMenu/LoginTitle", "¿Iniciar sesión o crear un perfil?"}});
    EXPECT_EQ(title.Text(), "¿Iniciar sesión o crear un perfil?");
    EXPECT_EQ(alert.Text(), "ALERT") << "a key the language lacks";
}

// A translation whose places don't fit the values must not stop the screen that shows it.
TEST_F(WordingTest, FillsItsPlacesAndFallsBackToItsOwnWhenATranslationsPlacesDontFit) {
    constexpr Wording hand{"GameSimulation", "Hand", "HAND {}"};
    constexpr Wording bid{"BidScreen", "PartnerBid", "Partner's Bid: {} - Poss: {}"};
    const struct {
        const char* translation;
        std::string expected;
    } cases[] = {
        {"MANO {}", "MANO 3"},   {"{0} MANO", "3 MANO"}, {"MANO {} de {}", "HAND 3"},  // one place too many
        {"MANO {", "HAND 3"},                                                          // not a pattern at all
        {"MANO {:q}", "HAND 3"},  // a form that numbers don't have
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.translation);
        UseLanguage({{"GameSimulation/Hand", each.translation}});
        EXPECT_EQ(hand.Format(3), each.expected);
    }
    UseLanguage({});
    EXPECT_EQ(bid.Format("4", "--"), "Partner's Bid: 4 - Poss: --");
}

}  // namespace
