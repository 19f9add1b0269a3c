// Values typed straight on the plan, on real editors: the size box of the
// Draw a box tool and of a hole just placed, and a picked door's or a
// drawn flight's value started by the panels. Keys go through the headless
// window and the plan's keyboard routine, as the job screen's frame runs it.
#include "app/commands/typed_values.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/canvas/painters/door_refs.hpp"
#include "app/commands/plan_typing.hpp"
#include "app/commands/refusal_text.hpp"
#include "app/job_host/job_host.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "door_and_flight_job.hpp"
#include "plan/edit/shapes/reshape.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/snap/small_edits.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/wall_moves.hpp"

namespace plyfold::app::commands {
namespace {

using plan::editor_fixtures::After;
using plan::editor_fixtures::after_of;
using plan::editor_fixtures::open_editor;
using plan::editor_fixtures::open_job;
using ui::Key;

// Drives the real typing code with simulated keys. ValueTypist holds a headless window and a job
// screen over a solved fixture job; its key and text calls run frames in which plan_typing reads
// the input and opens, fills, applies or drops the value being typed. Tests then look at whether
// the typing is still open and with what text, at the message, and at the job with its undo steps.
// A value that goes in closes its typing and leaves one undo step; one that cannot be read or is
// refused keeps its text and leaves the job alone.
constexpr std::uint8_t box_tool = 3;

// The den (D1) with its door, the measured row with its door between
// Living and Dining, and a drawn flight S9.
job::Job fixture_job() { return app::test::door_and_flight_job(); }

// The pane 800 by 600 points at (100, 50), the plan at half scale, moved
// 10 right and 20 down.
JobScreen fixture_screen() {
  JobScreen js;
  js.editor = open_editor(fixture_job());
  js.canvas_rect = {100, 50, 900, 650};
  js.view.scale = 0.5f;
  js.view.offset = {10, 20};
  return js;
}

const plan::PlanRoom& room_of(const JobScreen& js, std::string_view id) {
  const std::optional<plan::RoomRef> ref = plan::snap::room_ref_by_id(js.editor->plan, id);
  EXPECT_TRUE(ref.has_value()) << id;
  return js.editor->plan.groups[ref->group].rooms[ref->room];
}

// The pick of the first plan door that comes from the room's record.
screen::OpeningRef door_pick(const JobScreen& js, std::string_view room_id) {
  const auto& groups = js.editor->plan.groups;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t r = 0; r < groups[g].rooms.size(); ++r) {
      for (std::size_t d = 0; d < groups[g].rooms[r].doors.size(); ++d) {
        const auto ref = canvas::measured_opening_ref(groups, g, r, d);
        if (ref && ref->room_id == room_id) return *ref;
      }
    }
  }
  ADD_FAILURE() << "no door of " << room_id;
  return {};
}

struct ValueTypist {
  ui::test::UiHarness ui;
  JobScreen js = fixture_screen();
  JobHost host;
  TypingHold hold = TypingHold::Free;

  void body(ui::FrameContext& ctx) { hold = plan_typing(js, ctx, host); }
  void type(std::string text) {
    ui.type(std::move(text), [&](ui::FrameContext& ctx) { body(ctx); });
  }
  void key(Key k, ui::Mods m = ui::no_mods) {
    ui.key(k, m, [&](ui::FrameContext& ctx) { body(ctx); });
  }
  // Several presses in one frame.
  void keys(std::vector<Key> ks) {
    // All presses are queued before the single frame runs, which is what lets a test put Enter and
    // Escape into one frame in either order.
    for (const Key k : ks) ui.presses.push_back(ui::KeyEvent{k, 0, ui::no_mods, false, {}});
    ui.frame([&](ui::FrameContext& ctx) { body(ctx); });
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { body(ctx); });
  }
  std::size_t drawn_rooms() const { return js.editor->job.drawn->size(); }
};

// ---- The size box.

