#include "app/Scenes.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/IntentShare.h"
#include "ads/ShareSheet.h"
#include "app/GameServices.h"
#include "app/LanguageTexts.h"
#include "app/SaveHolder.h"
#include "engine/DeviceReports.h"
#include "engine/LinkInbox.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "game/rules/PseudoRandom.h"
#include "game/table/GameChatEmoticonsHandler.h"
#include "game/table/ResultsScreen.h"
#include "platform/Reachability.h"
#include "ui/OfflineManager.h"
#include "ui/ScreenManager.h"
#include "ui/SplashPanelController.h"
#include "ui/chat/SmackTalk.h"
#include "ui/lobby/MultiplayerInvitedUI.h"
#include "ui/locations/BankMenu.h"
#include "ui/locations/RewardMiniGame.h"
#include "ui/menus/MainMenu.h"
#include "ui/news/AnnouncementController.h"
#include "ui/news/DeepLinkHandler.h"
#include "ui/news/IncomingLinks.h"
#include "ui/news/MoreGamesMenu.h"
#include "ui/news/ShareScreenshotController.h"
#include "ui/news/ShareSheetUI.h"
#include "ui/options/OptionsMenu.h"
#include "ui/profile/ProfileMenu.h"
#include "ui/store/AvatarBling.h"
#include "ui/store/Decks.h"
#include "ui/store/StoreMenu.h"
#include "ui/store/TableSelectionMenu.h"
#include "ui/widgets/ButtonExtraEvents.h"
#include "ui/widgets/MaterialOffsetAnimator.h"

namespace spades {
namespace {

constexpr auto kSplashTemplate = "Prefabs/Scenes/Splash";
constexpr auto kSplashPicture = "Images/Backgrounds/Splash";
// The haze over the city drifts across the room once in about four minutes, while the player uses the
// screen; left alone that long, it stands.
constexpr float kCloudsSpeed = 1.0f / 240;
constexpr double kCloudsRestAfter = 3;

// What the game was started with, for the main scene that the splash scene builds.
std::optional<LaunchOptions> launched;
// Links from a second start on the same data folder, for the whole run.
std::unique_ptr<engine::LinkInbox> inbox;

}  // namespace

void Scenes::SeedTheDealWithTheEngine() {
    static bool following = false;
    if (std::exchange(following, true)) {
        return;
    }
    engine::Random::Follow([](std::uint64_t seed) {
        // The deal's seed is 32 bits wide on every device: only the low bits of a longer one count.
        PseudoRandom::SetSeed(static_cast<std::int32_t>(static_cast<std::uint32_t>(seed)));
    });
}

void Scenes::BuildSplash(const LaunchOptions& options) {
    SeedTheDealWithTheEngine();
    launched = options;
    inbox = engine::LinkInbox::Open(options.dataFolder);
    // The link the game was started with waits, with any others, for the main scene's router.
    if (!options.link.empty()) {
        engine::DeviceReports::ReportLink(options.link);
    }
    GameServices::Open(options);
    LanguageTexts::Open();
    ButtonExtraEvents::PutOnKitButtons();
    SaveHolder::Open(options.dataFolder);
    // The services that need nothing of the main scene start here, during the splash, and outlive it.
    GameServices::StartDuringSplash(options);
    engine::Scene::Create<OfflineManager>(nullptr,
                                          platform::MakeInterfaceReachability(options.settings.server));
    engine::Templates::Instantiate<SplashPanelController>(kSplashTemplate, nullptr,
                                                          std::vector<std::string>{kSplashPicture},
                                                          kSplashSeconds, &Scenes::BuildMain);
}

void Scenes::BuildMain() {
    const auto root = engine::Templates::Instantiate<engine::Object>("Prefabs/Scenes/CanvasUIRoot", nullptr);
    engine::Scene::Create<MaterialOffsetAnimator>(root.Get(), root->Find<engine::ScrollingImage>("Clouds"),
                                                  kCloudsSpeed, kCloudsRestAfter);
    engine::Templates::Instantiate<engine::Object>("Prefabs/Scenes/DynamicObjects", root.Get());
    engine::Scene::Create<ScreenManager>(nullptr, [] { MainMenu::ShowUI(); });
    OptionsMenu::ShowProfileMenu = [] { ProfileMenu::ShowUI(); };
    OptionsMenu::ShowTableCollection = [] { TableSelectionMenu::ShowUI(); };
    OptionsMenu::ShowDeckChooser = [] { Decks::ShowUI(DisplayMode::Selection); };
    OptionsMenu::ShowAvatarBling = [] { AvatarBling::ShowUI(); };
    OptionsMenu::ShowSmackTalk = [] { SmackTalk::ShowUI(SmackTalk::DisplayMode::All); };
    ResultsScreen::ShowCoinGame = [](ResultsScreen::CoinGameEnd onEnd) {
        RewardMiniGame::Show(
            PopupType::PopupMiniGame,
            [onEnd = std::move(onEnd)](RewardMiniGame::ResultCode) { onEnd(RewardMiniGame::RewardAmount); });
    };
    MultiplayerInvitedUI::StartGame = &MainMenu::StartMultiplayerGame;
    StoreMenu::ShowBank = [] { BankMenu::ShowUI(); };
    StoreMenu::ShowSmackTalk = [] { SmackTalk::ShowUI(SmackTalk::DisplayMode::All); };
    // One picker at a time, however fast the chat button is tapped.
    GameChatEmoticonsHandler::ShowPicker = [] {
        const auto open = SmackTalk::Instance();
        if (!open || open->Mode() != SmackTalk::DisplayMode::Selected) {
            SmackTalk::ShowUI(SmackTalk::DisplayMode::Selected);
        }
    };
    StoreMenu::ShowMoreGames = [] { MoreGamesMenu::ShowUI(); };
    StartNewsAndSharing(launched->settings);
    GameServices::StartWithMainScene(*launched);
}

// The router, the news and the share sheet; the news routine's first run opens the popup over the main
// menu, once the document has arrived.
void Scenes::StartNewsAndSharing(const AppSettings& settings) {
    engine::Scene::Create<DeepLinkHandler>(nullptr);
    engine::Scene::Create<IncomingLinks>(nullptr);
    ShareSheet::Install(&ShareSheetUI::Show);
    IntentShare::StoreLink = settings.storePage;
    ShareScreenshotController::WebsiteUrl = settings.website;
    AnnouncementController::Install(platform::MakeNetworkHttpClient(),
                                    settings.Address(AnnouncementController::kDocumentName));
    AnnouncementController::ShowAnnouncement();
}

}  // namespace spades
