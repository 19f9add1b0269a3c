// The Product row headless with the real fonts: where the value sits in
// its box, how a long value is cut, the drop-down and the open list, and
// the looks of disabled and picked entries.
#include "app/props/rows/product_row.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/panel/panel_helpers.hpp"

namespace plyfold::app::props {
namespace {

using ui::AccessRole;

class ProductRowTest : public ::testing::Test {
 protected:
  // Draws the row for one frame in a child window of the given width at a fixed place. The ids are
  // the same on every call, so an opened list stays open from one draw to the next. The result is
  // that frame's answer only.
  ProductPick draw(float width, const ProductRow& row, const std::vector<FloorEntry>& entries) {
    return ui.frame([&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 100});
      ImGui::BeginChild("side", {width, 600}, false);
      const ProductPick pick = room_product_pick(ctx, ui.look, ui.theme(), ui.colors(),
                                                 ui::id("area"), ui::id("row"), row, entries);
      ImGui::EndChild();
      return pick;
    });
  }
  // A click takes three frames: hover, press, release. The answers of the first two are discarded
  // and the release frame's is returned. The mouse stays over the spot afterwards, which the
  // tooltip check relies on.
  ProductPick click_with(const ui::Rect& r, float width, const ProductRow& row,
                         const std::vector<FloorEntry>& entries) {
    // r is read here, before any frame is drawn, so the rect of a node from the last frame may be
    // passed in directly.
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    draw(width, row, entries);
    ui.mouse_down[0] = true;
    draw(width, row, entries);
    ui.mouse_down[0] = false;
    return draw(width, row, entries);
  }
  // Finds the font by way of the theme's style, so that shapes measured in the tests use the fonts
  // the row is drawn with.
  ImFont* font(ui::StyleName style) const { return ui.look.font(ui.theme().style(style).font); }
  // Finds a button by its exact label, or gives null. The row itself is labelled "Product: " plus
  // its value, while a list entry goes by its name alone, so the two don't collide.
  const ui::AccessNode* node(std::string_view label) const {
    return ui.ctx.find_node(AccessRole::button, label);
  }

  ui::test::UiHarness ui;
};

ProductRow row_of(std::string value, bool swatch) {
  ProductRow row;
  row.label = "Product";
  row.value = std::move(value);
  row.tip = "What this is floored with";
  // The swatch stays empty unless asked for, and its presence moves the start of the value.
  if (swatch) row.swatch = ui::opaque(200, 30, 30);
  return row;
}

TEST_F(ProductRowTest, TheValueStartsTenInsideItsBoxOrThirtyAfterASwatch) {
  for (const bool swatch : {false, true}) {
    SCOPED_TRACE(swatch ? "swatch" : "no swatch");
    const ProductRow row = row_of("Berber", swatch);
    draw(320, row, {});
    const ui::AccessNode* n = node("Product: Berber");
    ASSERT_NE(n, nullptr);
    // The shape is worked out again from the drawn node's own rect, so its numbers can be held
    // against what is on the screen.
    const ProductRowShape shape =
        product_row_shape(font(ui::StyleName::small), font(ui::StyleName::body), n->rect, row);
    // The swatch takes 20 more: 10 + 20 = 30.
    EXPECT_FLOAT_EQ(shape.value_left - shape.box.left, swatch ? 30.0f : 10.0f);
    // The value is drawn there, in ink.
    const auto ink = ui::test::vertices_of_color_in(ui::im_color(ui.colors().ink), shape.box);
    ASSERT_TRUE(ink);
    // Allows 2 pixels, since a glyph's ink need not begin exactly at the text position.
    EXPECT_NEAR(ink->left, shape.value_left, 2.0f);
    EXPECT_EQ(shape.box.bottom - shape.box.top, 26.0f);
    EXPECT_FLOAT_EQ(shape.box.right, n->rect.right);
  }
}

