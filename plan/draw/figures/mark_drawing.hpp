#pragma once
// Every measured number as a dimension line with its number: the measure
// sheet's numbers and a drawn room's counted ones (plan marks), the "0" at
// each start point a run counts from (zero marks), and a wall's length
// along the wall (wall marks). Each becomes one MarkDrawing, the record the
// number placement and the painters read; this also gives the order marks
// are placed in.
//
// Not plan::MarkDrawing: that is where the plan's rebuild puts a mark (its
// spot), which the adapter plan_mark_view reads; this is what is drawn.
//
// Integer geometry; products in 128 bits, sums saturating. Pure; reads the
// plan, allocates only what it returns.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/int128.hpp"
#include "geom/point.hpp"
#include "job/sheet.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "plan/rooms/mark_orders.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

// A plan mark as the drawing reads it: the one place where the plan's mark
// record is mapped onto the drawing's terms.
struct PlanMarkView {
  std::optional<std::size_t> room;
  std::optional<std::size_t> opening;  // the spot's door, for a spot on an opening
  geom::PlanPoint from;
  geom::PlanPoint to;
  geom::PlanPoint third;
  PlanVector normal;
  std::uint8_t kind = 4;  // 0 opening, 1 wall, 2 corner, 3 crossing, 4 nowhere or counted
  std::int64_t first_number = 0;
  std::int64_t second_number = 1;
  std::string_view text;
  units::Length coordinate = 0;
  job::Axis axis = job::Axis::x;
  bool hidden = false;
  std::uint8_t source = 0;  // 0 measured, 1 to 5 other sources (4 filled in), 6 counted
  // For a counted number: the group's start mark of its own room.
  std::optional<std::size_t> start_mark;
};
PlanMarkView plan_mark_view(const PlanGroup& group, const PlanMark& mark);
// The write side of the same mapping: shows or hides a plan mark.
void set_mark_hidden(PlanMark& mark, bool hidden);

inline constexpr std::uint8_t source_filled_in = 4;
inline constexpr std::uint8_t source_counted = 6;

enum class MarkIdKind : std::uint8_t { plan_mark = 0, zero_mark = 1, wall_mark = 2 };

struct MarkDrawing {
  std::optional<std::int64_t> size;
  std::uint8_t flag = 1;
  std::uint8_t italic = 0;
  std::uint8_t style = 4;
  std::optional<std::size_t> room;
  std::optional<std::size_t> opening;
  geom::PlanPoint from;
  geom::PlanPoint to;
  geom::PlanPoint middle;
  std::uint8_t kind = 1;
  std::int64_t first_number = 0;
  std::int64_t second_number = 1;
  std::optional<Segment> segment;  // what the number slides along and the leader starts from
  std::optional<units::Length> offset;
  MarkIdKind id_kind = MarkIdKind::plan_mark;
  std::size_t group = 0;
  std::size_t item = 0;
  std::string text;
  geom::PlanPoint label_point;
  PlanVector normal;
  bool turned = false;
  bool other_side = false;
  bool flipped = false;

  friend bool operator==(const MarkDrawing&, const MarkDrawing&) = default;
};

// One plan mark of a group drawn, `item` being its index in the group's
// list.
MarkDrawing plan_mark_drawing(const PlanGroup& group, const PlanMarkView& mark,
                              std::size_t group_index, std::size_t item, std::string_view text,
                              std::uint8_t source);

// A start line the caller draws from an origin a zero mark belongs to.
struct StartLine {
  geom::PlanPoint origin;
  std::size_t group = 0;
  geom::PlanPoint other;
  job::Axis axis = job::Axis::x;
  bool wall_found = false;

  friend bool operator==(const StartLine&, const StartLine&) = default;
};
struct ZeroMarks {
  std::vector<MarkDrawing> marks;
  std::vector<StartLine> lines;
};

