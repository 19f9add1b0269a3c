// The Properties panel's frame and body: the header's title rules, the job
// summary's heights, folded line and fold, the Job row, the customer foot,
// the rename settled at the top of the body, and the heights that keep
// flipping. Fixture parts stand in for the side panels' own bodies.
#include "app/job_host/properties_panel.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/canvas/painters/door_refs.hpp"
#include "app/commands/by_wall_tool.hpp"
#include "app/frame_parts.hpp"
#include "app/job_host/properties_title.hpp"
#include "app/jobpanel/job_panel.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "commands/recording_host.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/edit/facts/job_marks.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app {
namespace {

using ui::AccessRole;

screen::JobScreen open_screen() {
  screen::JobScreen js;
  js.theme = ui::test::built_in_theme();
  js.editor = plan::editor_fixtures::open_editor();
  js.ribbon_folded = screen::RibbonFold::shown;
  return js;
}

// The panel alone in a window of its own, as the frame gives it one.
class Inspector : public ::testing::Test {
 protected:
  Inspector() { ui.own_window = false; }
  // Draws one frame of the panel in a bare ImGui window placed exactly on rect. The js, parts and
  // rect members are read anew on each call, so a test changes them between frames and sees the
  // effect in the next one.
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) {
      ImGui::SetNextWindowPos({rect.left, rect.top});
      ImGui::SetNextWindowSize({rect.width(), rect.height()});
      // Without padding the panel starts at the window's corner, so measured heights and edges can
      // be compared with rect directly.
      ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
      ImGui::Begin("inspector", nullptr, ImGuiWindowFlags_NoDecoration);
      inspector_panel(js, ctx, {ui.look, js.theme, ui::ThemeKind::light, rect, 12, 500}, host,
                      parts);
      ImGui::End();
      ImGui::PopStyleVar();
    });
  }
  // A click takes three frames: one with the pointer over the target, one with the button down,
  // one with it up. The rect is read only before the first of them, so a caller may pass the rect
  // of a node found in the last frame.
  void press(const ui::Rect& r) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
  }
  const ui::AccessNode* node(AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  // A missing group is recorded as a failure and gives -1, so the test goes on without reading
  // through a null node.
  float height_of(std::string_view group) const {
    const ui::AccessNode* n = node(AccessRole::group, group);
    EXPECT_NE(n, nullptr) << group;
    return n ? n->rect.height() : -1;
  }

  ui::test::UiHarness ui;
  screen::JobScreen js = open_screen();
  commands::RecordingHost host;
  // Starts with no part set by the fixture; a test fills in just the part it is about, before the
  // frame that should use it.
  PropertiesParts parts;
  ui::Rect rect{1000, 100, 1320, 100 + 32 + 600};  // 600 points under the header
};

// The remembered height is held to 0.45 of the room, and the floor of 120 wins over that share:
// for a room of 100 the share is 45, yet the body gets 120. With no usable remembered height the
// body starts from 220, which fits under the 270 that a room of 600 allows. A folded body is 0
// whatever is remembered.
TEST(JobSummaryFigures, TheBodyHeightAndTheCustomerFoot) {
  EXPECT_EQ(job_summary_body_height(true, 400, 600), 270) << "0.45 of 600";
  EXPECT_EQ(job_summary_body_height(true, std::nullopt, 600), 220) << "nothing remembered";
  EXPECT_EQ(job_summary_body_height(true, 400, 100), 120) << "never under 120 for its room";
  EXPECT_EQ(job_summary_body_height(false, 400, 600), 0) << "folded";
  EXPECT_EQ(job_summary_body_height(true, std::nanf(""), 600), 220) << "no number: nothing";
  EXPECT_EQ(customer_foot_limit(500, 18), 400);
  EXPECT_EQ(std::min(600.0f, customer_foot_limit(500, 18)), 400) << "a stored 600 gives 400";
  // A small panel brings the limit down to 0, not below it.
  EXPECT_EQ(customer_foot_limit(80, 18), 0);
}

