/*
 * Checks the upkeep that keeps a screen's picks true to its plan, its hidden layers and one
 * another. show_picked_layers brings hidden layers back for what is picked, while
 * keep_picks_in_step works the other way and drops picks that no longer hold.
 * keep_one_picked_room_in_step ties the split line, the pending rename, the name field and the
 * wall editing to a single picked room. It tells a new room from the one it saw before, so those
 * tests keep one screen and one UiMemory through a run of picks.
 */
#include "app/screen/actions/pick_upkeep.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screen/session/screen_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::screen {
namespace {

using test::screen_with_a_plan;

TEST(PickUpkeep, WhatIsPickedIsShown) {
  JobScreen js;
  // A set bit hides its layer, so 0xffff starts with the rooms and doors both hidden.
  js.hidden_layers = 0xffff;
  show_picked_layers(js);
  EXPECT_EQ(js.hidden_layers, 0xffff) << "nothing picked";
  plan::walls::add_picked_room(js.picked_rooms, "r1");
  show_picked_layers(js);
  EXPECT_EQ(js.hidden_layers, 0xffff & ~rooms_layer);
  plan::walls::clear_picked_rooms(js.picked_rooms);
  js.picked_door = OpeningRef{"r1", "o1", 1, 0, 0};
  show_picked_layers(js);
  // The rooms bit was cleared by the step before and isn't set again when the rooms are no longer
  // picked.
  EXPECT_EQ(js.hidden_layers, 0xffff & ~rooms_layer & ~doors_layer);
}

// Each row: the picks and layers before, the look-ups' answers, and which
// single picks stand after.
struct PickRow {
  const char* what;
  bool rooms = false;
  bool door = false, window = false, furniture = false, wall = false;
  // A mask of layer bits, set on the screen before the upkeep runs.
  std::uint16_t hidden = 0;
  // One answer shared by the four look-ups; false stands for a thing that has left the plan.
  bool found = true;
  // False by default, so a row that names none of these expects its single picks to be dropped.
  bool door_after = false, window_after = false, furniture_after = false, wall_after = false;
};

TEST(PickUpkeep, NoPickOutlivesWhatItNames) {
  // Where two kinds are picked together, one wins: rooms over a door or furniture, a door over a
  // window, furniture over a leftover wall. The initialisers must keep the order of the fields in
  // PickRow, or the table doesn't compile.
  const PickRow rows[] = {
      {.what = "a door alone stays", .door = true, .door_after = true},
      {.what = "rooms drop the door", .rooms = true, .door = true},
      {.what = "a door that's gone", .door = true, .found = false},
      {.what = "a window alone stays", .window = true, .window_after = true},
      {.what = "a window beside a door", .door = true, .window = true, .door_after = true},
      {.what = "a window with its layer off", .window = true, .hidden = windows_layer},
      {.what = "a window that's gone", .window = true, .found = false},
      {.what = "furniture alone stays", .furniture = true, .furniture_after = true},
      {.what = "furniture with rooms", .rooms = true, .furniture = true},
      {.what = "furniture with its layer off", .furniture = true, .hidden = furniture_layer},
      {.what = "furniture that's gone", .furniture = true, .found = false},
      {.what = "a leftover wall alone stays", .wall = true, .wall_after = true},
      {.what = "a wall beside furniture", .furniture = true, .wall = true, .furniture_after = true},
      {.what = "a wall with the rooms hidden", .wall = true, .hidden = rooms_layer},
      {.what = "a wall that's gone", .wall = true, .found = false},
      {.what = "other layers hide nothing picked",
       .window = true,
       .hidden = doors_layer | furniture_layer,
       .window_after = true},
  };
  for (const PickRow& row : rows) {
    JobScreen js = screen_with_a_plan();
    // This id names no room in the plan, so the same call that drops the door or furniture beside
    // it drops the room as well. The room still counts against the others before it goes.
    if (row.rooms) plan::walls::add_picked_room(js.picked_rooms, "gone");
    if (row.door) js.picked_door = OpeningRef{"r1", "o1", 1, 0, 0};
    if (row.window) js.picked_window = WindowPick{"r1", 24, 0};
    if (row.furniture) js.picked_furniture = plan::FurnitureRef{"r1", 0, false};
    if (row.wall) js.picked_leftover_wall = LeftoverWallPick{"r1", {0, 0}, {0, 96}};
    js.hidden_layers = row.hidden;
    const bool found = row.found;
    // The answers come from the row and not from the plan, so the numbers in the picks above don't
    // matter to them.
    PickLookups lookups;
    lookups.door = [found](const plan::Plan&, const OpeningRef&) { return found; };
    lookups.window = [found](const plan::Plan&, const WindowPick&) { return found; };
    lookups.furniture = [found](const plan::Plan&, const plan::FurnitureRef&) { return found; };
    lookups.leftover_wall = [found](const plan::Plan&, const LeftoverWallPick&) { return found; };
    keep_picks_in_step(js, lookups);
    EXPECT_EQ(js.picked_door.has_value(), row.door_after) << row.what;
    EXPECT_EQ(js.picked_window.has_value(), row.window_after) << row.what;
    EXPECT_EQ(js.picked_furniture.has_value(), row.furniture_after) << row.what;
    EXPECT_EQ(js.picked_leftover_wall.has_value(), row.wall_after) << row.what;
    EXPECT_TRUE(js.picked_rooms.ids.empty()) << row.what << ": a room not in the plan goes";
  }
}

TEST(PickUpkeep, WithoutLookupsOnlyTheRulesActAndWithoutAPlanNothing) {
  JobScreen js = screen_with_a_plan();
  js.picked_window = WindowPick{"r1", 24, 0};
  // An empty set of look-ups can't say that the window has gone, so the pick stands as long as no
  // rule between picks or layers is against it.
  keep_picks_in_step(js, {});
  EXPECT_TRUE(js.picked_window);

  // No editor here, so no plan. The door stays even beside a picked room, a pair that loses its
  // door on a screen with a plan.
  JobScreen bare;
  plan::walls::add_picked_room(bare.picked_rooms, "r1");
  bare.picked_door = OpeningRef{"r1", "o1", 1, 0, 0};
  keep_picks_in_step(bare, {});
  EXPECT_TRUE(bare.picked_door) << "a job whose file didn't open keeps its pick";
  EXPECT_EQ(bare.picked_rooms.ids, std::vector<std::string>{"r1"});
}

TEST(PickUpkeep, AFurnitureClickWaitsOnlyWhileItsToolAndLayerStay) {
  struct Case {
    std::uint8_t tool;
    std::uint16_t hidden;
    std::size_t pieces_then;  // the plan holds none now
    bool kept;
  };
  // The first row is the one that holds: tool 10, its layer showing and the same count of pieces.
  // Each later row spoils one of these; in the last, 1 piece at the click against 0 now drops it.
  const Case cases[] = {{10, 0, 0, true},
                        {0, 0, 0, false},
                        {10, furniture_layer, 0, false},
                        {10, 0, 1, false}};  // a piece went since the click
  for (const Case& c : cases) {
    JobScreen js = screen_with_a_plan();
    js.plan_tool = c.tool;
    js.hidden_layers = c.hidden;
    js.pending_furniture = PendingFurniture{};
    // The count taken at the click is what the upkeep compares with the plan's present one.
    js.pending_furniture->furniture_count = c.pieces_then;
    keep_picks_in_step(js, {});
    EXPECT_EQ(js.pending_furniture.has_value(), c.kept)
        << "tool " << int(c.tool) << ", hidden " << c.hidden << ", pieces " << c.pieces_then;
  }
}

}  // namespace
}  // namespace plyfold::app::screen