// The "0" of every origin of the group (its start point, then each room's
// start mark) and axis that some visible plan mark counts from, on the
// wall lying on the origin's axis line.
ZeroMarks start_point_marks(const PlanGroup& group, std::size_t group_index);

// Every plan mark that is not hidden, group by group, then every zero mark.
std::vector<MarkDrawing> measured_mark_drawings(const Plan& plan);

// A wall's length as a mark along it, on its inward side (the far side on
// an open-floor wall), its number `offset` from the wall.
MarkDrawing wall_mark_drawing(std::size_t group_index, std::size_t room_index, const PlanRoom& room,
                              const PlanWall& wall, units::Length offset);

// (priority, Manhattan length): zero marks and kinds 0 and 2 first, then 3,
// 1 and 4; shorter lines first. Sort with mark_draw_order.
MarkOrderKey mark_order_key(const MarkDrawing& drawing);

// The point of the segment nearest p (the parameter clamped to its ends,
// truncated toward zero). Exact while the differences stay below 2^40, far
// beyond any plan; past that the nearer end stands in.
geom::PlanPoint nearest_point_on_segment(const Segment& segment, geom::PlanPoint p);

// The best wall point on an axis line (x = c with the axis flag clear,
// y = c with it set): over the walls of the leading list, then of the
// group's rooms (only `room` when given), then the trailing list, walls of
// length with both ends on the line; unless `any_distance`, only those
// whose nearest point to the anchor is within 384 (two feet); the one
// whose nearest point to the reference is closest wins, ties keeping the
// earlier best.
struct WallPointBest {
  base::i128 squared = 0;
  geom::PlanPoint point;
  Segment wall;
  PlanVector inward;  // the room wall's; (0, 0) for a listed segment

  friend bool operator==(const WallPointBest&, const WallPointBest&) = default;
};
std::optional<WallPointBest> nearest_wall_point_on_line(
    bool axis_y, units::Length coordinate, bool any_distance, geom::PlanPoint anchor,
    geom::PlanPoint reference, std::span<const Segment> leading, const PlanGroup& group,
    std::optional<std::size_t> room, std::span<const Segment> trailing,
    std::optional<WallPointBest> best);

// The line that runs least along the axis: key floor(1000 × |extent along
// the axis| / max(1, |dx| + |dy|)), smaller wins, ties keep the earlier.
struct AlignedLine {
  base::i128 key = 0;
  Segment line;
  std::int64_t first = 0;
  std::int64_t second = 0;

  friend bool operator==(const AlignedLine&, const AlignedLine&) = default;
};
std::optional<AlignedLine> best_aligned_line(bool axis_y, std::span<const AlignedLine> candidates,
                                             std::optional<AlignedLine> best);
base::i128 aligned_line_key(bool axis_y, const Segment& line);

// Spots around a centre for a box of the half sizes: ring k = 1 … rings,
// each in sixteen directions from +x turning toward +y, moved out by the
// ring's radius (step × k drawing units) plus how far the box reaches that
// way.
std::vector<geom::PlanPoint> ring_spots(geom::PlanPoint centre, units::Length half_width,
                                        units::Length half_height, DrawScale scale,
                                        std::int64_t rings, std::int64_t step);

// The pieces ring_spots is made of, for a search that works its rings out
// one spot at a time. The directions are 1024 long give or take 0.2.
inline constexpr std::size_t ring_directions = 16;
const std::array<PlanVector, ring_directions>& ring_direction_vectors();
// How far a box of the half sizes reaches along each direction.
std::array<base::i128, ring_directions> ring_reaches(units::Length half_width,
                                                     units::Length half_height);
// Ring k's radius in drawing units.
units::Length ring_radius(DrawScale scale, std::int64_t step, std::int64_t k);
// The spot `move` out from the centre along a direction, each coordinate
// cut toward the centre, saturating.
geom::PlanPoint ring_spot(geom::PlanPoint centre, base::i128 move, std::size_t direction);

}  // namespace figures
}  // namespace plyfold::plan::draw
