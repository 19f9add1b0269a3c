/*
 * Checks how order_page lays a job's summary out on pages: the top box, two columns of blocks,
 * tables, job notes, and the note on what wasn't printed. Small builders make a JobSummary,
 * order_page turns it into a plan, and the tests read the plan's blocks and measures without
 * drawing a PDF. height_of, used_on, page_top and content_bottom work out again how full a page
 * is, so the overflow tests don't rely on a total reported by the plan. They repeat the layout's
 * spacing, so a change of spacing there has to be made here too.
 */
#include "report/pdf/pages/order_page.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/join.hpp"
#include "report/pdf/doc/labelled_wrap.hpp"
#include "report/pdf/doc/pdf_fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

JobSummary rooms_only(std::size_t rooms) {
  JobSummary s;
  for (std::size_t i = 0; i < rooms; ++i) {
    // The texts are fixed and the total isn't a sum of the rows: these tests look at where blocks
    // go, not at the arithmetic.
    s.room_rows.push_back(SummaryRoomRow{"Room " + std::to_string(i + 1), "120.00 SF", ""});
  }
  s.total_area = "120.00";
  s.wall = {"44'0", "44 LF"};
  s.wall_after_doors = {"41'0", "41 LF"};
  return s;
}

JobSummary one_carpet(std::size_t cuts) {
  JobSummary s = rooms_only(2);
  s.has_carpet = true;
  s.product_name = "Plush";
  s.area_sy = "28.67 SY";
  s.length_to_order = "21'6";
  s.cuts = std::to_string(cuts) + " cuts";
  s.pattern_words = "12' roll. No pattern to match.";
  s.length_and_area = "21'6 long, 28.67 SY";
  for (std::size_t i = 0; i < cuts; ++i) {
    // Cuts are numbered from 1 here, while the index a CutEntry block carries counts from 0. With
    // cuts at 0 the list stays empty, for tests that add their own rolls.
    s.roll_lines.push_back(RollLine{"12'6", "Kitchen and the hall", i + 1});
  }
  return s;
}

HardOrderLine hard_line(std::string name) {
  HardOrderLine line;
  line.name = std::move(name);
  // Just the name and a room are set. Install, waste and carton size stay unset, which makes the
  // line one that gets flagged.
  line.rooms = {{"Bath", 4000}};
  return line;
}

// Gathers copies of a page's blocks from every place that can hold one, so an empty result means
// that the page has nothing on it.
std::vector<PageBlock> all_blocks(const OrderPage& page) {
  std::vector<PageBlock> out = page.left;
  out.insert(out.end(), page.right.begin(), page.right.end());
  out.insert(out.end(), page.sections.begin(), page.sections.end());
  if (page.notes) out.push_back(*page.notes);
  if (page.not_printed) out.push_back(*page.not_printed);
  return out;
}

float height_of(const std::vector<PageBlock>& blocks) {
  float h = 0;
  for (const PageBlock& b : blocks) h += block_height(b);
  return h;
}

// The page's room used: its columns, then its tables and notes each 20
// lower, from the page's top.
float used_on(const OrderPagePlan& plan, std::size_t index) {
  const OrderPage& p = plan.pages[index];
  // The columns stand side by side, so the taller one counts; what comes after them is stacked
  // below. Columns of 300 and 200 with tables of 100 use 300 + 20 + 100 = 420.
  float used = std::max(height_of(p.left), height_of(p.right));
  if (!p.sections.empty()) used += 20 + height_of(p.sections);
  if (p.notes) used += 20 + block_height(*p.notes);
  if (p.not_printed) used += 20 + block_height(*p.not_printed);
  return used;
}

float page_top(const OrderPagePlan& plan, std::size_t index) {
  // The first page's columns start below the top box. Later pages have no box and start 4 below
  // the top of the drawing area.
  return index == 0 ? plan.columns_top : plan.frame.drawing_y + 4;
}

float content_bottom(const OrderPagePlan& plan) {
  return plan.frame.drawing_y + plan.frame.drawing_height;
}