TEST(TypedBox, ADigitOpensTheBoxInTheDrawABoxToolAndALetterDoesNot) {
  ValueTypist t;
  t.js.plan_tool = box_tool;
  t.type("a");
  EXPECT_FALSE(t.js.typed_box);
  EXPECT_EQ(t.hold, TypingHold::Free);
  t.type("1");
  ASSERT_TRUE(t.js.typed_box);
  EXPECT_EQ(t.js.typed_box->text, "1");
  // An empty room id marks a box for a new room; a hole's box carries the id of the hole.
  EXPECT_EQ(t.js.typed_box->room, "");
  EXPECT_EQ(t.js.typed_box->at, (std::array<float, 2>{380, 320}));
  EXPECT_EQ(t.hold, TypingHold::Held);

  ValueTypist select;  // another tool: a digit opens nothing
  select.type("1");
  EXPECT_FALSE(select.js.typed_box);
}

TEST(TypedBox, EnterDrawsTheRoomCentredOnTheViewAloneAndPicked) {
  ValueTypist t;
  t.js.plan_tool = box_tool;
  t.js.message_text = "stale";
  t.js.picked_rooms.ids = {"D1"};
  const std::size_t rooms = t.drawn_rooms();
  t.type("12'6 x 14'");
  EXPECT_EQ(t.js.typed_box->text, "12'6 x 14'");
  t.key(Key::enter);

  EXPECT_FALSE(t.js.typed_box);
  ASSERT_EQ(t.drawn_rooms(), rooms + 1);
  ASSERT_EQ(t.js.picked_rooms.ids.size(), 1u);
  const std::string id = t.js.picked_rooms.ids[0];
  EXPECT_EQ(id, t.js.editor->job.drawn->back().id);
  // A foot is 192 units and an inch 16. The first number typed goes across, 12 x 192 + 6 x 16 =
  // 2400, and the second goes down, 14 x 192 = 2688.
  const geom::PlanBox box = plan::walls::corner_bounds(room_of(t.js, id).outline);
  EXPECT_EQ(box.max_x - box.min_x, 2400);  // 12'6
  EXPECT_EQ(box.max_y - box.min_y, 2688);  // 14'0
  // The view's middle is ((400 - 10) / 0.5, (300 - 20) / 0.5) = (780, 560).
  const geom::PlanPoint centre = t.js.editor->plan.centre;
  // The corner lies on a whole inch counted from the plan's centre, not from zero.
  EXPECT_EQ((box.min_x - centre.x) % 16, 0);
  EXPECT_EQ((box.min_y - centre.y) % 16, 0);
  // Rounding to the nearest 16 moves a corner by at most 8. Centred exactly, the left side would
  // be at 780 - 1200 = -420; with the plan's centre at 0 that becomes -416, which is 4 away.
  EXPECT_LE(std::abs(box.min_x - (780 - 1200)), 8);
  EXPECT_LE(std::abs(box.min_y - (560 - 1344)), 8);
  EXPECT_EQ(t.js.plan_tool, 0);
  EXPECT_FALSE(t.js.message_text);
  EXPECT_EQ(t.js.editor->undo_steps.size(), 1u);
  plan::undo_edit(*t.js.editor);
  EXPECT_EQ(t.js.editor->job, fixture_job());
}

