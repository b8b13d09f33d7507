#pragma once
// Who may do what to which document: a player's profile and device documents are theirs alone; a win board
// is open to all readers and changes only by a signed-in player placing their own entry.

#include <cstddef>
#include <optional>
#include <string>

#include "protocol/DocumentPath.h"
#include "protocol/Json.h"

namespace server {

enum class Access { Read, Write, Delete };

class AccessRules {
public:
    // The number of places on a board, or none when the collection holds no boards.
    static std::optional<std::size_t> BoardCapacity(const std::string& collection);

    // Whether the player `userId` ("" when signed out) may do this at all; a board write must also pass
    // BoardWriteFault.
    static bool Allows(const protocol::DocumentPath& path, Access access, const std::string& userId);

    // Why a board may not go from `before` (null when there is none) to `after` by a write of `userId`, or
    // none when it may: the player's own entry is added or changed, every other entry keeps its place and
    // content, and only what the own entry pushes off the end of a full board is dropped.
    static std::optional<std::string> BoardWriteFault(const protocol::Json& before,
                                                      const protocol::Json& after, const std::string& userId,
                                                      std::size_t capacity);
};

}  // namespace server
