#pragma once
// Where a patterned carpet's repeats fall: for every patterned carpet room
// of a layout, the lines every length repeat across the carpet and every
// width repeat along it, clipped to the room's pieces, with a copy of the
// room's outline as it was. A room only moved since the layout gets its
// lines moved with it; a reshaped one loses them until the next layout.
//
// Nothing here fails: rolls, rooms and pieces that lack what a step needs
// are skipped. Pure functions; any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "geom/shape.hpp"
#include "job/product.hpp"
#include "layout/nesting/records.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::report {

struct PatternLine {
  geom::PlanPoint start;
  geom::PlanPoint end;
  bool operator==(const PatternLine&) const = default;
};

struct PatternRoom {
  std::string room;  // the laid room's id
  std::vector<geom::PlanPoint> outline;
  std::vector<PatternLine> length_lines;
  std::vector<PatternLine> width_lines;  // none without a width repeat
  units::Length length_repeat = 0;
  units::Length width_repeat = 0;
  units::Length width_start = 0;  // a coordinate one width line passes through
  std::uint8_t lay = 0;           // 0: the carpet's length runs along x
  bool unshared = false;
  bool operator==(const PatternRoom&) const = default;
};

// The layout's rolls in order, each roll's laid rooms in order.
using PatternPlan = std::vector<PatternRoom>;

// The most line positions one shape tries in one direction.
inline constexpr std::uint64_t pattern_position_cap = 2000;

PatternPlan pattern_plan(const plan::Plan& plan, const layout::JobCarpetLayout& layout,
                         const std::optional<job::Layout>& job_layout);

// Appends the repeat lines of one shape across axis `axis` (0: lines of
// constant x), every `step` (above 0) from `start`, strictly inside the
// shape's box, each cut to the stretches inside the shape; gives the number
// of positions tried.
std::uint64_t pattern_lines(const geom::Shape& shape, std::uint8_t axis, units::Length step,
                            units::Length start, std::vector<PatternLine>& lines);

// The lines to draw now: each room found by id in the current plan with
// the same corners moved by one offset gets its lines moved by it; the
// lines of a repeat below `smallest` (taken as at least 1) are left out.
std::vector<PatternLine> moved_pattern_lines(const PatternPlan& pattern, const plan::Plan& current,
                                             units::Length smallest);

// The lines as class-13 line items right after the draw list's leading
// run of grid and fill items and class-12 lines; nothing changes for no
// lines.
void set_pattern_lines(plan::draw::DrawList& list, const std::vector<PatternLine>& lines);

}  // namespace plyfold::report