TEST(TypedBox, TextsThatDoNotGoInKeepTheBoxOpenAndTheJob) {
  struct Case {
    std::string typed;
    std::string shown;
    std::string message;
  };
  // Asks the parser for its own message, so a change of its wording does not break the test. The
  // text has two spaces, as left when the sign between them is dropped.
  const std::string unread = plan::snap::parse_size_w_x_l("12'6  14'").error();
  const Case cases[] = {
      {"12'6 \u00d7 14'", "12'6  14'", unread},  // the multiplication sign is dropped
      {"1000'1 x 10", "1000'1 x 10", std::string(box_too_far_text)},
      {"10 x 1000'1", "10 x 1000'1", std::string(box_too_far_text)},
  };
  for (const Case& c : cases) {
    ValueTypist t;
    t.js.plan_tool = box_tool;
    t.type(c.typed);
    ASSERT_TRUE(t.js.typed_box) << c.typed;
    EXPECT_EQ(t.js.typed_box->text, c.shown);
    t.key(Key::enter);
    ASSERT_TRUE(t.js.typed_box) << c.typed;
    EXPECT_EQ(t.js.typed_box->text, c.shown);
    EXPECT_EQ(t.js.message_text, c.message) << c.typed;
    EXPECT_EQ(after_of(*t.js.editor), (After{0, std::nullopt, 0, 0})) << c.typed;
  }
}

TEST(TypedBox, BackspaceToNothingThenEnterClosesItAndTabAndDeleteDoNothing) {
  ValueTypist t;
  t.js.plan_tool = box_tool;
  t.type("1");
  t.key(Key::tab);
  t.key(Key::delete_);
  ASSERT_TRUE(t.js.typed_box);
  EXPECT_EQ(t.js.typed_box->text, "1");
  t.key(Key::backspace);
  EXPECT_EQ(t.js.typed_box->text, "");
  // Enter on empty text means no box at all: it closes with no edit and, unlike a box that was
  // drawn, leaves the Draw a box tool on.
  t.key(Key::enter);
  EXPECT_FALSE(t.js.typed_box);
  EXPECT_EQ(after_of(*t.js.editor), (After{0, std::nullopt, 0, 0}));
  EXPECT_EQ(t.js.plan_tool, box_tool);
}

TEST(TypedBox, EscapeOnANewBoxClearsTheMessageAndTheLaterOfEnterAndEscapeCounts) {
  ValueTypist t;
  t.js.plan_tool = box_tool;
  t.type("4 x 5");
  t.js.message_text = "stale";
  // Both presses arrive in one frame, so the Enter must not count before the Escape after it has
  // been seen; no room is made.
  t.keys({Key::enter, Key::escape});
  EXPECT_FALSE(t.js.typed_box);
  EXPECT_FALSE(t.js.message_text);
  EXPECT_EQ(after_of(*t.js.editor), (After{0, std::nullopt, 0, 0}));

  // Escape left the tool on, so the digit opens a new box. Now Enter is last and the room goes in.
  t.type("4 x 5");
  t.keys({Key::escape, Key::enter});
  EXPECT_FALSE(t.js.typed_box);
  EXPECT_EQ(t.js.editor->undo_steps.size(), 1u);
}

// A hole placed in the den by Cut hole, its box open.
void place_hole(ValueTypist& t) {
  t.js.picked_rooms.ids = {"D1"};
  ui::FrameContext ctx;
  t.host.cut_hole(t.js, ctx, true);
  ASSERT_TRUE(t.js.typed_box);
}

TEST(TypedBox, EnterResizesTheHoleInItsOwnStep) {
  ValueTypist t;
  place_hole(t);
  const std::string hole = t.js.typed_box->room;
  t.type("4 x 5");
  t.key(Key::enter);
  EXPECT_FALSE(t.js.typed_box);
  EXPECT_FALSE(t.js.message_text);
  const geom::PlanBox box = plan::walls::corner_bounds(room_of(t.js, hole).outline);
  EXPECT_EQ(box.max_x - box.min_x, 768);
  EXPECT_EQ(box.max_y - box.min_y, 960);
  // Placing the hole already made one undo step. The count is still 1, so the resize joined that
  // step and one undo takes back both.
  EXPECT_EQ(t.js.editor->undo_steps.size(), 1u);
}

