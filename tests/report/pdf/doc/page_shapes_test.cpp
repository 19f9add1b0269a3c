/*
 * Checks that the drawing calls leave the right page record: items in drawing order, polylines in
 * whole numbers, a content box and legend keys. The record is kept outside the document.
 * new_pdf_page starts it afresh, the shape and key functions add to it, and finish_page_record
 * hands it over with the keys that the page title calls for. A clip is held in both places, so it
 * takes one call to end it in the document and another to end it in the record.
 */
#include "report/pdf/doc/page_shapes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace plyfold::report::pdf {
namespace {

// A document with one portrait page started and the page scale pushed.
class PageShapes : public ::testing::Test {
 protected:
  void SetUp() override {
    auto made = PdfDocument::create();
    ASSERT_TRUE(made.has_value());
    doc.emplace(std::move(*made));
    ASSERT_TRUE(new_pdf_page(*doc, 816, 1056).has_value());
    doc->push_scale(0.75f);
  }
  // The title is more than a heading here: it decides which drawn keys stay in the record. The
  // scale has to be popped before the page is closed.
  PageRecord finish(std::string_view title = "Work order") {
    doc->pop();
    EXPECT_TRUE(doc->finish_page());
    return finish_page_record(fonts, title, 816, 1056);
  }
  std::optional<PdfDocument> doc;
  PdfFonts fonts;
};

// Picks out one kind of item and keeps the drawing order, so an index in the result follows the
// order of the draw calls.
template <typename T>
std::vector<T> items_of(const std::vector<PageItem>& items) {
  std::vector<T> out;
  for (const PageItem& i : items) {
    if (const T* t = std::get_if<T>(&i)) out.push_back(*t);
  }
  return out;
}

const StrokeStyle thin{0, 0, 0, 1, job::Rgb{0, 0, 0}};

TEST_F(PageShapes, RefusedPageSizeLeavesTheStateAlone) {
  draw_polyline(*doc, {{1, 2}, {30, 40}}, thin);
  add_drawn_key({4, 0});
  // Taken as a copy so that it can be compared after the refused calls, which must neither clear
  // nor change the live state.
  const PageState before = page_state_copy();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // One case for each way to fail: not a number, infinite, 3 units (2.25 points, below the least
  // side) and 19,201 units (14,400.75 points, above the greatest).
  for (const auto& [w, h] : std::vector<std::pair<float, float>>{
           {nan, 1056}, {816, std::numeric_limits<float>::infinity()}, {3, 1056}, {816, 19201}}) {
    const auto got = new_pdf_page(*doc, w, h);
    ASSERT_FALSE(got.has_value()) << w << " x " << h;
    EXPECT_EQ(got.error(), "page size won't do");
  }
  const PageState after = page_state_copy();
  EXPECT_EQ(after.items, before.items);
  EXPECT_EQ(after.polylines, before.polylines);
  EXPECT_EQ(after.drawn_keys.size(), 1u);
  EXPECT_EQ(after.content_box, before.content_box);
  // The sides at the limits are taken: 4 units make 3 points, 19,200 make 14,400.
  EXPECT_TRUE(new_pdf_page(*doc, 4, 19200).has_value());
  EXPECT_TRUE(page_state_copy().items.empty()) << "a new page starts empty";
}

TEST_F(PageShapes, LineOutsideTheClipIsRecordedButNotInTheBox) {
  ASSERT_TRUE(push_clip_rect(*doc, {0, 0, 10, 10}));
  draw_polyline(*doc, {{100.4f, 100.5f}, {-200.5f, 100}}, thin);
  // This pop ends the clip in the document, and pop_clip_record ends it in the record by adding
  // the Unclip item. Leaving out either would put the two out of step.
  doc->pop();
  pop_clip_record();
  const PageRecord r = finish();
  EXPECT_EQ(r.content_box, std::nullopt);
  ASSERT_EQ(r.polylines.size(), 1u);
  // Halves round away from zero: 100.5 becomes 101 and -200.5 becomes -201, while 100.4 becomes
  // 100.
  EXPECT_EQ(r.polylines[0], (std::vector<WholePoint>{{100, 101}, {-201, 100}}));
  ASSERT_EQ(r.items.size(), 3u);
  EXPECT_TRUE(std::holds_alternative<item::Clip>(r.items[0]));
  EXPECT_TRUE(std::holds_alternative<item::Polyline>(r.items[1]));
  EXPECT_TRUE(std::holds_alternative<item::Unclip>(r.items[2]));
}

TEST_F(PageShapes, ContentBoxIsCutToTheClipsAndRoundedOutward) {
  ASSERT_TRUE(push_clip_rect(*doc, {10.5f, 0, 100, 100}));
  fill_polygon(*doc, {{0, 5.2f}, {50, 5.2f}, {50, 200}}, 0);
  doc->pop();
  pop_clip_record();
  draw_polyline(*doc, {{300, 300}, {301, 300}}, StrokeStyle{0, 0, 0, 2, {}});
  const PageRecord r = finish();
  // The clip cuts the triangle to 10.5 to 50 across and 5.2 to 100 down, so the left and top round
  // outward to 10 and 5. The line is drawn after the clip has ended and grows by half its width of
  // 2, which gives 302 and 301.
  EXPECT_EQ(r.content_box, (TextBox{10, 5, 302, 301}));
}

TEST_F(PageShapes, NothingDrawnNothingRecorded) {
  draw_polyline(*doc, {{5, 5}}, thin);
  draw_polyline(*doc, {}, thin);
  fill_polygon(*doc, {}, 0);
  // One coordinate that is not finite drops the whole line, not just that point.
  draw_polyline(*doc, {{5, 5}, {std::numeric_limits<float>::quiet_NaN(), 1}}, thin);
  // A refused clip returns false and pushes nothing, so it must not be popped; finish still finds
  // the page scale on top.
  EXPECT_FALSE(push_clip_rect(*doc, {0, 0, std::numeric_limits<float>::infinity(), 1}));
  const PageRecord r = finish();
  EXPECT_TRUE(r.items.empty());
  EXPECT_TRUE(r.polylines.empty());
  EXPECT_EQ(r.content_box, std::nullopt);
}

TEST_F(PageShapes, RoundedBoxes) {
  // The fill holds blue, green and red from the top byte down, so 0xC80A0501 reads as 05, 0A, C8,
  // and its lowest byte is no part of the colour. A fill of 0, as in the next call, leaves just
  // the outline.
  draw_rounded_rect(*doc, {10, 20, 100, 20}, 0xC80A0501, 0x000000, 30, 1);
  draw_rounded_rect(*doc, {10, 20, 100, 20}, 0, 0x808080, 0, 2);
  const PageRecord r = finish();
  const auto polygons = items_of<item::Polygon>(r.items);
  const auto lines = items_of<item::Polyline>(r.items);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].colour, (job::Rgb{0x05, 0x0A, 0xC8}));
  ASSERT_EQ(lines.size(), 2u);
  // Nine points for each of four corners: 0 to 8 make the first and 27 to 35 the last. With radius
  // 0 the outline falls back to the four plain corners.
  ASSERT_EQ(lines[0].points.size(), 36u);
  EXPECT_EQ(lines[0].closed, 1);
  // Radius 10 (half the height): the first corner from -90 degrees about
  // (100, 30), the last point of the last corner at (20, 20).
  EXPECT_NEAR(lines[0].points[0].x, 100, 1e-4);
  EXPECT_NEAR(lines[0].points[0].y, 20, 1e-4);
  EXPECT_NEAR(lines[0].points[8].x, 110, 1e-4);
  EXPECT_NEAR(lines[0].points[8].y, 30, 1e-4);
  EXPECT_NEAR(lines[0].points[35].x, 20, 1e-4);
  EXPECT_NEAR(lines[0].points[35].y, 20, 1e-4);
  EXPECT_EQ(lines[1].points, (std::vector<PagePoint>{{10, 20}, {110, 20}, {110, 40}, {10, 40}}));
  EXPECT_EQ(lines[1].style.width, 2);
  EXPECT_EQ(lines[1].colour, (job::Rgb{0x80, 0x80, 0x80}));
  EXPECT_EQ(r.content_box, (TextBox{10, 20, 110, 40})) << "not widened by the stroke";
}

