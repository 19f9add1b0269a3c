/*
 * Checks the room draft and the steps it is built from against rooms that can be worked out by
 * hand: floor shapes, choice of lay, shift, narrow strips, doorway seams and the start of the
 * pattern. Lengths are whole sixteenths of an inch, 192 to the foot; in lay x the strips run along
 * x and are stacked up in y. The DraftRoom tests go through the draft helper, which hands a stored
 * layout, a preset lay or an anchor on to draft_room, while the others call a single step
 * directly.
 */
#include "layout/drafts/draft.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/derived/room_product.hpp"
#include "layout/drafts/strips.hpp"
#include "layout_fixtures.hpp"
#include "plan/rooms/overlap_cache.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

// A 12-foot roll with 3 inches of trim: usable 141 inches (2256).
LayoutRules roll_rules(Length repeat = 0) { return plain_rules(repeat); }

job::Layout layout_with(job::RoomLayout entry) {
  job::Layout layout;
  layout.rooms.push_back(std::move(entry));
  return layout;
}

job::RoomLayout entry_for(std::string id) { return job::new_room_layout(id); }

// The room reference {2, 0} and the number 3 are fixed here and turn up again in the record: the 3
// heads the piece names, as in "3.1". With the defaults there is no stored layout and the lay is
// left to the draft.
LaidRoom draft(const plan::PlanRoom& room, const LayoutRules& rules,
               const std::optional<job::Layout>& layout = std::nullopt,
               std::uint8_t preset = lay_unset, bool shift_option = false,
               const PatternAnchor& anchor = {}) {
  return draft_room(room, {2, 0}, 3, rules, layout, anchor, preset, shift_option);
}

TEST(FindRoomLayout, TheFirstEntryWithTheIdByteForByte) {
  std::vector<job::RoomLayout> rooms{entry_for("a"), entry_for("b"), entry_for("a")};
  // The checks compare addresses, as the id alone could not tell the two entries named "a" apart.
  rooms[2].shift = "1'";
  EXPECT_EQ(job::find_room_layout(rooms, "a"), &rooms[0]);
  EXPECT_EQ(job::find_room_layout(rooms, "b"), &rooms[1]);
  EXPECT_EQ(job::find_room_layout(rooms, "A"), nullptr);
  EXPECT_EQ(job::find_room_layout(rooms, "a "), nullptr);
  EXPECT_EQ(job::find_room_layout({}, "a"), nullptr);
}

TEST(RoomFloorShapes, OutlineLessHolesThenClosetsThenDoorways) {
  plan::PlanRoom room = rect_room("r", 0, 0, 100, 100);
  room.holes = {{{10, 10}, {10, 20}, {20, 20}, {20, 10}}};
  room.closet_outlines = {{{100, 0}, {150, 0}, {150, 50}, {100, 50}}};
  room.closet_openings = {{{0, 100}, {20, 100}, {20, 110}, {0, 110}}};
  const auto shapes = plan::room_floor_shapes(room);
  ASSERT_EQ(shapes.size(), 3U);
  EXPECT_EQ(shapes[0].holes.size(), 1U);
  // Twice the area: 100 × 100 less the 10 × 10 hole is 9900, given as 19800.
  EXPECT_EQ(geom::shape_area(shapes[0]), 2 * (10000 - 100));
  EXPECT_EQ(box_or_zero(shapes[1]), (PlanBox{100, 0, 150, 50}));
  EXPECT_EQ(box_or_zero(shapes[2]), (PlanBox{0, 100, 20, 110}));
}

