#pragma once
// What lies under a point of the plan canvas, the primary press the
// canvas keeps from the frame it went down until the frame the button is
// found up, and the Measure tool's points. Plain data; the canvas fills
// them.
//
// Interface thread only, as the job screen that holds them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/core/frame_context.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/wall_line_up.hpp"

namespace plyfold::app::screen {
inline namespace session {

// kind: 0 nothing, 1 a picked room, 2 a locked picked room, 3 a door, 4 a
// corner and 5 a wall of the single picked room, 8 a window, 9 and 10 an
// end of the picked door or window, 11 a furniture piece, 12 one of the
// picked piece's corners, 13 the picked room's start mark, 14 a corner of
// its box where the start could go, 15 a leftover wall. `index` holds the
// plan group, room and item as the kind needs them (a door's: door,
// group, room).
struct CanvasHit {
  std::uint8_t kind = 0;
  std::uint8_t part = 0;
  std::array<std::uint64_t, 3> index{};
  friend bool operator==(const CanvasHit&, const CanvasHit&) = default;
};

// The kinds of CanvasHit, by name.
namespace hit_kinds {
inline constexpr std::uint8_t hit_nothing = 0;
inline constexpr std::uint8_t hit_room = 1;
inline constexpr std::uint8_t hit_locked_room = 2;
inline constexpr std::uint8_t hit_door = 3;
inline constexpr std::uint8_t hit_corner = 4;
inline constexpr std::uint8_t hit_wall = 5;
inline constexpr std::uint8_t hit_window = 8;
inline constexpr std::uint8_t hit_door_end = 9;
inline constexpr std::uint8_t hit_window_end = 10;
inline constexpr std::uint8_t hit_furniture = 11;
inline constexpr std::uint8_t hit_furniture_corner = 12;
inline constexpr std::uint8_t hit_start_mark = 13;
inline constexpr std::uint8_t hit_box_corner = 14;
inline constexpr std::uint8_t hit_leftover_wall = 15;
}  // namespace hit_kinds

// The carpet line under a press: a seam between strips (0) or a cut
// between a fill's pieces (1), its laid room, and the keys that find it
// again (a fill's index and the cut's first, then the seam's kind and
// room).
struct PressedSeam {
  std::uint8_t fill_cut = 0;
  std::size_t laid_room = 0;
  std::array<std::int64_t, 4> hit{};
  friend bool operator==(const PressedSeam&, const PressedSeam&) = default;
};

struct CanvasPress {
  std::optional<PressedSeam> seam;  // with the Select tool and Seams shown
  CanvasHit hit;
  float x = 0, y = 0;       // screen points
  std::int64_t plan_x = 0;  // the press point in sixteenths
  std::int64_t plan_y = 0;
  bool add = false;    // Shift adds to the pick
  bool space = false;  // the press can only pan
  bool rooms_pickable = false;
  std::uint64_t change_count = 0;  // the plan's at the press: a change drops the press
  friend bool operator==(const CanvasPress&, const CanvasPress&) = default;
};

// A label the canvas placed this frame: its box on the screen and its
// words, kept for what is placed after it.
struct ScreenLabel {
  ui::Rect box;
  std::string text;
  friend bool operator==(const ScreenLabel&, const ScreenLabel&) = default;
};

// The Measure tool's two points, each snapped and with what it lines up
// with (plan points; the note one "\tlined up …" line per line-up), and
// the plan's wall snapping set they snap against, kept for the plan's
// revision it was made from. The second is never set without the first.
struct MeasurePoints {
  std::optional<plan::walls::SnappedPoint> first;
  std::optional<plan::walls::SnappedPoint> second;
  std::uint64_t snaps_revision = 0;
  std::shared_ptr<const std::vector<plan::snap::SnapRoom>> snaps;
};

}  // namespace session
}  // namespace plyfold::app::screen
