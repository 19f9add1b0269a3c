// Several picked rooms in Properties: the summary line, "Selected", Merge
// and Cut out with their hovers; and the Edit parts card at the panel's
// top while a merged room's parts are edited.
#include "app/props/picked/several_rooms.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "app/props/rows/merge_rows.hpp"
#include "app/props/rows/split_note.hpp"
#include "panel_harness.hpp"
#include "plan/edit/shapes/reshape.hpp"
#include "plan/rebuild/merged_porch_fixtures.hpp"

namespace plyfold::app::props {
namespace {

using ui::AccessRole;

// Each pair becomes one room of group 0: its area in hundredths of a square foot, and whether it
// is a flight. {3907, true} gives 39.07 SF with stairs set; a default PlanStairs is enough to make
// the room count as a flight.
plan::Plan plan_of(std::vector<std::pair<std::int64_t, bool>> rooms) {
  plan::Plan plan;
  plan.groups.emplace_back();
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    plan::PlanRoom room;
    room.id = "R" + std::to_string(i);
    room.area_hundredths = rooms[i].first;
    if (rooms[i].second) room.stairs = plan::PlanStairs{};
    plan.groups[0].rooms.push_back(room);
  }
  return plan;
}

// The refs follow the room order of group 0, the one group plan_of fills.
std::vector<plan::RoomRef> all_of(const plan::Plan& plan) {
  std::vector<plan::RoomRef> refs;
  for (std::size_t r = 0; r < plan.groups[0].rooms.size(); ++r) refs.push_back({0, r});
  return refs;
}

// Flights are counted apart from rooms, but their area goes into the same sum: 20000 + 10000 +
// 7300 + 3907 = 41207 hundredths, printed as 412.07 SF. A kind with none picked is left out of the
// words.
TEST(PickedSummaryText, RoomsThenFlightsAndTheSum) {
  struct Case {
    std::vector<std::pair<std::int64_t, bool>> rooms;
    std::string_view text;
  };
  // Two areas of this size don't fit in 64 bits when added. The expected text is this same maximum
  // with its last two digits as decimals, so the sum has to stop there and not wrap round to a
  // negative number.
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  const Case cases[] = {
      {{{10000, false}, {15000, false}}, "2 rooms \u00b7 250.00 SF"},
      {{{10000, false}, {3907, true}}, "1 room and 1 flight \u00b7 139.07 SF"},
      {{{3900, true}, {3900, true}}, "2 flights \u00b7 78.00 SF"},
      {{{20000, false}, {10000, false}, {7300, false}, {3907, true}},
       "3 rooms and 1 flight \u00b7 412.07 SF"},
      {{{most, false}, {most, false}}, "2 rooms \u00b7 92233720368547758.07 SF"},
  };
  for (const Case& c : cases) {
    const plan::Plan plan = plan_of(c.rooms);
    EXPECT_EQ(picked_summary_text(plan, all_of(plan)), c.text);
  }
}

// The first flag says whether the pick is a pair that can be cut, the second whether the bigger
// room is measured. The second adds the warning that the room will no longer follow its measured
// numbers.
TEST(CutOutHelp, TheThreeHovers) {
  EXPECT_EQ(cut_out_help(false, false),
            "Pick just two rooms, one over the other, first. Hold Alt as you drag to place a room "
            "over another.");
  EXPECT_EQ(cut_out_help(true, false),
            "Cut the smaller room out of the bigger one; the smaller stays. Hold Alt as you drag "
            "to place a room over another");
  EXPECT_EQ(cut_out_help(true, true),
            "Cut the smaller room out of the bigger one; the smaller stays. The bigger one then "
            "keeps its shape as you drew it, not from its measured numbers. Hold Alt as you drag "
            "to place a room over another.");
}

class Several : public props::test::PanelHarness {
 protected:
  void SetUp() override { open(); }
};

TEST_F(Several, TheSummaryTheRoomsAndTheirButtons) {
  pick({"D1", "D2", "LS1"});
  frame();
  EXPECT_TRUE(shows("3 rooms, 304.00 SF"));
  EXPECT_NE(node(AccessRole::heading, "Selected"), nullptr);
  EXPECT_TRUE(shows("Den: 120.00 SF"));
  EXPECT_TRUE(shows("Study: 64.00 SF"));
  EXPECT_EQ(node(AccessRole::heading, "Walls"), nullptr);
  EXPECT_EQ(node(AccessRole::heading, "Doors"), nullptr);
  // Three rooms are picked and the cut needs exactly two, so the button is shut and its hover
  // tells how to pick.
  EXPECT_TRUE(node(AccessRole::button, "Cut out")->state.disabled);
  EXPECT_EQ(hover_help(AccessRole::button, "Cut out"), cut_out_help(false, false));
  EXPECT_EQ(hover_help(AccessRole::button, "Merge"),
            "Join the picked rooms into one: touching, or through a door\u00a0(Ctrl+M)");
  EXPECT_TRUE(shows("Drag any of them to move them all."));
  EXPECT_TRUE(
      shows("Arrows nudge 1\" (Shift: 1'). Delete deletes the rooms you drew. Split works "
            "on one room: select just it."));
  // The click helper returns true for a shut button as well. That nothing came of this click shows
  // in the host's calls below, which hold run_merge alone.
  ASSERT_TRUE(click(AccessRole::button, "Cut out"));
  ASSERT_TRUE(click(AccessRole::button, "Merge"));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"run_merge"}));
}

