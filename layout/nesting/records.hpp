#pragma once
// The records in which the carpet layout hands out its result and passes
// work between its steps, from the whole job's layout down to one cut
// across the roll, with the few small questions the layout asks of them.
//
// Every record is a plain value: cloned freely, compared field by field
// with its defaulted ==, never changed once handed out. Lengths are
// sixteenths of an inch; points are in the plan's frame unless a comment
// says the roll's. Nothing here fails, allocates behind the caller's back or
// keeps state; any thread may use it on its own copies.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "geom/shape.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::layout {
inline namespace nesting {

using geom::PlanBox;
using geom::PlanPoint;
using geom::Shape;
using units::Length;

// Which way a room's strips run. Along is the strips' direction, across the
// other one: for lay_along_x the along coordinate is x, else it is y.
inline constexpr std::uint8_t lay_along_x = 0;
inline constexpr std::uint8_t lay_along_y = 1;
inline constexpr std::uint8_t lay_unset = 2;

// Why a room has its lay.
inline constexpr std::uint8_t reason_user = 0;    // the user set it
inline constexpr std::uint8_t reason_marked = 1;  // as marked on the plan
inline constexpr std::uint8_t reason_pick = 2;    // the program's own least-carpet pick
inline constexpr std::uint8_t reason_flight = 3;  // down the steps of a flight

// A room entry's lay as a lay byte: x 0, y 1, none 2.
std::uint8_t lay_byte(std::optional<job::Axis> lay);

// The kinds of a room's notes.
inline constexpr std::uint8_t note_doorway_seam = 0;
inline constexpr std::uint8_t note_sliver = 1;
inline constexpr std::uint8_t note_too_wide = 2;

// The roll and cutting rules of one carpet.
struct LayoutRules {
  Length roll = 0;           // roll width in use
  Length length_repeat = 0;  // 0 for plain carpet
  job::ResolvedSettings settings;
  std::uint16_t seam_pay = 0;  // tenths of a percent, at most 500
  bool gap_in_force = false;
  bool gap_unset = false;
  bool half_drop = false;

  friend bool operator==(const LayoutRules&, const LayoutRules&) = default;
};

struct StairSteps {
  std::uint32_t first_step = 0;  // from 1
  std::uint32_t steps = 0;
  bool top_riser = false;

  friend bool operator==(const StairSteps&, const StairSteps&) = default;
};

// One piece of carpet of a room: one cut off the roll for it.
struct LaidPiece {
  std::optional<PlanPoint> spot;    // where its name is drawn
  std::string name;                 // "3.1": room number, a full stop, piece number
  std::optional<Shape> shape;       // the floor it covers
  Length length = 0;                // along the lay
  Length cut_length = 0;            // cut from the roll
  Length pattern_offset = 0;        // how far into the repeat it starts
  Length width = 0;                 // across the lay
  std::optional<StairSteps> steps;  // exactly for flight pieces

  friend bool operator==(const LaidPiece&, const LaidPiece&) = default;
};

// A segment from (x1, y1) to (x2, y2): a seam between strips runs along the
// lay, a flight's seam along a step line.
struct SeamLine {
  Length x1 = 0;
  Length y1 = 0;
  Length x2 = 0;
  Length y2 = 0;

  friend bool operator==(const SeamLine&, const SeamLine&) = default;
};

struct StairLayout {
  std::vector<std::uint32_t> splits;  // steps after which a new piece starts
  std::vector<SeamLine> step_lines;
  Length step_length = 0;
  Length top_length = 0;
  std::uint64_t most_parts = 0;
  std::uint32_t step_count = 0;
  std::uint8_t flight_flag = 0;  // carried over from the flight unchanged
  bool split_kept = false;

  friend bool operator==(const StairLayout&, const StairLayout&) = default;
};

// A strip narrower than the usable roll width and how it is cut.
struct NarrowStrip {
  std::vector<Length> cuts;  // from the strip's start along the lay, rising
  std::uint64_t strip = 0;   // its number among all the room's strips, from 1
  Length start = 0;          // smallest along coordinate
  Length length = 0;         // along the lay
  std::uint64_t pieces = 0;  // cuts plus one
  std::uint64_t max_pieces = 0;
  Length width = 0;  // across the lay
  Length cut_length = 0;
  bool fixed = false;  // the user's fill edit holds its cuts

  friend bool operator==(const NarrowStrip&, const NarrowStrip&) = default;
};

// Where two pieces of a narrow strip meet end to end.
struct ButtSeam {
  Length x1 = 0;
  Length y1 = 0;
  Length x2 = 0;
  Length y2 = 0;
  std::uint64_t narrow_strip = 0;  // into the room's narrow_strips
  std::uint64_t cut = 0;           // into that strip's cuts

  friend bool operator==(const ButtSeam&, const ButtSeam&) = default;
};

struct RoomNote {
  std::optional<PlanPoint> spot;
  std::string text;
  std::uint8_t kind = note_doorway_seam;

  friend bool operator==(const RoomNote&, const RoomNote&) = default;
};

// One room, or one flight of stairs, as laid out.
struct LaidRoom {
  std::optional<plan::RoomRef> room_ref;
  std::string id;    // the plan room's id
  std::string name;  // as worded in notes
  std::vector<LaidPiece> pieces;
  std::vector<SeamLine> seams;
  std::vector<RoomNote> notes;
  std::vector<Shape> strips;  // the floor cut per strip, in band order
  std::vector<NarrowStrip> narrow_strips;
  std::vector<ButtSeam> butt_seams;
  std::vector<Length> strip_offsets;  // empty without a repeat
  std::optional<StairLayout> stairs;  // exactly for flights
  std::uint64_t number = 0;           // printed before the piece number
  Length shift = 0;
  Length pattern_origin = 0;
  std::uint8_t lay = lay_along_x;
  std::uint8_t free_lay = lay_along_x;
  std::uint8_t lay_reason = reason_user;

  friend bool operator==(const LaidRoom&, const LaidRoom&) = default;
};

// One cut across the roll. The four lists hold one entry per piece.
struct RollCut {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> pieces;  // (room, piece), as placed
  std::vector<Length> across;                                   // from the usable edge
  std::vector<Length> along;                                    // from the cut's start
  std::vector<std::uint8_t> nested;  // 1: placed into free space of the cut
  Length start = 0;                  // the lengths of the cuts before it
  Length length = 0;

  friend bool operator==(const RollCut&, const RollCut&) = default;
};

// One carpet cut from one roll.
struct CarpetLayout {
  std::vector<LaidRoom> rooms;
  std::vector<RollCut> cuts;
  LayoutRules rules;
  Length length = 0;         // roll to order
  Length second_length = 0;  // with nothing nested into another cut's leftover
  bool only_stairs = false;

  friend bool operator==(const CarpetLayout&, const CarpetLayout&) = default;
};

struct RollLayout {
  std::optional<std::uint64_t> product;  // into the job layout's products
  CarpetLayout layout;

  friend bool operator==(const RollLayout&, const RollLayout&) = default;
};

struct JobCarpetLayout {
  std::vector<RollLayout> rolls;
  CarpetLayout whole;

  friend bool operator==(const JobCarpetLayout&, const JobCarpetLayout&) = default;
};

// The roll less its trim, never under one inch.
Length usable_roll_width(const LayoutRules& rules);

// Square sixteenths of every laid piece: a flight piece counts length times
// width, any other piece its shape (none: 0). Slivers the nesting leaves out
// count too. Held at the largest 64-bit value.
units::Area laid_area(const CarpetLayout& layout);

// Strip seams and butt seams of the rooms that are no flight.
std::uint64_t seam_count(const CarpetLayout& layout);

// The shape moved into the roll's frame, x across and y along it, its box's
// corner at the offset: lay 1 only moves it; any other lay turns it a
// quarter as well, (dx + max y - y, dy + x - min x), so strips along x run
// along y. None for a shape without points. Sums saturate.
std::optional<Shape> shape_to_layout_frame(const Shape& shape, std::uint8_t lay, PlanPoint offset);

// Every field equal; the search and the replay proof rely on it.
inline bool laid_room_eq(const LaidRoom& a, const LaidRoom& b) { return a == b; }

// Both lists hold exactly `count` cuts, equal pair by pair.
bool roll_cuts_equal(std::span<const RollCut> a, std::span<const RollCut> b, std::size_t count);

// The box the layout reads: every value 0 for shapes without a point.
PlanBox box_or_zero(std::span<const Shape> shapes);
PlanBox box_or_zero(const Shape& shape);

// The box's least and greatest coordinates along and across a lay.
Length along_min(const PlanBox& box, std::uint8_t lay);
Length along_max(const PlanBox& box, std::uint8_t lay);
Length across_min(const PlanBox& box, std::uint8_t lay);
Length across_max(const PlanBox& box, std::uint8_t lay);
// greatest less least, saturating.
Length along_extent(const PlanBox& box, std::uint8_t lay);
Length across_extent(const PlanBox& box, std::uint8_t lay);

// A point from its along and across coordinates under a lay.
PlanPoint point_by_lay(Length along, Length across, std::uint8_t lay);

}  // namespace nesting
}  // namespace plyfold::layout
