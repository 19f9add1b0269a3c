/*
 * Draws page blocks one at a time or as a column and checks the y each call returns, then what
 * landed on the page. The helpers read the text and line items out of the current page state, in
 * the order they were drawn, so a test that draws several cases has to reset that state between
 * them. Positions are exact numbers worked out from x 36, a width of 400 and a start at y 100 in
 * most tests. The last test puts a block of each kind in a real file and reads it back with
 * pdftotext.
 */
#include "report/pdf/pages/block_drawing.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "report/pdf/doc/pdf_fixtures.hpp"
#include "report/pdf/doc/poppler.hpp"

namespace plyfold::report::pdf {
namespace {

OrderSummaryView fixture_summary() {
  OrderSummaryView s;
  // The texts agree with each other: 12'6 and 9'0 make 21'6, and 21.5 ft of 12 ft roll is 258
  // square feet, or 28.67 square yards.
  s.cuts = {RollLine{"12'6", "Kitchen", 1}, RollLine{"9'0", "Den", 2}};
  s.roll_foot_text = "21'6 long, 28.67 SY";
  s.waste_text = "Waste 12%";
  OrderCarpetView carpet;
  carpet.foot_text = "14'0 long, 18.67 SY";
  s.carpets = {carpet};
  // Three forms of the area text, for the suffix test: upper case at the end, lower case at the
  // end, and upper case in front.
  s.room_rows = {SummaryRoomRow{"Kitchen", "12.34 SF", ""}, SummaryRoomRow{"Den", "12.34 sf", ""},
                 SummaryRoomRow{"Hall", "SF 12", ""}};
  s.floor_total_text = "36.80";
  return s;
}

PageBlock of_kind(BlockKind kind) {
  PageBlock b;
  b.kind = kind;
  return b;
}

// Keeps the drawing order, which the tests lean on when they take the first or the last text.
// Items of other types are skipped.
std::vector<item::Text> drawn_texts() {
  std::vector<item::Text> out;
  for (const PageItem& i : page_state_copy().items) {
    if (const auto* t = std::get_if<item::Text>(&i)) out.push_back(*t);
  }
  return out;
}

std::vector<item::Polyline> drawn_lines() {
  std::vector<item::Polyline> out;
  for (const PageItem& i : page_state_copy().items) {
    if (const auto* t = std::get_if<item::Polyline>(&i)) out.push_back(*t);
  }
  return out;
}

// One block of each kind, as the order plan makes them.
std::vector<PageBlock> one_of_each() {
  std::vector<PageBlock> blocks;
  blocks.push_back(heading_block("Cuts, in roll order"));
  PageBlock cut = of_kind(BlockKind::CutEntry);
  // Index 1 is the second cut, 9'0. The lines set on the block stand for the room names already
  // broken to fit, so the page shows these and not the summary's "Den".
  cut.cut = 1;
  cut.lines = {"Den and the", "long hall"};
  blocks.push_back(cut);
  blocks.push_back(of_kind(BlockKind::RollFoot));
  blocks.push_back(of_kind(BlockKind::CarpetFoot));
  PageBlock room = of_kind(BlockKind::RoomRow);
  room.row = 2;
  blocks.push_back(room);
  blocks.push_back(of_kind(BlockKind::RoomsTotal));
  PageBlock value = of_kind(BlockKind::LabelledValue);
  value.label = "Carpet";
  value.value = "24.68";
  blocks.push_back(value);
  blocks.push_back(gap_block());
  PageBlock para = of_kind(BlockKind::Paragraph);
  para.label = "Perimeter:";
  para.lines = {"40 LF of wall,", "36 LF after doors."};
  blocks.push_back(para);
  // The vector holds copies, so changing para here leaves the plain paragraph already pushed as it
  // was. The three paragraphs are plain, flagged, and flagged as a sub-item.
  para.flagged = true;
  blocks.push_back(para);
  para.sub_item = true;
  blocks.push_back(para);
  PageBlock table = of_kind(BlockKind::Table);
  table.spec = thresholds_table_spec();
  // The first row has a cell of two lines and no note; the second has empty cells and a note, so
  // both ways a row can gain height are drawn.
  table.rows = {TableRow{{{"Front"}, {"Oak"}, {"1/2 in"}, {"Trim 1/4 in", "at the hinge"}}, {}},
                TableRow{{{"Back"}, {}, {}, {}}, {"Measure again."}}};
  blocks.push_back(table);
  PageBlock check = of_kind(BlockKind::CheckItem);
  check.label = "Check:";
  check.lines = {"The hall closet's size."};
  blocks.push_back(check);
  return blocks;
}

// The base gives each test its open document, doc, and finish(), which closes the page and has to
// come before the document itself is finished.
class BlockDrawing : public test::OnePage {};

TEST_F(BlockDrawing, EveryKindAdvancesByItsHeight) {
  PaperContext& paper = test::paper_context();
  const OrderSummaryView summary = fixture_summary();
  for (const PageBlock& b : one_of_each()) {
    // Every block starts at the same y, so they overlap on the page; only the returned bottom
    // matters here. It must equal the start plus block_height, or blocks placed by their planned
    // heights would run into each other or leave gaps.
    const float y = 100;
    EXPECT_FLOAT_EQ(draw_page_block(paper, *doc, summary, b, 36, 400, y), y + block_height(b))
        << static_cast<int>(b.kind);
  }
  finish();
}

TEST_F(BlockDrawing, IndexPastTheSummaryDrawsNothing) {
  PaperContext& paper = test::paper_context();
  const OrderSummaryView summary = fixture_summary();
  PageBlock cut = of_kind(BlockKind::CutEntry);
  // The first index past the end in each list: the fixture has 2 cuts, 1 carpet and 3 room rows.
  cut.cut = 2;
  PageBlock carpet = of_kind(BlockKind::CarpetFoot);
  carpet.carpet = 1;
  PageBlock room = of_kind(BlockKind::RoomRow);
  room.row = 3;
  for (const PageBlock& b : {cut, carpet, room}) {
    // Returning the starting y unchanged means such a block takes no height either, so what
    // follows it in a column moves up.
    EXPECT_EQ(draw_page_block(paper, *doc, summary, b, 36, 400, 100), 100);
  }
  EXPECT_TRUE(page_state_copy().items.empty());
  finish();
}

TEST_F(BlockDrawing, RoomRowDropsOnlyAnExactSfSuffix) {
  PaperContext& paper = test::paper_context();
  const OrderSummaryView summary = fixture_summary();
  const struct {
    std::size_t row;
    const char* label;
    const char* value;
  } cases[] = {{0, "Kitchen", "12.34"}, {1, "Den", "12.34 sf"}, {2, "Hall", "SF 12"}};
  for (const auto& c : cases) {
    // Without the reset the value of an earlier row would be joined into this one.
    reset_page_state();
    PageBlock b = of_kind(BlockKind::RoomRow);
    b.row = c.row;
    draw_page_block(paper, *doc, summary, b, 36, 400, 100);
    const auto texts = drawn_texts();
    ASSERT_FALSE(texts.empty());
    // The value goes first, a glyph an item; the name after it.
    EXPECT_EQ(texts.back().text, c.label);
    std::string value;
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) value += texts[i].text;
    EXPECT_EQ(value, c.value) << c.row;
  }
  finish();
}

TEST_F(BlockDrawing, ParagraphFirstLine) {
  PaperContext& paper = test::paper_context();
  const OrderSummaryView summary;
  PageBlock b = of_kind(BlockKind::Paragraph);
  b.lines = {"First words", "second"};
  draw_page_block(paper, *doc, summary, b, 36, 400, 100);
  std::vector<item::Text> texts = drawn_texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_FLOAT_EQ(texts[0].x, 36);
  // The text's y lies 14 below the block's top.
  EXPECT_FLOAT_EQ(texts[0].y, 114);
  EXPECT_EQ(texts[0].text.substr(0, 1), "F");
  reset_page_state();
  b.label = "Perimeter:";
  // An empty first line leaves the label alone on that line, and "second" goes on the next one.
  b.lines = {"", "second"};
  draw_page_block(paper, *doc, summary, b, 36, 400, 100);
  texts = drawn_texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].text, "Perimeter:");
  EXPECT_EQ(texts[0].font, 2);
  // Nothing but the label may sit at the first line's y, 114, even though the block has two lines.
  for (const item::Text& t : texts) {
    if (t.y == 114) {
      EXPECT_EQ(t.text, "Perimeter:");
    }
  }
  finish();
}

