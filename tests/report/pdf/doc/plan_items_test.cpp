/*
 * Checks how plan items become ink on paper, first as plain lookups from class to style and from
 * role to colour, then by drawing items on a page. The drawing tests pass each item through
 * draw_plan_item with a view offset and scale, then read the recorded page state for shapes,
 * legend keys and the content box. The last test draws a mixed list and reads the finished PDF
 * with poppler. The theme is shared by the whole test binary, so tests that replace its product
 * fills rely on the fixture to restore them.
 */
#include "report/pdf/doc/plan_items.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "pdf_fixtures.hpp"
#include "poppler.hpp"
#include "report/pdf/doc/page_shapes.hpp"

namespace plyfold::report::pdf {
namespace {

using test::grey;

using test::paper;

namespace draw = plan::draw;

const PaperTheme& theme() { return paper().theme; }

draw::LineItem line(std::uint8_t cls, std::uint8_t shade = 0) {
  return draw::LineItem{{0, 0}, {100, 0}, cls, shade};
}

// One expected row. A dash_on of 0 stands for a solid line, and the test derives the dashed flag
// from it.
struct StyleCase {
  std::uint8_t cls;
  std::uint8_t shade;
  float width;  // at factor 1
  float dash_on;
  float dash_off;
  job::Rgb colour;
  int legend_kind;  // -1 for none
};

// Every line class through the class-to-style map against the paper table.
TEST(PlanItemStyles, EveryLineClass) {
  // From class 2 up the style number is the class less 2, so class 14 is style 12. Classes 0, 1
  // and 6 share the width 1.6 and differ in dash and colour.
  const StyleCase cases[] = {
      {0, 0, 1.6f, 4, 3, grey(0x4A), -1},   // doorway bar, dashed, plain
      {0, 1, 1.6f, 4, 3, grey(0x55), -1},   // doorway bar, dashed, strong
      {1, 0, 1.6f, 0, 0, grey(0x4A), -1},   // doorway bar, solid
      {2, 0, 1.0f, 0, 0, grey(0xEB), -1},   // style 0
      {3, 0, 1.0f, 0, 0, grey(0x4A), 4},    // 1
      {4, 0, 1.4f, 0, 0, grey(0x4A), 4},    // 2
      {5, 0, 1.0f, 0, 0, grey(0x8C), -1},   // 3
      {6, 0, 1.6f, 4, 3, grey(0x4A), -1},   // 4 from its class: never solid or strong
      {7, 0, 1.4f, 0, 0, grey(0x55), -1},   // 5
      {8, 6, 1.0f, 2, 2, grey(0x55), -1},   // 6, colour number 6
      {8, 7, 1.0f, 2, 2, grey(0xEB), -1},   // 6, colour number 7
      {9, 0, 0.7f, 0, 0, grey(0x4A), -1},   // 7
      {10, 0, 1.2f, 0, 0, grey(0x4A), -1},  // 8
      {11, 0, 0.7f, 0, 0, grey(0x55), -1},  // 9
      {12, 0, 0.6f, 0, 0, grey(0x8C), 3},   // 10
      {13, 0, 0.6f, 0, 0, grey(0x8C), -1},  // 11
      {14, 0, 0.8f, 0, 0, grey(0x4A), 5},   // 12
      {15, 0, 1.4f, 0, 0, grey(0x4A), 6},   // 13
      {16, 0, 0.7f, 0, 0, grey(0x4A), -1},  // 14
      {17, 0, 3.6f, 0, 0, grey(0x4A), 7},   // 15
      {18, 0, 0.8f, 0, 0, grey(0x4A), -1},  // 16
      {19, 0, 1.0f, 2, 2, grey(0x00), 8},   // 17
      {20, 0, 1.6f, 0, 0, grey(0x00), 9},   // 18
  };
  for (const StyleCase& c : cases) {
    const StrokeStyle s = line_item_stroke(theme(), line(c.cls, c.shade), 1);
    EXPECT_FLOAT_EQ(s.width, c.width) << int(c.cls);
    EXPECT_EQ(s.dashed, c.dash_on > 0 ? 1 : 0) << int(c.cls);
    EXPECT_FLOAT_EQ(s.dash_on, c.dash_on) << int(c.cls);
    EXPECT_FLOAT_EQ(s.dash_off, c.dash_off) << int(c.cls);
    EXPECT_EQ(s.colour, c.colour) << int(c.cls);
    const auto kind = line_item_style(line(c.cls, c.shade)).legend_kind;
    // The style's legend kind is optional; -1 stands for an empty one so that both sides compare
    // as numbers.
    EXPECT_EQ(kind ? int(*kind) : -1, c.legend_kind) << int(c.cls);
  }
}

TEST(PlanItemStyles, FactorWidensOnlyStylesOneAndTwo) {
  // The style itself holds the width at factor 1, here 1.4. The factor is applied in
  // line_item_stroke, and only where scaled is set.
  EXPECT_FLOAT_EQ(paper_line_style(2, false, false, 0).width * 2, 2.8f);
  EXPECT_FALSE(paper_line_style(5, false, false, 0).scaled);
  EXPECT_FLOAT_EQ(line_item_stroke(theme(), line(7), 2).width, 1.4f);  // style 5
  EXPECT_FLOAT_EQ(line_item_stroke(theme(), line(4), 2).width, 2.8f);  // style 2
}

// The edge case "a style-3 line with factor 2 is 2.0 wide" disagrees with
// the width table (style 3 is 1.0 whatever the factor); the table is kept
// and the 2.0 case holds for style 1.
TEST(PlanItemStyles, OpenQuestionStyleThreeFactorTwo) {
  EXPECT_FLOAT_EQ(line_item_stroke(theme(), line(3), 2).width, 2.0f);  // style 1
  EXPECT_FLOAT_EQ(line_item_stroke(theme(), line(5), 2).width, 1.0f);  // style 3
}

TEST(PlanItemStyles, StyleFourFlagsAndStyleSix) {
  const PaperLineStyle dashed = paper_line_style(4, false, false, 0);
  EXPECT_EQ(dashed.dash_on, 4);
  EXPECT_EQ(dashed.dash_off, 3);
  // Solid and strong together must give role 17, whose ink is 23. Another role would compare ink 0
  // instead.
  EXPECT_EQ(theme().ink(paper_line_style(4, true, true, 0).role == 17 ? 23 : 0), grey(0x55));
  EXPECT_EQ(role_colour(theme(), paper_line_style(4, true, false, 0).role, 0), grey(0x4A));
  EXPECT_EQ(paper_line_style(4, true, false, 0).dash_on, 0);
  const PaperLineStyle six = paper_line_style(6, false, false, 6);
  // Colour number 6 leads style 6 to ink 2, the dark grey that class 8 with shade 6 has in the
  // table above.
  EXPECT_EQ(role_colour(theme(), six.role, 0), theme().ink(2));
  EXPECT_EQ(six.dash_on, 2);
}

TEST(PlanItemStyles, RoleColours) {
  // Pairs of role and ink index. Roles 23 and 255 are past the known ones and fall back to ink 6,
  // the same as role 0.
  const std::pair<std::uint8_t, std::size_t> rows[] = {
      {0, 6},   {1, 7},   {2, 8},   {3, 9},   {4, 10}, {5, 11},  {6, 12},  {7, 13},
      {8, 4},   {9, 16},  {10, 17}, {11, 18}, {12, 2}, {13, 19}, {14, 20}, {15, 21},
      {16, 22}, {17, 23}, {18, 24}, {20, 14}, {21, 5}, {22, 15}, {23, 6},  {255, 6}};
  for (const auto& [role, ink] : rows) {
    EXPECT_EQ(role_colour(theme(), role, 0), theme().ink(ink)) << int(role);
  }
  // Role 19 is left out of the rows because its colour also depends on the third argument; 200
  // gives ink 7.
  EXPECT_EQ(role_colour(theme(), 19, 200), theme().ink(7));
}

// Keeps a copy of the shared product fills from before the test body runs and puts it back
// afterwards, also when an assertion ends the test early. Without that, later tests would draw
// with the fills of this one.
class PlanItems : public test::OnePage {
 protected:
  void TearDown() override { paper().theme.product_fills = saved; }
  std::vector<ProductFill> saved = paper().theme.product_fills;
};

TEST_F(PlanItems, ProductFillKeys) {
  paper().theme.product_fills = {carpet_fills()[0], carpet_fills()[1], carpet_fills()[2],
                                 carpet_fills()[3]};
  // Changes product 2 alone, so its key is expected as kind 3 while the others stay kind 1.
  paper().theme.product_fills[2].kind = 0;
  const draw::FillItem carpet{{{0, 0}, {10, 0}, {10, 10}}, 19, 3};
  const draw::FillItem boxed{{{0, 0}, {10, 0}, {10, 10}}, 19, 2};
  // A single point encloses no area, and product 9 is past the four fills. The key must be noted
  // all the same.
  const draw::FillItem unpainted{{{0, 0}}, 19, 9};
  draw_plan_item(paper(), *doc, {}, carpet, 1);
  draw_plan_item(paper(), *doc, {}, boxed, 1);
  draw_plan_item(paper(), *doc, {}, unpainted, 1);
  // The copy is taken while the page is still open, before finish() closes it and builds the
  // record.
  const PageState s = page_state_copy();
  ASSERT_EQ(s.drawn_keys.size(), 3u);
  EXPECT_EQ(s.drawn_keys[0].kind, 1);
  EXPECT_EQ(s.drawn_keys[0].product, 3);
  EXPECT_EQ(s.drawn_keys[1].kind, 3);
  EXPECT_EQ(s.drawn_keys[2].kind, 1);
  EXPECT_EQ(s.drawn_keys[2].product, 9);
  // The one-point shape painted nothing.
  EXPECT_EQ(s.items.size(), 2u);
  const auto* p = std::get_if<item::Polygon>(&s.items[0]);
  ASSERT_NE(p, nullptr);
  // The fill is looked up by the item's product number, here 3, and not by drawing order.
  EXPECT_EQ(p->colour, carpet_fills()[3].fill);
  finish();
}

TEST_F(PlanItems, TurnedAndUnderlinedLabels) {
  draw::LabelItem turned;
  turned.text = "Hall";
  turned.style = 1;
  turned.centre = {100, 200};
  turned.turned = 1;
  draw::LabelItem underlined;
  underlined.text = "12'6";
  underlined.style = 4;
  underlined.ink = 18;
  underlined.centre = {300, 200};
  draw_plan_item(paper(), *doc, {10, 20, 1}, turned, 1);
  draw_plan_item(paper(), *doc, {10, 20, 1}, underlined, 1);
  const PageState s = page_state_copy();
  // The turned label gives a turn, its text and an unturn; the underlined one gives its text and a
  // line. The unturn must come before the second label, or that would be turned as well.
  ASSERT_EQ(s.items.size(), 5u);
  const auto* turn = std::get_if<item::Turn>(&s.items[0]);
  ASSERT_NE(turn, nullptr);
  // The view adds its offset after scaling: 100 * 1 + 10 = 110 across and 200 * 1 + 20 = 220 down.
  EXPECT_FLOAT_EQ(turn->x, 110);
  EXPECT_FLOAT_EQ(turn->y, 220);
  const auto* text = std::get_if<item::Text>(&s.items[1]);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "Hall");
  // Centred on its position.
  EXPECT_NEAR(text->x + text->width / 2, 110, 0.01);
  EXPECT_TRUE(std::holds_alternative<item::Unturn>(s.items[2]));
  ASSERT_TRUE(std::holds_alternative<item::Text>(s.items[3]));
  const auto* under = std::get_if<item::Polyline>(&s.items[4]);
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->points.size(), 2u);
  EXPECT_EQ(under->closed, 0);
  EXPECT_FLOAT_EQ(under->style.width, 0.75f);
  // The underline is among the drawn items but not in the separate polyline list, which does take
  // the strokes of plan lines.
  EXPECT_TRUE(s.polylines.empty());
  finish();
}