TEST(JobSummaryFigures, TheSquareYardsSumEachRollAndHoldAtThe64BitEnd) {
  // 12'0 by 10'0 of roll is 13.33 SY, halves up.
  const CarpetRoll twelve{2304, 1920};
  // Lengths are in sixteenths of an inch: 2880 / 16 is 180 inches, or 15 feet, and 2304 / 16 is
  // 144 inches, or 12 feet. That makes 180 square feet, and nine of those go to a square yard.
  const CarpetRoll fifteen{2880, 2304};  // 15'0 by 12'0: 20.00 SY
  EXPECT_EQ(job_summary_sy_text(std::vector{twelve}), "13.33 SY");
  EXPECT_EQ(job_summary_sy_text(std::vector{twelve, fifteen}), "33.33 SY");
  EXPECT_EQ(job_summary_sy_text(std::vector<CarpetRoll>{}), "0.00 SY");
  // A roll with a negative measure adds nothing, so it can't take away from the total.
  EXPECT_EQ(job_summary_sy_text(std::vector{CarpetRoll{-16, 1920}}), "0.00 SY");
  // The largest length squared is far more than the total can hold. The figure then stops at its
  // top value and does not wrap round to a small, believable one.
  const units::Length most = std::numeric_limits<units::Length>::max();
  const std::string top = "184467440737095516.15 SY";  // 2^64 - 1 hundredths
  EXPECT_EQ(job_summary_sy_text(std::vector{CarpetRoll{most, most}}), top) << "a product past";
  EXPECT_EQ(job_summary_sy_text(std::vector{CarpetRoll{most, 65536}, CarpetRoll{most, 65536}}), top)
      << "a sum past";
}

TEST(JobSummaryFigures, TheFoldedLine) {
  screen::JobScreen js;
  EXPECT_EQ(job_summary_line(js, std::nullopt, 0), ui::JobSummaryLine{}) << "no plan: empty";
  js = open_screen();
  const std::string area = js.editor->plan.total_sf_text + " SF";
  EXPECT_EQ(job_summary_line(js, std::nullopt, 0).main, area);
  EXPECT_TRUE(job_summary_line(js, std::nullopt, 0).updating) << "no layout yet";

  // One roll 12'0 wide and 10'0 long, with the same piece set as the whole, so the single-roll
  // line can be compared with the text for the whole.
  layout::JobCarpetLayout one;
  one.rolls.resize(1);
  one.whole.rules.roll = 2304;
  one.whole.length = 1920;
  one.rolls[0].layout = one.whole;
  // A layout is current only when its stamp matches the plan in both change count and settings in
  // force. This stamp is built from the editor itself, so it matches; the copies made further down
  // each spoil one half.
  const screen::LayoutStamp now{js.editor->change_count,
                                plan::editor_settings_in_force(*js.editor)};
  ui::JobSummaryLine line = job_summary_line(js, LatestLayout{&one, now}, 3);
  EXPECT_EQ(line.main, layout::area_sy_text(one.whole));
  EXPECT_FALSE(line.updating);
  EXPECT_EQ(line.warning, "3 to look at");

  layout::JobCarpetLayout two = one;
  two.rolls.push_back(one.rolls[0]);
  two.rolls[1].layout.rules.roll = 2880;
  two.rolls[1].layout.length = 2304;
  // The whole still describes only the 12'0 by 10'0 piece here. The 33.33 can therefore only come
  // from adding the rolls, each at its own width: 13.33 and 20.00.
  EXPECT_EQ(job_summary_line(js, LatestLayout{&two, now}, 0).main, "33.33 SY");
  // The last argument is the number of things to look at; 0 gives no warning at all, not a text
  // with a zero in it.
  EXPECT_EQ(job_summary_line(js, LatestLayout{&two, now}, 0).warning, std::nullopt);

  screen::LayoutStamp older = now;
  // Being one off in the change count is enough to show the line as updating, even with equal
  // settings.
  older.revision += 1;
  EXPECT_TRUE(job_summary_line(js, LatestLayout{&one, older}, 0).updating);
  screen::LayoutStamp other = now;
  // The change count matches again here, and one inch (16 sixteenths) of difference in the wall
  // setting is enough by itself.
  other.settings.wall += 16;
  EXPECT_TRUE(job_summary_line(js, LatestLayout{&one, other}, 0).updating);
}