// Undoes the wrapping, so a test can compare a sentence without knowing where its lines break.
std::string joined_lines(const std::vector<std::string>& lines) { return base::joined(lines, " "); }

TEST(OrderPage, NoCarpetNoHardSurface) {
  const OrderPagePlan plan = order_page(test::page_context(), rooms_only(3));
  ASSERT_EQ(plan.pages.size(), 1u);
  EXPECT_EQ(joined_lines(plan.top_lines),
            "Rooms, floor and perimeter only: there's no carpet on this job.");
  const float a = plan.frame.drawing_width - 36;
  // 36 is the gap between the columns. The left width is rounded down and the right column takes
  // what remains: a drawing width of 737 gives 701 to share, 350 at the left and 351 at the right.
  EXPECT_EQ(plan.left_width, std::floor(a / 2));
  EXPECT_EQ(plan.right_width, plan.frame.drawing_width - plan.left_width - 36);
  EXPECT_EQ(plan.right_x, plan.content_x + plan.left_width + 36);
  const OrderPage& page = plan.pages[0];
  // The heading, a row for each of the three rooms, and the total.
  ASSERT_EQ(page.left.size(), 5u);
  EXPECT_EQ(page.left[0].text, "Rooms, SF");
  EXPECT_EQ(page.left[3].kind, BlockKind::RoomRow);
  EXPECT_EQ(page.left[4].kind, BlockKind::RoomsTotal);
  ASSERT_EQ(page.right.size(), 1u);
  EXPECT_EQ(page.right[0].label, "Perimeter:");
  EXPECT_EQ(joined_lines(page.right[0].lines), "44 LF of wall, 41 LF after doors.");
  EXPECT_TRUE(page.sections.empty());
  EXPECT_FALSE(page.notes.has_value());
  EXPECT_TRUE(plan.carpet_boxes.empty());
  EXPECT_EQ(plan.top_box_y, 146);
  EXPECT_EQ(plan.top_box_height, 78 + 32);
  // The box starts at 146 and is 78 + 32 = 110 high, so the columns start at 146 + 110 + 22 - 6 =
  // 272.
  EXPECT_EQ(plan.columns_top, 146 + 110 + 22 - 6);
}

TEST(OrderPage, TopSentenceWithoutCarpet) {
  JobSummary hard = rooms_only(1);
  hard.hard_lines = {hard_line("Oak")};
  JobSummary unproduct = rooms_only(1);
  // A room without a product changes the sentence even though there is neither carpet nor hard
  // surface to order.
  unproduct.rooms_without_product = {"Den"};
  const std::pair<JobSummary, std::string> cases[] = {
      {hard, "No carpet on this job. What to order is under Hard surface."},
      {unproduct, "Nothing to order until each room has a product."},
  };
  for (const auto& [summary, sentence] : cases) {
    EXPECT_EQ(joined_lines(order_page(test::page_context(), summary).top_lines), sentence);
  }
}

TEST(OrderPage, HardLineWithNothingSetIsFlagged) {
  JobSummary s = rooms_only(1);
  s.hard_lines = {hard_line("Oak plank")};
  const OrderPagePlan plan = order_page(test::page_context(), s);
  const std::vector<PageBlock>& right = plan.pages[0].right;
  // A gap, the section's heading, the product, then the perimeter. The paragraph is at index 2.
  ASSERT_EQ(right.size(), 4u);
  EXPECT_EQ(right[0].kind, BlockKind::Gap);
  EXPECT_EQ(right[1].text, "Hard surface");
  const PageBlock& p = right[2];
  EXPECT_EQ(p.label, "Oak plank, NOT SET.");
  EXPECT_TRUE(p.flagged);
  EXPECT_FALSE(p.sub_item);
  const std::string body = joined_lines(p.lines);
  EXPECT_TRUE(body.ends_with("Waste not set. Carton size not set.")) << body;
  const PaperTheme& t = test::paper_context().theme;
  const TextRun label{2, t.paper_small.size, t.paper_small.spacing, "", t.ink(1), 0};
  const TextRun small = style_run(t.paper_small, "", t.ink(1), false);
  // The body, joined again, is wrapped once more with the label's and text's own styles and must
  // break at the same places. This ties the block to the column's width less 33 and to the bold
  // label taking up room on the first line.
  EXPECT_EQ(p.lines, wrap_labelled_paragraph(test::paper_context(), p.label, body, label, small,
                                             plan.right_width - 33));
  EXPECT_EQ(right[3].label, "Perimeter:");
}