TEST_F(BlockDrawing, FlaggedParagraphFrameAndIndent) {
  PaperContext& paper = test::paper_context();
  const OrderSummaryView summary;
  PageBlock b = of_kind(BlockKind::Paragraph);
  b.label = "Oak, NOT SET.";
  b.lines = {"one", "two", "three"};
  b.flagged = true;
  // The 79.5 is made up of 7 above the frame, a frame 70 high and 2.5 below it: 100, 107, 177,
  // 179.5.
  EXPECT_FLOAT_EQ(draw_page_block(paper, *doc, summary, b, 36, 400, 100), 100 + 79.5f);
  const auto texts = drawn_texts();
  ASSERT_FALSE(texts.empty());
  // A flagged paragraph's text starts 26 in from the block's left edge.
  EXPECT_FLOAT_EQ(texts[0].x, 62);
  const auto lines = drawn_lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].closed, 1);
  // The frame is the first line drawn. Its points run round from the top left, so points 0 and 2
  // are opposite corners, and 436 is 36 plus the width of 400.
  EXPECT_EQ(lines[0].points[0], (PagePoint{36, 107}));
  EXPECT_EQ(lines[0].points[2], (PagePoint{436, 107 + 58.5f + 11.5f}));
  finish();
}

TEST_F(BlockDrawing, CheckItemsInAColumnShareOneBox) {
  PaperContext& paper = test::paper_context();
  const OrderSummaryView summary;
  PageBlock check = of_kind(BlockKind::CheckItem);
  check.label = "Check:";
  check.lines = {"a"};
  const std::vector<PageBlock> four(4, check);
  EXPECT_FLOAT_EQ(draw_block_column(paper, *doc, summary, four, 36, 300, 100), 100 + 4 * 29.5f);
  // Sorted by direction: a line whose first two points share a y runs across, otherwise down. Four
  // separate boxes would give 8 lines across; one shared box has just its top and bottom, while
  // each item still draws its own left and right side.
  std::size_t across = 0;
  std::size_t down = 0;
  for (const item::Polyline& l : drawn_lines()) {
    (l.points[0].y == l.points[1].y ? across : down) += 1;
  }
  EXPECT_EQ(across, 2u);
  EXPECT_EQ(down, 8u);
  // An empty column draws nothing and hands back the y it was given.
  EXPECT_EQ(draw_block_column(paper, *doc, summary, {}, 36, 300, 77), 77);
  finish();
}

