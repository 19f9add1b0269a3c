#pragma once
// What a plan room keeps of the merging subsystem's work: the parts of a
// merged room, a flight's drawing data and the furniture standing in it.
// Only what the plan's own records hold is here; the passes that fill them
// belong to the merge code.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/furniture.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace model {

// Which part a corner of a merged outline comes from.
struct CornerSource {
  std::string part;             // as the merge names it
  std::size_t corner = 0;       // in the merged outline
  std::size_t part_corner = 0;  // in that part's outline

  bool operator==(const CornerSource&) const = default;
};

// What finds a measured part's group again after the plan is rebuilt: the
// group's two name texts and the part's room id.
struct PartSource {
  std::string section_id;
  std::string source_id;
  std::string room_id;

  bool operator==(const PartSource&) const = default;
};

// What a merged room keeps of its merge.
struct MergeComposition {
  std::vector<std::string> parts;  // the merge's part ids, in order
  // Each part's name and area text.
  std::vector<std::pair<std::string, std::string>> part_labels;
  std::vector<CornerSource> corner_sources;  // merged corners a part has, in corner order
  std::string measured_by;                   // the drawn parts', distinct, joined by ", "
  std::vector<std::size_t> part_groups;      // plan group indices, each once
  std::vector<PartSource> part_sources;      // parts neither drawn nor merged
  bool has_measured_part = false;
  bool start_found = false;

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

}  // namespace model
}  // namespace plyfold::plan
