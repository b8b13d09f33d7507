#include <QQuickItem>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "data/LocalizationController.h"
#include "engine/TemplateView.h"
#include "engine/Templates.h"
#include "ui/ShellScene.h"
#include "ui/UIBase.h"

namespace uitest {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

const std::filesystem::path kResources = SPADES_RESOURCES;
constexpr const char* kLanguages[] = {"en", "es"};
// What a template's items show of their own: labels and buttons, and the hint of an empty field.
constexpr const char* kWordingProperties[] = {"text", "placeholderText"};

Table ReadLanguage(const std::string& language, std::string& problems) {
    std::ifstream in(kResources / (std::string(spades::LocalizationController::kFilePrefix) + language));
    std::stringstream file;
    file << in.rdbuf();
    return spades::LocalizationController::Parse(
        file.str(),
        [&problems](spades::LogLevel, std::string_view line) { problems += std::string(line) + "\n"; });
}

std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

// Numbers the game writes over (a coin count) are not wording.
bool IsWording(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

void CollectWording(const QQuickItem& item, std::set<std::string>& wording) {
    for (const char* property : kWordingProperties) {
        const QVariant value = item.property(property);
        if (value.typeId() == QMetaType::QString && IsWording(value.toString())) {
            wording.insert(value.toString().toStdString());
        }
    }
    for (const QQuickItem* child : item.childItems()) {
        CollectWording(*child, wording);
    }
}

// The wording of a screen's template, made under the canvas's dynamic objects and gone again.
void CollectScreenWording(const std::string& path, std::set<std::string>& wording) {
    const auto made = engine::Templates::Instantiate<engine::Object>(path, spades::UIBase::DynamicObjects());
    ASSERT_TRUE(made) << path;
    CollectWording(*engine::TemplateView::ItemFor(made.Get()), wording);
    engine::Scene::Destroy(made);
}

// The table's own screens and dialogs; the rest of the table's templates are its scene's parts.
constexpr const char* kTableScreens[] = {
    "Prefabs/Game/PauseMenu", "Prefabs/Game/RenegReview",        "Prefabs/Game/PlayerBlindBidDialog",
    "Prefabs/Game/BidScreen", "Prefabs/Game/PlayerAdjustBid",    "Prefabs/Game/HouseRulesViewer",
    "Prefabs/Game/Results",   "Prefabs/Game/ResultsMultiplayer", "Prefabs/Game/PlayButton",
};

// Every screen and popup template of the game, by resource path.
std::vector<std::string> ScreenTemplates() {
    std::vector<std::string> paths(std::begin(kTableScreens), std::end(kTableScreens));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kResources / "Prefabs/UI")) {
        if (entry.path().extension() == ".qml") {
            paths.push_back(std::filesystem::relative(entry.path(), kResources).replace_extension().string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

class LanguageFiles : public ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        std::filesystem::create_directory_symlink(kResources / "Prefabs/Game", folder / "Prefabs/Game");
    }
};

// A new template's wording, and a new key of one language, need their texts in every language file.
TEST_F(LanguageFiles, GiveEveryTemplatesWordingInEachLanguageUnderTheSameKeys) {
    std::string problems;
    const Table english = ReadLanguage("en", problems);
    ASSERT_FALSE(english.empty());
    std::set<std::string> englishTexts;
    for (const auto& [key, text] : english) {
        englishTexts.insert(WithLineBreaks(text));
    }
    for (const std::string& path : ScreenTemplates()) {
        std::set<std::string> wording;
        ASSERT_NO_FATAL_FAILURE(CollectScreenWording(path, wording));
        for (const std::string& text : wording) {
            EXPECT_TRUE(englishTexts.contains(text))
                << path << " shows \"" << text << "\", which no key of gametext-en holds";
        }
    }
    for (const char* language : kLanguages) {
        const Table table = ReadLanguage(language, problems);
        for (const auto& [key, text] : english) {
            EXPECT_TRUE(table.contains(key)) << "gametext-" << language << " lacks " << key;
        }
        for (const auto& [key, text] : table) {
            EXPECT_TRUE(english.contains(key))
                << "gametext-" << language << " has " << key << ", which gametext-en lacks";
        }
    }
    EXPECT_EQ(problems, "");
}

// Every screen but the rooms', by the start of their paths. The rooms' screens join the list once their
// wording is named.
constexpr std::string_view kNamedWording[] = {
    "Prefabs/UI/MainMenu",
    "Prefabs/UI/Announcement",
    "Prefabs/UI/Credits",
    "Prefabs/UI/DebugLogger",
    "Prefabs/UI/PushNotificationInfoAndroid",
    "Prefabs/UI/PlayerCard",
    "Prefabs/UI/Popup/",
    "Prefabs/UI/Options/",
    "Prefabs/UI/Leaderboard/",
    "Prefabs/UI/Store/",
    "Prefabs/UI/VIP/",
    "Prefabs/UI/Goal",
    "Prefabs/UI/Locations",
    "Prefabs/UI/Ads/",
    "Prefabs/UI/FullScreenVideo",
    "Prefabs/UI/ScreenFlash",
    "Prefabs/UI/Share",
    "Prefabs/Game/",
};

// Wording that the template holds without a name of its own can't be looked up, and so would stay in
// English in every language: made with the Spanish texts, no template may show an English text that
// Spanish words otherwise.
TEST_F(LanguageFiles, ReachEveryTemplateWordingThroughItsName) {
    std::string problems;
    const Table english = ReadLanguage("en", problems);
    const Table spanish = ReadLanguage("es", problems);
    std::map<std::string, std::string> translated;  // an English text, by what Spanish makes of it
    for (const auto& [key, text] : english) {
        const auto other = spanish.find(key);
        if (other != spanish.end() && other->second != text) {
            translated.emplace(WithLineBreaks(text), key);
        }
    }
    engine::Templates::SetTextLookup([&spanish](std::string_view templateName, std::string_view objectName) {
        const auto found = spanish.find(std::string(templateName) + "/" + std::string(objectName));
        return found != spanish.end() ? std::optional<std::string>(WithLineBreaks(found->second))
                                      : std::nullopt;
    });
    for (const std::string& path : ScreenTemplates()) {
        if (std::none_of(std::begin(kNamedWording), std::end(kNamedWording),
                         [&path](std::string_view start) { return path.starts_with(start); })) {
            continue;
        }
        std::set<std::string> wording;
        ASSERT_NO_FATAL_FAILURE(CollectScreenWording(path, wording));
        for (const std::string& text : wording) {
            const auto english = translated.find(text);
            EXPECT_TRUE(english == translated.end())
                << path << " still shows \"" << text << "\" in Spanish (the text of " << english->second
                << ")";
        }
    }
    engine::Templates::SetTextLookup({});
}

}  // namespace
}  // namespace uitest
