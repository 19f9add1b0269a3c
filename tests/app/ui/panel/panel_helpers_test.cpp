/*
 * These tests check the panel's small drawing helpers by what they leave behind: plain return
 * values for the pure functions, vertices for the painters. A drawing test paints inside ui.frame,
 * then searches ImGui's draw data for vertices of one exact colour and judges shape, place and
 * presence from their bounds or number. The draw data belongs to the frame last run, so each
 * reading has to come before the next ui.frame.
 */
#include "app/ui/panel/panel_helpers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "app/ui/core/contrast.hpp"
#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui::panel {
namespace {

// The radius is clamped to 0..255 and rounded to a whole number. 2.5 must give 3, where rounding
// half to even would give 2, and NaN needs a case of its own because it fails every ordered
// comparison.
TEST(PanelHelpers, CornerRadius) {
  struct Case {
    std::string_view name;
    float radius, want;
  };
  const Case cases[] = {
      {"negative: square", -5, 0},       {"past a byte", 300, 255},
      {"rounded half away", 2.5f, 3},    {"rounded down", 2.4f, 2},
      {"NaN: square", std::nanf(""), 0}, {"infinite", std::numeric_limits<float>::infinity(), 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(corner_radius(c.radius), c.want);
  }
}

// The vertices of exactly that colour, each vertex's y.
std::vector<float> ys_of_color(ImU32 color) {
  std::vector<float> out;
  // ImGui hands out null here until a frame has been rendered, so callers run ui.frame first.
  const ImDrawData* data = ImGui::GetDrawData();
  for (int i = 0; i < data->CmdListsCount; ++i) {
    for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
      // The comparison includes alpha. ImGui's smoothing adds fringe vertices of the same colour
      // with alpha 0, and those are left out here.
      if (v.col == color) out.push_back(v.pos.y);
    }
  }
  return out;
}

int vertices_of(ImU32 color) { return static_cast<int>(ys_of_color(color).size()); }

// The centres of the runs of close y values.
std::vector<float> line_centres(std::vector<float> ys) {
  // Runs can be found by comparing neighbours only once the values are in order. An empty list
  // skips the loop and gives no centres.
  std::sort(ys.begin(), ys.end());
  std::vector<float> out;
  std::size_t start = 0;
  for (std::size_t i = 1; i <= ys.size(); ++i) {
    // The end test comes first, so ys[i] is not read past the end, and it also closes the last
    // run. For 109.5, 110.5, 119.5, 120.5 the gap of 9 splits the list and the centres are 110 and
    // 120.
    if (i == ys.size() || ys[i] - ys[i - 1] > 5) {
      // The middle of the two extremes, not the mean, so extra vertices on one edge don't shift
      // it.
      out.push_back((ys[start] + ys[i - 1]) / 2);
      start = i;
    }
  }
  return out;
}

// GoogleTest builds a new fixture for each test, so a test that sets ui.dark doesn't affect the
// others.
class PanelHelpersDrawn : public ::testing::Test {
 protected:
  const Color product = test::hex("#C06040");
  // Left, top, right, bottom: 60 wide and 40 high.
  const Rect box{100, 100, 160, 140};
  test::UiHarness ui;
};

TEST_F(PanelHelpersDrawn, BoxCorners) {
  ui.frame([&](FrameContext&) {
    paint_rounded_box(ImGui::GetWindowDrawList(), box, -5, product, false, ui.colors());
  });
  EXPECT_EQ(vertices_of(im_color(product)), 4);  // square: one plain quad
  ui.frame([&](FrameContext&) {
    paint_rounded_box(ImGui::GetWindowDrawList(), box, 300, product, false, ui.colors());
  });
  // Arcs at the corners need more vertices than a quad's four. The outline has another colour and
  // isn't counted.
  EXPECT_GT(vertices_of(im_color(product)), 4);
}

TEST_F(PanelHelpersDrawn, DarkBoxHasABandOfTheRawColour) {
  ui.dark = true;
  const Color shown = product_color_for_theme(ui.colors(), product);
  // Were the two colours equal, the searches below would find the same vertices and prove nothing.
  ASSERT_NE(shown, product);
  ui.frame([&](FrameContext&) {
    paint_rounded_box(ImGui::GetWindowDrawList(), box, 0, product, false, ui.colors());
  });
  const auto raw = test::vertices_of_color(im_color(product));
  const auto mixed = test::vertices_of_color(im_color(shown));
  ASSERT_TRUE(raw && mixed);
  // The raw colour fills the whole box and the mixed one is inset by this much on each side, which
  // leaves the raw colour showing as a band.
  const float band = ui.colors().stroke_control + 2;
  EXPECT_EQ(*raw, box);
  EXPECT_EQ(*mixed, (Rect{box.left + band, box.top + band, box.right - band, box.bottom - band}));
}

TEST_F(PanelHelpersDrawn, LightBoxIsOneColour) {
  ui.frame([&](FrameContext&) {
    paint_rounded_box(ImGui::GetWindowDrawList(), box, 0, product, false, ui.colors());
  });
  EXPECT_EQ(test::vertices_of_color(im_color(product)), box);
  // Over the box nothing but the product's colour and the outline.
  std::set<ImU32> colours;
  const ImDrawData* data = ImGui::GetDrawData();
  for (int i = 0; i < data->CmdListsCount; ++i) {
    for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
      const bool clear = (v.col >> IM_COL32_A_SHIFT & 0xFF) == 0;
      // Vertices elsewhere in the window are passed over, as are the clear ones of the smoothing.
      if (!clear && box.contains(v.pos.x, v.pos.y)) colours.insert(v.col);
    }
  }
  // Comparing whole sets fails on a third colour as well as on a missing outline.
  EXPECT_EQ(colours, (std::set<ImU32>{im_color(product), im_color(ui.colors().field_border)}));
}

