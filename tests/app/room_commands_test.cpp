// The room commands on the open job's plan: locking leaves a measured
// flight out, the picked wall steps round the room and follows a deleted
// corner, Align lines drawn rooms up, and Cut hole places a 36-inch hole
// on a first click and cuts it on a later one, not on the second click of
// a double click.
#include "app/canvas/panes/room_commands.hpp"

#include <gtest/gtest.h>

#include "app/job_host/job_host.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/snap/small_edits.hpp"
#include "plan/walls/picking.hpp"
#include "plan/walls/wall_moves.hpp"

namespace plyfold::app {
namespace {

using plan::editor_fixtures::open_editor;
using plan::editor_fixtures::open_job;
using screen::WallEditState;

// The reference points into the editor's plan, which commands change. Copy whatever has to outlast
// the next command, and look the room up again afterwards.
const plan::PlanRoom& plan_room(const screen::JobScreen& js, std::string_view id) {
  const std::optional<plan::RoomRef> ref = plan::snap::room_ref_by_id(js.editor->plan, id);
  EXPECT_TRUE(ref.has_value()) << id;
  return js.editor->plan.groups[ref->group].rooms[ref->room];
}

TEST(RoomCommands, LockLeavesAMeasuredFlightOutAndClearsTheMessage) {
  JobHost host;
  job::Job job = open_job();
  job.drawn->push_back(plan::recompute_fixtures::drawn_stairs());
  struct Case {
    std::vector<std::string> picked;
    std::optional<std::vector<std::string>> locked;  // none: nothing happens
  };
  // ST1 is dropped from the picked rooms and the others are locked in the order they were picked:
  // D2, ST1, LS1 gives D2, LS1.
  const Case cases[] = {
      {{"ST1"}, std::nullopt},
      {{"ST1", "D1"}, std::vector<std::string>{"D1"}},
      {{"S9"}, std::vector<std::string>{"S9"}},
      {{"D2", "ST1", "LS1"}, std::vector<std::string>{"D2", "LS1"}},
  };
  for (const Case& c : cases) {
    screen::JobScreen js;
    js.editor = open_editor(job);
    js.message_text = "an old message";
    js.picked_rooms.ids = c.picked;
    host.set_picked_locked(js, true);
    // With nothing left to lock the command does nothing at all: the message stays, the job is
    // unchanged and there is no undo step.
    if (!c.locked) {
      EXPECT_EQ(js.message_text, "an old message") << c.picked.front();
      EXPECT_EQ(js.editor->job, job) << c.picked.front();
      EXPECT_TRUE(js.editor->undo_steps.empty()) << c.picked.front();
      continue;
    }
    EXPECT_EQ(js.message_text, std::nullopt) << c.picked.front();
    EXPECT_EQ(js.editor->job.locked, c.locked) << c.picked.front();
    EXPECT_EQ(js.editor->undo_steps.size(), 1u) << c.picked.front();
  }
}

// The box supplies the other fields, and its corners are then replaced, so the measurements passed
// to drawn_box don't matter. The id is also used as the name.
job::DrawnRoom drawn_room(std::string id, std::vector<job::TextPoint> corners) {
  job::DrawnRoom room =
      plan::recompute_fixtures::drawn_box(id, id, "0'0", "-40'0", "12'0", "-50'0");
  room.corners = std::move(corners);
  return room;
}

// Four, five and six corners, drawn well below the measured rooms.
job::Job rooms_of_many_corners() {
  job::Job job = open_job();
  job.drawn = std::vector<job::DrawnRoom>{
      plan::recompute_fixtures::drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0"),
      drawn_room("D5", {{"20'0", "-40'0"},
                        {"30'0", "-40'0"},
                        {"30'0", "-50'0"},
                        {"25'0", "-54'0"},
                        {"20'0", "-50'0"}}),
      drawn_room("D6", {{"40'0", "-40'0"},
                        {"50'0", "-40'0"},
                        {"50'0", "-44'0"},
                        {"46'0", "-44'0"},
                        {"46'0", "-50'0"},
                        {"40'0", "-50'0"}}),
  };
  return job;
}

// Code 11 deletes a corner, 12 steps to the previous wall and 13 to the next, both going round the
// ends: in a room of six, 12 takes wall 0 to 5 and 13 takes 5 to 0.
TEST(RoomCommands, TheWallActionsStepRoundTheRoomAndFollowADeletedCorner) {
  JobHost host;
  const job::Job job = rooms_of_many_corners();
  struct Case {
    const char* room;
    std::uint8_t code;
    std::size_t wall;
    bool keep_start;
    // With keep_start the corner with the wall's own number goes; without it, the next one round.
    // For D1 that is (3 + 1) mod 4 = 0. In D5 corner 2 goes and (5 + 2 - 2) mod 4 = 1 is picked,
    // the wall that now joins old corners 1 and 3.
    std::optional<std::size_t> taken;  // the corner delete point takes out
    std::size_t wall_after;
  };
  const Case cases[] = {
      {"D1", 11, 3, false, 0, 2},  // (4 + 0 - 2) mod 3: old corners 3 and 1
      {"D5", 11, 2, true, 2, 1},
      {"D6", 12, 0, true, std::nullopt, 5},
      {"D6", 13, 5, true, std::nullopt, 0},
      {"D6", 12, 3, false, std::nullopt, 2},
  };
  for (const Case& c : cases) {
    screen::JobScreen js;
    js.editor = open_editor(job);
    js.picked_rooms.ids = {c.room};
    js.room_wall_edit = {WallEditState{WallEditState::Kind::Wall, c.wall}, c.room, "4'",
                         c.keep_start};
    // A copy, because the action may change the outline it is compared with.
    const plan::Ring before = plan_room(js, c.room).outline;
    host.picked_room_action(js, c.code, 0);
    EXPECT_EQ(js.room_wall_edit.state, (WallEditState{WallEditState::Kind::Wall, c.wall_after}))
        << c.room << " " << int{c.code};
    if (c.taken) {
      plan::Ring want = before;
      want.erase(want.begin() + static_cast<std::ptrdiff_t>(*c.taken));
      EXPECT_EQ(plan_room(js, c.room).outline, want) << c.room;
      EXPECT_EQ(js.editor->undo_steps.size(), 1u) << c.room;
    } else {
      // Stepping to another wall clears the length typed for the old one, and moving the pick
      // isn't a change to undo.
      EXPECT_EQ(js.room_wall_edit.typed, "") << c.room;
      EXPECT_TRUE(js.editor->undo_steps.empty()) << c.room;
    }
  }
}

TEST(RoomCommands, WallActionsWaitForAPickedWall) {
  JobHost host;
  const job::Job job = rooms_of_many_corners();
  // Without a picked wall, each of these codes must leave both the wall edit and the plan alone.
  for (const std::uint8_t code : {9, 10, 11, 12, 13, 6}) {
    screen::JobScreen js;
    js.editor = open_editor(job);
    js.picked_rooms.ids = {"D1"};
    host.picked_room_action(js, code, 0);
    EXPECT_EQ(js.room_wall_edit, screen::RoomWallEdit{}) << int{code};
    EXPECT_TRUE(js.editor->undo_steps.empty()) << int{code};
  }
  screen::JobScreen js;
  js.editor = open_editor(job);
  js.picked_rooms.ids = {"D1"};
  js.room_wall_edit = {WallEditState{WallEditState::Kind::Wall, 2}, "D1", "4'", true};
  // Code 9 flips which end is kept: keep_start was true and becomes false.
  host.picked_room_action(js, 9, 0);
  EXPECT_FALSE(js.room_wall_edit.keep_start);
  // Code 6 goes from the wall back to the whole room and drops the typed length, so code 10 after
  // it finds no wall to work on.
  host.picked_room_action(js, 6, 0);
  EXPECT_EQ(js.room_wall_edit.state, (WallEditState{WallEditState::Kind::Room, 0}));
  EXPECT_EQ(js.room_wall_edit.typed, "");
  host.picked_room_action(js, 10, 0);  // no wall picked now
  EXPECT_TRUE(js.editor->undo_steps.empty());
}

TEST(RoomCommands, UnmergePicksThePartsAndSplitStartsOnThePickedRoom) {
  JobHost host;
  job::Job job = open_job();
  (*job.drawn)[1] =
      plan::recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0");
  // The parts are listed D2 before D1, so the check on the picked rooms below shows that their
  // order comes from the merge.
  job.merges = std::vector<job::Merge>{{"M1", "Great room", {"D2", "D1"}, std::nullopt}};
  screen::JobScreen js;
  js.editor = open_editor(job);
  js.picked_rooms.ids = {"M1"};
  // Code 0 starts a split on the picked room and switches to tool 5; code 1 goes back to tool 0
  // and drops the unfinished split.
  host.picked_room_action(js, 0, 0);
  EXPECT_EQ(js.plan_tool, 5);
  EXPECT_EQ(js.split, (screen::SplitDraft{"M1", std::nullopt}));
  host.picked_room_action(js, 1, 0);
  EXPECT_EQ(js.plan_tool, 0);
  EXPECT_EQ(js.split, std::nullopt);
  js.message_text = "an old message";
  host.picked_room_action(js, 3, 0);
  EXPECT_EQ(js.picked_rooms.ids, (std::vector<std::string>{"D2", "D1"}));
  EXPECT_EQ(js.message_text, std::nullopt);
  // Both no list and an empty list count as having no merges left.
  EXPECT_FALSE(js.editor->job.merges.has_value() && !js.editor->job.merges->empty());
}

TEST(RoomCommands, AlignLinesTheDrawnRoomsUpAndDoesNothingWhenTheItemIsDisabled) {
  JobHost host;
  screen::JobScreen js;
  js.editor = open_editor();
  // One room has nothing to line up with, so the command makes no undo step.
  js.picked_rooms.ids = {"D1"};
  host.align_command(js, commands::Side::top);
  EXPECT_TRUE(js.editor->undo_steps.empty());
  js.picked_rooms.ids = {"LS1", "D1"};  // a measured room can't be lined up with
  host.align_command(js, commands::Side::top);
  EXPECT_TRUE(js.editor->undo_steps.empty());
  js.picked_rooms.ids = {"D2", "D1"};
  js.message_text = "an old message";
  host.align_command(js, commands::Side::bottom);
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.message_text, std::nullopt);
  // Plan y grows downwards, so lining up the bottoms means the same max_y for both rooms.
  EXPECT_EQ(plan::walls::corner_bounds(plan_room(js, "D1").outline).max_y,
            plan::walls::corner_bounds(plan_room(js, "D2").outline).max_y);
}

constexpr const char* hole_placed =
    "Type the hole's size, like 2'6 x 4', and Enter. Drag it where it goes, then click Cut hole "
    "again.";

TEST(RoomCommands, CutHolePlacesAThirtySixInchHoleThenCutsItAfterTheDoubleClick) {
  JobHost host;
  screen::JobScreen js;
  js.editor = open_editor();
  js.canvas_rect = {100, 50, 900, 650};
  // A scale other than 1, with the offset and the canvas corner all different, so that leaving out
  // any part of the conversion to screen places would show.
  js.view.scale = 0.5f;
  js.view.offset = {10, 20};
  js.plan_tool = 6;
  js.picked_rooms.ids = {"D1"};
  ui::FrameContext ctx;
  ctx.now = 10;
  const geom::PlanBox den = plan::walls::corner_bounds(plan_room(js, "D1").outline);
  const geom::PlanPoint middle{(den.min_x + den.max_x) / 2, (den.min_y + den.max_y) / 2};
  host.cut_hole(js, ctx, true);

  ASSERT_EQ(js.picked_rooms.ids.size(), 1u);
  const std::string hole = js.picked_rooms.ids.front();
  EXPECT_NE(hole, "D1");
  EXPECT_EQ(plan_room(js, hole).name, "Hole");
  // 36 inches are 36 x 16 = 576 units. Starting 288 before the middle centres the hole on the
  // room, and that corner is then snapped to whole inches.
  const geom::PlanPoint first = plan::snap::snap_point_whole_inches(
      js.editor->plan, {middle.x - 288, middle.y - 288}, plan::snap::snap_x | plan::snap::snap_y);
  EXPECT_EQ(plan::walls::corner_bounds(plan_room(js, hole).outline),
            (geom::PlanBox{first.x, first.y, first.x + 576, first.y + 576}));
  // Placing the hole leaves tool 6 for tool 0 and picks the new hole, which is what the next click
  // acts on.
  EXPECT_EQ(js.plan_tool, 0);
  EXPECT_EQ(js.message_text, hole_placed);
  // From plan to screen: scale first, then add the view's offset, then the canvas corner. The box
  // for typing the size opens at the middle of the hole.
  const float at_x = static_cast<float>(middle.x) * 0.5f + 10 + 100;
  const float at_y = static_cast<float>(middle.y) * 0.5f + 20 + 50;
  EXPECT_EQ(js.typed_box,
            (screen::TypedBox{"", hole, {at_x, at_y}, 1, 0, js.editor->change_count}));
  // The hole and the time of the click are remembered, which is how the next click can be told
  // from the second half of a double click.
  EXPECT_EQ(js.last_cut_hole, std::pair(hole, 10.0));

  // 0.9 after the placing click, this one is ignored: no second undo step, and the remembered time
  // stays 10, so the wait isn't started again.
  ctx.now = 10.9;  // the second click of a double click
  host.cut_hole(js, ctx, true);
  EXPECT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.last_cut_hole, std::pair(hole, 10.0));