TEST(OrderPage, HardLineBodyPiecesInOrder) {
  JobSummary s = rooms_only(1);
  HardOrderLine line = hard_line("Tile");
  // Install 3 is the value that prints as "Glue-down install", and it comes before the details in
  // the body.
  line.install = 3;
  line.details = "Grey matte";
  line.waste_sum = 1000;
  line.carton_sf = 1500;
  line.cartons = 4;
  line.room_lines = {{"Bath", "12 SF, 1 carton"}};
  s.hard_lines = {line};
  const OrderPagePlan plan = order_page(test::page_context(), s);
  const std::vector<PageBlock>& right = plan.pages[0].right;
  ASSERT_EQ(right.size(), 5u);
  EXPECT_EQ(right[2].label, "Tile, 4 cartons.");
  EXPECT_FALSE(right[2].flagged);
  EXPECT_TRUE(joined_lines(right[2].lines).starts_with("Glue-down install. Grey matte"))
      << joined_lines(right[2].lines);
  // A product's room lines follow it as blocks of their own. sub_item marks them as belonging to
  // the product above, and their text opens with a dash.
  EXPECT_EQ(right[3].label, "Bath");
  EXPECT_EQ(joined_lines(right[3].lines), "- 12 SF, 1 carton");
  EXPECT_TRUE(right[3].sub_item);
}

TEST(OrderPage, NoProductNoteLosesItsLead) {
  JobSummary s = rooms_only(1);
  s.rooms_without_product = {"Den"};
  const OrderPagePlan plan = order_page(test::page_context(), s);
  const std::vector<PageBlock>& right = plan.pages[0].right;
  // Gap, note, perimeter: unlike the hard surface lines, this note gets no heading. Its lead has
  // become the label, so the body starts at the room's name.
  ASSERT_EQ(right.size(), 3u);
  EXPECT_EQ(right[0].kind, BlockKind::Gap);
  EXPECT_EQ(right[1].label, "No product yet:");
  EXPECT_TRUE(right[1].flagged);
  EXPECT_EQ(joined_lines(right[1].lines), "Den. Click the room, then its Product line.");
}

TEST(OrderPage, NeedsALookGoesUnderTheShorterColumn) {
  JobSummary s = rooms_only(6);
  // Three shapes of note: a place before a colon goes into the label, a note without a colon gets
  // the plain "Check:", and "check on site" is lifted out of the middle, leaving the words on
  // either side of it joined by a colon.
  s.notes = {"Kitchen: seam under the fridge", "Look at the stairs",
             "Estimates (ISH); check on site: the closet"};
  const OrderPagePlan plan = order_page(test::page_context(), s);
  // Six rooms at the left, one paragraph at the right: the right is shorter.
  const std::vector<PageBlock>& right = plan.pages[0].right;
  // Two blocks come before the heading at index 2, then one for each of the three notes at 3, 4
  // and 5. In the body the first letter is made a capital and a full stop added.
  ASSERT_EQ(right.size(), 6u);
  EXPECT_EQ(right[2].text, "Needs a look");
  const std::pair<std::string, std::string> want[] = {
      {"Check Kitchen.", "Seam under the fridge."},
      {"Check:", "Look at the stairs."},
      {"Check on site.", "Estimates (ISH): the closet."},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(right[3 + i].kind, BlockKind::CheckItem);
    EXPECT_EQ(right[3 + i].label, want[i].first);
    EXPECT_EQ(joined_lines(right[3 + i].lines), want[i].second);
  }
}

