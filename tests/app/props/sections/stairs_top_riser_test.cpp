// The stairs' top riser section drawn headless: what it shows
// for each view of the stairs, and the one action it answers for a click.
#include "app/props/sections/stairs_top_riser.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/core/ui_harness.hpp"
#include "layout/drafts/queries.hpp"

namespace plyfold::app::props {
namespace {

using ui::AccessRole;

// Keeps what the panel is drawn from (view, riser and typing) and the last action it gave. Actions
// are not applied to view, so a test can click several times starting from the same state.
struct StairsPanel {
  ui::test::UiHarness h;
  StairsPiecesView view;
  RiserFacts riser;
  // No value means the riser height isn't being typed. An empty string would still count as
  // typing.
  std::optional<std::string> typing;
  StairsPanelAction answer = stairs_action::Nothing{};

  StairsPanel() {
    // An empty list is a flight with no splits, cut as one piece. No list at all is a different
    // state, in which the panel draws nothing.
    view.splits = std::vector<std::uint32_t>{};
    view.step_count = 13;
    view.piece_limit = 3;
  }
  void draw(ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({100, 40});
    ImGui::BeginChild("stairs", {340, 860}, false, ImGuiWindowFlags_NoScrollbar);
    // Each drawing overwrites answer, so after several frames it holds what the last one gave.
    answer = stairs_top_riser_panel(
        ctx, h.look, h.theme(), h.colors(), ui::id("stairs-panel"), view, riser,
        typing ? std::optional<std::string_view>(*typing) : std::nullopt);
    ImGui::EndChild();
  }
  void frame() {
    h.frame([&](ui::FrameContext& ctx) { draw(ctx); });
  }
  // Searches the nodes of the latest frame, so draw at least one before calling it.
  const ui::AccessNode* node(AccessRole role, std::string_view label) {
    return h.ctx.find_node(role, label);
  }
  // Draws once to find where the node is now, then clicks its middle through the harness, which
  // redraws the panel and takes its answer from each drawing. A missing node fails the test and
  // counts as no action.
  StairsPanelAction click(AccessRole role, std::string_view label) {
    frame();
    const ui::AccessNode* n = node(role, label);
    EXPECT_NE(n, nullptr) << label;
    if (!n) return stairs_action::Nothing{};
    return h.click(n->rect, [&](ui::FrameContext& ctx) {
      draw(ctx);
      return answer;
    });
  }
  // Rests the pointer on the node until its hover help shows.
  bool help_shows(AccessRole role, std::string_view label, std::string_view help) {
    frame();
    const ui::AccessNode* n = node(role, label);
    if (!n) return false;
    h.move_to((n->rect.left + n->rect.right) / 2, (n->rect.top + n->rect.bottom) / 2);
    bool shown = false;
    // The hover help needs the pointer to rest for a while. Drawing stops as soon as the help
    // appears, and 45 frames without it means it isn't there.
    for (int i = 0; i < 45 && !shown; ++i) {
      h.frame([&](ui::FrameContext& ctx) {
        draw(ctx);
        shown = ctx.find_node(AccessRole::tooltip, help) != nullptr;
      });
    }
    return shown;
  }
  std::vector<std::string> chips() {
    frame();
    std::vector<std::string> out;
    // Goes one past 3, the highest limit these tests set, so a chip too many would be noticed.
    for (const std::string label : {"1", "2", "3", "4"}) {
      if (node(AccessRole::button, label)) out.push_back(label);
    }
    return out;
  }
};

// The chosen chip is the number of splits plus one: no splits means one piece, so chip 1 is
// selected. The help says "piece" for 1 and "pieces" for 3.
TEST(StairsPieces, AFlightCutWholeHasChipOneChosenWithItsHelp) {
  StairsPanel p;
  p.frame();
  const ui::AccessNode* one = p.node(AccessRole::button, "1");
  ASSERT_NE(one, nullptr);
  EXPECT_TRUE(one->state.selected);
  EXPECT_FALSE(p.node(AccessRole::button, "2")->state.selected);
  EXPECT_TRUE(
      p.help_shows(AccessRole::button, "1", "Cut the stairs' carpet into 1 piece of whole steps"));
  EXPECT_EQ(piece_count_help(3), "Cut the stairs' carpet into 3 pieces of whole steps");
}

TEST(StairsPieces, ChipsRunToThePieceLimit) {
  struct Case {
    std::uint32_t steps, limit;
    std::vector<std::string> chips;
  };
  // The number of chips follows piece_limit, down to no chips at all for a flight with no steps
  // and a limit of 0.
  const Case cases[] = {{2, 2, {"1", "2"}}, {13, 3, {"1", "2", "3"}}, {0, 0, {}}};
  for (const Case& c : cases) {
    StairsPanel p;
    p.view.step_count = c.steps;
    p.view.piece_limit = c.limit;
    EXPECT_EQ(p.chips(), c.chips) << c.steps;
  }
}

TEST(StairsPieces, TheChosenChipStoresTheLayoutsPiecesButNotTheUsers) {
  StairsPanel layouts;
  // One split makes two pieces, so chip 2 is already the chosen one in both halves of this test.
  layouts.view.splits = std::vector<std::uint32_t>{6};
  // While the pieces come from the layout, clicking the chosen chip still gives an action, which
  // lets the user fix that count as their own.
  EXPECT_EQ(layouts.click(AccessRole::button, "2"),
            StairsPanelAction(stairs_action::SetPieceCount{2}));
  EXPECT_EQ(layouts.click(AccessRole::button, "3"),
            StairsPanelAction(stairs_action::SetPieceCount{3}));

  StairsPanel yours;
  yours.view.splits = std::vector<std::uint32_t>{6};
  yours.view.pieces_are_yours = true;
  // The pieces are already the user's, so the same click would change nothing and gives no action.
  // A different chip still does.
  EXPECT_EQ(yours.click(AccessRole::button, "2"), StairsPanelAction(stairs_action::Nothing{}));
  EXPECT_EQ(yours.click(AccessRole::button, "1"),
            StairsPanelAction(stairs_action::SetPieceCount{1}));
}

TEST(StairsPieces, SplitRowsMoveTheirSplit) {
  StairsPanel p;
  p.view.splits = std::vector<std::uint32_t>{4, 8};
  p.frame();
  EXPECT_NE(p.node(AccessRole::label, "Split 1, after step 4"), nullptr);
  EXPECT_NE(p.node(AccessRole::label, "Split 2, after step 8"), nullptr);
  // Labels count splits from 1 and the action counts from 0, so "split 1" gives index 0. Down is
  // +1 and Up is -1.
  EXPECT_EQ(p.click(AccessRole::button, "Down, split 1"),
            StairsPanelAction(stairs_action::MoveSplit{0, +1}));
  EXPECT_EQ(p.click(AccessRole::button, "Up, split 2"),
            StairsPanelAction(stairs_action::MoveSplit{1, -1}));
  EXPECT_TRUE(
      p.help_shows(AccessRole::button, "Up, split 1", "Move this split one step up the stairs"));
}

// With no list of splits the whole section stays away, even with top_riser_on set, and the answer
// must still be Nothing.
TEST(StairsPieces, NoSplitsDrawNothing) {
  StairsPanel p;
  p.view.splits.reset();
  p.view.top_riser_on = true;
  p.frame();
  EXPECT_EQ(p.node(AccessRole::heading, "Top riser"), nullptr);
  EXPECT_EQ(p.node(AccessRole::label, "Top riser"), nullptr);
  EXPECT_EQ(p.node(AccessRole::button, "1"), nullptr);
  EXPECT_EQ(p.node(AccessRole::button, "Reset pieces"), nullptr);
  EXPECT_EQ(p.answer, StairsPanelAction(stairs_action::Nothing{}));
}

TEST(StairsPieces, TheRiserWordsTheNoteAndTheButton) {
  struct Case {
    std::optional<std::string> measured;
    std::optional<units::Length> typed;
    std::string tick;
    std::optional<std::string> note;
    std::optional<std::string> button;
  };
  // A measured height wins over a typed one: the first row has 7 1/4" measured and 128 typed, and
  // shows 7 1/4" with no button for typing. Lengths are in sixteenths of an inch, so 128 / 16 = 8"
  // in the second row.
  const Case cases[] = {
      {"7 1/4\"", 128, "Add top riser: 7 1/4\"", "Riser 7 1/4\", as measured.", std::nullopt},
      {std::nullopt, 128, "Add top riser: 8\"", "Typed by you: not measured.", "Riser height: 8\""},
      {std::nullopt, std::nullopt, "Add top riser", std::nullopt, "Type riser height"},
  };
  for (const Case& c : cases) {
    StairsPanel p;
    // RiserFacts takes the typed height first, the other way round from the columns of Case.
    p.riser = {c.typed, c.measured};
    p.frame();
    EXPECT_NE(p.node(AccessRole::check_box, c.tick), nullptr) << c.tick;
    if (c.note) {
      EXPECT_NE(p.node(AccessRole::label, *c.note), nullptr) << c.tick;
    }
    // Checked for every row, so the note must also be absent where it doesn't apply. An empty
    // optional compares unequal to the text.
    EXPECT_EQ(p.node(AccessRole::label, "Typed by you: not measured.") != nullptr,
              c.note == "Typed by you: not measured.")
        << c.tick;
    // Either wording counts as the button, so a row that expects none fails on both.
    const bool button = p.node(AccessRole::button, "Type riser height") != nullptr ||
                        p.node(AccessRole::button, "Riser height: 8\"") != nullptr;
    EXPECT_EQ(button, c.button.has_value()) << c.tick;
    if (c.button) {
      EXPECT_EQ(p.click(AccessRole::button, *c.button),
                StairsPanelAction(stairs_action::StartRiserTyping{}));
    }
  }
}

TEST(StairsPieces, TickedWithNoRiserHeightWarns) {
  StairsPanel p;
  p.view.top_riser_on = true;
  p.frame();
  EXPECT_NE(p.node(AccessRole::label, no_riser_text), nullptr);
  // The box answers with the opposite of what view says: ticked gives false, and unticked, below,
  // gives true.
  EXPECT_EQ(p.click(AccessRole::check_box, "Add top riser"),
            StairsPanelAction(stairs_action::SetTopRiser{false}));

  StairsPanel off;
  off.frame();
  EXPECT_EQ(off.node(AccessRole::label, no_riser_text), nullptr);
  EXPECT_EQ(off.click(AccessRole::check_box, "Add top riser"),
            StairsPanelAction(stairs_action::SetTopRiser{true}));
}

TEST(StairsPieces, CutInCountsThePiecesAndWhoseTheyAre) {
  // The first argument is the number of splits, so the text shows one more: 0 splits is "1 piece"
  // and 2 splits is "3 pieces".
  EXPECT_EQ(cut_in_text(0, false), "1 piece (Plyfold Pro's)");
  EXPECT_EQ(cut_in_text(1, true), "2 pieces (yours)");
  EXPECT_EQ(cut_in_text(2, false), "3 pieces (Plyfold Pro's)");

  StairsPanel first;
  first.frame();
  EXPECT_NE(first.node(AccessRole::label, "Cut in: 1 piece (Plyfold Pro's)"), nullptr);
  // With the layout's own pieces there is nothing to go back to. The button stays in place,
  // disabled, and its hover help still explains why.
  const ui::AccessNode* reset = first.node(AccessRole::button, "Reset pieces");
  ASSERT_NE(reset, nullptr);
  EXPECT_TRUE(reset->state.disabled);
  EXPECT_TRUE(first.help_shows(AccessRole::button, "Reset pieces", nothing_to_put_back_text));
  EXPECT_EQ(first.click(AccessRole::button, "Reset pieces"),
            StairsPanelAction(stairs_action::Nothing{}));

  StairsPanel yours;
  yours.view.splits = std::vector<std::uint32_t>{6};
  yours.view.pieces_are_yours = true;
  yours.frame();
  EXPECT_FALSE(yours.node(AccessRole::button, "Reset pieces")->state.disabled);
  EXPECT_EQ(yours.click(AccessRole::button, "Reset pieces"),
            StairsPanelAction(stairs_action::ResetPieces{}));
}

TEST(StairsPieces, RiserTypingShowsTheCardAndCancel) {
  StairsPanel p;
  p.typing = "7";
  p.frame();
  // The typed text is followed by U+258F, a thin bar drawn as the caret.
  EXPECT_NE(p.node(AccessRole::label, "Riser height: 7\u258F"), nullptr);
  EXPECT_NE(p.node(AccessRole::label, "Type inches (10, 7 1/2) or a length, Enter. Esc cancels."),
            nullptr);
  // The card takes the place of the button that opens it, so typing can't be started twice.
  EXPECT_EQ(p.node(AccessRole::button, "Type riser height"), nullptr);
  EXPECT_EQ(p.click(AccessRole::button, "Cancel"),
            StairsPanelAction(stairs_action::CancelRiserTyping{}));
  EXPECT_TRUE(p.help_shows(AccessRole::button, "Cancel",
                           "Close the field and keep the old value\u00a0(Esc)"));
}

TEST(StairsPieces, TheCutsListTheirStepsAndSizes) {
  StairsPanel p;
  layout::LaidPiece cut;
  cut.name = "4.1";
  cut.width = 576;
  cut.cut_length = 1440;
  p.view.cuts = {cut};
  p.frame();
  // Built from the same layout functions as the panel is expected to use, so the test fixes how
  // the parts are joined and not their wording. Without a text for the steps, the middle part is
  // empty.
  const std::string row =
      "4.1: " + layout::cut_steps_text(cut).value_or("") + ": " + layout::cut_size_text(cut);
  EXPECT_NE(p.node(AccessRole::label, row), nullptr) << row;
}

TEST(StairsPieces, TheTreadThicknessFieldAndTheNote) {
  const ui::AccessNode info = tread_thickness_field_info("3/4");
  EXPECT_EQ(info.role, AccessRole::text_field);
  EXPECT_EQ(info.label, "Tread thickness");
  EXPECT_FALSE(info.state.disabled);
  EXPECT_EQ(info.state.value, "3/4");

  ui::test::UiHarness h;
  h.frame([&](ui::FrameContext& ctx) {
    // The note must add exactly one node to the log, a plain label at the end, so that it is read
    // out once.
    const std::size_t before = ctx.log.size();
    small_muted_note(ctx, h.look, h.theme(), h.colors(), "Typed by you: not measured.");
    ASSERT_EQ(ctx.log.size(), before + 1);
    EXPECT_EQ(ctx.log.back().role, AccessRole::label);
    EXPECT_EQ(ctx.log.back().label, "Typed by you: not measured.");
  });
}

}  // namespace
}  // namespace plyfold::app::props
