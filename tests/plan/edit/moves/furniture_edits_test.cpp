/*
 * Checks how pieces of furniture are placed, moved, resized, turned, renamed and removed, and how
 * they follow a room that is moved or turned. Many tests start from a fixture with the sofa's
 * placement already recorded, so their undo counts begin at one. A test calls an edit with a
 * reference to the piece, then reads its box back from the plan and its record from the job. A
 * piece lives in its drawn room's own list or in the job's shared list, and the reference's last
 * member says which. Lengths run 192 to the foot, with y growing down the plan.
 */
#include "plan/edit/moves/furniture_edits.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "geom/box.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/edit/moves/picked_moves.hpp"
#include "plan/edit/moves/turning.hpp"
#include "plan/model/plan_queries.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;
using geom::PlanBox;
using geom::PlanPoint;

// Width before depth: 1344 / 192 is 7'0 and 576 / 192 is 3'0. The name turns up in lower case in
// the undo label, as in "sofa in Den".
const FurnitureKind sofa{"Sofa", 1344, 576};

// The id must be on the current plan, since the optional is dereferenced unchecked. The result
// holds indices into editor.plan, so look it up again once an edit may have regrouped the plan.
RoomRef ref_of(const PlanEditor& editor, std::string_view id) {
  return *snap::room_ref_by_id(editor.plan, id);
}

// A reference that no longer resolves gives a default box, so a lost piece shows up as a failed
// comparison and not as a crash.
PlanBox box_of(const PlanEditor& editor, const FurnitureRef& ref) {
  const auto framed = plan_furniture_with_frame(editor, ref);
  return framed ? framed->furniture.box : PlanBox{};
}

PlanBox shifted(PlanBox box, PlanPoint by) {
  return {box.min_x + by.x, box.min_y + by.y, box.max_x + by.x, box.max_y + by.y};
}

// The den (12'0 by 10'0, drawn 40'0 below the centre) with a sofa placed
// in its middle.
struct SofaInDen {
  // Members are initialised in this order and depend on it: the editor opens on job, c is read
  // from the editor's plan, and sofa_ref places the sofa through both. job itself stays as it was
  // before the placement, which lets a test compare against it after an undo.
  job::Job job = open_job();
  PlanEditor editor = open_editor(job);
  PlanPoint c = editor.plan.centre;
  FurnitureRef sofa_ref =
      *place_furniture(editor, ref_of(editor, "D1"), {c.x + 1152, c.y + 8640}, sofa);
};

// The point given is the middle of the piece: 1152 less half of 1344 is 480, and 8640 less half of
// 576 is 8352. Undo must also take away the den's list, which did not exist before.
TEST(PlaceFurniture, ASofaInTheMiddleOfADrawnRoom) {
  SofaInDen f;
  EXPECT_EQ(f.sofa_ref, (FurnitureRef{"D1", 0, true}));
  EXPECT_EQ(box_of(f.editor, f.sofa_ref),
            (PlanBox{f.c.x + 480, f.c.y + 8352, f.c.x + 1824, f.c.y + 8928}));
  ASSERT_TRUE(f.editor.job.drawn->front().furniture.has_value());
  EXPECT_EQ(f.editor.job.drawn->front().furniture->front().width.text, "7'0");
  EXPECT_EQ(after_of(f.editor), (After{1, "sofa in Den", 0, 1}));
  ASSERT_TRUE(undo_edit(f.editor));
  EXPECT_EQ(f.editor.job, f.job);
}

// The index counts through the whole shared list and not per room: the kitchen's table holds 0, so
// the first piece in LS1 gets 1.
TEST(PlaceFurniture, AMeasuredRoomsPieceJoinsTheJobList) {
  job::Job job = open_job();
  job.furniture = std::vector<job::PlacedFurniture>{
      {"KS1", "Table", {"3'0", 576}, {"3'0", 576}, {0, 0}, false}};
  PlanEditor editor = open_editor(job);
  const auto placed =
      place_furniture(editor, ref_of(editor, "LS1"),
                      {editor.plan.centre.x + 960, editor.plan.centre.y + 1152}, sofa);
  EXPECT_EQ(placed, (FurnitureRef{"LS1", 1, false}));
  EXPECT_EQ(editor.job.furniture->back().room, "LS1");
  EXPECT_EQ(after_of(editor), (After{1, "sofa in Front room", 0, 1}));
}