TEST_F(PanelHelpersDrawn, PlankLines) {
  const ImU32 plank = im_color(ui.colors().plank);
  ui.frame([&](FrameContext&) {
    paint_rounded_box(ImGui::GetWindowDrawList(), box, 3, product, false, ui.colors());
  });
  // This also shows that nothing else in the frame uses the plank colour, so the vertices found
  // next belong to the lines.
  EXPECT_EQ(vertices_of(plank), 0);
  ui.frame([&](FrameContext&) {
    paint_rounded_box(ImGui::GetWindowDrawList(), box, 3, product, true, ui.colors());
  });
  // A line has some thickness and so vertices at several close heights; line_centres folds them
  // into one value per line. No line falls on the box's own edges at 100 and 140.
  const std::vector<float> centres = line_centres(ys_of_color(plank));
  ASSERT_EQ(centres.size(), 3u);
  EXPECT_FLOAT_EQ(centres[0], 110);
  EXPECT_FLOAT_EQ(centres[1], 120);
  EXPECT_FLOAT_EQ(centres[2], 130);
}

TEST_F(PanelHelpersDrawn, FadedSwatchDrawsNothing) {
  ui.frame([&](FrameContext&) {});
  // The harness's window may have vertices of its own, so the count of an empty frame is the
  // baseline.
  const int empty = test::vertex_count();
  ui.frame([&](FrameContext&) {
    color_swatch(ImGui::GetWindowDrawList(), {50, 50}, product, ui.colors(), 0);
  });
  // At opacity 0 the swatch must add no vertices at all, not merely clear ones.
  EXPECT_EQ(test::vertex_count(), empty);
  ui.frame([&](FrameContext&) {
    color_swatch(ImGui::GetWindowDrawList(), {50, 50}, product, ui.colors());
  });
  const auto disc = test::vertices_of_color(im_color(product));
  ASSERT_TRUE(disc);
  EXPECT_NEAR(disc->width(), swatch_size, 1.5);  // the smoothing's fringe is clear
}