TEST_F(PageShapes, CheckDiscIsOneRecordedPolygonOfThirtyTwoPoints) {
  fill_check_disc(*doc, {50, 60}, 0x3050F0);
  const PageRecord r = finish();
  const auto polygons = items_of<item::Polygon>(r.items);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_TRUE(items_of<item::Polyline>(r.items).empty());
  ASSERT_EQ(polygons[0].points.size(), 32u);
  for (const PagePoint& p : polygons[0].points) {
    EXPECT_NEAR(std::hypot(p.x - 50, p.y - 60), 7, 1e-4);
  }
  // Radius 7 about (50, 60) gives 43 to 57 across and 53 to 67 down.
  EXPECT_EQ(r.content_box, (TextBox{43, 53, 57, 67}));
}

TEST_F(PageShapes, ArrowHeads) {
  struct Case {
    float length;
    float head;
  };
  // The head sizes fit four tenths of the length, held between 4 and 7: 15 gives 6, 5 would give 2
  // and is raised to 4, and 100 would give 40 and is cut to 7.
  for (const Case c : {Case{5, 4}, Case{100, 7}, Case{15, 6}}) {
    draw_arrow(*doc, 10, 50, 10 + c.length, 50, 0x0000FF);
  }
  // An arrow of no length has no direction and draws nothing, so four calls leave three lines and
  // three heads.
  draw_arrow(*doc, 10, 50, 10, 50, 0);
  const PageRecord r = finish();
  const auto lines = items_of<item::Polyline>(r.items);
  const auto heads = items_of<item::Polygon>(r.items);
  ASSERT_EQ(lines.size(), 3u);
  ASSERT_EQ(heads.size(), 3u);
  const float lengths[3] = {5, 100, 15};
  const float sizes[3] = {4, 7, 6};
  for (int i = 0; i < 3; ++i) {
    const float tip = 10 + lengths[i];
    // The shaft stops half a head short of the tip, so its blunt end is hidden in the head. For
    // length 15 the tip is at 25, the shaft ends at 22 and the base of the head is at 19.
    EXPECT_FLOAT_EQ(lines[i].points[1].x, tip - sizes[i] / 2) << i;
    EXPECT_EQ(lines[i].style.width, 1.5f);
    EXPECT_EQ(lines[i].colour, (job::Rgb{255, 0, 0})) << "red is the lowest byte";
    ASSERT_EQ(heads[i].points.size(), 3u);
    EXPECT_EQ(heads[i].points[0], (PagePoint{tip, 50}));
    EXPECT_FLOAT_EQ(heads[i].points[1].x, tip - sizes[i]);
    EXPECT_FLOAT_EQ(heads[i].points[1].y, 50 + 0.6f * sizes[i]);
    EXPECT_FLOAT_EQ(heads[i].points[2].y, 50 - 0.6f * sizes[i]);
  }
}

