#pragma once
// A page's legend: only the entries whose fills or marks the page really
// drew, each as a small swatch and its label, in rows across the content
// width with the scale or a caption at the end; and the hatch painter that
// lays a product's hatch lines inside any outline, holes left clear, on
// one page-wide grid so that neighbouring shapes' hatches line up.
//
// Threads: the document's thread. `shown_legend` reads the page state, so
// it runs after the page's own drawing.
#include <string>
#include <variant>
#include <vector>

#include "report/pdf/doc/page_context.hpp"
#include "report/pdf/doc/page_layout.hpp"
#include "report/pdf/doc/page_record.hpp"
#include "report/pdf/doc/paper_theme.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

// The legend's trailing caption: a scale, a text, or nothing.
using LegendCaption = std::variant<std::monostate, Scale, std::string>;

// The given entries whose keys were drawn on the page (a further carpet by
// kind and product, every other kind by kind alone), in the given order,
// each copied from the first given entry of its key.
std::vector<LegendEntry> shown_legend(const std::vector<LegendEntry>& legend);

// The box with its top at `box_top`, across the content width from x 36.
void draw_legend_box(PageContext& context, PdfDocument& page, float box_top, float content_width,
                     const std::vector<LegendEntry>& shown, const LegendCaption& caption);

// The hatch lines of the fill inside the outline, leaving the holes (left,
// top, right, bottom) clear; a hatch byte other than 0 to 3 draws nothing.
void draw_fill_hatch(PdfDocument& page, const std::vector<PagePoint>& outline,
                     const std::vector<BoxF>& holes, const ProductFill& fill);

}  // namespace doc
}  // namespace plyfold::report::pdf