TEST_F(BlockDrawing, TableColumnsAndRowHeight) {
  PaperContext& paper = test::paper_context();
  const OrderSummaryView summary;
  PageBlock table = of_kind(BlockKind::Table);
  // Shares of the width of 400 give columns 200, 100 and 100 wide, starting at 36, 236 and 336.
  // Columns 1 and 2 are set to the right.
  table.spec = TableSpec{{0.5f, 0.25f, 0.25f}, {"Door", "Sill", "Rise"}, {1, 2}};
  table.rows = {TableRow{{{"Front"}, {"3", "5", "4"}, {"7"}}, {"n1", "n2"}}};
  // The heading takes 26 and the row 90; the row has to hold the three lines of its middle cell
  // and two note lines.
  EXPECT_FLOAT_EQ(draw_page_block(paper, *doc, summary, table, 36, 400, 100), 100 + 26 + 90);
  const auto texts = drawn_texts();
  const auto right_of = [&](std::string_view text) {
    for (const item::Text& t : texts) {
      if (t.text == text) return t.x + t.width;
    }
    // No text can end at -1, so a missing one fails the comparison and doesn't pass unseen.
    return -1.0f;
  };
  // The last column ends at the table's edge, the middle one 8 short of
  // the next column's; the plain first column starts 6 in.
  EXPECT_NEAR(right_of("Rise"), 436, 0.01);
  EXPECT_NEAR(right_of("7"), 436, 0.01);
  EXPECT_NEAR(right_of("Sill"), 328, 0.01);
  EXPECT_NEAR(right_of("4"), 328, 0.01);
  for (const item::Text& t : texts) {
    if (t.text == "Front" || t.text == "n1") {
      EXPECT_FLOAT_EQ(t.x, 42);
    }
  }
  const auto lines = drawn_lines();
  ASSERT_FALSE(lines.empty());
  // The last line drawn is the table's bottom edge: 100 + 26 + 90.
  EXPECT_FLOAT_EQ(lines.back().points[0].y, 216);
  finish();
}

TEST_F(BlockDrawing, TestPageReadsBack) {
  PLYFOLD_NEED_POPPLER();
  PaperContext& paper = test::paper_context();
  const OrderSummaryView summary = fixture_summary();
  // The column must end where the single heights add up to, so nothing is put between blocks
  // beyond their own heights.
  const float end = draw_block_column(paper, *doc, summary, one_of_each(), 36, 500, 40);
  float expected = 40;
  for (const PageBlock& b : one_of_each()) expected += block_height(b);
  EXPECT_FLOAT_EQ(end, expected);
  finish();
  const auto file = doc->finish();
  ASSERT_TRUE(file.has_value());
  const auto path = test::write_file("block_drawing.pdf", *file);
  const auto text = test::run_tool({"pdftotext", "-layout", path.string(), "-"});
  ASSERT_TRUE(text.has_value());
  // "Door bottom" is in none of the rows, so it has to come from the headings of
  // thresholds_table_spec. The label and first line of a paragraph are looked for as one string,
  // which shows that they share a line.
  for (const char* want :
       {"Cuts, in roll order", "9'0", "Den and the", "21'6 long, 28.67 SY", "Waste 12%",
        "14'0 long, 18.67 SY", "Hall", "Floor", "36.80", "Carpet", "Perimeter: 40 LF of wall,",
        "Door bottom", "Trim 1/4 in", "Measure again.", "Check: The hall closet's size."}) {
    EXPECT_NE(text->find(want), std::string::npos) << want << "\n" << *text;
  }
  const auto raster = test::render_page(path, 1);
  ASSERT_TRUE(raster.has_value());
  EXPECT_FALSE(raster->blank());
}

}  // namespace
}  // namespace plyfold::report::pdf
