/*
 * Pins down the heights of page blocks, how a column of them is cut into pages, and what tables,
 * room lists and cut lists turn into. The block() and row() helpers build inputs whose wording
 * hardly matters, because heights follow from line counts. The paging tests rely on the heights
 * that EveryKind fixes, so a change to one height can move their page breaks too. The BlockPieces
 * tests draw on a page instead and read the recorded items back.
 */
#include "report/pdf/doc/page_blocks.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "pdf_fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

// With no lines given, block_height still measures one line for a paragraph, a check item and a
// cut entry.
PageBlock block(BlockKind kind, std::size_t lines = 0) {
  PageBlock b;
  b.kind = kind;
  b.lines.assign(lines, "line");
  return b;
}

// The first cell has one line, so the second sets the height once cell_lines is above 1. A row
// takes 16 for a line of its tallest cell, 16 for a note line and 10 more: row(3, 2) is 48 + 32 +
// 10 = 90.
TableRow row(std::size_t cell_lines, std::size_t note_lines) {
  return TableRow{{std::vector<std::string>(1, "a"), std::vector<std::string>(cell_lines, "b")},
                  std::vector<std::string>(note_lines, "n")};
}

TEST(BlockHeight, EveryKind) {
  PageBlock table = block(BlockKind::Table);
  EXPECT_EQ(block_height(table), 26);
  table.rows = {row(3, 2)};
  EXPECT_EQ(block_height(table), 26 + 48 + 32 + 10);
  // No lines count as one: 14 + 19.5 = 33.5. Three lines are 3 * 19.5 = 58.5, the flag adds 7, and
  // sub_item lowers the leading 14 to 4.
  PageBlock paragraph = block(BlockKind::Paragraph);
  EXPECT_EQ(block_height(paragraph), 33.5f);
  paragraph.lines.assign(3, "x");
  paragraph.flagged = true;
  EXPECT_EQ(block_height(paragraph), 14 + 58.5f + 7);
  paragraph.sub_item = true;
  EXPECT_EQ(block_height(paragraph), 4 + 58.5f + 7);
  EXPECT_EQ(block_height(block(BlockKind::CheckItem)), 29.5f);
  EXPECT_EQ(block_height(block(BlockKind::Heading)), 28);
  // A cut entry is 20 a line and 20 more, so 3 lines give 80, and no lines give the 40 of a single
  // line.
  EXPECT_EQ(block_height(block(BlockKind::CutEntry, 3)), 80);
  EXPECT_EQ(block_height(block(BlockKind::CutEntry, 0)), 40);
  EXPECT_EQ(block_height(block(BlockKind::RollFoot)), 32);
  EXPECT_EQ(block_height(block(BlockKind::CarpetFoot)), 32);
  EXPECT_EQ(block_height(block(BlockKind::RoomRow)), 24);
  EXPECT_EQ(block_height(block(BlockKind::RoomsTotal)), 32);
  EXPECT_EQ(block_height(block(BlockKind::LabelledValue)), 24);
  EXPECT_EQ(block_height(block(BlockKind::Gap)), 18);
}

TEST(TakePageBlocks, HeadingKeptWithItsNextBlock) {
  const std::vector<PageBlock> column = {block(BlockKind::RoomRow), block(BlockKind::Heading),
                                         block(BlockKind::RoomRow)};
  std::size_t index = 0;
  // The rows are 24 high and the heading 28. The first two blocks would fit in 60 at 52, but the
  // row after the heading would bring the page to 76, so the heading is held back and index stops
  // at it.
  const auto first = take_page_blocks(column, index, 60, std::nullopt, false);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(index, 1u);
  // 28 + 24 = 52 fits, so the heading now leaves together with its row. Once index is at the end,
  // a call gives an empty page even when forced.
  const auto second = take_page_blocks(column, index, 60, std::nullopt, true);
  EXPECT_EQ(second.size(), 2u);
  EXPECT_EQ(index, 3u);
  EXPECT_TRUE(take_page_blocks(column, index, 60, std::nullopt, true).empty());
}

TEST(TakePageBlocks, TallFirstBlockForcedOrNot) {
  const std::vector<PageBlock> column = {block(BlockKind::CheckItem, 10), block(BlockKind::Gap)};
  std::size_t index = 0;
  // Ten lines make the check item 10 + 195 = 205 high, over the 100 allowed. Unforced, the call
  // takes nothing and leaves index alone; forced, it takes the block anyway, which keeps paging
  // from standing still on a block too tall for the page.
  EXPECT_TRUE(take_page_blocks(column, index, 100, std::nullopt, false).empty());
  EXPECT_EQ(index, 0u);
  const auto alone = take_page_blocks(column, index, 100, std::nullopt, true);
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(index, 1u);
}