TEST(TypedBox, EscapeTakesTheHoleBackForGood) {
  ValueTypist t;
  place_hole(t);
  const std::string hole = t.js.typed_box->room;
  t.type("4");
  t.key(Key::escape);
  EXPECT_FALSE(t.js.typed_box);
  EXPECT_EQ(t.js.message_text, box_taken_back_text);
  EXPECT_EQ(t.js.editor->job, fixture_job());
  EXPECT_TRUE(t.js.editor->undo_steps.empty());
  // An ordinary undo would leave the hole on the redo list. Escape leaves both lists empty, so no
  // redo can bring it back.
  EXPECT_TRUE(t.js.editor->redo_steps.empty());
  EXPECT_FALSE(plan::snap::room_ref_by_id(t.js.editor->plan, hole));
  EXPECT_TRUE(t.js.picked_rooms.ids.empty());
}

TEST(TypedBox, EscapeAfterAnEditThatJoinedTheHolesStepKeepsBoth) {
  ValueTypist t;
  place_hole(t);
  const std::string hole = t.js.typed_box->room;
  // Another edit goes into the hole's own undo step. Escape could no longer take the hole back
  // without losing that edit too, so it only closes the box.
  ASSERT_EQ(plan::edit::resize_box_room(*t.js.editor, hole, 640, 640), plan::RefusalCode::done);
  ASSERT_EQ(t.js.editor->undo_steps.size(), 1u);  // folded into the hole's step
  const job::Job edited = t.js.editor->job;
  t.key(Key::escape);
  EXPECT_FALSE(t.js.typed_box);
  EXPECT_EQ(t.js.editor->job, edited);
  EXPECT_EQ(t.js.editor->undo_steps.size(), 1u);
  EXPECT_NE(t.js.message_text, box_taken_back_text);
}

TEST(TypedBox, AnUndoClosesTheHolesBoxOnTheNextFrame) {
  ValueTypist t;
  place_hole(t);
  // The undo happens outside the typing code, so the box is still open at this point. The next
  // frame, with no key pressed, must notice that the hole is gone.
  ASSERT_TRUE(plan::undo_edit(*t.js.editor));
  t.frame();
  EXPECT_FALSE(t.js.typed_box);
  EXPECT_EQ(t.hold, TypingHold::Free);
  EXPECT_EQ(t.js.editor->redo_steps.size(), 1u);
}

// ---- Door and stairs values.

TEST(TypedValues, EachValueTakesItsOwnCharacters) {
  const screen::TypedBox box;
  const screen::TypedDoorValue door;
  // The number picks the value: 0 the name, 1 the count of steps, 2 the width, 3 the tread, 4 the
  // riser, 5 the top riser.
  const auto stairs = [](std::uint8_t what) { return screen::TypedStairsValue{"S9", "", what}; };
  struct Case {
    char32_t c;
    bool box, door, name, steps, width, top_riser;
  };
  // U+0085 and U+009F are control characters and kept out even of a name, while U+00A0, just past
  // that range, goes in. The box takes x and X between its two lengths but not the multiplication
  // sign.
  const Case cases[] = {
      {U'7', true, true, true, true, true, true},
      {U'\'', true, true, true, false, true, true},
      {U'"', true, true, true, false, true, true},
      {U' ', true, true, true, false, true, true},
      {U'/', true, true, true, false, true, true},
      {U'.', true, true, true, false, true, true},
      {U'-', true, true, true, false, true, true},
      {U'x', true, false, true, false, false, false},
      {U'X', true, false, true, false, false, false},
      {U'\u00d7', false, false, true, false, false, false},
      {U'a', false, false, true, false, false, false},
      {U'!', false, false, true, false, false, false},
      {U'\u00e9', false, false, true, false, false, false},
      {U'\t', false, false, false, false, false, false},
      {U'\x1f', false, false, false, false, false, false},
      {U'\x7f', false, false, false, false, false, false},
      {U'\u0085', false, false, false, false, false, false},
      {U'\u009f', false, false, false, false, false, false},
      {U'\u00a0', false, false, true, false, false, false},
  };
  for (const Case& c : cases) {
    const auto code = static_cast<std::uint32_t>(c.c);
    EXPECT_EQ(typed_value_takes(box, c.c), c.box) << code;
    EXPECT_EQ(typed_value_takes(door, c.c), c.door) << code;
    EXPECT_EQ(typed_value_takes(stairs(0), c.c), c.name) << code;
    EXPECT_EQ(typed_value_takes(stairs(1), c.c), c.steps) << code;
    for (std::uint8_t what = 2; what <= 4; ++what) {
      EXPECT_EQ(typed_value_takes(stairs(what), c.c), c.width) << code;
    }
    EXPECT_EQ(typed_value_takes(stairs(5), c.c), c.top_riser) << code;
  }
}

