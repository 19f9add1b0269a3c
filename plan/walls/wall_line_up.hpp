#pragma once
// Where a point being drawn on the plan really goes: the pointer's offset
// from the last corner rounded to the snap step and straightened when it
// is nearly square, the point lined up with the square walls and the
// corners of the other rooms, and the words that say what it lined up
// with. Also the label the Draw by wall tool shows beside the pointer.
//
// Every point here is in the snapping set's frame (x right, y up, counted
// from the plan's centre); a wall step (dx, dy) counts dy downward, so the
// next corner is (x + dx, y - dy). Plan points come in and go out only
// through to_snap_frame and from_snap_frame. Integer arithmetic only, and
// sums saturate at the ends of the 64-bit range. Pure; any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/snap/snap_set.hpp"
#include "units/length.hpp"

namespace plyfold::plan::walls {

enum class LineUpKind : std::uint8_t { wall_line = 0, point = 1 };

// One thing a point may line up with: a square wall face (a to b) or a
// single point (a). The smaller rank wins a tie: 1 a wall line, 2 a point.
struct LineUpCandidate {
  LineUpKind kind = LineUpKind::point;
  geom::PlanPoint a;
  geom::PlanPoint b;
  std::string label;
  std::uint8_t rank = 2;

  bool operator==(const LineUpCandidate&) const = default;
};

// One line-up found: its words and the end of the candidate nearer the
// lined-up point, where a guide is drawn to.
struct LineUp {
  std::string label;
  geom::PlanPoint point;

  bool operator==(const LineUp&) const = default;
};

// A named point that may be lined up with: a room's corner, the start of
// the drawing, one of its corners.
struct NamedPoint {
  std::string name;
  geom::PlanPoint point;

  bool operator==(const NamedPoint&) const = default;
};

// The whole placement of one point for the canvas's tools.
struct SnappedPoint {
  std::vector<geom::PlanPoint> guides;  // the line-ups' points, in order
  std::optional<std::string> hint;
  geom::PlanPoint point;

  bool operator==(const SnappedPoint&) const = default;
};

// What a click or Enter of the Draw by wall tool would put in this frame:
// the start, or the next wall from the last corner. Made afresh each frame.
enum class PreviewKind : std::uint8_t { start = 0, next_wall = 1 };

struct ByWallPreview {
  PreviewKind kind = PreviewKind::start;
  PlanVector step;                        // next wall only
  std::vector<LineUp> guides;             // what the end was lined up with
  std::optional<snap::RoomOnWall> place;  // on or past a room's wall or corner
  std::optional<std::string> note;        // "Inside Den", "In Den's wall (4")", "runs into …"
  geom::PlanPoint end;
  bool closes = false;  // the end is the start
  bool typed = false;   // from the typed length, not the pointer

  bool operator==(const ByWallPreview&) const = default;
};

// The wall contact a snap onto a wall face gives, as a place on the wall.
snap::RoomOnWall room_on_wall_of(const snap::WallFaceSnap& snap);
// The part rounded to the nearest multiple of the step, halves away from
// zero, saturating; a step under 2 leaves it as it is.
std::int64_t round_to_step(std::int64_t part, units::Length step);
// The pointer's offset from the last corner as a wall: only its larger part
// when square-only, each part rounded to the step, then a part within the
// reach and smaller than the other made 0.
PlanVector snap_wall_offset(std::int64_t dx, std::int64_t dy, bool square_only, units::Length step,
                            units::Length reach);
// Every outline corner of every room but stairs, in plan order, named
// "Kitchen's corner 1", …, in the snapping set's frame.
std::vector<NamedPoint> plan_corner_points(const Plan& plan);
// The square wall faces of the set's rooms ("with Den's wall", or "past
// Den's wall (4")" for a room that keeps a gap), then each extra point
// ("with <name>").
std::vector<LineUpCandidate> line_up_candidates(std::span<const snap::SnapRoom> set,
                                                std::span<const NamedPoint> extra);
// The candidate the coordinate (0 x, 1 y) of the point lines up with, or
// none within the reach.
std::optional<std::size_t> best_line_up(std::span<const LineUpCandidate> candidates,
                                        units::Length reach, geom::PlanPoint point,
                                        std::uint8_t axis);
// Lines up the free coordinates of the point, x first; gives what it lined
// up with, one line-up per point.
std::vector<LineUp> line_up_point(std::span<const LineUpCandidate> candidates, units::Length reach,
                                  geom::PlanPoint& point, bool free_x, bool free_y);
// The placement of the pointer (a plan point) for the canvas's point tools:
// rounded to whole inches when free, else snapped onto a corner in reach,
// lined up, or set against a wall. Answers in the snapping set's frame.
SnappedPoint wall_line_up_note(const Plan& plan, std::span<const snap::SnapRoom> set,
                               units::Length reach, std::optional<geom::PlanPoint> previous,
                               geom::PlanPoint pointer, bool free);
// "Start here", "12'0 (12'0 right, 6'0 up), closes on the start", …
std::string by_wall_pointer_label(const ByWallPreview& preview);

}  // namespace plyfold::plan::walls