TEST(TakePageBlocks, ContinuedHeadingCounts) {
  const std::vector<PageBlock> column = {block(BlockKind::Gap), block(BlockKind::RoomsTotal),
                                         block(BlockKind::RoomRow)};
  std::size_t index = 1;
  // 28 for the heading leaves 30: the 32 tall block does not fit.
  EXPECT_TRUE(take_page_blocks(column, index, 58, "Rooms, SF (continued)", false).empty());
  EXPECT_EQ(index, 1u);
  // 28 + 32 = 60 fits exactly, and the 24 high row has to wait. The heading is extra: it is put on
  // the page without being a block of the column.
  const auto page = take_page_blocks(column, index, 60, "Rooms, SF (continued)", false);
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[0].kind, BlockKind::Heading);
  EXPECT_EQ(page[0].text, "Rooms, SF (continued)");
  // The first page never takes a continued heading.
  index = 0;
  EXPECT_EQ(take_page_blocks(column, index, 100, "x", false)[0].kind, BlockKind::Gap);
}

TEST(TableBlocks, SplitsUnderTheLimit) {
  std::vector<PageBlock> column;
  table_blocks(column, 100, "Thresholds", thresholds_table_spec(), {});
  EXPECT_TRUE(column.empty());
  table_blocks(column, 100, "Thresholds", thresholds_table_spec(), {row(1, 0), row(1, 0)});
  ASSERT_EQ(column.size(), 2u);
  EXPECT_EQ(column[0].kind, BlockKind::Heading);
  EXPECT_EQ(column[1].rows.size(), 2u);
  // Rows of 26, 58 and 58 with a limit of 100: [26, 58], [58]; a gap first.
  table_blocks(column, 100, "Stairs", stairs_table_spec(), {row(1, 0), row(3, 0), row(3, 0)});
  // Two blocks from before, then a gap, a heading and two tables. The limit is held against the
  // rows alone: 26 + 58 = 84 fits in 100, though the finished block is 110 with the 26 that a
  // table has without rows.
  ASSERT_EQ(column.size(), 6u);
  EXPECT_EQ(column[2].kind, BlockKind::Gap);
  EXPECT_EQ(column[3].text, "Stairs");
  EXPECT_EQ(column[4].rows.size(), 2u);
  EXPECT_EQ(column[5].rows.size(), 1u);
  EXPECT_EQ(column[5].spec, stairs_table_spec());
  // An empty section after others adds no gap, heading or block.
  table_blocks(column, 100, "Room details", room_details_table_spec(), {});
  EXPECT_EQ(column.size(), 6u);
}

TEST(SentenceText, Cases) {
  // Outer spaces go first, then a full stop is added unless the text already ends in a stop, a
  // question mark or an exclamation mark. Blank text trims to nothing and becomes a lone full
  // stop.
  EXPECT_EQ(sentence_text(" word "), "word.");
  EXPECT_EQ(sentence_text("Ready?"), "Ready?");
  EXPECT_EQ(sentence_text("Done!"), "Done!");
  EXPECT_EQ(sentence_text("Done."), "Done.");
  EXPECT_EQ(sentence_text("   "), ".");
}

TEST(TableSpecs, TheFourTables) {
  EXPECT_EQ(thresholds_table_spec().headings,
            (std::vector<std::string>{"Door", "Sill", "Rise", "Door bottom"}));
  // Column indexes count from 0, so these are the second and third columns.
  EXPECT_EQ(transitions_table_spec().right_aligned, (std::vector<std::size_t>{1, 2}));
  EXPECT_TRUE(room_details_table_spec().right_aligned.empty());
  EXPECT_EQ(stairs_table_spec().widths.size(), 5u);
}

class BlockPieces : public test::OnePage {};

