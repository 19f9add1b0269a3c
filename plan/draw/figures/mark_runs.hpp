#pragma once
// The measured numbers of the plan grouped into runs (the numbers counted
// from one origin along one axis, like a chain of dimensions) and put in
// the order the paper plan draws them: every run's farthest number first,
// then every run's second, and so on, with how close each stands to its
// neighbour. Also the copy of the plan with the numbers filled in on screen
// hidden, and how many such numbers the plan still shows.
//
// Pure; reads the plan, allocates only what it returns.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "job/sheet.hpp"
#include "plan/model/plan.hpp"
#include "plan/rooms/mark_orders.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

struct MarkRunEntry {
  std::optional<std::uint64_t> reference;  // the start mark's number, or the room index
  std::size_t group = 0;
  std::size_t mark = 0;  // in the group's mark list
  units::Length distance = 0;
  units::Length gap = 0;
  std::uint64_t order = 1;  // in its run, from 1
  job::Axis axis = job::Axis::x;
  bool source_flag = false;    // another source than the sheet's or the counted, or kind 0
  std::uint8_t closeness = 0;  // 0 first of its run; 2 a gap under 2 feet; else 1

  friend bool operator==(const MarkRunEntry&, const MarkRunEntry&) = default;
};

// One (mark index, distance) pair of a run.
using MarkDistance = std::pair<std::size_t, units::Length>;

// For every pair but the farthest (its index in `pairs`), in input order:
// (mark, distance, gap), the gap being the distance less the largest
// smaller distance of the run (the distance itself when none is smaller).
std::vector<MarkGapRecord> mark_gap_records(std::span<const MarkDistance> pairs,
                                            std::optional<std::size_t> farthest);

// Every shown number of the plan (those filled in on screen only with
// `show_filled_in`) in drawing order.
std::vector<MarkRunEntry> mark_runs(const Plan& plan, bool show_filled_in);

// The plan with every number filled in on screen hidden; nothing else
// differs.
Plan plan_hiding_filled_in_numbers(const Plan& plan);

// How many numbers filled in on screen the plan still shows.
std::size_t count_filled_in_numbers(const Plan& plan);

}  // namespace figures
}  // namespace plyfold::plan::draw
