#include "engine/InstanceLock.h"

#include <QLockFile>
#include <QString>

namespace engine {

InstanceLock::InstanceLock(std::unique_ptr<QLockFile> lockFile) : file(std::move(lockFile)) {}

InstanceLock::~InstanceLock() = default;

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& dataFolder) {
    auto file = std::make_unique<QLockFile>(QString::fromStdString((dataFolder / "spades.lock").string()));
    // A lock left by a copy that crashed is taken over: QLockFile checks whether its process lives.
    file->setStaleLockTime(0);
    if (!file->tryLock(0)) {
        return nullptr;
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(std::move(file)));
}

}  // namespace engine
