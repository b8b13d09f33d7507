#pragma once
// Keeps a second copy of the game from running on the same data folder: a lock file held while the
// game runs, released at exit (or found stale after a crash).

#include <filesystem>
#include <memory>

class QLockFile;

namespace engine {

class InstanceLock {
public:
    // None when another copy holds the folder.
    static std::unique_ptr<InstanceLock> Acquire(const std::filesystem::path& dataFolder);
    ~InstanceLock();

private:
    explicit InstanceLock(std::unique_ptr<QLockFile> file);
    std::unique_ptr<QLockFile> file;
};

}  // namespace engine
