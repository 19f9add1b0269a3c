/*
 * Gives the words for a refused plan edit, or nothing when the code has none. edit_refusal_text
 * uses the code's number as an index into a fixed table, so the table's order must follow the
 * values of plan::RefusalCode. One message is put together on the spot, because it names a limit
 * kept elsewhere. furniture_refusal_text words three codes its own way and passes the others on.
 */
#include "app/commands/refusal_text.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plyfold::app::commands {

namespace {

// Indexed by the code; empty for 1, which says nothing, and 19, which is
// filled in.
constexpr std::array<std::string_view, 27> refusal_texts{
    "This start point anchors the plan, so it stays put: move the other rooms to it.",
    "",
    "This door's spot was measured: that spot wins.",
    "Not done: the room's walls would cross, or it would enclose nothing.",
    "A room in it is locked: pick it and press L to unlock it first.",
    "Measured rooms can't be deleted.",
    "It's part of a merge: not done.",
    "Select two rooms or more.",
    "These rooms don't touch.",
    "These rooms would make one room with a hole in it. Use Cut out for a hole.",
    "Not done: it would leave a room in more than one piece.",
    "Not done: they don't overlap.",
    "Not done: a measured room here isn't placed on the plan yet. Drag it into place first.",
    "It's a merged room: Unmerge it, or Edit parts, first.",
    "The door doesn't fit there: past the wall's end, over another door, or the wall's too short.",
    "The window doesn't fit there: past the wall's end, over a door or another window, under 6\", "
    "or on open floor.",
    "Not split: the line must run from wall to wall across the room, inside it all the way.",
    "Not split: the line crosses a hole. Split on one side of it, then the other.",
    "Stairs aren't merged, split, cut into or given doors: change their steps in Properties.",
    "",
    "Not done: the measured numbers can't take that.",
    "Not added: that room's numbers don't add up with the job's. Draw it, or ask the measurer.",
    "A room needs a name: the old one is back.",
    "No wall here: open floor needs no door.",
    "Only a room with a nail-down or staple-down hard surface asks which way the joists run.",
    "Not merged: two of these rooms are a wall apart or less, across a wall with no door in it. "
    "Merge doesn't move rooms: move one against the other, or put a door on that wall, then "
    "merge.",
    "Not merged: this would change a room that isn't in the merge. Add that room to the merge, or "
    "move it first, then merge.",
};

// The table still has an empty entry at this index: taking it out would shift the texts after it
// by one.
constexpr std::uint8_t flight_steps_code = 19;

}  // namespace

std::optional<std::string> edit_refusal_text(plan::RefusalCode code) {
  const auto byte = static_cast<std::uint8_t>(code);
  // Tested before the table is read, where the empty entry would make this refusal silent.
  if (byte == flight_steps_code) {
    return "Not done: a flight needs 1 to " + std::to_string(most_flight_steps) +
           " steps, some width and a tread.";
  }
  // A code of 27 or more is past the table and gets no words instead of a read out of range. A new
  // code therefore shows nothing until its text stands at its own index.
  if (byte >= refusal_texts.size() || refusal_texts[byte].empty()) return std::nullopt;
  return std::string(refusal_texts[byte]);
}

// The three codes here have table texts about rooms, merges or stair edits that would mislead
// someone placing furniture; name_needed, for one, speaks of a piece instead of a room. The
// default case shares the table, so changing a text there changes it for furniture as well.
std::optional<std::string> furniture_refusal_text(plan::RefusalCode code) {
  switch (code) {
    case plan::RefusalCode::part_of_merge:
      return "That's a part of a merged room: close Edit parts, then put furniture in the room.";
    case plan::RefusalCode::stairs:
      return "Furniture goes in a room, not on stairs.";
    case plan::RefusalCode::name_needed:
      return "A piece needs a name: the old one is back.";
    default:
      return edit_refusal_text(code);
  }
}

}  // namespace plyfold::app::commands
