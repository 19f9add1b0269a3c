/*
 * Checks edits that change the measured numbers behind a room instead of storing new corners for
 * it. A moved corner or a typed wall length becomes an override on a mark, the sections keep what
 * was measured, and other rooms using that mark move too. Numbers that do not solve are refused
 * with a message and leave the job as it was. Tread thickness is covered as well, for a measured
 * flight and for drawn stairs.
 */
#include "plan/edit/shapes/measured_edits.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plan/edit/shapes/reshape.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using geom::PlanPoint;
using job::Axis;
using test_data::solve_corner;
using test_data::solve_mark;

// West (to X1) and East (X1 to X2) side by side, 12'0 deep, and a hall
// under East from Y1 to Y2: East and the hall share X1 with West.
job::Job three_rooms() {
  job::Section s;
  s.id = "S1";
  s.origins = {test_data::solve_origin("A")};
  // Each mark is a distance from start point A along one axis, so changing X1 moves whatever
  // corners refer to it and leaves X2 in place.
  s.marks = {solve_mark("X1", "10'0", "A", Axis::x), solve_mark("X2", "20'0", "A", Axis::x),
             solve_mark("Y1", "12'0", "A", Axis::y), solve_mark("Y2", "20'0", "A", Axis::y)};
  const auto box = [](std::string id, const char* w, const char* e, const char* n, const char* s2) {
    job::Room room;
    room.id = id;
    room.name = "Room " + id;
    // Corners run north-west, north-east, south-east, south-west. The tests rely on that: corner 0
    // of East lies on X1, and wall 0 is the north wall.
    room.corners = {solve_corner(w, n), solve_corner(e, n), solve_corner(e, s2),
                    solve_corner(w, s2)};
    return room;
  };
  s.rooms = {box("W", "A", "X1", "A", "Y1"), box("E", "X1", "X2", "A", "Y1"),
             box("H", "X1", "X2", "Y1", "Y2")};
  return recompute_fixtures::job_of({s});
}

TEST(RoomCornersForEdit, DrawnAndPlainMeasuredRoomsOnly) {
  const PlanEditor editor = open_editor();
  ASSERT_TRUE(room_corners_for_edit(editor, "D1").has_value());
  EXPECT_EQ(room_corners_for_edit(editor, "DS1").value(),
            plan_room_by_id(editor.plan, "DS1")->outline);
  // ST1 is a flight and Z9 is no room; both get the same refusal.
  EXPECT_EQ(room_corners_for_edit(editor, "ST1").error(), RefusalCode::nothing_to_do);
  EXPECT_EQ(room_corners_for_edit(editor, "Z9").error(), RefusalCode::nothing_to_do);
}

TEST(ReshapeMeasuredRoom, ASharedMarkMovesTheOtherRoomsAndNamesThem) {
  PlanEditor editor = open_editor(three_rooms());
  const job::Job before = editor.job;
  std::vector<PlanPoint> corners = plan_room_by_id(editor.plan, "W")->outline;
  ASSERT_EQ(corners.size(), 4u);
  const PlanPoint east = plan_room_by_id(editor.plan, "E")->outline[0];
  // Moves both of West's corners on X1 by the same 1'0, which takes X1 from 10'0 to 11'0.
  for (PlanPoint& p : corners)
    if (p.x == east.x) p.x += 192;
  EXPECT_EQ(reshape_measured_room(editor, "W", corners), RefusalCode::done);
  EXPECT_EQ(after_of(editor), (After{1, "a measured number on W", 0, 1}));
  // East and the hall both have corners on X1, so they are named; West, the room being edited, is
  // not.
  EXPECT_EQ(editor.message, "Changed a measured number that E, H uses too: it changed with it.");
  EXPECT_EQ(editor.job.overrides, (std::vector<job::Override>{{"S1", "X1", "11'0"}}));
  // East also rests on X2 and Y1, but just the changed mark is listed, with its measured value
  // before its current one.
  EXPECT_EQ(room_marks(editor, "E"),
            (std::vector<RoomMark>{{"S1", "X1", "10'0", "11'0", Axis::x}}));
  EXPECT_TRUE(room_marks(editor, "D1").empty());

  // Putting it back is a step of its own; a number the job lacks is none.
  editor.message.reset();
  // Y1 has no override to take away, so this reports done without adding an undo step.
  EXPECT_EQ(put_back_measured_number(editor, "S1", "Y1"), RefusalCode::done);
  EXPECT_EQ(after_of(editor), (After{1, "a measured number on W", 0, 1}));
  EXPECT_EQ(put_back_measured_number(editor, "S1", "X1"), RefusalCode::done);
  EXPECT_EQ(after_of(editor), (After{2, "put back a measured number", 0, 2}));
  EXPECT_EQ(editor.job.overrides, before.overrides);
  EXPECT_EQ(editor.job.sections, before.sections);  // the placement the reshape gave stays
  EXPECT_FALSE(editor.message.has_value());
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, before);
}

