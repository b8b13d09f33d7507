/*
 * Draws a picture from a text without an image library. The text's hex digest supplies the values:
 * the first three digits set the ink colour and the next fifteen decide which cells of a 5 by 5
 * grid are filled, the right side mirroring the left. The pixels go row by row into one buffer,
 * which is wrapped as an uncompressed zlib stream and framed as PNG chunks.
 */
#include "server/Portrait.h"

#include <array>
#include <cstdint>
#include <vector>

#include "server/Secrets.h"

namespace server {

namespace {

constexpr int kCells = 5;
constexpr int kCellPixels = 24;
constexpr int kSide = kCells * kCellPixels;

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xff);
    }
}

std::uint32_t Crc(std::string_view bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return crc ^ 0xffffffffu;
}

// The length counts the data alone, while the checksum also covers the four type letters.
void PutChunk(std::string& out, std::string_view type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string typed = std::string(type) + data;
    out += typed;
    PutBigEndian(out, Crc(typed));
}

// Deflate with stored blocks only: larger than compressed data, and enough for a small picture.
std::string StoredZlib(const std::string& raw) {
    constexpr std::size_t kLargestBlock = 65535;
    std::string out = "\x78\x01";
    // `at == 0` lets empty input still yield one final block. The picture's 120 rows of 361 bytes
    // make 43320, so one block holds it.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += kLargestBlock) {
        std::size_t size = std::min(kLargestBlock, raw.size() - at);
        bool last = at + size >= raw.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(size & 0xff);
        out += static_cast<char>(size >> 8);
        out += static_cast<char>(~size & 0xff);
        out += static_cast<char>((~size >> 8) & 0xff);
        out.append(raw, at, size);
        if (last) {
            break;
        }
    }
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

}  // namespace

std::string Portrait::Png(std::string_view identity) {
    std::string digest = Secrets::Digest(identity);
    auto nibble = [&](std::size_t i) {
        return static_cast<unsigned>(std::stoi(digest.substr(i % 64, 1), nullptr, 16));
    };
    // A digit is 0 to 15, so a channel runs from 96 to 246 and stays lighter than the paper.
    std::array<unsigned char, 3> ink = {static_cast<unsigned char>(96 + nibble(0) * 10),
                                        static_cast<unsigned char>(96 + nibble(1) * 10),
                                        static_cast<unsigned char>(96 + nibble(2) * 10)};
    std::array<unsigned char, 3> paper = {0x18, 0x1c, 0x3a};
    std::string raw;
    for (int y = 0; y < kSide; ++y) {
        raw += '\0';  // no filter
        for (int x = 0; x < kSide; ++x) {
            int column = x / kCellPixels;
            // Columns 0 to 4 become 0, 1, 2, 1, 0; pixel x = 80 lies in column 3 and takes column
            // 1's digit.
            int mirrored = std::min(column, kCells - 1 - column);
            bool filled = nibble(3 + static_cast<std::size_t>((y / kCellPixels) * 3 + mirrored)) % 2 == 1;
            for (unsigned char channel : filled ? ink : paper) {
                raw += static_cast<char>(channel);
            }
        }
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutBigEndian(header, kSide);
    PutBigEndian(header, kSide);
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", "");
    return png;
}

}  // namespace server