namespace plyfold::app::screen {
namespace {

TEST(PickUpkeep, AnUnfinishedSplitLineStaysOnlyWithItsOneRoomPicked) {
  ui::UiMemory memory;
  JobScreen js;
  js.editor = plan::editor_fixtures::open_editor();
  js.plan_tool = 5;
  const auto keep = [&](std::vector<std::string> picked) {
    // Drafted anew on each call, since the call before may have dropped it; otherwise a later case
    // could pass with nothing there to drop.
    js.split = SplitDraft{"D1", geom::PlanPoint{0, 0}};
    plan::walls::set_picked_rooms(js.picked_rooms, picked);
    keep_one_picked_room_in_step(js, memory);
    return js.split.has_value();
  };
  EXPECT_TRUE(keep({"D1"}));
  EXPECT_FALSE(keep({"KS1"})) << "another room";
  EXPECT_FALSE(keep({})) << "no room";
  EXPECT_FALSE(keep({"D1", "KS1"})) << "two rooms";
  // With another tool chosen the same empty pick that dropped the line above leaves it alone.
  js.plan_tool = 0;
  EXPECT_TRUE(keep({})) << "the rule is the Split tool's";
}

TEST(PickUpkeep, ARenameBelongsToTheOneRoomPicked) {
  struct Case {
    const char* name;
    std::vector<std::string> picked;
    bool kept;
  };
  const Case cases[] = {{"its room alone", {"D1"}, true},
                        {"another room", {"KS1"}, false},
                        {"no room", {}, false},
                        {"two rooms with its own", {"D1", "KS1"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::UiMemory memory;
    JobScreen js;
    js.editor = plan::editor_fixtures::open_editor();
    js.pending_rename = PendingRename{"D1", "Den"};
    plan::walls::set_picked_rooms(js.picked_rooms, c.picked);
    // Asked before the upkeep, which clears a stray rename; afterwards there would be nothing left
    // to report. The two must agree: what this reports is what the next call drops.
    EXPECT_EQ(stray_rename(js).has_value(), !c.kept);
    keep_one_picked_room_in_step(js, memory);
    EXPECT_EQ(js.pending_rename.has_value(), c.kept);
  }
}

// A screen on the fixture's plan whose pick changes a frame at a time.
struct Picking {
  // Kept from pick to pick, because the name drafts live here and must still be there at the next
  // call.
  ui::UiMemory memory;
  JobScreen js;
  Picking() { js.editor = plan::editor_fixtures::open_editor(); }
  // Replaces the whole pick and runs the upkeep once, as one frame would.
  void pick(const std::vector<std::string>& ids) {
    plan::walls::set_picked_rooms(js.picked_rooms, ids);
    keep_one_picked_room_in_step(js, memory);
  }
};

TEST(PickUpkeep, TheNameFieldStartsAgainWhenTheOneRoomPickedChanges) {
  Picking p;
  ui::UiMemory& memory = p.memory;
  const auto pick = [&](const std::vector<std::string>& ids) { p.pick(ids); };
  pick({"D1"});
  ui::store_room_name_draft(memory, "D1", "Den");
  pick({"D1"});
  EXPECT_EQ(ui::room_name_draft(memory, "D1"), "Den") << "the same room: the typing stays";
  pick({"KS1"});
  ui::store_room_name_draft(memory, "KS1", "Kitchen");
  // D1's draft is written again while KS1 is the picked room, so its absence below comes from
  // picking D1 and not from having left it.
  ui::store_room_name_draft(memory, "D1", "Den");
  pick({"D1"});
  EXPECT_FALSE(ui::room_name_draft(memory, "D1")) << "picked again: its name afresh";
  EXPECT_EQ(ui::room_name_draft(memory, "KS1"), "Kitchen") << "only the room now picked";
}

// The wall editing follows the one picked room frame by frame: another
// room alone starts afresh, the same room keeps its picked wall and typing.
TEST(PickUpkeep, TheWallEditingFollowsTheOneRoomPicked) {
  Picking p;
  JobScreen& js = p.js;
  // Returns a copy of the wall editing as it stands after the pick, so a later pick can't change a
  // value already compared.
  const auto pick = [&](const std::vector<std::string>& ids) {
    p.pick(ids);
    return js.room_wall_edit;
  };
  const RoomWallEdit off{};
  const RoomWallEdit den{{WallEditState::Kind::Room, 0}, "D1", "", true};
  EXPECT_EQ(pick({}), off) << "nothing picked";
  EXPECT_EQ(pick({"D1"}), den) << "one room: chosen, no wall";
  // The chosen wall, the typed text and the last flag all differ from a fresh start, so a reset on
  // the same room would show in any of them.
  js.room_wall_edit = {{WallEditState::Kind::Wall, 2}, "D1", "9'", false};
  EXPECT_EQ(pick({"D1"}), (RoomWallEdit{{WallEditState::Kind::Wall, 2}, "D1", "9'", false}))
      << "the same room: its wall and typing stay";
  EXPECT_EQ(pick({"KS1"}), (RoomWallEdit{{WallEditState::Kind::Room, 0}, "KS1", "", true}))
      << "another room: afresh";
  // D1 is among the two rooms, yet the editing goes off: it needs its room picked alone.
  EXPECT_EQ(pick({"D1", "KS1"}), off) << "two rooms";
}

}  // namespace
}  // namespace plyfold::app::screen
