/*
 * Drives the Draw by wall panel through a headless UI and checks what it shows against the session
 * it edits. Each test builds a PanelTypist, which holds the job screen, a recording host and the
 * harness. A frame reads the tool's keys, draws the panel and leaves a log of access nodes, which
 * the tests search by role and label. Clicks aim at the rectangle of a logged node, so a node must
 * be drawn before it can be clicked. Lengths are in sixteenths of an inch, 192 to the foot. Wall
 * steps count y downward, though plan points count it upward.
 */
#include "app/commands/by_wall_panel.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/commands/by_wall_fixtures.hpp"
#include "app/commands/by_wall_tool.hpp"
#include "app/commands/plan_typing.hpp"
#include "app/commands/recording_host.hpp"
#include "app/screen/actions/screen_state.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/core/ui_memory.hpp"

namespace plyfold::app::commands {
namespace {

using by_wall_fixtures::corners_of;
using by_wall_fixtures::drawing_screen;
using by_wall_fixtures::point_at;
using geom::PlanPoint;
using plan::PlanVector;
using ui::AccessRole;
using ui::Key;

// The panel in a side panel 360 wide at the right of the headless window,
// with the tool's keys read before it as the job screen's frame reads
// them.
struct PanelTypist {
  ui::test::UiHarness ui;
  JobScreen screen;
  RecordingHost host;

