#pragma once
// The order pages are columns of blocks, each with a height fixed by its
// kind and contents, so a column can be paginated before anything is
// drawn and drawn later to the same heights. Here: the block, its height,
// filling one page of a column, a titled table split into blocks that fit
// a page, the four order tables' columns, and the note box and the
// left-and-right line that the block drawer draws with.
//
// Nothing here starts or owns a page. Threads: the document's.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/pdf/doc/page_record.hpp"
#include "report/pdf/doc/pdf_writer.hpp"
#include "report/pdf/doc/text_runs.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

struct TableSpec {
  std::vector<float> widths;  // fractions of the table's width, one a column
  std::vector<std::string> headings;
  std::vector<std::size_t> right_aligned;  // columns set flush right
  bool operator==(const TableSpec&) const = default;
};

struct TableRow {
  std::vector<std::vector<std::string>> cells;  // wrapped lines, one list a column
  std::vector<std::string> note;                // wrapped lines under the row
  bool operator==(const TableRow&) const = default;
};

const TableSpec& thresholds_table_spec();
const TableSpec& transitions_table_spec();
const TableSpec& room_details_table_spec();
const TableSpec& stairs_table_spec();

enum class BlockKind : std::uint8_t {
  Heading = 0,
  CutEntry = 1,
  RollFoot = 2,
  CarpetFoot = 3,
  RoomRow = 4,  // a rooms-table row
  RoomsTotal = 5,
  LabelledValue = 6,
  Gap = 7,
  Paragraph = 8,
  Table = 9,
  CheckItem = 10,
};

// One block of a page column; each kind reads only its own fields.
struct PageBlock {
  BlockKind kind = BlockKind::Gap;
  std::string text;                // Heading
  std::string label;               // LabelledValue, Paragraph, CheckItem
  std::string value;               // LabelledValue
  std::vector<std::string> lines;  // CutEntry, Paragraph, CheckItem
  std::size_t cut = 0;             // CutEntry: into the summary's cuts
  std::size_t carpet = 0;          // CarpetFoot
  std::size_t row = 0;             // RoomRow
  bool flagged = false;            // Paragraph: an input is missing
  bool sub_item = false;           // Paragraph: set tight under the one before
  std::vector<TableRow> rows;      // Table
  TableSpec spec;                  // Table
  bool operator==(const PageBlock&) const = default;
};

PageBlock heading_block(std::string text);
PageBlock gap_block();

float table_row_height(const TableRow& row);
float block_height(const PageBlock& block);

// The blocks for one page of the column from `index` on, no taller
// together than `height`, `index` moved past them. A later page (index
// above 0) given a continued heading starts with it, its 28 counted. A
// heading is never taken without the block under it fitting too; with
// `forced`, a first block taller than the page is taken alone. Nothing
// taken gives an empty list and leaves `index` alone. Kept as it is: a
// forced page may end on a heading whose next block is itself too tall.
std::vector<PageBlock> take_page_blocks(const std::vector<PageBlock>& column, std::size_t& index,
                                        float height, const std::optional<std::string>& continued,
                                        bool forced);

// Appends the titled table (a gap first on a column that is not empty,
// then the title) as table blocks no taller than `limit`, each holding at
// least one row; nothing at all for no rows.
void table_blocks(std::vector<PageBlock>& column, float limit, std::string_view title,
                  const TableSpec& spec, std::vector<TableRow> rows);

// "Rooms, SF", a RoomRow for each row, then the RoomsTotal.
std::vector<PageBlock> room_table_blocks(std::size_t rows);

// The optional heading, a CutEntry per cut (its index the first index plus
// its place; its rooms wrapped in `paper_body` to the width), then the
// closing block.
std::vector<PageBlock> cut_list_blocks(const PaperContext& paper,
                                       const std::optional<std::string>& heading,
                                       const std::vector<std::string>& descriptions,
                                       std::size_t first, float width, const PageBlock& closing);

// The text trimmed, with "." added unless it ends in ".", "!" or "?".
std::string sentence_text(std::string_view text);

// A box of the lines (the label in Bold before the first one), its side
// rules, and the top and bottom rules when asked; gives its height.
float draw_note_box(PaperContext& paper, PdfDocument& page, std::string_view label,
                    const std::vector<std::string>& lines, float x, float width, float top,
                    bool top_rule, bool bottom_rule);

// The right run flush with the column's right edge and the left run at its
// left, shortened to leave 12 between them, both centred on y.
void draw_left_right_line(PaperContext& paper, PdfDocument& page, float x, float width, float y,
                          const TextRun& left, const TextRun& right);

}  // namespace doc
}  // namespace plyfold::report::pdf
