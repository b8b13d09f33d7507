#include "ui/TrackLength.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace spades {
namespace {

constexpr std::string_view kCapture = "OggS";
// Where a page's fields lie, from the start of its capture pattern.
constexpr std::size_t kVersionAt = 4;
constexpr std::size_t kFlagsAt = 5;
constexpr std::size_t kGranuleAt = 6;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kPageHeaderBytes = 27;
constexpr std::uint8_t kLastPageFlag = 0x04;
// The identification packet: its type byte and name, then a version, the channels and the sample rate.
constexpr std::string_view kIdentification = "\x01vorbis";
constexpr std::size_t kSampleRateAt = 12;
// Music longer than a day is a damaged file.
constexpr double kLongestTrackSeconds = 24 * 60 * 60;

std::uint64_t ReadLittleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::optional<std::uint64_t> SampleRate(std::string_view bytes) {
    if (!bytes.starts_with(kCapture) || bytes.size() <= kSegmentCountAt) {
        return std::nullopt;
    }
    const std::size_t packet = kPageHeaderBytes + static_cast<std::uint8_t>(bytes[kSegmentCountAt]);
    if (bytes.size() < packet + kSampleRateAt + 4 ||
        bytes.substr(packet, kIdentification.size()) != kIdentification) {
        return std::nullopt;
    }
    const std::uint64_t rate = ReadLittleEndian(bytes, packet + kSampleRateAt, 4);
    return rate == 0 ? std::nullopt : std::optional(rate);
}

// The samples played by the end of the stream: the position of its last page.
std::optional<std::uint64_t> LastPosition(std::string_view bytes) {
    for (std::size_t at = bytes.rfind(kCapture); at != std::string_view::npos && at > 0;
         at = bytes.rfind(kCapture, at - 1)) {
        if (bytes.size() < at + kPageHeaderBytes || bytes[at + kVersionAt] != 0 ||
            (static_cast<std::uint8_t>(bytes[at + kFlagsAt]) & kLastPageFlag) == 0) {
            continue;
        }
        return ReadLittleEndian(bytes, at + kGranuleAt, 8);
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> TrackLength::OfBytes(std::string_view bytes) {
    const auto rate = SampleRate(bytes);
    const auto samples = LastPosition(bytes);
    if (!rate || !samples) {
        return std::nullopt;
    }
    const double seconds = static_cast<double>(*samples) / static_cast<double>(*rate);
    return seconds > 0 && seconds < kLongestTrackSeconds ? std::optional(seconds) : std::nullopt;
}

std::optional<double> TrackLength::OfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return OfBytes(bytes);
}

}  // namespace spades
