#pragma once
// The product forms' floor build-up: the product's own thickness, what lies
// under it (a pad for a carpet, an underlayment for a hard surface: none,
// attached to the product, or put down separately with a name and a
// thickness of its own), and the floor height that a doorway's difference
// is figured from. The job's product editor and the library's product form
// both draw it.
//
// The section never changes the product: it hands back the edits made
// this frame, and the caller applies them with apply_floor_edits to the
// product it edits (as one undo step for a job product, saved for a
// library product). The typing lives under ids made of
// "product-thickness", the caller's id source (which keeps the forms of
// different products apart) and the row.
//
// Interface thread only, inside a window; everything but the section is
// pure.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/choice_rows.hpp"
#include "job/product.hpp"
#include "units/thick.hpp"

namespace plyfold::app::library {

// The four sorts of floor edit. A none thickness or name clears it.
struct FloorThicknessEdit {
  std::optional<units::TypedThickness> thickness;
  friend bool operator==(const FloorThicknessEdit&, const FloorThicknessEdit&) = default;
};
struct PadNameEdit {
  std::optional<std::string> name;
  friend bool operator==(const PadNameEdit&, const PadNameEdit&) = default;
};
struct PadThicknessEdit {
  std::optional<units::TypedThickness> thickness;
  friend bool operator==(const PadThicknessEdit&, const PadThicknessEdit&) = default;
};
// The pad choice: none for "not noted"; a chosen `separate` carries an
// empty pad.
struct UnderlaymentEdit {
  std::optional<job::Underlayment> underlayment;
  friend bool operator==(const UnderlaymentEdit&, const UnderlaymentEdit&) = default;
};
using FloorEdit = std::variant<FloorThicknessEdit, PadNameEdit, PadThicknessEdit, UnderlaymentEdit>;

// "underlayment" for a hard surface, "pad" for anything else.
std::string pad_word(const job::Product& product);

// A pad choice's label and hover, by the word: "No pad" / "Nothing under
// it (glued down, or none needed): adds nothing"; "Attached" / "Its pad is
// attached to it, in its own thickness: adds nothing"; "Separate" / "A pad
// put down on its own: type its name and thickness".
struct UnderlaymentHelp {
  std::string label;
  std::string hover;
  friend bool operator==(const UnderlaymentHelp&, const UnderlaymentHelp&) = default;
};
UnderlaymentHelp underlayment_help_text(job::UnderlaymentKind kind, std::string_view word);

// NOT MEASURED, none, attached and separate, in that order, the one of the
// product's underlayment chosen (the first when it has none).
std::vector<ui::ChoiceOption<std::optional<job::Underlayment>>> pad_choices(
    const job::Product& product);

// id("product-thickness", id source, row) for "floor", "pad-name" and
// "pad-thickness".
ui::UiId floor_field_id(std::string_view id_source, std::string_view row);

// The Floor height row's value: the product's make-up in the unit ("about"
// when rounded, its layers in brackets), or "NOT MEASURED" while the
// make-up has no thickness (no thickness, no pad noted, or a separate pad
// without one).
std::string floor_height_value(const job::Product& product, units::ThicknessUnit unit);

// The heading "Thickness and pad" (or "... underlayment"), the Thickness
// row, the pad choice row, the pad's name and thickness rows while its pad
// is separate, and the Floor height row, in the panel's row area `area`.
// The edits made this frame, in the order thickness, pad name, pad
// thickness, pad choice.
std::vector<FloorEdit> thickness_and_pad_section(ui::FrameContext& ctx, const ui::UiLook& look,
                                                 const ui::Theme& theme,
                                                 const ui::ThemeColors& colors, ui::UiId area,
                                                 const job::Product& product,
                                                 std::string_view id_source,
                                                 units::ThicknessUnit unit);

// The edits in list order. A pad choice of `separate` for a pad that is
// already separate keeps its name and thickness; any other choice replaces
// the underlayment, so a newly separate pad starts empty. A pad's name or
// thickness changes only while the pad is separate.
void apply_floor_edits(job::Product& product, std::span<const FloorEdit> edits);

}  // namespace plyfold::app::library
