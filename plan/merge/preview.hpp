#pragma once
// What a merge would change outside itself. A merge joins the picked rooms
// into one and must change nothing else; before the merged job replaces
// the job, merge_preview compares the plan and job before with the plan
// and job after and lists every change that lies outside the merge, one
// MergeEffect each, in the order they are found. An empty list lets the
// merge go on; any entry stops it, and the merge words the refusal from
// the list (sorted by merge_effect_rank).
//
// What it never does: change either job or plan (it lines copies up where
// it must), sort the list, or decide the refusal's words.
//
// Thread rule: a pure function; any thread.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/int128.hpp"
#include "geom/shape.hpp"
#include "job/job.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan::merge {

// What of a room outside the merge would change.
enum class RoomWhat : std::uint8_t {
  on_plan,
  drawn_or_marks,
  outline,
  area_or_perimeter,
  door,
  window,
  open_wall,
  something,
  flooring,
};
// The words of each, as "<words> would change" takes them.
std::string_view room_what_words(RoomWhat what);

// What of the job outside the merge would change.
enum class JobWhat : std::uint8_t {
  measured_numbers,
  placement,
  settings,
  header_or_notes,
  drawn_room,
  merged_room,
  start_or_lock,
  layout,
  noted,
};
std::string_view job_what_words(JobWhat what);

// The room's Less doors would go from `before` to `after`.
struct LessDoors {
  std::string room;
  std::string before;
  std::string after;
  bool operator==(const LessDoors&) const = default;
};
// The room's door of that width would become (joined_after) or stop being
// a door to the rooms picked.
struct DoorJoin {
  std::string room;
  std::string width;
  bool joined_after = false;
  bool operator==(const DoorJoin&) const = default;
};
// What lies beyond the room's door of that width would change.
struct DoorOtherSide {
  std::string room;
  std::string width;
  bool operator==(const DoorOtherSide&) const = default;
};
// A door of the picked rooms would become (added) or stop being a door to
// the room named (or "the stairs").
struct OutsideDoor {
  std::string room;
  bool added = false;
  bool operator==(const OutsideDoor&) const = default;
};
// The room would end against the merged room with no wall between them
// (touches_after), or be pulled away from a picked room it is drawn against.
struct Contact {
  std::string room;
  bool touches_after = false;
  bool operator==(const Contact&) const = default;
};
// The floor the room shares with the picked rooms would change (doubled
// square sixteenths).
struct SharedFloor {
  base::i128 before = 0;
  base::i128 after = 0;
  std::string room;
  bool operator==(const SharedFloor&) const = default;
};
struct RoomPart {
  std::string room;
  RoomWhat what = RoomWhat::something;
  bool operator==(const RoomPart&) const = default;
};
struct JobPart {
  JobWhat what = JobWhat::measured_numbers;
  bool operator==(const JobPart&) const = default;
};
// The merged room's floor is not the picked floors and the added floor.
struct FloorSum {
  base::i128 expected = 0;
  base::i128 actual = 0;
  bool operator==(const FloorSum&) const = default;
};
struct MergedRoomMissing {
  bool operator==(const MergedRoomMissing&) const = default;
};

// The alternatives in the kinds' fixed order; the index is the kind
// number merge_effect_rank takes.
using MergeEffect = std::variant<LessDoors, DoorJoin, DoorOtherSide, OutsideDoor, Contact,
                                 SharedFloor, RoomPart, JobPart, FloorSum, MergedRoomMissing>;

inline std::uint8_t merge_effect_kind(const MergeEffect& effect) {
  return static_cast<std::uint8_t>(effect.index());
}

// The plan and job before and after the merge, the picked ids in pick
// order, the merged room's id in the job after, the floor the merge adds
// to the picked floors (its opening strips) and the join pieces another
// room's floor must not overlap (the strips' end caps).
std::vector<MergeEffect> merge_preview(const Plan& plan_before, const job::Job& job_before,
                                       const Plan& plan_after, const job::Job& job_after,
                                       std::span<const std::string> picked,
                                       std::string_view merged_id,
                                       std::span<const geom::Shape> added_floor,
                                       std::span<const geom::Shape> join_pieces);

}  // namespace plyfold::plan::merge
