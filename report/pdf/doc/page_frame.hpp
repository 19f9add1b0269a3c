#pragma once
// The frame every work-order page ends in (a grey rule, the cells in
// columns, the notes, the legend box or the scale, and the footer with the
// product mark, the edition name, the page text and the rights notice),
// and the header band its top carries (the title line, the shop's name,
// the big title, the date lines and the figure block at the right).
//
// The frame is drawn after the page's own drawing: the legend it shows is
// what the page drew, and its keys are left in the page state.
//
// Threads: the document's thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/job.hpp"
#include "report/pdf/doc/page_context.hpp"
#include "report/pdf/doc/page_layout.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

// The block at the right of the page header.
struct HeaderFigure {
  std::string label;
  std::string value;
  std::string note;  // lines split at "\n"; may be empty
};

// What a page with a dated header shows besides its context: the job (for
// the date lines), its big title and the printed date. Borrows the job.
struct PageHeadingFacts {
  const job::Job& job;
  std::string big_title;     // the job's name as documents print it
  std::string printed_date;  // "YYYY-MM-DD"
};

// The cells in columns from `block_top` + 8, then the frame.
void draw_page_heading(PageContext& context, PdfDocument& page, const PageLayout& layout,
                       const std::optional<Scale>& scale, const std::optional<std::string>& caption,
                       std::string_view footer);

void draw_page_frame(PageContext& context, PdfDocument& page, float width, float height, float top,
                     float y, const std::vector<std::string>& notes,
                     const std::vector<LegendEntry>& legend,
                     const std::optional<std::string>& caption, const std::optional<Scale>& scale,
                     std::string_view footer);

// The grey band with its texts; gives the text area (50, 42, W - 100, 72).
// `figure_width` and `widest_figure` are the figure block's widths (F, E),
// `reserve` the room kept at the left (c).
PageRect draw_header_band(PageContext& context, PdfDocument& page, float page_width,
                          std::string_view title_line, std::string_view big_title,
                          std::string_view date_lines, float figure_width, float widest_figure,
                          float reserve);

// The band and the figure block right-aligned at W - 50.
void draw_page_header(PageContext& context, PdfDocument& page, float page_width,
                      std::string_view big_title, std::string_view title_line,
                      std::string_view date_lines, const HeaderFigure& figure, job::Rgb note_colour,
                      bool note_flag);

// The header of a continuation or cut-plan page: the big title and the
// date lines (customer named) of the facts, the figure's notes in ink 2.
void draw_dated_page_header(PageContext& context, PdfDocument& page, float page_width,
                            std::string_view title_line, const PageHeadingFacts& facts,
                            const HeaderFigure& figure);

// The header's date lines, one text: "Ann Lee, 12 Elm St." when naming the
// customer, then "Measured 06-01-2025 by Ann." (or the measured-by text
// with a full stop) and always "Printed 06-03-2025.", joined by spaces.
std::string measured_printed_text(const job::Job& job, std::string_view printed_date,
                                  bool name_customer);

// Whether a shop name may be shown: it holds an ASCII letter or digit, an
// alphabetic character from U+00AA on or a numeric one from U+00B2 on.
bool shop_name_has_word(std::string_view name);

}  // namespace doc
}  // namespace plyfold::report::pdf
