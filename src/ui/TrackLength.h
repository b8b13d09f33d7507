#pragma once
// How long a piece of music lasts, read from its Ogg Vorbis file, so that the playlist knows when a track
// has ended even when there is no sound device to say so.

#include <filesystem>
#include <optional>
#include <string_view>

namespace spades {

class TrackLength {
public:
    // Seconds of sound in the file, or none when it isn't an Ogg Vorbis file that can be read.
    static std::optional<double> OfFile(const std::filesystem::path& file);
    // The same, from the file's bytes.
    static std::optional<double> OfBytes(std::string_view bytes);
};

}  // namespace spades
