// The open job's status bar: its wording and counting rules, and the bar as
// the frame draws it.
#include "app/canvas/panes/status_bar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame_parts.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/heading.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app {
namespace {

// "All" needs at least two closed rooms and no open ones, so one closed room reads "1 room
// closes". When both counts are above zero the noun is said once: 3 and 1 give "3 rooms close, 1
// doesn't".
TEST(StatusBar, TheRoomsClosingWords) {
  struct Row {
    std::uint64_t closed, open;
    const char* text;
  };
  for (const Row row :
       {Row{0, 0, "No rooms yet"}, Row{0, 1, "1 room doesn't close"},
        Row{0, 3, "3 rooms don't close"}, Row{1, 0, "1 room closes"},
        Row{4, 0, "All 4 rooms close"}, Row{1, 1, "1 room closes, 1 doesn't"},
        Row{3, 1, "3 rooms close, 1 doesn't"}, Row{4, 2, "4 rooms close, 2 don't"}}) {
    EXPECT_EQ(canvas::rooms_closing_text(row.closed, row.open), row.text);
  }
}

// Positive degrees turn to the right and negative ones to the left. Only exactly 0 and 180 get a
// word of their own: -180 points the same way as 180 but is still worded by its side.
TEST(StatusBar, TheNorthPairsValue) {
  EXPECT_EQ(canvas::north_value_text(0), "up");
  EXPECT_EQ(canvas::north_value_text(180), "down");
  EXPECT_EQ(canvas::north_value_text(90), "90 deg right of up");
  EXPECT_EQ(canvas::north_value_text(-45), "45 deg left of up");
  EXPECT_EQ(canvas::north_value_text(-180), "180 deg left of up");
}

// The first argument is a running count that comes back one higher when the room doesn't close,
// here 4 to 5, so a caller can carry it from room to room.
TEST(StatusBar, ADrawnRoomDoesntCloseUnlessTheSolvedRoomsOrTheirPartsNameIt) {
  const std::set<std::string, std::less<>> closed{"D1", "M1", "P1"};
  job::DrawnRoom room;
  room.id = "D2";
  EXPECT_EQ(canvas::count_room_not_closing(4, room, closed), 5u);
  room.id = "P1";
  EXPECT_EQ(canvas::count_room_not_closing(4, room, closed), 4u) << "a merged room's part";
  room.id = "S1";
  // S1 isn't in the closed set either, so the flight alone keeps the count at 4.
  room.flight = job::DrawnFlight{};
  EXPECT_EQ(canvas::count_room_not_closing(4, room, closed), 4u) << "stairs are not counted";
}

TEST(StatusBar, ThePointerOnThePlanCountsUpward) {
  screen::PanZoom view;
  view.scale = 0.25f;  // four sixteenths a point: a point is a quarter inch
  view.offset = {100, 200};
  const ui::Rect plan{10, 20, 810, 620};
  // 64 points right of the origin is 256 sixteenths, 16"; 48 points below
  // it is 12" down, shown as -1'.
  const auto [x, y] = canvas::pointer_pair_values(view, plan, ImVec2{10 + 100 + 64, 20 + 200 + 48});
  EXPECT_EQ(x, units::length_text_whole_inches(256));
  EXPECT_EQ(y, units::length_text_whole_inches(-192));
  // x = 5 lies left of the plan's edge at 10. One coordinate outside is enough to turn both values
  // into dashes, though y = 300 is within the plan.
  const auto off = canvas::pointer_pair_values(view, plan, ImVec2{5, 300});
  EXPECT_EQ(off.first, "\u2014");
  EXPECT_EQ(off.second, "\u2014");
  EXPECT_EQ(canvas::pointer_pair_values(view, plan, std::nullopt).first, "\u2014");
}

TEST(StatusBar, TheHiddenNumbersHintShortensToFit) {
  // Each character counts as one unit wide, so the limits below are character counts. The middle
  // wording for 3 has 25 characters and fits in 30 but not in 20, where the 17 of the short one
  // still fit. At 5 nothing fits and there is no hint, as there is none for a count of zero.
  const auto width = [](std::string_view t) { return static_cast<float>(t.size()); };
  EXPECT_EQ(canvas::hidden_numbers_hint(1, 100, width),
            "1 number needs more room: zoom in to see it.");
  EXPECT_EQ(canvas::hidden_numbers_hint(3, 30, width), "3 numbers hidden: zoom in");
  EXPECT_EQ(canvas::hidden_numbers_hint(3, 20, width), "3 hidden: zoom in");
  EXPECT_EQ(canvas::hidden_numbers_hint(3, 5, width), std::nullopt);
  EXPECT_EQ(canvas::hidden_numbers_hint(0, 100, width), std::nullopt);
}

// Draws whole job screen frames in the test harness and reads the status bar back from the
// accessibility nodes they log, so the tests see the words a user would get.
class StatusBarFrame : public ::testing::Test {
 protected:
  StatusBarFrame() {
    js.theme = ui::test::built_in_theme();
    ui.own_window = false;
  }
  void open(job::Job job) {
    js.editor = screen::editor_from_job(job, job::Settings{}).editor;
    // The heading is worded from the editor's job, so the editor has to be in place first.
    js.heading_texts = screen::job_heading_text(js.editor->job);
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  }
  // Finds the group labelled "status" and then collects the nodes that lie within its top and
  // bottom edges. Only nodes logged after the group are seen, groups themselves are left out, and
  // left and right edges aren't compared. With no such group the list is empty.
  std::vector<std::string> labels_in_status() const {
    std::optional<ui::Rect> bar;
    std::vector<std::string> out;
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.role == ui::AccessRole::group && n.label == "status") bar = n.rect;
      if (bar && n.rect.top >= bar->top && n.rect.bottom <= bar->bottom &&
          n.role != ui::AccessRole::group) {
        out.push_back(n.label);
      }
    }
    return out;
  }
  // Compares whole labels, so a longer text that merely contains the words doesn't count.
  bool shows(std::string_view label) const {
    for (const std::string& l : labels_in_status()) {
      if (l == label) return true;
    }
    return false;
  }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  screen::JobFrameParts parts = job_frame_parts();
};

