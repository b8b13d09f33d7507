#include "data/PrefsFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <variant>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "data/Wtf8.h"

namespace spades {

namespace {

constexpr unsigned kLengthBits = 7;
constexpr std::uint8_t kMoreBytes = 0x80;
constexpr std::uint8_t kLengthMask = 0x7F;
// A length of up to 2^31 - 1 bytes takes at most five groups of seven bits.
constexpr int kMaxLengthBytes = 5;
constexpr std::uint64_t kMaxLength = 0x7FFFFFFF;
constexpr mode_t kFileMode = 0644;

std::u16string Shifted(std::u16string units, int direction) {
    for (char16_t& unit : units) {
        unit = static_cast<char16_t>(unit + direction * PrefsFile::kShift);
    }
    return units;
}

struct LengthPrefix {
    std::uint64_t length = 0;
    std::size_t size = 0;  // bytes taken by the prefix; 0 when it is not a whole prefix
};

LengthPrefix ReadLength(std::string_view bytes) {
    LengthPrefix prefix;
    for (int i = 0; i < kMaxLengthBytes && static_cast<std::size_t>(i) < bytes.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        prefix.length |= static_cast<std::uint64_t>(byte & kLengthMask) << (kLengthBits * i);
        if ((byte & kMoreBytes) == 0) {
            prefix.size = i + 1;
            return prefix.length <= kMaxLength ? prefix : LengthPrefix{};
        }
    }
    return {};
}

std::string ErrorText(int error) {
    return std::strerror(error);
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    int Get() const { return fd; }
    // Closes now, so that an error of the close is seen.
    bool Close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

Result<std::monostate> Failed(std::string_view step, const std::filesystem::path& path, int error) {
    return Result<std::monostate>::Failure(
        fmt::format("{} \"{}\": {}", step, path.string(), ErrorText(error)));
}

Result<std::monostate> WritePartial(const std::filesystem::path& partial, std::string_view bytes) {
    FileDescriptor file(::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode));
    if (file.Get() < 0) {
        return Failed("can't create", partial, errno);
    }
    if (!WriteAll(file.Get(), bytes)) {
        return Failed("can't write", partial, errno);
    }
    if (::fsync(file.Get()) != 0) {
        return Failed("can't force to disk", partial, errno);
    }
    if (!file.Close()) {
        return Failed("can't close", partial, errno);
    }
    return Result<std::monostate>::Success({});
}

Result<std::monostate> ForceFolder(const std::filesystem::path& folder) {
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0 || ::fsync(directory.Get()) != 0) {
        return Failed("can't force to disk", folder, errno);
    }
    return Result<std::monostate>::Success({});
}

}  // namespace

std::string PrefsFile::Encode(std::string_view text) {
    const std::string body = Wtf8::Encode(Shifted(Wtf8::Decode(text).units, +1));
    std::string bytes;
    for (std::uint64_t length = body.size();; length >>= kLengthBits) {
        const auto group = static_cast<std::uint8_t>(length & kLengthMask);
        if (length <= kLengthMask) {
            bytes.push_back(static_cast<char>(group));
            break;
        }
        bytes.push_back(static_cast<char>(group | kMoreBytes));
    }
    return bytes + body;
}

PrefsFile::Contents PrefsFile::Decode(std::string_view bytes) {
    Contents contents;
    const LengthPrefix prefix = ReadLength(bytes);
    if (prefix.size == 0) {
        contents.damage = bytes.empty() ? "the file is empty" : "the file does not begin with a length";
        return contents;
    }
    std::string_view body = bytes.substr(prefix.size);
    if (body.size() < prefix.length) {
        contents.damage = fmt::format("the file is cut short: {} of {} bytes", body.size(), prefix.length);
    } else if (body.size() > prefix.length) {
        contents.damage = fmt::format("{} bytes follow the text", body.size() - prefix.length);
        body = body.substr(0, prefix.length);
    }
    Wtf8::Decoded decoded = Wtf8::Decode(body);
    if (!decoded.clean && contents.damage.empty()) {
        contents.damage = "the text holds bytes that are no character";
    }
    contents.text = Wtf8::Encode(Shifted(std::move(decoded.units), -1));
    return contents;
}

std::optional<Result<std::string>> PrefsFile::ReadBytes(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        if (error) {
            return Result<std::string>::Failure(
                fmt::format("can't see \"{}\": {}", file.string(), error.message()));
        }
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open()) {
        return Result<std::string>::Failure(fmt::format("can't read \"{}\"", file.string()));
    }
    return Result<std::string>::Success(std::move(bytes));
}

std::filesystem::path PrefsFile::PartialPath(const std::filesystem::path& file) {
    return file.string() + ".new";
}

Result<std::monostate> PrefsFile::WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path partial = PartialPath(file);
    if (auto written = WritePartial(partial, bytes); !written) {
        ::unlink(partial.c_str());
        return written;
    }
    if (::rename(partial.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(partial.c_str());
        return Failed("can't replace", file, error);
    }
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return ForceFolder(folder);
}

}  // namespace spades