TEST_F(ProductRowTest, ALongValueIsCutAndTheBoxKeepsToItsWidth) {
  const std::string long_name =
      "Stainmaster Ultra Plush Textured Saxony in Coastal Driftwood Grey, second run from the "
      "mill in Dalton, the one the customer saw in the showroom last spring";
  for (const float width : {200.0f, 320.0f, 600.0f}) {
    for (const bool swatch : {false, true}) {
      SCOPED_TRACE(std::to_string(width) + (swatch ? " swatch" : ""));
      const ProductRow row = row_of(long_name, swatch);
      draw(width, row, {});
      // The node keeps the whole name even though the drawn value is cut, so it is looked up
      // uncut.
      const ui::AccessNode* n = node("Product: " + long_name);
      ASSERT_NE(n, nullptr);
      const ProductRowShape shape =
          product_row_shape(font(ui::StyleName::small), font(ui::StyleName::body), n->rect, row);
      EXPECT_TRUE(shape.value.ends_with("\u2026")) << shape.value;
      const float w = n->rect.right - n->rect.left;
      // The box may use what the label and a gap of 12 leave, but is allowed at least 40 + 40 + 20
      // = 100. With a label 40 wide, a row of 200 gives 200 - 40 - 12 = 148; the 100 counts only
      // when less than that is left.
      const float label = ui::panel::text_extent(font(ui::StyleName::small), "Product").x;
      // Never over the label, and the value ends before the triangle.
      EXPECT_LE(shape.box.right - shape.box.left,
                std::max(w - label - 12, 40.0f + 40 + 20) + 0.01f);
      EXPECT_LE(shape.value_left + shape.value_width, shape.triangle_centre.x - 5);
    }
  }
}

TEST_F(ProductRowTest, TheDropDownOpensUnderTheRowAndAnswersTheEntry) {
  const ProductRow row = row_of("Berber", true);
  // Entries are filled by position: name, tip, counts, swatch, the reason for being disabled, then
  // whether it is picked.
  const std::vector<FloorEntry> entries{{"Berber",
                                         "Floor this with that carpet",
                                         "2 rooms",
                                         ui::opaque(200, 30, 30),
                                         {},
                                         true,
                                         false},
                                        {"Oak",
                                         "Floor this with that hard floor",
                                         "0 rooms",
                                         ui::opaque(90, 60, 30),
                                         {},
                                         false,
                                         false}};
  draw(320, row, entries);
  const ui::Rect row_rect = node("Product: Berber")->rect;
  // The click on the row only opens the list, so nothing is chosen yet.
  EXPECT_FALSE(click_with(row_rect, 320, row, entries).chosen);
  draw(320, row, entries);
  const ui::AccessNode* oak = node("Oak");
  ASSERT_NE(oak, nullptr);
  EXPECT_GE(oak->rect.top, row_rect.bottom);
  // The list is at least as wide as the row, give or take a pixel.
  EXPECT_GE(oak->rect.right - oak->rect.left, row_rect.right - row_rect.left - 1);
  const ui::Rect oak_rect = oak->rect;
  // The answer is the entry's index in the list passed in: Oak is second, so 1.
  EXPECT_EQ(click_with(oak_rect, 320, row, entries), (ProductPick{true, 1}));
  draw(320, row, entries);
  EXPECT_EQ(node("Oak"), nullptr);  // closed again
}