// Works while the flight S9 is the last drawn room, so it does not suit a test that has drawn
// another room after it.
const job::DrawnRoom& flight_room(const JobScreen& js) { return js.editor->job.drawn->back(); }

TEST(TypedValues, StepsKeepDigitsAndGoInAsOneStep) {
  ValueTypist t;
  t.js.stairs_typing = screen::TypedStairsValue{"S9", "", 1};
  t.type("1");
  t.type("a");
  t.type("3");
  EXPECT_EQ(t.js.stairs_typing->text, "13");
  EXPECT_EQ(t.hold, TypingHold::Held);
  t.key(Key::enter);
  EXPECT_FALSE(t.js.stairs_typing);
  EXPECT_FALSE(t.js.message_text);
  EXPECT_EQ(flight_room(t.js).flight->steps, 13u);
  EXPECT_EQ(t.js.editor->undo_steps.size(), 1u);
}

TEST(TypedValues, StepsThatDoNotReadOrAreRefusedKeepTheText) {
  struct Case {
    std::string typed;
    std::optional<std::string> message;
  };
  // 4294967296 is one more than 32 bits hold, and the twenty nines pass 64 bits too; both fail to
  // read. 4294967295 and 0 do read as numbers, but the edit refuses them as out of range. The
  // message tells the two kinds of failure apart.
  const Case cases[] = {
      {"4294967296", "4294967296: type how many steps, like 13"},
      {"99999999999999999999", "99999999999999999999: type how many steps, like 13"},
      {"4294967295", edit_refusal_text(plan::RefusalCode::flight_out_of_range)},
      {"0", edit_refusal_text(plan::RefusalCode::flight_out_of_range)},
  };
  for (const Case& c : cases) {
    ValueTypist t;
    t.js.stairs_typing = screen::TypedStairsValue{"S9", "", 1};
    t.type(c.typed);
    t.key(Key::enter);
    ASSERT_TRUE(t.js.stairs_typing) << c.typed;
    EXPECT_EQ(t.js.stairs_typing->text, c.typed);
    EXPECT_EQ(t.js.message_text, c.message) << c.typed;
    EXPECT_EQ(t.js.editor->job, fixture_job()) << c.typed;
    EXPECT_TRUE(t.js.editor->undo_steps.empty()) << c.typed;
  }
}

TEST(TypedValues, ANameKeepsLettersSpacesAndPunctuationButNoControlCharacters) {
  ValueTypist t;
  t.js.stairs_typing = screen::TypedStairsValue{"S9", "", 0};
  // The literal is split after \x01 because a hex escape takes in all the hex digits that follow:
  // unsplit, the e of "eps" would become part of it.
  t.type(
      "Cellar\t st\x01"
      "eps, old \u00e9!");
  EXPECT_EQ(t.js.stairs_typing->text, "Cellar steps, old \u00e9!");
  // Two presses remove the ! and then the é, which is two bytes in UTF-8 and has to go as one
  // character.
  t.key(Key::backspace);
  t.key(Key::backspace);
  EXPECT_EQ(t.js.stairs_typing->text, "Cellar steps, old ");
  t.key(Key::enter);
  EXPECT_FALSE(t.js.stairs_typing);
  // The space left at the end is trimmed when the name is stored, not while it is typed.
  EXPECT_EQ(flight_room(t.js).name, "Cellar steps, old");
  EXPECT_EQ(t.js.editor->undo_steps.size(), 1u);
}

