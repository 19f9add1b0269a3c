#pragma once
// The library form's field widgets: the caption of a row (label, its hint
// under it while the field is blank or focused), the one-line text field
// of a product field ("library field" and its number; number fields drawn
// at the right while idle; the warning outline while its refusal shows),
// the swatch row with its colour picker, and the job panel's product
// swatch.
//
// The widgets write only the typed text they are given and report focus,
// focus loss and changes; the form turns those into pending fields and
// commits. Interface thread only, inside a window.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/library/product_rows.hpp"
#include "app/library/product_values.hpp"
#include "app/ui/core/frame_context.hpp"
#include "job/product.hpp"

namespace plyfold::app::library {

// A form field's label, hint, the hover help of its text field, editor
// width and whether it is a number.
struct LibraryFieldInfo {
  std::string_view label;
  std::string_view hint;
  std::string_view help;
  float width = 0;
  bool number = false;
};
LibraryFieldInfo library_field_info(LibraryField field);

// The label centred on a `height` line when it fits on one line (a
// wrapped one starts at the top), the hint as its hover help, and the hint
// again under it in small muted type when `hint_shown`. With a message
// under the row (`message_under`) the hover help goes over the label.
void library_field_caption(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                           std::string_view label, std::string_view hint, float height,
                           bool hint_shown, bool message_under = false);

// What a field reported this frame.
struct LibraryFieldReport {
  ui::Response response;
  bool focused = false;
  bool lost_focus = false;
  bool changed = false;
};
// The field over `text`; takes the focus when `take_focus` (selecting all
// when `select_all`); outlined in warn-ring while `refused`. Its help shows
// over it while a refusal or a note stands under it (`text_under`).
LibraryFieldReport library_text_field(ui::FrameContext& ctx, const RowLook& rl, LibraryField field,
                                      std::string& text, bool refused, bool take_focus,
                                      bool select_all, bool text_under);

// The colour button "Pick the swatch's color" that opens the picker under
// it and, after it, the swatch's code field. A colour picked this frame is
// written into `text` as "#RRGGBB" in capitals and reported.
struct SwatchRowReport {
  LibraryFieldReport field;
  bool picked = false;
};
SwatchRowReport library_swatch_row(ui::FrameContext& ctx, const RowLook& rl, std::string& text,
                                   bool hard_surface, bool refused, bool take_focus);

// "#D8CBB1" for the colour.
std::string swatch_code(job::Rgb rgb);

// The 44-point swatch of the job's product at the index: its own colour
// when its code reads; else the hard-surface fill for the job's first hard
// surface, the palette's room fill of its index otherwise; plank lines on
// a hard surface.
ui::Color job_product_swatch_color(const ui::ThemeColors& colors,
                                   const std::vector<job::Product>& products, std::size_t index);
void job_product_swatch(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                        const std::vector<job::Product>& products, std::size_t index);

}  // namespace plyfold::app::library
