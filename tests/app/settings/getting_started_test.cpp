// The getting-started guide driven headless: its keys, its buttons and the
// steps it walks through.
#include "app/settings/getting_started.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/ui/core/hover_walk.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::settings {
namespace {

// Draws getting_started_window through the UI harness and checks the outcome each frame returns,
// the step it leaves behind and the nodes it logged. The fixture owns step and state and hands the
// same two to each draw, so a frame starts from what the one before it left. frame() draws with no
// new input, key() sends one key to the same draw, and find() then looks in the harness's log.
// Tests that draw again after a lookup copy the node's rect first and don't go on using the
// pointer.
class Guide : public ::testing::Test {
 protected:
  Guide() { ui.own_window = false; }
  GuideOutcome frame(bool sample = false) {
    return ui.frame([&](ui::FrameContext& ctx) {
      return getting_started_window(step, state, ctx, ui.look, ui.theme(), sample);
    });
  }
  GuideOutcome key(ui::Key k, bool sample = false) {
    return ui.key(k, [&](ui::FrameContext& ctx) {
      return getting_started_window(step, state, ctx, ui.look, ui.theme(), sample);
    });
  }
  // Compares the whole label and takes the first match whatever its role, or null when there is
  // none. A test that needs a certain role has to check it on the node it gets.
  const ui::AccessNode* find(std::string_view label) const {
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.label == label) return &n;
    }
    return nullptr;
  }

  ui::test::UiHarness ui;
  // Counts from 0, while the guide's text counts from 1: step 0 reads "Step 1 of 9" and step 8
  // reads "Step 9 of 9".
  std::uint8_t step = 0;
  // Kept as a raw byte, as the window takes it. The first frame moves it from opening to showing.
  std::uint8_t state = static_cast<std::uint8_t>(GuideState::opening);
};

TEST(GuideSteps, NineStepsFromABlankPageToTheWorkOrder) {
  ASSERT_EQ(guide_steps().size(), 9u);
  EXPECT_EQ(guide_steps().front().title, "From a blank page to the work order");
  EXPECT_EQ(guide_steps().back().title, "Print the work order");
  EXPECT_EQ(guide_progress_text(0), "Step 1 of 9");
  EXPECT_EQ(guide_progress_text(8), "Step 9 of 9");
}

TEST_F(Guide, ItShowsAndTheArrowsAndEnterWalkTheSteps) {
  EXPECT_EQ(frame(), GuideOutcome::stay);
  EXPECT_EQ(state, static_cast<std::uint8_t>(GuideState::showing));
  ASSERT_NE(find("Back"), nullptr);
  EXPECT_TRUE(find("Back")->state.disabled) << "the first step has no step before it";
  EXPECT_NE(find("Step 1 of 9"), nullptr);
  EXPECT_EQ(key(ui::Key::left), GuideOutcome::stay);
  EXPECT_EQ(step, 0) << "Left on the first step stays";
  // Enter and Right both go forward, from 0 to 1 and from 1 to 2, and Left then comes back to 1.
  key(ui::Key::enter);
  key(ui::Key::right);
  EXPECT_EQ(step, 2);
  key(ui::Key::left);
  EXPECT_EQ(step, 1);
}

// On the first step the greyed Back says so in its help, which goes under
// the buttons' row and leaves Next in view.
TEST_F(Guide, BacksHelpOnTheFirstStepLeavesNextInView) {
  frame();
  frame();
  const ui::AccessNode* back = find("Back");
  ASSERT_NE(back, nullptr);
  const ui::Rect b = back->rect;
  // The pointer rests 6 inside Back's right edge, at half its height.
  ui.move_to(b.right - 6, (b.top + b.bottom) / 2);
  const ui::AccessNode* tip = nullptr;
  // The help comes only after the pointer has rested a while, so this draws up to 40 frames and
  // stops at the first that shows it. A node with the same words counts only if it's a tooltip.
  for (int i = 0; i < 40 && !tip; ++i) {
    frame();
    tip = find("This is the first step.");
    if (tip && tip->role != ui::AccessRole::tooltip) tip = nullptr;
  }
  ASSERT_NE(tip, nullptr);
  const ui::AccessNode* next = find("Next");
  ASSERT_NE(next, nullptr);
  const ui::Rect n = next->rect;
  const ui::Rect t = tip->rect;
  // Two boxes overlap only when they do so both across and down. The comparisons are strict, so
  // help that just touches Next's edge passes.
  EXPECT_FALSE(t.left < n.right && n.left < t.right && t.top < n.bottom && n.top < t.bottom)
      << "the help covers Next";
  // The row stands a little over the guide's bottom border: help under it
  // would hang over the border, so it goes over the row.
  const ui::AccessNode* guide = find("getting-started");
  ASSERT_NE(guide, nullptr);
  // y grows downwards, so this asks that the help ends at or above Back's top edge, and the next
  // line that it doesn't rise past the guide's own top.
  EXPECT_LE(t.bottom, b.top) << "the help under the buttons' row";
  EXPECT_GE(t.top, guide->rect.top);
}

TEST_F(Guide, EscapeSkips) { EXPECT_EQ(key(ui::Key::escape), GuideOutcome::skipped); }

TEST_F(Guide, EscapeWinsOverEnterInTheSameFrame) {
  frame();
  // Both keys are queued before a single frame is drawn, Enter first. Two calls of key() would put
  // them in separate frames and never set one against the other.
  for (const ui::Key k : {ui::Key::enter, ui::Key::escape}) {
    ui.held.insert(k);
    ui.presses.push_back(ui::KeyEvent{k, ui::scancode_of(k), ui::no_mods, false, {}});
  }
  EXPECT_EQ(frame(), GuideOutcome::skipped);
  // The step has to stay too: an Enter handled before Escape would have left it at 1.
  EXPECT_EQ(step, 0);
}