  // The screen is taken by value and moved in, then given the harness's theme, so the panel is
  // drawn in the same theme as the rest of the headless window.
  explicit PanelTypist(JobScreen s = drawing_screen()) : screen(std::move(s)) {
    screen.theme = ui.theme();
  }
  // Puts in the start and then each wall as a click. The corner count must be one more than the
  // steps, so a step that is refused, or one that closes the room, fails here and not later in a
  // puzzling place.
  PanelTypist(PlanPoint start, std::vector<PlanVector> steps) : PanelTypist() {
    EXPECT_TRUE(by_wall_start_at(screen, start));
    for (const PlanVector& step : steps) by_wall_click(screen, host, step);
    EXPECT_EQ(corners_of(screen).size(), steps.size() + 1);
  }
  void body(ui::FrameContext& ctx) {
    (void)plan_typing(screen, ctx, host);
    // The child's place and size match the rectangle handed to the panel below: 1100 + 360 = 1460
    // and 20 + 880 = 900. Change one and the other must follow.
    ImGui::SetCursorScreenPos({1100, 20});
    ImGui::BeginChild("draw walls", {360, 880}, false);
    draw_by_wall_panel(
        screen, ctx, {ui.look, screen.theme, ui::ThemeKind::light, {1100, 20, 1460, 900}, 12, 360},
        host);
    ImGui::EndChild();
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { body(ctx); });
  }
  void key(Key k) {
    ui.key(k, [&](ui::FrameContext& ctx) { body(ctx); });
  }
  // Each character gets a frame of its own, so a key that opens an entry has taken effect before
  // the next character arrives.
  void type(std::string_view text) {
    for (const char c : text) ui.type(std::string(1, c), [&](ui::FrameContext& ctx) { body(ctx); });
  }
  // Looks in the log as the last frame left it and draws nothing, so call frame() first. Gives
  // null when no node matches.
  const ui::AccessNode* node(AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  // Draws a new frame and then matches the whole label in any role, so it fits both plain text and
  // buttons. The label must be exact, since part of a line doesn't match.
  bool shows(std::string_view label) {
    frame();
    for (const ui::AccessNode& n : ui.ctx.log)
      if (n.label == label) return true;
    return false;
  }
  // The assertion only leaves this helper: when the node is missing the test goes on without its
  // click.
  void click(AccessRole role, std::string_view label) {
    frame();
    const ui::AccessNode* n = node(role, label);
    ASSERT_NE(n, nullptr) << label;
    // The rectangle is copied out because the click draws further frames, and the node pointer
    // shouldn't be relied on across them.
    const ui::Rect r = n->rect;
    ui.click((r.left + r.right) / 2, (r.top + r.bottom) / 2,
             [&](ui::FrameContext& ctx) { body(ctx); });
  }
  // The hover help once the pointer has rested on the node.
  std::optional<std::string> hover_help(AccessRole role, std::string_view label) {
    frame();
    const ui::AccessNode* n = node(role, label);
    EXPECT_NE(n, nullptr) << label;
    if (!n) return std::nullopt;
    const ui::Rect r = n->rect;
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // Forty still frames let the pointer rest long enough for the help to come up. One frame after
    // the move wouldn't be enough to count on.
    for (int i = 0; i < 40; ++i) frame();
    std::optional<std::string> help;
    for (const ui::AccessNode& t : ui.ctx.log)
      if (t.role == AccessRole::tooltip) help = t.label;
    // The pointer is moved off the window so the next frames aren't drawn with this node still
    // hovered.
    ui.move_to(-1000, -1000);
    return help;
  }
  const screen::ByWallSession& session() const { return *screen.by_wall; }
};

// Clear of the three fixture rooms, with space to the right and below for the walls the tests
// draw. Five feet right and five down from here ends at (-40, 1040), well under Den's bottom at y
// = 4000.
constexpr PlanPoint free_spot{-1000, 2000};

// A button shown enabled (with its hover and key) or disabled (with its
// reason as the hover).
struct ButtonSeen {
  std::string label;
  bool enabled;
  std::string hover;
};

// With no start the close button isn't there at all, with one wall it is there but disabled, and
// with two it works. The middle case is why being shown and being enabled are checked apart.
TEST(ByWallPanel, TheButtonsAndTheirReasonsFollowTheDrawing) {
  struct Case {
    const char* name;
    std::optional<std::vector<PlanVector>> walls;  // none: no start
    std::vector<ButtonSeen> buttons;
    bool close_shown;
  };
  const std::vector<Case> cases{
      {"no start",
       std::nullopt,
       {{"Angled\u2026", false, "Set the start corner first."},
        {"Take back the last wall", false, "No wall to take back yet."}},
       false},
      {"one wall",
       std::vector<PlanVector>{{960, 0}},
       {{"Angled\u2026", true, "Draw an angled wall by how far across and how far down\u00a0(A)"},
        {"Take back the last wall", true, "Take the last wall back\u00a0(Backspace)"},
        {"Close the room", false, "Draw two walls or more first: then C closes the room."}},
       true},
      {"two walls",
       std::vector<PlanVector>{{960, 0}, {0, 960}},
       {{"Close the room", true, "Close the room back to its start\u00a0(C)"}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelTypist t = c.walls ? PanelTypist(free_spot, *c.walls) : PanelTypist();
    t.frame();
    for (const ButtonSeen& b : c.buttons) {
      SCOPED_TRACE(b.label);
      t.frame();
      const ui::AccessNode* n = t.node(AccessRole::button, b.label);
      ASSERT_NE(n, nullptr);
      // The state is read before the hover check, which draws many frames and so may leave this
      // node pointer stale.
      EXPECT_EQ(n->state.disabled, !b.enabled);
      EXPECT_EQ(t.hover_help(AccessRole::button, b.label), b.hover);
    }
    EXPECT_EQ(t.shows("Close the room"), c.close_shown);
  }
}

// The typed length and the closing mark are set by hand to show that one click takes back a wall
// and drops both. Escape with the same state would only have cleared the typed length.
TEST(ByWallPanel, TheButtonsDoWhatTheirKeysDo) {
  PanelTypist t(free_spot, {{960, 0}, {0, 960}});
  t.screen.by_wall->typed_length = "3";
  t.screen.by_wall->closing = true;
  t.click(AccessRole::button, "Take back the last wall");
  EXPECT_EQ(corners_of(t.screen).size(), 2u);
  EXPECT_TRUE(t.session().typed_length.empty());
  EXPECT_FALSE(t.session().closing);
  t.click(AccessRole::button, "Take back the last wall");
  EXPECT_EQ(corners_of(t.screen).size(), 1u);
  t.frame();
  // Three corners become two, then one. The start isn't a wall, so the button stops here and
  // doesn't remove it.
  EXPECT_TRUE(t.node(AccessRole::button, "Take back the last wall")->state.disabled)
      << "only the start is left";
  t.click(AccessRole::button, "Angled\u2026");
  EXPECT_TRUE(t.session().angled_entry);
  EXPECT_TRUE(t.shows("Across"));
}

TEST(ByWallPanel, AGapOneSquareWallCantCloseGivesTheNoteBox) {
  // 2'0 right and 1'0 down from the start: C can't close it square.
  PanelTypist t(free_spot, {{960, 0}, {0, 960}, {-576, 0}, {0, -768}});
  close_by_wall_room(t.screen, t.host);
  ASSERT_TRUE(t.session().closing);
  // Once closing is set, the note box takes the place of the close button, and the gap is told in
  // feet and inches: 384 across is 2'0 and 192 down is 1'0.
  EXPECT_FALSE(t.shows("Close the room"));
  EXPECT_TRUE(t.shows("The last corner isn't on the start: 2'0 short across, 1'0 short down."));
  EXPECT_TRUE(t.shows("It never stretches a wall to make it fit."));
  EXPECT_EQ(t.hover_help(AccessRole::button, "Fix a wall"),
            "Pick a wall and type its length again\u00a0(F)");
  t.click(AccessRole::button, "Fix a wall");
  // Walls are counted from 0 in the session and from 1 on screen, so 3 here is the panel's wall 4,
  // the last one drawn. The offer to close with one more wall stays up while it is being fixed.
  EXPECT_EQ(t.session().fixing_wall, 3u);
  EXPECT_TRUE(t.shows("Fixing wall 4: type its length, Enter puts it in. Tab: the next wall."));
  EXPECT_TRUE(t.shows("Close with one more wall"));
}

// The two passes differ only in the gap. With open floor it is 0 and the start lands on Den's line
// at y = 4000. With a wall between, it lands one wall thickness lower.
TEST(ByWallPanel, OpenFloorBeforeTheStartStartsOnTheWallLine) {
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "open floor" : "wall between");
    PanelTypist t;
    if (open) t.click(AccessRole::segment, "Open floor, no wall");
    EXPECT_EQ(t.session().open_floor, open);
    // Just below Den's bottom wall line (y = 4000), or its wall's face.
    const units::Length gap = by_wall_gap(t.screen);
    EXPECT_EQ(gap == 0, open);
    // Five sixteenths below the target, which is inside the snapping tolerance of 8 at this view
    // scale, so the preview must pull the start up onto the line.
    point_at(t.screen, {500, 3995 - gap});
    refresh_by_wall_snaps(t.screen);
    const std::optional<plan::walls::ByWallPreview> preview = by_wall_preview(t.screen);
    ASSERT_TRUE(preview && preview->place);
    EXPECT_EQ(preview->end.y, 4000 - gap);
    EXPECT_TRUE(by_wall_start_at(t.screen, preview->end));
    EXPECT_FALSE(t.shows("Between rooms")) << "gone once the start is placed";
  }
}

// The step is kept twice: on the job screen, which goes with the job, and in the UI memory, which
// stays. Six inches is 96 sixteenths.
TEST(ByWallPanel, TheSnapStepOutlivesTheJob) {
  PanelTypist t;
  t.frame();
  ASSERT_NE(t.node(AccessRole::segment, "1\""), nullptr);
  t.click(AccessRole::segment, "6\"");
  EXPECT_EQ(t.screen.wall_snap, 96);
  EXPECT_EQ(ui::stored_walls_snap(t.ui.ctx.memory), 96u);

  // The job closed and another opened in the same run.
  screen::EditorResult none;
  // Built from the same frame context and so from the same memory, which is how the new screen
  // comes to know the step.
  screen::JobScreen next =
      screen::new_job_screen_state(t.ui.ctx, t.ui.theme(), {"Lee", "Lee", std::nullopt},
                                   "/jobs/lee.json", std::move(none), std::nullopt);
  // The editor is moved over before the old screen is overwritten below. The other way round there
  // would be no plan left to draw on.
  next.editor = std::move(t.screen.editor);
  start_draw_by_wall(next);
  t.screen = std::move(next);
  t.frame();
  const ui::AccessNode* six = t.node(AccessRole::segment, "6\"");
  ASSERT_NE(six, nullptr);
  EXPECT_TRUE(six->state.selected);
  EXPECT_FALSE(t.node(AccessRole::segment, "1\"")->state.selected);
  EXPECT_EQ(t.hover_help(AccessRole::segment, "1'"), "Clicked corners land on this step");
}

TEST(ByWallPanel, AWayOnTheAcrossRowMovesTheFocusDown) {
  PanelTypist t(free_spot, {{960, 0}});
  t.type("a");
  ASSERT_TRUE(t.session().angled_entry);
  EXPECT_TRUE(t.shows("Wall 2, angled: how far across and how far down."));
  t.type("3");
  // A message is planted so the test can see that picking a way clears it.
  t.screen.by_wall->message = "Pick which way across: the left or right arrow.";
  t.click(AccessRole::button, "Left");
  const plan::walls::AngledEntry& entry = *t.session().angled_entry;
  EXPECT_EQ(entry.across_way, plan::walls::WallWay::left);
  EXPECT_EQ(entry.focus, plan::walls::EntryFocus::down);
  EXPECT_FALSE(t.session().message);
  // The second way goes to the down row and leaves the across way as it was.
  t.click(AccessRole::button, "Down");
  EXPECT_EQ(t.session().angled_entry->down_way, plan::walls::WallWay::down);
  EXPECT_EQ(t.session().angled_entry->across_way, plan::walls::WallWay::left);
}

// With only the start placed and no angled entry open, the arrows belong to the single length row.
// Picking a way keeps the 12 already typed and doesn't put the wall in.
TEST(ByWallPanel, AWayButtonWithoutTheAngledEntrySetsTheWallsWay) {
  PanelTypist t(free_spot, {});
  t.type("12");
  t.click(AccessRole::button, "Down");
  EXPECT_EQ(t.session().way, plan::walls::WallWay::down);
  EXPECT_EQ(t.session().typed_length, "12");
  EXPECT_EQ(t.hover_help(AccessRole::button, "Right"), "The wall goes right\u00a0(Right arrow)");
}

TEST(ByWallPanel, TheStateLineSaysWhatTheNextKeyDoes) {
  {
    PanelTypist t;
    EXPECT_TRUE(t.shows(
        "Click where the room starts: by another room's wall, it goes against that wall. Or Tab "
        "to start off a room's corner, or just type the first wall."));
    // Ten sixteenths left of and above (2000, -2000). Box corners run from the bottom left, going
    // right first, so the top left one is number 4.
    point_at(t.screen, {1990, -1990});
    t.key(Key::tab);
    // Study's corner 4 is the nearest.
    EXPECT_TRUE(t.shows(
        "Start off Study's corner 4: type how far across and down from it, an arrow each way, "
        "then Enter. Tab: another corner."));
    EXPECT_NE(t.node(AccessRole::label, "Across"), nullptr);
    EXPECT_NE(t.node(AccessRole::label, "Down"), nullptr);
  }
  {
    PanelTypist t(free_spot, {{960, 0}, {0, 480}});
    EXPECT_TRUE(t.shows(
        "Wall 3: type its length, an arrow sets the way, Enter puts it in. Or click its corner."));
    // A wall's row is also the way into fixing it: 480 down reads as 2'6, and row 2 sets index 1.
    t.click(AccessRole::button, "Wall 2: Down 2'6");
    EXPECT_EQ(t.session().fixing_wall, 1u);
    EXPECT_TRUE(t.shows("Fixing wall 2: type its length, Enter puts it in. Tab: the next wall."));
  }
}

// Calls the line's own function with a bare session, so no panel or plan is needed. The third
// argument is empty, so no room can be named and the text says "a corner", where the test above
// reads "Study's corner 4".
TEST(ByWallPanel, TheStateLineOfAStartAgainstAWall) {
  screen::ByWallSession s;
  plan::walls::ByWallPreview preview;
  preview.place = plan::snap::RoomOnWall{};
  EXPECT_EQ(by_wall_state_line(s, preview, {}),
            "Click to start here, against this wall, or type how far along from the corner and "
            "Enter.");
  s.start_mode = {screen::ByWallStartMode::Kind::OffCorner, 3};
  EXPECT_EQ(by_wall_state_line(s, std::nullopt, {}),
            "Start off a corner: type how far across and down from it, an arrow each way, then "
            "Enter. Tab: another corner.");
}

TEST(ByWallPanel, TheWallsListAndHowFarTheStartIs) {
  // The angled wall's straight length is about 271.5 sixteenths, just under 17 inches, hence 1'5.
  // The two steps add up to 2496 across and 192 down, so the start lies 13'0 left and 1'0 up.
  PanelTypist t(free_spot, {{2304, 0}, {192, 192}});
  t.frame();
  const ui::AccessNode* first = t.node(AccessRole::button, "Wall 1: Right 12'0");
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->state.selected);
  EXPECT_NE(t.node(AccessRole::button, "Wall 2: Angled 1'5  (1'0 right, 1'0 down)"), nullptr)
      << "its straight length to whole inches, then where it goes";
  EXPECT_EQ(t.hover_help(AccessRole::button, "Wall 1: Right 12'0"),
            "Fix this wall: type its length again");
  EXPECT_TRUE(t.shows("Wall 3: Next: type its length or click its corner"));
  EXPECT_TRUE(t.shows("The start is 13'0 left and 1'0 up from here."));
  EXPECT_TRUE(t.shows(
      "If the walls don't meet the start, it says by how much. It never stretches a wall."));

