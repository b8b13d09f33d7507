#pragma once
// The files of the content folder as the game fetches them: catalogues, locations, news, pages and their
// pictures. A text document may write {{public_url}} wherever it names the server, and is handed out with the
// address by which this server is reached.

#include <filesystem>
#include <optional>
#include <string>

#include "server/Http.h"

namespace server {

class Content {
public:
    Content(std::filesystem::path folder, std::string publicUrl);

    // Reads from disk: run it off the main thread. A path that would lead out of the folder is not found.
    HttpResponse Serve(const std::string& path) const;

    // The file a request path names, or none when it leads outside the folder or to nothing.
    std::optional<std::filesystem::path> Resolve(const std::string& path) const;

    static constexpr std::string_view kPublicUrlMark = "{{public_url}}";

private:
    static constexpr std::uintmax_t kLargestFile = 32u << 20;

    std::filesystem::path folder;
    std::string publicUrl;
};

}  // namespace server
