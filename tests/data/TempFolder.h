/*
 * Owns a uniquely named directory under the system's temporary path and resolves the names given
 * to its methods against it.
 */
#pragma once
// A fresh folder for one test's save, removed with everything in it when the test ends.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace spades::testing {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the X's in place, so it needs a writable buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "spades-save-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The overload with an error code doesn't throw on a failed removal; an exception leaving
        // a destructor would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // Two copies would share one directory, and the first destroyed would delete it under the
    // other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    std::string Read(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    bool Has(const std::string& name) const { return std::filesystem::exists(path / name); }

private:
    std::filesystem::path path;
};

}  // namespace spades::testing
