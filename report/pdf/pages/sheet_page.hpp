#pragma once
// The measure-sheet page: the photo of the paper measure sheet as large as
// it goes on a letter page turned whichever way gives it more room, under
// the header band and above the page frame; the rules that fit a picture
// into a box and tell the application how many pixels are worth keeping;
// and drawing a picture on a page (a JPEG file's own bytes when it has
// them, else its pixels).
//
// Threads: the document's (the page functions); the rest are pure.
#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "report/pdf/doc/page_context.hpp"
#include "report/pdf/doc/page_frame.hpp"
#include "report/pdf/doc/page_record.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

inline constexpr std::string_view picture_failed_text =
    "The PDF couldn't be made: the measure sheet's picture failed.";

// Whether the landscape page fits the picture strictly larger (fitting and
// the pixels worth keeping are picture/picture_fit.hpp's).
bool sheet_is_landscape(std::uint32_t width, std::uint32_t height);

// Draws the picture into the box and records it; `picture_failed_text`
// when its data does not make an image, "page size won't do" for a box
// that is not finite and above 0.
std::expected<void, std::string> draw_page_picture(PdfDocument& page,
                                                   const std::shared_ptr<const PdfPicture>& picture,
                                                   const PageRect& box);

// The texts trimmed at both ends, the empty ones left out.
std::vector<std::string> trimmed_texts(const std::vector<std::string>& texts);

// The whole page, titled "Measure sheet, page <n>".
std::expected<PageRecord, std::string> measure_sheet_page(
    PageContext& context, PdfDocument& document, const PageHeadingFacts& facts,
    const std::shared_ptr<const PdfPicture>& picture, std::uint64_t page_number,
    std::string_view footer);

}  // namespace pages
}  // namespace plyfold::report::pdf
