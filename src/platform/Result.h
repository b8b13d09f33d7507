#pragma once
// The device layer's readers answer with the one result type that every layer shares.

#include "common/Result.h"

namespace platform {
using common::Result;
}  // namespace platform
