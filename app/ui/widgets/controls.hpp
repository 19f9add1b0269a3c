#pragma once
// The controls every panel shares, in the app's own look: the segmented
// choice, the check box, the fold header with its chevron, the flat back
// button with a chevron and the print pages' drop-down chevron. Each is
// called every frame with the current value and gives back what happened;
// none keeps state of its own. Colours come premultiplied from the theme
// and are converted at the draw call; a fully clear colour strokes with
// width 0 (nothing is drawn).
//
// Interface thread only; the layout helpers are pure.
#include <imgui.h>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

struct SegmentItem {
  std::string label;
  std::string accessible_text;  // empty: the label
  std::string hover_help;
  std::string disabled_help;
  bool enabled = true;
};

struct SegmentedFit {
  bool stacked = false;  // stretch the segments over `width`
  float width = 0;
  float height = 0;
};

struct Stroke {
  float width = 0;
  Color color;
};

struct SegmentedLook {
  FontId style;  // the words' type style; callers pass `strong`
  Stroke edge;   // callers pass stroke-control in field-border
};

// The width of each segment given its words' widths: the words with an
// inner margin each side (4 stacked, 14 otherwise, plus the edge width
// less 1, held to 0 to 8), and, stacked, at least the fit's width shared in
// proportion to the natural widths (words + 8).
std::vector<float> segment_widths(std::span<const float> label_widths, const SegmentedFit& fit,
                                  float edge_width);
// The segments k (from 1) that get a separator at their left edge: none
// touches the picked segment.
std::vector<std::size_t> segment_separators(std::size_t count, std::optional<std::size_t> picked);

// The look with its controls `height` tall in both themes, for the
// choices of a bar thinner than a control.
UiLook with_control_height(UiLook look, float height);

// The whole width the segmented choice takes for these items.
float segmented_choice_width(const UiLook& look, std::span<const SegmentItem> items,
                             const SegmentedFit& fit, const SegmentedLook& seg_look);

std::optional<std::size_t> segmented_choice(FrameContext& ctx, const UiLook& look,
                                            const Theme& theme, const ThemeColors& colors, UiId id,
                                            std::span<const SegmentItem> items,
                                            std::optional<std::size_t> picked,
                                            const SegmentedFit& fit, const SegmentedLook& seg_look);

// A 20 px tick box with its label to the right; flips `value` when clicked
// (or activated from the keyboard) and marks the response changed.
Response checkbox(FrameContext& ctx, const UiLook& look, const Theme& theme,
                  const ThemeColors& colors, UiId id, bool& value, std::string_view label,
                  std::string_view accessible_label, float height);

// The header of a foldable section; true when clicked (the caller flips
// its open state). hover_texts: shown while shut, shown while open. The
// note is drawn in warn-ink after the title, a blank between them unless
// it begins with a comma.
bool fold_section_header(FrameContext& ctx, const UiLook& look, const Theme& theme,
                         const ThemeColors& colors, UiId id, std::string_view title,
                         std::optional<std::string_view> note, std::string_view accessible_label,
                         bool open, std::pair<std::string_view, std::string_view> hover_texts);

// The open chevron through (-s/4, -s/2), (s/4, 0), (-s/4, s/2) about the
// centre, turned by the angle in radians (0 points right, π/2 down).
std::array<ImVec2, 3> fold_chevron_points(ImVec2 centre, float size, float angle);
void paint_fold_triangle(ImDrawList* painter, ImVec2 centre, float size, float angle, Color color);

// A flat button: a back chevron and the label in the colour; under the
// pointer, the colour at 12 % as its fill.
Response chevron_row_button(FrameContext& ctx, const UiLook& look, const Theme& theme,
                            const ThemeColors& colors, UiId id, std::string_view label,
                            Color colour, float height);
// The hover fill of a chevron row button in that colour.
Color chevron_hover_fill(Color colour);

void paint_drop_down_chevron(ImDrawList* painter, const Rect& rect, Color edge);

// A stroke's width for a colour: 0 when the colour is fully clear.
float stroke_width_for(Color color, float width);

}  // namespace widgets
}  // namespace plyfold::app::ui
