// The stairs' pieces and top riser requests carried out on a fixture
// flight, and what the flight says of its riser.
#include "app/views/stairs_section.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/commands/typed_values.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "job/derived/room_product.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::views {
namespace {

namespace sa = props::stairs_action;

// An open job plus a laid flight written by hand, so no layout has to run. The actions are given
// the step count and splits in laid, while their results land in the job and are read back through
// splits().
struct Flight {
  screen::JobScreen js;
  std::string id;
  layout::StairLayout laid;
  Flight() {
    js.editor = plan::editor_fixtures::open_editor();
    id = js.editor->solved.flights.at(0).id;
    laid.step_count = 13;
    // A split is the step it comes after: 13 steps split at 7 make pieces of 7 and 6.
    laid.splits = {7};
  }
  // Empty when the job has no layout, when the flight has no entry, or when its entry names no
  // split. An empty vector is different: it's a stored choice of one piece.
  std::optional<std::vector<std::uint32_t>> splits() const {
    const std::optional<job::Layout>& layout = js.editor->job.layout;
    if (!layout) return std::nullopt;
    const job::RoomLayout* entry = job::find_room_layout(layout->rooms, id);
    return entry ? entry->split : std::nullopt;
  }
  std::string last_label() const { return js.editor->undo_steps.back().label; }
};

TEST(StairsPieces, CuttingAndMovingSplits) {
  struct Row {
    props::StairsPanelAction action;
    std::vector<std::uint32_t> want;
  };
  // Three pieces of 13 steps come out as 5, 4 and 4, so the splits are 5 and 9. One piece stores
  // an empty list, not nothing. Twenty is more than the steps allow and ends as 13 pieces of one
  // step, with 12 splits.
  const std::vector<Row> rows{
      {sa::SetPieceCount{3}, {5, 9}},
      {sa::SetPieceCount{1}, {}},
      {sa::SetPieceCount{20}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  for (const Row& row : rows) {
    Flight f;
    carry_out_stairs_action(f.js, f.id, f.laid, row.action);
    EXPECT_EQ(f.splits(), row.want);
    EXPECT_EQ(f.last_label().rfind("pieces on ", 0), 0u) << f.last_label();
  }
}

TEST(StairsPieces, AMoveKeepsWithinTheFlightAndStartsFromValidSplits) {
  Flight f;
  f.laid.splits = {1, 12};
  // Index 0 moved by -1 would go to step 0 and leave an empty first piece, so it stays at 1.
  carry_out_stairs_action(f.js, f.id, f.laid, sa::MoveSplit{0, -1});
  EXPECT_EQ(f.splits(), (std::vector<std::uint32_t>{1, 12})) << "the first stays after step 1";
  carry_out_stairs_action(f.js, f.id, f.laid, sa::MoveSplit{1, +1});
  EXPECT_EQ(f.splits(), (std::vector<std::uint32_t>{1, 12})) << "the last stops at step 12";

  // Splits stored for another step count: the move starts from the laid.
  Flight g;
  // This stores 12 splits made for 13 steps. With 9 steps laid and one split at 4, the move has to
  // give 4 + 1 = 5; started from the stored list it would keep splits past the flight's end.
  carry_out_stairs_action(g.js, g.id, g.laid, sa::SetPieceCount{20});
  g.laid.step_count = 9;
  g.laid.splits = {4};
  carry_out_stairs_action(g.js, g.id, g.laid, sa::MoveSplit{0, +1});
  EXPECT_EQ(g.splits(), (std::vector<std::uint32_t>{5}));

  carry_out_stairs_action(g.js, g.id, g.laid, sa::ResetPieces{});
  EXPECT_EQ(g.last_label().rfind("reset pieces on ", 0), 0u) << g.last_label();
  EXPECT_EQ(g.splits(), std::nullopt);
}

TEST(StairsPieces, TickingTheRiserOnAsksForItsHeightOnlyWhenNothingSaysIt) {
  Flight f;
  const StairsRiser before = stairs_riser_info(f.js, f.id);
  ASSERT_EQ(before.kind, StairsRiser::Kind::measured);
  carry_out_stairs_action(f.js, f.id, f.laid, sa::SetTopRiser{false});
  EXPECT_FALSE(f.js.stairs_typing) << "unticking never opens typing";
  carry_out_stairs_action(f.js, f.id, f.laid, sa::SetTopRiser{true});
  const StairsRiser after = stairs_riser_info(f.js, f.id);
  // What is expected follows from the riser's state after the tick, so this holds whether or not
  // the fixture's riser is as measured.
  EXPECT_EQ(f.js.stairs_typing.has_value(), !after.riser_as_measured && !after.top_riser);
  if (f.js.stairs_typing) {
    EXPECT_EQ(f.js.stairs_typing->stairs_id, f.id);
    EXPECT_EQ(f.js.stairs_typing->what, top_riser_typing);
  }
  carry_out_stairs_action(f.js, f.id, f.laid, sa::CancelRiserTyping{});
  EXPECT_FALSE(f.js.stairs_typing);
}

// The riser typed on its line: the section shows the text as it grows,
// and Enter puts it in as the flight's top riser.
TEST(StairsPieces, ARiserTypedOnItsLineReplacesOtherTypingAndGoesIn) {
  Flight f;
  f.js.door_typing = screen::TypedDoorValue{"2'", 0};
  f.js.typed_box = screen::TypedBox{};
  carry_out_stairs_action(f.js, f.id, f.laid, sa::StartRiserTyping{});
  EXPECT_EQ(f.js.stairs_typing, (screen::TypedStairsValue{f.id, "", top_riser_typing}));
  EXPECT_FALSE(f.js.door_typing);
  EXPECT_FALSE(f.js.typed_box);

  layout::LaidRoom stairs;
  stairs.id = f.id;
  stairs.stairs = f.laid;
  layout::CarpetLayout whole;
  whole.rooms = {stairs};
  f.js.applied_layout.layout = whole;
  f.js.stairs_typing->text = "7";
  ui::test::UiHarness ui;
  ui.frame([&](ui::FrameContext& ctx) {
    stairs_pieces_section(f.js, ctx, ui.look, ui.theme(), ui.colors(), f.id);
  });
  const bool line = std::ranges::any_of(
      ui.ctx.log, [](const ui::AccessNode& n) { return n.label.rfind("Riser height: 7", 0) == 0; });
  EXPECT_TRUE(line) << "the typed text on the riser's line";

  commands::apply_typed_stairs_value(f.js);
  EXPECT_FALSE(f.js.stairs_typing);
  EXPECT_FALSE(f.js.message_text);
  // Length counts sixteenths, so the typed 7 becomes 112.
  EXPECT_EQ(stairs_riser_info(f.js, f.id).top_riser, units::Length{7 * 16});
  // Opening the typing and showing its text add no undo step; applying the value adds the one.
  EXPECT_EQ(f.js.editor->undo_steps.size(), 1u);
}

TEST(StairsRiserInfo, NothingForAJobThatDidntOpenOrAnUnknownId) {
  screen::JobScreen js;
  EXPECT_EQ(stairs_riser_info(js, "S1").kind, StairsRiser::Kind::none);
  Flight f;
  EXPECT_EQ(stairs_riser_info(f.js, "no such flight").kind, StairsRiser::Kind::none);
}

}  // namespace
}  // namespace plyfold::app::views
