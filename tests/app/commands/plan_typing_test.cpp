/*
 * Drives plan_typing one key event at a time through a headless window and checks what it does to
 * the screen and the host. A Typist owns the screen, the host and the window; its body runs the
 * routine in each frame and notes the hold and the events left in the queue. Screens with a
 * by-wall session exercise typing while a room is drawn, and screens with a picked wall exercise
 * edits that go through WallHost. The last tests take the key queue and the keyboard claim by
 * themselves, without a Typist.
 */
#include "app/commands/plan_typing.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/commands/by_wall_fixtures.hpp"
#include "app/commands/by_wall_tool.hpp"
#include "app/commands/recording_host.hpp"
#include "app/commands/typed_keys.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "units/length.hpp"

namespace plyfold::app::commands {
namespace {

using by_wall_fixtures::corners_of;
using by_wall_fixtures::drawing_screen;
using by_wall_fixtures::point_at;
using geom::PlanPoint;
using screen::WallEditState;
using ui::Key;

// A host whose room "R" is a box of four square walls, 10'0 across and
// 6'0 down; a wall length moves the wall's second corner along the wall
// (or its first, not keeping the start), one undo step each.
class WallHost : public RecordingHost {
 public:
  // Wall i runs from corner i to corner i + 1, the last one back to corner 0. There are 192 units
  // to a foot, so 1920 is 10' and 1152 is 6'.
  std::vector<PlanPoint> corners{{0, 0}, {1920, 0}, {1920, 1152}, {0, 1152}};
  std::vector<std::string> edits;

  // Any id but "R" has no corners to edit, so a screen must pick room "R" for its keys to reach a
  // wall.
  std::optional<std::vector<PlanPoint>> room_corners_for_edit(const plan::PlanEditor&,
                                                              std::string_view id) override {
    if (id != "R") return std::nullopt;
    return corners;
  }
  plan::RefusalCode set_wall_length(plan::PlanEditor& editor, std::string_view, std::size_t wall,
                                    units::Length length, bool keep_start) override {
    // Written down before the length is checked, so a refused call shows in edits too, though it
    // moves no corner and adds no undo step.
    edits.push_back("set_wall_length " + std::to_string(wall) + " " + std::to_string(length) +
                    (keep_start ? " keep" : " flip"));
    if (length < 1) return plan::RefusalCode::walls_would_cross;
    PlanPoint& a = corners[wall];
    PlanPoint& b = corners[(wall + 1) % corners.size()];
    // The wall's way as -1, 0 or 1 on each axis, read before either end moves. It holds for square
    // walls only: a slanted wall would get the full length on both axes, and a wall of no length
    // has no way at all.
    const std::int64_t sx = (b.x > a.x) - (b.x < a.x);
    const std::int64_t sy = (b.y > a.y) - (b.y < a.y);
    if (keep_start) {
      // Only one corner moves and the next wall isn't squared up again: wall 0 set to 1728 puts
      // corner 1 at (1728, 0) and leaves corner 2 at (1920, 1152).
      b = {a.x + sx * length, a.y + sy * length};
    } else {
      a = {b.x - sx * length, b.y - sy * length};
    }
    editor.undo_steps.push_back({{}, "wall length"});
    return plan::RefusalCode::done;
  }
  plan::RefusalCode add_corner(plan::PlanEditor&, std::string_view, std::size_t wall) override {
    // The corners stay as they were, so a wall's number means the same wall in the calls that
    // follow.
    edits.push_back("add_corner " + std::to_string(wall));
    return plan::RefusalCode::done;
  }
  bool remove_picked_leftover_wall(JobScreen&) override {
    edits.push_back("remove_picked_leftover_wall");
    // False says no leftover wall was removed, which leads the Delete key to its message that the
    // wall is the room's own.
    return false;
  }
};

// The headless window delivering one event a frame, running the routine
// as the job screen's frame does.
struct Typist {
  ui::test::UiHarness ui;
  JobScreen screen;
  WallHost host;
  TypingHold hold = TypingHold::Free;
  std::vector<ui::KeyEvent> left;  // what stayed in the queue on the event's frame