TEST(TypedValues, LengthsOfTheFlightReadFeetOrInchesFirst) {
  // What the flight stores for each value: its tread, riser or top riser;
  // the width is the room's own box.
  const auto stored = [](const job::DrawnRoom& room, std::uint8_t what) -> std::string {
    if (what == 3) return room.flight->tread;
    if (what == 4) return room.flight->riser;
    if (what == 5) return room.flight->top_riser.value_or("");
    // The flight holds no text for its width, so for value 2 this compares empty with empty, and
    // the case rests on the closed typing, the absent message and the single undo step.
    return "";
  };
  struct Case {
    std::uint8_t what;
    std::string typed;
    std::string stored;
  };
  // A bare number means inches for tread, riser and top riser: 11 is stored as 0'11, not as 11'0.
  const Case cases[] = {{2, "4", ""}, {3, "11", "0'11"}, {4, "7 1/2", "0'7 1/2"}, {5, "7", "0'7"}};
  for (const Case& c : cases) {
    ValueTypist t;
    t.js.stairs_typing = screen::TypedStairsValue{"S9", "", c.what};
    t.type(c.typed);
    t.key(Key::enter);
    EXPECT_FALSE(t.js.stairs_typing) << int(c.what);
    EXPECT_FALSE(t.js.message_text) << int(c.what);
    EXPECT_EQ(t.js.editor->undo_steps.size(), 1u) << int(c.what);
    EXPECT_EQ(stored(flight_room(t.js), c.what), c.stored) << int(c.what);
  }
  ValueTypist bad;
  bad.js.stairs_typing = screen::TypedStairsValue{"S9", "", 3};
  bad.type("1/");
  bad.key(Key::enter);
  EXPECT_TRUE(bad.js.stairs_typing);
  EXPECT_EQ(bad.js.message_text, units::parse_length_input("1/", true).error());
}

TEST(TypedValues, ADoorWidthGoesInAsOneStepAndClosesTheTyping) {
  ValueTypist t;
  t.js.picked_door = door_pick(t.js, "D1");
  // The 0 asks for the door's width, and a 1 would ask for its place along the wall; which door is
  // meant comes from picked_door.
  t.js.door_typing = screen::TypedDoorValue{"", 0};
  t.type("2'8 1/2");
  t.key(Key::enter);
  EXPECT_FALSE(t.js.door_typing);
  EXPECT_FALSE(t.js.message_text);
  EXPECT_EQ(t.js.editor->job.drawn->front().doors->front().width, "2'8 1/2");
  EXPECT_EQ(t.js.editor->undo_steps.size(), 1u);
  plan::undo_edit(*t.js.editor);
  EXPECT_EQ(t.js.editor->job, fixture_job());
}

TEST(TypedValues, ADoorPlaceMovesItAlongItsWall) {
  ValueTypist t;
  t.js.picked_door = door_pick(t.js, "D1");
  t.js.door_typing = screen::TypedDoorValue{"", 1};
  t.type("4'");
  t.key(Key::enter);
  EXPECT_FALSE(t.js.door_typing);
  EXPECT_EQ(t.js.editor->job.drawn->front().doors->front().from_corner, "4'0");
  EXPECT_EQ(t.js.editor->undo_steps.size(), 1u);
}

TEST(TypedValues, EscapeClosesTheTypingWithNoChangeEvenAfterEnter) {
  ValueTypist t;
  t.js.picked_door = door_pick(t.js, "D1");
  t.js.door_typing = screen::TypedDoorValue{"", 0};
  t.type("2'8");
  // Enter comes first, yet the door keeps its width: the Escape in the same frame wins over it.
  t.keys({Key::enter, Key::escape});
  EXPECT_FALSE(t.js.door_typing);
  EXPECT_EQ(t.js.editor->job, fixture_job());
  EXPECT_TRUE(t.js.editor->undo_steps.empty());
}

