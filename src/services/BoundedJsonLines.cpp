/*
 * Appends JSON values to a file, one per line, and moves the full file aside so that about two
 * limits' worth stays on disk.
 */
#include "services/BoundedJsonLines.h"

#include <fstream>
#include <system_error>

namespace spades {

BoundedJsonLines::BoundedJsonLines(std::filesystem::path file, std::size_t maxBytes)
    : file(std::move(file)), maxBytes(maxBytes) {}

std::filesystem::path BoundedJsonLines::OlderFile() const {
    std::filesystem::path older = file;
    // Adds to the whole name, so "x.jsonl" becomes "x.jsonl.1".
    older += ".1";
    return older;
}

bool BoundedJsonLines::Append(const nlohmann::ordered_json& line) noexcept {
    try {
        // Text that isn't valid UTF-8 is written with replacement characters rather than lost.
        const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
        if (text.size() > maxBytes) {
            return false;
        }
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        // With a limit of 1000, a file of 950 takes a line of 50 but is renamed before one of 51,
        // replacing the previous older file. When the size can't be read, as before the first
        // line, nothing is moved.
        if (!error && size + text.size() > maxBytes) {
            std::filesystem::rename(file, OlderFile(), error);
            if (error) {
                return false;
            }
        }
        std::ofstream out(file, std::ios::binary | std::ios::app);
        out << text;
        // Flushed first, so that a failed write shows in the result.
        out.flush();
        return static_cast<bool>(out);
    } catch (...) {
        return false;
    }
}

}  // namespace spades
