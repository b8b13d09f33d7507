/*
 * Creates the long-lived objects of a run and wires them together in stages: analytics, then
 * sound, configuration and server time, then the economy, the promotion and the accounts. The
 * addresses and the platform come from the launch options' settings. Most of the small functions
 * at the top are handed over as callbacks, through which the objects show popups, keep the sound
 * settings or fetch a picture. Accounts start only when the save's preferences exist and the
 * device id can be kept; the economy starts either way.
 */
#include "app/GameServices.h"

#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "ads/AdvertController.h"
#include "ads/AppOpenAdManager.h"
#include "ads/GamesFeatures.h"
#include "ads/MoreGamesManager.h"
#include "ads/VkScreenShotManager.h"
#include "app/InviteLinks.h"
#include "app/OnlineServices.h"
#include "app/SaveHolder.h"
#include "data/DataFetcher.h"
#include "data/LocalDataManager.h"
#include "economy/CoinManager.h"
#include "economy/DecksManager.h"
#include "economy/GoalHandler.h"
#include "economy/LocationHandler.h"
#include "economy/PurchaseHandler.h"
#include "economy/TableManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "game/loop/GameSimulation.h"
#include "multiplayer/SmackTalkManager.h"
#include "platform/DeviceId.h"
#include "platform/EventWait.h"
#include "platform/Gallery.h"
#include "platform/HttpClient.h"
#include "platform/Reachability.h"
#include "platform/ServerCloudAuth.h"
#include "platform/ServerDocumentDatabase.h"
#include "services/AnalyticsController.h"
#include "services/CloudLeaderboardHandler.h"
#include "services/CloudServerHandler.h"
#include "services/EconomyLink.h"
#include "services/GamesPlatformHandler.h"
#include "services/LeaderboardManager.h"
#include "services/PlayerDataController.h"
#include "services/ProfileHandler.h"
#include "services/PushNotificator.h"
#include "services/ServerDataTimeHandler.h"
#include "services/SocialManager.h"
#include "ui/AudioController.h"
#include "ui/PopupUI.h"
#include "ui/account/RegisterScreen.h"
#include "ui/locations/LocationBackgroundHandler.h"
#include "ui/news/ShareScreenshotController.h"
#include "ui/options/WebPages.h"
#include "ui/player/PlayerPictures.h"
#include "ui/player/ProfileDisplayUI.h"