// With the merge shown whole, M1 takes the sofa into the job's list although its parts are drawn
// rooms. Once the merge is opened by its parts, D1 is on the plan but refuses, and a group index
// past the end is nothing_to_do.
TEST(PlaceFurniture, StairsAPartOfAMergeAndTheMergedRoomItself) {
  job::Job job = open_job();
  (*job.drawn)[1] = recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D1", "D2"}, std::nullopt}};
  job.drawn->push_back(recompute_fixtures::drawn_stairs());
  PlanEditor editor = open_editor(job);
  const PlanPoint c = editor.plan.centre;
  EXPECT_EQ(place_furniture(editor, ref_of(editor, "S9"), {c.x + 7900, c.y + 900}, sofa),
            std::unexpected(RefusalCode::stairs));
  EXPECT_EQ(place_furniture(editor, ref_of(editor, "M1"), {c.x + 1920, c.y + 8640}, sofa),
            (FurnitureRef{"M1", 0, false}));
  EXPECT_EQ(editor.job.furniture->front().room, "M1");
  // The focus takes effect on the plan through refresh_plan; D1 has to be on the plan before
  // ref_of can look it up.
  editor.focus_merge_id = "M1";
  refresh_plan(editor);
  EXPECT_EQ(place_furniture(editor, ref_of(editor, "D1"), {c.x + 1152, c.y + 8640}, sofa),
            std::unexpected(RefusalCode::part_of_merge));
  EXPECT_EQ(place_furniture(editor, RoomRef{99, 0}, c, sofa),
            std::unexpected(RefusalCode::nothing_to_do));
}

// The point given to a move is the new top-left corner, not the middle as in placing. Taking the
// piece out of one list and putting it in the other is a single step, so one undo mends both
// rooms.
TEST(MoveFurniture, DroppedInAnotherRoomItMovesThereInOneStep) {
  SofaInDen f;
  // The study is 8'0 square, its top-left corner 20'0 east of the den's.
  const PlanPoint into{f.c.x + 20 * 192 + 96, f.c.y + 40 * 192 + 96};
  const auto moved = move_furniture(f.editor, f.sofa_ref, into);
  ASSERT_EQ(moved, (FurnitureRef{"D2", 0, true}));
  EXPECT_FALSE(f.editor.job.drawn->front().furniture.has_value());
  EXPECT_EQ(box_of(f.editor, *moved), (PlanBox{into.x, into.y, into.x + 1344, into.y + 576}));
  EXPECT_EQ(after_of(f.editor), (After{2, "move sofa", 0, 2}));
  ASSERT_TRUE(undo_edit(f.editor));
  EXPECT_EQ(box_of(f.editor, f.sofa_ref),
            (PlanBox{f.c.x + 480, f.c.y + 8352, f.c.x + 1824, f.c.y + 8928}));
  EXPECT_FALSE((*f.editor.job.drawn)[1].furniture.has_value());
}

TEST(MoveFurniture, DroppedOutsideEveryRoomItStaysInItsRoom) {
  SofaInDen f;
  // 100'0 west of the centre, far from the den. The piece keeps its list and its reference while
  // its box goes where it was dropped.
  const PlanPoint away{f.c.x - 100 * 192, f.c.y + 8352};
  EXPECT_EQ(move_furniture(f.editor, f.sofa_ref, away), f.sofa_ref);
  EXPECT_EQ(box_of(f.editor, f.sofa_ref), (PlanBox{away.x, away.y, away.x + 1344, away.y + 576}));
}