TEST_F(Several, TwoRoomsCutOutAndWhetherTheBiggerIsMeasured) {
  pick({"D2", "D1"});
  frame();
  EXPECT_FALSE(node(AccessRole::button, "Cut out")->state.disabled);
  EXPECT_EQ(hover_help(AccessRole::button, "Cut out"), cut_out_help(true, false));
  ASSERT_TRUE(click(AccessRole::button, "Cut out"));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"run_cut_out"}));

  pick({"D2", "LS1"});
  // LS1 has typed-in measurements, so this pair gets the longer hover, while the two drawn rooms
  // above got the plain one.
  EXPECT_EQ(hover_help(AccessRole::button, "Cut out"), cut_out_help(true, true));
  const auto refs = plan::walls::picked_room_refs(js.picked_rooms, js.editor->plan);
  EXPECT_TRUE(bigger_one_is_measured(js.editor->plan, js.editor->job, refs));
  pick({"D2", "D1", "LS1"});
  // LS1 is still in the pick, but with three rooms there is no single bigger one to ask about, and
  // the answer is false.
  EXPECT_FALSE(
      bigger_one_is_measured(js.editor->plan, js.editor->job,
                             plan::walls::picked_room_refs(js.picked_rooms, js.editor->plan)));
}

TEST_F(Several, TheEditPartsCardHeadsThePanel) {
  open(plan::editor_fixtures::job_with_merged_porch());
  ASSERT_EQ(plan::edit::focus_merged_room(*js.editor, "M1"), plan::RefusalCode::done);
  frame();
  EXPECT_TRUE(shows("Editing the parts of Great room"));
  EXPECT_TRUE(shows("Pick a part and resize it as before. The dashed line is the merged outline."));
  ASSERT_TRUE(click(AccessRole::button, "Done"));
  EXPECT_FALSE(js.editor->plan.focus_merge);
  frame();
  // The card goes away with the next frame drawn after Done has cleared focus_merge.
  EXPECT_FALSE(shows("Editing the parts of Great room"));

  // Done ended the first focus, so the room has to be focused again before the card can offer
  // Unmerge.
  ASSERT_EQ(plan::edit::focus_merged_room(*js.editor, "M1"), plan::RefusalCode::done);
  ASSERT_TRUE(click(AccessRole::button, "Unmerge"));
  // A job without a merges list and one with an empty list both count as having no merged rooms
  // left.
  EXPECT_FALSE(js.editor->job.merges && !js.editor->job.merges->empty());
  // The parts take over the pick from M1, which no longer exists.
  EXPECT_EQ(js.picked_rooms.ids, (std::vector<std::string>{"D3", "LS1"}));
}

TEST(SplitMeasuredNote, MeasuredShapesOnly) {
  const plan::PlanEditor editor =
      plan::editor_fixtures::open_editor(plan::editor_fixtures::job_with_merged_porch());
  struct Case {
    const char* id;
    bool shown;
  };
  for (const Case c :
       {Case{"KS1", true}, Case{"D1", false}, Case{"M1", true}, Case{"ST1", false}}) {
    const auto at = props::test::room_with_id(editor.plan, c.id);
    ASSERT_TRUE(at) << c.id;
    EXPECT_EQ(shows_split_measured_note(editor.plan.groups[at->group].rooms[at->room]), c.shown)
        << c.id;
  }
  // Being merged is not enough for the note: M1 gets it above, but this room has an empty
  // composition and nothing measured, so it doesn't.
  plan::PlanRoom drawn_merge;
  drawn_merge.merge = plan::MergeComposition{};
  EXPECT_FALSE(shows_split_measured_note(drawn_merge));
}

}  // namespace
}  // namespace plyfold::app::props
