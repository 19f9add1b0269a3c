#pragma once
// The plan: the job's rooms grouped by what places them, each group already
// turned and moved into plan coordinates, with the lists and totals worked
// out in the same pass. It is never stored; it is rebuilt from the job after
// every edit, and readers only read it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "job/checks/problems.hpp"
#include "job/details.hpp"
#include "job/job.hpp"
#include "job/sheet.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace model {

enum class PlanGroupKind : std::uint8_t {
  anchor = 0,    // the section group of the start point that anchors the plan
  placed = 1,    // a section group placed by its saved origin
  unplaced = 2,  // a section group or measured flight with no saved position
  drawn = 3,     // a drawn room or drawn flight of stairs
  merged = 4,
  stairs = 5,  // a measured flight placed by its saved room entry
};

// Where a room split out of a section group was put by itself.
struct GroupPlacement {
  std::string room_id;
  geom::PlanPoint centre;        // of the room's corners before the move: it turns about this
  geom::PlanPoint saved;         // saved x and the negated saved y; (0, 0) with none saved
  geom::PlanPoint start_before;  // the start point before the move
  job::QuarterTurn turn = job::QuarterTurn::deg0;

  bool operator==(const GroupPlacement&) const = default;
};

// Which way x and y grow from a group's start point: (±1, 0) and (0, ±1).
struct StartPoint {
  geom::PlanPoint at;
  PlanVector x_direction{1, 0};
  PlanVector y_direction{0, 1};

  bool operator==(const StartPoint&) const = default;
};

// One room's start corner and which way x and y grow from it, both toward
// the room's middle.
struct StartMarkRecord {
  geom::PlanPoint corner;
  PlanVector x_direction{1, 0};
  PlanVector y_direction{0, 1};
  std::size_t room_index = 0;
  std::size_t corner_index = 0;

  bool operator==(const StartMarkRecord&) const = default;
};

// Where a mark is drawn. Builders leave it as it is here. The plan's
// rebuild writes the spot its group's rooms give it (the spot's two ends
// in `first` and `second`, its middle in `third`, its kind, direction,
// door and whether it fell back); the mark layout pass writes the rest.
struct MarkDrawing {
  std::optional<units::Length> value;
  std::optional<units::Length> second_value;
  geom::PlanPoint first{};
  geom::PlanPoint second{};
  geom::PlanPoint third{};
  std::int64_t first_number = 0;
  std::int64_t second_number = 1;
  std::uint8_t kind = 4;    // the spot's kind: 0 door, 1 wall, 2 corner, 3 crossing, 4 nowhere
  bool start_mark = false;  // set for a start mark's records
  PlanVector direction{};   // which way the spot faces
  std::optional<std::size_t> door;  // in the spot's room's doors, for a door spot
  // The mark could not stand on a room counting from the section's start.
  bool fell_back = false;

  bool operator==(const MarkDrawing&) const = default;
};

// One measured number drawn on the plan.
struct PlanMark {
  MarkDrawing drawing;
  // The room of its group the mark belongs to; a measured mark has none
  // until a split gives it its room's group.
  std::optional<std::size_t> room_index;
  std::string id;
  std::string value;  // the number as worded
  std::string label;  // what the plan shows
  units::Length coordinate = 0;
  job::Axis axis = job::Axis::x;
  job::Axis axis_again = job::Axis::x;
  std::uint8_t spare = 0;
  // Placed only among the group's rooms that count their numbers from the
  // section's start.
  bool own_start_skip = false;
  std::uint8_t mark_class = 0;  // 0..5 measured marks, 6 a start mark's
  // A mark of no room whose item stood in a room a merge or a bake took
  // off the plan.
  bool on_removed_room = false;

  bool operator==(const PlanMark&) const = default;
};

inline constexpr std::uint8_t start_mark_class = 6;