TEST(ResizeFurniture, EachSideBetweenSixInchesAndAHundredFeet) {
  SofaInDen f;
  const PlanPoint fixed{f.c.x + 480, f.c.y + 8352};
  // The drag asks for 32 across and 50 upwards. Both sides are raised to 96, which is 0'6, and the
  // box still grows right and down from the fixed corner instead of flipping over it.
  ASSERT_EQ(resize_furniture(f.editor, f.sofa_ref, fixed, {fixed.x + 32, fixed.y - 50}),
            f.sofa_ref);
  EXPECT_EQ(box_of(f.editor, f.sofa_ref), (PlanBox{fixed.x, fixed.y, fixed.x + 96, fixed.y + 96}));
  const job::Furniture& piece = f.editor.job.drawn->front().furniture->front();
  EXPECT_EQ(piece.width.value, 96);
  EXPECT_EQ(piece.depth.text, "0'6");
  // 30,000 is over 156 feet, so the width is cut to 19,200, or 100 times 192. The record is
  // fetched afresh below, so the reference taken above need not outlive an edit.
  ASSERT_EQ(resize_furniture(f.editor, f.sofa_ref, fixed, {fixed.x + 30000, fixed.y + 1000}),
            f.sofa_ref);
  EXPECT_EQ(f.editor.job.drawn->front().furniture->front().width.value, 19'200);
}

// A turn swaps the sides about the middle, here 672 right and 288 down from the top-left corner.
// The new box runs 672 ± 288 across and 288 ± 672 down, hence 384 to 960 and -384 to 960.
TEST(TurnFurniture, TwiceGivesTheRectangleBack) {
  SofaInDen f;
  const PlanBox start = box_of(f.editor, f.sofa_ref);
  EXPECT_EQ(turn_furniture(f.editor, f.sofa_ref), RefusalCode::done);
  EXPECT_EQ(box_of(f.editor, f.sofa_ref),
            shifted(PlanBox{384, -384, 960, 960}, {start.min_x, start.min_y}));
  EXPECT_TRUE(f.editor.job.drawn->front().furniture->front().turned);
  EXPECT_EQ(turn_furniture(f.editor, f.sofa_ref), RefusalCode::done);
  EXPECT_EQ(box_of(f.editor, f.sofa_ref), start);
  EXPECT_FALSE(f.editor.job.drawn->front().furniture->front().turned);
}

TEST(SetFurnitureSize, TheTopLeftStaysAndATurnedPieceGrowsDownThePlan) {
  SofaInDen f;
  const PlanBox start = box_of(f.editor, f.sofa_ref);
  EXPECT_EQ(set_furniture_size(f.editor, f.sofa_ref, {"8'0", 1536}, {"3'0", 576}),
            RefusalCode::done);
  EXPECT_EQ(box_of(f.editor, f.sofa_ref),
            (PlanBox{start.min_x, start.min_y, start.min_x + 1536, start.min_y + 576}));
  // The record's width stays the piece's own width. On a turned piece it is measured down the
  // plan, so 9'0 gives a box 576 across and 1728 down.
  ASSERT_EQ(turn_furniture(f.editor, f.sofa_ref), RefusalCode::done);
  const PlanBox turned = box_of(f.editor, f.sofa_ref);
  EXPECT_EQ(set_furniture_size(f.editor, f.sofa_ref, {"9'0", 1728}, {"3'0", 576}),
            RefusalCode::done);
  EXPECT_EQ(box_of(f.editor, f.sofa_ref),
            (PlanBox{turned.min_x, turned.min_y, turned.min_x + 576, turned.min_y + 1728}));
}

TEST(RenameFurniture, ABlankNameIsRefusedAndTheSameNameRecordsNothing) {
  SofaInDen f;
  EXPECT_EQ(rename_furniture(f.editor, f.sofa_ref, "   "), RefusalCode::name_needed);
  EXPECT_EQ(f.editor.job.drawn->front().furniture->front().name, "Sofa");
  // An unchanged name also answers done, so the return value cannot tell whether a step was made;
  // the count of undo steps does.
  EXPECT_EQ(rename_furniture(f.editor, f.sofa_ref, "Sofa"), RefusalCode::done);
  EXPECT_EQ(f.editor.undo_steps.size(), 1u);
  // Spaces at the ends are trimmed before the name is stored.
  EXPECT_EQ(rename_furniture(f.editor, f.sofa_ref, " Couch "), RefusalCode::done);
  EXPECT_EQ(f.editor.job.drawn->front().furniture->front().name, "Couch");
  EXPECT_EQ(f.editor.undo_steps.size(), 2u);
}

TEST(RemoveFurniture, AnEmptiedListIsAbsentAndLaterPiecesShift) {
  SofaInDen f;
  EXPECT_EQ(remove_furniture(f.editor, f.sofa_ref), RefusalCode::done);
  EXPECT_FALSE(f.editor.job.drawn->front().furniture.has_value());
  EXPECT_EQ(remove_furniture(f.editor, f.sofa_ref), RefusalCode::nothing_to_do);

  job::Job job = open_job();
  job.furniture = std::vector<job::PlacedFurniture>{
      {"LS1", "Chair", {"2'0", 384}, {"2'0", 384}, {96, -96}, false},
      {"LS1", "Lamp", {"1'0", 192}, {"1'0", 192}, {960, -960}, false}};
  PlanEditor editor = open_editor(job);
  // References are positions, so removing the chair makes index 0 mean the lamp and leaves index 1
  // with no record. A reference held across a removal can therefore point at another piece.
  EXPECT_EQ(remove_furniture(editor, FurnitureRef{"LS1", 0, false}), RefusalCode::done);
  EXPECT_EQ(furniture_record(editor, FurnitureRef{"LS1", 0, false})->name, "Lamp");
  EXPECT_EQ(furniture_record(editor, FurnitureRef{"LS1", 1, false}), std::nullopt);
}

TEST(CarryFurniture, ADrawnRoomMovedTakesItsPiecesAlong) {
  SofaInDen f;
  const PlanBox start = box_of(f.editor, f.sofa_ref);
  const std::size_t group = ref_of(f.editor, "D1").group;
  // One foot right and two feet up. The sofa's reference still holds, because its place in the
  // den's list has not changed.
  EXPECT_EQ(move_picked(f.editor, std::vector<std::size_t>{group}, 192, -384), RefusalCode::done);
  EXPECT_EQ(box_of(f.editor, f.sofa_ref), shifted(start, {192, -384}));
}

TEST(CarryFurniture, ADrawnRoomTurnedTurnsItsPiecesAndFlipsThem) {
  SofaInDen f;
  // The sofa stands in the den's middle, which the turn keeps.
  ASSERT_EQ(turn_plan_group(f.editor, ref_of(f.editor, "D1").group), RefusalCode::done);
  // The den's middle: half of 12'0 across, and 40'0 plus half of 10'0 down. The turned sofa
  // reaches half its depth, 288, to the sides and half its width, 672, up and down.
  const PlanPoint m{f.c.x + 1152, f.c.y + 8640};
  EXPECT_EQ(box_of(f.editor, f.sofa_ref), (PlanBox{m.x - 288, m.y - 672, m.x + 288, m.y + 672}));
  const job::DrawnRoom& den = f.editor.job.drawn->front();
  ASSERT_TRUE(den.furniture.has_value());
  EXPECT_TRUE(den.furniture->front().turned);
}

// The dining room placed by a record of its own moves by itself; its piece,
// kept in the job's list against the room's own frame, goes along on the
// plan without its record being written again.
TEST(CarryFurniture, AMeasuredRoomsPieceIsNotRewritten) {
  job::Job job = open_job();
  job.placement = placement_or_default(job);
  job.placement->rooms.push_back(job::PlacedRoom{.room = "DS1", .x = "2'0", .y = "0'0"});
  PlanEditor editor = open_editor(job);
  const RoomRef dining = ref_of(editor, "DS1");
  // The box starts empty and takes in the room's outline, so the test needs no figures for where
  // the solver puts the dining room.
  std::optional<geom::PlanBox> room_box;
  geom::widen_box(room_box, editor.plan.groups[dining.group].rooms[dining.room].outline);
  ASSERT_TRUE(room_box.has_value());
  const PlanPoint middle{(room_box->min_x + room_box->max_x) / 2,
                         (room_box->min_y + room_box->max_y) / 2};
  const auto placed = place_furniture(editor, dining, middle, FurnitureKind{"Table", 576, 576});
  ASSERT_TRUE(placed.has_value());
  ASSERT_FALSE(placed->own_list);
  // A copy, not a reference, so that it still holds the old records when the list is compared
  // after the move.
  const std::vector<job::PlacedFurniture> pieces = *editor.job.furniture;
  const PlanBox before = box_of(editor, *placed);

  EXPECT_EQ(move_picked(editor, std::vector<std::size_t>{dining.group}, 192, 0), RefusalCode::done);
  EXPECT_EQ(*editor.job.furniture, pieces);
  EXPECT_EQ(box_of(editor, *placed), shifted(before, {192, 0}));
  const auto entry = std::ranges::find_if(editor.job.placement->rooms,
                                          [](const job::PlacedRoom& r) { return r.room == "DS1"; });
  ASSERT_NE(entry, editor.job.placement->rooms.end());
  // The move went into the room's placement record: 2'0 plus 192, which is one foot, gives 3'0.
  EXPECT_EQ(entry->x, "3'0");
}

}  // namespace
}  // namespace plyfold::plan::edit