  // A full 1.0 after the placing click, the hole is cut. The pick moves from the hole to the room
  // it was cut from, and that room is remembered with the new time.
  ctx.now = 11;
  host.cut_hole(js, ctx, false);
  EXPECT_EQ(js.message_text, "Hole cut.");
  EXPECT_EQ(js.picked_rooms.ids, std::vector<std::string>{"D1"});
  ASSERT_EQ(js.editor->undo_steps.size(), 2u);
  EXPECT_EQ(js.editor->undo_steps.back().label, "cut a hole in Den");
  EXPECT_EQ(plan::edit::drawn_room_holes(*js.editor, "D1").size(), 1u);
  EXPECT_EQ(js.last_cut_hole, std::pair(std::string("D1"), 11.0));
}

// A measured room cut becomes a new drawn room: that room is the one
// picked afterwards, not the measured one that is gone from the plan.
TEST(RoomCommands, AHoleCutInAMeasuredRoomPicksTheRoomThatTookIt) {
  JobHost host;
  screen::JobScreen js;
  js.editor = open_editor();
  js.picked_rooms.ids = {"LS1"};
  ui::FrameContext ctx;
  // The first call places the hole over the measured room, which is still in the plan; the second
  // call is the one that cuts it.
  host.cut_hole(js, ctx, true);
  ASSERT_EQ(js.picked_rooms.ids.size(), 1u);
  const std::string hole = js.picked_rooms.ids.front();
  ctx.now = 2;
  host.cut_hole(js, ctx, true);
  EXPECT_EQ(js.message_text, "Hole cut.");
  ASSERT_EQ(js.picked_rooms.ids.size(), 1u);
  const std::string took = js.picked_rooms.ids.front();
  EXPECT_NE(took, hole);
  EXPECT_NE(took, "LS1");
  // The hole is now listed on the new drawn room, whose id is neither the hole's nor LS1.
  EXPECT_EQ(plan_room(js, took).holes.size(), 1u);
  EXPECT_EQ(js.last_cut_hole, std::pair(took, 2.0));
}

