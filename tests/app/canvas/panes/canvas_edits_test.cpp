// The pane's apply step with real editors on the fixture job (a measured
// row of three rooms, a flight, two drawn rooms): each editing action is
// one undo step, its answer becomes the message strip's text, and the
// picks and the tool follow the edit.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/painters/door_refs.hpp"
#include "app/canvas/panes/canvas_actions.hpp"
#include "app/commands/command.hpp"
#include "app/commands/refusal_text.hpp"
#include "app/screen/session/den_carpet.hpp"
#include "canvas_harness.hpp"
#include "edited_screen.hpp"
#include "job/derived/room_product.hpp"
#include "plan/edit/moves/door_placing.hpp"
#include "plan/edit/moves/furniture_edits.hpp"
#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
namespace {

using edit_fixtures::fixture_screen;
using edit_fixtures::room_by_id;

using plan::editor_fixtures::After;
using plan::editor_fixtures::after_of;
using screen::JobScreen;

// Looks the room up again by id, because a RoomRef is a pair of positions (group, room) in the
// plan and an edit rebuilds the plan. The value() call throws when the id is not on the plan, so a
// wrong id stops the test here instead of indexing some other room.
plan::RoomRef ref_of(const JobScreen& screen, std::string_view id) {
  return plan::snap::room_ref_by_id(screen.editor->plan, id).value();
}
// Wall i runs from corner i to corner i + 1, and the modulo closes the outline: on a four-corner
// room wall 3 runs from corner 3 back to corner 0. The middle point is as far as it can be from
// both ends, so the nearest wall to a click there is the one meant.
geom::PlanPoint wall_middle(const plan::PlanRoom& room, std::size_t wall) {
  const geom::PlanPoint a = room.outline[wall];
  const geom::PlanPoint b = room.outline[(wall + 1) % room.outline.size()];
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}
// The flight's id on the plan.
std::string stairs_id(const JobScreen& screen) {
  // Stops at the first room marked as stairs, which is enough here because the fixture has one
  // flight.
  for (const plan::PlanGroup& group : screen.editor->plan.groups)
    for (const plan::PlanRoom& room : group.rooms)
      if (room.stairs) return room.id;
  return {};
}

// Puts the action on the screen and runs the apply step on it, the way the pane hands its actions
// over. Left at its default, editors runs the program's own commands; tests that need a fixed
// answer or a record of the call replace single members. The context is new for every call, so the
// repaint flag checked at the end was set by this action. Refused, dropped and message-only
// actions come through here too and must ask for the repaint as well.
void apply(JobScreen& screen, screen::CanvasAction action, const CanvasEditors& editors = {}) {
  ui::FrameContext ctx;
  screen.canvas_action = std::move(action);
  apply_canvas_action(screen, ctx, editors);
  EXPECT_TRUE(ctx.repaint.now);
}

// Takes the expected words from the same function the commands use, so rewording a refusal does
// not break these tests. A code with no text of its own throws in value().
std::string refusal(plan::RefusalCode code) { return commands::edit_refusal_text(code).value(); }

TEST(CanvasEdits, ADoneEditClearsAnEarlierRefusalAndARefusedOneWordsItsCode) {
  JobScreen screen = fixture_screen();
  // A copy of the whole job, compared after the undo: the edit must leave no trace in any record,
  // not just in the outline.
  const job::Job before = screen.editor->job;
  const After start = after_of(*screen.editor);
  std::vector<geom::PlanPoint> crossing = room_by_id(screen, "D1").outline;
  // Swapping two neighbouring corners of a box turns the outline into a bow tie: the order becomes
  // 0, 2, 1, 3, and two of its sides cross.
  std::swap(crossing[1], crossing[2]);
  // A leftover text makes the next check meaningful: the refusal has to replace it, and an apply
  // step that wrote nothing would leave "stale" behind.
  screen.message_text = "stale";
  apply(screen, screen::ReshapeRoom{"D1", crossing});
  EXPECT_EQ(screen.message_text, refusal(plan::RefusalCode::walls_would_cross));
  // The refused edit adds no undo step and does not raise the change count, so the start values
  // still hold for the good edit below.
  EXPECT_EQ(after_of(*screen.editor), start);

  std::vector<geom::PlanPoint> wider = room_by_id(screen, "D1").outline;
  // Corners 1 and 2 are the two ends of wall 1. Moving both by 192, one foot, slides that wall
  // sideways and keeps the room a box.
  wider[1].x += 192;
  wider[2].x += 192;
  apply(screen, screen::ReshapeRoom{"D1", wider});
  EXPECT_FALSE(screen.message_text);
  EXPECT_EQ(screen.editor->undo_steps.size(), start.undo_steps + 1);
  EXPECT_GT(screen.editor->change_count, start.change_count);
  EXPECT_EQ(room_by_id(screen, "D1").outline, wider);
  plan::undo_edit(*screen.editor);
  EXPECT_EQ(screen.editor->job, before);
}

// Which command each door tool calls on which room.
struct DoorCalls {
  std::vector<std::string> calls;
  CanvasEditors editors() {
    CanvasEditors e;
    const auto record = [this](std::string name) {
      return [this, name](plan::PlanEditor&, std::string_view room, std::uint64_t,
                          Length) -> std::expected<std::uint64_t, RefusalCode> {
        calls.push_back(name + " " + std::string(room));
        // An arbitrary door number that the test later looks for in the pick, which shows that the
        // pick takes its number from the command's answer.
        return 4;
      };
    };
    e.add_door = record("add_door");
    e.add_door_to_wall = record("add_door_to_wall");
    e.add_door_on_wall = record("add_door_on_wall");
    return e;
  }
};

// Tool 0 depends on the kind of room: a drawn room such as D1 goes to add_door_to_wall, a measured
// one such as LS1 to add_door_on_wall. Tool 1 goes to add_door for both. The list of calls must
// equal a single entry, so a second command run by the same click fails too.
TEST(CanvasEdits, EachDoorToolCallsItsCommandForTheRoomsKind) {
  struct Row {
    std::uint8_t tool;
    const char* room;
    const char* call;
  };
  for (const Row row : {Row{0, "D1", "add_door_to_wall D1"}, Row{0, "LS1", "add_door_on_wall LS1"},
                        Row{1, "D1", "add_door D1"}, Row{1, "LS1", "add_door LS1"}}) {
    JobScreen screen = fixture_screen();
    DoorCalls calls;
    // A room and a window of D2 are picked beforehand. No row clicks on D2, so what is left
    // afterwards shows whether the new door replaced the old picks.
    screen.picked_rooms.ids = {"D2"};
    screen.picked_window = screen::WindowPick{"D2", 1, 0};
    const geom::PlanPoint spot = wall_middle(room_by_id(screen, row.room), 0);
    apply(screen, screen::AddOnWall{row.tool, spot, 96}, calls.editors());
    EXPECT_EQ(calls.calls, std::vector<std::string>{row.call}) << row.call;
    EXPECT_TRUE(screen.picked_rooms.ids.empty()) << row.call;
    EXPECT_FALSE(screen.picked_window) << row.call;
    // Assert and not expect, because the next lines dereference the pick.
    ASSERT_TRUE(screen.picked_door) << row.call;
    EXPECT_EQ(screen.picked_door->room_id, row.room);
    EXPECT_EQ(screen.picked_door->number, 4u);
  }
}

TEST(CanvasEdits, ADoorwayOnADrawnRoomIsOneUndoStepAndThePickedDoor) {
  JobScreen screen = fixture_screen();
  const job::Job before = screen.editor->job;
  const After start = after_of(*screen.editor);
  // Picks the very room that gets the door: even then the door takes the place of the room pick.
  screen.picked_rooms.ids = {"D1"};
  screen.message_text = "stale";
  apply(screen, screen::AddOnWall{0, wall_middle(room_by_id(screen, "D1"), 0), 96});
  EXPECT_FALSE(screen.message_text);
  EXPECT_EQ(after_of(*screen.editor).undo_steps, start.undo_steps + 1);
  EXPECT_EQ(screen.editor->undo_steps.back().label, "door on Den");
  EXPECT_EQ(room_by_id(screen, "D1").doors.size(), 1u);
  // The door is the first on this room and gets number 1, under the kind for doors of drawn rooms.
  // A door added to a measured room carries door_added instead, as the next test shows.
  EXPECT_EQ(screen.picked_door, (screen::OpeningRef{"D1", {}, 0, door_of_drawn_room, 1}));
  EXPECT_TRUE(screen.picked_rooms.ids.empty());
  // The pick finds the door on the rebuilt plan.
  EXPECT_TRUE(find_opening_by_ref(screen.editor->plan, *screen.picked_door));
  plan::undo_edit(*screen.editor);
  EXPECT_EQ(screen.editor->job, before);
}

TEST(CanvasEdits, ADoorwayOnAMeasuredRoomIsAnOpeningTheUserPutIn) {
  JobScreen screen = fixture_screen();
  // Counted before the edit because a measured room can already have openings of its own, so the
  // test asks for one more and not for exactly one.
  const std::size_t openings = room_by_id(screen, "KS1").doors.size();
  apply(screen, screen::AddOnWall{0, wall_middle(room_by_id(screen, "KS1"), 2), 96});
  EXPECT_FALSE(screen.message_text);
  EXPECT_EQ(room_by_id(screen, "KS1").doors.size(), openings + 1);
  ASSERT_TRUE(screen.picked_door);
  EXPECT_EQ(screen.picked_door->kind, door_added);
  EXPECT_TRUE(find_opening_by_ref(screen.editor->plan, *screen.picked_door));
}

// Each row is a click that the apply step must answer by itself. The recorders stand behind all
// four commands, so an edit that slipped through would show in the list of calls even if the text
// came out right.
TEST(CanvasEdits, TheToolsThatCannotGoThereSaySoAndEditNothing) {
  struct Row {
    std::uint8_t tool;
    const char* room;  // empty: far from every wall
    bool merged;
    const char* text;
  };
  const Row rows[] = {
      {2, "", false, "Click a wall: the window goes on the wall nearest the click."},
      {1, "", false, "Click a wall: the doorwall goes on the wall nearest the click."},
      {0, "", false, "Click a wall: the door goes on the wall nearest the click."},
      {2, "stairs", false, "Stairs have no windows: the Window tool adds windows to rooms."},
      {0, "stairs", false, "Stairs have no doors: the Door tool adds doors to rooms."},
      {1, "stairs", false, "Stairs have no doors: the Door tool adds doors to rooms."},
      {0, "D2", true,
       "A merged room's doors go on its parts: Edit parts, then click a part's wall."},
  };
  for (const Row& row : rows) {
    JobScreen screen = fixture_screen();
    DoorCalls calls;
    CanvasEditors editors = calls.editors();
    // Windows have a different answer type from doors, so this command needs a recorder of its
    // own. It writes to the same list, which lets one check cover windows and doors.
    editors.add_window = [&](plan::PlanEditor&, std::string_view, std::uint64_t,
                             Length) -> std::expected<screen::WindowPick, RefusalCode> {
      calls.calls.push_back("add_window");
      return screen::WindowPick{};
    };
    // Ten million units is more than fifty thousand feet at 192 to the foot, far outside the
    // fixture plan, so no wall is within reach of the click.
    geom::PlanPoint spot{-10'000'000, -10'000'000};
    if (*row.room) {
      // The flight is looked up by what it is, since its id is not written in the rows; "stairs"
      // is just the table's word for it.
      const std::string id = std::string(row.room) == "stairs" ? stairs_id(screen) : row.room;
      const plan::RoomRef ref = ref_of(screen, id);
      // The merge mark is set on the plan alone, with no matching record in the job. That holds
      // only as long as nothing rebuilds the plan, which is so here because the click must end in
      // a message.
      if (row.merged) screen.editor->plan.groups[ref.group].rooms[ref.room].merge.emplace();
      spot = wall_middle(room_by_id(screen, id), 0);
    }
    screen.picked_rooms.ids = {"D1"};
    apply(screen, screen::AddOnWall{row.tool, spot, 96}, editors);
    EXPECT_EQ(screen.message_text, row.text);
    EXPECT_TRUE(calls.calls.empty()) << row.text;
    // A click that edits nothing must leave the earlier pick as it was, unlike a successful one,
    // which clears it.
    EXPECT_EQ(screen.picked_rooms.ids, std::vector<std::string>{"D1"});
  }
}

TEST(CanvasEdits, AWindowPutInIsThePickedWindow) {
  JobScreen screen = fixture_screen();
  CanvasEditors editors;
  std::string asked;
  editors.add_window = [&](plan::PlanEditor&, std::string_view room, std::uint64_t wall,
                           Length) -> std::expected<screen::WindowPick, RefusalCode> {
    // Notes the wall number the apply step worked out from the click point. The click is at the
    // middle of wall 1 of D2, so "D2 1" shows that the nearest wall was found and passed on.
    asked = std::string(room) + " " + std::to_string(wall);
    // The answer carries 3, which differs from wall 1 on purpose: the picked window below must
    // come from this answer and not from the wall that was clicked.
    return screen::WindowPick{std::string(room), 3, 0};
  };
  screen.picked_rooms.ids = {"D1"};
  // A door is picked beforehand along with the room, so the test can see both give way to the
  // window.
  screen.picked_door = screen::OpeningRef{"D1", {}, 0, 1, 0};
  screen.message_text = "stale";
  apply(screen, screen::AddOnWall{2, wall_middle(room_by_id(screen, "D2"), 1), 96}, editors);
  EXPECT_EQ(asked, "D2 1");
  EXPECT_EQ(screen.picked_window, (screen::WindowPick{"D2", 3, 0}));
  EXPECT_FALSE(screen.picked_door);
  EXPECT_TRUE(screen.picked_rooms.ids.empty());
  EXPECT_FALSE(screen.message_text);
}

TEST(CanvasEdits, ABoxDrawnIsTheOnlyPickWithItsTypedSizeOpen) {
  JobScreen screen = fixture_screen();
  const job::Job before = screen.editor->job;
  screen.picked_rooms.ids = {"D1", "D2"};
  screen.message_text = "stale";
  // Two opposite corners, 1,920 by 1,536 units: a room ten feet by eight. The last two numbers are
  // expected back unchanged in the typed size entry.
  apply(screen, screen::DrawBox{{0, 20'000}, {1'920, 21'536}, 300, 200});
  ASSERT_EQ(screen.picked_rooms.ids.size(), 1u);
  const std::string id = screen.picked_rooms.ids[0];
  EXPECT_EQ(room_by_id(screen, id).outline.size(), 4u);
  ASSERT_TRUE(screen.typed_box);
  // The undo, redo and change counts are read from the editor after the edit, so the entry must
  // hold the counts that already include the box's own step. Counts taken before the edit would be
  // one undo step short.
  EXPECT_EQ(*screen.typed_box, (screen::TypedBox{{},
                                                 id,
                                                 {300, 200},
                                                 screen.editor->undo_steps.size(),
                                                 screen.editor->redo_steps.size(),
                                                 screen.editor->change_count}));
  EXPECT_FALSE(screen.message_text);
  plan::undo_edit(*screen.editor);
  EXPECT_EQ(screen.editor->job, before);
}

TEST(CanvasEdits, ARefusedBoxLeavesThePickAndTheNextEditClosesTheTypedSize) {
  JobScreen screen = fixture_screen();
  const After start = after_of(*screen.editor);
  screen.picked_rooms.ids = {"D1"};
  // Both corners have x = 0, so the box has no width. It is refused with the same code as an
  // outline whose sides cross, and no typed size is opened for a room that was not made.
  apply(screen, screen::DrawBox{{0, 20'000}, {0, 21'536}, 1, 2});
  EXPECT_EQ(screen.picked_rooms.ids, std::vector<std::string>{"D1"});
  EXPECT_FALSE(screen.typed_box);
  EXPECT_EQ(screen.message_text, refusal(plan::RefusalCode::walls_would_cross));
  EXPECT_EQ(after_of(*screen.editor), start);

  // The entry is put in by hand, since the refused box opened none.
  screen.typed_box = screen::TypedBox{"12", "D1", {}, 0, 0};
  // The Den has no windows in this fixture, so window 7 names nothing. The entry still closes:
  // what counts is that an edit action came in, not that it changed the plan.
  apply(screen, screen::MoveWindow{ref_of(screen, "D1"), 7, 0});
  EXPECT_FALSE(screen.typed_box);
  // A message is no edit: it leaves the entry open.
  screen.typed_box = screen::TypedBox{"12", "D1", {}, 0, 0};
  apply(screen, screen::CanvasMessage{"words"});
  EXPECT_TRUE(screen.typed_box);
}

TEST(CanvasEdits, ASplitPicksBothRoomsAndHandsBackSelect) {
  JobScreen screen = fixture_screen();
  CanvasEditors editors;
  // Captured by reference, so flipping it later changes the answer of the same editors without
  // building them again.
  bool refuse = true;
  editors.split_room =
      [&](plan::PlanEditor&, std::string_view room, geom::PlanPoint,
          geom::PlanPoint) -> std::expected<std::vector<std::string>, RefusalCode> {
    if (refuse) return std::unexpected(RefusalCode::split_not_across);
    EXPECT_EQ(room, "D1");
    return std::vector<std::string>{"D3", "D4"};
  };
  screen.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::split);
  screen.split = screen::SplitDraft{"D1", geom::PlanPoint{5, 6}};
  apply(screen, screen::SplitRoom{"D1", {0, 0}, {9, 9}}, editors);
  // After a refusal the draft keeps its room but loses the first end, and the tool stays on split,
  // so the next click starts a new line in the same room. After a success the whole draft goes and
  // the tool returns to select.
  EXPECT_EQ(screen.split, (screen::SplitDraft{"D1", std::nullopt}));
  EXPECT_EQ(screen.message_text, refusal(RefusalCode::split_not_across));
  EXPECT_EQ(screen.plan_tool, static_cast<std::uint8_t>(commands::PlanTool::split));

  refuse = false;
  apply(screen, screen::SplitRoom{"D1", {0, 0}, {9, 9}}, editors);
  // The picks are exactly the ids the command answered, in its order. D1 itself is not among them,
  // because the split replaces it.
  EXPECT_EQ(screen.picked_rooms.ids, (std::vector<std::string>{"D3", "D4"}));
  EXPECT_FALSE(screen.split);
  EXPECT_EQ(screen.plan_tool, static_cast<std::uint8_t>(commands::PlanTool::select));
  EXPECT_FALSE(screen.message_text);
}

TEST(CanvasEdits, PlacedStairsAreTheWholePickByTheirDrawnName) {
  JobScreen screen = fixture_screen();
  CanvasEditors editors;
  Length reach = 0;
  editors.place_stairs_at = [&](plan::PlanEditor&, geom::PlanPoint,
                                Length r) -> std::expected<std::string, RefusalCode> {
    reach = r;
    // Answers with the id of a room that is already on the plan. The message must then use that
    // room's name, Study, which shows that it is looked up on the plan and not built from the id.
    return std::string("D2");
  };
  screen.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::stairs);
  screen.picked_rooms.ids = {"D1"};
  screen.picked_door = screen::OpeningRef{"D1", {}, 0, 1, 0};
  apply(screen, screen::PlaceStairs{{0, 0}, 77}, editors);
  EXPECT_EQ(reach, 77);
  EXPECT_EQ(screen.picked_rooms.ids, std::vector<std::string>{"D2"});
  EXPECT_FALSE(screen.picked_door);
  EXPECT_EQ(screen.plan_tool, static_cast<std::uint8_t>(commands::PlanTool::select));
  EXPECT_EQ(screen.message_text,
            "Study placed. Drag it into place; its steps and width are at the right.");
}

// A door resized or moved on the plan can change the Less doors figure of
// a room beside it; the canvas's own editors say so after the done text.
TEST(CanvasEdits, ADoorResizedOrMovedSaysHowTheRoomBesideItChanged) {
  namespace fx = plan::door_edit_fixtures;
  const CanvasEditors editors;
  // Finds a plan door by the number of the opening it came from, because its position in the
  // plan's list need not match the number in the job. A door without a source is passed over
  // before its opening is read. When nothing matches, the index equals the size of the list, so a
  // caller must check it or use at().
  const auto door_at = [](const plan::PlanEditor& editor, std::string_view room,
                          std::size_t opening) {
    const plan::RoomRef ref = *plan::snap::room_ref_by_id(editor.plan, room);
    const std::vector<plan::PlanDoor>& doors = editor.plan.groups[ref.group].rooms[ref.room].doors;
    std::size_t i = 0;
    while (i < doors.size() && !(doors[i].source && doors[i].source->opening == opening)) ++i;
    return std::pair{ref, i};
  };

  // The user's door on the front room's east wall leads into the dining
  // room: narrowed by a foot, the dining room's figure grows by one.
  job::Job measured = fx::two_room_job();
  fx::front_room(measured).openings->push_back(fx::your_door(1, 2));
  fx::place_door(measured, "LS1", 1, "9'0");
  plan::PlanEditor resized = plan::editor_fixtures::open_editor(measured);
  const auto [front, door] = door_at(resized, "LS1", 1);
  // A reference into the plan, which the resize rebuilds, so it is read for the offset before the
  // call and not used afterwards. at() throws if the door was not found.
  const plan::PlanDoor& east = resized.plan.groups[front.group].rooms[front.room].doors.at(door);
  ASSERT_TRUE(east.placed_offset.has_value());
  // The offset is passed back unchanged and only the width differs: 2 * 192 is two feet, where the
  // door was three. The front room's edit is reported for DS1, the room on the other side of the
  // door.
  EXPECT_EQ(editors.resize_door(resized, front, door, *east.placed_offset, 2 * 192),
            RefusalCode::done);
  EXPECT_EQ(resized.message, "Door resized. DS1's Less doors went from 38'0 to 39'0.");
  EXPECT_EQ(resized.undo_steps.back().label, "door width on Front room");
  // The command must close the edit it opened, on this path as on the one for moving a door.
  EXPECT_FALSE(resized.in_edit);

  // A porch drawn along the north walls of both rooms, its door slid from
  // above the dining room to above the front room.
  job::Job porch = fx::two_room_job();
  porch.drawn = std::vector<job::DrawnRoom>{
      plan::recompute_fixtures::drawn_box("D1", "Porch", "0'0", "10'0", "20'4", "0'0")};
  porch.settings = job::Settings{};
  // The assignment above must come first: settings is optional, and writing through it while it is
  // empty is undefined.
  porch.settings->wall = 0;
  plan::PlanEditor moved = plan::editor_fixtures::open_editor(porch);
  // Puts in a door three feet wide, four feet along wall 2. The answer 0 is its opening number,
  // which door_at uses to find it below.
  ASSERT_EQ(plan::edit::put_door_on_wall(moved, "D1", 2, 4 * 192, 3 * 192, job::DoorKind::door),
            0u);
  // Clears what putting the door in may have said, so the message checked later can come only from
  // the move.
  moved.message.reset();
  const auto [room, porch_door] = door_at(moved, "D1", 0);
  // The move takes four numbers in a fixed order: group, room, door position, then the new offset.
  // The offset is a place on the wall and not a distance to travel: 14 * 192 = 2,688 units is
  // stored as 14'0.
  const std::array<std::int64_t, 4> slide{static_cast<std::int64_t>(room.group),
                                          static_cast<std::int64_t>(room.room),
                                          static_cast<std::int64_t>(porch_door), 14 * 192};
  EXPECT_EQ(editors.move_door(moved, slide), RefusalCode::done);
  EXPECT_EQ(moved.job.drawn->front().doors->front().from_corner, "14'0");
  ASSERT_TRUE(moved.message.has_value());
  // Pins just the opening words. What follows them depends on how the room figures changed.
  EXPECT_TRUE(moved.message->starts_with("Door moved. ")) << *moved.message;
  EXPECT_EQ(moved.undo_steps.back().label, "move door on Porch");
  EXPECT_FALSE(moved.in_edit);
}

TEST(CanvasEdits, AnActionNamingWhatIsGoneEditsNothingAndClearsTheText) {
  int calls = 0;
  CanvasEditors editors;
  editors.edit_window = [&](plan::PlanEditor&, plan::RoomRef, std::size_t, Length, Length) {
    ++calls;
    return RefusalCode::done;
  };
  // Copies the function object, but the copy still refers to the same counter, so door and window
  // calls add up in one place.
  editors.resize_door = editors.edit_window;
  editors.move_furniture = [&](plan::PlanEditor&, const plan::FurnitureRef& f,
                               geom::PlanPoint) -> std::expected<plan::FurnitureRef, RefusalCode> {
    ++calls;
    return f;
  };
  editors.resize_furniture = [&](plan::PlanEditor&, const plan::FurnitureRef& f, Length, Length,
                                 Length, Length) -> std::expected<plan::FurnitureRef, RefusalCode> {
    ++calls;
    return f;
  };
  // The fixture has far fewer than 999 groups, so this reference points at nothing. The apply step
  // has to check it before indexing the plan, or it would read past the end of the list.
  const plan::RoomRef gone{999, 0};
  for (const screen::CanvasAction& action :
       {screen::CanvasAction{screen::MoveWindow{gone, 0, 16}},
        screen::CanvasAction{screen::ResizeOpening{0, gone, 0, 16, 576}},
        screen::CanvasAction{screen::ResizeOpening{1, gone, 0, 16, 576}},
        screen::CanvasAction{screen::MoveFurniture{gone, 0, {}}},
        screen::CanvasAction{screen::ResizeFurniture{gone, 0, 0, 0, 16, 16}}}) {
    JobScreen screen = fixture_screen();
    const After start = after_of(*screen.editor);
    screen.message_text = "stale";
    apply(screen, action, editors);
    // An action whose target is gone is dropped without a message of its own, yet the old text is
    // cleared all the same.
    EXPECT_FALSE(screen.message_text) << action.index();
    EXPECT_EQ(after_of(*screen.editor), start);
  }
  // Checked once after the loop: over all five actions no command may have been reached.
  EXPECT_EQ(calls, 0);
}

TEST(CanvasEdits, AMovedWallKeepsThePickedWallOnItsNewNumber) {
  JobScreen screen = fixture_screen();
  const job::Job before = screen.editor->job;
  screen.room_wall_edit.room_id = "D1";
  screen.room_wall_edit.state = {screen::WallEditState::Kind::Wall, 1};
  // Wall 1 of the Den moves by 96, half a foot, along x. The fixture starts with no undo steps, so
  // the count below is exactly one.
  apply(screen, screen::MoveWall{"D1", 1, 96, 0});
  EXPECT_FALSE(screen.message_text);
  EXPECT_EQ(screen.editor->undo_steps.size(), 1u);
  EXPECT_EQ(screen.room_wall_edit.state,
            (screen::WallEditState{screen::WallEditState::Kind::Wall, 1}));
  // Another wall of the room is found again by where it came from.
  screen.room_wall_edit.state = {screen::WallEditState::Kind::Wall, 3};
  apply(screen, screen::MoveWall{"D1", 1, 96, 0});
  EXPECT_EQ(screen.room_wall_edit.state,
            (screen::WallEditState{screen::WallEditState::Kind::Wall, 3}));
  // Two undos, because the wall was moved twice in this test.
  plan::undo_edit(*screen.editor);
  plan::undo_edit(*screen.editor);
  EXPECT_EQ(screen.editor->job, before);
}

TEST(CanvasEdits, AFurnitureMoveRefusedKeepsThePieceAsItWasPicked) {
  JobScreen screen = fixture_screen();
  plan::PlanRoom& room = screen.editor->plan.groups[ref_of(screen, "D1").group].rooms[0];
  room.furniture.emplace_back().ref = plan::FurnitureRef{"D1", 0, true};
  CanvasEditors editors;
  bool refuse = true;
  editors.move_furniture = [&](plan::PlanEditor&, const plan::FurnitureRef& f,
                               geom::PlanPoint) -> std::expected<plan::FurnitureRef, RefusalCode> {
    if (refuse) return std::unexpected(RefusalCode::locked);
    // The answer names piece 5 while the picked one was 0, so the pick has to follow the command's
    // answer and not keep the old number.
    return plan::FurnitureRef{f.room, 5, true};
  };
  apply(screen, screen::MoveFurniture{ref_of(screen, "D1"), 0, {}}, editors);
  // A refused drag still picks the piece that was grabbed, under the reference it had before.
  EXPECT_EQ(screen.picked_furniture, (plan::FurnitureRef{"D1", 0, true}));
  EXPECT_EQ(screen.message_text, refusal(RefusalCode::locked));
  refuse = false;
  apply(screen, screen::MoveFurniture{ref_of(screen, "D1"), 0, {}}, editors);
  EXPECT_EQ(screen.picked_furniture, (plan::FurnitureRef{"D1", 5, true}));
  EXPECT_FALSE(screen.message_text);
}

TEST(CanvasEdits, ASeamDragWaitsOnTheScreenAndMovesTheRoomsSeams) {
  JobScreen screen = fixture_screen();
  layout::CarpetLayout carpet;
  carpet.rules.roll = 2'304;
  carpet.rules.settings.trim = 48;
  // The laid room is found by the plan room's id, not by its name.
  carpet.rooms.emplace_back().id = "D1";
  carpet.rooms[0].name = "Den";
  carpet.rooms[0].lay = 1;
  std::vector<std::string> calls;
  CanvasEditors editors;
  // Returns a pointer to the test's own layout. The apply step borrows it, so carpet must stay
  // alive while the editors are in use.
  editors.carpet_layout = [&](const JobScreen&) { return &carpet; };
  editors.room_seam_state = [](const JobScreen&, std::string_view) {
    return RoomSeamState{160, true};
  };
  editors.set_room_seam_shift = [&](JobScreen&, std::string_view room, Length now,
                                    std::uint8_t flag, Length shift, std::uint8_t lay,
                                    std::string_view word) {
    calls.push_back(std::string(room) + " " + std::to_string(now) + " " + std::to_string(flag) +
                    " " + std::to_string(shift) + " " + std::to_string(lay) + " " +
                    std::string(word));
  };
  apply(screen, screen::DragSeam{40, 0, 0, {3, 4, 5, 6}}, editors);
  EXPECT_EQ(screen.pending_seam_drag, (screen::PendingSeamDrag{0, 0, {3, 4}, 0, 40}));
  // The shift now is 160 and the drag adds 40, which makes 200, or 12 1/2 inches at 16 units to
  // the inch. The command is given 208, a whole 13 inches. The 160 goes along too, as the shift
  // the drag started from.
  EXPECT_EQ(calls, std::vector<std::string>{"D1 160 1 208 1 move seams in"});
  // No layout: the drag is dropped.
  screen.pending_seam_drag.reset();
  editors.carpet_layout = [](const JobScreen&) { return nullptr; };
  apply(screen, screen::DragSeam{40, 0, 0, {3, 4, 5, 6}}, editors);
  EXPECT_FALSE(screen.pending_seam_drag);
}

TEST(CanvasEdits, AFillCutDragStoresTheFillsNewCuts) {
  JobScreen screen = fixture_screen();
  layout::CarpetLayout carpet;
  carpet.rooms.emplace_back().id = "D1";
  carpet.rooms[0].name = "Den";
  layout::NarrowStrip fill;
  // A strip of 960 units, five feet, in three equal pieces: the cuts at 320 and 640 are 320 apart.
  fill.length = 960;
  fill.pieces = 3;
  fill.cuts = {320, 640};
  fill.strip = 4;
  carpet.rooms[0].narrow_strips = {fill};
  carpet.rooms[0].lay = layout::lay_along_y;
  std::vector<Length> stored;
  std::string stored_for;
  CanvasEditors editors;
  editors.carpet_layout = [&](const JobScreen&) { return &carpet; };
  editors.set_room_fill_pieces = [&](JobScreen&, std::string_view room, std::uint64_t piece,
                                     std::uint64_t count, std::vector<Length> cuts) {
    stored_for = std::string(room) + " " + std::to_string(piece) + " " + std::to_string(count);
    stored = std::move(cuts);
  };
  apply(screen, screen::DragSeam{1'000, 1, 0, {0, 0, 0, 0}}, editors);
  // The first cut at 320 dragged by 1,000 would land at 1,320, past the second cut and past the
  // end of the strip. It stops at 544, which is 96 units, six inches, before the cut at 640; the
  // second cut does not move.
  EXPECT_EQ(stored, (std::vector<Length>{544, 640}));
  // The job keeps the cuts under the strip's number, not its place in the list.
  EXPECT_EQ(stored_for, "D1 4 3");
  ASSERT_TRUE(screen.pending_seam_drag);
  EXPECT_EQ(screen.pending_seam_drag->across, 1);  // a fill cut keeps the lay
}

// The program's own seam and fill-cut commands behind a drag: one undo
// step each on the Den's carpet entry, and undo gives the job back.
TEST(CanvasEdits, RealSeamAndFillCutDragsAreOneUndoStepEach) {
  JobScreen screen = fixture_screen();
  layout::CarpetLayout carpet = screen::den_carpet_layout();
  // A reference into carpet, used to add the fill before the layout is copied into applied_layout
  // below. In the other order the copy would lack the fill and differ from the layout the editors
  // return.
  layout::LaidRoom& den = carpet.rooms[0];
  layout::NarrowStrip fill;
  fill.length = 960;
  fill.pieces = 2;
  fill.cuts = {480};
  fill.strip = 2;
  den.narrow_strips = {fill};
  screen.applied_layout = screen::AppliedLayout{screen.editor->change_count, carpet};
  CanvasEditors editors;
  // Only the layout lookup is replaced. The seam and fill commands stay the program's own, so the
  // drags below change the job itself.
  editors.carpet_layout = [&](const JobScreen&) { return &carpet; };
  const job::Job before = screen.editor->job;
  const After start = after_of(*screen.editor);

  // The layout put the seam 5" in; dragged 1" back it is stored at 4".
  apply(screen, screen::DragSeam{-16, 0, 0, {0, 0, 0, 0}}, editors);
  ASSERT_TRUE(screen.editor->job.layout);
  const job::RoomLayout* entry = job::find_room_layout(screen.editor->job.layout->rooms, "D1");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->shift, "0'4");
  EXPECT_EQ(entry->lay, job::Axis::y);
  // The offset the layout was laid with, 80 units or five inches, is kept on the screen, while the
  // job holds the new shift: 80 - 16 = 64, four inches.
  EXPECT_EQ(screen.layout_seam_offsets, (std::vector<std::pair<std::string, Length>>{{"D1", 80}}));
  EXPECT_EQ(after_of(*screen.editor),
            (After{start.undo_steps + 1, "move seams in Den", 0, start.change_count + 1}));

  apply(screen, screen::DragSeam{160, 1, 0, {0, 0, 0, 0}}, editors);
  // Looked up again after every drag, since an edit may replace or move the job's records and
  // leave the old pointer dangling.
  entry = job::find_room_layout(screen.editor->job.layout->rooms, "D1");
  ASSERT_NE(entry, nullptr);
  // The cut was laid at 480 and dragged by 160: 640 units is 40 inches, stored as 3'4. The two
  // numbers before it are the strip's number and its count of pieces.
  EXPECT_EQ(entry->fills, (std::vector<job::FillEdit>{{2, 2, {"3'4"}}}));
  EXPECT_EQ(after_of(*screen.editor),
            (After{start.undo_steps + 2, "fill pieces in Den", 0, start.change_count + 2}));
  // The layout not laid again yet: the next drag starts from the cut the
  // job holds now, not the laid one.
  apply(screen, screen::DragSeam{16, 1, 0, {0, 0, 0, 0}}, editors);
  entry = job::find_room_layout(screen.editor->job.layout->rooms, "D1");
  ASSERT_NE(entry, nullptr);
  // 640 + 16 = 656 units is 41 inches, or 3'5. Starting again from the laid cut would have given
  // 480 + 16 = 496, or 2'7, and the second drag would have been lost.
  EXPECT_EQ(entry->fills, (std::vector<job::FillEdit>{{2, 2, {"3'5"}}}));
  plan::undo_edit(*screen.editor);
  plan::undo_edit(*screen.editor);
  plan::undo_edit(*screen.editor);
  EXPECT_EQ(screen.editor->job, before);
}

// The real commands behind each row: one undo step under the command's
// label, the touched record changed, the message strip cleared, and undo
// giving the job back.
TEST(CanvasEdits, EachRowIsOneUndoStepOfTheRealCommand) {
  struct Row {
    const char* label;
    // Built from the row's own screen and not stored ready-made, because room references and wall
    // points have to be taken from the plan the action will run on.
    std::function<screen::CanvasAction(const JobScreen&)> action;
    std::function<void(const JobScreen&)> check;
  };
  // Returns the room by value. A reference bound to a member of the result, as in the split row,
  // keeps that copy alive for as long as the reference itself.
  const auto den = [](const JobScreen& s) { return room_by_id(s, "D1"); };
  const std::vector<Row> rows{
      {"move Den",
       [&](const JobScreen& s) {
         return screen::CanvasAction{screen::MovePicked{192, 0, {ref_of(s, "D1").group}}};
       },
       [&](const JobScreen& s) {
         // The screen passed in has already been edited, so the old position comes from a fresh
         // fixture.
         EXPECT_EQ(den(s).outline[0].x, den(fixture_screen()).outline[0].x + 192);
       }},
      {"window on Den",
       [&](const JobScreen& s) {
         return screen::CanvasAction{screen::AddOnWall{2, wall_middle(den(s), 0), 96}};
       },
       [&](const JobScreen& s) {
         EXPECT_EQ(den(s).windows.size(), 1u);
         ASSERT_TRUE(s.picked_window);
         EXPECT_TRUE(find_window_by_pick(s.editor->plan, *s.picked_window));
         EXPECT_TRUE(s.picked_rooms.ids.empty());
       }},
      {"doorwall on Den",
       [&](const JobScreen& s) {
         return screen::CanvasAction{screen::AddOnWall{1, wall_middle(den(s), 0), 96}};
       },
       [&](const JobScreen& s) {
         EXPECT_EQ(den(s).doors.size(), 1u);
         ASSERT_TRUE(s.picked_door);
         EXPECT_TRUE(find_opening_by_ref(s.editor->plan, *s.picked_door));
       }},
      {"split Den",
       [&](const JobScreen& s) {
         const std::vector<geom::PlanPoint>& o = den(s).outline;
         // Corners 0 and 2 are opposite each other, so their mean x is the middle of the box. The
         // line runs 16 units, one inch, beyond the walls at both ends, so it crosses the room
         // completely.
         const Length mx = (o[0].x + o[2].x) / 2;
         const Length y0 = std::min(o[0].y, o[2].y) - 16, y1 = std::max(o[0].y, o[2].y) + 16;
         return screen::CanvasAction{screen::SplitRoom{"D1", {mx, y0}, {mx, y1}}};
       },
       [&](const JobScreen& s) {
         ASSERT_EQ(s.picked_rooms.ids.size(), 2u);
         // A split gives both halves new ids, so the old one must no longer be found on the plan.
         EXPECT_FALSE(plan::snap::room_ref_by_id(s.editor->plan, "D1"));
         EXPECT_TRUE(plan::snap::room_ref_by_id(s.editor->plan, s.picked_rooms.ids[1]));
         EXPECT_EQ(s.plan_tool, static_cast<std::uint8_t>(commands::PlanTool::select));
       }},
  };
  for (const Row& row : rows) {
    JobScreen screen = fixture_screen();
    // Every row starts with the split tool, so the split row's check for select sees a real
    // change.
    screen.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::split);
    screen.picked_rooms.ids = {"D1"};
    const job::Job before = screen.editor->job;
    const After start = after_of(*screen.editor);
    screen.message_text = "stale";
    apply(screen, row.action(screen));
    EXPECT_FALSE(screen.message_text) << row.label;
    const After now = after_of(*screen.editor);
    EXPECT_EQ(now.undo_steps, start.undo_steps + 1) << row.label;
    EXPECT_EQ(now.last_label, row.label);
    EXPECT_GT(now.change_count, start.change_count) << row.label;
    // Must run before the undo, as it reads the edited plan and the new picks. An ASSERT that
    // fails inside a check leaves just that lambda, so the loop still goes on to the undo.
    row.check(screen);
    plan::undo_edit(*screen.editor);
    EXPECT_EQ(screen.editor->job, before) << row.label;
  }
}

TEST(CanvasEdits, RealStairsAreTheWholePickAndSaySo) {
  JobScreen screen = fixture_screen();
  const job::Job before = screen.editor->job;
  screen.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::stairs);
  const geom::PlanPoint c = screen.editor->plan.centre;
  // 30,000 units is about 156 feet from the centre of the plan in both directions, so the flight
  // goes in clear of the rooms already there.
  apply(screen, screen::PlaceStairs{{c.x + 30'000, c.y + 30'000}, 96});
  ASSERT_EQ(screen.picked_rooms.ids.size(), 1u);
  // A reference into the plan, used for the name in the checks below and not touched after the
  // undo, which takes the flight away again.
  const plan::PlanRoom& stairs = room_by_id(screen, screen.picked_rooms.ids[0]);
  EXPECT_TRUE(stairs.stairs);
  EXPECT_EQ(screen.message_text,
            stairs.name + " placed. Drag it into place; its steps and width are at the right.");
  EXPECT_EQ(screen.editor->undo_steps.back().label, "place " + stairs.name);
  EXPECT_EQ(screen.plan_tool, static_cast<std::uint8_t>(commands::PlanTool::select));
  plan::undo_edit(*screen.editor);
  EXPECT_EQ(screen.editor->job, before);
}

TEST(CanvasEdits, AWindowDraggedAndResizedGoesBackToItsRecord) {
  JobScreen screen = fixture_screen();
  apply(screen, screen::AddOnWall{2, wall_middle(room_by_id(screen, "D1"), 0), 96});
  ASSERT_EQ(room_by_id(screen, "D1").windows.size(), 1u);
  // Taken after the window went in, so undoing the drag and the resize must lead back to the
  // window as it was added and not to the empty wall.
  const job::Job before = screen.editor->job;
  const std::size_t steps = screen.editor->undo_steps.size();
  // The 160 is the new distance from the corner and not a step to add, as the next check shows.
  apply(screen, screen::MoveWindow{ref_of(screen, "D1"), 0, 160});
  EXPECT_FALSE(screen.message_text);
  EXPECT_EQ(room_by_id(screen, "D1").windows[0].from_corner, 160);
  // The leading 1 means a window, 0 a door. The last two numbers are the new offset and width, so
  // one drag of an end can change both in a single undo step.
  apply(screen, screen::ResizeOpening{1, ref_of(screen, "D1"), 0, 320, 480});
  EXPECT_EQ(room_by_id(screen, "D1").windows[0].from_corner, 320);
  EXPECT_EQ(room_by_id(screen, "D1").windows[0].width, 480);
  EXPECT_EQ(screen.editor->undo_steps.size(), steps + 2);
  // A window too narrow is refused in words and changes nothing.
  apply(screen, screen::ResizeOpening{1, ref_of(screen, "D1"), 0, 320, 16});
  EXPECT_EQ(screen.message_text, refusal(RefusalCode::window_does_not_fit));
  // Still two steps: the refused width left none, so the two undos below are enough.
  EXPECT_EQ(screen.editor->undo_steps.size(), steps + 2);
  plan::undo_edit(*screen.editor);
  plan::undo_edit(*screen.editor);
  EXPECT_EQ(screen.editor->job, before);
}

// A door put on the Den, then slid and sized by its ends: one undo step
// each, the stale text cleared, a door sized past its wall refused in words.
TEST(CanvasEdits, ARealDoorSlidAndSizedIsOneStepEach) {
  JobScreen screen = fixture_screen();
  apply(screen, screen::AddOnWall{0, wall_middle(room_by_id(screen, "D1"), 0), 96});
  ASSERT_EQ(room_by_id(screen, "D1").doors.size(), 1u);
  const job::Job before = screen.editor->job;
  const After start = after_of(*screen.editor);
  const plan::RoomRef den = ref_of(screen, "D1");
  // A copy and not a reference: the edits below rebuild the plan, while the offset, width and wall
  // length from before them are needed to the end of the test.
  const plan::PlanDoor door = room_by_id(screen, "D1").doors[0];
  ASSERT_TRUE(door.placed_offset);
  const auto group = static_cast<std::int64_t>(den.group);
  const auto room = static_cast<std::int64_t>(den.room);

  screen.message_text = "stale";
  apply(screen, screen::MoveDoor{{group, room, 0, *door.placed_offset + 32}});
  EXPECT_FALSE(screen.message_text);
  EXPECT_EQ(room_by_id(screen, "D1").doors.at(0).placed_offset, *door.placed_offset + 32);
  EXPECT_EQ(after_of(*screen.editor).undo_steps, start.undo_steps + 1);
  EXPECT_GT(after_of(*screen.editor).change_count, start.change_count);

  screen.message_text = "stale";
  // Gives the offset from before the slide, so this step moves the door back by 32 as well as
  // making it 64 wider.
  apply(screen, screen::ResizeOpening{0, den, 0, *door.placed_offset, door.width + 64});
  EXPECT_FALSE(screen.message_text);
  EXPECT_EQ(room_by_id(screen, "D1").doors.at(0).width, door.width + 64);
  EXPECT_EQ(after_of(*screen.editor).undo_steps, start.undo_steps + 2);

  const After sized = after_of(*screen.editor);
  // Four times the length of the wall cannot fit at any offset, whatever wall the fixture has.
  apply(screen, screen::ResizeOpening{0, den, 0, *door.placed_offset, door.wall_length * 4});
  EXPECT_EQ(screen.message_text, refusal(RefusalCode::door_does_not_fit));
  EXPECT_EQ(after_of(*screen.editor), sized);
  plan::undo_edit(*screen.editor);
  plan::undo_edit(*screen.editor);
  EXPECT_EQ(screen.editor->job, before);
}

// A room chosen for typing with no wall picked stays so after one of its
// walls is dragged; a wall of another room is not touched.
TEST(CanvasEdits, AMovedWallLeavesARoomChoiceAndOtherRoomsWallsAlone) {
  using Kind = screen::WallEditState::Kind;
  // The second row picks wall 1 of D2, the same number as the wall that moves in D1, so a match on
  // the number without the room would be wrong.
  const std::pair<const char*, screen::WallEditState> rows[] = {{"D1", {Kind::Room, 0}},
                                                                {"D2", {Kind::Wall, 1}}};
  for (const auto& [room, state] : rows) {
    JobScreen screen = fixture_screen();
    screen.room_wall_edit.room_id = room;
    screen.room_wall_edit.state = state;
    apply(screen, screen::MoveWall{"D1", 1, 96, 0});
    EXPECT_EQ(screen.editor->undo_steps.size(), 1u) << room;
    EXPECT_EQ(screen.room_wall_edit.state, state) << room;
  }
}

TEST(CanvasEdits, RealFurnitureMovesAndSizesKeepItPicked) {
  JobScreen screen = fixture_screen();
  const geom::PlanPoint c = screen.editor->plan.centre;
  // Places the piece directly through the plan command, which makes an undo step of its own. The
  // job copy and the step count are therefore taken after it, and the two undos at the end leave
  // the sofa placed.
  ASSERT_TRUE(plan::edit::place_furniture(*screen.editor, ref_of(screen, "D1"),
                                          {c.x + 1152, c.y + 8640}, {"Sofa", 1344, 576}));
  const job::Job before = screen.editor->job;
  const std::size_t steps = screen.editor->undo_steps.size();
  screen.message_text = "stale";
  apply(screen, screen::MoveFurniture{ref_of(screen, "D1"), 0, {c.x + 160, c.y + 8000}});
  EXPECT_FALSE(screen.message_text);
  EXPECT_EQ(screen.editor->undo_steps.back().label, "move sofa");
  ASSERT_TRUE(screen.picked_furniture);
  // The point in the action becomes the low corner of the piece's box, not its middle.
  EXPECT_EQ(room_by_id(screen, "D1").furniture.at(0).box.min_x, c.x + 160);
  // The corners come either way round.
  apply(screen, screen::ResizeFurniture{ref_of(screen, "D1"), 0, c.x + 1600, c.y + 8800, c.x + 160,
                                        c.y + 8000});
  EXPECT_EQ(screen.editor->undo_steps.back().label, "size sofa");
  const geom::PlanBox box = room_by_id(screen, "D1").furniture.at(0).box;
  // The action gave the high corner first and the low one second. The stored box has them in
  // order, 1,440 units wide and 800 deep.
  EXPECT_EQ(box, (geom::PlanBox{c.x + 160, c.y + 8000, c.x + 1600, c.y + 8800}));
  EXPECT_EQ(screen.editor->undo_steps.size(), steps + 2);
  plan::undo_edit(*screen.editor);
  plan::undo_edit(*screen.editor);
  EXPECT_EQ(screen.editor->job, before);
}

TEST(CanvasEdits, ARealSplitThatDoesNotCutForgetsTheLinesFirstEnd) {
  JobScreen screen = fixture_screen();
  const After start = after_of(*screen.editor);
  screen.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::split);
  screen.split = screen::SplitDraft{"D1", geom::PlanPoint{5, 6}};
  const geom::PlanPoint c = screen.editor->plan.centre;
  // Both ends lie thousands of feet to the left of the plan's centre, so the line does not touch
  // the Den and the real command refuses it.
  apply(screen, screen::SplitRoom{"D1", {c.x - 900'000, c.y}, {c.x - 800'000, c.y}});
  EXPECT_EQ(screen.split, (screen::SplitDraft{"D1", std::nullopt}));
  // Asks for some text without naming the refusal, since the point here is the forgotten first end
  // and the untouched job.
  EXPECT_TRUE(screen.message_text);
  EXPECT_EQ(after_of(*screen.editor), start);
}