// The picks are left set on top of each other on purpose, to show which rule comes first: drawing
// by wall, then a door still in the plan, then picked rooms, then a picked flight, and "Job" when
// none of them applies. A pick that finds nothing is passed over and does not blank the title.
TEST(PropertiesTitle, ByTheFirstRuleThatFindsItsItem) {
  screen::JobScreen js = open_screen();
  EXPECT_EQ(properties_title(js), "Job");
  js.picked_rooms.ids = {"D1"};
  EXPECT_EQ(properties_title(js), "Den");
  // The picked ids may mix rooms and flights, so the title counts them by kind: two rooms and one
  // flight from three ids.
  js.picked_rooms.ids = {"D1", "ST1", "LS1"};
  EXPECT_EQ(properties_title(js), "2 rooms and 1 flight");
  js.picked_rooms.ids = {"D1"};
  js.picked_door = screen::OpeningRef{"gone", "O1", 0, canvas::door_measured, 0};
  EXPECT_EQ(properties_title(js), "Den") << "a door whose room left the plan";
  js.picked_flight = "Hall \u00b7 closet";
  EXPECT_EQ(properties_title(js), "Den") << "a picked room comes before a picked flight";
  js.picked_rooms.ids.clear();
  EXPECT_EQ(properties_title(js), "Hall, closet") << "the picked flight, dots as commas";
  js.picked_flight.reset();
  // D1 is picked again so that the door's title below is seen to win over a picked room.
  js.picked_rooms.ids = {"D1"};

  // A door of the plan, then the same door as a doorwall.
  plan::Plan& plan = js.editor->plan;
  std::optional<screen::OpeningRef> door;
  std::string room;
  // Takes the first door in the plan, whichever room has it, so the test doesn't depend on the
  // fixture's order. Both loops stop once door is set, which leaves room holding the name that
  // goes with it.
  for (std::size_t g = 0; g < plan.groups.size() && !door; ++g) {
    for (std::size_t r = 0; r < plan.groups[g].rooms.size() && !door; ++r) {
      if (plan.groups[g].rooms[r].doors.empty()) continue;
      door = canvas::measured_opening_ref(plan.groups, g, r, 0);
      room = plan.groups[g].rooms[r].name;
    }
  }
  ASSERT_TRUE(door.has_value()) << "the fixture has a door";
  js.picked_door = door;
  EXPECT_EQ(properties_title(js), "Door, " + room);
  // Turns the reference back into indexes so the plan's own door can be changed. The picked
  // reference stays as it was, so the new title shows that the kind is read from the plan on each
  // call.
  const std::optional<canvas::DoorAt> at = canvas::find_opening_by_ref(plan, *door);
  ASSERT_TRUE(at.has_value());
  plan.groups[at->group].rooms[at->room].doors[at->door].kind = job::DoorKind::doorwall;
  EXPECT_EQ(properties_title(js), "Doorwall, " + room);

  js.by_wall = screen::ByWallSession{};
  EXPECT_EQ(properties_title(js), "By wall");
  js.by_wall.reset();
  // The room and door are still picked, but without an editor there is no plan to look them up in.
  js.editor.reset();
  EXPECT_EQ(properties_title(js), "Job") << "no plan";
}

// The program's own parts: while a room is drawn wall by wall the body is
// the tool's panel, and its choices reach the tool.
TEST_F(Inspector, WhileARoomIsDrawnWallByWallTheBodyIsTheToolsPanel) {
  commands::start_draw_by_wall(js);
  const screen::JobFrameParts program = job_frame_parts();
  // Like the fixture's frame(), but it draws through the program's own inspector part, so neither
  // the fixture's parts nor its recording host is involved.
  const auto program_frame = [&] {
    ui.frame([&](ui::FrameContext& ctx) {
      ImGui::SetNextWindowPos({rect.left, rect.top});
      ImGui::SetNextWindowSize({rect.width(), rect.height()});
      ImGui::Begin("inspector", nullptr, ImGuiWindowFlags_NoDecoration);
      program.inspector(js, ctx, {ui.look, js.theme, ui::ThemeKind::light, rect, 12, 500});
      ImGui::End();
    });
  };
  program_frame();
  ASSERT_NE(node(AccessRole::group, "draw walls"), nullptr);
  EXPECT_NE(node(AccessRole::label, "By wall"), nullptr);
  const ui::AccessNode* open = node(AccessRole::segment, "Open floor, no wall");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(node(AccessRole::group, "picked details"), nullptr);
  // The rect is copied because the node belongs to the frame just drawn, and the frames below draw
  // the panel again.
  const ui::Rect r = open->rect;
  ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  program_frame();
  ui.mouse_down[0] = true;
  program_frame();
  ui.mouse_down[0] = false;
  program_frame();
  EXPECT_TRUE(js.by_wall->open_floor);
}

TEST_F(Inspector, TheSummarysHeightsAndItsBottomPanel) {
  // The height is stored before the first frame, as if left from earlier use. It asks for 400, but
  // the 600 points under the header allow 0.45 of that room, so the body gets 270 and the group
  // 302.
  ui::store_number(ui.ctx.memory, ui::job_summary_height_id(ui::id("inspector")), 400);
  frame();
  EXPECT_EQ(height_of("job summary"), 302) << "a body of 270 under the 32 of the fold";
  EXPECT_NE(node(AccessRole::heading, "Properties \u2013 Job"), nullptr);
}

