/*
 * Draws room plan pages from one small hand-made plan and checks what the page records say was
 * drawn, then writes a real PDF and reads it back with Poppler's tools. The page tests start from
 * the same two-room page description and alter their own copy, so an expected number can be traced
 * back to the builders. The fixture puts its own product fills into the paper context that the
 * tests share and sets the earlier ones back afterwards. Two further tests drive the choice of a
 * room label's lines, size and direction with a fake measurer, with no page drawn.
 */
#include "report/pdf/pages/room_plan_page.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "job/derived/details_words.hpp"
#include "picture/image_codec.hpp"
#include "report/pdf/doc/pdf_fixtures.hpp"
#include "report/pdf/doc/poppler.hpp"
#include "report/pdf/pages/sheet_page.hpp"

namespace plyfold::report::pdf {
namespace {

namespace draw = plan::draw;

// The side is 100 units and only `x` moves, so squares at 0, 120 and 240 stay clear of each other.
// In the hatch test, class 19 with the same `shade` counts as one product, and another `shade`
// makes another product.
draw::FillItem square(std::int64_t x, std::uint8_t cls, std::uint8_t shade) {
  return draw::FillItem{{{x, 0}, {x + 100, 0}, {x + 100, 100}, {x, 100}}, cls, shade};
}

// The box is 80 by 20 about its centre whatever the text, so a longer name takes no more room
// here.
draw::LabelItem label(std::string text, std::int64_t x, std::int64_t y) {
  draw::LabelItem l;
  l.text = std::move(text);
  l.style = 1;
  l.ink = 8;
  l.centre = {x, y};
  l.half_width = 40;
  l.half_height = 10;
  return l;
}

// The page's layout as the page builder would give it: upright, the plan
// above, the table below.
RoomPlanLayout upright_layout() {
  // The drawing box ends at 134 + 600 = 734, which leaves 16 above the table. The columns take 300
  // + 3 * 120 = 660, or 708 with three gaps of 16 as `table_columns` leaves them, inside the
  // table's 744. The table test expects heights counted from `table_y`, so the two change
  // together.
  RoomPlanLayout l;
  l.drawing_x = 36;
  l.drawing_y = 134;
  l.drawing_width = 744;
  l.drawing_height = 600;
  l.table_x = 36;
  l.table_y = 750;
  l.table_width = 744;
  l.column_widths = {300, 120, 120, 120};
  l.block_top = 900;
  l.legend = {{0, 0, "Carpet"}, {1, 1, "Berber"}, {4, 0, "Wall"}};
  l.notes = {"Check the closet."};
  return l;
}

// The labels sit at the middles of the squares: 50 for the one from 0 to 100, 200 for the one from
// 150 to 250. The same names head the rows of the totals, so finding "Den" on a page does not tell
// the label from the table row.
PlanPageSpec two_rooms() {
  PlanPageSpec s;
  s.items = {square(0, 19, 1), square(150, 1, 0), draw::LineItem{{0, 0}, {250, 0}, 3, 0},
             label("Kitchen", 50, 50), label("Den", 200, 50)};
  s.scale = ScaleChoice{PerInch{48}, 0, 0, 0};
  s.layout = upright_layout();
  s.totals = RoomTotals{{{"Kitchen", "120.00", "44'", "41'"}, {"Den", "80.00", "", "  "}},
                        {"Total", "200.00", "80'", "75'"}};
  s.transform = PlanTransform{100, 200, 2};
  return s;
}

// Each test gets a new document, but the theme is shared: `paper_context()` hands out a reference,
// and what one test leaves there the next would see.
class RoomPlan : public ::testing::Test {
 protected:
  void SetUp() override {
    auto made = PdfDocument::create();
    ASSERT_TRUE(made.has_value());
    doc.emplace(std::move(*made));
    // The old fills must be copied before the next line overwrites them, as `TearDown` puts back
    // whatever `saved` holds.
    saved = test::paper_context().theme.product_fills;
    test::paper_context().theme.product_fills = {carpet_fills()[0], carpet_fills()[1]};
    plan.total_sf_text = "200.00";
  }
  void TearDown() override { test::paper_context().theme.product_fills = saved; }
  // `first` is the number of the first room plan page within the report and `count` the report's
  // number of pages: (3, 4) gives "Page 3 of 4", and a second plan page would count on from
  // `first`.
  RoomPlanPagesFacts facts(std::uint64_t first, std::uint64_t count) {
    return RoomPlanPagesFacts{job, plan, first, count, "Okafor, front hall", "2025-06-03"};
  }
  job::Job job;
  plan::Plan plan;
  std::optional<PdfDocument> doc;
  std::vector<ProductFill> saved;
};

using test::texts_of;

// Compares whole recorded texts, not parts of them: "Room plan" is not found where only "Room
// plan, page 3" was drawn.
bool drew(const PageRecord& r, std::string_view text) {
  return std::ranges::find(r.drawn_texts, text) != r.drawn_texts.end();
}

TEST(RoomPlanPieces, SmallRoutines) {
  const float widths[] = {100, 30};
  // Columns stand 16 apart: the first runs from 40 to 140, the second starts at 156 and ends 30
  // further on.
  EXPECT_EQ(table_columns(widths, 40),
            (std::vector<std::pair<float, float>>{{40, 140}, {156, 186}}));
  EXPECT_TRUE(table_columns({}, 40).empty());
  EXPECT_EQ(running_numbers_note(0), "");
  EXPECT_EQ(running_numbers_note(1), "1 running number not shown.");
  EXPECT_EQ(running_numbers_note(3), "3 running numbers not shown.");
  // A foot is 192 units and an inch 16, so the extra 7 is less than half an inch and drops out of
  // the text.
  EXPECT_EQ(room_size_text(12 * 192 + 7, 10 * 192), "12'0 x 10'0");
  // The text looked for comes first, the text searched second.
  EXPECT_TRUE(contains_text(" \u00b7 ", "Hall \u00b7 Den"));
  EXPECT_FALSE(contains_text(" \u00b7 ", "Hall"));
  job::RoomDetails details;
  EXPECT_EQ(wall_base_line(details), std::nullopt);
  details.wall_base = job::WallBase{};
  EXPECT_EQ(wall_base_line(details),
            "Wall base: " + job::wall_base_label(*details.wall_base) + ".");
  const std::vector<geom::PlanPoint> ring = {{0, 0}, {1, 0}, {1, 1}};
  // Going from 1 up to 4 runs past the end of a ring of three points: the second edge leaves point
  // 2 and closes the ring at point 0.
  const auto edges = ring_edges(ring, 1, 4);
  ASSERT_EQ(edges.size(), 3u);
  EXPECT_EQ(edges[1], (std::pair<geom::PlanPoint, geom::PlanPoint>{{1, 1}, {0, 0}}));
}

TEST_F(RoomPlan, TitlesAndNumbers) {
  // A lone plan page has no "1 of 1" in its heading; the numbering of plans appears once there are
  // two, as below.
  const auto one = draw_room_plan_pages({two_rooms()}, test::page_context(), *doc, facts(3, 4));
  ASSERT_TRUE(one.has_value()) << one.error();
  EXPECT_TRUE(drew((*one)[0], "Room plan, page 3"));
  EXPECT_TRUE(drew((*one)[0], "Page 3 of 4"));
  EXPECT_EQ((*one)[0].title, "Room plan");
  PlanPageSpec left = two_rooms();
  left.running_numbers_left = 3;
  // Without totals the page has no table, so the column heading "Less doors" must be missing here
  // yet present on the second page, which keeps its totals.
  left.totals.reset();
  const auto two =
      draw_room_plan_pages({left, two_rooms()}, test::page_context(), *doc, facts(1, 2));
  ASSERT_TRUE(two.has_value());
  EXPECT_TRUE(drew((*two)[0], "Room plan 1 of 2, page 1"));
  EXPECT_TRUE(drew((*two)[1], "Room plan 2 of 2, page 2"));
  EXPECT_TRUE(drew((*two)[0], "3 running numbers not shown."));
  EXPECT_FALSE(drew((*two)[0], "Less doors"));
  EXPECT_TRUE(drew((*two)[1], "Less doors"));
}

TEST_F(RoomPlan, TableBlanksAndEmptyTable) {
  PlanPageSpec s = two_rooms();
  auto r = room_plan_page(test::page_context(), *doc, facts(1, 1), s, "Room plan, page 1", "");
  ASSERT_TRUE(r.has_value());
  // Den's empty cell and its cell of two spaces each show an en dash.
  EXPECT_EQ(std::ranges::count(r->drawn_texts, "\u2013"), 2);
  // The totals stay and only their rows go, so the total comes straight under the headings: with
  // the table at 750, the rule is due at 770 and the middle of the total row at 781.
  s.totals->rows.clear();
  r = room_plan_page(test::page_context(), *doc, facts(1, 1), s, "Room plan, page 1", "");
  ASSERT_TRUE(r.has_value());
  // The rule above the total at y0 + 20 and the total row's middle at y0 + 31.
  bool rule = false;
  for (const auto& line : r->polylines) {
    rule = rule || (line.size() == 2 && line[0].y == 770 && line[1].y == 770);
  }
  EXPECT_TRUE(rule);
  for (const item::Text& t : texts_of(*r)) {
    // The bound of 700 keeps to the table. Half the ascent leads from the text's `y` to about its
    // middle, and the leeway of 8 allows for the font.
    if (t.text == "Total" && t.y > 700) {
      EXPECT_NEAR(t.y + t.ascent / 2, 781, 8);
    }
  }
}

TEST_F(RoomPlan, HatchBatches) {
  // Draws a page from the given items and returns one flag for each polygon of the plan. The
  // totals are dropped so that the page has no table.
  const auto hatch_after = [&](draw::DrawList items) {
    PlanPageSpec s = two_rooms();
    s.items = std::move(items);
    s.totals.reset();
    const auto r = room_plan_page(test::page_context(), *doc, facts(1, 1), s, "x", "");
    EXPECT_TRUE(r.has_value());
    // The polygons in display order, and whether a hatch line follows each.
    std::vector<bool> hatched;
    bool in_plan = false;
    // Only what lies between the clip and the unclip belongs to the plan; polygons and lines
    // elsewhere on the page, such as legend swatches or rules, would upset the flags.
    for (const PageItem& i : r->items) {
      if (std::holds_alternative<item::Clip>(i)) in_plan = true;
      if (std::holds_alternative<item::Unclip>(i)) break;
      if (!in_plan) continue;
      if (std::holds_alternative<item::Polygon>(i)) hatched.push_back(false);
      // A polyline counts for the latest polygon only. Three fills hatched together at the end
      // therefore read false, false, true, while hatching each on its own would give three times
      // true.
      if (std::holds_alternative<item::Polyline>(i) && !hatched.empty()) hatched.back() = true;
    }
    return hatched;
  };
  // Light between two fills of one product: one batch, hatched after the third.
  EXPECT_EQ(hatch_after({square(0, 19, 1), square(120, 20, 0), square(240, 19, 1),
                         draw::LineItem{{0, 0}, {1, 1}, 9, 0}, label("A", 0, 0)}),
            (std::vector<bool>{false, false, true}));
  // Another product between them splits the batch.
  EXPECT_EQ(hatch_after({square(0, 19, 1), square(120, 19, 2), square(240, 19, 1),
                         draw::LineItem{{0, 0}, {1, 1}, 9, 0}, label("A", 0, 0)}),
            (std::vector<bool>{true, false, true}));
  // The fill just before the first text, and a last fill with no text: unhatched.
  EXPECT_EQ(hatch_after({square(0, 19, 1), label("A", 0, 0)}), (std::vector<bool>{false}));
  // With nothing between them the two fills form one batch, so the flag comes up after the second
  // and not after the first.
  EXPECT_EQ(hatch_after({square(0, 19, 1), square(120, 19, 1)}), (std::vector<bool>{false, true}));
}

TEST_F(RoomPlan, NegativeBoxSkipsOnlyThePlan) {
  PlanPageSpec s = two_rooms();
  // A width below zero leaves no room for the plan. The title, table and page number must still be
  // drawn, and the call must succeed.
  s.layout.drawing_width = -5;
  job.north = 30;
  const auto r = room_plan_page(test::page_context(), *doc, facts(1, 1), s, "Room plan, page 1",
                                "Page 1 of 1");
  ASSERT_TRUE(r.has_value());
  // "Den" is also a table row, so its text alone proves nothing about the plan; where it is drawn,
  // the row's 80.00 must be there too.
  EXPECT_FALSE(drew(*r, "Den") && !drew(*r, "80.00"));
  EXPECT_TRUE(drew(*r, "Room plan, page 1"));
  EXPECT_TRUE(drew(*r, "Less doors"));
  EXPECT_TRUE(drew(*r, "Page 1 of 1"));
  // The plan is drawn inside a clip, so a page without one has no plan on it.
  EXPECT_TRUE(std::ranges::none_of(
      r->items, [](const PageItem& i) { return std::holds_alternative<item::Clip>(i); }));
}

TEST_F(RoomPlan, TestDocumentWithMeasureSheet) {
  PLYFOLD_NEED_POPPLER();
  const auto pages = draw_room_plan_pages({two_rooms()}, test::page_context(), *doc, facts(1, 2));
  ASSERT_TRUE(pages.has_value()) << pages.error();
  EXPECT_EQ((*pages)[0].drawn_keys.size(), 3u);  // Carpet, Berber (product 1), Wall
  std::vector<std::uint8_t> rgb(64 * 48 * 3, 200);
  auto jpeg = picture::encode_jpeg(64, 48, rgb, 80);
  ASSERT_TRUE(jpeg.has_value());
  auto pic = picture::picture_from_rgb(64, 48, rgb);
  ASSERT_TRUE(pic.has_value());
  // The picture carries the JPEG file's bytes along with its pixels; the `pdfimages` check further
  // down looks for an image stored as JPEG.
  const auto shared =
      std::make_shared<const PdfPicture>(picture::picture_with_file_bytes(*pic, *jpeg));
  const PageHeadingFacts heading{job, "Okafor, front hall", "2025-06-03"};
  const auto sheet =
      measure_sheet_page(test::page_context(), *doc, heading, shared, 2, "Page 2 of 2");
  ASSERT_TRUE(sheet.has_value()) << sheet.error();
  const auto file = doc->finish();
  ASSERT_TRUE(file.has_value());
  const auto path = test::write_file("room_plan.pdf", *file);
  // Without `-f` and `-l`, `pdfinfo` gives the size of the first page only. Both sizes are Letter
  // in points, once upright and once on its side, so the two pages must differ in direction.
  const auto info = test::run_tool({"pdfinfo", "-f", "1", "-l", "2", path.string()});
  ASSERT_TRUE(info.has_value());
  EXPECT_NE(info->find("612 x 792"), std::string::npos) << *info;
  EXPECT_NE(info->find("792 x 612"), std::string::npos) << *info;
  const auto text = test::run_tool({"pdftotext", "-layout", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  for (const char* want : {"Room plan, page 1", "Room", "SF", "Perimeter", "Less doors", "Total",
                           "Measure sheet, page 2", "Page 2 of 2", "Kitchen", "Berber"}) {
    EXPECT_NE(text->find(want), std::string::npos) << want << "\n" << *text;
  }
  const auto images = test::run_tool({"pdfimages", "-list", path.string()});
  ASSERT_TRUE(images.has_value());
  EXPECT_NE(images->find("jpeg"), std::string::npos) << *images;
  EXPECT_TRUE(test::render_page(path, 1).has_value());
  EXPECT_TRUE(test::render_page(path, 2).has_value());
}

}  // namespace
}  // namespace plyfold::report::pdf

namespace plyfold::report::pdf {
namespace {

// Lines 100 wide and 10 high each at scale 1; it records what it was
// asked.
struct FakeLabelMeasure {
  // The call operator is const, so it records through a pointer; the vector belongs to the test
  // and must outlive the measurer.
  std::vector<std::pair<std::vector<std::uint8_t>, float>>* asked;
  std::pair<float, float> operator()(std::span<const std::uint8_t> lines, float scale) const {
    asked->emplace_back(std::vector<std::uint8_t>(lines.begin(), lines.end()), scale);
    return {100 * scale, 10 * scale * static_cast<float>(lines.size())};
  }
};

TEST(RoomLabelLayout, FirstLayoutThatFitsUprightThenTurned) {
  using Lines = std::vector<std::uint8_t>;
  // A layout needs its measured size plus 6 each way. Three lines at full size take 106 by 36; at
  // 0.85 they take 91 by 31.5, which is why 105 by 36 gets that size. In 64 by 25, a scale of 0.7
  // would need a width of 76, but 0.55 needs 61. A box of 40 by 40 is too narrow even for that.
  const struct {
    float width;
    float height;
    std::optional<RoomLabelLayout> want;
  } cases[] = {
      {106, 36, RoomLabelLayout{{0, 1, 2}, 1.0f, false}},   // exactly, with 3 each side
      {105, 36, RoomLabelLayout{{0, 1, 2}, 0.85f, false}},  // a hair short: the next size
      {36, 106, RoomLabelLayout{{0, 1, 2}, 1.0f, true}},    // only turned
      {106, 26, RoomLabelLayout{{0, 2}, 1.0f, false}},      // room for two lines
      {106, 16, RoomLabelLayout{{0}, 1.0f, false}},
      {64, 25, RoomLabelLayout{{0, 2}, 0.55f, false}},
      {40, 40, std::nullopt},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<Lines, float>> asked;
    EXPECT_EQ(choose_room_label_layout("Kitchen", c.width, c.height, FakeLabelMeasure{&asked}),
              c.want)
        << c.width << " x " << c.height;
  }
}

TEST(RoomLabelLayout, SplitNamesTryTheirOwnLines) {
  using Lines = std::vector<std::uint8_t>;
  // No try fits a box of 10 by 10, so the search runs to its end and the two records hold the full
  // list of tries for a split and a plain name.
  std::vector<std::pair<Lines, float>> split;
  std::vector<std::pair<Lines, float>> plain;
  EXPECT_EQ(choose_room_label_layout("Hall \u00B7 Stairs", 10, 10, FakeLabelMeasure{&split}),
            std::nullopt);
  EXPECT_EQ(choose_room_label_layout("Hall", 10, 10, FakeLabelMeasure{&plain}), std::nullopt);
  // The loop below indexes both records up to 11, so a wrong count has to stop the test here.
  ASSERT_EQ(split.size(), 12u);
  ASSERT_EQ(plain.size(), 12u);
  const float scales[] = {1, 0.85f, 1, 0.85f, 1, 0.85f, 1, 0.7f, 0.7f, 0.7f, 0.55f, 0.7f};
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(split[i].second, scales[i]) << i;
    const bool own = i == 2 || i == 3 || i == 8;
    EXPECT_EQ(split[i].first, own ? Lines({0, 3, 4, 2}) : plain[i].first) << i;
    if (own) {
      EXPECT_EQ(plain[i].first, Lines({0, 1, 2})) << i;
    }
  }
}

}  // namespace
}  // namespace plyfold::report::pdf
