// The files that the game keeps in its data folder beside the preference file, as a damaged disk or a
// hand edit may leave them: the settings file and the account's kept sign-in. A kept sign-in is taken
// only with the account it names.

#include <fstream>

#include "data/TempFolder.h"
#include "engine/Settings.h"
#include "fuzz/FuzzInput.h"
#include "platform/ServerCloudAuth.h"
#include "platform/ServerConnection.h"

using namespace spades;

namespace {

// Their names in the data folder.
constexpr auto kSettingsFile = "settings.json";
constexpr auto kSignInFile = "cloud-sign-in.json";

void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testing::TempFolder folder;
    static platform::ServerConnection server("http://127.0.0.1:8470");
    const std::string_view bytes = fuzz::Text(data, size);

    Write(folder.Path() / kSettingsFile, bytes);
    engine::Settings::Open(folder.Path());
    (void)engine::Settings::GetString("language");
    (void)engine::Settings::GetInt("volume");
    (void)engine::Settings::GetFloat("volume");

    Write(folder.Path() / kSignInFile, bytes);
    const platform::ServerCloudAuth kept(server, folder.Path());
    fuzz::Require(kept.CurrentUser().has_value() || kept.Token().empty(),
                  "no sign-in is kept without its account");
    return 0;
}