// Narrower (320) than it may grow (500), the panel keeps the job panel's
// empty notes card inside its own area: a card widened by the difference
// had its words cut at the panel's edge.
TEST_F(Inspector, ANarrowedPanelKeepsTheEmptyNotesCardInside) {
  // The real job panel is put in as the part, since the card under test is drawn by it. It gets
  // the same arguments as the panel, including the room to grow to 500.
  parts.job_panel = [&](screen::JobScreen& s, ui::FrameContext& ctx, const screen::PanelArgs& args,
                        bool picked, bool plan_record) {
    jobpanel::job_panel(s, ctx, args, host, picked, plan_record);
  };
  // Clears the notes so the panel has the empty card to show.
  plan::edit::set_job_notes(*js.editor, {});
  frame();
  const ui::AccessNode* card = node(AccessRole::group, "No notes yet");
  ASSERT_NE(card, nullptr);
  EXPECT_GE(card->rect.left, rect.left);
  EXPECT_LE(card->rect.right, rect.right) << "the card runs out of the panel";
}

TEST_F(Inspector, OnlyALeftoverWallPickedShowsTheJobRowWhichClearsIt) {
  js.picked_leftover_wall = screen::LeftoverWallPick{"D1", {0, 0}, {16, 0}};
  frame();
  ASSERT_NE(node(AccessRole::button, "Job"), nullptr);
  EXPECT_EQ(node(AccessRole::group, "job panel"), nullptr);
  press(node(AccessRole::button, "Job")->rect);
  EXPECT_FALSE(js.picked_leftover_wall.has_value());
  // The press clears the pick, but what the panel shows was settled while the wall was still
  // picked. One more frame is needed before the job panel takes the place of the row.
  frame();
  EXPECT_EQ(node(AccessRole::button, "Job"), nullptr);
  EXPECT_NE(node(AccessRole::group, "job panel"), nullptr) << "the job panel, from the next frame";
}

TEST_F(Inspector, OpeningTheSummaryOverAnOpenSectionCommitsAndClosesIt) {
  js.customer_form_open = true;  // the customer section
  frame();
  // The open section holds the summary folded, so only its 32-point fold row is left.
  EXPECT_EQ(height_of("job summary"), 32) << "folded while a section is open";
  press(node(AccessRole::button, "Job summary")->rect);
  // The three frames of the press together commit just once. What was typed in the section goes to
  // the host and the section closes, so opening the summary doesn't drop it.
  EXPECT_EQ(host.commits.size(), 1u);
  EXPECT_FALSE(screen::job_panel_form_open(js));
  frame();
  EXPECT_GT(height_of("job summary"), 32) << "open from the next frame";
}

TEST_F(Inspector, EachPickContextKeepsItsOwnFold) {
  // The body's height is known only after it has been drawn, so early frames can move the button.
  // Pressing before it settles could miss it.
  for (int i = 0; i < 3; ++i) frame();  // the open body's height settled
  press(node(AccessRole::button, "Job summary")->rect);
  EXPECT_FALSE(js.job_summary_open_unpicked) << "folded with nothing picked";
  // Picking a room switches to the other fold flag, which starts out folded; the same press that
  // folded the summary before opens it here.
  js.picked_rooms.ids = {"D1"};
  frame();
  press(node(AccessRole::button, "Job summary")->rect);
  EXPECT_TRUE(js.job_summary_open_picked) << "opened with a room picked";
  EXPECT_FALSE(js.job_summary_open_unpicked);
  js.picked_rooms.ids.clear();
  frame();
  EXPECT_EQ(height_of("job summary"), 32) << "the choice last made with nothing picked";
}

TEST_F(Inspector, AFlippingBodyIsDiscardedAtMostOncePerFrameAndNotAfterTheThird) {
  int calls = 0;
  parts.job_summary_body = [&](screen::JobScreen&, ui::FrameContext&, const screen::PanelArgs&) {
    // Each call gives a different height from the call before, 320 then 300 and so on, so the
    // measured height never agrees with the last one.
    ImGui::Dummy({10, ++calls % 2 == 0 ? 300.0f : 320.0f});
  };
  std::vector<bool> discarded;
  for (int i = 0; i < 8; ++i) {
    frame();
    discarded.push_back(ui.ctx.discard_reason.has_value());
    if (ui.ctx.discard_reason) {
      EXPECT_EQ(*ui.ctx.discard_reason, "the job summary's height changed");
    }
  }
  // Three frames are discarded to be laid out again, then the panel puts up with the wrong height.
  // Without that limit a body like this one would have every frame thrown away.
  EXPECT_EQ(discarded, (std::vector<bool>{true, true, true, false, false, false, false, false}));
}

