#pragma once
// What the jobs list takes from the plan of a job whose measured numbers
// solve: the floor-area text, the rooms and flights counted, the outlines
// for the preview, whether anything is drawn, and the carpet's one-line
// account. One call, so that the plan editor's derived plan and the carpet
// layout made from it are its only sources. It never writes anything.
//
// Threads: safe on any thread; the carpet is laid out on the calling
// thread alone, so that a jobs-list reader never starts workers of its own.
// The only shared state it touches is the layout's table of known layouts,
// which keeps its own lock.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "solve/solved.hpp"

namespace plyfold::app::store {
inline namespace work {

struct EntryPlan {
  std::string area_text;  // "123.45 SF"
  std::uint64_t rooms = 0;
  std::uint64_t flights = 0;
  // For each room in plan order: its outline, then its holes, then its
  // further outlines.
  std::vector<std::vector<geom::PlanPoint>> outlines;
  std::vector<bool> outline_holes;  // one per outline: true for a hole in its room's floor
  // One per outline: its room's floor as the plan fills it (its product's
  // colour, hard surface, or carpet on or off).
  std::vector<plan::draw::FillClass> outline_fills;
  bool drawn = false;
  // Only for a job whose carpet is on and that lays out at least one room.
  std::optional<std::string> carpet_area;  // "13.33 SY"
  std::optional<std::string> carpet_line;  // "12'0 off a 12'0 roll, 2 cuts"
  std::optional<std::string> numbers_line;
  // The review items not looked at, and whether one of them is a room
  // without a product (only when no carpet line was made).
  std::uint64_t open_items = 0;
  bool no_product_item = false;
};

// Worked out through the plan editor of the job (the job, the solve and the
// shop's settings), and the job's carpets laid out under the settings in
// force for it; the review items over that editor and the rooms laid.
EntryPlan entry_plan(const job::Job& job, const solve::SolveSuccess& solved,
                     const job::Settings& shop);

}  // namespace work
}  // namespace plyfold::app::store
