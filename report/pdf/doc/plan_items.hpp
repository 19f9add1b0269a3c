#pragma once
// The plan's draw list painted on paper, item by item: fills in the paper
// greys and the product fills, lines in paper widths and dashes, rings and
// labels in the paper type styles (turned, centred, underlined). Painting a
// fill or a line also notes on the page the legend key it stands for, so
// that the page's legend lists only what the page shows.
//
// The grid is never painted on paper. Nothing here decides what is drawn:
// the plan renderer made the list, the page decides where it lands.
//
// Threads: the document's thread, whose page state it records into.
#include <cstdint>
#include <optional>

#include "plan/draw/basics/draw_item.hpp"
#include "report/pdf/doc/page_record.hpp"
#include "report/pdf/doc/text_runs.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

// Where plan units land on the page: (x × scale + offset_x, y × scale +
// offset_y), in single floats.
struct PlanTransform {
  float offset_x = 0;
  float offset_y = 0;
  float scale = 1;
  bool operator==(const PlanTransform&) const = default;
};

PagePoint map_plan_point(const PlanTransform& transform, geom::PlanPoint point);

// The paper colour of a colour role (a fill's class, a label's ink): one of
// the fixed inks, or for role 19 the product fill at `product` (ink 7 past
// the theme's list). An unknown role is ink 6.
job::Rgb role_colour(const PaperTheme& theme, std::uint8_t role, std::uint8_t product);

// How a line style looks on paper: its colour role, its dash (on, off; 0
// for solid), its width (multiplied by the page's factor when `scaled`)
// and the legend kind it notes.
struct PaperLineStyle {
  std::uint8_t role = 0;
  float dash_on = 0;
  float dash_off = 0;
  float width = 1;
  bool scaled = false;
  std::optional<std::uint8_t> legend_kind;
  bool operator==(const PaperLineStyle&) const = default;
};

// Style 0 to 18; style 4 reads `solid` and `strong`, style 6 its colour
// number 0 to 7. A style past the table is style 0, a colour number past 7
// the last colour.
PaperLineStyle paper_line_style(std::uint8_t style, bool solid, bool strong,
                                std::uint8_t colour_number);
// The style of a line item: class − 2 from class 2 up; the doorway bar
// (classes 0 and 1) is style 4, solid for class 1, strong by shade bit 0;
// style 6's colour number is the shade.
PaperLineStyle line_item_style(const plan::draw::LineItem& line);
// The stroke of a line item with the page's line-width factor.
StrokeStyle line_item_stroke(const PaperTheme& theme, const plan::draw::LineItem& line,
                             float factor);

// The legend key a fill's colour role stands for, if any.
std::optional<LegendKey> fill_legend_key(const PaperTheme& theme, std::uint8_t role,
                                         std::uint8_t product);

// Paints one item; labels through `draw_plan_text_item`, the grid passed
// over. A fill or line whose path is refused paints nothing but still
// notes its legend key.
void draw_plan_item(PaperContext& paper, PdfDocument& page, const PlanTransform& transform,
                    const plan::draw::PlanDrawItem& item, float factor);

// One label centred on its position in its style; a turned one reads up
// the page (a Turn and an Unturn around it on the display list; its text
// box stays the unturned one, so nothing may hit-test turned labels by
// it). Ink 18 is underlined, the underline kept out of the polylines and
// the content box.
void draw_plan_text_item(PaperContext& paper, PdfDocument& page, const PlanTransform& transform,
                         const plan::draw::LabelItem& label);

}  // namespace doc
}  // namespace plyfold::report::pdf
