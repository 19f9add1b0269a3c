/*
 * Builds the sentences for merges that fail, are refused or turn doors into openings. The refusal
 * for a pair of rooms reads names and locks from the list and hands them to the general refusal,
 * which picks its way out by the kind of wall, the size of the gap and the locks. The sentences
 * about openings take doubled areas and halve them once, just before printing.
 */
#include "plan/merge/merge_words.hpp"

#include <algorithm>
#include <limits>

#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"

namespace plyfold::plan::merge {

namespace {

std::string_view kind_word(job::DoorKind kind) {
  return kind == job::DoorKind::doorwall ? "doorwall" : "door";
}

std::string str(std::string_view s) { return std::string(s); }

// The result is a clause to put in front of a verb, with its own trailing space, and is empty when
// neither room is locked. With both locked it says "or", since moving one room is enough.
std::string unlock_words(std::string_view a, std::string_view b, bool a_locked, bool b_locked) {
  if (a_locked && b_locked) return "unlock " + str(a) + " or " + str(b) + " first, then ";
  if (a_locked) return "unlock " + str(a) + " first, then ";
  if (b_locked) return "unlock " + str(b) + " first, then ";
  return {};
}

// Across slanted walls nothing is dragged first: the words are the gap's
// with each " first, then " read ", then " (in the names too).
std::string slanted_unlock_words(std::string_view a, std::string_view b, bool a_locked,
                                 bool b_locked) {
  // The sentence this goes into already ends "first, then merge", so "unlock Hall first, then " is
  // shortened to "unlock Hall, then " to keep "first" from coming twice.
  std::string words = unlock_words(a, b, a_locked, b_locked);
  base::replace_all(words, " first, then ", ", then ");
  return words;
}

}  // namespace

std::string hole_not_whole_text(std::string_view room) {
  return "Not merged: another room's floor reaches the hole in " + std::string(room) +
         " (a hearth or other cut-out), and a hole is kept only when it is left whole. Move "
         "that room off the hole first, then merge.";
}

std::string merge_problem_text(const MergeProblem& problem) {
  switch (problem.kind) {
    case MergeProblemKind::PartNotOnPlan:
      return problem.merge + ": part " + problem.part + " isn't on the plan.";
    case MergeProblemKind::PartNotPlaced:
      return problem.merge + ": " + job::possessive(problem.part) +
             " start point isn't placed on the plan.";
    case MergeProblemKind::PartsDontTouch:
      return problem.merge + ": These rooms don't touch.";
    case MergeProblemKind::HoleInside:
      return problem.merge +
             ": These rooms would make one room with a hole in it. Use Cut out for a hole.";
  }
  // Reached just for a kind outside the cases above; with no default label, a compiler can warn
  // when a new kind has no sentence.
  return {};
}

std::string merge_refusal_text(std::string_view room_a, std::string_view room_b, bool apart,
                               units::Length gap, bool door_way_out, std::string_view key,
                               bool a_locked, bool b_locked) {
  // Used only in the two refusals for rooms that are apart; the slanted one offers neither a door
  // nor a box.
  const std::string_view way_out =
      door_way_out ? "put a door on that wall" : "draw a box across that wall and pick it too";
  if (!apart) {
    return "Not merged: " + str(room_a) + " and " + str(room_b) +
           " face each other across slanted walls a wall apart or less. Merge doesn't move "
           "rooms: " +
           slanted_unlock_words(room_a, room_b, a_locked, b_locked) +
           "move one against the other first, then merge.";
  }
  const std::string apart_words = "Not merged: " + str(room_a) + " and " + str(room_b) + " are " +
                                  units::fmt_length(gap) +
                                  " apart across a wall with no door in it. Merge doesn't move "
                                  "rooms: ";
  // Dragging is offered only for a gap that is a multiple of 16: a gap of 96 gets the drag words,
  // while 100 leaves 4 over and gets the advice to draw again. Locks are mentioned just in the
  // drag words.
  if (gap % 16 == 0) {
    return apart_words + unlock_words(room_a, room_b, a_locked, b_locked) +
           "drag one against the other with " + str(key) + " held, or " + str(way_out) +
           ", then merge.";
  }
  return apart_words +
         "draw one of them again against the other (the Box tool's corners snap onto a wall), "
         "or " +
         str(way_out) + ", then merge.";
}

std::string merge_pair_refusal_text(std::span<const PlanRoom* const> rooms, std::size_t a,
                                    std::size_t b, const MergeWallFacts& facts) {
  // Both indexes are tested before either room is read; an empty text here means a bad index, not
  // that the merge is allowed.
  if (a >= rooms.size() || b >= rooms.size()) return {};
  return merge_refusal_text(rooms[a]->name, rooms[b]->name, facts.apart, facts.gap,
                            facts.door_way_out, facts.key, rooms[a]->locked, rooms[b]->locked);
}

units::Area halved_area(base::i128 doubled) {
  // Division drops the odd half, so 7 gives 3 and -7 gives -3. The range is tested while the value
  // is still 128 bits wide, because the cast would cut off the high bits.
  const base::i128 half = doubled / 2;
  if (half > std::numeric_limits<units::Area>::max() ||
      half < std::numeric_limits<units::Area>::min())
    return std::numeric_limits<units::Area>::max();
  return static_cast<units::Area>(half);
}

std::string opening_change_text(units::Length width, job::DoorKind kind, bool drawn_on_both,
                                std::string_view room_a, std::string_view room_b,
                                base::i128 doubled_area) {
  const std::string head = "The " + units::length_text(width) + " " + str(kind_word(kind)) +
                           " between " + str(room_a) + " and " + str(room_b);
  const std::string tail =
      ", which stays: " + units::fmt_area(halved_area(doubled_area)) + " added.";
  if (drawn_on_both) return head + ", drawn on both rooms, is now one opening in the wall" + tail;
  return head + " is now an opening in the wall" + tail;
}

std::string openings_change_text(std::span<const MergeOpening> openings) {
  if (openings.empty()) return {};
  // Any kind other than doorwall counts as a door, the same split kind_word makes for a single
  // opening.
  const bool any_door = std::ranges::any_of(
      openings, [](const MergeOpening& o) { return o.kind != job::DoorKind::doorwall; });
  const bool any_doorwall = std::ranges::any_of(
      openings, [](const MergeOpening& o) { return o.kind == job::DoorKind::doorwall; });
  const std::string_view kinds = any_door && any_doorwall ? "doors and doorwalls"
                                 : any_doorwall           ? "doorwalls"
                                                          : "doors";
  // One opening drawn on a single room is enough to leave the "each drawn on both rooms" words
  // out.
  const bool each =
      std::ranges::all_of(openings, [](const MergeOpening& o) { return o.drawn_on_both; });
  // The strips are summed doubled and halved once: doubled areas 3 and 3 give 6 and print as 3,
  // where halving each first would give 1 and 1.
  base::i128 doubled = 0;
  for (const MergeOpening& opening : openings) doubled += geom::shape_area(opening.strip);
  // The names come from the first opening, so the caller must pass openings between the same two
  // rooms.
  return "The " + std::to_string(openings.size()) + " " + str(kinds) + " between " +
         openings.front().room_a + " and " + openings.front().room_b +
         (each ? ", each drawn on both rooms," : "") +
         " are now openings in the wall, which stays: " + units::fmt_area(halved_area(doubled)) +
         " added.";
}

}  // namespace plyfold::plan::merge