TEST_F(PageShapes, DottedBox) {
  draw_dotted_box(*doc, {10, 20, 100, 50});
  const PageRecord r = finish();
  const auto polygons = items_of<item::Polygon>(r.items);
  // One background and 200 dots. Dots are 5 apart and start 2.5 in from the edges, so 100 by 50
  // holds 20 columns of 10.
  ASSERT_EQ(polygons.size(), 201u);
  EXPECT_EQ(polygons[0].colour, (job::Rgb{0xF1, 0xF1, 0xF1}));
  EXPECT_EQ(polygons[1].colour, (job::Rgb{0x8C, 0x8C, 0x8C}));
  // A dot's first point is its top left corner, 0.6 from the centre both ways.
  EXPECT_FLOAT_EQ(polygons[1].points[0].x + 0.6f, 12.5f);
  EXPECT_FLOAT_EQ(polygons[1].points[0].y + 0.6f, 22.5f);
  // Row by row within each column: the second dot is below the first.
  EXPECT_FLOAT_EQ(polygons[2].points[0].y + 0.6f, 27.5f);
  EXPECT_FLOAT_EQ(polygons[200].points[0].x + 0.6f, 12.5f + 95);
  const auto lines = items_of<item::Polyline>(r.items);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points.size(), 4u);
}

TEST_F(PageShapes, CrossedHatch) {
  hatch_rect(*doc, {10, 20, 40, 20}, 4, true);
  const PageRecord r = finish();
  // The lines slope at 45 degrees, so they start one box height to the left, at -10, and go on in
  // steps of 4 to 54. That is 17 each way, 34 in all, plus the clip and its end.
  ASSERT_EQ(r.items.size(), 36u);
  EXPECT_EQ(r.items.front(), PageItem(item::Clip{{10, 20, 40, 20}}));
  EXPECT_EQ(r.items.back(), PageItem(item::Unclip{}));
  const auto lines = items_of<item::Polyline>(r.items);
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_EQ(lines[0].points, (std::vector<PagePoint>{{-10, 40}, {10, 20}}));
  EXPECT_EQ(lines[16].points, (std::vector<PagePoint>{{54, 40}, {74, 20}}));
  EXPECT_EQ(lines[17].points, (std::vector<PagePoint>{{-10, 20}, {10, 40}}));
  EXPECT_EQ(lines[0].style.width, 0.6f);
  EXPECT_EQ(r.content_box, (TextBox{10, 20, 50, 40})) << "cut to the box";
}