TEST(ApplyMeasuredChange, NumbersThatDoNotSolveAreRefusedWithTheFirstProblem) {
  PlanEditor editor = open_editor(three_rooms());
  const job::Job before = editor.job;
  // The change is made on a copy; the editor's job must stay as it was when the numbers are
  // refused.
  job::Job changed = before;
  changed.overrides = std::vector<job::Override>{{"S1", "Y1", "0'0"}};  // nothing left of West
  EXPECT_EQ(apply_measured_change(editor, changed, "W"), RefusalCode::numbers_refuse);
  ASSERT_TRUE(editor.message.has_value());
  // rfind with position 0 tests that the message starts with these words.
  EXPECT_EQ(editor.message->rfind("Not done: the other measured numbers don't fit that. ", 0), 0u)
      << *editor.message;
  // The opening is 53 characters with its last space, so a longer message shows that the problem's
  // own text follows.
  EXPECT_GT(editor.message->size(), 54u);
  EXPECT_EQ(editor.job, before);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
}

TEST(TreadThickness, FlightsAndDrawnStairsOnly) {
  job::Job job = editor_fixtures::open_job();
  job.drawn->push_back(recompute_fixtures::drawn_stairs());
  PlanEditor editor = open_editor(job);
  // The text as typed and its value in sixteenths of an inch: 3/4 is 12.
  const units::TypedThickness thick{"3/4", 12};
  EXPECT_EQ(set_tread_thickness(editor, "ST1", thick), true);
  ASSERT_TRUE(editor.job.details.has_value());
  EXPECT_EQ(editor.job.details->back().tread_thickness, thick);
  EXPECT_EQ(editor.undo_steps.back().label, "tread thickness on ST1");
  // False means the value was already set; no undo step is added, as the count at the end
  // confirms.
  EXPECT_EQ(set_tread_thickness(editor, "ST1", thick), false);
  EXPECT_EQ(set_tread_thickness(editor, "ST1", std::nullopt), true);
  // Clearing the one detail on the job removes the whole list.
  EXPECT_FALSE(editor.job.details.has_value());
  EXPECT_EQ(set_tread_thickness(editor, "S9", thick), true);
  // Drawn stairs keep the thickness on their own flight, not in the job's details. Index 2 is the
  // stairs pushed after the two rooms already drawn.
  EXPECT_EQ((*editor.job.drawn)[2].flight->tread_thickness, thick);
  EXPECT_EQ(editor.undo_steps.back().label, "tread thickness on Back stairs");
  EXPECT_EQ(set_tread_thickness(editor, "D1", thick), std::unexpected(RefusalCode::nothing_to_do));
  EXPECT_EQ(set_tread_thickness(editor, "Z9", thick), std::unexpected(RefusalCode::nothing_to_do));
  // Set, cleared, and set on the stairs; the repeat and the two refusals add nothing.
  EXPECT_EQ(editor.undo_steps.size(), 3u);
}

// A measured room's typed wall length is a changed number under the typed
// edit's label; the far end moving as the wall keeps its first corner.
TEST(ReshapeMeasuredRoom, ATypedWallLengthChangesTheNumberAtTheMovingEnd) {
  PlanEditor editor = open_editor(three_rooms());
  const job::Job before = editor.job;
  const std::vector<PlanPoint> corners = plan_room_by_id(editor.plan, "W")->outline;
  ASSERT_EQ(corners.size(), 4u);
  const units::Length eleven_feet = 11 * 192;
  // The last argument keeps the wall's first corner, so the east end moves and the change falls on
  // X1.
  EXPECT_EQ(set_wall_length(editor, "W", 0, eleven_feet, true), RefusalCode::done);
  EXPECT_EQ(after_of(editor), (After{1, "wall length on W", 0, 1}));
  EXPECT_EQ(editor.job.overrides, (std::vector<job::Override>{{"S1", "X1", "11'0"}}));
  EXPECT_EQ(plan_room_by_id(editor.plan, "W")->outline[0], corners[0]);
  // The typed edit's label was used up by this step; left behind, it could name a later edit.
  EXPECT_FALSE(editor.pending_label.has_value());
  // Its first corner sits on the start line: moving that end is refused.
  EXPECT_EQ(set_wall_length(editor, "W", 0, 12 * 192, false), RefusalCode::numbers_refuse);
  EXPECT_EQ(editor.message,
            "That wall is on the measured start line (A), so it stays put. Move the other end (F "
            "flips which end moves when you type), or drag the room.");
  EXPECT_EQ(editor.undo_steps.size(), 1u);
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, before);
}

}  // namespace
}  // namespace plyfold::plan::edit
