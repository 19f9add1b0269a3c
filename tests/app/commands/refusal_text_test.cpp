/*
 * Pins the sentences that refused edits show. The first tests turn numeric codes into refusal
 * codes and compare the general text for each, among them codes that must give no text at all. The
 * last test does the same for furniture, where a few codes have words of their own and the others
 * fall back on the general text.
 */
#include "app/commands/refusal_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace plyfold::app::commands {
namespace {

// Lets the tests go through the codes by number, including numbers past the last sentence.
plan::RefusalCode code(int byte) { return static_cast<plan::RefusalCode>(byte); }

TEST(EditRefusalText, EveryCodeReadsItsSentence) {
  // A sentence's place is its code, so a new one belongs at its own number and not wherever it
  // reads best. Entry 1 is empty only to keep the later ones in place. Neighbouring literals with
  // no comma between them join into one sentence.
  const std::string_view texts[] = {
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
      "The door doesn't fit there: past the wall's end, over another door, or the wall's too "
      "short.",
      "The window doesn't fit there: past the wall's end, over a door or another window, under "
      "6\", or on open floor.",
      "Not split: the line must run from wall to wall across the room, inside it all the way.",
      "Not split: the line crosses a hole. Split on one side of it, then the other.",
      "Stairs aren't merged, split, cut into or given doors: change their steps in Properties.",
      "Not done: a flight needs 1 to 99 steps, some width and a tread.",
      "Not done: the measured numbers can't take that.",
      "Not added: that room's numbers don't add up with the job's. Draw it, or ask the measurer.",
      "A room needs a name: the old one is back.",
      "No wall here: open floor needs no door.",
      "Only a room with a nail-down or staple-down hard surface asks which way the joists run.",
      "Not merged: two of these rooms are a wall apart or less, across a wall with no door in "
      "it. Merge doesn't move rooms: move one against the other, or put a door on that wall, "
      "then merge.",
      "Not merged: this would change a room that isn't in the merge. Add that room to the merge, "
      "or move it first, then merge.",
  };
  // 27 is the number of entries above, codes 0 to 26, and has to grow with the table or the new
  // sentences go unchecked.
  for (int byte = 0; byte < 27; ++byte) {
    SCOPED_TRACE(byte);
    // Code 1 gives no text, which isn't the same as an empty one; NothingToSay checks it.
    if (byte == 1) continue;
    EXPECT_EQ(edit_refusal_text(code(byte)), std::string(texts[byte]));
  }
  // The named codes of the edits read the same.
  EXPECT_EQ(edit_refusal_text(plan::RefusalCode::locked), std::string(texts[4]));
  // Ties two names to their numbers, 4 and 23, so a shifted enum shows up here even if the table
  // by number still matches.
  EXPECT_EQ(edit_refusal_text(plan::RefusalCode::open_floor), std::string(texts[23]));
}

TEST(EditRefusalText, TheWindowSentenceHoldsAnInchMark) {
  // value() throws when there is no text, so a lost sentence fails the test here and not in the
  // search below.
  const std::string text = edit_refusal_text(code(15)).value();
  EXPECT_NE(text.find("under 6\", or"), std::string::npos);
}

TEST(EditRefusalText, NothingToSay) {
  // 27 is the first code past the table, so this also checks that the lookup stops at its end.
  for (const int byte : {255, 1, 27, 100, 254}) {
    SCOPED_TRACE(byte);
    EXPECT_EQ(edit_refusal_text(code(byte)), std::nullopt);
  }
  // The caller's pattern: a done edit clears a stale refusal from the strip.
  std::optional<std::string> message = "Select two rooms or more.";
  // The result is assigned even when it is empty. Assigning only when there is text would leave
  // the old sentence showing after a good edit.
  message = edit_refusal_text(plan::RefusalCode::done);
  EXPECT_EQ(message, std::nullopt);
}

TEST(FurnitureRefusalText, ThreeCodesSayWhatToDoTheRestReadAsAnyEdit) {
  // The locked row asks edit_refusal_text for its expected words, so rewording the general
  // sentence doesn't break this test, while a separate furniture wording would.
  const std::pair<plan::RefusalCode, std::optional<std::string>> rows[] = {
      {plan::RefusalCode::part_of_merge,
       "That's a part of a merged room: close Edit parts, then put furniture in the room."},
      {plan::RefusalCode::stairs, "Furniture goes in a room, not on stairs."},
      {plan::RefusalCode::name_needed, "A piece needs a name: the old one is back."},
      {plan::RefusalCode::locked, edit_refusal_text(plan::RefusalCode::locked)},
      {plan::RefusalCode::nothing_to_do, std::nullopt},
      {plan::RefusalCode::done, std::nullopt},
  };
  for (const auto& [code, text] : rows) {
    // Cast to a number so that a failure names the code in a readable way.
    SCOPED_TRACE(static_cast<int>(code));
    EXPECT_EQ(furniture_refusal_text(code), text);
  }
}

}  // namespace
}  // namespace plyfold::app::commands
