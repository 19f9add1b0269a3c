/*
 * Cuts one room's shape out of another with punch_out and checks the job, plan, message and undo
 * step it leaves. The bigger room is cut from, whatever the order of picking. A drawn room keeps
 * its id, while a measured or merged one is replaced by a new drawn room that takes over its name
 * and other records. The tests build a job, open an editor on it, cut, and compare editor.job with
 * the job they kept, before or after undo_edit. Drawn corners count y upwards and plan points
 * downwards, so a box at -40'0 lies 40 feet down.
 */
#include "plan/edit/shapes/cut_out.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "geom/box.hpp"
#include "job/checks/lookup.hpp"
#include "job/furniture.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/edit/moves/furniture_edits.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/model/transforms.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/merged_porch_fixtures.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;
using recompute_fixtures::drawn_box;

// The open job (Den 12'0 by 10'0 with a door on its top wall, and a study)
// with more drawn rooms.
job::Job job_with(std::vector<job::DrawnRoom> more) {
  job::Job job = open_job();
  job::DrawnDoor door;
  door.wall = 0;
  door.from_corner = "4'0";
  door.width = "2'0";
  (*job.drawn)[0].doors = std::vector<job::DrawnDoor>{door};
  // The rooms passed in go behind Den and the study, so the first of them is index 2 of the drawn
  // list, which is where the tests look for it.
  for (job::DrawnRoom& room : more) job.drawn->push_back(std::move(room));
  return job;
}

