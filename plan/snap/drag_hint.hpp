#pragma once
// What the canvas shows once a drag's landing is decided: the hint code,
// the guide lines along lined-up walls, the dragged walls on those lines,
// the bands of a shared wall, and the room names the hint mentions. A
// contact snap counts only when another room's wall really stands behind
// it. Reads the plan only; interface thread.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/snap/drag_stop.hpp"
#include "units/length.hpp"

namespace plyfold::plan::snap {

enum class SlotKind : std::uint8_t { empty = 0, snap = 1, line_up = 2 };

// One axis of the drag: a per-group snap, a wall line-up, or nothing. The
// x slot goes with upright walls, the y slot with level ones.
struct AxisSlot {
  SlotKind kind = SlotKind::empty;
  units::Length value = 0;     // the offset on the axis it asks for
  std::uint64_t distance = 0;  // from the raw drag; the largest for a plain rounding
  units::Length extra = 0;     // the shift that makes a shared wall floor to floor
  std::uint8_t has_extra = 0;
  std::uint8_t code = 255;  // the snap's code on the axis
  std::size_t group = 0;    // a line-up's other room
  std::size_t room = 0;
  units::Length at = 0;  // that room's wall line

  bool operator==(const AxisSlot&) const = default;
};

inline constexpr std::uint64_t slot_plain_rounding = std::numeric_limits<std::uint64_t>::max();

// Hint codes of the line-up itself, beside the snap codes 0 to 6.
inline constexpr std::uint8_t hint_lined_up = 7;
inline constexpr std::uint8_t hint_floor_to_floor = 8;
inline constexpr std::uint8_t hint_none = 255;

struct DragHint {
  std::uint8_t hint = hint_none;
  std::vector<PointPair> guide_lines;
  std::vector<PointPair> moved_walls_on_line;
  std::vector<geom::PlanBox> shared_wall_boxes;
  std::optional<std::string> lined_up_with;
  std::optional<std::string> shared_wall_alternative;

  bool operator==(const DragHint&) const = default;
};

// What describe_landing is told besides the plan and the pick.
struct LandingFacts {
  AxisSlot x;
  AxisSlot y;
  bool snapped_x = false;
  bool snapped_y = false;
  std::vector<PointPair> snap_guides;  // the chosen snap's own segments
  geom::PlanPoint offset;              // where the pick lands
  DragStop stop;
  units::Length change_x = 0;  // the slot's extra less the stop's, per axis
  units::Length change_y = 0;
  bool no_wall = false;
};

DragHint describe_landing(const Plan& plan, std::span<const std::size_t> picked,
                          const LandingFacts& facts);

}  // namespace plyfold::plan::snap
