// The picked room's "More" fold: its open state kept across picks, the
// placement rows with Turn, the start corner row and note, the
// assumptions cut to two lines, and Cut hole; headless with the real
// fonts.
#include "app/props/picked/more_fold.hpp"

#include <gtest/gtest.h>

#include "app/commands/command_notes.hpp"
#include "app/props/inch_length.hpp"
#include "app/props/rows/placement_rows.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/fields/clamped_label.hpp"
#include "panel_harness.hpp"
#include "plan/rebuild/merged_porch_fixtures.hpp"

namespace plyfold::app::props {
namespace {

using test_lengths::inch;
using ui::AccessRole;

TEST(PlacementTexts, EachKindsWords) {
  EXPECT_EQ(placement_texts(plan::PlanGroupKind::anchor).value, "The plan's start");
  EXPECT_EQ(placement_texts(plan::PlanGroupKind::merged).value, "By its parts");
  EXPECT_EQ(placement_texts(plan::PlanGroupKind::unplaced).value, "Not yet");
  EXPECT_EQ(placement_texts(plan::PlanGroupKind::stairs).help,
            "Its numbers give no spot for it: drag it where it goes.");
  const geom::PlanPoint origin{1000, 2000};
  // The point is 144 inches from the origin along X and 36 along Y, shown as 12'0 and -3'0: the Y
  // offset is given with its sign turned. The origin isn't zero, so texts made from the bare point
  // would fail.
  const StartOffsets offsets =
      start_offset_texts({origin.x + 144 * inch, origin.y + 36 * inch}, origin);
  EXPECT_EQ(offsets.x, "12'0");
  EXPECT_EQ(offsets.y, "-3'0");
  // The distance from -most to most doesn't fit in a Length, so it has to stop at the largest
  // value instead of wrapping round.
  const auto most = std::numeric_limits<units::Length>::max();
  EXPECT_EQ(start_offset_texts({most, -most}, {-most, most}).x,
            units::length_text_whole_inches(most))
      << "saturates";
}

TEST(PlacementRows, AHandPlacedSectionsStartAndTurn) {
  ui::test::UiHarness ui;
  plan::PlanGroup group;
  group.kind = plan::PlanGroupKind::placed;
  group.source_id = "A";
  group.start_point.at = {144 * inch, 36 * inch};
  for (const auto& [turn, degrees] : {std::pair{job::QuarterTurn::deg0, "Turned: 0\u00b0"},
                                      std::pair{job::QuarterTurn::deg90, "Turned: 90\u00b0"}}) {
    group.turn = turn;
    ui.frame([&](ui::FrameContext& ctx) {
      placement_rows(ctx, ui.look, ui.theme(), ui.colors(), ui::id("side"), {}, group);
    });
    EXPECT_NE(ui.ctx.find_node(AccessRole::label, "Start A X: 12'0"), nullptr);
    EXPECT_NE(ui.ctx.find_node(AccessRole::label, "Start A Y: -3'0"), nullptr);
    EXPECT_NE(ui.ctx.find_node(AccessRole::label, degrees), nullptr);
    EXPECT_NE(ui.ctx.find_node(AccessRole::button, "Turn"), nullptr);
  }
  // The start point and source id stay set from above; the change of kind alone takes the Turn
  // button away.
  group.kind = plan::PlanGroupKind::anchor;
  ui.frame([&](ui::FrameContext& ctx) {
    placement_rows(ctx, ui.look, ui.theme(), ui.colors(), ui::id("side"), {}, group);
  });
  EXPECT_NE(ui.ctx.find_node(AccessRole::label, "Placed: The plan's start"), nullptr);
  EXPECT_EQ(ui.ctx.find_node(AccessRole::button, "Turn"), nullptr);
}

TEST(ClampedLines, TwoLinesAtMostTheCutOneEndingInAnEllipsis) {
  ImFont* font = ui::test::SharedFonts::get().atlas.Fonts[0];
  const std::string longer =
      "The north wall was taken as square to the east one since no diagonal was measured across "
      "the room, and the closet's depth was read from the sheet's margin note.";
  // The text needs more than two lines at a width of 200, so the second line is shortened to make
  // room for the ellipsis.
  const ui::ClampedLines cut = ui::clamped_lines(font, longer, 200, 2);
  ASSERT_EQ(cut.lines.size(), 2u);
  EXPECT_TRUE(cut.cut);
  EXPECT_TRUE(cut.lines[1].ends_with("\u2026")) << cut.lines[1];
  const ui::ClampedLines whole = ui::clamped_lines(font, "Square corners.", 200, 2);
  EXPECT_EQ(whole.lines, (std::vector<std::string>{"Square corners."}));
  EXPECT_FALSE(whole.cut);
}

// The harness's frame(), click() and hover_help() go through the virtual draw(), so overriding it
// makes them work on the fold alone. A test that needs another job calls open(job) again; that
// replaces the whole screen, picks included, so pick() has to come after it.
class More : public props::test::PanelHarness {
 protected:
  void SetUp() override { open(); }
  // The fold alone, at the top of the side panel, its requests kept.
  void draw(ui::FrameContext& ctx) override {
    ImGui::SetCursorScreenPos({1000, 40});
    ImGui::BeginChild("side", {320, 860}, false);
    // A click() draws four frames. Clearing the requests in each one and counting them below keeps
    // a request from an earlier frame without counting it twice.
    requests = PanelRequests{};
    const screen::PanelArgs args{ui.look, js.theme, ui::ThemeKind::light, rect, 12, 500};
    // front() needs at least one picked id, so each test picks before its first frame. An id that
    // isn't in the plan draws no fold.
    const auto at = props::test::room_with_id(js.editor->plan, js.picked_rooms.ids.front());
    if (at) more_fold(js, ctx, {args, ui::id("picked details")}, host, *at, requests);
    if (requests.cut_hole) ++cut_holes;
    if (requests.turn) ++turns;
    ImGui::EndChild();
  }
  PanelRequests requests;
  int cut_holes = 0;
  int turns = 0;
  // The click draws its own frames, so only a pick has to come first. The open state is read from
  // the UI memory, which open() doesn't reset.
  void open_fold() {
    ASSERT_TRUE(click(AccessRole::heading, "More about this room"));
    ASSERT_TRUE(ui::picked_more_open(ui.ctx.memory));
  }
};

TEST_F(More, OpenForEveryRoomWithItsPlacementAndStartCorner) {
  pick({"D1"});
  // node() and shows() read the log of the last frame drawn, so a new pick shows only after
  // another frame.
  frame();
  EXPECT_EQ(node(AccessRole::heading, "Placement"), nullptr) << "shut at first";
  open_fold();
  EXPECT_TRUE(shows("Placed: By you, not measured"));
  EXPECT_TRUE(shows("Numbers count from: Corner 1"));
  EXPECT_EQ(node(AccessRole::heading, "Assumptions"), nullptr);
  EXPECT_NE(node(AccessRole::button, "Cut hole"), nullptr);
  ASSERT_TRUE(click(AccessRole::button, "Turn"));
  EXPECT_EQ(turns, 1);

  // The fold isn't clicked again for this room: its open state belongs to the panel, not to D1.
  pick({"KS1"});
  frame();
  EXPECT_NE(node(AccessRole::heading, "Placement"), nullptr) << "still open for another room";
  EXPECT_TRUE(shows("Numbers count from: Measured start"));
  EXPECT_FALSE(shows("Counted from your corner, not the measured one."));
  EXPECT_EQ(node(AccessRole::button, "Measured start"), nullptr);
}

TEST_F(More, AMovedStartIsNotedAndAMergedRoomIsPlacedByItsParts) {
  job::Job job = plan::editor_fixtures::job_with_merged_porch();
  // This start for KS1 is what brings the note and the button; in the test above KS1 counts from
  // its measured start and shows neither.
  job.starts = std::vector<job::Start>{{"KS1", 2, std::nullopt}};
  open(job);
  pick({"KS1"});
  open_fold();
  EXPECT_TRUE(shows("Counted from your corner, not the measured one."));
  EXPECT_NE(node(AccessRole::button, "Measured start"), nullptr);
  pick({"M1"});
  frame();
  EXPECT_TRUE(shows("Placed: By its parts"));
  EXPECT_EQ(node(AccessRole::button, "Measured start"), nullptr);
}

TEST_F(More, ALongAssumptionIsCutAndWholeOnHover) {
  ASSERT_FALSE(js.editor->plan.groups.empty());
  pick({"D1"});
  const auto at = props::test::room_with_id(js.editor->plan, "D1");
  const std::string longer =
      "The north wall was taken as square to the east one since no diagonal was measured across "
      "the room, and the closet's depth was read from the sheet's margin note.";
  // Written straight into the open plan, so it has to come after open(), which builds a new
  // editor.
  js.editor->plan.groups[at->group].rooms[at->room].assumption_texts = {longer, "Square."};
  open_fold();
  EXPECT_NE(node(AccessRole::heading, "Assumptions"), nullptr);
  // The node is found by the whole text although its drawn lines are cut. The short text fits, so
  // it gets no tooltip.
  EXPECT_EQ(hover_help(AccessRole::label, longer), longer);
  EXPECT_EQ(hover_help(AccessRole::label, "Square."), std::nullopt);
}

TEST_F(More, CutHoleAsksForAHoleOrSaysWhyNot) {
  pick({"D1"});
  open_fold();
  ASSERT_TRUE(click(AccessRole::button, "Cut hole"));
  EXPECT_EQ(cut_holes, 1);

  // Off the plan, the hole can't be placed: shut, with the reason.
  js.quote_view = true;
  frame();
  ASSERT_TRUE(node(AccessRole::button, "Cut hole"));
  EXPECT_TRUE(node(AccessRole::button, "Cut hole")->state.disabled);
  EXPECT_EQ(hover_help(AccessRole::button, "Cut hole"), commands::go_to_plan_text);
  // click() returns true for a shut button too, since it only reports that the node was found. The
  // count staying at 1 shows that nothing was asked for.
  ASSERT_TRUE(click(AccessRole::button, "Cut hole"));
  EXPECT_EQ(cut_holes, 1);
}

}  // namespace
}  // namespace plyfold::app::props