// The fold triangle is a chevron whose tip is the only part on its
// centre line: below the centre while the list is shut, above it open.
TEST_F(ProductRowTest, TheTriangleTurnsDownShutAndUpOpen) {
  const ProductRow row = row_of("Berber", false);
  const std::vector<FloorEntry> entries{{"Berber", "tip", {}, {}, {}, true, false}};
  draw(320, row, entries);
  const ui::Rect row_rect = node("Product: Berber")->rect;
  const ProductRowShape shape =
      product_row_shape(font(ui::StyleName::small), font(ui::StyleName::body), row_rect, row);
  const ImVec2 c = shape.triangle_centre;
  // Only 1.5 pixels wide, so the chevron's arms fall outside and just the vertices of its tip are
  // found.
  const ui::Rect strip{c.x - 0.75f, c.y - 8, c.x + 0.75f, c.y + 8};
  const auto shut = ui::test::vertices_of_color_in(ui::im_color(ui.colors().muted), strip);
  ASSERT_TRUE(shut);
  // Screen y grows downwards, so a larger y means below the centre.
  EXPECT_GT(shut->top, c.y);
  click_with(row_rect, 320, row, entries);
  draw(320, row, entries);
  // Once open the chevron is looked for in ink, no longer in muted.
  const auto open = ui::test::vertices_of_color_in(ui::im_color(ui.colors().ink), strip);
  ASSERT_TRUE(open);
  EXPECT_LT(open->bottom, c.y);
}

TEST_F(ProductRowTest, ADisabledEntryIgnoresClicksAndSaysWhy) {
  ProductRow row = row_of("No carpet in this room", false);
  // Shows the list from the first frame, without a click on the row.
  row.open_list = true;
  const std::string reason =
      "Carpet is off for the whole job. Turn it on in the job's panel first.";
  const std::vector<FloorEntry> entries{
      {"Berber",
       "Floor this with that carpet",
       "2 rooms",
       ui::opaque(200, 30, 30),
       {},
       true,
       false},
      {"No carpet in this room", "No carpet", {}, {}, reason, false, true}};
  draw(320, row, entries);
  const ui::AccessNode* off = nullptr;
  for (const ui::AccessNode& n : ui.ctx.log) {
    // The disabled state is checked along with the label, so a match proves both that the entry is
    // listed and that it is off.
    if (n.label == "No carpet in this room" && n.state.disabled) off = &n;
  }
  ASSERT_NE(off, nullptr);
  const ui::Rect off_rect = off->rect;
  EXPECT_FALSE(click_with(off_rect, 320, row, entries).chosen);
  std::string tip;
  // The tooltip may need some hovering before it shows, so up to 60 frames are drawn. It must give
  // the reason, not the entry's usual tip.
  for (int i = 0; i < 60 && tip.empty(); ++i) {
    draw(320, row, entries);
    for (const ui::AccessNode& n : ui.ctx.log)
      if (n.role == AccessRole::tooltip) tip = n.label;
  }
  EXPECT_EQ(tip, reason);

  // The picked entry's counts are in on-accent, never muted.
  ui.move_to(-100, -100);
  // Drawn with the mouse moved away, so no hover look affects the colours checked next.
  draw(320, row, entries);
  const ui::AccessNode* berber = node("Berber");
  ASSERT_NE(berber, nullptr);
  // The counts sit at the entry's right end; looking at the last 60 pixels keeps its name out of
  // the check.
  const ui::Rect counts{berber->rect.right - 60, berber->rect.top, berber->rect.right,
                        berber->rect.bottom};
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(ui.colors().on_accent), counts));
  EXPECT_FALSE(ui::test::vertices_of_color_in(ui::im_color(ui.colors().muted), counts));
  // Clicking the entry that is already picked still answers, with its index 0.
  EXPECT_EQ(click_with(berber->rect, 320, row, entries), (ProductPick{true, 0}));
}

TEST_F(ProductRowTest, AClickOnlyRowAnswersItsClick) {
  ProductRow row = row_of("Carpet", true);
  // Such a row has no list to open: its click is the answer. The index is 0 even with no entries
  // at all, so it must not be used to look one up.
  row.click_only = true;
  draw(320, row, {});
  const ui::Rect r = node("Product: Carpet")->rect;
  EXPECT_EQ(click_with(r, 320, row, {}), (ProductPick{true, 0}));
}

}  // namespace
}  // namespace plyfold::app::props