TEST_F(PlanItems, RingIsThirtyTwoPointsAndGrowsTheBox) {
  draw_plan_item(paper(), *doc, {100, 100, 2}, draw::RingItem{{10, 10}, 5}, 1);
  // The grid item adds nothing to the page, as the single item counted below shows.
  draw_plan_item(paper(), *doc, {}, draw::GridItem{16}, 1);
  const PageState s = page_state_copy();
  ASSERT_EQ(s.items.size(), 1u);
  const auto* ring = std::get_if<item::Polyline>(&s.items[0]);
  ASSERT_NE(ring, nullptr);
  // The ring is a closed polygon, so the first point isn't repeated at the end.
  EXPECT_EQ(ring->points.size(), 32u);
  EXPECT_EQ(ring->closed, 1);
  EXPECT_FLOAT_EQ(ring->style.width, 1.4f);
  EXPECT_EQ(ring->colour, theme().ink(18));
  EXPECT_FLOAT_EQ(ring->points[0].x, 130);
  ASSERT_TRUE(s.content_box.has_value());
  // The view doubles the ring: centre 10 * 2 + 100 = 120 and radius 5 * 2 = 10, so it spans 110 to
  // 130. The box is exact because 32 points include the four outermost ones, and it leaves out the
  // stroke's width.
  EXPECT_EQ(*s.content_box, (BoxF{110, 110, 130, 130}));
  EXPECT_TRUE(s.polylines.empty());
  finish();
}

