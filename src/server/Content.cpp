/*
 * Turns a request path into a response that carries one file of a folder. Serve has Resolve map
 * the path to a real file, finds its kind by extension, checks its size, reads it whole and, in
 * text, puts the public address in place of the mark. The constructor sets both fields and the
 * const methods only read them.
 */
#include "server/Content.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "protocol/Api.h"

namespace server {

namespace fs = std::filesystem;

namespace {

struct FileKind {
    std::string_view extension;
    std::string_view contentType;
    bool text;
};

constexpr std::array<FileKind, 12> kFileKinds = {{
    {".xml", "application/xml; charset=utf-8", true},
    {".json", "application/json", true},
    {".html", "text/html; charset=utf-8", true},
    {".txt", "text/plain; charset=utf-8", true},
    {".css", "text/css; charset=utf-8", true},
    {".svg", "image/svg+xml", true},
    {".png", "image/png", false},
    {".jpg", "image/jpeg", false},
    {".jpeg", "image/jpeg", false},
    {".webp", "image/webp", false},
    {".ogg", "audio/ogg", false},
    {".webm", "video/webm", false},
}};

// The extension is compared exactly: "map.png" is found, "map.PNG" is not. Null makes Serve answer
// 404, so a new file type needs a row in the table first.
const FileKind* KindOf(const fs::path& file) {
    auto extension = file.extension().string();
    for (const auto& kind : kFileKinds) {
        if (kind.extension == extension) {
            return &kind;
        }
    }
    return nullptr;
}

std::string ReplaceAll(std::string text, std::string_view mark, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself holds the mark is not
    // expanded again.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace

Content::Content(fs::path folder, std::string publicUrl) : publicUrl(std::move(publicUrl)) {
    std::error_code error;
    // Resolve compares this path with canonical ones, so links must be resolved here too. The weak
    // form also accepts a folder that does not exist yet.
    this->folder = fs::weakly_canonical(folder, error);
    if (error) {
        this->folder = folder;
    }
}

std::optional<fs::path> Content::Resolve(const std::string& path) const {
    fs::path relative;
    std::istringstream segments(path);
    for (std::string segment; std::getline(segments, segment, '/');) {
        if (segment.empty()) {
            continue;
        }
        // No way up, and nothing hidden such as a version-control folder.
        if (segment.front() == '.' || segment.find('\\') != std::string::npos) {
            return std::nullopt;
        }
        relative /= segment;
    }
    std::error_code error;
    fs::path file = folder / relative;
    // An empty path or "/" leaves the folder itself, which is answered by its index.html.
    if (fs::is_directory(file, error)) {
        file /= "index.html";
    }
    // A link inside the folder may not point out of it either.
    fs::path real = fs::canonical(file, error);
    if (error || !fs::is_regular_file(real, error)) {
        return std::nullopt;
    }
    // Whole components are compared, not characters: for the folder /srv/data, the file
    // /srv/database/a.txt differs at "data" and is refused.
    auto [end, rest] = std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
    if (end != folder.end()) {
        return std::nullopt;
    }
    return real;
}

HttpResponse Content::Serve(const std::string& path) const {
    auto file = Resolve(path);
    const FileKind* kind = file ? KindOf(*file) : nullptr;
    std::error_code error;
    if (!kind || fs::file_size(*file, error) > kLargestFile || error) {
        return HttpResponse::Error(404, protocol::error::kNotFound, "no such file");
    }
    std::ifstream stream(*file, std::ios::binary);
    std::string body((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // A stream that failed to open has its fail bit set but not its end bit, and ends here.
    if (!stream.good() && !stream.eof()) {
        return HttpResponse::Error(500, protocol::error::kInternal, "the file cannot be read");
    }
    if (kind->text) {
        body = ReplaceAll(std::move(body), kPublicUrlMark, publicUrl);
    }
    return HttpResponse{200, std::string(kind->contentType), std::move(body), {}};
}

}  // namespace server