  explicit Typist(JobScreen s) : screen(std::move(s)) {}
  // Starts a drawing at (0, 0) and clicks one corner for each step, so n steps give n + 1 corners.
  // A step's y runs against a corner's: the step {-960, 192} ends at the corner (-960, -192).
  Typist(JobScreen s, std::vector<plan::PlanVector> steps) : screen(std::move(s)) {
    EXPECT_TRUE(by_wall_start_at(screen, {0, 0}));
    for (const plan::PlanVector& step : steps) by_wall_click(screen, host, step);
  }
  void body(ui::FrameContext& ctx) {
    hold = plan_typing(screen, ctx, host);
    // Copied after the routine has run, so it holds just the events the routine didn't take. The
    // next frame overwrites it.
    left = ctx.input.events();
  }
  void type(std::string text) {
    // One character a frame, so each is handled with the state the one before it left behind, as
    // with real typing.
    for (const char c : text) {
      ui.type(std::string(1, c), [&](ui::FrameContext& ctx) { body(ctx); });
    }
  }
  void key(Key k, ui::Mods m = ui::no_mods) {
    ui.key(k, m, [&](ui::FrameContext& ctx) { body(ctx); });
  }
  // The key's press frame only: what it left in the queue.
  std::vector<ui::KeyEvent> press(Key k, ui::Mods m) {
    // A key takes more than one frame, and the later ones would overwrite left, so the first
    // frame's copy is kept apart.
    std::vector<ui::KeyEvent> seen;
    bool first = true;
    ui.key(k, m, [&](ui::FrameContext& ctx) {
      body(ctx);
      if (first) seen = left;
      first = false;
    });
    return seen;
  }
  // Needs a by-wall session: it must not be called on a picked-wall screen, nor after the last
  // Escape has closed the tool.
  const screen::ByWallSession& session() const { return *screen.by_wall; }
};

const std::vector<plan::PlanVector> two_walls{{960, 0}, {0, 960}};

TEST(PlanTyping, LengthBoxTakesLengthCharactersOnly) {
  {
    Typist t(drawing_screen(), {});
    // Seventeen characters typed and sixteen kept: the box is full and the last 7 is dropped.
    t.type("12345678901234567");
    EXPECT_EQ(t.session().typed_length, "1234567890123456");
  }
  {
    Typist empty(drawing_screen(), {});
    // A space can't open the box, but it is kept inside a length, as in 3 1/2". The q adds nothing
    // either, yet the keyboard stays held.
    empty.type(" ");
    EXPECT_EQ(empty.session().typed_length, "");
    empty.type("q");
    EXPECT_EQ(empty.session().typed_length, "");
    EXPECT_EQ(empty.hold, TypingHold::Held);
    empty.type("3 1/2\"");
    EXPECT_EQ(empty.session().typed_length, "3 1/2\"");
  }
}

TEST(PlanTyping, UndoAndRedoWhileDrawing) {
  {
    Typist undo(drawing_screen(), two_walls);
    undo.screen.by_wall->typed_length = "4";
    undo.screen.by_wall->angled_entry = plan::walls::AngledEntry{};
    // Ctrl+Z takes back the last corner, three to two, and also clears what was typed for the wall
    // that was to come next.
    undo.key(Key::z, ui::ctrl_mod);
    EXPECT_EQ(corners_of(undo.screen).size(), 2u);
    EXPECT_EQ(undo.session().typed_length, "");
    EXPECT_FALSE(undo.session().angled_entry);
  }
  {
    Typist redo(drawing_screen(), two_walls);
    // Redo has nothing to do in a drawing, but the key is still taken, so no later reader of the
    // queue can act on it.
    EXPECT_TRUE(redo.press(Key::z, ui::ctrl_shift).empty());
    EXPECT_EQ(corners_of(redo.screen).size(), 3u);
  }
  {
    Typist other(drawing_screen(), two_walls);
    // A Ctrl key that the drawing doesn't use stays in the queue for whoever reads it next.
    const std::vector<ui::KeyEvent> left = other.press(Key::d, ui::ctrl_mod);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].key, Key::d);
  }
}

TEST(PlanTyping, EscapeWalksBackOneLevelAPress) {
  {
    Typist t(drawing_screen(), two_walls);
    // Typed text is the first level to go, with the corners untouched. Then one corner goes at
    // each press, 3 to 2 to 1, then the drawing, and last the tool itself: five presses in all.
    t.type("5");
    t.key(Key::escape);
    EXPECT_EQ(t.session().typed_length, "");
    EXPECT_EQ(corners_of(t.screen).size(), 3u);
    for (const std::size_t corners : {2u, 1u}) {
      t.key(Key::escape);
      EXPECT_EQ(corners_of(t.screen).size(), corners);
    }
    t.key(Key::escape);
    // Checked with ASSERT because session() reads the optional on the next line.
    ASSERT_TRUE(t.screen.by_wall);
    EXPECT_FALSE(t.session().drawing);
    t.key(Key::escape);
    EXPECT_FALSE(t.screen.by_wall);
    EXPECT_EQ(t.screen.plan_tool, static_cast<std::uint8_t>(PlanTool::select));
  }
}