TEST(TypedValues, AMeasuredOpeningsWidthIsRefusedAndTheTextStays) {
  ValueTypist t;
  // The door of LS1 comes from the measured row, not from a drawn room. Its width cannot be typed
  // over, but the next test shows that its place can.
  t.js.picked_door = door_pick(t.js, "LS1");
  t.js.door_typing = screen::TypedDoorValue{"", 0};
  t.type("2'6");
  t.key(Key::enter);
  ASSERT_TRUE(t.js.door_typing);
  EXPECT_EQ(t.js.door_typing->text, "2'6");
  EXPECT_EQ(t.js.message_text, measured_door_width_text);
  EXPECT_EQ(t.js.editor->job, fixture_job());
  EXPECT_TRUE(t.js.editor->undo_steps.empty());
}

TEST(TypedValues, AMeasuredOpeningsPlaceGoesThroughItsRoomsDoors) {
  ValueTypist t;
  t.js.picked_door = door_pick(t.js, "LS1");
  t.js.door_typing = screen::TypedDoorValue{"", 1};
  t.type("2'");
  t.key(Key::enter);
  EXPECT_FALSE(t.js.door_typing);
  EXPECT_FALSE(t.js.message_text);
  EXPECT_EQ(t.js.editor->undo_steps.size(), 1u);
  // Looked up again through its ref, since the edit may have rebuilt the plan and left the door at
  // other indices.
  const auto at = t.host.find_opening_by_ref(t.js.editor->plan, *t.js.picked_door);
  ASSERT_TRUE(at);
  const plan::PlanDoor& door = t.js.editor->plan.groups[at->group].rooms[at->room].doors[at->door];
  // 2' is 384 units, and placed_offset holds only the shift from the record's offset_base: a base
  // of 200 would give 184.
  EXPECT_EQ(door.placed_offset, 384 - door.source->offset_base);
}

TEST(TypedValues, OnlySpacesCloseWithNoChangeAndNoMessage) {
  ValueTypist t;
  t.js.picked_door = door_pick(t.js, "D1");
  t.js.door_typing = screen::TypedDoorValue{"", 0};
  // The door value takes spaces, so the text is not empty here; Enter must still treat it as
  // nothing typed.
  t.type("   ");
  t.key(Key::enter);
  EXPECT_FALSE(t.js.door_typing);
  EXPECT_FALSE(t.js.message_text);
  EXPECT_EQ(t.js.editor->job, fixture_job());

  ValueTypist no_door;  // the typing outlived its door
  no_door.js.door_typing = screen::TypedDoorValue{"3'", 0};
  // 3' would read as a width, but with no door picked there is nothing to put it on, so the typing
  // just closes.
  no_door.key(Key::enter);
  EXPECT_FALSE(no_door.js.door_typing);
  EXPECT_EQ(no_door.js.editor->job, fixture_job());
}

TEST(TypedValues, TheDoorValueComesBeforeTheStairsValueAndTheBox) {
  ValueTypist t;
  t.js.picked_door = door_pick(t.js, "D1");
  t.js.door_typing = screen::TypedDoorValue{"", 0};
  t.js.stairs_typing = screen::TypedStairsValue{"S9", "", 1};
  t.js.typed_box = screen::TypedBox{};
  // With three typings open, a character goes to one alone. Clearing the door value hands the next
  // character to the stairs value, and the box stays empty throughout.
  t.type("3");
  EXPECT_EQ(t.js.door_typing->text, "3");
  EXPECT_EQ(t.js.stairs_typing->text, "");
  EXPECT_EQ(t.js.typed_box->text, "");
  t.js.door_typing.reset();
  t.type("4");
  EXPECT_EQ(t.js.stairs_typing->text, "4");
  EXPECT_EQ(t.js.typed_box->text, "");
}

}  // namespace
}  // namespace plyfold::app::commands
