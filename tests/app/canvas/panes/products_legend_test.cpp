/*
 * Checks the products legend at three levels: the geometry as plain arithmetic, the rows built
 * from products and a layout, and the whole pane painted frame by frame. The pane tests share
 * LegendHarness, which finds rows by label in the access log and then points or clicks at the
 * rectangle logged there. What one frame works out is kept in the job screen (the reserve, the
 * open flag, the lit rooms, the view) and read by the next, so the number and order of frames
 * matter in them.
 */
#include "app/canvas/scene/products_legend.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <optional>
#include <string>
#include <vector>

#include "app/canvas/painters/canvas_services.hpp"
#include "app/canvas/painters/layers.hpp"
#include "app/canvas/painters/point_lists.hpp"
#include "app/canvas/panes/plan_pane.hpp"
#include "app/ui/core/contrast.hpp"
#include "canvas_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
namespace {

using plan::recompute_fixtures::product;
using plan::recompute_fixtures::room_layout;

// 1200 by 800 points: 40% of the width is 480 and a quarter of the height is 200, so the two- and
// three-row lists below stay unfolded on it.
const ui::Rect canvas{40, 30, 1240, 830};

TEST(LegendGeometry, PlacesFoldsAndReserves) {
  struct Case {
    const char* what;
    // The list comes out 20 wider than the second number and the head 40 wider than the third; the
    // list's height is the row count times the fourth, plus 12.
    LegendSizes sizes;
    ui::Rect canvas;
    // The scale bar, when one is drawn. A bar reaching 1100 runs under a legend starting at 1008,
    // so the legend's bottom moves up to 790 - 8 = 782; without that it would be 822.
    std::optional<ui::Rect> bar;
    // Matters only to a folded legend. Closed, the reserve counts the head alone, 500 - 464 - 22 =
    // 14; open, it counts up to the list's top, 500 - 336 - 22 = 142.
    bool open;
    // In order: folded or not, the list's width, the head (empty when not folded), the list, and
    // the reserve.
    LegendGeometry want;
  };
  // Three rows traced: 200 + 20 = 220 wide and 3 * 28 + 12 = 96 high, with the right edge at 1240
  // - 12 = 1228 and the bottom at 830 - 8 = 822, so the top is 726 and the reserve 830 - 726 - 22
  // = 82. Four rows on the 800-wide canvas want 350 but may have 320, so they fold and the list is
  // cut to 320.
  const Case cases[] = {
      {"three rows that fit: the list at once",
       {3, 200, 70, 28},
       canvas,
       std::nullopt,
       false,
       {false, 220, {}, {1008, 726, 1228, 822}, 82}},
      {"three rows that fit, open or not: the same",
       {3, 200, 70, 28},
       canvas,
       std::nullopt,
       true,
       {false, 220, {}, {1008, 726, 1228, 822}, 82}},
      {"four rows too wide for 40% of the width: folded under a head",
       {4, 330, 70, 28},
       {0, 0, 800, 500},
       std::nullopt,
       false,
       {true, 320, {678, 464, 788, 492}, {468, 336, 788, 460}, 14}},
      {"folded and open: the list above the head kept free too",
       {4, 330, 70, 28},
       {0, 0, 800, 500},
       std::nullopt,
       true,
       {true, 320, {678, 464, 788, 492}, {468, 336, 788, 460}, 142}},
      {"the scale bar under the legend's left edge: 8 points above it",
       {2, 200, 70, 28},
       canvas,
       ui::Rect{1000, 790, 1100, 830},
       false,
       {false, 220, {}, {1008, 714, 1228, 782}, 94}},
      {"a scale bar well left of the legend changes nothing",
       {2, 200, 70, 28},
       canvas,
       ui::Rect{50, 790, 150, 830},
       false,
       {false, 220, {}, {1008, 754, 1228, 822}, 54}},
      {"a canvas 100 x 60: the list keeps its 120 points",
       {2, 200, 70, 28},
       {0, 0, 100, 60},
       std::nullopt,
       false,
       {true, 120, {-22, 24, 88, 52}, {-32, -48, 88, 20}, 14}},
  };
  // The last case shows that the rectangles are not clamped to the canvas: 40% of 100 is 40, the
  // floor of 120 wins, and the list starts at 88 - 120 = -32.
  for (const Case& c : cases) {
    EXPECT_EQ(legend_geometry(c.sizes, c.canvas, c.bar, c.open), c.want) << c.what;
  }
}

// The counts text comes from the counts handed in, while the rooms come from the layout, so the
// two are checked apart: Berber says 4 rooms though the layout names it for none.
TEST(LegendRows, OneRowPerProductWithItsCountsRoomsAndSwatch) {
  const plan::PlanEditor editor = plan::editor_fixtures::open_editor();
  const std::vector<job::Product> products{
      product("Berber", job::ProductKind::roll), product("Oak", job::ProductKind::boxed),
      product("Tile", job::ProductKind::boxed), product("Plush", job::ProductKind::roll)};
  job::Layout layout;
  layout.products = products;
  layout.rooms = {room_layout("DS1"), room_layout("KS1")};
  layout.rooms[0].product = "Oak";
  layout.rooms[1].product = "Oak";
  ui::ThemeColors colors = ui::test::built_in_theme().light;
  // Two colours for four products, so that the roll at index 3 falls past the palette's end. The
  // index is the product's place in the whole list: counted among carpets alone, Plush would be
  // second and still get a colour.
  colors.palette = {ui::Color{1, 2, 3, 255}, ui::Color{4, 5, 6, 255}};
  // Shorter than the products on purpose: a product with no entry here reads as zero rooms. A
  // flight count of zero is left out of the text.
  const std::vector<plan::RoomsAndFlights> counts{{4, 1}, {2, 0}};
  const std::vector<LegendRow> rows = legend_rows(products, counts, editor.plan, layout, colors);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].name, "Berber");
  EXPECT_EQ(rows[0].counts, "4 rooms, 1 flight");
  EXPECT_EQ(rows[1].counts, "2 rooms");
  EXPECT_EQ(rows[1].rooms, legend_row_rooms(editor.plan, layout, 1));
  EXPECT_EQ(rows[1].rooms.size(), 2u);
  // A product no room uses: its row, with the zero count.
  EXPECT_EQ(rows[3].counts, "0 rooms");
  EXPECT_TRUE(rows[3].rooms.empty());
  // The first hard surface in its own fill, the next laid as a room fill;
  // carpets from the palette, the room fill past it.
  EXPECT_EQ(rows[0].colour, colors.palette[0]);
  EXPECT_EQ(rows[1].colour, colors.room_fill_hard);
  EXPECT_EQ(rows[2].colour, ui::product_room_fill(colors, 2));
  EXPECT_EQ(rows[3].colour, colors.room_fill);
}