TEST_F(BlockPieces, NoteBoxRulesAndLines) {
  PaperContext& paper = test::paper_context();
  // Without notes the box keeps the height of one line, 10 + 19.5, and draws no text, not even the
  // label. With both trailing flags true it has four rules; with both false, further down, two are
  // left.
  EXPECT_EQ(draw_note_box(paper, *doc, "Notes:", {}, 36, 300, 100, true, true), 29.5f);
  PageState s = page_state_copy();
  EXPECT_EQ(s.polylines.size(), 4u);
  std::size_t texts = 0;
  for (const PageItem& i : s.items) texts += std::holds_alternative<item::Text>(i);
  EXPECT_EQ(texts, 0u);
  // Items pile up in the page state, so without this reset the counts below would include the
  // first box.
  reset_page_state();
  EXPECT_EQ(draw_note_box(paper, *doc, "Notes:", {"first", "second"}, 36, 300, 100, false, false),
            49);
  s = page_state_copy();
  EXPECT_EQ(s.polylines.size(), 2u);
  const auto* left = std::get_if<item::Polyline>(&s.items[0]);
  ASSERT_NE(left, nullptr);
  // The left rule is the first item and runs the full height of the box, 100 to 149, set 1.25 in
  // from x 36.
  EXPECT_EQ(left->points[0], (PagePoint{37.25f, 100}));
  EXPECT_EQ(left->points[1], (PagePoint{37.25f, 149}));
  std::vector<item::Text> drawn;
  for (const PageItem& i : s.items) {
    if (const auto* t = std::get_if<item::Text>(&i)) drawn.push_back(*t);
  }
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn[0].text, "Notes:");
  EXPECT_EQ(drawn[0].font, 2);
  EXPECT_FLOAT_EQ(drawn[0].x, 50);
  EXPECT_FLOAT_EQ(drawn[0].y, 106.25f);
  // The last line's first glyph: the second line, alone, 19.5 lower.
  EXPECT_FLOAT_EQ(drawn[drawn.size() - 6].x, 50);
  EXPECT_FLOAT_EQ(drawn.back().y, 125.75f);
  EXPECT_EQ(finish().drawn_texts, (std::vector<std::string>{"Notes: first", "second"}));
}

TEST_F(BlockPieces, LeftRightLine) {
  PaperContext& paper = test::paper_context();
  const PaperTheme& t = paper.theme;
  const std::string long_text(200, 'W');
  const TextRun left = style_run(t.paper_small, long_text, t.ink(1), false);
  const TextRun right = style_run(t.paper_small, "12.50 SF", t.ink(1), true);
  // The right run is drawn first, and the left one is cut to what remains less a gap of 12. The 8
  // glyphs on the right are items 0 to 7 and end at 36 + 300 = 336; the left run is too wide, so
  // it ends in an ellipsis as item 8.
  draw_left_right_line(paper, *doc, 36, 300, 200, left, right);
  const PageState s = page_state_copy();
  std::vector<item::Text> drawn;
  for (const PageItem& i : s.items) {
    if (const auto* x = std::get_if<item::Text>(&i)) drawn.push_back(*x);
  }
  // The right run is tabular: one item a glyph; the left one is plain.
  ASSERT_EQ(drawn.size(), 9u);
  EXPECT_NEAR(drawn[7].x + drawn[7].width, 336, 1);
  const float right_width = 336 - drawn[0].x;
  EXPECT_FLOAT_EQ(drawn[8].x, 36);
  EXPECT_LE(drawn[8].width, 300 - right_width - 12);
  EXPECT_TRUE(drawn[8].text.ends_with("\u2026"));
  finish();
}

}  // namespace
}  // namespace plyfold::report::pdf

namespace plyfold::report::pdf {
namespace {

TEST(OrderListBlocks, RoomTableAndCutList) {
  // A heading, one block for each room and the total, so 2 rooms give 4 blocks. Rows hold the
  // room's index, counted from 0.
  const auto rooms = room_table_blocks(2);
  ASSERT_EQ(rooms.size(), 4u);
  EXPECT_EQ(rooms[0].text, "Rooms, SF");
  EXPECT_EQ(rooms[2].kind, BlockKind::RoomRow);
  EXPECT_EQ(rooms[2].row, 1u);
  EXPECT_EQ(rooms[3].kind, BlockKind::RoomsTotal);
  PageBlock foot;
  foot.kind = BlockKind::RollFoot;
  // Cut numbers run on from the 3 passed in, so a list can continue an earlier one.
  const auto cuts =
      cut_list_blocks(test::paper_context(), "Cuts, in roll order",
                      {"Kitchen and the long hall to the back door", "Den"}, 3, 60, foot);
  ASSERT_EQ(cuts.size(), 4u);
  EXPECT_EQ(cuts[1].cut, 3u);
  EXPECT_EQ(cuts[2].cut, 4u);
  EXPECT_GT(cuts[1].lines.size(), 1u);
  EXPECT_EQ(cuts[2].lines, (std::vector<std::string>{"Den"}));
  EXPECT_EQ(cuts[3].kind, BlockKind::RollFoot);
  // With no title and no cuts, the foot still comes out as the one block.
  EXPECT_EQ(cut_list_blocks(test::paper_context(), std::nullopt, {}, 0, 60, foot).size(), 1u);
}

}  // namespace
}  // namespace plyfold::report::pdf
