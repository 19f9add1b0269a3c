// The Quote step's side cards headless: the progress bar's segments as a
// table, the Quoted mark's words and button, and which review rows take a
// click, each under its own place in the whole list.
#include <gtest/gtest.h>

#include "app/ui/core/ui_harness.hpp"
#include "app/views/quote_side.hpp"

namespace plyfold::app::views {
namespace {

using ui::AccessRole;

// The gaps come out of the width before it is shared: 7 rows have 6 gaps of 3, so 18 of the 300 go
// to gaps and a segment is 282 / 7, about 40.29 wide. With no rows there is nothing to divide by
// and the result is empty.
TEST(DoneSoFarSegments, OneSegmentPerRowThreeApart) {
  EXPECT_TRUE(done_so_far_segments(300, {0, 0}).empty());
  const std::vector<DoneSegment> some = done_so_far_segments(300, {3, 7});
  ASSERT_EQ(some.size(), 7u);
  const float each = (300.0f - 18) / 7;
  for (std::size_t i = 0; i < some.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(some[i].right - some[i].left, each, 1e-4);
    if (i > 0) {
      EXPECT_NEAR(some[i].left - some[i - 1].right, 3, 1e-4);
    }
    // The bar knows a count and not which rows were ticked, so ticks fill from the left: {3, 7}
    // ticks segments 0, 1 and 2.
    EXPECT_EQ(some[i].ticked, i < 3);
  }
  EXPECT_NEAR(some.back().right, 300, 1e-3);
  for (const DoneSegment& s : done_so_far_segments(300, {4, 4})) EXPECT_TRUE(s.ticked);
  for (const DoneSegment& s : done_so_far_segments(300, {0, 4})) EXPECT_FALSE(s.ticked);
}

// A test sets in before it draws. action is cleared ahead of each drawing, so it tells what the
// latest drawing reported and nothing older.
class QuoteCards : public ::testing::Test {
 protected:
  void frame() {
    action = {};
    ui.frame([&](ui::FrameContext& ctx) { draw(ctx); });
  }
  void draw(ui::FrameContext& ctx) {
    ImGui::BeginChild("side", {340, 900});
    quote_side_cards(ctx, ui.look, ui.theme(), ui.colors(), in, action);
    ImGui::EndChild();
  }
  const ui::AccessNode* node(AccessRole role, std::string_view label) {
    return ui.ctx.find_node(role, label);
  }
  // Keeps in got the last action that was not none. action is cleared on each pass of the body, so
  // a further pass within the same click would otherwise wipe out what the click reported.
  QuoteViewAction click(const ui::Rect& r) {
    QuoteViewAction got;
    ui.click(r, [&](ui::FrameContext& ctx) {
      action = {};
      draw(ctx);
      if (action.kind != QuoteViewAction::Kind::none) got = action;
    });
    return got;
  }
  ui::test::UiHarness ui;
  QuoteSideCardsInputs in;
  QuoteViewAction action;
};

TEST_F(QuoteCards, NoRowsNoMarkNothingToLookAt) {
  frame();
  EXPECT_NE(node(AccessRole::label, "0"), nullptr);
  EXPECT_NE(node(AccessRole::label, "of 0 entered"), nullptr);
  EXPECT_NE(node(AccessRole::label,
                 "When the customer has the quote, press Mark quoted at the top right. On Jobs, "
                 "the job moves on to Work order."),
            nullptr);
  EXPECT_EQ(node(AccessRole::button, "Take off the quoted mark"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Nothing to look at."), nullptr);
  EXPECT_EQ(node(AccessRole::label, "You can quote with these open. They print on the work order."),
            nullptr);
}

TEST_F(QuoteCards, TheQuotedMarkAndItsButton) {
  // The stamp holds a time of day too; the sentence shows just the date, turned to month-day-year.
  in.quoted = "2026-11-13T09:00";
  frame();
  EXPECT_NE(node(AccessRole::label, "Marked quoted 11-13-2026. Next: print the work order."),
            nullptr);
  const ui::AccessNode* b = node(AccessRole::button, "Take off the quoted mark");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(click(b->rect).kind, QuoteViewAction::Kind::take_off_quoted);
  // The click reports an action and nothing here applies it, so in.quoted still holds and the
  // cards are drawn as before.
  frame();
  EXPECT_EQ(click(node(AccessRole::button, "Save as PDF")->rect).kind,
            QuoteViewAction::Kind::save_pdf);
}

TEST_F(QuoteCards, OnlyRowsWithSomethingToShowTakeAClick) {
  store::ReviewItem nothing;
  nothing.words = "Something odd";
  store::ReviewItem room;
  room.words = "Den has no product";
  room.room = "D1";
  store::ReviewItem photo;
  photo.words = "A number the reader found";
  photo.photo_numbers = {"12"};
  // With the unclickable row first, the den is at 1 in the whole list but would be at 0 among the
  // clickable rows, so the id check below tells the two ways of counting apart.
  in.items = {nothing, room, photo};
  frame();
  EXPECT_NE(node(AccessRole::label, "Something odd"), nullptr);
  EXPECT_EQ(node(AccessRole::button, "Something odd"), nullptr);
  const ui::AccessNode* den = node(AccessRole::button, "Den has no product");
  ASSERT_NE(den, nullptr);
  // Its id keeps its place in the whole list: the second row.
  EXPECT_EQ(den->id, ui::id("quote-look", std::size_t{1}));
  const QuoteViewAction shown = click(den->rect);
  EXPECT_EQ(shown.kind, QuoteViewAction::Kind::show_item);
  EXPECT_EQ(shown.item.words, "Den has no product");
  // The hover helps.
  const auto says = [&](std::string_view row, std::string_view help) {
    frame();
    const ui::AccessNode* n = node(AccessRole::button, row);
    if (n == nullptr) return false;
    ui.move_to((n->rect.left + n->rect.right) / 2, (n->rect.top + n->rect.bottom) / 2);
    // The help needs the pointer to rest a while, so frames go by with it held on the row's
    // centre. If 45 pass without the tooltip, the answer is false.
    for (int i = 0; i < 45; ++i) {
      frame();
      if (node(AccessRole::tooltip, help) != nullptr) return true;
    }
    return false;
  };
  EXPECT_TRUE(says("Den has no product", "Show it on the plan"));
  EXPECT_TRUE(says("A number the reader found", "Show it on the sheet photo"));
  EXPECT_NE(node(AccessRole::label, "You can quote with these open. They print on the work order."),
            nullptr);
}

}  // namespace
}  // namespace plyfold::app::views