TEST_F(Inspector, TheCustomerFootTakesItsMeasuredHeightUpToItsLimit) {
  js.picked_rooms.ids = {"D1"};
  parts.customer_section = [](screen::JobScreen&, ui::FrameContext&, const screen::PanelArgs&) {
    ImGui::Dummy({10, 90});
  };
  frame();
  // The first frame has no measured height for the foot, so it is discarded; the second uses the
  // 90 it measured.
  EXPECT_EQ(ui.ctx.discard_reason, "the customer row's height changed");
  frame();
  EXPECT_NEAR(height_of("customer foot"), 90, 0.5f);
  // The stored height and the section's own height are both 2000, so only the limit can hold the
  // foot under 600 and leave room for the picked details above.
  ui::store_number(ui.ctx.memory, ui::customer_foot_id(ui::id("inspector")), 2000);
  parts.customer_section = [](screen::JobScreen&, ui::FrameContext&, const screen::PanelArgs&) {
    ImGui::Dummy({10, 2000});
  };
  frame();
  EXPECT_LT(height_of("customer foot"), 600) << "held to the limit; it scrolls inside";
  EXPECT_NE(node(AccessRole::group, "picked details"), nullptr);
}

// Through the job screen's frame with the App's parts and host.
class PropertiesFrame : public ::testing::Test {
 protected:
  PropertiesFrame() {
    ui.own_window = false;
    js.picked_rooms.ids = {"D1"};
    // The room's name field, being typed into while D1 is the one picked.
    PropertiesParts properties;
    properties.picked_item_details = [this](screen::JobScreen& screen, ui::FrameContext&,
                                            const screen::PanelArgs&) {
      // Acts as a name field that is still being typed into: each drawn frame sets the rename
      // again, as long as typing is true and D1 is the only pick. Both are read at draw time, so a
      // test can change them between frames.
      if (typing && screen.picked_rooms.ids == std::vector<std::string>{"D1"}) {
        screen.pending_rename = screen::PendingRename{"D1", "Office"};
      }
    };
    parts = job_frame_parts(properties);
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  }

  ui::test::UiHarness ui;
  screen::JobScreen js = open_screen();
  screen::JobFrameParts parts;
  bool typing = true;
};

TEST_F(PropertiesFrame, ARenameStaysPendingWhileItsRoomStaysPickedAndIsAppliedOnAnotherPick) {
  // The rename must last over several frames without reaching the plan; applying it in each one
  // would add an undo step per frame.
  for (int i = 0; i < 3; ++i) {
    frame();
    EXPECT_TRUE(js.pending_rename.has_value()) << "frame " << i;
    EXPECT_TRUE(js.editor->undo_steps.empty()) << "not applied while D1 stays picked";
  }
  EXPECT_NE(ui.ctx.find_node(AccessRole::heading, "Properties \u2013 Den"), nullptr);
  // Typing stops along with the new pick, so nothing sets the rename again after it has been
  // applied to D1. It goes to the room it names, not to D2, which is picked by then.
  typing = false;
  js.picked_rooms.ids = {"D2"};
  frame();
  EXPECT_EQ(plan::room_name_for_id(*js.editor, "D1"), "Office");
  EXPECT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_FALSE(js.pending_rename.has_value());
}

TEST_F(PropertiesFrame, HidingPropertiesAppliesAHalfTypedName) {
  frame();
  frame();
  ASSERT_TRUE(js.pending_rename.has_value());
  const ui::AccessNode* hide = ui.ctx.find_node(AccessRole::button, "Hide Properties");
  ASSERT_NE(hide, nullptr);
  const ui::Rect r = hide->rect;
  // D1 is still picked and still being typed into, so it is hiding the panel, not a new pick, that
  // has to apply the name. Once hidden, the panel's body isn't there to do it later.
  ui.click(r, [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  EXPECT_TRUE(js.properties_shut);
  EXPECT_EQ(plan::room_name_for_id(*js.editor, "D1"), "Office") << "kept: applied first";
}

}  // namespace
}  // namespace plyfold::app