TEST_F(StatusBarFrame, AnEmptyJobShowsNoRoomsYetItsAreaAndThePairs) {
  job::Job job;
  job.case_text = "2026-10-02_lee";
  job.north = 90;
  open(job);
  frame();
  EXPECT_TRUE(shows("No rooms yet"));
  EXPECT_TRUE(shows("0.00 SF"));
  EXPECT_TRUE(shows("X \u2014")) << "no pointer over the plan";
  EXPECT_TRUE(shows("Snap 1\""));
  EXPECT_TRUE(shows("North 90 deg right of up"));
}

TEST_F(StatusBarFrame, AJobThatDidntOpenShowsOnlyItsProblems) {
  // No job is opened, so there is no editor. The exact list below shows that the area, the room
  // count and the pairs all stay away, and not just that the problems appear.
  js.solver_problem_count = 2;
  frame();
  EXPECT_EQ(labels_in_status(), (std::vector<std::string>{"2 problems stop the plan"}));
}

TEST_F(StatusBarFrame, TheQuoteViewShowsNoPairs) {
  open(plan::editor_fixtures::open_job());
  js.quote_view = true;
  frame();
  for (const std::string& l : labels_in_status()) {
    // rfind with position 0 can only match at the very start, so it returns 0 exactly when the
    // label begins with these characters.
    EXPECT_NE(l.rfind("X ", 0), 0u) << l;
    EXPECT_NE(l.rfind("Snap ", 0), 0u) << l;
  }
}

TEST_F(StatusBarFrame, AClickOnTheAreaCopiesIt) {
  open(plan::editor_fixtures::open_job());
  frame();
  const std::string area = js.editor->plan.total_sf_text + " SF";
  std::optional<ui::Rect> r;
  for (const ui::AccessNode& n : ui.ctx.log) {
    // The role matters as well as the text: a link is what makes the area something to click. Its
    // place is known only after a frame has been drawn.
    if (n.label == area && n.role == ui::AccessRole::link) r = n.rect;
  }
  ASSERT_TRUE(r) << "the area is a copyable value";
  ui.click(*r, [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  EXPECT_EQ(ui.clipboard, area);
  EXPECT_EQ(js.message_text, "Copied " + area);
}

TEST_F(StatusBarFrame, TheNumbersSwitchMovesHereWhenTheViewRowIsCrowded) {
  open(plan::editor_fixtures::open_job());
  frame();
  frame();
  EXPECT_FALSE(js.numbers_crowded);
  EXPECT_FALSE(shows("Running"));
  EXPECT_FALSE(shows("Fit plan"));

  // Crowding is found while a frame is drawn, so the narrow window takes two frames: the first
  // sets the flag and asks for a repaint, and the second draws the switch in the bar.
  ui.screen = {0, 0, 820, 920};
  frame();
  EXPECT_TRUE(js.numbers_crowded);
  EXPECT_TRUE(ui.ctx.repaint.now) << "the flip asks for the frame that settles it";
  frame();
  EXPECT_TRUE(shows("Running"));
  EXPECT_TRUE(shows("Wall lengths"));
  EXPECT_TRUE(shows("Fit plan"));

  // The bar's switch runs the same command as the row's.
  const ui::AccessNode* walls = ui.ctx.find_node(ui::AccessRole::segment, "Wall lengths");
  ASSERT_TRUE(walls);
  ui.click(walls->rect,
           [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  EXPECT_EQ(js.numbers_mode, 1);
}

TEST_F(StatusBarFrame, TheRoomCountIsKeptUntilThePlanChanges) {
  open(plan::editor_fixtures::open_job());
  frame();
  ASSERT_TRUE(js.room_closing);
  EXPECT_EQ(js.room_closing->revision, js.editor->change_count);
  // 99 can't come from counting this job's rooms, so seeing it after the frame proves that nothing
  // was recounted.
  js.room_closing->closed = 99;  // a stale count shows until the plan moves on
  frame();
  EXPECT_EQ(js.room_closing->closed, 99u);
  // The kept revision now differs from the editor's change count, and that mismatch alone brings a
  // new count, although the plan itself hasn't changed.
  js.room_closing->revision += 1;
  frame();
  EXPECT_NE(js.room_closing->closed, 99u);
}

}  // namespace
}  // namespace plyfold::app
