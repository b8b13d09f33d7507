#pragma once
// The settings of a build, in one place with defaults that work: the addresses of the hosted services,
// the chat relay's application id, and the build's platform. A settings file (JSON) may replace any of them.

#include <filesystem>
#include <string>
#include <variant>

namespace spades {

struct AppSettings {
    // Where spades-server listens unless told otherwise; ./play starts one here when none answers.
    std::string server = "http://127.0.0.1:8470";
    std::string website = "http://127.0.0.1:8470";
    // The id by which the chat relay knows the game; a relay serving another id turns it away.
    std::string chatAppId = "5b2e8c41-9f07-4d3a-a6e2-71c09d4f3b58";
    std::string platform = "Android";
    // "on" when the device has the games platform, whose automatic sign-in then runs at every start.
    std::string gamesPlatform = "off";
    // The configuration documents and the time source: a full address, or a path on the server.
    std::string configAndroid = "ValkrinAndroid.xml";
    std::string configAmazon = "ValkrinAndroidAmazonUnderground.xml";
    std::string timeSource = "";
    // The marketing switch: a hosted document's plain-text export, reached with its identifier and an
    // access token. Neither is ever written to the log.
    std::string marketingDocument = "document/export";
    std::string marketingDocumentId = "V4lkr1nSp4d3sM4rk3t1ngSw1tch2026D0cum3nt0001";
    std::string marketingToken = "vS-mkt-7Qp2Lx9Rt4Wz8Nc3Hb6Jd1Fg5Ks0Ya2Ue7Io4Pm9Tr3";
    // The game's page in the store, which the default share text sends players to.
    std::string storePage = "http://127.0.0.1:8470/pages/index.html";
    // What invite links are made of: the game's package and store identifiers, the dynamic-link domain
    // (the server's short-link address), and the start of every invite link.
    std::string bundleId = "com.valkrin.spades";
    std::string appStoreId = "6447150329";
    std::string baseLink = "http://127.0.0.1:8470/l/";
    std::string deepLink = "http://127.0.0.1:8470/invited/";

    // The marketing document's full address, its identifier and token in the query.
    std::string MarketingAddress() const;

    // The full address of a setting that may be a path on the server.
    std::string Address(const std::string& setting) const;

    // The defaults with the file's values over them; the error text says what is wrong with the file.
    static std::variant<AppSettings, std::string> Read(const std::filesystem::path& file);
};

}  // namespace spades
