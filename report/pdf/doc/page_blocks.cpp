/*
 * Builds columns of blocks, works out their heights, fills pages from them, and draws two of the
 * pieces they are made of. Builders such as table_blocks and cut_list_blocks produce a column;
 * take_page_blocks then takes one page's worth per call, moving the caller's index and relying on
 * block_height for each size. A block's drawing has to use the height given here, so a change to
 * these numbers and a change to the drawing go together.
 */
#include "report/pdf/doc/page_blocks.hpp"

#include <algorithm>
#include <span>

#include "base/text.hpp"
#include "report/pdf/doc/page_shapes.hpp"
#include "report/pdf/doc/text_fit.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

namespace {

// An empty list still takes one line: 0 lines give 19.5, and 3 give 58.5.
float lines_height(std::size_t n) {
  return static_cast<float>(std::max<std::size_t>(n, 1)) * 19.5f;
}

void draw_run_at(PaperContext& paper, PdfDocument& page, const TextRun& run, float x, float y) {
  draw_text_runs(paper.fonts, page, x, y, std::span(&run, 1));
}

}  // namespace

// Built on the first call and shared from then on, so the reference stays valid for later callers.
// The widths add up to 1, and right-aligned columns count from 0: here Rise and Door bottom. The
// three tables below follow the same pattern.
const TableSpec& thresholds_table_spec() {
  static const TableSpec spec{
      {0.31f, 0.24f, 0.17f, 0.28f}, {"Door", "Sill", "Rise", "Door bottom"}, {2, 3}};
  return spec;
}

const TableSpec& transitions_table_spec() {
  static const TableSpec spec{{0.28f, 0.13f, 0.13f, 0.24f, 0.22f},
                              {"Doorway", "This side", "Other side", "Difference", "Molding"},
                              {1, 2}};
  return spec;
}

const TableSpec& room_details_table_spec() {
  static const TableSpec spec{{0.16f, 0.17f, 0.22f, 0.25f, 0.2f},
                              {"Room", "Subfloor", "Heat vents", "Appliances", "Plumbing fixtures"},
                              {}};
  return spec;
}

const TableSpec& stairs_table_spec() {
  static const TableSpec spec{{0.22f, 0.18f, 0.1f, 0.28f, 0.22f},
                              {"Flight", "Floor", "Steps", "Tread and riser", "Tread thickness"},
                              {2}};
  return spec;
}

PageBlock heading_block(std::string text) {
  PageBlock b;
  b.kind = BlockKind::Heading;
  b.text = std::move(text);
  return b;
}

PageBlock gap_block() { return PageBlock{}; }

float table_row_height(const TableRow& row) {
  // The cell with the most lines sets the row: cells of 1, 3 and 2 lines with a one-line note give
  // 48 + 16 + 10 = 74.
  std::size_t most = 1;
  for (const auto& cell : row.cells) most = std::max(most, cell.size());
  return 16.0f * static_cast<float>(most) + 16.0f * static_cast<float>(row.note.size()) + 10;
}

float block_height(const PageBlock& b) {
  switch (b.kind) {
    case BlockKind::Heading:
      return 28;
    case BlockKind::CutEntry:
      // The first line is part of the 40. The empty test keeps size() - 1 from wrapping round to a
      // huge unsigned number.
      return 40 + 20 * static_cast<float>(b.lines.empty() ? 0 : b.lines.size() - 1);
    case BlockKind::RollFoot:
    case BlockKind::CarpetFoot:
    case BlockKind::RoomsTotal:
      return 32;
    case BlockKind::RoomRow:
    case BlockKind::LabelledValue:
      return 24;
    case BlockKind::Gap:
      return 18;
    case BlockKind::Paragraph:
      return lines_height(b.lines.size()) + (b.sub_item ? 4 : 14) + (b.flagged ? 7 : 0);
    case BlockKind::Table: {
      float h = 26;
      for (const TableRow& row : b.rows) h += table_row_height(row);
      return h;
    }
    case BlockKind::CheckItem:
      return lines_height(b.lines.size()) + 10;
  }
  return 0;
}

std::vector<PageBlock> take_page_blocks(const std::vector<PageBlock>& column, std::size_t& index,
                                        float height, const std::optional<std::string>& continued,
                                        bool forced) {
  std::vector<PageBlock> page;
  if (index >= column.size()) return page;
  float used = 0;
  if (index > 0 && continued) {
    page.push_back(heading_block(*continued));
    used = 28;
  }
  const std::size_t lead = page.size();
  std::size_t next = index;
  for (; next < column.size(); ++next) {
    const PageBlock& b = column[next];
    // A heading asks for room for its follower too, but only its own height goes into used; the
    // next turn adds the follower's. With height 100, a heading and rows of 24 reach 28, 52, 76
    // and 100, so three rows fit and the fourth waits.
    const float extra = b.kind == BlockKind::Heading && next + 1 < column.size()
                            ? block_height(column[next + 1])
                            : 0;
    const bool taken_any = page.size() > lead;
    // forced waives the limit only until one block of the column is in. A continued heading does
    // not count as that block, since lead is taken after it.
    if (block_height(b) + used + extra > height && !(forced && !taken_any)) break;
    page.push_back(b);
    used += block_height(b);
  }
  // A continued heading on its own is thrown away and index stays put, so a caller looping to the
  // column's end needs forced to get past a block taller than the page.
  if (page.size() == lead) return {};
  index = next;
  return page;
}