TEST_F(PanelHelpersDrawn, DarkSwatchRingsTheMixedColour) {
  ui.dark = true;
  ui.frame([&](FrameContext&) {
    color_swatch(ImGui::GetWindowDrawList(), {50, 50}, product, ui.colors());
  });
  const auto mixed =
      test::vertices_of_color(im_color(product_color_for_theme(ui.colors(), product)));
  const auto ring = test::vertices_of_color(im_color(product));
  ASSERT_TRUE(mixed && ring);
  // The ring of radius 7 - stroke-control - 1 lies on the disc of radius 7.
  EXPECT_LT(ring->width(), mixed->width());
  EXPECT_NEAR((ring->left + ring->right) / 2, 50, 0.01);
}

TEST(TextCut, ToWidth) {
  test::UiHarness ui;
  ImFont* body = ui.look.font(ui.look.text.body);
  const std::string text = "Windows and doorwalls";
  const float whole = text_extent(body, text).x;
  // A text exactly as wide as the space is not cut.
  EXPECT_EQ(text_cut_to_width(body, text, whole), text);
  const std::string cut = text_cut_to_width(body, text, whole / 2);
  EXPECT_TRUE(cut.ends_with("\xE2\x80\xA6"));
  EXPECT_LE(text_extent(body, cut).x, whole / 2);
  // The ellipsis is three bytes in UTF-8; what stands before it must be an unchanged start of the
  // text.
  EXPECT_TRUE(text.starts_with(cut.substr(0, cut.size() - 3)));
  // Where no letter fits, the ellipsis still comes back, not an empty string.
  EXPECT_EQ(text_cut_to_width(body, text, 1), "\xE2\x80\xA6");
  // A cut never splits a character.
  EXPECT_EQ(text_cut_to_width(body, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
                              text_extent(body, "\xC3\xA9\xE2\x80\xA6").x + 0.1f),
            "\xC3\xA9\xE2\x80\xA6");
}

TEST_F(PanelHelpersDrawn, TextLinkButton) {
  Rect rect;
  int clicks = 0;
  const auto body = [&](FrameContext& ctx) {
    ImGui::SetCursorScreenPos({200, 200});
    const bool clicked = text_link_button(ctx, ui.look, ui.theme(), ui.colors(), "Edit",
                                          "Edit product", "Change this product");
    // The node exists once the button has been drawn in this frame; its rect is kept for the
    // checks and clicks that follow.
    const AccessNode* n = ctx.find_node(AccessRole::button, "Edit");
    if (n) rect = n->rect;
    if (clicked) ++clicks;
    return clicked;
  };
  ui.frame(body);
  // The search covers a strip left of the button, because the button's own words may have the
  // accent colour too.
  EXPECT_EQ(test::vertices_of_color_in(
                im_color(ui.colors().accent),
                {rect.left - 20, rect.top - 20, rect.left - 0.5f, rect.bottom + 20}),
            std::nullopt);  // no outline at rest
  // The click leaves the pointer on the button, which the next frame relies on for the hover.
  EXPECT_TRUE(ui.click(rect, body));
  ui.frame(body);  // hovered
  const auto outline = test::vertices_of_color(im_color(ui.colors().accent));
  ASSERT_TRUE(outline);
  const float gap = ui.colors().focus_gap;
  const float ring = ui.colors().focus_ring;
  // The ring's inner edge is the box grown by focus-gap; its outer edge is
  // ring further out (ImGui's smoothing reaches one point more).
  for (const float out : {rect.left - outline->left, outline->right - rect.right,
                          rect.top - outline->top, outline->bottom - rect.bottom}) {
    EXPECT_GE(out, gap + ring - 0.01f);
    EXPECT_LE(out, gap + ring + 1.01f);
  }
  // The keyboard's activation of the focused button answers as a click.
  clicks = 0;
  // Activations are counted in the body, so a second one in a later frame would show up as well.
  ui.key(Key::space, body);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace plyfold::app::ui::panel
