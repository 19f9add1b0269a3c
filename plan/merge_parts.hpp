#pragma once
// What a plan room keeps of the merging subsystem's work: the parts of a
// merged room, a flight's drawing data and the furniture standing in it.
// Only what the plan's own records hold is here; the passes that fill them
// belong to the merge code.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/furniture.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"

namespace plyfold::plan {

// What a merged room keeps of its merge.
struct MergeComposition {
  std::vector<std::string> drawn_parts;      // ids, in the merge's order
  std::vector<std::size_t> measured_groups;  // plan group indices, in order
  std::string source_id;                     // what room_source_id gives

  bool operator==(const MergeComposition&) const = default;
};

// How an edit addresses one furniture piece. With own_list set, the piece
// is element `index` of the drawn room's own list; otherwise element
// `index` of the job's whole list, whose `room` must match.
struct FurnitureRef {
  std::string room;
  std::size_t index = 0;
  bool own_list = false;

  bool operator==(const FurnitureRef&) const = default;
};

// One furniture piece as the plan holds it.
struct PlanFurniture {
  FurnitureRef ref;
  job::Furniture piece;
  geom::PlanBox box;
  // The piece's turn as seen on the plan: its own turn, flipped when the
  // room's frame turns a quarter.
  bool turned_on_plan = false;

  bool operator==(const PlanFurniture&) const = default;
};

struct StairLine {
  geom::PlanPoint from;
  geom::PlanPoint to;

  bool operator==(const StairLine&) const = default;
};

// Points down the steps.
struct StairArrow {
  StairLine shaft;
  StairLine first_barb;
  StairLine second_barb;

  bool operator==(const StairArrow&) const = default;
};

// A cut length is rounded up to whole 3-inch steps when the flight's
// product has no pattern repeat.
inline constexpr units::Length stair_cut_step = 48;

// A flight's part of its plan room: the solver's numbers, then what the
// plan draws of it.
struct PlanStairs {
  solve::SolvedFlight flight;
  std::vector<StairLine> step_lines;  // one between each two steps
  units::Length tread = 0;
  units::Length riser = 0;
  StairArrow arrow;
  units::Length cut_step = stair_cut_step;
  units::Length repeat_module = 0;  // the product's length repeat; 0 for none
  job::StairStyle style = job::StairStyle::hollywood;
  // Flipped by every odd number of quarter turns.
  bool run_along_y = false;

  bool operator==(const PlanStairs&) const = default;
};

}  // namespace plyfold::plan