TEST(OrderPage, OneCarpetColumnsAndBox) {
  JobSummary s = one_carpet(2);
  s.asbestos_warning = "Old tiles may hold asbestos.";
  s.carpet_off_areas = TextPair{"200.00 SF", "40.00 SF"};
  RollRows strip;
  strip.length = 100;
  s.roll_rows = strip;
  const OrderPagePlan plan = order_page(test::page_context(), s);
  const float a = plan.frame.drawing_width - 36;
  // With carpet the left column gets 7 parts of 11 instead of half, as the cut list stands there.
  // A drawing width of 740 leaves 704 to share, so 448.
  EXPECT_EQ(plan.left_width, std::floor(7 * a / 11));
  EXPECT_EQ(plan.top_box_y, 194);
  // The sum is that of the job without carpet, box end + 22 - 6, with 66 more between the box and
  // the columns.
  EXPECT_EQ(plan.columns_top, 194 + plan.top_box_height + 22 + 66 - 6);
  const OrderPage& page = plan.pages[0];
  // The heading, two cuts and the roll's foot. The second cut is at index 2 and carries cut 1, as
  // the index starts at 0.
  ASSERT_EQ(page.left.size(), 4u);
  EXPECT_EQ(page.left[0].text, "Cuts, in roll order");
  EXPECT_EQ(page.left[2].cut, 1u);
  EXPECT_EQ(page.left[3].kind, BlockKind::RollFoot);
  // Rooms, two rows, the total, the two area lines, then the perimeter.
  ASSERT_EQ(page.right.size(), 7u);
  EXPECT_EQ(page.right[4].label, "Carpet");
  EXPECT_EQ(page.right[5].value, "40.00 SF");
  EXPECT_EQ(page.right[6].label, "Tack strip and base:");
  EXPECT_EQ(joined_lines(page.right[6].lines),
            "carpet rooms only, 44 LF of wall, 41 LF after doors.");
  EXPECT_EQ(plan.view.box_title, "Plush");
}

TEST(OrderPage, SeveralCarpetsBoxesAndCutLists) {
  // Starts with no cuts so that roll_lines ends up holding exactly the lines of the two rolls
  // added here.
  JobSummary s = one_carpet(0);
  for (int i = 0; i < 2; ++i) {
    SummaryRoll roll;
    roll.name = i == 0 ? "Plush" : "Berber";
    roll.area_sy = "10.00 SY";
    roll.length_to_order = "12'0";
    roll.pattern_words = "12' roll.";
    roll.lines = {RollLine{"6'0", "Den", 1}, RollLine{"6'0", "Hall", 2}};
    s.rolls.push_back(roll);
    // The job's list is the rolls' lists one after the other, in the order of the rolls. The cut
    // index in a block counts through this list, not through the roll's own.
    s.roll_lines.insert(s.roll_lines.end(), roll.lines.begin(), roll.lines.end());
  }
  const OrderPagePlan plan = order_page(test::page_context(), s);
  ASSERT_EQ(plan.carpet_boxes.size(), 2u);
  const CarpetBox& first = plan.carpet_boxes[0];
  EXPECT_EQ(first.y, 146);
  // From the end of one box to the start of the next is 18 + 48 + 16 = 82. After the last box the
  // 16 falls away and 22 - 6 is added, so the columns start 66 + 16 = 82 below it.
  EXPECT_EQ(plan.carpet_boxes[1].y, first.y + first.height + 18 + 48 + 16);
  const CarpetBox& last = plan.carpet_boxes[1];
  EXPECT_EQ(plan.columns_top, last.y + last.height + 82 - 16 + 22 - 6);
  const std::vector<PageBlock>& left = plan.pages[0].left;
  // For each roll a heading, two cuts and a foot, with one gap between the rolls: 4 + 1 + 4.
  ASSERT_EQ(left.size(), 9u);
  EXPECT_EQ(left[0].text, "Plush: cuts, in roll order");
  EXPECT_EQ(left[3].kind, BlockKind::CarpetFoot);
  EXPECT_EQ(left[3].carpet, 0u);
  EXPECT_EQ(left[4].kind, BlockKind::Gap);
  EXPECT_EQ(left[5].text, "Berber: cuts, in roll order");
  // Berber's first cut is number 1 on its own roll but index 2 here, because Plush's two cuts come
  // before it in the job's list.
  EXPECT_EQ(left[6].cut, 2u);
  EXPECT_EQ(left[7].cut, 3u);
  EXPECT_EQ(left[8].carpet, 1u);
}

