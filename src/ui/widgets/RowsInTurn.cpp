/*
 * Builds list rows in a sequence, measuring heights for the first batch and counting rows after
 * it.
 */
#include "ui/widgets/RowsInTurn.h"

namespace spades {

engine::Sequence RowsInTurn(engine::ScrollView list, std::size_t count, RowMaker make) {
    const float shown = list.Size().y;
    float filled = 0;
    std::size_t index = 0;
    // The first screenful, in the frame that opens the list.
    for (; index < count && filled < shown; ++index) {
        // A row that couldn't be made adds no height, so the loop goes on to the next.
        if (const engine::Group row = make(index); row.IsBound()) {
            filled += row.Size().y;
        }
    }
    while (index < count) {
        co_await engine::NextFrame{};
        for (const std::size_t last = index + kRowsPerFrame; index < count && index < last; ++index) {
            make(index);
        }
    }
}

}  // namespace spades
