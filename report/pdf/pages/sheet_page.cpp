/*
 * Draws a page holding one picture, turned whichever way shows it larger. measure_sheet_page picks
 * the orientation, takes the fit and the layout that match it, opens and scales the page, then
 * draws and closes it; a failure at any of the checked steps ends the page there and comes back as
 * text. draw_page_picture does the checking of the picture's data and box, and trimmed_texts is a
 * string helper that touches no page.
 */
#include "report/pdf/pages/sheet_page.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/int128.hpp"
#include "base/text.hpp"
#include "picture/picture_fit.hpp"
#include "report/pdf/doc/page_layout.hpp"
#include "report/pdf/doc/page_shapes.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// Compares the fitted areas strictly, so a picture that covers as much either way goes on a
// portrait page.
bool sheet_is_landscape(std::uint32_t width, std::uint32_t height) {
  const auto area = [](const picture::UnitBox& b) { return b.width * b.height; };
  return area(picture::fit_picture_in_box(picture::sheet_box_landscape, width, height)) >
         area(picture::fit_picture_in_box(picture::sheet_box_portrait, width, height));
}

std::expected<void, std::string> draw_page_picture(PdfDocument& page,
                                                   const std::shared_ptr<const PdfPicture>& picture,
                                                   const PageRect& box) {
  if (!picture) return std::unexpected(std::string(picture_failed_text));
  const bool box_ok = std::isfinite(box.width) && std::isfinite(box.height) && box.width > 0 &&
                      box.height > 0 && std::isfinite(box.x) && std::isfinite(box.y);
  bool drawn = false;
  if (picture->file_bytes) {
    // The picture's data is judged before the box in both branches, so when both are bad the
    // picture's failure is the one reported.
    if (!read_jpeg_header(*picture->file_bytes)) {
      return std::unexpected(std::string(picture_failed_text));
    }
    if (!box_ok) return std::unexpected(std::string("page size won't do"));
    drawn = page.draw_jpeg(*picture->file_bytes, box.x, box.y, box.width, box.height);
  } else {
    // 3 × w × h and w × h in 128 bits: a size whose product passes 64 bits
    // is refused rather than wrapped into a small one.
    const base::u128 pixels = static_cast<base::u128>(picture->width) * picture->height;
    // The pointer is tested before its size is read. The colours must hold exactly three values a
    // pixel and the alpha, when there is one, exactly one: 100 by 50 needs 15,000 and 5,000. A
    // side of 0 makes the product 0 and is refused.
    const bool sized =
        picture->pixels && pixels > 0 && picture->width <= 32767 && picture->height <= 32767 &&
        static_cast<base::u128>(picture->pixels->size()) == pixels * 3 &&
        (!picture->alpha || static_cast<base::u128>(picture->alpha->size()) == pixels);
    if (!sized) return std::unexpected(std::string(picture_failed_text));
    if (!box_ok) return std::unexpected(std::string("page size won't do"));
    const WriterImage image{*picture->pixels,
                            picture->alpha ? std::span<const std::uint8_t>(*picture->alpha)
                                           : std::span<const std::uint8_t>{},
                            picture->width, picture->height};
    drawn = page.draw_image(image, box.x, box.y, box.width, box.height);
  }
  if (!drawn) return std::unexpected(std::string(picture_failed_text));
  // Reached only after a successful draw, so a failed picture neither widens the content box nor
  // joins the page's items.
  grow_content_box(box.x, box.y, box.x + box.width, box.y + box.height);
  push_page_item(item::Picture{picture, box});
  return {};
}

std::vector<std::string> trimmed_texts(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (const std::string& t : texts) {
    const std::string_view trimmed = base::trim(t);
    // The view points into t, so what is kept is a new string; " a " and "  " together give just
    // "a".
    if (!trimmed.empty()) out.emplace_back(trimmed);
  }
  return out;
}

std::expected<PageRecord, std::string> measure_sheet_page(
    PageContext& context, PdfDocument& document, const PageHeadingFacts& facts,
    const std::shared_ptr<const PdfPicture>& picture, std::uint64_t page_number,
    std::string_view footer) {
  // A missing picture counts as 0 by 0 here. Its failure comes later, from draw_page_picture, when
  // the page is already open.
  const std::uint32_t w = picture ? picture->width : 0;
  const std::uint32_t h = picture ? picture->height : 0;
  const bool landscape = sheet_is_landscape(w, h);
  const picture::UnitBox fit = picture::fit_picture_in_box(
      landscape ? picture::sheet_box_landscape : picture::sheet_box_portrait, w, h);
  // Takes the same landscape flag as the fit above, so that the page and the picture's box are
  // turned alike.
  const PageLayout layout =
      lay_out_page_blocks(context, landscape, {}, {}, {}, std::nullopt, false);
  if (auto started = new_pdf_page(document, layout.page_width, layout.page_height); !started) {
    return std::unexpected(started.error());
  }
  // Everything up to pop is drawn at three quarters of its stated size. A failed picture returns
  // before pop and finish_page, which leaves the page open.
  document.push_scale(0.75f);
  const std::string dates = measured_printed_text(facts.job, facts.printed_date, true);
  const std::string title = "Measure sheet, page " + std::to_string(page_number);
  draw_header_band(context, document, layout.page_width, title, facts.big_title, dates, 0, 0, 0);
  const PageRect box{static_cast<float>(fit.x), static_cast<float>(fit.y),
                     static_cast<float>(fit.width), static_cast<float>(fit.height)};
  if (auto drawn = draw_page_picture(document, picture, box); !drawn) {
    return std::unexpected(drawn.error());
  }
  draw_page_heading(context, document, layout, std::nullopt, std::nullopt, footer);
  document.pop();
  if (!document.finish_page()) {
    return std::unexpected(std::string(pdf_failure_text));
  }
  return finish_page_record(context.paper.fonts, "Measure sheet", layout.page_width,
                            layout.page_height);
}

}  // namespace pages
}  // namespace plyfold::report::pdf