TEST_F(PageShapes, RepeatsStopAtTheCap) {
  // At 5 apart this box would take 200,000 dots a side, so the count is held at 100,000. The
  // background is not counted in that.
  draw_dotted_box(*doc, {0, 0, 1e6f, 1e6f});
  PageRecord r = finish();
  EXPECT_EQ(items_of<item::Polygon>(r.items).size(), 1u + 100000u);
  ASSERT_TRUE(new_pdf_page(*doc, 816, 1056).has_value());
  doc->push_scale(0.75f);
  hatch_rect(*doc, {0, 0, 40, 20}, 1e-6f, true);
  r = finish();
  // The limit covers both directions of the crossed hatch together, not 100,000 for each.
  EXPECT_EQ(items_of<item::Polyline>(r.items).size(), 100000u);
}

TEST_F(PageShapes, KeysTheTitleNames) {
  for (const std::uint8_t k : {3, 0, 9, 1, 10, 2}) add_drawn_key({k, 4});
  add_drawn_key({10, 7});
  set_page_legend_keys({{4, 0}, {1, 2}});
  PageRecord r = finish("Seam plan");
  // The order comes from the title and not from the drawing, where 3 came first. Product numbers
  // are set to 0, so {10, 4} and {10, 7} end as one key, and kinds 0, 1 and 2 are dropped. The
  // legend keys set by the page pass through as they are.
  EXPECT_EQ(r.drawn_keys, (std::vector<LegendKey>{{10, 0}, {3, 0}, {9, 0}}));
  EXPECT_EQ(r.legend_keys, (std::vector<LegendKey>{{4, 0}, {1, 2}}));
  EXPECT_EQ(r.title, "Seam plan");
  EXPECT_FALSE(r.landscape);
  EXPECT_TRUE(page_state_copy().drawn_keys.empty());
  EXPECT_TRUE(page_state_copy().legend_keys.empty());

  // No new page is started: the record just taken has left the key lists empty. A "Work order"
  // then keeps none of these drawn keys, while a "Cut plan" keeps 12 and 16.
  for (const std::uint8_t k : {12, 16, 3}) add_drawn_key({k, 0});
  set_page_legend_keys({{13, 0}});
  r = finish_page_record(fonts, "Work order", 1056, 816);
  EXPECT_TRUE(r.drawn_keys.empty());
  EXPECT_EQ(r.legend_keys, (std::vector<LegendKey>{{13, 0}}));
  EXPECT_TRUE(r.landscape);
  for (const std::uint8_t k : {16, 12, 3}) add_drawn_key({k, 0});
  r = finish_page_record(fonts, "Cut plan", 816, 1056);
  EXPECT_EQ(r.drawn_keys, (std::vector<LegendKey>{{12, 0}, {16, 0}}));
}

TEST(PageState, TakenAndKeptKinds) {
  // There is no fixture here to start a page, and the page state outlives a test, so it is cleared
  // first.
  reset_page_state();
  add_drawn_key({8, 0});
  add_drawn_key({10, 0});
  add_drawn_key({8, 5});  // the same key again
  set_page_legend_keys({{4, 0}});
  // Kept holds the asked kinds that were drawn, in the order asked: 10 and 8, without 11. Taken
  // holds the legend keys, which are moved out of the state.
  const TakenPageText got = take_page_text_state({{10, 0}, {11, 0}, {8, 0}});
  EXPECT_EQ(got.kept, (std::vector<LegendKey>{{10, 0}, {8, 0}}));
  EXPECT_EQ(got.taken, (std::vector<LegendKey>{{4, 0}}));
  const PageState s = page_state_copy();
  EXPECT_TRUE(s.legend_keys.empty());
  EXPECT_EQ(s.drawn_keys.size(), 2u) << "the drawn keys are left alone";

  // Kind 1 must agree in its product too, so {1, 2} is dropped and {1, 3} stays. Kind 4 agrees by
  // kind alone, and {4, 0} comes back with its own number, not the 7.
  EXPECT_EQ(recorded_legend_kinds({{1, 2}, {1, 3}, {4, 0}}, {{4, 7}, {1, 3}}),
            (std::vector<LegendKey>{{1, 3}, {4, 0}}));
  EXPECT_TRUE(recorded_legend_kinds({{1, 2}}, {{1, 3}}).empty());
  EXPECT_TRUE(take_page_text_state({}).kept.empty());
}

// While with_page_state runs its callback the state is on loan, and add_drawn_key asks for it
// again, which ends the process. Code in such a callback must use the reference it is given.
// EXPECT_DEATH runs the statement in a child process, so the state here is not left on loan.
TEST(PageStateDeath, SecondBorrowStops) {
  EXPECT_DEATH(with_page_state([](PageState&) { add_drawn_key({1, 1}); }), "");
}

}  // namespace
}  // namespace plyfold::report::pdf
