#pragma once
// The stairs' "Tread thickness" row: a muted label and a typed thickness
// field ("3/4", "1 1/16", "19mm"), "NOT MEASURED" quietly in the empty box
// (in `warn-ink` when the flight is laid with a hard surface, which needs
// it for its step cuts and heights), and under the row either the
// reader's message for a text that did not read or, for a hard-surface
// flight with no thickness, "Hardwood and vinyl stairs need it.".
//
// The row never edits the job: it hands back what was committed this
// frame, with the caller's id source (the flight's name) copied, and the
// stairs panel stores it as an undo step. The typing lives under
// id("tread-thickness", id source), so one flight's typing never shows on
// another's.
//
// Interface thread only, inside a window; tread_label_width is pure.
#include <optional>
#include <string>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "units/thick.hpp"

namespace plyfold::app::props {
inline namespace rows {

// A commit of the row: the flight it was for and its new tread thickness,
// none when the field was cleared.
struct TreadThicknessCommit {
  std::string id_source;
  std::optional<units::TypedThickness> thickness;
  friend bool operator==(const TreadThicknessCommit&, const TreadThicknessCommit&) = default;
};

inline constexpr std::string_view tread_thickness_help =
    "How thick the stair treads are: 3/4, 1 1/16, 19mm. Hardwood and vinyl stairs need it";
inline constexpr std::string_view tread_thickness_needed = "Hardwood and vinyl stairs need it.";

// The label column: 45 % of the width, held to 110 … 180.
float tread_label_width(float available);

ui::UiId tread_thickness_field_id(std::string_view id_source);

// "NOT MEASURED" in the small style, right-aligned 12 in from the box's
// right edge and centred top to bottom, in `ink`.
void paint_not_measured(const ui::UiLook& look, const ui::Theme& theme, ui::Color ink,
                        const ui::Rect& box);

// What the field gave this frame: the committed value (an inner none for a
// cleared field) and the message held for a text that did not read.
struct TreadFieldOut {
  std::optional<std::optional<units::TypedThickness>> committed;
  std::optional<std::string> message;
};

// The row's content at the cursor: the label `label_width` wide, then the
// field in the rest of the row (at least 40), 28 high with its 26-high
// box, and the field's hover.
TreadFieldOut tread_thickness_field(ui::FrameContext& ctx, const ui::UiLook& look,
                                    const ui::Theme& theme, const ui::ThemeColors& colors,
                                    ui::UiId field, float label_width,
                                    const std::optional<units::TypedThickness>& current,
                                    bool needs_it);

// The whole row in the panel's row area `area`, at least 28 high (or
// ImGui's interactive height) and centred on the row before, with its
// note or message under it.
std::optional<TreadThicknessCommit> tread_thickness_row(
    ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
    const ui::ThemeColors& colors, ui::UiId area, std::string_view id_source,
    const std::optional<units::TypedThickness>& current, bool needs_it);

}  // namespace rows
}  // namespace plyfold::app::props