TEST(OrderPage, LaterPageOfCutsOpensWithContinuedHeading) {
  const OrderPagePlan plan = order_page(test::page_context(), one_carpet(40));
  ASSERT_GE(plan.pages.size(), 2u);
  const std::vector<PageBlock>& left = plan.pages[1].left;
  ASSERT_FALSE(left.empty());
  EXPECT_EQ(left[0].kind, BlockKind::Heading);
  EXPECT_EQ(left[0].text, "Cuts, in roll order (continued)");
  EXPECT_EQ(left[1].kind, BlockKind::CutEntry);
}

TEST(OrderPage, ContinuedHeadingRules) {
  std::vector<PageBlock> column = {heading_block("Hard surface"), PageBlock{}, PageBlock{}};
  column[1].kind = BlockKind::Paragraph;
  column[1].label = "Oak, 3 cartons.";
  column[2].kind = BlockKind::Paragraph;
  column[2].label = "Perimeter:";
  // The index is that of the block a new page would open with. At 0 this is the heading itself, so
  // nothing is being continued.
  EXPECT_EQ(continued_heading(column, 0), std::nullopt);
  EXPECT_EQ(continued_heading(column, 1), "Hard surface (continued)");
  // The perimeter paragraph stands in the same column below the section but isn't part of it, so a
  // page that opens with it gets no heading. Marked as a sub-item, the same block counts as part
  // of the section and does.
  EXPECT_EQ(continued_heading(column, 2), std::nullopt);
  column[2].sub_item = true;
  EXPECT_EQ(continued_heading(column, 2), "Hard surface (continued)");
}

TEST(OrderPage, JobNotesContinueOnTheNextPage) {
  JobSummary s = rooms_only(30);
  for (int i = 0; i < 200; ++i) {
    s.job_notes.push_back("Note " + std::to_string(i) + " says the installer calls ahead");
  }
  const OrderPagePlan plan = order_page(test::page_context(), s);
  std::vector<const PageBlock*> notes;
  // The pointers point into plan, which lives until the end of the test.
  for (const OrderPage& p : plan.pages) {
    if (p.notes) notes.push_back(&*p.notes);
  }
  ASSERT_GE(notes.size(), 2u);
  EXPECT_EQ(notes[0]->label, "Job notes:");
  EXPECT_EQ(notes[1]->label, "Job notes, continued:");
  std::string all;
  // A space is added after each page's lines, which separates the pages and leaves one at the end;
  // the expected text gets the same. Equal texts mean that no line was lost or printed twice at a
  // page break.
  for (const PageBlock* n : notes) all += joined_lines(n->lines) + " ";
  std::vector<std::string> want = sentence_lines(s.job_notes);
  EXPECT_EQ(all, base::joined(want, " ") + " ");
  for (std::size_t i = 0; i < plan.pages.size(); ++i) {
    // The small allowance covers rounding, since the heights are added up as floats.
    EXPECT_LE(page_top(plan, i) + used_on(plan, i), content_bottom(plan) + 0.01f) << i;
  }
}

