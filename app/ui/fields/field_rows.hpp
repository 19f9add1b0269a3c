#pragma once
// The labelled field row: a muted label at the left and a typed entry
// field at the right on one line, the value's empty text ("NOT MEASURED",
// "Not noted") shown quietly in the field while the value is not set, the
// field's hover help, and a refused text's message as a red note under the
// line. It hands back the value committed in this frame, once.
//
// Two variants share the drawing. The properties variant (the item
// sections of the Properties panel) right-aligns its field, lines up with
// the properties row above it and, for an item of a locked room, is a plain
// value row that says how to unlock. The form variant (room notes, the
// north dialog, the product forms) left-aligns its field and is a little
// wider. The row works the same for every value kind: the caller hands it
// the typed entry field of the kind (entry_fields.hpp).
//
// The row keeps nothing; the typing lives under the caller's widget id,
// which must be made of the panel, the item and the field (id("door-field",
// door, "rise")), so typing for one item never shows on another.
//
// Interface thread only, inside a window; the width rules are pure.
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/fields/typed_field.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "job/derived/makeup.hpp"
#include "units/thick.hpp"

namespace plyfold::app::ui {
inline namespace fields {

enum class FieldRowVariant : std::uint8_t { properties, form };

// The field's width W from the width available A: 0.45 A held to 110 to
// 180 in the properties variant, 0.55 A held to 120 to 220 in the form's.
float field_row_width(FieldRowVariant variant, float available);
// The label area: what is left beside the field and the item spacing,
// never under 40.
float field_row_label_width(float available, float field_width, float spacing);

inline constexpr float field_row_box_height = 26;
inline constexpr float field_row_empty_inset = 12;

struct FieldRowTexts {
  std::string_view label;
  std::string_view access_name;  // empty: the label
  std::string_view empty_text;
  std::string_view value_text;  // empty while the value is not set
  std::string_view help;
};

// How the field is told to assistive technology: an enabled text edit
// whose current and previous texts are the value text, hinted with the
// row's accessible name.
struct FieldAccessInfo {
  bool enabled = true;
  std::string value;
  std::string previous;
  std::string hint;
  friend bool operator==(const FieldAccessInfo&, const FieldAccessInfo&) = default;
};
FieldAccessInfo field_access_info(std::string_view value_text, std::string_view access_name);

// What the line's field gave: its held message and its response.
struct FieldLineOut {
  std::optional<std::string> message;
  Response response;
};
using FieldLineDraw = std::function<FieldLineOut(const EntryFieldOptions&)>;

// The line both variants draw: the label area (hover only), the field
// `draw` puts at the cursor, the empty text over it and its hover help.
FieldLineOut field_row_line(FrameContext& ctx, const UiLook& look, const Theme& theme,
                            const ThemeColors& colors, UiId id, FieldRowVariant variant,
                            const FieldRowTexts& texts, const FieldLineDraw& draw);

// The pieces of the rows around the line.
void locked_field_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, UiId area, const FieldRowTexts& texts,
                      std::string_view locked_room);
void field_row_lined_up(FrameContext& ctx, UiId area);
void field_row_note(FrameContext& ctx, const UiLook& look, const Theme& theme,
                    const ThemeColors& colors, const std::optional<std::string>& message);

// A typed entry field of one value kind (entry_fields.hpp).
template <typename T>
using EntryField = TypedFieldOutcome<T> (*)(FrameContext&, const UiLook&, const ThemeColors&, UiId,
                                            std::string_view, const EntryFieldOptions&);

template <typename T>
std::optional<T> field_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                           const ThemeColors& colors, UiId id, FieldRowVariant variant,
                           const FieldRowTexts& texts, EntryField<T> field) {
  std::optional<T> committed;
  const FieldLineOut line = field_row_line(
      ctx, look, theme, colors, id, variant, texts, [&](const EntryFieldOptions& options) {
        TypedFieldOutcome<T> out = field(ctx, look, colors, id, texts.value_text, options);
        committed = std::move(out.committed);
        return FieldLineOut{std::move(out.message), out.response};
      });
  field_row_note(ctx, look, theme, colors, line.message);
  return committed;
}

// The properties variant, in the Properties panel's row area `area`; an
// item of a locked room (its name given) is a plain value row whose hover
// says how to unlock it, and nothing can be typed.
template <typename T>
std::optional<T> properties_field_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                      const ThemeColors& colors, UiId area, UiId id,
                                      const FieldRowTexts& texts,
                                      std::optional<std::string_view> locked_room,
                                      EntryField<T> field) {
  if (locked_room) {
    locked_field_row(ctx, look, theme, colors, area, texts, *locked_room);
    return std::nullopt;
  }
  field_row_lined_up(ctx, area);
  FieldRowTexts own = texts;
  own.access_name = texts.label;
  return field_row(ctx, look, theme, colors, id, FieldRowVariant::properties, own, field);
}

// The form variant.
template <typename T>
std::optional<T> labelled_field_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                    const ThemeColors& colors, UiId id, const FieldRowTexts& texts,
                                    EntryField<T> field) {
  return field_row(ctx, look, theme, colors, id, FieldRowVariant::form, texts, field);
}

// A section's heading band: `space-2` above, a band the full width and 28
// high filled `subtle` with square corners, the title in `strong` and
// `ink` 8 in from its left and centred top to bottom, `space-1` below.
inline constexpr float section_heading_band_height = 28;
void panel_section_heading(FrameContext& ctx, const UiLook& look, const Theme& theme,
                           const ThemeColors& colors, std::string_view title);

// One side's finished floor in words: "NOT MEASURED (<why>)"; or the
// height in the unit ("about " in front when rounded) with its label in
// brackets, or with its layers "<amount> <what>" joined by " + " when it
// has two or more.
std::string floor_level_text(const std::expected<job::FloorStack, std::string>& level,
                             units::ThicknessUnit unit);

}  // namespace fields
}  // namespace plyfold::app::ui