TEST(RoomCommands, CutHoleNamesTheEditMenuOnlyWhenTheRibbonIsFoldedAway) {
  JobHost host;
  using screen::RibbonFold;
  const std::string hinted =
      "Type the hole's size, like 2'6 x 4', and Enter. Drag it where it goes, then click Cut hole "
      "again (in the Edit menu, at the top).";
  struct Case {
    RibbonFold fold;
    float height;
    bool from_properties;
    std::string message;
  };
  // The menu hint appears when the ribbon is folded, or when the fold is not set and the screen is
  // under 900 high: 899 gets it, 900 doesn't. A ribbon set to shown gets no hint even at 600, and
  // neither does a call from the properties panel.
  const Case cases[] = {
      {RibbonFold::folded, 1000, false, hinted},      {RibbonFold::not_set, 899, false, hinted},
      {RibbonFold::not_set, 900, false, hole_placed}, {RibbonFold::shown, 600, false, hole_placed},
      {RibbonFold::folded, 1000, true, hole_placed},
  };
  for (const Case& c : cases) {
    screen::JobScreen js;
    js.editor = open_editor();
    js.ribbon_folded = c.fold;
    js.picked_rooms.ids = {"D2"};
    ui::FrameContext ctx;
    ctx.screen = {0, 0, 1400, c.height};
    host.cut_hole(js, ctx, c.from_properties);
    EXPECT_EQ(js.message_text, c.message) << c.height << c.from_properties;
  }
}

