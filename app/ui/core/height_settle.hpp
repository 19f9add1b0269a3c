#pragma once
// Settling a panel whose size hangs on what it measured the frame before
// (a body's height, whether a table needs its scroll bar). A new measure
// that differs from the stored one by more than half a point is taken and
// the frame laid out again; but a measure that flips back and forth (the
// scroll bar appearing changes the heights, a text wraps anew) would redo
// every frame for ever. So after three takes in a row, frame after frame,
// the stored value is kept and nothing more is asked until the inputs the
// caller names (the picked item, the panel's size, the rows) change.
//
// Pure: the caller keeps the record (in the frame's memory, under the
// measured area's id). Any thread.
#include <cstdint>

namespace plyfold::app::ui {
inline namespace core {

struct HeightSettle {
  std::uint64_t inputs = 0;      // what the measure depends on, folded
  std::uint64_t last_frame = 0;  // the frame of the last take
  std::uint8_t run = 0;          // takes in consecutive frames
  bool held = false;             // the stored value stays until the inputs change
  friend bool operator==(const HeightSettle&, const HeightSettle&) = default;
};

// Whether the measure is taken: then the caller stores it and asks for the
// frame again (a discard or a repaint). A measure within half a point of
// the stored one is never taken and ends a run.
bool settle_measured_height(HeightSettle& settle, float stored, float measured,
                            std::uint64_t inputs, std::uint64_t frame);

}  // namespace core
}  // namespace plyfold::app::ui
