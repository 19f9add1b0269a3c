#include "plan/merge/effect_words.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace plyfold::plan::merge {
namespace {

bool never_stairs(std::string_view) { return false; }

TEST(OutsideRoomRefusal, NamesTheFirstRoomWithItsFirstTwoChanges) {
  // B's door change ranks before A's, so B is named.
  const std::vector<MergeEffect> effects{RoomPart{"A", RoomWhat::outline},
                                         DoorJoin{"B", "3'0", false},
                                         RoomPart{"A", RoomWhat::window}};
  EXPECT_EQ(outside_room_refusal_text(effects, never_stairs),
            "Not merged: this would change B, which isn't in the merge: its 3'0 door would stop "
            "being a door to the rooms you picked. Add B to the merge, or move it or the door "
            "first, then merge.");

  const std::vector<MergeEffect> three{Contact{"Hall", true}, SharedFloor{1, 2, "Hall"},
                                       RoomPart{"Hall", RoomWhat::flooring}};
  EXPECT_EQ(outside_room_refusal_text(three, never_stairs),
            "Not merged: this would change Hall, which isn't in the merge: the merged room would "
            "end against it, with no wall between them, and the floor it shares with the rooms you "
            "picked would change. Add Hall to the merge, or move it first, then merge.");
}

TEST(OutsideRoomRefusal, FaultsOfTheMergeItselfStairsAndNoEffects) {
  EXPECT_EQ(outside_room_refusal_text(std::vector<MergeEffect>{FloorSum{1, 2}}, never_stairs),
            "Not merged: the merged room's floor would not add up, so nothing was changed. Merge "
            "fewer rooms at once, or tell us: this is ours to fix.");
  EXPECT_EQ(outside_room_refusal_text(std::vector<MergeEffect>{OutsideDoor{"Stairs", false}},
                                      [](std::string_view name) { return name == "Stairs"; }),
            "Not merged: this would change Stairs, which isn't in the merge: a door from the rooms "
            "you picked would stop being a door to it. Move it first, then merge.");
  EXPECT_EQ(outside_room_refusal_text(std::vector<MergeEffect>{}, never_stairs), std::nullopt);
}

TEST(MergeNotes, OverlapAndOpeningsByGap) {
  // 10 SF of overlap between two 100 SF rooms, in doubled square sixteenths.
  const base::i128 sf = 2 * 36'864;
  EXPECT_EQ(overlap_note(200 * sf, 190 * sf),
            "These rooms overlapped as drawn: 200.00 SF drawn, 190.00 SF as one room.");
  EXPECT_EQ(overlap_note(200 * sf, 200 * sf - 2), std::nullopt);

  MergeOpening a;
  a.sentence = "First.";
  a.gap = 0;
  MergeOpening b = a;
  b.sentence = "Second.";
  b.gap = 1;
  EXPECT_EQ(merge_change_note(std::vector{a, b}), "Merged. First. Second.");
  // Three openings on the first gap, listed around the second's, are one
  // sentence, ahead of the second gap's.
  a.width = 576;
  a.room_a = "Den";
  a.room_b = "Study";
  const std::vector<MergeOpening> three{a, a, a};
  EXPECT_EQ(merge_change_note(std::vector{a, b, a, a}),
            "Merged. " + openings_change_text(three) + " Second.");
  EXPECT_EQ(merge_change_note(std::vector<MergeOpening>{}), std::nullopt);
}

// The phrases follow the gap indices as given, not the openings' order; an
// index with no opening gives no phrase.
TEST(MergeNotes, OpeningWallPhrasesFollowTheGapsGiven) {
  MergeOpening lone;
  lone.sentence = "Lone.";
  lone.gap = 0;
  MergeOpening wide;
  wide.width = 576;
  wide.room_a = "Den";
  wide.room_b = "Study";
  wide.gap = 1;
  const std::vector<MergeOpening> openings{lone, wide, wide, wide};
  const std::vector<std::size_t> gaps{1, 2, 0};
  const std::vector<MergeOpening> three{wide, wide, wide};
  EXPECT_EQ(opening_wall_phrases(gaps, openings),
            (std::vector<std::string>{openings_change_text(three), "Lone."}));
}

// The effects' references sort stably by rank: a door of the room first,
// a door of the picked rooms next, Less doors, then what lies beyond.
TEST(OutsideRoomRefusal, EffectReferencesSortByRankKeepingFoundOrder) {
  const std::vector<MergeEffect> effects{DoorOtherSide{"A", "3'0"}, LessDoors{"B", "1", "2"},
                                         OutsideDoor{"C", false}, DoorJoin{"D", "2'8", true},
                                         OutsideDoor{"E", true}};
  std::vector<const MergeEffect*> refs;
  for (const MergeEffect& effect : effects) refs.push_back(&effect);
  sort_merge_effects(refs);
  const std::vector<const MergeEffect*> expected{&effects[3], &effects[2], &effects[4], &effects[1],
                                                 &effects[0]};
  EXPECT_EQ(refs, expected);
}

}  // namespace
}  // namespace plyfold::plan::merge