TEST(DraftRoom, AMarkedOnEdgeDecidesTheLay) {
  plan::PlanRoom room = rect_room("r", 0, 0, 3840, 2112);
  // The slanted edge comes first and is passed over; the one along x decides, and the strips run
  // at right angles to it.
  room.on_walls = {marked_edge({100, 100}, {300, 200}), marked_edge({0, 0}, {3840, 0})};
  const LaidRoom marked = draft(room, roll_rules());
  EXPECT_EQ(marked.lay, lay_along_y);
  EXPECT_EQ(marked.free_lay, lay_along_y);
  EXPECT_EQ(marked.lay_reason, reason_marked);
  job::RoomLayout entry = entry_for("r");
  entry.lay = job::Axis::x;
  const LaidRoom flipped = draft(room, roll_rules(), layout_with(entry));
  EXPECT_EQ(flipped.lay, lay_along_x);
  // free_lay is the lay the room would take without the user's choice, so it stays y while the lay
  // turns to x.
  EXPECT_EQ(flipped.free_lay, lay_along_y);
  EXPECT_EQ(flipped.lay_reason, reason_user);
  entry.lay = job::Axis::y;
  // The user's lay counts as the reason only when it differs from the free lay; here both are y,
  // so the mark stays the reason.
  EXPECT_EQ(draft(room, roll_rules(), layout_with(entry)).lay_reason, reason_marked);
  // A vertical marked edge gives lay 0.
  room.on_walls = {marked_edge({0, 0}, {0, 2112})};
  EXPECT_EQ(draft(room, roll_rules()).lay, lay_along_x);
  EXPECT_EQ(draft(room, roll_rules()).lay_reason, reason_marked);
}

TEST(DraftRoom, ThePresetLayWhenNothingElseDecides) {
  const plan::PlanRoom room = rect_room("r", 0, 0, 3840, 2112);
  // The preset goes in unscored: scoring this room gives lay x, as the user case below shows in
  // its free_lay.
  const LaidRoom preset = draft(room, roll_rules(), std::nullopt, lay_along_y);
  EXPECT_EQ(preset.lay, lay_along_y);
  EXPECT_EQ(preset.free_lay, lay_along_y);
  EXPECT_EQ(preset.lay_reason, reason_pick);
  // A user lay sets the preset aside and scores both lays.
  job::RoomLayout entry = entry_for("r");
  entry.lay = job::Axis::y;
  const LaidRoom user = draft(room, roll_rules(), layout_with(entry), lay_along_y);
  EXPECT_EQ(user.lay, lay_along_y);
  EXPECT_EQ(user.free_lay, lay_along_x);
  EXPECT_EQ(user.lay_reason, reason_user);
}

TEST(DraftRoom, TheLeastCarpetPick) {
  // Along x the 2112 across fit one strip 3840 long; along y the 3840 across need two strips of
  // 2112, 4224 in all.
  const plan::PlanRoom room = rect_room("r", 0, 0, 3840, 2112);
  const LaidRoom pick = draft(room, twelve_foot());
  EXPECT_EQ(pick.lay, lay_along_x);
  EXPECT_EQ(pick.free_lay, lay_along_x);
  EXPECT_EQ(pick.lay_reason, reason_pick);
  // The user's lay equal to the pick keeps reason 2.
  job::RoomLayout entry = entry_for("r");
  entry.lay = job::Axis::x;
  EXPECT_EQ(draft(room, twelve_foot(), layout_with(entry)).lay_reason, reason_pick);
  // The room turned: lay 1 now.
  const LaidRoom turned = draft(rect_room("t", 0, 0, 2112, 3840), twelve_foot());
  EXPECT_EQ(turned.lay, lay_along_y);
  // Equal scores: lay 0.
  const LaidRoom square = draft(rect_room("s", 0, 0, 1920, 1920), twelve_foot());
  EXPECT_EQ(square.lay, lay_along_x);
  EXPECT_EQ(square.lay_reason, reason_pick);
}