void table_blocks(std::vector<PageBlock>& column, float limit, std::string_view title,
                  const TableSpec& spec, std::vector<TableRow> rows) {
  if (rows.empty()) return;
  if (!column.empty()) column.push_back(gap_block());
  column.push_back(heading_block(std::string(title)));
  PageBlock current;
  current.kind = BlockKind::Table;
  current.spec = spec;
  float running = 0;
  for (TableRow& row : rows) {
    const float h = table_row_height(row);
    // Testing for rows first lets a row taller than the limit start a block of its own, and keeps
    // empty tables out of the column.
    if (!current.rows.empty() && running + h > limit) {
      column.push_back(std::move(current));
      // The contents of a moved-from block are unspecified, so it is rebuilt, spec included,
      // before it takes more rows.
      current = PageBlock{};
      current.kind = BlockKind::Table;
      current.spec = spec;
      running = 0;
    }
    current.rows.push_back(std::move(row));
    running += h;
  }
  if (!current.rows.empty()) column.push_back(std::move(current));
}

std::vector<PageBlock> room_table_blocks(std::size_t rows) {
  std::vector<PageBlock> blocks = {heading_block("Rooms, SF")};
  for (std::size_t r = 0; r < rows; ++r) {
    PageBlock b;
    b.kind = BlockKind::RoomRow;
    b.row = r;
    blocks.push_back(std::move(b));
  }
  PageBlock total;
  total.kind = BlockKind::RoomsTotal;
  blocks.push_back(std::move(total));
  return blocks;
}

std::vector<PageBlock> cut_list_blocks(const PaperContext& paper,
                                       const std::optional<std::string>& heading,
                                       const std::vector<std::string>& descriptions,
                                       std::size_t first, float width, const PageBlock& closing) {
  std::vector<PageBlock> blocks;
  if (heading) blocks.push_back(heading_block(*heading));
  for (std::size_t i = 0; i < descriptions.size(); ++i) {
    PageBlock b;
    b.kind = BlockKind::CutEntry;
    b.cut = first + i;
    b.lines = wrap_text_lines(paper, descriptions[i], paper.theme.paper_body, width);
    blocks.push_back(std::move(b));
  }
  blocks.push_back(closing);
  return blocks;
}

std::string sentence_text(std::string_view text) {
  const std::string_view t = base::trim(text);
  if (!t.empty() && (t.back() == '.' || t.back() == '!' || t.back() == '?')) return std::string(t);
  return std::string(t) + ".";
}

float draw_note_box(PaperContext& paper, PdfDocument& page, std::string_view label,
                    const std::vector<std::string>& lines, float x, float w, float y, bool top_rule,
                    bool bottom_rule) {
  const PaperTheme& t = paper.theme;
  const float h = lines_height(lines.size()) + 10;
  // The rules are 2.5 wide and centred 1.25 inside the edges, so their ink stays within the box.
  const StrokeStyle rule{0, 0, 0, 2.5f, t.ink(1)};
  draw_polyline(page, {{x + 1.25f, y}, {x + 1.25f, y + h}}, rule);
  draw_polyline(page, {{x + w - 1.25f, y}, {x + w - 1.25f, y + h}}, rule);
  if (top_rule) draw_polyline(page, {{x + 1.25f, y + 1.25f}, {x + w - 1.25f, y + 1.25f}}, rule);
  if (bottom_rule) {
    draw_polyline(page, {{x + 1.25f, y + h - 1.25f}, {x + w - 1.25f, y + h - 1.25f}}, rule);
  }
  // Without lines the rules are drawn but the label is not; the return also guards the reads of
  // lines[0] below.
  if (lines.empty()) return h;
  const TextRun bold{2, t.paper_small.size, t.paper_small.spacing, label, t.ink(1), 0};
  // A TextRun only views its text, so the joined string needs a name that lives until the draw
  // call.
  const std::string first = " " + lines[0];
  if (lines[0].empty()) {
    draw_run_at(paper, page, bold, x + 14, y + 6.25f);
  } else {
    const TextRun runs[2] = {bold, style_run(t.paper_small, first, t.ink(1), true)};
    draw_text_runs(paper.fonts, page, x + 14, y + 6.25f, runs);
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    draw_run_at(paper, page, style_run(t.paper_small, lines[i], t.ink(1), true), x + 14,
                y + 6.25f + 19.5f * static_cast<float>(i));
  }
  return h;
}

void draw_left_right_line(PaperContext& paper, PdfDocument& page, float x, float w, float y,
                          const TextRun& left, const TextRun& right) {
  // The right run is measured first and is not shortened; the left one gets what remains. With w
  // 300 and a right run 80 wide, that is 300 - 80 - 12 = 208.
  const LineMetrics r = measure_text_runs(paper.fonts, std::span(&right, 1));
  draw_run_at(paper, page, right, x + w - r.width, y - r.height / 2);
  const std::string shortened = fit_text_to_width(paper, left.text, left, w - r.width - 12);
  TextRun fitted = left;
  fitted.text = shortened;
  const LineMetrics l = measure_text_runs(paper.fonts, std::span(&fitted, 1));
  draw_run_at(paper, page, fitted, x, y - l.height / 2);
}

}  // namespace doc
}  // namespace plyfold::report::pdf