TEST(PlanTyping, FixingAWallFromTheKeyboard) {
  {
    Typist square(drawing_screen(), {{-960, 0}});
    // A bare number is feet: 8 times 192 is 1536. No arrow is needed, since a square wall being
    // fixed keeps its own way, here to the left.
    square.type("f8");
    square.key(Key::enter);
    EXPECT_EQ(corners_of(square.screen), (std::vector<PlanPoint>{{0, 0}, {-1536, 0}}));
    EXPECT_FALSE(square.session().fixing_wall);
    EXPECT_FALSE(square.session().message);
  }
  {
    Typist slanted(drawing_screen(), {{-960, 192}});
    // A slanted wall has no single way along an axis to keep, so a single length with no arrow
    // can't be placed: Enter asks for the way and the corner stays where it was.
    slanted.type("f");
    ASSERT_EQ(slanted.session().fixing_wall, 0u);
    slanted.screen.by_wall->angled_entry.reset();  // the single box, as the panel offers it
    slanted.type("12");
    slanted.key(Key::enter);
    EXPECT_EQ(slanted.session().message, "Pick the way: an arrow key, or point with the mouse.");
    EXPECT_EQ(corners_of(slanted.screen).back(), (PlanPoint{-960, -192}));
  }
}

JobScreen empty_plan_screen() {
  JobScreen empty;
  empty.editor.emplace();
  // A centre away from zero, so that a start worked out in plan points shows whether it was turned
  // into the drawing's frame.
  empty.editor->plan.centre = {1600, 800};
  empty.view.scale = 1;
  start_draw_by_wall(empty);
  return empty;
}

TEST(PlanTyping, EnterMessages) {
  {
    Typist near(drawing_screen(), {});
    // Three units off the start on each axis is too near for the pointer to give the wall a way,
    // so the typed 10 has to wait.
    point_at(near.screen, {3, -3});
    near.type("10");
    near.key(Key::enter);
    EXPECT_EQ(near.session().message, "Pick the way: an arrow key, or point with the mouse.");
    EXPECT_EQ(corners_of(near.screen).size(), 1u);
  }
  {
    Typist nothing(drawing_screen(), {});
    nothing.key(Key::enter);
    EXPECT_EQ(nothing.session().message,
              "Type the wall's length and an arrow for its way, or click its corner.");
  }
  {
    Typist tab(empty_plan_screen());
    tab.key(Key::tab);
    EXPECT_EQ(tab.session().message,
              "No room drawn yet to start off: click where the room starts, or just type its first "
              "wall.");

    // Enter with a typed wall and nothing drawn: the default start, then the wall.
  }
  {
    Typist first(empty_plan_screen());
    first.type("10");
    first.key(Key::right);
    first.key(Key::enter);
    // The centre is (1600, 800) and y is turned over: 384 - 1600 = -1216 and 800 + 2688 = 3488.
    // The typed 10 then adds 1920 to the right, so one Enter puts in two corners.
    const PlanPoint start{-1216, 3488};  // the job point (384, -2688) from the centre
    EXPECT_EQ(corners_of(first.screen), (std::vector<PlanPoint>{start, {start.x + 1920, start.y}}));
  }
}