namespace spades {
namespace {

// An unknown platform name is no reason to stop: it is logged and Android is used. The name is
// looked up anew on each call, so the warning appears once for every object that is given the
// platform.
BuildPlatform PlatformOf(const AppSettings& settings) {
    if (const auto platform = PlatformNamed(settings.platform)) {
        return *platform;
    }
    engine::Log::Warning("the build platform '{}' is not one the game knows: it runs as {}",
                         settings.platform, PlatformName(BuildPlatform::Android));
    return BuildPlatform::Android;
}

// The sound settings of the save holder, when it has been made; the defaults otherwise.
SoundSettings SavedSound() {
    const LocalDataManager* save = LocalDataManager::Instance();
    if (save == nullptr) {
        return {};
    }
    // These are copies: later changes to the sound travel back to the save through KeepSound, not
    // through this value.
    return {.soundOn = save->SoundOn,
            .musicLoop = save->MusicLoop,
            .musicVolume = save->MusicVolume,
            .sfxVolume = save->SfxVolume,
            .playingSongIndex = save->PlayingSongIndex};
}

// What the configuration document sets for the online table and the ad front; what it leaves out keeps
// their own defaults.
void UseConfiguration(const DataFetcher& configuration) {
    // Both targets are static members, so a value can be set before a simulation or the ad
    // controller exists. An absent value is skipped instead of being written as zero.
    if (configuration.MultiplayerFreezeWaitTime) {
        GameSimulation::MultiplayerFreezeWaitTime = *configuration.MultiplayerFreezeWaitTime;
    }
    if (configuration.RewardedInterstitialRewardSeconds) {
        AdController::RewardedInterstitialAdReward = *configuration.RewardedInterstitialRewardSeconds;
    }
}

// Into the save holder's fields; they reach the file when something saves.
void KeepSound(const SoundSettings& sound) {
    // Without a save holder the change is dropped here.
    if (LocalDataManager* save = LocalDataManager::Instance()) {
        save->SoundOn = sound.soundOn;
        save->MusicLoop = sound.musicLoop;
        save->MusicVolume = sound.musicVolume;
        save->SfxVolume = sound.sfxVolume;
        save->PlayingSongIndex = sound.playingSongIndex;
    }
}

// The last argument, the answer for "no", stays empty because this kind of popup has one button.
void ShowNotice(const std::string& title, const std::string& message, std::function<void()> ok) {
    PopupUI::ShowUI(PopupType::PopupOneButton)->SetData(title, message, std::move(ok), {});
}

// The forced log-out replaces whatever popup is open, whose answer is then its yes.
void ShowLoggedOut(const std::string& title, const std::string& message, std::function<void()> ok) {
    if (auto open = PopupUI::Instance()) {
        // The open popup is removed at once, before ShowNotice asks for the next one.
        open->DestroyImmediate();
    }
    ShowNotice(title, message, std::move(ok));
}

void AskQuestion(const std::string& title, const std::string& message, std::function<void()> yes,
                 std::function<void()> no) {
    // The kind with a message: the question is in the message.
    PopupUI::ShowUI(PopupType::PopupTwoButton)->SetData(title, message, std::move(yes), std::move(no));
}

// The pictures that stand for a player, by item id, for every screen that shows one.
LeaderboardManager::Pictures PlayerPictureTables() {
    LeaderboardManager::Pictures pictures;
    // Ids run from 0 without gaps, so a picture's place in its list is its item id: the avatar
    // with id 3 is avatars[3]. Skipping an id would shift all the later ones.
    for (int id = 0; id < PlayerPictures::kAvatars; ++id) {
        pictures.avatars.push_back(PlayerPictures::GetAvatar(id));
    }
    for (int id = 0; id < PlayerPictures::kFrames; ++id) {
        // A frame and its background are added in the same pass, which keeps both lists at the
        // same length and one id valid for both.
        pictures.frames.push_back(PlayerPictures::GetFrame(id));
        pictures.framesBG.push_back(PlayerPictures::GetFrameBG(id));
    }
    for (int id = 0; id < PlayerPictures::kNameplates; ++id) {
        pictures.nameplates.push_back(PlayerPictures::GetNameplate(id));
    }
    return pictures;
}

void FetchSocialPicture(const std::string& url, std::function<void(engine::Picture)> shown) {
    // Without a social manager nothing is fetched and `shown` is never called, so a caller can't
    // count on an answer.
    if (SocialManager* social = SocialManager::Instance()) {
        social->FetchSocialPicture(url, [shown](const engine::Picture& picture) { shown(picture); });
    }
}

// The connection and the sign-in that the backend and the games platform share, for the whole run.
std::unique_ptr<platform::ServerConnection> connection;

}  // namespace

void GameServices::Open(const LaunchOptions& options) {
    AnalyticsController::Open(options.dataFolder);
}

void GameServices::StartDuringSplash(const LaunchOptions& options) {
    const AppSettings& settings = options.settings;
    // The saved sound is read once, at this call; if the save holder is made only later, the audio
    // controller has been given the defaults.
    engine::Scene::Create<AudioController>(nullptr, AudioController::ReadPlaylist(), SavedSound(),
                                           &KeepSound);
    // UseConfiguration is passed as the callback that carries the document's values to the table
    // and the ads.
    engine::Scene::Create<DataFetcher>(
        nullptr, platform::MakeNetworkHttpClient(), settings.Address(settings.configAndroid),
        settings.Address(settings.configAmazon), PlatformOf(settings), &UseConfiguration);
    engine::Scene::Create<ServerDataTimeHandler>(nullptr, platform::MakeNetworkHttpClient(),
                                                 settings.Address(settings.timeSource))
        ->KeepAcrossScenes();
}

void GameServices::StartWithMainScene(const LaunchOptions& options) {
    const AppSettings& settings = options.settings;
    engine::Scene::Create<PushNotificator>(nullptr, options.dataFolder);
    // The page's address is built now and held by the callback itself, so it doesn't depend on the
    // launch options still being there when the page is opened.
    RegisterScreen::SetPolicyPage(
        [page = settings.website + RegisterScreen::kPolicyPath] { WebPages::Open(page); });
    StartEconomy(settings);
    // StartAccounts takes the preferences by reference and needs them to exist. Without them the
    // economy above is still started, and its objects take the preferences as a pointer that may
    // be null.
    if (AppPrefs* prefs = SaveHolder::Prefs()) {
        StartAccounts(options, *prefs);
    }
}

void GameServices::StartEconomy(const AppSettings& settings) {
    // The goals first: every table grant tells them.
    engine::Scene::Create<GoalHandler>(nullptr, SaveHolder::Prefs());
    engine::Scene::Create<CoinManager>(nullptr, platform::MakeInterfaceReachability(settings.server));
    engine::Scene::Create<PurchaseHandler>(nullptr);
    engine::Scene::Create<TableManager>(nullptr, platform::MakeNetworkHttpClient(),
                                        settings.Address(TableManager::kDocumentName), PlatformOf(settings));
    engine::Scene::Create<DecksManager>(nullptr, platform::MakeNetworkHttpClient(),
                                        settings.Address(DecksManager::kDocumentName));
    engine::Scene::Create<SmackTalkManager>(nullptr, platform::MakeNetworkHttpClient(),
                                            settings.Address(SmackTalkManager::kDocumentName));
    engine::Scene::Create<LocationHandler>(nullptr, platform::MakeNetworkHttpClient(),
                                           settings.Address(LocationHandler::kMenuDocument),
                                           SaveHolder::Prefs());
    engine::Scene::Create<LocationBackgroundHandler>(nullptr);
    engine::Scene::Create<AdController>(nullptr);
    engine::Scene::Create<AdManager>(nullptr);
    // The ad is asked for as soon as its manager exists, without waiting for a first use.
    engine::Scene::Create<AppOpenAdManager>(nullptr)->LoadAd();
    StartPromotion(settings);
}

// The house ad, the marketing link, the more-games list and the screenshots.
void GameServices::StartPromotion(const AppSettings& settings) {
    engine::Templates::Instantiate<AdvertController>(AdvertController::kTemplate, nullptr,
                                                     platform::MakeNetworkHttpClient(), settings.website);
    engine::Scene::Create<GamesFeatures>(nullptr, platform::MakeNetworkHttpClient(),
                                         settings.MarketingAddress());
    engine::Scene::Create<MoreGamesManager>(nullptr, platform::MakeNetworkHttpClient(),
                                            settings.Address(MoreGamesManager::kDocumentName));
    // The hooks let the screenshot manager ask about the game screen and open the preview without
    // knowing either class.
    VkScreenShotManager::Hooks hooks{
        .gameScreenExists = [] { return static_cast<bool>(GameSimulation::Instance()); },
        .showPreview =
            [](const engine::Picture& texture, const std::optional<std::string>& path,
               std::function<void()> onClose) {
                if (const auto preview = ShareScreenshotController::ShowUI()) {
                    // The manager's callback is attached to the preview, and running it is what
                    // clears the stored picture and path.
                    preview->Init(texture, path).onClose = std::move(onClose);
                }
            }};
    // Made from a template rather than by a plain Create, since Awake looks up a child named
    // "flash" to show and hide.
    engine::Templates::Instantiate<VkScreenShotManager>(VkScreenShotManager::kTemplate, nullptr,
                                                        platform::Gallery(platform::Gallery::UserPictures()),
                                                        std::move(hooks));
}

// The order matters here: the device id first, then the connection, then the sign-in and the
// database built on it, and only then the objects that use them. If the id can't be had, the
// method returns before any of these is made.
void GameServices::StartAccounts(const LaunchOptions& options, AppPrefs& prefs) {
    const auto folder = platform::DataFolder::Open(options.dataFolder);
    // A folder that didn't open is turned into a failed device id with the same error, so the one
    // check below covers both cases. It also means that folder.Value() may be used further down:
    // past that check the folder is known to be open.
    const auto deviceId =
        folder ? platform::DeviceId::Of(folder.Value()) : Result<std::string>::Failure(folder.Error());
    if (!deviceId) {
        engine::Log::Error("accounts are off: the device id can't be kept: {}", deviceId.Error());
        return;
    }
    const std::string& server = options.settings.server;
    // Held outside this method because the sign-in and the database go on using it after the
    // return. Assigning it again would destroy the connection the earlier ones were built with, so
    // this is to run once in a run.
    connection = std::make_unique<platform::ServerConnection>(server);
    // Only the exact text "on" counts; "On" or "yes" gives Off.
    const auto games = options.settings.gamesPlatform == "on" ? platform::ServerCloudAuth::GamesPlatform::On
                                                              : platform::ServerCloudAuth::GamesPlatform::Off;
    auto auth = std::make_unique<platform::ServerCloudAuth>(*connection, options.dataFolder, games);
    // Taken before the ownership is moved away below. Moving a unique_ptr leaves the object where
    // it is, so this pointer and the `documents` reference stay good for as long as the new owner
    // keeps the objects.
    platform::CloudAuth* signIn = auth.get();
    // The database gets a function instead of a token, so it can ask for the one that is current
    // at the time of a request.
    auto db =
        std::make_unique<platform::ServerDocumentDatabase>(*connection, [signIn] { return signIn->Token(); });
    platform::DocumentDatabase& documents = *db;
    engine::Scene::Create<ProfileHandler>(nullptr, prefs);
    engine::Scene::Create<PlayerDataController>(nullptr, &ShowNotice, &AskQuestion);
    // From here on `auth` and `db` are empty; the objects made below must be given `signIn` and
    // `documents` instead.
    engine::Scene::Create<CloudServerHandler>(nullptr, std::move(auth), std::move(db),
                                              platform::MakeInterfaceReachability(server), deviceId.Value(),
                                              &ShowLoggedOut, &platform::WaitForEvents);
    engine::Scene::Create<CloudLeaderboardHandler>(nullptr, documents, EconomyLink::CataloguePrizes());
    engine::Scene::Create<GamesPlatformHandler>(nullptr, *signIn);
    engine::Scene::Create<SocialManager>(nullptr, *signIn, platform::MakeNetworkHttpClient());
    engine::Scene::Create<LeaderboardManager>(nullptr, PlayerPictureTables());
    ProfileDisplayUI::SetPictureFetcher(&FetchSocialPicture);
    // Instance is used without a check, which holds because the profile handler was created
    // earlier in this method.
    ProfileHandler::Instance()->LoadLocally();
    // Connecting comes after the handlers have been created, so that those it links are already
    // there.
    EconomyLink::Connect();
    // Online play gets the same data folder, device id and sign-in as the accounts, so it starts
    // only where they do, and the invite links follow it.
    OnlineServices::Start(options.settings, folder.Value(), deviceId.Value(), *signIn);
    InviteLinks::Start(options.settings);
}

}  // namespace spades
