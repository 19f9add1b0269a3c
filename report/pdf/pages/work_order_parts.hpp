#pragma once
// Pieces of the work order's pages: the customer column at the top right
// of the first page, the shop logo's box, and the installer's notes box
// with the signature lines that close the last page.
//
// Nothing here starts, ends or owns a page. Threads: the document's.
#include <optional>
#include <string>
#include <vector>

#include "report/job_summary.hpp"
#include "report/pdf/doc/page_context.hpp"
#include "report/pdf/doc/pdf_writer.hpp"
#include "report/pdf/doc/text_runs.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// One line of the customer column: an optional plain lead ("Entry code ")
// and the fitted text, each with its own look.
struct CustomerLine {
  std::string lead;
  TextRun lead_style;  // its text unused
  std::string text;
  TextRun style;  // its text unused
  float width = 0;
  float height = 0;
};

// The run or runs of the line, borrowing its texts.
std::vector<TextRun> customer_line_runs(const CustomerLine& line);

struct CustomerColumn {
  std::vector<CustomerLine> lines;  // name, address, entry code: those given
  float width = 0;                  // at least the missing-address box's
  bool no_address = false;
};

inline constexpr std::string_view no_address_text = "No address on the job";

// The customer's name, address and entry code as the first page shows them,
// each fitted to its width, and the column's width.
CustomerColumn customer_column_lines(const PaperContext& paper, const JobSummary& summary);

// The column right-aligned at `right` from y 42: the "No address on the
// job" box first when the address is missing, then each line. Gives the y
// under it.
float draw_customer_column(PaperContext& paper, PdfDocument& page, const CustomerColumn& column,
                           float right);

// The grey band across the content at y 146 with the warning, fitted to
// the band less 36, centred in it.
void draw_asbestos_band(PaperContext& paper, PdfDocument& page, std::string_view warning,
                        float content_x, float content_width);

struct LogoBox {
  float width = 0;
  float height = 0;
};

// A logo of that many pixels fitted in 120 x 57.6, keeping its shape; a
// side under one pixel counts as one.
LogoBox logo_box(float pixel_width, float pixel_height);

// A text of the shop block, fitted, at its top-left corner.
struct ShopText {
  std::string text;
  TextRun style;  // its text unused
  float x = 0;
  float y = 0;
};

struct ShopBlock {
  std::optional<PageRect> logo;  // where the logo goes, when there is one
  std::vector<ShopText> texts;   // the name first, then the lines
  float cap = 0;                 // the texts' width
  float extent = 0;              // the room the block keeps at the band's left
};

// The shop's logo and texts at the band's left on the first page, their
// width kept clear of the customer column (`customer_width`) and of the
// band's widest of the dates line, job title and caption. Nothing without
// shop details.
ShopBlock shop_block_layout(const PaperContext& paper, const std::optional<ShopHeader>& shop,
                            float page_width, float customer_width, std::string_view caption,
                            std::string_view job_title, std::string_view date_lines);

// Below the blocks ending at `blocks_bottom`: "Notes for the installer"
// and an empty box when 140 or more is left above `content_bottom`, then
// the Installer and Date lines. Gives the signature lines' y.
float draw_installer_notes(PaperContext& paper, PdfDocument& page, float x, float width,
                           float content_bottom, float blocks_bottom);

}  // namespace pages
}  // namespace plyfold::report::pdf