TEST_F(PlanItems, LineNotesItsKeyAndStrokes) {
  draw_plan_item(paper(), *doc, {0, 0, 1}, line(14), 1);
  draw_plan_item(paper(), *doc, {0, 0, 1}, line(9), 1);
  const PageState s = page_state_copy();
  // Class 14 has legend kind 5 and class 9 has none, so two lines leave one key but two strokes.
  ASSERT_EQ(s.drawn_keys.size(), 1u);
  EXPECT_EQ(s.drawn_keys[0].kind, 5);
  ASSERT_EQ(s.items.size(), 2u);
  EXPECT_EQ(s.polylines.size(), 2u);
  finish();
}

// A hand-made draw list with a fill of every role, a line of every class,
// a ring, a label of each style, a turned and an underlined label.
TEST_F(PlanItems, TestPage) {
  PLYFOLD_NEED_POPPLER();
  // The fills drawn below all use product 1, so the list needs at least two entries for the role
  // that looks its fill up by product.
  paper().theme.product_fills = {carpet_fills()[0], carpet_fills()[1]};
  draw::DrawList list;
  for (std::uint8_t role = 0; role < 23; ++role) {
    // Each fill is 26 wide in a step of 30, which leaves a gap of 4 between neighbours.
    const std::int64_t x = 40 + 30 * static_cast<std::int64_t>(role);
    list.push_back(draw::FillItem{{{x, 40}, {x + 26, 40}, {x + 26, 80}, {x, 80}}, role, 1});
  }
  for (std::uint8_t cls = 0; cls <= 20; ++cls) {
    const std::int64_t y = 110 + 14 * static_cast<std::int64_t>(cls);
    // Shade 6 is there for class 8, which takes it as its colour number.
    list.push_back(draw::LineItem{{40, y}, {400, y}, cls, 6});
  }
  list.push_back(draw::RingItem{{500, 200}, 20});
  const char* texts[] = {"Mark 12", "Kitchen", "140.25 SF", "small words", "12'6", "Start A"};
  for (std::uint8_t style = 0; style < 6; ++style) {
    draw::LabelItem l;
    l.style = style;
    l.ink = 8;
    l.text = texts[style];
    l.centre = {600, 110 + 40 * static_cast<std::int64_t>(style)};
    list.push_back(l);
  }
  draw::LabelItem turned;
  turned.text = "Turned hall";
  turned.style = 1;
  turned.turned = 1;
  turned.ink = 8;
  turned.centre = {480, 500};
  list.push_back(turned);
  draw::LabelItem under;
  under.text = "Underlined 9'4";
  under.style = 4;
  under.ink = 18;
  under.centre = {600, 400};
  list.push_back(under);
  for (const auto& it : list) draw_plan_item(paper(), *doc, {20, 100, 1}, it, 1);
  const PageState s = page_state_copy();
  std::size_t polygons = 0;
  for (const PageItem& i : s.items) polygons += std::holds_alternative<item::Polygon>(i);
  // One polygon for each of the 23 roles. Lines, the ring and labels are recorded as other kinds
  // of item, so a role that painted nothing would show in this count.
  EXPECT_EQ(polygons, 23u);
  // The page has to be closed by the fixture before the document can be finished.
  finish();
  const auto file = doc->finish();
  ASSERT_TRUE(file.has_value());
  const auto path = test::write_file("plan_items.pdf", *file);
  const auto text = test::run_tool({"pdftotext", "-layout", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  for (const char* t : texts) EXPECT_NE(text->find(t), std::string::npos) << t << "\n" << *text;
  EXPECT_NE(text->find("Underlined 9'4"), std::string::npos) << *text;
  // The turned label is read in raw order and word by word, because the layout mode arranges text
  // by its place on the page and may split a vertical line.
  const auto raw = test::run_tool({"pdftotext", "-raw", path.string(), "-"});
  ASSERT_TRUE(raw.has_value());
  EXPECT_NE(raw->find("Turned"), std::string::npos) << *raw;
  EXPECT_NE(raw->find("hall"), std::string::npos) << *raw;
  const auto page = test::render_page(path, 1);
  ASSERT_TRUE(page.has_value());
  EXPECT_FALSE(page->blank());
}

}  // namespace
}  // namespace plyfold::report::pdf