TEST_F(Guide, AClickOnTheBackdropLeavesItOpen) {
  // A middle step, so that a move either way or a fall back to the start would show.
  step = 4;
  frame();
  frame();
  const ui::AccessNode* window = find("getting-started");
  ASSERT_NE(window, nullptr);
  // Makes sure that the click at 20, 20 below lands beside the window and not on it.
  EXPECT_GT(window->rect.left, 40) << "room to click beside it";
  const GuideOutcome out = ui.click(20, 20, [&](ui::FrameContext& ctx) {
    return getting_started_window(step, state, ctx, ui.look, ui.theme(), false);
  });
  EXPECT_EQ(out, GuideOutcome::stay);
  EXPECT_EQ(state, static_cast<std::uint8_t>(GuideState::showing));
  EXPECT_EQ(step, 4);
}

TEST_F(Guide, EveryStepShowsItsPicture) {
  // Loops on the fixture's own step, the one the window reads and may change. No key or click is
  // sent here, so only the loop moves it.
  for (step = 0; step < 9; ++step) {
    frame();
    const ui::AccessNode* picture = ui.ctx.find_node(ui::AccessRole::image, "guide picture");
    ASSERT_NE(picture, nullptr) << int(step);
    EXPECT_FLOAT_EQ(picture->rect.width(), 560);
    EXPECT_FLOAT_EQ(picture->rect.height(), 200);
    const ui::AccessNode* progress = find(guide_progress_text(step));
    ASSERT_NE(progress, nullptr);
    EXPECT_FLOAT_EQ(progress->rect.left, picture->rect.left) << "one column";
    EXPECT_GT(progress->rect.top, picture->rect.bottom);
  }
}

TEST_F(Guide, TheLastStepIsDoneOrOpensTheSample) {
  step = 8;
  frame();
  EXPECT_EQ(find("Open a sample job"), nullptr);
  EXPECT_EQ(key(ui::Key::enter), GuideOutcome::done);
  // The same step drawn with a sample to open: the main button turns into the sample's, and going
  // forward now gives open_sample where it gave done before.
  frame(true);
  ASSERT_NE(find("Open a sample job"), nullptr);
  ASSERT_NE(find("Done"), nullptr) << "the plain Done beside it";
  EXPECT_LT(find("Back")->rect.left, find("Done")->rect.left);
  EXPECT_LT(find("Done")->rect.left, find("Open a sample job")->rect.left);
  EXPECT_NE(
      find("To try it all first, open a sample job: a practice job that came with Plyfold Pro."),
      nullptr);
  EXPECT_EQ(key(ui::Key::right, true), GuideOutcome::open_sample);
}

TEST_F(Guide, TheButtonsSkipAndGoOn) {
  frame();
  frame();
  const ui::Rect next = find("Next")->rect;
  ui.click(next, [&](ui::FrameContext& ctx) {
    return getting_started_window(step, state, ctx, ui.look, ui.theme(), false);
  });
  EXPECT_EQ(step, 1);
  // Looked up afresh, because the click has moved the guide on to step 1 and its frames were drawn
  // since.
  const ui::Rect skip = find("Skip the guide")->rect;
  const GuideOutcome out = ui.click(skip, [&](ui::FrameContext& ctx) {
    return getting_started_window(step, state, ctx, ui.look, ui.theme(), false);
  });
  EXPECT_EQ(out, GuideOutcome::skipped);
}

// Every hover help of the guide, on its first step, a middle one and the
// last with a sample to open, in a wide window and a small one: inside the
// guide's border and off every other button's and sentence's words.
TEST_F(Guide, EveryHoverHelpStaysInsideTheGuideOffTheOtherWords) {
  struct Case {
    std::uint8_t step;
    bool sample;
    float width, height;
  };
  const Case cases[] = {
      {0, false, 1920, 1080}, {3, false, 1024, 768}, {8, true, 1920, 1080}, {8, true, 1024, 768}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.step) + " at " + std::to_string(c.width));
    ui.screen = {0, 0, c.width, c.height};
    const auto draw = [&](ui::FrameContext& ctx) {
      // The outcome is dropped and the step put back after each draw, so the whole walk sees the
      // step the case asked for.
      const std::uint8_t kept = step;
      getting_started_window(step, state, ctx, ui.look, ui.theme(), c.sample);
      step = kept;  // a key the walk never presses leaves the step alone
    };
    step = c.step;
    frame(c.sample);
    // Looks the guide up at each call, so the border is that of the latest frame. With no guide
    // logged it gives an empty rectangle, which no node of any size fits in.
    const auto guide = [&](const ui::AccessNode&) {
      const ui::AccessNode* g = find("getting-started");
      return g ? g->rect : ui::Rect{};
    };
    const ui::test::HoverWalk walk =
        ui::test::walk_hover_helps(ui, draw, guide, [&](const ui::AccessNode& n) {
          // Lets through the nodes that lie wholly within the guide's border, edges included, and
          // leaves groups out.
          const ui::Rect inside = guide(n);
          return n.role != ui::AccessRole::group && n.rect.left >= inside.left &&
                 n.rect.right <= inside.right && n.rect.top >= inside.top &&
                 n.rect.bottom <= inside.bottom;
        });
    // Without a least count, a walk that met no help at all would have no faults either and would
    // pass.
    EXPECT_GE(walk.helps, 3) << "Skip, Back and the main button have help";
    EXPECT_TRUE(walk.faults.empty()) << ui::test::fault_lines(walk);
  }
}

}  // namespace
}  // namespace plyfold::app::settings