// The whole pane with its legend, on a job of the given products: the
// measured section's Dining and Kitchen on the second, the rest on the
// first.
struct LegendHarness : CanvasHarness {
  explicit LegendHarness(std::vector<job::Product> products)
      : CanvasHarness(plan::editor_fixtures::open_editor(job_with(std::move(products)))) {
    paint = true;
  }
  // Static because it runs while the base class is still being built, before the harness has any
  // members of its own to use.
  static job::Job job_with(std::vector<job::Product> products) {
    job::Job job = plan::editor_fixtures::open_job();
    job.layout = job::Layout{};
    // Copied before the products are moved into the layout below; read afterwards, the list would
    // no longer hold the name.
    const std::string second = products.size() > 1 && products[1].name ? *products[1].name : "";
    job.layout->products = std::move(products);
    job.layout->rooms = {room_layout("DS1"), room_layout("KS1")};
    job.layout->rooms[0].product = second;
    job.layout->rooms[1].product = second;
    return job;
  }
  // Gives a pointer into the log, or null when nothing matches. Running a frame rewrites the log,
  // so tests copy the rectangle out before the next one.
  const ui::AccessNode* node(ui::AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  // Tells rows from other buttons by their wording: "Plush, 2 rooms" has both the comma and the
  // word, the head's "3 products" has neither.
  std::size_t rows_logged() const {
    std::size_t n = 0;
    for (const ui::AccessNode& a : ui.ctx.log) {
      if (a.role == ui::AccessRole::button && a.label.find(", ") != std::string::npos &&
          a.label.find("room") != std::string::npos) {
        ++n;
      }
    }
    return n;
  }
  // Takes three frames: one for the pointer to arrive, one with the button down and one with it
  // up, so that the press and the release are seen as separate changes.
  void click_at(const ui::Rect& r) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
  }
};

// Rolls only, so the hard surface fills play no part in the pane tests.
std::vector<job::Product> carpets(std::initializer_list<const char*> names) {
  std::vector<job::Product> out;
  for (const char* n : names) out.push_back(product(n, job::ProductKind::roll));
  return out;
}

