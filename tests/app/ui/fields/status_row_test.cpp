// The status bar's pieces: laid from the right, a rule between two, the
// copyable one copying itself.
#include "app/ui/fields/status_row.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

// Each test draws whole frames through the harness and then reads what they left: the nodes in the
// access log for positions, the vertices for colours. Labels are looked up by their exact text, so
// the pieces in one frame need different texts.
class PiecesDrawn : public ::testing::Test {
 protected:
  // The row is given the span from x 10 to x 900, which is where the right edge of 900 expected
  // below comes from.
  StatusPiecesDrawn draw(FrameContext& ctx, const std::vector<StatusPiece>& pieces,
                         std::optional<std::string_view> copyable = std::nullopt) {
    return status_pieces(ctx, ui.look, ui.theme(), ui.colors(), {10, 100, 900, 130}, pieces, false,
                         copyable);
  }
  // The pieces' rectangles from left to right, and whether a rule lies in
  // each gap between two.
  std::vector<bool> rules_between(const std::vector<std::string>& labels) const {
    // A label that was not logged gives an empty list, so a comparison with {true, true} fails
    // instead of reading through a null node. Three labels give two answers, one for each gap.
    std::vector<bool> out;
    for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
      const AccessNode* a = ui.ctx.find_node(AccessRole::label, labels[i]);
      const AccessNode* b = ui.ctx.find_node(AccessRole::label, labels[i + 1]);
      if (!a || !b) return {};
      out.push_back(test::vertices_of_color_in(im_color(ui.colors().row_border),
                                               {a->rect.right, 0, b->rect.left, 1000})
                        .has_value());
    }
    return out;
  }
  test::UiHarness ui;
};

TEST_F(PiecesDrawn, OnePieceHasNoDividerAndThreeHaveTwo) {
  const Color ink = ui.colors().ink;
  ui.frame([&](FrameContext& ctx) { draw(ctx, {{"All 2 rooms close", ink}}); });
  EXPECT_FALSE(test::vertices_of_color(im_color(ui.colors().row_border)));
  StatusPiecesDrawn drawn;
  ui.frame([&](FrameContext& ctx) {
    drawn = draw(ctx, {{"All 2 rooms close", ink}, {"212.40 SF", ink}, {"2 to look at", ink}});
  });
  EXPECT_EQ(rules_between({"All 2 rooms close", "212.40 SF", "2 to look at"}),
            (std::vector<bool>{true, true}));
  // The last piece stands at the right edge, the first leftmost.
  const AccessNode* last = ui.ctx.find_node(AccessRole::label, "2 to look at");
  const AccessNode* first = ui.ctx.find_node(AccessRole::label, "All 2 rooms close");
  ASSERT_TRUE(last && first);
  EXPECT_NEAR(last->rect.right, 900, 0.5);
  // Strictly less, because the gap between the pieces has to hold the rule.
  EXPECT_LT(first->rect.right, last->rect.left);
  EXPECT_NEAR(drawn.left, first->rect.left, 0.5);
}

TEST_F(PiecesDrawn, TheCopyablePieceCopiesItsText) {
  const Color ink = ui.colors().ink;
  const std::vector<StatusPiece> pieces{{"1 room closes", ink}, {"96.00 SF", ink}};
  // The body returns what the row reports, so the click below can hand back the copied text.
  const auto body = [&](FrameContext& ctx) { return draw(ctx, pieces, "96.00 SF"); };
  ui.frame(body);
  // The copyable piece is found as a link, not as a label like the plain pieces.
  const AccessNode* area = ui.ctx.find_node(AccessRole::link, "96.00 SF");
  ASSERT_TRUE(area);
  const StatusPiecesDrawn drawn = ui.click(area->rect, body);
  EXPECT_EQ(drawn.copied, "96.00 SF");
  EXPECT_EQ(ui.clipboard, "96.00 SF");
}

}  // namespace
}  // namespace plyfold::app::ui