  // With a typed wall the preview takes the next row, highlighted.
  t.type("3");
  t.key(Key::up);
  t.frame();
  // The previewed wall is a label and not a button, as it isn't in the drawing yet and can't be
  // picked to fix.
  const ui::AccessNode* next = t.node(AccessRole::label, "Wall 3: Up 3'0");
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->state.selected);

  t.click(AccessRole::button, "Wall 1: Right 12'0");
  EXPECT_EQ(t.session().fixing_wall, 0u);
  t.frame();
  EXPECT_TRUE(t.node(AccessRole::button, "Wall 1: Right 12'0")->state.selected);
  // While a wall is being fixed the typed length belongs to that wall, so the hint for the next
  // one goes.
  EXPECT_FALSE(t.shows("Wall 3: Next: type its length or click its corner"));
}

TEST(ByWallPanel, TheOfferedStopIsAButton) {
  PanelTypist t(free_spot, {});
  // The offer is set directly, without running into a room. The button puts in the offered step as
  // a wall, so the start alone becomes two corners and the offer is gone.
  t.screen.by_wall->stop_offer = PlanVector{0, 480};
  EXPECT_EQ(t.hover_help(AccessRole::button, "Stop at its wall"),
            "Put in the wall that ends on that room's wall: Down 2'6\u00a0(Enter)");
  t.click(AccessRole::button, "Stop at its wall");
  EXPECT_FALSE(t.session().stop_offer);
  EXPECT_EQ(corners_of(t.screen).size(), 2u);
}

// An action may be applied after the tool has ended. One that concerns the session then does
// nothing and mustn't bring a session back, while the snap step still reaches both the screen and
// the memory.
TEST(ByWallPanel, AnActionFindsTheSessionGone) {
  JobScreen screen = drawing_screen();
  RecordingHost host;
  ui::UiMemory memory;
  end_draw_by_wall(screen);
  ByWallPanelAction between{ByWallPanelAction::Kind::between_rooms};
  between.open_floor = true;
  apply_by_wall_panel_action(screen, host, memory, between);
  EXPECT_FALSE(screen.by_wall);
  ByWallPanelAction snap{ByWallPanelAction::Kind::snap_step};
  snap.snap_step = 192;
  apply_by_wall_panel_action(screen, host, memory, snap);
  EXPECT_EQ(screen.wall_snap, 192);
  EXPECT_EQ(ui::stored_walls_snap(memory), 192u);
}

}  // namespace
}  // namespace plyfold::app::commands