// Pages end with room to spare: the plan's last page is empty exactly when
// the page before it had less than 40 left.
TEST(OrderPage, ClosingPageWhenUnderFortyLeft) {
  bool saw_empty = false;
  bool saw_open = false;
  // The range is wide enough for the last page to end at many different heights. The two flags
  // below make sure that both outcomes were met, as otherwise one branch could go unchecked.
  for (std::size_t rooms = 20; rooms < 60; ++rooms) {
    const OrderPagePlan plan = order_page(test::page_context(), rooms_only(rooms));
    const std::size_t n = plan.pages.size();
    const bool last_empty = all_blocks(plan.pages[n - 1]).empty();
    if (last_empty) {
      // Asserted because n - 2 is unsigned and would wrap around for a plan of one page.
      ASSERT_GE(n, 2u);
      // The extra 20 is the space kept above whatever would follow. With a bottom of 1000 and a
      // top of 272, using 680 leaves 28 and calls for a closing page, while using 660 leaves 48
      // and doesn't.
      EXPECT_LT(content_bottom(plan) - page_top(plan, n - 2) - used_on(plan, n - 2) - 20, 40)
          << rooms;
      saw_empty = true;
    } else {
      EXPECT_GE(content_bottom(plan) - page_top(plan, n - 1) - used_on(plan, n - 1) - 20, 40)
          << rooms;
      saw_open = true;
    }
  }
  EXPECT_TRUE(saw_empty);
  EXPECT_TRUE(saw_open);
}

TEST(OrderPage, LongTableNeverRunsOverTheFooter) {
  JobSummary s = rooms_only(2);
  for (int i = 0; i < 60; ++i) {
    // Every third row has a strip and the others have none, so the table mixes both kinds of row.
    s.thresholds.push_back(
        ThresholdRow{"Door " + std::to_string(i), "Oak", "1/2\"", "3/4\"",
                     i % 3 == 0 ? std::optional<std::string>("Reducer strip") : std::nullopt});
  }
  const OrderPagePlan plan = order_page(test::page_context(), s);
  ASSERT_GE(plan.pages.size(), 2u);
  std::size_t rows = 0;
  std::size_t pages_with_rows = 0;
  for (std::size_t i = 0; i < plan.pages.size(); ++i) {
    EXPECT_LE(page_top(plan, i) + used_on(plan, i), content_bottom(plan) + 0.01f) << i;
    const std::vector<PageBlock>& sections = plan.pages[i].sections;
    // The rows are added up over all the pages; exactly 60 at the end shows that splitting the
    // table neither drops nor repeats one.
    for (const PageBlock& b : sections) rows += b.rows.size();
    if (sections.empty()) continue;
    EXPECT_EQ(sections[0].text, pages_with_rows == 0 ? "Thresholds" : "Thresholds (continued)");
    ++pages_with_rows;
  }
  EXPECT_GE(pages_with_rows, 2u);
  EXPECT_EQ(rows, 60u);
}

TEST(OrderPage, EmptyTablesAddNothing) {
  JobSummary s = rooms_only(2);
  s.stairs = {StairsRow{"Stairs", "Oak", "Tread 10\", riser 7\"", "1\"", 12, true}};
  const OrderPagePlan plan = order_page(test::page_context(), s);
  const std::vector<PageBlock>& sections = plan.pages[0].sections;
  // One heading and one table: the other tables have no rows and leave no heading behind.
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].text, "Stairs");
  EXPECT_EQ(sections[1].kind, BlockKind::Table);
}

// The page cap is kept: rooms past it are not printed (the last page says
// so, below).
TEST(OrderPage, PageCapKept) {
  const OrderPagePlan plan = order_page(test::page_context(), rooms_only(1000));
  std::size_t with_columns = 0;
  std::size_t rows = 0;
  for (const OrderPage& p : plan.pages) {
    if (!p.left.empty() || !p.right.empty()) ++with_columns;
    // The comparison adds 1 or 0, so headings and totals in the column aren't counted as rows.
    for (const PageBlock& b : p.left) rows += b.kind == BlockKind::RoomRow;
  }
  EXPECT_EQ(with_columns, order_page_cap);
  // One page more than the cap is allowed, for a page that holds neither column.
  EXPECT_LE(plan.pages.size(), order_page_cap + 1);
  EXPECT_LT(rows, 1000u);
}

