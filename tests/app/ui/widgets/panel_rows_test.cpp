// The side panels' label–value rows and the Job summary's fold bar: where
// the texts stand, "Updating" only while the figure is redone (the figure
// then muted), and the fold's click.
#include "app/ui/widgets/panel_rows.hpp"

#include <gtest/gtest.h>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

// Every test here draws into a child window at (100, 100) that is 300 wide, so its left edge is x
// = 100 and its right edge x = 400. The expected positions are counted from those two edges.
class PanelRows : public ::testing::Test {
 protected:
  template <typename Body>
  void draw(Body&& body) {
    ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 100});
      ImGui::BeginChild("rows", {300, 200}, false);
      body(ctx);
      ImGui::EndChild();
    });
  }
  // Returns the first node with this label in the last frame's log, or null when nothing drew it.
  // The pointer leads into that log, so look it up again after each draw.
  const AccessNode* node(std::string_view label) const {
    for (const AccessNode& n : ui.ctx.log) {
      if (n.label == label) return &n;
    }
    return nullptr;
  }
  test::UiHarness ui;
};

TEST_F(PanelRows, LabelsStartAt12AndValuesEndAt12PlusTheMargin) {
  const std::vector<TotalRow> rows = {{"Total", "583.00"}, {"Carpet", ""}};
  for (const float margin : {0.0f, 14.0f}) {
    draw([&](FrameContext& ctx) {
      label_value_rows(ctx, ui.look, ui.theme(), ui.colors(), rows, margin);
    });
    ASSERT_NE(node("Total"), nullptr);
    EXPECT_NEAR(node("Total")->rect.left, 112, 0.5f);
    // The figure ends 12 plus the margin inside the right edge: at 388 with no margin, at 374 with
    // 14.
    EXPECT_NEAR(node("583.00")->rect.right, 400 - 12 - margin, 0.5f);
    EXPECT_NEAR(node("Carpet")->rect.top - node("Total")->rect.top, 26, 0.5f);
  }
  draw([&](FrameContext& ctx) { label_value_rows(ctx, ui.look, ui.theme(), ui.colors(), {}, 0); });
  EXPECT_EQ(node("Total"), nullptr);
}

TEST_F(PanelRows, TheFoldSaysUpdatingOnlyWhileTheFigureIsRedone) {
  const ImU32 muted = im_color(ui.colors().muted);
  const ImU32 ink = im_color(ui.colors().ink);
  for (const bool updating : {false, true}) {
    const std::optional<JobSummaryLine> line =
        JobSummaryLine{"41.22 SY", std::string("3 to look at"), updating};
    draw([&](FrameContext& ctx) {
      job_summary_fold(ctx, ui.look, ui.theme(), ui.colors(), false, line);
    });
    const AccessNode* main = node("41.22 SY");
    const AccessNode* look = node("3 to look at");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(look, nullptr);
    EXPECT_NEAR(look->rect.right, 400 - 12, 0.5f);
    EXPECT_NEAR(look->rect.left - main->rect.right, 16, 0.5f);
    EXPECT_EQ(node("Updating") != nullptr, updating);
    // The colour is looked for only inside the figure's own rectangle, since other texts of the
    // fold may use either one. Muted and ink must swap together with the flag.
    EXPECT_EQ(test::vertices_of_color_in(muted, main->rect).has_value(), updating);
    EXPECT_EQ(test::vertices_of_color_in(ink, main->rect).has_value(), !updating);
    if (updating) {
      EXPECT_NEAR(main->rect.left - node("Updating")->rect.right, 8, 0.5f);
    }
  }
  draw([&](FrameContext& ctx) {
    job_summary_fold(ctx, ui.look, ui.theme(), ui.colors(), true, std::nullopt);
  });
  ASSERT_NE(node("Job summary"), nullptr);
  EXPECT_TRUE(node("Job summary")->state.checked) << "it tells its open state";
  EXPECT_EQ(node("41.22 SY"), nullptr) << "open: no line";
}

TEST_F(PanelRows, TheFoldReportsItsClick) {
  bool clicked = false;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({100, 100});
    ImGui::BeginChild("rows", {300, 200}, false);
    // The call stands left of the ||, so the fold is still drawn once clicked is true; the other
    // way round, short-circuiting would skip it. The || keeps a click seen in any frame of the
    // gesture.
    clicked =
        job_summary_fold(ctx, ui.look, ui.theme(), ui.colors(), false, std::nullopt) || clicked;
    ImGui::EndChild();
  };
  ui.frame(body);
  EXPECT_FALSE(clicked);
  ui.click(250, 116, body);
  EXPECT_TRUE(clicked);
}

}  // namespace
}  // namespace plyfold::app::ui