TEST(DraftRoom, TheUsersShift) {
  // 3000 across is more than the usable 2256, so the first strip ends at a band's edge and its
  // max_y shows the shift.
  const plan::PlanRoom room = rect_room("r", 0, 0, 3840, 3000);
  job::RoomLayout entry = entry_for("r");
  entry.shift = "-3\"";
  const LaidRoom shifted = draft(room, roll_rules(), layout_with(entry), lay_along_x);
  // Three inches are 48 units, and the first seam moves down from 2256 to 2208.
  EXPECT_EQ(shifted.shift, -48);
  EXPECT_EQ(box_or_zero(shifted.strips[0]).max_y, 2256 - 48);
  // Not a whole number of inches: it counts as no shift instead of being rounded to one.
  entry.shift = "2 1/2\"";
  const LaidRoom half = draft(room, roll_rules(), layout_with(entry), lay_along_x);
  EXPECT_EQ(half.shift, 0);
  EXPECT_EQ(box_or_zero(half.strips[0]).max_y, 2256);
  entry.shift = "not a length";
  EXPECT_EQ(draft(room, roll_rules(), layout_with(entry), lay_along_x).shift, 0);
}

TEST(DraftRoom, TheShiftOptionPutsTheLeftoverStripFirst) {
  // 30 feet across on a roll 141 inches usable: 360 - 2 × 141 = 78 inches.
  const plan::PlanRoom room = rect_room("r", 0, 0, 2000, 5760);
  const LaidRoom shifted = draft(room, roll_rules(), std::nullopt, lay_along_x, true);
  ASSERT_EQ(shifted.strips.size(), 3U);
  EXPECT_EQ(across_extent(box_or_zero(shifted.strips[0]), lay_along_x), 1248);
  // The record's shift is the user's alone; the move made by the option does not show in it.
  EXPECT_EQ(shifted.shift, 0);
  // Without the option, or without a preset lay: full strips first.
  const LaidRoom plain = draft(room, roll_rules(), std::nullopt, lay_along_x, false);
  EXPECT_EQ(across_extent(box_or_zero(plain.strips[0]), lay_along_x), 2256);
  // A held room keeps its own shift: here a shift that does not read.
  job::RoomLayout entry = entry_for("r");
  entry.shift = "2 1/2\"";
  const LaidRoom held = draft(room, roll_rules(), layout_with(entry), lay_along_x, true);
  EXPECT_EQ(across_extent(box_or_zero(held.strips[0]), lay_along_x), 2256);
  // So is a room with a fill edit.
  job::RoomLayout fills = entry_for("r");
  // An edit finds its strip by number. Were the leftover put first it would become strip 1, and
  // this edit of strip 3 would land on a full strip.
  fills.fills = {job::FillEdit{3, 2, {}}};
  const LaidRoom filled = draft(room, roll_rules(), layout_with(fills), lay_along_x, true);
  EXPECT_EQ(across_extent(box_or_zero(filled.strips[0]), lay_along_x), 2256);
}

TEST(PlanNarrowStrips, CutLengthsAndMostPieces) {
  const std::vector<Shape> strips{rect(0, 0, 5760, 600)};
  const auto patterned = plan_narrow_strips(strips, lay_along_x, roll_rules(432), {}, 0, {});
  ASSERT_EQ(patterned.size(), 1U);
  // 5760 is 13.3 repeats of 432, so the cut takes 14 of them: 6048.
  EXPECT_EQ(patterned[0].cut_length, 6048);
  EXPECT_EQ(patterned[0].max_pieces, 5U);
  EXPECT_EQ(patterned[0], (NarrowStrip{{}, 1, 0, 5760, 1, 5, 600, 6048, false}));
  const auto plain = plan_narrow_strips(strips, lay_along_x, roll_rules(), {}, 0, {});
  EXPECT_EQ(plain[0].cut_length, 5760);
  EXPECT_EQ(plain[0].max_pieces, 5U);
  // The phase counts in: origin 100 and the strip's offset.
  const auto phased =
      plan_narrow_strips(strips, lay_along_x, roll_rules(432), {}, 100, std::vector<Length>{50});
  // The strip starts (0 - 100 - 50) mod 432 = 282 into a repeat, and 282 + 5760 = 6042 still
  // rounds up to 6048.
  EXPECT_EQ(phased[0].cut_length, 6048);  // 5760 + 282 fits 14 repeats too
  // 4608 sixteenths is 3 pieces at most, one more is 5.
  EXPECT_EQ(plan_narrow_strips(std::vector<Shape>{rect(0, 0, 4608, 600)}, lay_along_x, roll_rules(),
                               {}, 0, {})[0]
                .max_pieces,
            3U);
  EXPECT_EQ(plan_narrow_strips(std::vector<Shape>{rect(0, 0, 4609, 600)}, lay_along_x,
                               roll_rules(16), {}, 0, {})[0]
                .max_pieces,
            5U);
}

