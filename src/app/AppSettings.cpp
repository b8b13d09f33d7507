/*
 * Reads a JSON settings file over the built-in defaults and builds full addresses from the
 * settings. Read looks up each key of the file in the kKeys table and writes the value through the
 * row's member pointer; the first problem ends the reading with an error text, and no half-read
 * settings come back. MarketingAddress relies on Address to put the server in front of a path.
 */
#include "app/AppSettings.h"

#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/StringFormatMethods.h"

namespace spades {
namespace {

struct Key {
    std::string_view name;
    std::string AppSettings::*field;
};

// Read refuses a key that has no row here, so a new setting needs a row as well as a field.
constexpr Key kKeys[] = {
    {"server", &AppSettings::server},
    {"website", &AppSettings::website},
    {"chatAppId", &AppSettings::chatAppId},
    {"platform", &AppSettings::platform},
    {"gamesPlatform", &AppSettings::gamesPlatform},
    {"configAndroid", &AppSettings::configAndroid},
    {"configAmazon", &AppSettings::configAmazon},
    {"timeSource", &AppSettings::timeSource},
    {"marketingDocument", &AppSettings::marketingDocument},
    {"marketingDocumentId", &AppSettings::marketingDocumentId},
    {"marketingToken", &AppSettings::marketingToken},
    {"storePage", &AppSettings::storePage},
    {"bundleId", &AppSettings::bundleId},
    {"appStoreId", &AppSettings::appStoreId},
    {"baseLink", &AppSettings::baseLink},
    {"deepLink", &AppSettings::deepLink},
};

}  // namespace

std::string AppSettings::Address(const std::string& setting) const {
    if (setting.find("://") != std::string::npos) {
        return setting;
    }
    // The server "host" and the setting "a.xml" give "host/a.xml"; with "host/" or "/a.xml" the
    // slash is already there and none is added.
    const bool slash = server.ends_with('/') || setting.starts_with('/');
    return server + (slash ? "" : "/") + setting;
}

std::string AppSettings::MarketingAddress() const {
    // The values are encoded so that a character such as & can't end its parameter early.
    return Address(marketingDocument) +
           "?format=txt&id=" + StringFormatMethods::PercentEncoded(marketingDocumentId) +
           "&token=" + StringFormatMethods::PercentEncoded(marketingToken);
}

std::variant<AppSettings, std::string> AppSettings::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        return "can't read settings file " + file.string();
    }
    // With exceptions off, broken JSON gives a discarded value, which is no object either, so the
    // check below catches both cases.
    const auto json = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!json.is_object()) {
        return "settings file " + file.string() + " is not a JSON object";
    }
    AppSettings settings;
    for (const auto& [name, value] : json.items()) {
        const Key* known = nullptr;
        for (const Key& key : kKeys) {
            known = key.name == name ? &key : known;
        }
        if (known == nullptr) {
            return "settings file " + file.string() + " has an unknown key '" + name + "'";
        }
        if (!value.is_string()) {
            return "settings file " + file.string() + ": '" + name + "' must be text";
        }
        settings.*(known->field) = value.get<std::string>();
    }
    return settings;
}

}  // namespace spades