TEST(ProductsLegend, OneProductShowsNoLegendAndReservesNothing) {
  LegendHarness h(carpets({"Berber"}));
  h.frame();
  h.frame();
  EXPECT_EQ(h.screen.legend_reserve, 0);
  EXPECT_EQ(h.rows_logged(), 0u);
  EXPECT_EQ(h.screen.legend_rect, screen::empty_rect);
}

// The second product always has the harness's two rooms and the third none, which is where the
// labels' counts come from.
TEST(ProductsLegend, ThreeProductsThatFitShowTheListAtOnce) {
  LegendHarness h(carpets({"Berber", "Plush", "Saxony"}));
  h.frame();
  EXPECT_EQ(h.rows_logged(), 3u);
  EXPECT_EQ(h.node(ui::AccessRole::button, "3 products"), nullptr);
  ASSERT_NE(h.node(ui::AccessRole::button, "Plush, 2 rooms"), nullptr);
  EXPECT_NE(h.node(ui::AccessRole::button, "Saxony, 0 rooms"), nullptr);
  // In the canvas's bottom-right corner, the reserve kept under the plan.
  const ui::Rect& r = h.screen.legend_rect;
  EXPECT_EQ(r.right, h.screen.canvas_rect.right - 12);
  EXPECT_EQ(r.bottom, h.screen.canvas_rect.bottom - 8);
  EXPECT_GT(h.screen.legend_reserve, 0);
}

// Four rows take 124 of the 125 points a quarter of the height allows:
// the long first name folds the legend.
TEST(ProductsLegend, FourLongNamesFoldUnderAHeadThatOpensAndStaysOpen) {
  LegendHarness h(carpets({"Shaw Berber Loop in Oatmeal, the twelve foot roll, style 44",
                           "Mohawk Plush Saxony", "Stainmaster Frieze", "Dixie Home Cut Pile"}));
  // A quarter of 500 is 125 and 40% of 800 is 320, so here the width decides.
  h.pane = {800, 500};
  h.frame();
  const ui::AccessNode* head = h.node(ui::AccessRole::button, "4 products");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(h.rows_logged(), 0u);
  const ui::Rect at = head->rect;
  h.click_at(at);
  EXPECT_TRUE(h.screen.legend_open);
  // Further frames with no input: the open state must hold by itself and not only on the frame of
  // the click.
  for (int i = 0; i < 5; ++i) h.frame();
  EXPECT_TRUE(h.screen.legend_open);
  EXPECT_EQ(h.rows_logged(), 4u);
}

TEST(ProductsLegend, PointingLightsTheRowsRoomsAndClickingPicksThem) {
  LegendHarness h(carpets({"Berber", "Plush"}));
  h.frame();
  const ui::AccessNode* row = h.node(ui::AccessRole::button, "Plush, 2 rooms");
  ASSERT_NE(row, nullptr);
  const ui::Rect at = row->rect;
  // Worked out by the same function the rows use, for product index 1, so order counts as well as
  // membership.
  const std::vector<plan::RoomRef> want =
      legend_row_rooms(h.screen.editor->plan, h.screen.editor->job.layout, 1);
  h.ui.move_to((at.left + at.right) / 2, (at.top + at.bottom) / 2);
  h.frame();
  h.frame();
  EXPECT_EQ(h.screen.lit_rooms, want);
  // Off the legend: the lighting goes the next frame, with a repaint.
  h.ui.move_to(300, 300);
  h.frame();
  EXPECT_TRUE(h.screen.lit_rooms.empty());
  EXPECT_TRUE(h.ui.ctx.repaint.now);
  h.click_at(at);
  EXPECT_EQ(h.screen.picked_rooms.ids, (std::vector<std::string>{"DS1", "KS1"}));
}

TEST(ProductsLegend, WithRoomsHiddenAClickSaysSoAndPicksNothing) {
  LegendHarness h(carpets({"Berber", "Plush"}));
  // Set before the first frame, so the row is laid out and clicked with the rooms already hidden.
  h.screen.hidden_layers |= layer_rooms;
  // A room outside the row is picked beforehand, to show that the refused click neither adds to
  // the picked rooms nor clears them.
  plan::walls::set_picked_rooms(h.screen.picked_rooms, std::vector<std::string>{"LS1"});
  h.frame();
  const ui::AccessNode* row = h.node(ui::AccessRole::button, "Plush, 2 rooms");
  ASSERT_NE(row, nullptr);
  const ui::Rect at = row->rect;
  h.click_at(at);
  EXPECT_EQ(h.screen.message_text, std::string(rooms_hidden_text));
  EXPECT_EQ(h.screen.picked_rooms.ids, (std::vector<std::string>{"LS1"}));
  EXPECT_TRUE(h.screen.lit_rooms.empty());
}