struct PlanGroup {
  std::string section_id;  // empty for drawn, merged and stairs groups
  std::string source_id;   // the start point's id for a section group, else the room's
  std::string name;
  std::vector<PlanRoom> rooms;  // at most one once the plan is built
  std::vector<PlanMark> marks;
  std::vector<StartMarkRecord> start_marks;
  std::optional<GroupPlacement> own_placement;
  StartPoint start_point;
  // Middle of the group's box as built, before any turn or move; placing
  // leaves it alone.
  geom::PlanPoint centre;
  geom::PlanBox bounds;  // in plan coordinates; all zero with nothing to bound
  PlanGroupKind kind = PlanGroupKind::anchor;
  job::QuarterTurn turn = job::QuarterTurn::deg0;  // clockwise
  bool start_hidden = false;

  bool operator==(const PlanGroup&) const = default;
};

// What a hard-surface entry says of a room's joists: nothing for a room the
// nail-down rule leaves alone or one without details; else the details'
// joists, an empty inner value when they leave them out.
using EntryJoists = std::optional<std::optional<job::Joists>>;

// One room or flight laid with a boxed (hard-surface) product.
struct HardSurfaceEntry {
  std::string room_id;
  std::string room_name;  // a measured flight's id again
  bool is_flight = false;
  std::uint32_t steps = 0;
  std::size_t product = 0;  // into the layout's products
  std::int64_t area_hundredths = 0;
  units::Area area = 0;  // square sixteenths; 0 for a flight
  bool planks_along = false;
  std::optional<job::Axis> lay_direction = job::Axis::x;  // nothing: not given
  EntryJoists joists = std::nullopt;
  std::uint8_t install = 255;

  bool operator==(const HardSurfaceEntry&) const = default;
};

enum class MergeProblemKind : std::uint8_t {
  PartNotOnPlan = 0,
  PartNotPlaced = 1,  // its section is not placed on the plan yet
  PartsDontTouch = 2,
  HoleInside = 3,  // a hole lost, changed or made
};

// Why a merge of the job is not on the plan; its parts stay there instead.
struct MergeProblem {
  MergeProblemKind kind = MergeProblemKind::PartNotOnPlan;
  std::string part;  // the part as the merge names it, for the first two kinds
  std::string merge;

  bool operator==(const MergeProblem&) const = default;
};

// The united floor of the part rooms of the merge the plan was built around.
struct FocusMerge {
  std::string merge_id;
  std::string name;
  std::vector<std::string> part_ids;
  // The one outline of the parts' floor; empty when they do not unite
  // cleanly.
  std::vector<Ring> floor;

  bool operator==(const FocusMerge&) const = default;
};

struct Plan {
  std::vector<PlanGroup> groups;
  std::vector<job::JobProblem> plan_problems;
  std::vector<job::JobProblem> drawn_problems;
  std::vector<MergeProblem> merge_results;
  std::vector<std::string> stairs_rows;
  std::vector<std::pair<std::string, std::string>> flight_areas;  // id, area words
  std::string total_sf_text = "0.00";
  std::string total_perimeter_text;
  std::string total_base_text;
  std::vector<std::string> carpet_off;
  std::vector<HardSurfaceEntry> hard_surface;
  std::vector<std::pair<std::string, std::size_t>> numbered;  // id, product number
  std::vector<std::string> extra_rows;
  std::optional<FocusMerge> focus_merge;
  geom::PlanPoint centre;  // whole-inch snapping counts from here
  std::int64_t carpeted_sf = 0;
  std::int64_t carpet_off_sf = 0;
  units::Length wall_thickness = 0;
  bool carpet_on = true;

  bool operator==(const Plan&) const = default;
};

// One room of a plan: a group index, then a room index in that group. Good
// only for the plan it was taken from.
struct RoomRef {
  std::size_t group = 0;
  std::size_t room = 0;

  bool operator==(const RoomRef&) const = default;
};

}  // namespace model
}  // namespace plyfold::plan