// The job notes go on past the columns' and tables' page cap.
TEST(OrderPage, JobNotesGoOnPastThePageCap) {
  JobSummary s = rooms_only(1000);
  // The 1000 rooms alone fill the columns up to the cap, so the notes have to find their place
  // after that.
  s.job_notes = {"Call the customer before you come."};
  const OrderPagePlan plan = order_page(test::page_context(), s);
  ASSERT_GT(plan.pages.size(), order_page_cap - 1);
  bool placed = false;
  for (const OrderPage& p : plan.pages) placed = placed || p.notes.has_value();
  EXPECT_TRUE(placed);
}

PageBlock block_of(BlockKind kind) {
  PageBlock b;
  b.kind = kind;
  return b;
}

PageBlock table_of(const TableSpec& spec, std::size_t rows) {
  PageBlock b = block_of(BlockKind::Table);
  b.spec = spec;
  // The rows are blank, as just their number matters to the text under test.
  b.rows.resize(rows);
  return b;
}

TEST(OrderPage, NotPrintedTextCountsEachKindLeftOff) {
  struct Case {
    std::vector<PageBlock> blocks;
    std::optional<std::string> want;
  };
  const PageBlock cut = block_of(BlockKind::CutEntry);
  // Headings and gaps count for nothing, so a list of those alone gives no text. Tables are
  // counted by rows and added up by kind: 7 and 5 thresholds give 12. Some kinds share a name: a
  // RollFoot and a CarpetFoot make 2 roll totals, a RoomRow and the RoomsTotal 2 rooms table rows.
  const Case cases[] = {
      {{}, std::nullopt},
      {{heading_block("Stairs"), gap_block()}, std::nullopt},
      {{cut}, "1 cut."},
      {{heading_block("Cuts, in roll order (continued)"), cut, cut, cut,
        table_of(thresholds_table_spec(), 7), table_of(thresholds_table_spec(), 5)},
       "3 cuts and 12 threshold rows."},
      {{cut, block_of(BlockKind::RollFoot), block_of(BlockKind::CarpetFoot),
        block_of(BlockKind::RoomRow), block_of(BlockKind::RoomsTotal),
        block_of(BlockKind::LabelledValue), block_of(BlockKind::Paragraph),
        block_of(BlockKind::CheckItem), block_of(BlockKind::CheckItem),
        table_of(transitions_table_spec(), 1), table_of(room_details_table_spec(), 2),
        table_of(stairs_table_spec(), 1)},
       "1 cut, 2 roll totals, 2 rooms table rows, 1 area line, 1 order line, 2 items to check, "
       "1 transition row, 2 room detail rows and 1 stairs row."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(not_printed_text(c.blocks), c.want) << c.want.value_or("none");
  }
}

std::size_t count_kind(const OrderPagePlan& plan, BlockKind kind) {
  std::size_t n = 0;
  for (const OrderPage& p : plan.pages) {
    for (const PageBlock& b : all_blocks(p)) n += b.kind == kind;
  }
  return n;
}

std::size_t table_rows_placed(const OrderPagePlan& plan) {
  std::size_t n = 0;
  for (const OrderPage& p : plan.pages) {
    // Counts rows and not blocks, since a table that runs over a page is split into several
    // blocks.
    for (const PageBlock& b : p.sections) n += b.rows.size();
  }
  return n;
}

JobSummary past_the_cap() {
  JobSummary s = one_carpet(600);
  // The thresholds come after the columns, so with 600 cuts in front of them some are pushed past
  // the cap as well.
  for (int i = 0; i < 30; ++i) {
    s.thresholds.push_back(ThresholdRow{"Door " + std::to_string(i), "Oak", "1/2\"", "3/4\"", {}});
  }
  return s;
}

TEST(OrderPage, PastTheCapTheLastPageSaysWhatWasLeftOff) {
  const JobSummary s = past_the_cap();
  const OrderPagePlan plan = order_page(test::page_context(), s);
  // The number printed is read from the plan and the number left off worked out from it, so the
  // test holds when line heights change.
  const std::size_t cuts = count_kind(plan, BlockKind::CutEntry);
  ASSERT_LT(cuts, 600u);
  // The foot comes after the last cut, so it is left off too; that is the "1 roll total" in the
  // expected text.
  ASSERT_EQ(count_kind(plan, BlockKind::RollFoot), 0u);
  const std::size_t rows = 30 - table_rows_placed(plan);
  ASSERT_GT(rows, 0u);

  std::size_t last = plan.pages.size() - 1;
  // The plan may end with an empty closing page. The note belongs on the last page that has
  // something on it.
  if (all_blocks(plan.pages[last]).empty()) --last;
  for (std::size_t i = 0; i < plan.pages.size(); ++i) {
    // True on that one page and false on all the others, so a note that is repeated or comes early
    // fails too.
    EXPECT_EQ(plan.pages[i].not_printed.has_value(), i == last) << i;
    EXPECT_LE(page_top(plan, i) + used_on(plan, i), content_bottom(plan) + 0.01f) << i;
  }
  ASSERT_TRUE(plan.pages[last].not_printed);
  const PageBlock& note = *plan.pages[last].not_printed;
  EXPECT_EQ(note.kind, BlockKind::Paragraph);
  EXPECT_TRUE(note.flagged);
  EXPECT_FALSE(note.sub_item);
  EXPECT_EQ(note.label, "Not printed:");
  // The 21 is written out and not taken from order_page_cap, so the sentence is checked as a
  // reader sees it.
  EXPECT_EQ(joined_lines(note.lines),
            std::to_string(600 - cuts) + " cuts, 1 roll total and " + std::to_string(rows) +
                " threshold rows. The work order stops at 21 pages: see the job in Plyfold Pro.");
}

TEST(OrderPage, NothingLeftOffSaysNothing) {
  // 300 rooms still fit in the pages allowed, where the 1000 of the cap tests don't.
  for (const JobSummary& s : {one_carpet(40), rooms_only(300)}) {
    const OrderPagePlan plan = order_page(test::page_context(), s);
    for (const OrderPage& p : plan.pages) EXPECT_FALSE(p.not_printed);
  }
}

TEST(OrderPage, JobNotesStopAtFiftyPagesWorth) {
  JobSummary s = rooms_only(2);
  // Long words make few measures a line, so the fifty pages plan quickly.
  const std::string word = "call-the-customer-a-day-ahead-and-park-in-the-drive";
  s.job_notes.assign(1500, word + " " + word + " " + word + " " + word);
  const OrderPagePlan plan = order_page(test::page_context(), s);
  std::size_t pages = 0;
  std::size_t lines = 0;
  const PageBlock* last = nullptr;
  for (const OrderPage& p : plan.pages) {
    if (!p.notes) continue;
    ++pages;
    lines += p.notes->lines.size();
    last = &*p.notes;
  }
  ASSERT_NE(last, nullptr);
  // The line that says there is more has to be the very last one printed, with no note text after
  // it.
  EXPECT_EQ(last->lines.back(), notes_more_line);
  EXPECT_EQ(last->label, "Job notes, continued:");
  // Fifty full pages of lines, and the line that ends them on the next.
  const float room = content_bottom(plan) - (plan.frame.drawing_y + 4) - 20;
  // A block of notes takes 14 and then 19.5 for each line, and part of a line doesn't count. With
  // a room of 404 this gives (404 - 14) / 19.5 = 20 lines a page.
  const auto per_page = static_cast<std::size_t>(std::floor((room - 14) / 19.5f));
  // Two pages over the cap are allowed, because the notes may start on a page that is already
  // partly filled and end with a single line on a further one.
  EXPECT_LE(pages, notes_page_cap + 2);
  EXPECT_EQ(lines, notes_page_cap * per_page + 1);
  std::size_t more = 0;
  for (const OrderPage& p : plan.pages) {
    // Counted over every page, so that the closing line can't also turn up at an earlier page
    // break.
    if (p.notes) more += std::count(p.notes->lines.begin(), p.notes->lines.end(), notes_more_line);
  }
  EXPECT_EQ(more, 1u);
}

}  // namespace
}  // namespace plyfold::report::pdf
