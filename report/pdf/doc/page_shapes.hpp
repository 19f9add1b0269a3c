#pragma once
// Pages and the vector shapes they are made of: starting a page and
// finishing it into its `PageRecord`, clip rectangles, lines, filled
// polygons, rounded boxes, arrows, the dotted write-in box and hatching.
// Every shape is painted on the document's current page and recorded in
// this thread's page state (page_record.hpp) as it is painted.
//
// Coordinates are page units once the page builder has pushed the 0.75
// scale that follows `new_pdf_page`. Colours are packed, red in the lowest
// byte. An empty point list, or a path with no segment or a point that is
// not finite, draws and records nothing.
//
// Threads: the thread that builds the document, whose page state it is.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/pdf/doc/page_record.hpp"
#include "report/pdf/doc/pdf_fonts.hpp"
#include "report/pdf/doc/pdf_writer.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

// Starts a page of w × h page units (w × 0.75 by h × 0.75 points) with a
// fresh page state, or "page size won't do" with nothing changed.
std::expected<void, std::string> new_pdf_page(PdfDocument& document, float width, float height);

// The record of the page just finished: the page state and the fonts'
// lists taken whole. "Cut plan" keeps the drawn keys of kinds 12 to 16,
// "Seam plan" those of 10, 11, 8, 3, 4, 5, 6, 7, 9, in those orders; any
// other title keeps none.
PageRecord finish_page_record(PdfFonts& fonts, std::string_view title, float width, float height);

// Clips further painting to the rectangle; false, with nothing pushed or
// recorded, when the rectangle makes no path. Pop only what was pushed:
// the document's pop, then `pop_clip_record`.
bool push_clip_rect(PdfDocument& surface, const PageRect& rect);

Stroke stroke_from_style(const StrokeStyle& style);

void draw_polyline(PdfDocument& surface, const std::vector<PagePoint>& points,
                   const StrokeStyle& style);
// The outline through the points, closed back to the first.
void draw_closed_polyline(PdfDocument& surface, const std::vector<PagePoint>& points,
                          const StrokeStyle& style);
void fill_polygon(PdfDocument& surface, const std::vector<PagePoint>& points, std::uint32_t colour);
// Fills a plan page's drawing area; false, painting nothing, when the area
// is not a finite box of no negative size.
bool fill_drawing_area(PdfDocument& surface, const PageRect& box, std::uint32_t colour);

std::optional<PdfPath> rounded_rect_path(const PageRect& rect, float radius);
// `fill` is 0xBBGGRR01 for a fill, its lowest byte 0 for none.
void draw_rounded_rect(PdfDocument& surface, const PageRect& rect, std::uint32_t fill,
                       std::uint32_t stroke_colour, float radius, float stroke_width);

// A disc of diameter 14 about the centre, painted as a rounded square of
// radius 7 and recorded as a 32-point polygon; the content box grows by the
// square.
void fill_check_disc(PdfDocument& surface, PagePoint centre, std::uint32_t colour);

void draw_arrow(PdfDocument& surface, float x0, float y0, float x1, float y1, std::uint32_t colour);

// The most dots or hatch lines one box draws.
inline constexpr std::int64_t shape_repeat_cap = 100000;

// The work order's box to write in: light grey, a grid of dots, a black
// outline.
void draw_dotted_box(PdfDocument& surface, const PageRect& rect);

// Lines rising to the right across the box (and falling, when crossed),
// `spacing` apart, clipped to the box.
void hatch_rect(PdfDocument& surface, const PageRect& rect, float spacing, bool crossed);

}  // namespace doc
}  // namespace plyfold::report::pdf
