#pragma once
// Products drawn as rows, and the small pieces the product library page
// builds its rows and form from.
//
// The list shows the shop's own products of one kind, then the built-in
// starter products under their "Starter" heading. Each row has a swatch,
// the product's text column (name, maker details, sizes, a clash note)
// and, depending on the rooms-only choice the caller hands over, either a
// "Use" button or the whole row to click, with a box for "these rooms
// only" at its right end. A product whose use would clash with a job
// product's name can't be picked; the caller says which do (the list never
// reaches past what it is handed).
//
// Overlapping hit areas: the toolkit gives the hover to the first item
// submitted, so the box is submitted before its row, and each row's area
// stays inside its own band between the rules. The hover highlight is
// painted into a slot reserved behind the row's content.
//
// Names and maker details are drawn as typed ("50% off", "A##2"), never as
// format strings or ids. Nothing is kept between frames beyond the
// toolkit's memory by id. product_sizes_text is pure; the rest draw with
// Dear ImGui on the interface thread, inside a window.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/library/library_use_words.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "job/derived/palette.hpp"
#include "job/product.hpp"

namespace plyfold::app::library {

// What the rows offer when the picker is open for some of the job's rooms:
// absent (`present` false): every row has a "Use" button; present without
// a box: the whole row is clicked; present with a box: the row, and the
// box at its right end with its own label and hover help.
struct RoomsOnlyChoice {
  bool present = false;
  std::optional<UseTexts> box;
};

// The theme pieces every row is drawn with.
struct RowLook {
  const ui::UiLook& look;
  const ui::Theme& theme;
  const ui::ThemeColors& colors;
};

// What a list gives in a frame: at most one of the two is set.
struct PickResult {
  std::optional<job::Product> picked;
  std::optional<job::Product> picked_for_rooms;
};

using ClashTest = std::function<bool(const job::Product&)>;

// "12' roll, 24 repeat, half-drop.", "7 1/2\" x 48\" plank, 22.5 SF a
// carton, 10% waste."; a roll width that won't do says why instead. Sizes
// are shown as typed; only the roll width is checked. Never fails.
std::string product_sizes_text(const job::Product& product);

// The own products, then the starters under their heading, at the cursor
// across the width available. Row ids count from 0 across both lists.
PickResult product_pick_list(ui::FrameContext& ctx, const RowLook& rl,
                             std::span<const job::Product> own,
                             std::span<const job::Product> starters, const RoomsOnlyChoice& choice,
                             const ClashTest& clashes);

// One row's inside at the cursor: swatch, text column and (with no choice)
// the "Use" button, whose click gives the product. `box_text_width` is the
// box label's width when the choice has one.
std::optional<job::Product> product_pick_row(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                                             const job::Product& product,
                                             std::string_view display_name, bool clashes,
                                             const RoomsOnlyChoice& choice, float box_text_width);

// The text column of a product, `width` wide: the display name (strong),
// the maker details when the product has a name and details (body), the
// sizes (body, muted) and, when it clashes, the clash note.
void library_product_card(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                          const job::Product& product, std::string_view display_name, float width,
                          bool clashes);

// One field of the library form: the label column (the width left less the
// editor's and 16, never below 0) and the editor at the right end,
// `control-h` high; the row at least that high. Gives the editor's answer.
using FieldEditor = std::function<ui::Response()>;
using FieldLabel = std::function<void(std::string_view label, std::string_view hint, float height,
                                      const ui::Response& editor)>;
ui::Response library_field_row(ui::FrameContext& ctx, const RowLook& rl, std::string_view label,
                               std::string_view hint, float editor_width, const FieldEditor& editor,
                               const FieldLabel& label_column);

// A wrapped line of outside text in the style and colour, logged as a
// label under the id.
void text_line(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id, ui::StyleName style,
               ui::Color color, std::string_view text);

// The width of the text on one line in the style, with the button's
// padding on both sides.
float button_width_for_text(const RowLook& rl, ui::StyleName style, std::string_view text);

// The main action of a library row, filled with accent: the long label when
// it fits `room` (or when the short one is the same, or the long one is
// "Use in this job"), else the short one, whose hover then leads with the
// long label when the short one is "Use in this job". Disabled while a
// reason is given, which its hover then shows. True when clicked.
struct FittedLabels {
  std::string label;
  std::string hover;
  std::string short_label;
};
bool fitted_action_button(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                          const FittedLabels& labels, const std::optional<std::string>& disabled,
                          float room);

// The row's second action: a plain button, its label in strong and ink.
bool secondary_action_button(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                             std::string_view label, std::string_view hover);

// The toolkit's colour picker over red, green and blue, fully opaque;
// `out` gets the new colour only when the user changes it.
void swatch_color_picker(ui::FrameContext& ctx, ui::UiId id, job::Rgb current,
                         std::optional<job::Rgb>& out);

// Radii from the theme rounded to whole points within 0 … 255; gaps to
// the nearest 1/32 point.
float token_radius(float r);
float token_gap(float g);

}  // namespace plyfold::app::library