// Closet lies 2 to 4 feet across and 42 to 44 down, clear of Den's walls at 0 and 12 across and 40
// and 50 down, so Den gets a hole while its outline stays. The smaller room is picked first to
// show that size, not order, decides which one is cut.
TEST(PunchOut, ARoomInsideLeavesAnExactHole) {
  job::Job job = job_with({drawn_box("D3", "Closet", "2'0", "-42'0", "4'0", "-44'0")});
  (*job.drawn)[0].windows = std::vector<job::Window>{{1, "2'0", "3'0"}};
  PlanEditor editor = open_editor(job);
  const Ring closet = *drawn_room_corners(editor, "D3");
  EXPECT_EQ(punch_out(editor, {"D3", "D1"}), "D1");
  EXPECT_EQ(after_of(editor), (After{1, "punch Closet out of Den", 0, 1}));
  EXPECT_FALSE(editor.message.has_value());
  const std::vector<Ring> holes = drawn_room_holes(editor, "D1");
  ASSERT_EQ(holes.size(), 1u);
  // The hole may begin at another corner or run the other way round than the closet's outline, so
  // the corners are compared without regard to order.
  EXPECT_TRUE(std::is_permutation(holes[0].begin(), holes[0].end(), closet.begin(), closet.end()));
  // The room cut out stays in the job just as it was. Den's doors and windows stay too, because a
  // hole leaves its outer walls and their numbers alone.
  EXPECT_EQ(editor.job.drawn->at(2), job.drawn->at(2));
  EXPECT_EQ(editor.job.drawn->front().doors, job.drawn->front().doors);
  EXPECT_EQ(editor.job.drawn->front().windows, job.drawn->front().windows);
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

// The window the bay covers goes too, but only doors are counted.
TEST(PunchOut, ARoomOverAnEdgeAndTheDoorItCovers) {
  // Bay crosses Den's top wall, 40 feet down, from 4'0 to 6'0 across. The door takes up exactly
  // that stretch, and the window, 4'6 to 5'6, lies within it.
  job::Job job = job_with({drawn_box("D3", "Bay", "4'0", "-38'0", "6'0", "-41'0")});
  (*job.drawn)[0].windows = std::vector<job::Window>{{0, "4'6", "1'0"}};
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(punch_out(editor, {"D1", "D3"}), "D1");
  EXPECT_EQ(editor.message, "1 door dropped: it no longer sits on a wall.");
  // A list that loses its last entry ends up with no value; a std::optional holding an empty
  // vector would be something else and would fail here.
  EXPECT_FALSE(editor.job.drawn->front().windows.has_value());
  // The notch is 2 feet wide and 1 deep and adds four corners to the box's four. It opens onto the
  // edge, so it belongs to the outline and is not a hole.
  EXPECT_EQ(drawn_room_corners(editor, "D1")->size(), 8u);
  EXPECT_FALSE(editor.job.drawn->front().doors.has_value());
  EXPECT_TRUE(drawn_room_holes(editor, "D1").empty());
  EXPECT_EQ(after_of(editor), (After{1, "punch Bay out of Den", 0, 1}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(PunchOut, RefusalsInTheirOrder) {
  // Den spans 0 to 12 feet across and 40 to 50 down. Twin has the same 120 square feet, 6 feet
  // further right. Same covers Den exactly, Strip runs out past it at top and bottom and would
  // split it, and Beside only touches its left edge.
  job::Job job = job_with({drawn_box("D5", "Twin", "6'0", "-40'0", "18'0", "-50'0"),
                           drawn_box("D6", "Same", "0'0", "-40'0", "12'0", "-50'0"),
                           drawn_box("D7", "Strip", "5'0", "-39'0", "6'0", "-51'0"),
                           drawn_box("D8", "Beside", "-4'0", "-40'0", "0'0", "-44'0"),
                           drawn_box("D9", "Step", "41'0", "-2'0", "42'0", "-3'0")});
  job.drawn->push_back(recompute_fixtures::drawn_stairs());
  job.locked = std::vector<std::string>{"S9"};
  struct Case {
    std::vector<std::string> picked;
    std::expected<std::string, RefusalCode> want;
  };
  // Dropping the repeated D1 from the list of four still leaves three rooms, so it is no pair.
  // Next to the 1 foot square Step the stairs S9 are the bigger room and so the one cut from. They
  // answer locked here and stairs when unlocked, so the lock is asked about first.
  const Case cases[] = {
      {{"D5", "D1"}, "D5"},  // equal areas: the first picked is cut from
      {{"D1", "D8"}, std::unexpected(RefusalCode::no_overlap)},
      {{"D1", "D6"}, std::unexpected(RefusalCode::walls_would_cross)},
      {{"D1", "D7"}, std::unexpected(RefusalCode::more_than_one_piece)},
      {{"D1"}, std::unexpected(RefusalCode::select_two_rooms)},
      {{"D1", "D1", "D7", "D8"}, std::unexpected(RefusalCode::select_two_rooms)},
      {{"D1", "Z9"}, std::unexpected(RefusalCode::nothing_to_do)},
      {{"D9", "S9"}, std::unexpected(RefusalCode::locked)},
  };
  for (const Case& c : cases) {
    // Cases must not share an editor: the first one succeeds and changes its job, and the refusals
    // after it are compared with the untouched one.
    PlanEditor editor = open_editor(job);
    EXPECT_EQ(punch_out(editor, c.picked), c.want) << c.picked.front() << c.picked.size();
    if (!c.want) {
      EXPECT_EQ(editor.job, job);
    }
  }
}

// Only the room cut from is checked: a part of a merge (on the plan under
// Edit parts) or stairs refuse, while locked stairs may be cut out.
TEST(PunchOut, TheRoomCutFromIsCheckedTheRoomCutOutIsNot) {
  // The study is set flush against Den's right wall, at 12 feet, so that the two touch and can be
  // the parts of merge M1.
  job::Job job = open_job();
  (*job.drawn)[1] = drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  job.drawn->push_back(drawn_box("D3", "Closet", "2'0", "-42'0", "4'0", "-44'0"));
  job.drawn->push_back(recompute_fixtures::drawn_stairs());
  job.drawn->push_back(drawn_box("D4", "Step", "41'0", "-2'0", "42'0", "-3'0"));
  job.drawn->push_back(drawn_box("D5", "Landing", "38'0", "2'0", "45'0", "-12'0"));
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D1", "D2"}, std::nullopt}};
  struct Case {
    std::vector<std::string> picked;
    std::expected<std::string, RefusalCode> want;
  };
  const Case cases[] = {
      {{"D3", "D1"}, std::unexpected(RefusalCode::part_of_merge)},
      {{"D4", "S9"}, std::unexpected(RefusalCode::stairs)},
      {{"S9", "D5"}, "D5"},
  };
  for (const Case& c : cases) {
    job::Job locked = job;
    // Only the case that should succeed locks the stairs, to show that a lock on the room cut out
    // is no bar. In the refused stairs case a lock would give the answer locked and hide the one
    // under test.
    if (c.want) locked.locked = std::vector<std::string>{"S9"};
    PlanEditor editor = open_editor(locked);
    // Setting the id and then refreshing puts the merge's parts on the plan. The assertion on D1
    // makes sure of that, since otherwise the first case could be refused for some other reason.
    editor.focus_merge_id = "M1";
    refresh_plan(editor);
    ASSERT_NE(plan_room_by_id(editor.plan, "D1"), nullptr);
    EXPECT_EQ(punch_out(editor, c.picked), c.want) << c.picked.front();
    if (c.want) {
      // The last figure is 2 where a single punch on a newly opened editor gives 1: refresh_plan
      // has already run here.
      EXPECT_EQ(after_of(editor), (After{1, "punch Back stairs out of Landing", 0, 2}));
      EXPECT_EQ(drawn_room_holes(editor, "D5").size(), 1u);
      ASSERT_TRUE(undo_edit(editor));
    }
    // This holds for both outcomes: a refusal has changed nothing, and a success was undone just
    // above.
    EXPECT_EQ(editor.job, locked) << c.picked.front();
  }
}

// A measured section not yet placed: its room cut from, or its room or
// its flight cut out, is refused, though stairs cut out are no bar.
TEST(PunchOut, AMeasuredRoomOfASectionNotPlacedYet) {
  // This editor supplies the measured outlines, and the plan to convert points with, before the
  // job has a drawn room lying over them.
  const PlanEditor first = open_editor();
  struct Case {
    const char* measured;
    units::Length margin;  // of the drawn room round it; below 0, inside it
  };
  // A margin of 192 is one foot, so the drawn room is bigger and the measured one is cut out of
  // it. At -96 the drawn room lies 6 inches inside LS1, which makes LS1 the room cut from. Both
  // roles have to be refused.
  const Case cases[] = {{"LS1", 192}, {"ST1", 192}, {"LS1", -96}};
  for (const Case& c : cases) {
    const PlanRoom* measured = plan_room_by_id(first.plan, c.measured);
    ASSERT_NE(measured, nullptr) << c.measured;
    std::optional<geom::PlanBox> box;
    geom::widen_box(box, measured->outline);
    ASSERT_TRUE(box.has_value());
    const units::Length m = c.margin;
    job::Job job = open_job();
    job::DrawnRoom drawn;
    drawn.id = "D3";
    drawn.name = "Over";
    drawn.corners =
        plan_point_to_drawn_corner(std::vector<geom::PlanPoint>{{box->min_x - m, box->min_y - m},
                                                                {box->max_x + m, box->min_y - m},
                                                                {box->max_x + m, box->max_y + m},
                                                                {box->min_x - m, box->max_y + m}},
                                   first.plan);
    job.drawn->push_back(drawn);
    PlanEditor editor = open_editor(job);
    const std::optional<RoomRef> ref = snap::room_ref_by_id(editor.plan, c.measured);
    ASSERT_TRUE(ref.has_value());
    // The group is marked on the plan alone, after opening, so the job still equals the one passed
    // in and the comparison below can show that the refusal wrote nothing to it.
    editor.plan.groups[ref->group].kind = PlanGroupKind::unplaced;
    EXPECT_EQ(punch_out(editor, {"D3", c.measured}), std::unexpected(RefusalCode::not_placed_yet))
        << c.measured << " " << m;
    EXPECT_EQ(editor.job, job) << c.measured;
    EXPECT_TRUE(editor.undo_steps.empty()) << c.measured;
  }
}

TEST(PunchOut, AMeasuredRoomIsReplacedByADrawnOne) {
  PlanEditor first = open_editor();
  const Ring living = plan_room_by_id(first.plan, "LS1")->outline;
  const geom::PlanPoint c = living[0];
  // At 16 units to the inch this is a square of 6 inches a side, set 6 inches in both ways from
  // the first corner of LS1.
  const std::vector<geom::PlanPoint> inside{
      {c.x + 96, c.y + 96}, {c.x + 192, c.y + 96}, {c.x + 192, c.y + 192}, {c.x + 96, c.y + 192}};
  job::Job job = open_job();
  job::DrawnRoom nook;
  nook.id = "D3";
  nook.name = "Nook";
  nook.corners = plan_point_to_drawn_corner(inside, first.plan);
  job.drawn->push_back(nook);
  job.layout = job::Layout{};
  job::RoomLayout entry = recompute_fixtures::room_layout("LS1");
  entry.product = "Plush";
  // A lay is set so that the test can see it left behind: the new room takes over the entry with
  // its product, but the lay is cleared.
  entry.lay = job::Axis::x;
  job.layout->rooms = {entry};
  PlanEditor editor = open_editor(job);
  const auto cut = punch_out(editor, {"LS1", "D3"});
  ASSERT_TRUE(cut.has_value());
  // D1 to D3 are taken, so the new room becomes D4. LS1 is put on the baked list.
  EXPECT_EQ(*cut, "D4");
  EXPECT_EQ(editor.job.baked, (std::vector<std::string>{"LS1"}));
  // This refers into the job's own list, so read it before undo_edit, which takes the new room out
  // again.
  const job::DrawnRoom& made = editor.job.drawn->back();
  EXPECT_EQ(made.name, "Front room");
  ASSERT_TRUE(made.holes.has_value());
  ASSERT_TRUE(editor.job.layout.has_value());
  // Still one entry, now under D4: it was handed over, not copied.
  ASSERT_EQ(editor.job.layout->rooms.size(), 1u);
  EXPECT_EQ(editor.job.layout->rooms[0].room, "D4");
  EXPECT_EQ(editor.job.layout->rooms[0].product, "Plush");
  EXPECT_FALSE(editor.job.layout->rooms[0].lay.has_value());
  EXPECT_EQ(after_of(editor), (After{1, "punch Nook out of Front room", 0, 1}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(PunchOut, TheReplacingRoomTakesTheMeasuredRoomsDetailsAndStart) {
  PlanEditor first = open_editor();
  const Ring living = plan_room_by_id(first.plan, "LS1")->outline;
  const geom::PlanPoint c = living[0];
  job::Job job = open_job();
  job::DrawnRoom nook;
  nook.id = "D3";
  nook.name = "Nook";
  nook.corners = plan_point_to_drawn_corner(std::vector<geom::PlanPoint>{{c.x + 96, c.y + 96},
                                                                         {c.x + 192, c.y + 96},
                                                                         {c.x + 192, c.y + 192},
                                                                         {c.x + 96, c.y + 192}},
                                            first.plan);
  job.drawn->push_back(nook);
  job::PlacedDetails details;
  details.room = "LS1";
  details.joists = job::Joists::y;
  job.details = std::vector<job::PlacedDetails>{details};
  // The start is on corner 2 of LS1. The new outline may number its corners differently, so the
  // check further down compares the point with living[2] and not the index.
  job.starts = std::vector<job::Start>{{"LS1", 2, std::nullopt}};
  PlanEditor editor = open_editor(job);
  const auto cut = punch_out(editor, {"LS1", "D3"});
  ASSERT_EQ(cut, "D4");
  // A measured room's details sit in the job's list, a drawn room's inside its own record, so they
  // change place as well as owner, and the emptied list is reset.
  EXPECT_FALSE(editor.job.details.has_value());
  ASSERT_TRUE(editor.job.drawn->back().details.has_value());
  EXPECT_EQ(editor.job.drawn->back().details->joists, job::Joists::y);
  // The start stays on the corner it stood on before.
  const PlanRoom* made = plan_room_by_id(editor.plan, "D4");
  ASSERT_NE(made, nullptr);
  ASSERT_TRUE(made->start_corner.has_value());
  EXPECT_EQ(made->outline[*made->start_corner], living[2]);
  // The baked room's own entry stays with it, as baking keeps its records.
  ASSERT_TRUE(editor.job.starts.has_value());
  // The new start is appended, so D4 is found at the back with LS1's entry still before it. The
  // layout entry, by contrast, changes hands and leaves nothing under LS1.
  EXPECT_EQ(editor.job.starts->size(), 2u);
  EXPECT_EQ(editor.job.starts->back().room, "D4");
}

// The measured room's piece, kept in the job's list in its section's frame,
// moves to the new drawn room's own list and stays where it stood.
TEST(PunchOut, TheReplacingRoomTakesTheMeasuredRoomsFurniture) {
  PlanEditor first = open_editor();
  const Ring living = plan_room_by_id(first.plan, "LS1")->outline;
  const geom::PlanPoint c = living[0];
  job::Job job = open_job();
  job::DrawnRoom nook;
  nook.id = "D3";
  nook.name = "Nook";
  nook.corners = plan_point_to_drawn_corner(std::vector<geom::PlanPoint>{{c.x + 96, c.y + 96},
                                                                         {c.x + 192, c.y + 96},
                                                                         {c.x + 192, c.y + 192},
                                                                         {c.x + 96, c.y + 192}},
                                            first.plan);
  job.drawn->push_back(nook);
  PlanEditor editor = open_editor(job);
  std::optional<geom::PlanBox> room;
  geom::widen_box(room, living);
  ASSERT_TRUE(room.has_value());
  const geom::PlanPoint middle{(room->min_x + room->max_x) / 2, (room->min_y + room->max_y) / 2};
  const auto table = place_furniture(editor, *snap::room_ref_by_id(editor.plan, "LS1"), middle,
                                     FurnitureKind{"Table", 96, 96});
  ASSERT_TRUE(table.has_value());
  // The table has to begin in the job's shared list; otherwise the check for own_list after the
  // cut would prove no move.
  ASSERT_FALSE(table->own_list);
  // Kept after the table is placed, because placing is an undo step of its own. One undo after the
  // punch leads back to this job, not to the one first opened, and the step count of 2 below has
  // the same cause.
  const job::Job placed = editor.job;
  // The box is copied out, as the cut changes the plan and a pointer into it should not be held
  // across that.
  const geom::PlanBox before = plan_room_by_id(editor.plan, "LS1")->furniture.at(0).box;
  ASSERT_EQ(punch_out(editor, {"LS1", "D3"}), "D4");
  EXPECT_FALSE(editor.job.furniture.has_value());
  const PlanRoom* made = plan_room_by_id(editor.plan, "D4");
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(made->furniture.size(), 1u);
  EXPECT_TRUE(made->furniture[0].ref.own_list);
  EXPECT_EQ(made->furniture[0].box, before);
  EXPECT_EQ(made->furniture[0].piece.name, "Table");
  EXPECT_EQ(after_of(editor), (After{2, "punch Nook out of Front room", 0, 2}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, placed);
}

// Den starts on its top right corner, which the bay cuts away. With no
// start mark on the plan to read the spot from, the start corner itself
// tells the spot and which corner of the box it is: the start moves to the
// corner nearest the new box's top right, remembering that box corner.
TEST(PunchOut, WithoutAStartMarkTheStartCornerGivesTheSpot) {
  // Bay spans 11 to 14 feet across and 38 to 42 down, so it swallows Den's corner at 12 across, 40
  // down.
  job::Job job = job_with({drawn_box("D3", "Bay", "11'0", "-38'0", "14'0", "-42'0")});
  job.starts = std::vector<job::Start>{{"D1", 1, std::nullopt}};
  PlanEditor editor = open_editor(job);
  const std::optional<RoomRef> den = snap::room_ref_by_id(editor.plan, "D1");
  ASSERT_TRUE(den.has_value());
  editor.plan.groups[den->group].start_marks.clear();
  ASSERT_EQ(punch_out(editor, {"D1", "D3"}), "D1");
  ASSERT_TRUE(editor.job.starts.has_value());
  ASSERT_EQ(editor.job.starts->size(), 1u);
  const job::Start& start = editor.job.starts->front();
  EXPECT_EQ(start.room, "D1");
  EXPECT_EQ(start.box_corner, job::BoxCorner::upper_right);
  // The cut leaves Den corners at 11 across, 40 down and at 12 across, 42 down. The box round Den
  // still has its top right at 12, 40, which is 1 foot from the first and 2 from the second, so
  // the start goes to the first.
  const Ring cut = *drawn_room_corners(editor, "D1");
  ASSERT_LT(start.corner, cut.size());
  const geom::PlanPoint c = editor.plan.centre;
  EXPECT_EQ(cut[start.corner], (geom::PlanPoint{c.x + 11 * 192, c.y + 40 * 192}));
  EXPECT_EQ(after_of(editor), (After{1, "punch Bay out of Den", 0, 1}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(PunchOut, AMergedRoomGoesWithItsPartsAndHandsOnItsFurniture) {
  job::Job job = open_job();
  (*job.drawn)[1] = drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  job.drawn->push_back(drawn_box("D3", "Closet", "2'0", "-42'0", "4'0", "-44'0"));
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D2", "D1"}, std::nullopt}};
  job::PlacedFurniture sofa;
  // The sofa is filed under the merge's id, not under Den's. That id goes with the merge, so the
  // piece has to move into the new room's own list to keep a room at all.
  sofa.room = "M1";
  sofa.name = "Sofa";
  sofa.width = *job::parse_furniture_side("6");
  sofa.depth = *job::parse_furniture_side("3");
  sofa.at = {1920, -8640};  // 10'0 across, 45'0 down: inside Den
  job.furniture = std::vector<job::PlacedFurniture>{sofa};
  PlanEditor editor = open_editor(job);
  ASSERT_TRUE(plan_room_by_id(editor.plan, "M1") != nullptr);
  const auto cut = punch_out(editor, {"M1", "D3"});
  ASSERT_TRUE(cut.has_value()) << static_cast<int>(cut.error());
  EXPECT_EQ(*cut, "D4");
  EXPECT_FALSE(editor.job.merges.has_value());
  // Both parts leave the drawn list, although the closet overlaps Den alone: the new room stands
  // for the whole merge.
  EXPECT_FALSE(job::find_drawn_room(editor.job, "D1").has_value());
  EXPECT_FALSE(job::find_drawn_room(editor.job, "D2").has_value());
  const job::DrawnRoom& made = editor.job.drawn->back();
  // The ids D1 and D2 become free in this edit, yet the new room is D4 and does not reuse them.
  EXPECT_EQ(made.id, "D4");
  EXPECT_EQ(made.name, "Great room");
  EXPECT_EQ(made.measured_by, "Pat");
  ASSERT_TRUE(made.furniture.has_value());
  EXPECT_EQ(made.furniture->size(), 1u);
  EXPECT_FALSE(editor.job.furniture.has_value());
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

// A merge of a drawn room and a measured one: the drawn part's record and
// start go, the measured part is baked, and one drawn room stands
// for the merge.
TEST(PunchOut, AMergedRoomOfADrawnAndAMeasuredPart) {
  job::Job job = editor_fixtures::job_with_merged_porch();
  job.starts = std::vector<job::Start>{{"D3", 2, std::nullopt}};
  PlanEditor editor = open_editor(job);
  ASSERT_NE(plan_room_by_id(editor.plan, "M1"), nullptr);
  ASSERT_EQ(punch_out(editor, {"D4", "M1"}), "D5");
  EXPECT_FALSE(editor.job.merges.has_value());
  EXPECT_FALSE(job::find_drawn_room(editor.job, "D3").has_value());
  EXPECT_EQ(editor.job.baked, (std::vector<std::string>{"LS1"}));
  const job::DrawnRoom& made = editor.job.drawn->back();
  EXPECT_EQ(made.id, "D5");
  EXPECT_EQ(made.name, "Great room");
  ASSERT_TRUE(made.holes.has_value());
  EXPECT_EQ(made.holes->size(), 1u);
  // Whether a start remains is left open here. What counts is that none still names D3, whose
  // record is gone.
  if (editor.job.starts) {
    for (const job::Start& start : *editor.job.starts) EXPECT_NE(start.room, "D3");
  }
  EXPECT_EQ(after_of(editor), (After{1, "punch Closet out of Great room", 0, 1}));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

// The plan still shows a room whose record the job no longer holds.
TEST(PunchOut, ARoomTheJobHasLostIsNothingToDo) {
  for (const bool merged : {true, false}) {
    job::Job job = job_with({drawn_box("D3", "Closet", "2'0", "-42'0", "4'0", "-44'0")});
    if (merged) {
      (*job.drawn)[1] = drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
      job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D2", "D1"}, std::nullopt}};
    }
    PlanEditor editor = open_editor(job);
    // The record goes from the job with no refresh of the plan, so the room can still be found on
    // the plan but not in the job. One turn loses the merge and keeps its parts, the other loses
    // Den itself.
    if (merged)
      editor.job.merges.reset();
    else
      editor.job.drawn->erase(editor.job.drawn->begin());
    // Compared with the job after the loss, not the one opened, since a refusal should neither
    // repair it nor record an undo step.
    const job::Job lost = editor.job;
    EXPECT_EQ(punch_out(editor, {merged ? "M1" : "D1", "D3"}),
              std::unexpected(RefusalCode::nothing_to_do))
        << merged;
    EXPECT_EQ(editor.job, lost) << merged;
    EXPECT_TRUE(editor.undo_steps.empty()) << merged;
  }
}

TEST(PunchOut, APendingLabelWins) {
  PlanEditor editor =
      open_editor(job_with({drawn_box("D3", "Closet", "2'0", "-42'0", "4'0", "-44'0")}));
  // On its own punch_out would name the step "punch Closet out of Den". A label set round the call
  // takes its place, and there is still a single step.
  with_undo_label(editor, "cut a hole in Den", [&] { return punch_out(editor, {"D1", "D3"}); });
  EXPECT_EQ(after_of(editor), (After{1, "cut a hole in Den", 0, 1}));
}

}  // namespace
}  // namespace plyfold::plan::edit