TEST(RoomCommands, ACutHoleRefusedSaysWhyAndKeepsTheLastCut) {
  JobHost host;
  job::Job job = open_job();
  // D3 and D4 stand for holes already placed, so the click tries to cut them at once. D3 lies far
  // out at 80 feet; D4 is 16 by 14 feet.
  job.drawn->push_back(
      plan::recompute_fixtures::drawn_box("D3", "Hole", "80'0", "0'0", "82'0", "-2'0"));
  job.drawn->push_back(
      plan::recompute_fixtures::drawn_box("D4", "Hole 2", "-2'0", "-38'0", "14'0", "-52'0"));
  struct Case {
    std::vector<std::string> picked;
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {{"D3"}, "No room under the hole: drag it over the room it's cut from first."},
      {{"D4"}, "The hole is bigger than the room under it: make it smaller first."},
      {{"ST1"}, "an old message"},  // stairs take no hole: the item was disabled
      {{"D1", "D2"}, "an old message"},
  };
  for (const Case& c : cases) {
    screen::JobScreen js;
    js.editor = open_editor(job);
    js.message_text = "an old message";
    js.picked_rooms.ids = c.picked;
    // An id none of the cases pick, with a time well before now, so the click isn't taken for a
    // double click and any change to the record would show.
    js.last_cut_hole = std::pair(std::string("D9"), 1.0);
    ui::FrameContext ctx;
    ctx.now = 5;
    host.cut_hole(js, ctx, true);
    EXPECT_EQ(js.message_text, c.message) << c.picked.front();
    EXPECT_EQ(js.last_cut_hole, std::pair(std::string("D9"), 1.0)) << c.picked.front();
    // A refused cut changes the message at most: the job, the pick and the remembered cut stay as
    // they were.
    EXPECT_EQ(js.editor->job, job) << c.picked.front();
    EXPECT_EQ(js.picked_rooms.ids, c.picked) << c.picked.front();
  }
}

}  // namespace
}  // namespace plyfold::app
