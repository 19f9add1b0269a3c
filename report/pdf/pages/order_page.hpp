#pragma once
// The work order's order summary planned into pages before anything is
// drawn: the page frame, the top box (or one box a carpet), the two
// columns (cut lists at the left and rooms and hard surface at the right
// with carpet; rooms and hard surface side by side without), the needs-a-
// look items under the shorter column, the four tables below the columns
// and the job notes last, each text measured and wrapped and each page
// holding whole blocks.
//
// The plan keeps the view it was planned from; the drawers read its texts
// and indexes from there. Column and table pages stop at 21 page records;
// what is left over is not printed, and a flagged paragraph at the end of
// the last page counts it kind by kind. The job notes stop at 50 pages'
// worth of lines, and one line then says the rest is in the job file.
//
// Draws nothing; a pure function of its inputs. Threads: the document's
// (measuring reads its fonts).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/job_summary.hpp"
#include "report/pdf/doc/page_blocks.hpp"
#include "report/pdf/doc/page_layout.hpp"
#include "report/pdf/pages/order_view.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// The box of one carpet of a job with several.
struct CarpetBox {
  float y = 0;
  float height = 0;
  std::vector<std::string> lines;
  bool operator==(const CarpetBox&) const = default;
};

struct OrderPage {
  std::vector<PageBlock> left;
  std::vector<PageBlock> right;
  std::vector<PageBlock> sections;  // full width, under the columns
  std::optional<PageBlock> notes;   // this page's share of the job notes
  // On the last page only: what the page cap left off, under the notes.
  std::optional<PageBlock> not_printed;
  bool operator==(const OrderPage&) const = default;
};

struct OrderPagePlan {
  PageLayout frame;  // its drawing area is the content
  std::vector<std::string> top_lines;
  std::vector<CarpetBox> carpet_boxes;  // in place of the top box, with several carpets
  std::vector<OrderPage> pages;         // never empty
  float content_x = 0;
  float left_width = 0;
  float right_x = 0;
  float right_width = 0;
  float top_box_y = 0;
  float top_box_height = 0;
  float columns_top = 0;
  OrderSummaryView view;
};

// The most page records the columns and the tables may fill.
inline constexpr std::size_t order_page_cap = 21;
// The job notes' lines stop at this many full pages of them.
inline constexpr std::size_t notes_page_cap = 50;
inline constexpr std::string_view notes_more_line = "\u2026 more in the job file.";

// What the blocks left off the pages hold, for the sentence after "Not
// printed:": each kind that has any, counted ("3 cuts and 12 threshold
// rows."), in the order the pages print them; headings and gaps are not
// counted. None when nothing counted is there.
std::optional<std::string> not_printed_text(std::span<const PageBlock> left_out);

OrderPagePlan order_page(const PageContext& context, const JobSummary& summary);

// The label of the nearest heading above the block at `index`, with
// " (continued)", when a page that opens at that block needs one: not for
// the column's first block, a heading, a gap or a labelled paragraph that
// opens a group of its own.
std::optional<std::string> continued_heading(const std::vector<PageBlock>& column,
                                             std::size_t index);

}  // namespace pages
}  // namespace plyfold::report::pdf