TEST(ProductsLegend, TheTipShowsOnlyAfterTheTooltipDelay) {
  LegendHarness h(carpets({"Berber", "Plush"}));
  h.frame();
  const ui::AccessNode* row = h.node(ui::AccessRole::button, "Plush, 2 rooms");
  ASSERT_NE(row, nullptr);
  const ui::Rect at = row->rect;
  const std::string tip = "Plush: 2 rooms. Point to light them on the plan; click to pick them";
  h.ui.move_to((at.left + at.right) / 2, (at.top + at.bottom) / 2);
  h.frame();
  h.frame();
  EXPECT_EQ(h.node(ui::AccessRole::tooltip, tip), nullptr);
  // While the tip waits, the pane must ask for a later frame; with a still pointer nothing else
  // would bring one to show it.
  ASSERT_TRUE(h.ui.ctx.repaint.after);
  for (int i = 0; i < 30; ++i) h.frame();
  const ui::AccessNode* shown = h.node(ui::AccessRole::tooltip, tip);
  ASSERT_NE(shown, nullptr);
  // Just above the list, its right edge on the list's.
  EXPECT_NEAR(shown->rect.right, h.screen.legend_rect.right, 1);
  EXPECT_LE(shown->rect.bottom, h.screen.legend_rect.top - 3);
}

// A larger reserve leaves the plan less height, as 54 grows to 82 between two and three rows in
// the geometry cases. A view still fitted has to follow that, but one the user has panned must
// stay where it was put.
TEST(ProductsLegend, AProductAddedOnAFittedViewRefitsItOnceAndNotAfterAPan) {
  for (const bool panned : {false, true}) {
    LegendHarness h(carpets({"Berber", "Plush"}));
    h.frame();
    h.frame();
    const float reserve = h.screen.legend_reserve;
    if (panned) {
      // Button 2 drags the canvas: held down while the pointer goes from 300 to 340 in steps of
      // 10, one frame each.
      h.ui.mouse_down[2] = true;
      for (int i = 0; i < 5; ++i) {
        h.ui.move_to(300.0f + 10.0f * static_cast<float>(i), 300);
        h.frame();
      }
      h.ui.mouse_down[2] = false;
      h.frame();
    }
    const screen::PanZoom before = h.screen.view;
    // Written straight into the job with no edit step, so the legend has to notice the new product
    // from the job itself on the next frame.
    h.screen.editor->job.layout->products.push_back(product("Saxony", job::ProductKind::roll));
    h.frame();
    EXPECT_GT(h.screen.legend_reserve, reserve) << panned;
    if (panned) {
      EXPECT_EQ(h.screen.view, before);
    } else {
      EXPECT_TRUE(h.screen.view.fitted);
      EXPECT_NE(h.screen.view.offset, before.offset);
      const screen::PanZoom refitted = h.screen.view;
      // With the reserve unchanged on this frame the view must not move again, or the plan would
      // creep from frame to frame.
      h.frame();
      EXPECT_EQ(h.screen.view, refitted);  // once
    }
  }
}

TEST(PlanPaneNoPlan, ShowsWhyInsideItsMargin) {
  CanvasHarness h;
  h.paint = true;
  // With no editor the pane has no plan to draw and lists the problems in no_plan instead.
  h.screen.editor.reset();
  h.screen.no_plan = {"Section S1: X2 is less than X1.", "Section S1: Y1 is missing."};
  h.frame();
  const ui::AccessNode* heading = h.ui.ctx.find_node(ui::AccessRole::label, no_plan_heading);
  ASSERT_NE(heading, nullptr);
  // The pane starts at 40, 30 and its margin is 16, so the text may start no nearer than 56, 46.
  EXPECT_GE(heading->rect.left, 40 + 16);
  EXPECT_GE(heading->rect.top, 30 + 16);
  for (const std::string& problem : h.screen.no_plan) {
    EXPECT_NE(h.ui.ctx.find_node(ui::AccessRole::label, problem), nullptr) << problem;
  }
}

}  // namespace
}  // namespace plyfold::app::canvas