TEST(PlanNarrowStrips, OnlyStripsNarrowerThanTheRollKeepTheirNumbers) {
  const std::vector<Shape> strips{rect(0, 0, 2304, 2256), rect(0, 2256, 2304, 2856)};
  // The first strip fills the usable 2256 and gets no record. The second keeps its place among all
  // the strips, counted from 1, so the number in an edit and the number in a record mean the same
  // strip.
  const auto records = plan_narrow_strips(strips, lay_along_x, roll_rules(), {}, 0, {});
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0].strip, 2U);
  EXPECT_EQ(records[0].start, 0);
  EXPECT_EQ(records[0].width, 600);
  // Lay 1 reads x across.
  const std::vector<Shape> along_y{rect(0, 100, 600, 2404)};
  // With strips along y, the start and the length come from y, 100 to 2404, and the 600 in x is
  // the width.
  const auto y = plan_narrow_strips(along_y, lay_along_y, roll_rules(), {}, 0, {});
  EXPECT_EQ(y[0], (NarrowStrip{{}, 1, 100, 2304, 1, 3, 600, 2304, false}));
}

TEST(PlanNarrowStrips, FillEdits) {
  const std::vector<Shape> strips{rect(0, 0, 2304, 600)};
  struct Case {
    const char* name;
    job::FillEdit edit;
    std::vector<Length> cuts;
  };
  // The strip is 2304 long; 4' is 768 and 9'6 is 1824. For two or more pieces the user's list is
  // used only if it has one cut fewer than the pieces and its cuts read as whole inches, rise, and
  // lie strictly inside the strip. One bad cut drops the whole list and the strip is split evenly:
  // 768 and 1536 for three pieces, 1152 for two. 12' is exactly 2304, so a cut at the very end is
  // refused as well.
  const Case cases[] = {
      {"the user's cuts", {1, 3, {"4'", "9'6"}}, {768, 1824}},
      {"not rising: even cuts", {1, 3, {"9'6", "4'"}}, {768, 1536}},
      {"one that does not read: even cuts", {1, 3, {"4'", "nine"}}, {768, 1536}},
      {"too few: even cuts", {1, 3, {"4'"}}, {768, 1536}},
      {"not whole inches: even cuts", {1, 2, {"48 1/2\""}}, {1152}},
      {"past the strip's end", {1, 2, {"12'"}}, {1152}},
      {"at 0", {1, 2, {"0\""}}, {1152}},
      {"count 9 is held to 3", {1, 9, {}}, {768, 1536}},
      {"count 0 counts as 1", {1, 0, {}}, {}},
      {"count 1", {1, 1, {"4'"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<job::FillEdit> edits{c.edit};
    const auto records = plan_narrow_strips(strips, lay_along_x, roll_rules(), edits, 0, {});
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].cuts, c.cuts);
    EXPECT_EQ(records[0].pieces, c.cuts.size() + 1);
    // Set by an edit of this strip even when its cuts were dropped or it asks for one piece.
    EXPECT_TRUE(records[0].fixed);
  }
  // Even cuts round to whole inches, halves away from zero.
  const std::vector<Shape> odd{rect(0, 0, 1000, 600)};
  // Thirds of 1000 are 333.3 and 666.7, or 20.8 and 41.7 inches, which round to 21 and 42: 336 and
  // 672.
  const std::vector<job::FillEdit> three{{1, 3, {}}};
  EXPECT_EQ(plan_narrow_strips(odd, lay_along_x, roll_rules(), three, 0, {})[0].cuts,
            (std::vector<Length>{336, 672}));
  // An edit of another strip, or a second edit of this one, is ignored.
  const std::vector<job::FillEdit> others{{2, 3, {}}, {1, 2, {}}, {1, 3, {}}};
  const auto records = plan_narrow_strips(strips, lay_along_x, roll_rules(), others, 0, {});
  EXPECT_EQ(records[0].cuts, (std::vector<Length>{1152}));
  // A strip of 10'0 cut length may take 3 pieces.
  const std::vector<Shape> ten{rect(0, 0, 1920, 600)};
  const std::vector<job::FillEdit> nine{{1, 9, {}}};
  EXPECT_EQ(plan_narrow_strips(ten, lay_along_x, roll_rules(), nine, 0, {})[0].pieces, 3U);
}

TEST(SeamInDoorway, OnTheWallLineCountsOnTheSideDoesNot) {
  // Wall along the lay (lay 0: the bottom wall), the doorway below it.
  const plan::PlanDoor bottom = doorway({1000, 0}, {1576, 0}, {0, 1024}, 64);
  // The point is the middle of the stretch that seam and doorway share, here 1000 to 1576. The
  // wall line at y 0 and the far edge of the doorway's strip at y -64 both count; a seam 10 units
  // into the room does not.
  EXPECT_EQ(seam_in_doorway({0, 0, 3840, 0}, bottom, lay_along_x), (PlanPoint{1288, 0}));
  EXPECT_EQ(seam_in_doorway({0, -64, 3840, -64}, bottom, lay_along_x), (PlanPoint{1288, -64}));
  EXPECT_EQ(seam_in_doorway({0, 10, 3840, 10}, bottom, lay_along_x), std::nullopt);
  // Touching at the corner 1576 shares no length. The next seam is drawn from right to left, and
  // its shared stretch is still 1200 to 1500.
  EXPECT_EQ(seam_in_doorway({1576, 0, 3840, 0}, bottom, lay_along_x), std::nullopt);
  EXPECT_EQ(seam_in_doorway({1500, 0, 1200, 0}, bottom, lay_along_x), (PlanPoint{1350, 0}));
  // Wall across the lay (the left wall): strictly between its sides.
  const plan::PlanDoor left = doorway({0, 1000}, {0, 1576}, {1024, 0}, 64);
  // A seam crossing the wall gets its point halfway through the doorway's depth, x -64 to 0, at
  // its own y.
  EXPECT_EQ(seam_in_doorway({-100, 1288, 3840, 1288}, left, lay_along_x), (PlanPoint{-32, 1288}));
  EXPECT_EQ(seam_in_doorway({-100, 1000, 3840, 1000}, left, lay_along_x), std::nullopt);
  EXPECT_EQ(seam_in_doorway({-100, 1576, 3840, 1576}, left, lay_along_x), std::nullopt);
  // Lay 1: the left wall runs along the lay.
  EXPECT_EQ(seam_in_doorway({0, 0, 0, 3000}, left, lay_along_y), (PlanPoint{0, 1288}));
  // No span, no run, one point, a slanted wall: never.
  plan::PlanDoor none = bottom;
  none.span.reset();
  EXPECT_EQ(seam_in_doorway({0, 0, 3840, 0}, none, lay_along_x), std::nullopt);
  plan::PlanDoor no_run = bottom;
  no_run.edge_run = 0;
  EXPECT_EQ(seam_in_doorway({0, 0, 3840, 0}, no_run, lay_along_x), std::nullopt);
  const plan::PlanDoor dot = doorway({5, 5}, {5, 5}, {0, 1024}, 64);
  EXPECT_EQ(seam_in_doorway({0, 5, 3840, 5}, dot, lay_along_x), std::nullopt);
  const plan::PlanDoor slanted = doorway({0, 0}, {100, 100}, {724, -724}, 64);
  EXPECT_EQ(seam_in_doorway({0, 50, 3840, 50}, slanted, lay_along_x), std::nullopt);
}

TEST(DoorwayStrips, OneRectangleOutOfTheRoomPerDoorway) {
  // The third argument is the direction into the room, 1024 to one unit of length; the strip
  // reaches out the opposite way by the fourth, the run.
  const std::vector<plan::PlanDoor> doors{
      doorway({1000, 0}, {1576, 0}, {0, 1024}, 64),
      doorway({0, 1000}, {0, 1576}, {1024, 0}, 0),  // no run
      doorway({3840, 100}, {3840, 600}, {-1024, 0}, 100),
      doorway({10, 10}, {10, 10}, {0, 1024}, 64),  // one point
  };
  const auto strips = doorway_strips(doors);
  // The doorway without a run and the one-point doorway give nothing and leave no gap, so
  // strips[1] belongs to the third doorway.
  ASSERT_EQ(strips.size(), 2U);
  EXPECT_EQ(box_or_zero(strips[0]), (PlanBox{1000, -64, 1576, 0}));
  EXPECT_EQ(box_or_zero(strips[1]), (PlanBox{3840, 100, 3940, 600}));
  // A half unit of push is truncated toward zero.
  const plan::PlanDoor slanted = doorway({0, 0}, {100, 0}, {724, 724}, 10);
  // 724 × 10 / 1024 is 7.07, which gives -7 on both axes; rounding down would give -8.
  EXPECT_EQ(box_or_zero(doorway_strips(std::vector<plan::PlanDoor>{slanted})[0]),
            (PlanBox{-7, -7, 100, 0}));
}

TEST(CarpetFloor, TheRoomAndItsDoorwayStripsUnited) {
  plan::PlanRoom room = rect_room("r", 0, 0, 3840, 4608);
  room.doors = {doorway({0, 2000}, {0, 2600}, {1024, 0}, 64)};
  const auto floor = carpet_floor(room);
  // One shape: the doorway's strip shares the left wall from 2000 to 2600 with the room and merges
  // with it.
  ASSERT_EQ(floor.size(), 1U);
  EXPECT_EQ(geom::shape_area(floor[0]), 2 * (3840 * 4608 + 64 * 600));
}

TEST(DraftRoom, DoorwayNotesOnePerDoorway) {
  plan::PlanRoom room = rect_room("r", 0, 0, 3840, 4608);
  room.doors = {doorway({0, 2000}, {0, 2600}, {1024, 0}, 64, "Hall"),
                doorway({3840, 2000}, {3840, 2600}, {-1024, 0}, 64),
                doorway({1000, 3000}, {1500, 3000}, {0, 1024}, 64)};  // away from the seam
  const LaidRoom laid = draft(room, twelve_foot(), std::nullopt, lay_along_x);
  ASSERT_EQ(laid.seams.size(), 1U);
  // The seam goes on through both doorways, 64 past each side wall, so each note's point lies 32
  // outside its wall.
  EXPECT_EQ(laid.seams[0], (SeamLine{-64, 2304, 3904, 2304}));
  ASSERT_EQ(laid.notes.size(), 2U);
  EXPECT_EQ(laid.notes[0], (RoomNote{PlanPoint{-32, 2304}, "A seam runs through the doorway (Hall)",
                                     note_doorway_seam}));
  EXPECT_EQ(laid.notes[1], (RoomNote{PlanPoint{3872, 2304}, "A seam runs through the doorway",
                                     note_doorway_seam}));
}

TEST(DraftRoom, TheRecordAsTheDraftFillsIt) {
  const plan::PlanRoom room = rect_room("r", 0, 0, 3840, 4000);
  const LaidRoom laid = draft(room, twelve_foot(), std::nullopt, lay_along_x);
  EXPECT_EQ(laid.room_ref, (plan::RoomRef{2, 0}));
  EXPECT_EQ(laid.id, "r");
  EXPECT_EQ(laid.name, "Room r");
  EXPECT_EQ(laid.number, 3U);
  // 4000 across is a full 2304 and a leftover of 1696, so only strip 2 gets a narrow record.
  ASSERT_EQ(laid.strips.size(), 2U);
  ASSERT_EQ(laid.pieces.size(), 2U);
  EXPECT_EQ(laid.pieces[0].name, "3.1");
  EXPECT_EQ(laid.pieces[1].name, "3.2");
  ASSERT_EQ(laid.narrow_strips.size(), 1U);
  EXPECT_EQ(laid.narrow_strips[0].strip, 2U);
  EXPECT_FALSE(laid.stairs.has_value());
  EXPECT_TRUE(laid.strip_offsets.empty());
  EXPECT_EQ(laid.pattern_origin, 0);
}

// Strips A (start 0, 500 long), B (start 200, 1100 long) and a sliver D.
plan::PlanRoom stepped_room() {
  // The outline steps at y 2304, the full strip width here, so each strip is a plain rectangle; D
  // is only 32 high, from 4608 to 4640.
  return plan_room("p", {{0, 0},
                         {500, 0},
                         {500, 2304},
                         {1300, 2304},
                         {1300, 4608},
                         {1000, 4608},
                         {1000, 4640},
                         {50, 4640},
                         {50, 4608},
                         {200, 4608},
                         {200, 2304},
                         {0, 2304}});
}

TEST(DraftRoom, TheOriginSearchMovesThePatternsStart) {
  // The last field turns the search for an origin on; 0 turns it off.
  const PatternAnchor seek{{0, 0}, 1, 1};
  const LaidRoom laid =
      draft(stepped_room(), twelve_foot(384), std::nullopt, lay_along_x, false, seek);
  // Origin 0 puts B 200 into a repeat, and 1300 rounds up to 1536. Origin 200 starts B on a
  // repeat, 1152, while A, now 184 in, stays at 768. D grows from 1152 to 1536, so with D counted
  // the two origins would tie at 3456.
  EXPECT_EQ(laid.pattern_origin, 200);
  ASSERT_EQ(laid.pieces.size(), 3U);
  EXPECT_EQ(laid.pieces[0].cut_length, 768);
  EXPECT_EQ(laid.pieces[1].cut_length, 1152);
  ASSERT_EQ(laid.narrow_strips.size(), 1U);
  EXPECT_EQ(laid.narrow_strips[0].cut_length, 1536);
  // Without the search the first full strip sets the origin.
  const PatternAnchor first{{0, 0}, 1, 0};
  const LaidRoom fixed =
      draft(stepped_room(), twelve_foot(384), std::nullopt, lay_along_x, false, first);
  EXPECT_EQ(fixed.pattern_origin, 0);
  EXPECT_EQ(fixed.pieces[1].cut_length, 1536);
}

TEST(OriginCandidates, WhereEachWidePieceStartsOnARepeat) {
  const LayoutRules rules = twelve_foot(384);
  const std::vector<LaidPiece> pieces{
      laid_piece_from_shape(rect(0, 0, 500, 2304), "1.1", lay_along_x, rules, 0, 0),
      laid_piece_from_shape(rect(200, 0, 500, 2304), "1.2", lay_along_x, rules, 0, 0),
      laid_piece_from_shape(rect(50, 0, 500, 32), "1.3", lay_along_x, rules, 0, 0),
      laid_piece_from_shape(rect(-100, 0, 500, 2304), "1.4", lay_along_x, rules, 0, 100),
  };
  // 48 is the least width, so piece 1.3, 32 wide, offers nothing. Piece 1.4 starts at -100 and was
  // laid with an offset of 100, so its candidate goes back to -200.
  EXPECT_EQ(origin_candidates(pieces, 48, lay_along_x, 0, 384),
            (std::vector<Length>{0, 200, -100 - 100}));
  // A piece without a shape offers no candidate, rather than one at 0.
  LaidPiece bare = pieces[0];
  bare.shape.reset();
  EXPECT_EQ(origin_candidate(bare, lay_along_x, 0, 384), std::nullopt);
  // The piece's own offset is taken as it stands: (200 - 1000 - 200) mod 384.
  EXPECT_EQ(origin_candidate(pieces[1], lay_along_x, 1000, 384), 200 - 152);
}

}  // namespace
}  // namespace plyfold::layout
