#pragma once
// Makes the rows of a long list in turns: in the frame that opens the list, as many as fill what the list
// shows, then a few each frame after, below the ones in sight, so that opening a screen of many rows
// never holds one frame up for long. The rows come out in order, each filled as it is made, and the
// list looks the same as if they had all been made at once.
//
//   StartSequence(RowsInTurn(list, count, [this](std::size_t i) { return MakeRow(i); }));

#include <cstddef>
#include <functional>

#include "engine/Handles.h"
#include "engine/Sequence.h"

namespace spades {

// Makes row `index` and hands it back, or an unbound handle when it could not be made.
using RowMaker = std::function<engine::Group(std::size_t index)>;

// The rows made after the first screenful, each frame.
constexpr std::size_t kRowsPerFrame = 2;

engine::Sequence RowsInTurn(engine::ScrollView list, std::size_t count, RowMaker make);

}  // namespace spades
