#pragma once
// The save's readers answer with the one result type that every layer shares.

#include "common/Result.h"

namespace spades {
using common::Result;
}  // namespace spades