// Headless: the Door tool's click on a drawn room's wall, through the
// pane, is one more undo step with the new door picked.
TEST(CanvasEdits, ADoorToolClickOnTheCanvasPutsTheDoorIn) {
  CanvasHarness h;
  h.paint = true;
  h.screen.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::door);
  h.screen.message_text = "stale";
  h.frame();
  h.frame();
  const std::size_t steps = h.screen.editor->undo_steps.size();
  const geom::PlanPoint p = wall_middle(room_by_id(h.screen, "D1"), 0);
  // Worked out after the first frames, because the view and the canvas rectangle it reads belong
  // to the running pane. A position taken from other values could miss the wall.
  const ScreenPoint at = plan_to_screen(h.screen.view, h.screen.canvas_rect, p);
  h.ui.move_to(at.x, at.y);
  h.frame();
  // Press and release fall in separate frames, as they would for a real mouse, and the results are
  // checked after the release frame.
  h.ui.mouse_down[0] = true;
  h.frame();
  h.ui.mouse_down[0] = false;
  h.frame();
  EXPECT_EQ(h.screen.editor->undo_steps.size(), steps + 1);
  ASSERT_TRUE(h.screen.picked_door);
  EXPECT_EQ(h.screen.picked_door->room_id, "D1");
  EXPECT_FALSE(h.screen.message_text);
}

}  // namespace
}  // namespace plyfold::app::canvas
