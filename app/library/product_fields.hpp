#pragma once
// The rows of a product form: a grid of labelled rows whose typed fields
// are bound to the product editor's typed texts. For a carpet its name, the
// Other roll width and the repeats; for a hard surface its name, plank,
// carton and waste; for both the maker rows; for a hard surface the
// Install choices. Every typed field ORs its three signals (focus held,
// focus lost this frame, text changed this frame) into the editor's, and
// while focused shows the normal form of what it holds ("= 12'0") when
// that reads otherwise; a text that does not read shows nothing there.
//
// The rows never change the product: the editor commits what was typed
// when its signals say so, and words refusals itself.
//
// Interface thread only.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/library/product_values.hpp"
#include "app/screen/session/product_editor_state.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "job/product.hpp"

namespace plyfold::app::library {

// What every piece of a form draws with.
struct FormContext {
  ui::FrameContext& ctx;
  const ui::UiLook& look;
  const ui::Theme& theme;
  const ui::ThemeColors& colors;
};

// The width of a grid's label column, in points.
inline constexpr float form_label_width = 100;
// The width of the maker boxes.
inline constexpr float maker_box_width = 170;

// What one text box reported this frame.
struct FieldReport {
  ui::Response response;
  bool focused = false;
  bool lost_focus = false;
  bool changed = false;
};

// The single-line box of a product field, bound to the typed text (an
// edit stores the text, empty included): the given width, the placeholder
// in the empty box, the field's hover help by number ("Type it here"
// without one), a focus ring while focused, and the warning outline while
// its number is flagged. Number fields draw their value at the right.
FieldReport product_form_text_field(FormContext& form, std::optional<ProductFieldKind> number,
                                    const std::array<bool, product_field_kind_count>& flags,
                                    std::optional<std::string>& text, float width,
                                    std::string_view placeholder);

// One typed field of the kind: the box, the "= " echo while focused, and
// the signals ORed into the editor's.
FieldReport product_typed_field(FormContext& form, screen::ProductEditor& editor,
                                std::optional<std::string>& text, std::string_view placeholder,
                                float width, ProductFieldKind kind);

// A grid row's label cell in `ink`, `form_label_width` wide; the row's
// content follows on the same line.
void form_label(FormContext& form, std::string_view text);
// A short unit after a field ("x", "in", "SF", "pieces", "%") in `muted`,
// on the same line.
void unit_label(FormContext& form, std::string_view text);
// A wrapping one-paragraph note under a row, in `small` and `muted`.
void field_note(FormContext& form, std::string_view text);

// "Not renamed: another product already has the name \"Wool\"."
std::string refused_name_text(std::string_view name);

// Name, then the refused-name note when the editor holds one.
void carpet_name_row(FormContext& form, screen::ProductEditor& editor);
// Name, Plank, Carton and Waste; the waste box shows the default waste it
// is given while empty.
void hard_surface_field_rows(FormContext& form, screen::ProductEditor& editor,
                             std::string_view default_waste);
// The Other roll width (when `other_shown`) with the roll width's refusal
// under it when the last commit refused it, then the Repeat row.
void carpet_roll_rows(FormContext& form, screen::ProductEditor& editor, bool other_shown);
// Manufacturer, Style number and Color name.
void maker_rows(FormContext& form, screen::ProductEditor& editor);

// The Install heading, the five choices as chips with the product's marked
// and the note about joists; the choice clicked this frame (an unset
// install for "Not set"), or nothing.
std::optional<std::optional<job::Install>> install_method_row(FormContext& form,
                                                              const job::Product& product);

}  // namespace plyfold::app::library