// The words of what Enter can't put in yet, each from a drawing that
// starts at the centre, keys typed one a frame.
TEST(PlanTyping, EnterSaysWhatItStillNeeds) {
  using Typed = std::variant<std::string, Key>;
  struct Row {
    std::string_view name;
    std::vector<plan::PlanVector> walls;
    std::optional<PlanPoint> pointer;
    std::vector<Typed> typed;
    std::string message;
  };
  // In the angled rows "a" opens the two boxes and Tab goes from across to down. A pointer at (0,
  // -300) is straight below the start, so it can't settle left or right.
  const Row rows[] = {
      {"a wall being fixed, nothing typed",
       {{-960, 0}},
       std::nullopt,
       {"f", Key::enter},
       "Type the wall's new length, then Enter."},
      {"an angled wall across with no way, pointed straight down",
       {},
       PlanPoint{0, -300},
       {"a3'", Key::enter},
       "Pick which way across: the left or right arrow."},
      {"an angled wall down with no way, no pointer",
       {},
       std::nullopt,
       {"a", Key::tab, "2", Key::enter},
       "Pick which way down: the up or down arrow."},
      {"a length the reader can't read",
       {},
       PlanPoint{500, 0},
       {"--", Key::enter},
       units::parse_length_input("--", false).error()},
      {"a fixed wall that now runs into Study",
       {{2500, 0}, {0, 960}},
       std::nullopt,
       {"f20'", Key::enter},
       "Then wall 2 runs into Study's wall (4\"). Rooms never overlap."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Typist t(drawing_screen(), row.walls);
    if (row.pointer) point_at(t.screen, *row.pointer);
    // Taken after the row's walls are clicked in: an Enter that only gives a message must not add,
    // move or drop a corner.
    const std::vector<PlanPoint> before = corners_of(t.screen);
    for (const Typed& typed : row.typed) {
      if (const auto* text = std::get_if<std::string>(&typed)) {
        t.type(*text);
      } else {
        t.key(std::get<Key>(typed));
      }
    }
    EXPECT_EQ(t.session().message, row.message);
    EXPECT_EQ(corners_of(t.screen), before);
  }
}

TEST(PlanTyping, DefaultStartIsRightOfThePlanLevelWithItsTop) {
  const JobScreen screen = drawing_screen();
  // The right-most edge is Study's (frame x 3000), the top Den's (frame y 5000).
  EXPECT_EQ(default_by_wall_start(screen.editor->plan, 16), (PlanPoint{3584, 5008}));
  // With a step of 1 the start is 3000 + 576, a gap of 3', level with 5000. With a step of 16 both
  // numbers fall halfway between multiples and go up: 3576 to 3584 and 5000 to 5008.
  EXPECT_EQ(default_by_wall_start(screen.editor->plan, 1), (PlanPoint{3576, 5000}));
}

TEST(PlanTyping, TabStartsOffTheNearestCorner) {
  {
    Typist t(drawing_screen());
    // The pointer is 10 units off on each axis, so Tab begins with that corner instead of the
    // first in the list.
    point_at(t.screen, {1990, -1990});
    t.key(Key::tab);
    // Study's corner 4 is (2000, -2000).
    ASSERT_EQ(t.session().start_mode.kind, screen::ByWallStartMode::Kind::OffCorner);
    EXPECT_EQ(t.session().start_mode.candidate, 7u);
    EXPECT_EQ(t.session().angled_entry, plan::walls::AngledEntry{});
    // Shift+Tab goes one candidate back, from 7 to 6, which is the corner at (3000, -2000) that
    // the start below is measured from.
    t.key(Key::tab, ui::shift_mod);
    EXPECT_EQ(t.session().start_mode.candidate, 6u);
    // Each number takes the arrow after it: 2 and left give 384 across, 1 and up give 192 upward.
    // The corner's y grows upward while the offset's grows downward, hence +192 in one and -192 in
    // the other.
    t.type("2");
    t.key(Key::left);
    t.type("1");
    t.key(Key::up);
    t.key(Key::enter);
    ASSERT_TRUE(t.session().drawing);
    EXPECT_EQ(corners_of(t.screen).front(), (PlanPoint{3000 - 384, -2000 + 192}));
    EXPECT_EQ(t.session().start_offset, (plan::PlanVector{-384, -192}));
    t.key(Key::backspace);
    EXPECT_FALSE(t.session().drawing);
    EXPECT_FALSE(t.session().start_offset) << "it goes with the start";
  }
}

// A screen with a wall or a room picked and no by-wall session, so keys go to the picked wall. The
// id must be "R", the one room WallHost knows.
JobScreen wall_screen(WallEditState state) {
  JobScreen screen;
  screen.editor.emplace();
  screen.room_wall_edit = {state, "R", "", true};
  return screen;
}

constexpr WallEditState wall0{WallEditState::Kind::Wall, 0};

TEST(PlanTyping, PickedWallArrowsAndTab) {
  {
    Typist up(wall_screen(wall0));
    // Each press adds an inch, 16 units, and is an edit with its own undo step: 1920 + 3 * 16 =
    // 1968.
    for (int i = 0; i < 3; ++i) up.key(Key::up);
    EXPECT_EQ(up.host.corners[1], (PlanPoint{1968, 0}));
    EXPECT_EQ(up.screen.editor->undo_steps.size(), 3u);
    // Left doesn't change the wall's length, but the key is still held back from the rest of the
    // screen.
    up.key(Key::left);
    EXPECT_EQ(up.screen.editor->undo_steps.size(), 3u);
    EXPECT_EQ(up.hold, TypingHold::Held);
  }
  {
    Typist tab(wall_screen({WallEditState::Kind::Room, 0}));
    tab.key(Key::tab);
    EXPECT_EQ(tab.screen.room_wall_edit.state, wall0);
  }
  {
    Typist back(wall_screen({WallEditState::Kind::Room, 0}));
    // Backward from the room itself lands on the last of the four walls, and the next Tab wraps
    // round to wall 0.
    back.key(Key::tab, ui::shift_mod);
    EXPECT_EQ(back.screen.room_wall_edit.state, (WallEditState{WallEditState::Kind::Wall, 3}));
    back.key(Key::tab);
    EXPECT_EQ(back.screen.room_wall_edit.state, wall0);
  }
  {
    Typist zero(wall_screen(wall0));
    // A wall of no length can't be made an inch shorter, so the host isn't even asked.
    zero.host.corners[1] = zero.host.corners[0];
    zero.key(Key::down);
    EXPECT_TRUE(zero.host.edits.empty());
  }
}

TEST(PlanTyping, PickedWallTypedLengths) {
  {
    Typist nine(wall_screen(wall0));
    // The x is no length character and is dropped; 9' is 1728 units. Enter empties the box once
    // the length is in.
    nine.type("9'x");
    EXPECT_EQ(nine.screen.room_wall_edit.typed, "9'");
    nine.key(Key::enter);
    EXPECT_EQ(nine.host.edits, (std::vector<std::string>{"set_wall_length 0 1728 keep"}));
    EXPECT_EQ(nine.host.corners[1], (PlanPoint{1728, 0}));
    EXPECT_EQ(nine.screen.room_wall_edit.typed, "");
  }
  {
    Typist typed_delete(wall_screen(wall0));
    // With something in the box, Delete belongs to the typing and must not reach the wall.
    typed_delete.type("1");
    typed_delete.key(Key::delete_);
    EXPECT_TRUE(typed_delete.host.edits.empty());
  }
  {
    Typist own(wall_screen(wall0));
    own.key(Key::delete_);
    EXPECT_EQ(own.host.edits, (std::vector<std::string>{"remove_picked_leftover_wall"}));
    EXPECT_EQ(own.screen.message_text,
              "This wall is the room's own: it can't be deleted. Delete point takes out a corner.");
  }
  {
    Typist bad(wall_screen(wall0));
    bad.type("--");
    // Tab puts the typed length in before it moves on. As "--" can't be read, the same wall stays
    // picked and the text stays there to be mended.
    bad.key(Key::tab);
    EXPECT_EQ(bad.screen.message_text, units::parse_length_input("--", false).error());
    EXPECT_EQ(bad.screen.room_wall_edit.state, wall0);
    EXPECT_EQ(bad.screen.room_wall_edit.typed, "--");
  }
  {
    Typist off_plan(wall_screen(wall0));
    // With the work order in view the plan's keys are off: nothing is edited and the keyboard is
    // left free.
    off_plan.screen.work_order_view = true;
    off_plan.type("12");
    off_plan.key(Key::enter);
    EXPECT_TRUE(off_plan.host.edits.empty());
    EXPECT_TRUE(off_plan.screen.editor->undo_steps.empty());
    EXPECT_EQ(off_plan.hold, TypingHold::Free);
  }
  {
    Typist flip(wall_screen(wall0));
    // The f makes the length move the wall's first corner, and p adds a corner without losing the
    // 6 typed before it, which goes in at Enter as 1152.
    flip.type("f6p");
    flip.key(Key::enter);
    EXPECT_EQ(flip.host.edits,
              (std::vector<std::string>{"add_corner 0", "set_wall_length 0 1152 flip"}));
  }
}

TEST(PlanTyping, GatedWhileTheShortcutListIsOpen) {
  {
    Typist t(drawing_screen(), {});
    t.screen.shortcut_sheet_shown = true;
    // With the list open the routine leaves the key in the queue; with it closed, the same key
    // opens the list.
    t.type("?");
    EXPECT_EQ(t.hold, TypingHold::Gated);
    EXPECT_EQ(t.left.size(), 1u);
  }
  {
    Typist open(drawing_screen(), {});
    open.type("?");
    EXPECT_TRUE(open.screen.shortcut_sheet_shown);
  }
}

TEST(TypedKeys, TakeTypedInput) {
  ui::FrameContext ctx;
  ctx.input.push({Key::tab, 0, ui::shift_mod, false, {}});
  ctx.input.push({Key::none, 0, {}, false, "7a"});
  ctx.input.push({Key::s, 0, ui::ctrl_mod, false, {}});
  ctx.input.push({Key::z, 0, {false, false, false, true}, false, {}});
  // Looks at the first character only and takes nothing: "7a" counts and is still there to be
  // taken, "a7" doesn't count.
  EXPECT_TRUE(digit_typed(ctx));
  const TypedInput input = take_typed_input(ctx, false);
  EXPECT_EQ(input.text, "7a");
  EXPECT_EQ(input.keys,
            (std::vector<TypedKey>{{TypedKeyCode::tab, false}, {TypedKeyCode::other, false}}));
  // Ctrl+S is left for the shortcuts, while the typed text and the other keys are gone from the
  // queue.
  ASSERT_EQ(ctx.input.events().size(), 1u);
  EXPECT_EQ(ctx.input.events()[0].key, Key::s);

  ui::FrameContext late;
  late.input.push({Key::none, 0, {}, false, "a7"});
  EXPECT_FALSE(digit_typed(late));
  late.input.push({Key::tab, 0, ui::shift_mod, false, {}});
  // The flag decides whether Shift is told: a Shift+Tab comes back as a plain Tab with false, and
  // as a shifted one with true.
  EXPECT_EQ(take_typed_input(late, true).keys, (std::vector<TypedKey>{{TypedKeyCode::tab, true}}));
}

// Pinned: with the keyboard claimed in the Tab frame, a focused text
// field's Tab does not move the focus to the next field.
TEST(TypedKeys, ClaimKeyboardKeepsTabFromMovingTheFocus) {
  ui::test::UiHarness ui;
  char first[16] = "";
  char second[16] = "";
  bool claim = false;
  ImGuiID active = 0;
  ImGuiID second_id = 0;
  const auto fields = [&](ui::FrameContext&) {
    // Claimed before the fields are drawn, as they read the keyboard while they are being drawn.
    if (claim) claim_keyboard();
    ImGui::InputText("first", first, sizeof first);
    second_id = ImGui::GetID("second");
    ImGui::InputText("second", second, sizeof second);
    active = ImGui::GetActiveID();
  };
  ui.frame(fields);
  ui.click(60, 12, fields);
  ui.frame(fields);
  const ImGuiID before = active;
  ASSERT_NE(before, 0u);
  ui.key(Key::tab, fields);
  ui.frame(fields);
  EXPECT_EQ(active, second_id);  // unclaimed, Tab moves on
  ui.click(60, 12, fields);
  ui.frame(fields);
  // The claim covers only the frames of the key itself. The unclaimed run above is the control:
  // there the same Tab does reach the second field.
  claim = true;
  ui.key(Key::tab, fields);
  claim = false;
  ui.frame(fields);
  EXPECT_NE(active, second_id);
}

// A button is clicked by its release: the keyboard claimed every frame (a
// wall picked on the plan) must not take the press away from it.
TEST(TypedKeys, ClaimKeyboardLeavesAPressedButtonItsClick) {
  ui::test::UiHarness ui;
  int clicks = 0;
  const auto frame = [&](ui::FrameContext&) {
    claim_keyboard();
    if (ImGui::Button("Next", {80, 24})) ++clicks;
  };
  ui.frame(frame);
  const ImVec2 at = ImGui::GetItemRectMin();
  // Half of 80 by 24 from the button's corner, so the click lands in its middle.
  ui.click(at.x + 40, at.y + 12, frame);
  EXPECT_EQ(clicks, 1);
  ui.frame(frame);
  EXPECT_EQ(ImGui::GetActiveID(), 0u) << "the hold ends after the release frame";
}

}  // namespace
}  // namespace plyfold::app::commands
