#pragma once
// The merge's sentences: why a merged room the job keeps is not on the
// plan (for the "Needs a look" list), why two picked rooms can't be merged
// across the wall between them and the way out, and what a merge does to
// the doors between two rooms that become openings in the wall. Each is a
// pure function from its arguments to one text; nothing is stored.
//
// MergeOpening is the record of one such opening, as the merge command
// builds it for the merge of drawn rooms and the preview.
//
// Thread rule: pure functions; any thread.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/int128.hpp"
#include "geom/shape.hpp"
#include "job/sheet.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan::merge {

// One opening a merge makes across the gap between two rooms' walls.
struct MergeOpening {
  geom::Shape strip;  // the rectangle across the gap over the opening's span
  // A rectangle one sixteenth wide just beyond each end of the opening,
  // across the gap: another room's floor must not reach into them.
  std::vector<geom::Shape> end_caps;
  std::vector<std::pair<std::string, std::size_t>> doors;  // room id, door index
  units::Length width = 0;
  job::DoorKind kind = job::DoorKind::door;
  bool drawn_on_both = false;
  std::string room_a;
  std::string room_b;
  std::string sentence;  // opening_change_text of it
  std::size_t gap = 0;   // in the merge command's list of gaps

  bool operator==(const MergeOpening&) const = default;
};

std::string merge_problem_text(const MergeProblem& problem);

// Why a merge that would not keep a room's hole whole is refused.
std::string hole_not_whole_text(std::string_view room);

// Why room_a and room_b can't be merged: `apart` when they are `gap`
// apart across a wall with no door in it, else they face each other
// across slanted walls. `door_way_out` offers a door on that wall (else a
// box across it); `key` is the key held to drag one room against another.
std::string merge_refusal_text(std::string_view room_a, std::string_view room_b, bool apart,
                               units::Length gap, bool door_way_out, std::string_view key,
                               bool a_locked, bool b_locked);

// What the wall between two picked rooms gives the refusal to word (see
// merge_refusal_text).
struct MergeWallFacts {
  bool apart = false;
  units::Length gap = 0;
  bool door_way_out = false;
  std::string key;

  bool operator==(const MergeWallFacts&) const = default;
};

// merge_refusal_text for rooms `a` and `b` of the list, with their names
// and locks; empty when either index is past the end.
std::string merge_pair_refusal_text(std::span<const PlanRoom* const> rooms, std::size_t a,
                                    std::size_t b, const MergeWallFacts& facts);

// The doubled area halved toward zero, held at the 64-bit top.
units::Area halved_area(base::i128 doubled);

std::string opening_change_text(units::Length width, job::DoorKind kind, bool drawn_on_both,
                                std::string_view room_a, std::string_view room_b,
                                base::i128 doubled_area);

// All the openings across one wall, in one sentence; at least one.
std::string openings_change_text(std::span<const MergeOpening> openings);

}  // namespace plyfold::plan::merge
