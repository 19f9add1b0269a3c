#pragma once
// Where a room's joist symbol (a double-headed arrow with three cross
// ticks, drawn along the joists) and its "JOISTS" label fit.
//
// The search tries the keep-clear gap (8 then 4 drawing units), then each
// label style in turn, then the symbol length (52, 40, 30, 24 units), then
// the spots of a grid over the room nearest the label point first; the
// first candidate that fits wins. A candidate fits when its box grown by 6
// units lies inside the outline, out of every keep-out ring and clear of
// their edges, and no obstacle overlaps its box grown by the gap.
//
// Results are kept in this thread's joist cache (joist_cache.hpp): an
// unchanged request, as on a repaint, is answered without a search; a
// changed one replaces its room's entry.
// Exact integer geometry, sums saturating. Any thread; each has its own
// cache.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "job/sheet.hpp"
#include "plan/draw/basics/painter.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/model/door.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

// A label style to try and the half sizes of "JOISTS" set in it.
struct JoistLabelSize {
  TextStyle style;
  HalfSize half;

  friend bool operator==(const JoistLabelSize&, const JoistLabelSize&) = default;
};

struct JoistRequest {
  std::string room_id;
  Ring outline;
  std::vector<Ring> keep_out;
  std::vector<JoistLabelSize> label_sizes;
  std::vector<geom::PlanBox> obstacles;
  geom::PlanPoint label_point;
  std::int64_t num = 1;
  std::int64_t den = 1;
  job::Axis axis = job::Axis::x;  // the way the joists run

  friend bool operator==(const JoistRequest&, const JoistRequest&) = default;
};

struct JoistSymbol {
  JoistLabelSize label;
  std::vector<PointPair> segments;  // shaft, two arrowheads, three ticks
  geom::PlanPoint label_centre;
  geom::PlanBox box;  // the segments and the label

  friend bool operator==(const JoistSymbol&, const JoistSymbol&) = default;
};

// The spots nearest `to` first by exact squared distance; equal distances
// keep their order.
void joist_spot_order(std::vector<geom::PlanPoint>& spots, geom::PlanPoint to);

// The candidate spots over the box, row by row (y, then x), every `step`.
std::vector<geom::PlanPoint> joist_spot_grid(const geom::PlanBox& box, units::Length step);

// The symbol and label at one spot, unchecked.
JoistSymbol joist_symbol_at(geom::PlanPoint at, units::Length length, const JoistLabelSize& label,
                            job::Axis axis, DrawScale scale);

// The first fitting symbol, or none; looked up in and stored in this
// thread's cache.
std::optional<JoistSymbol> lay_out_joist_symbol(const JoistRequest& request);

// The same search without the cache.
std::optional<JoistSymbol> search_joist_symbol(const JoistRequest& request);

}  // namespace figures
}  // namespace plyfold::plan::draw
