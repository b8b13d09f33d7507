#include "ui/TrackLength.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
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
// The identification packet lies in the first page, which holds nothing else; the last page starts
// within the longest page's length of the end (its header and as many segments as a page can have),
// and a byte more is read so that it never starts the tail.
constexpr std::size_t kHeadBytes = 4096;
constexpr std::size_t kTailBytes = kPageHeaderBytes + 255 + 255 * 255 + 1;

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

std::optional<double> Length(std::optional<std::uint64_t> rate, std::optional<std::uint64_t> samples) {
    if (!rate || !samples) {
        return std::nullopt;
    }
    const double seconds = static_cast<double>(*samples) / static_cast<double>(*rate);
    return seconds > 0 && seconds < kLongestTrackSeconds ? std::optional(seconds) : std::nullopt;
}

std::string Read(std::ifstream& in, std::size_t at, std::size_t count) {
    std::string bytes(count, '\0');
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(in ? count : static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

}  // namespace

std::optional<double> TrackLength::OfBytes(std::string_view bytes) {
    return Length(SampleRate(bytes), LastPosition(bytes));
}

// Only the head and the tail of the file are read: the game reads every track's length at its start.
std::optional<double> TrackLength::OfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
    if (size <= kHeadBytes + kTailBytes) {
        return OfBytes(Read(in, 0, size));
    }
    const std::string head = Read(in, 0, kHeadBytes);
    const std::string tail = Read(in, size - kTailBytes, kTailBytes);
    return Length(SampleRate(head), LastPosition(tail));
}

}  // namespace spades
