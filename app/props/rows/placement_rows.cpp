/*
 * Draws the placement rows for one plan group and reports whether Turn was clicked, changing
 * nothing in the plan. The group's kind decides everything: it picks the words shown, whether the
 * start's offsets and turn appear, and whether there is a Turn button at all. The offsets are
 * measured from the origin the caller passes in, for which plan_origin gives the anchor group's
 * start.
 */
#include "app/props/rows/placement_rows.hpp"

#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/arith.hpp"
#include "units/length.hpp"

namespace plyfold::app::props {
inline namespace rows {

// Both texts are views of string literals, so they can be kept without copying. Stairs break out
// of the switch and share the last return with a kind the switch doesn't list.
PlacementTexts placement_texts(plan::PlanGroupKind kind) {
  switch (kind) {
    case plan::PlanGroupKind::anchor:
      return {"The plan's start", "The plan is laid out from here: it doesn't move or turn."};
    case plan::PlanGroupKind::placed:
      return {"By you, not measured", "Where you put it, from the plan's start."};
    case plan::PlanGroupKind::unplaced:
      return {"Not yet",
              "Drawn beside the plan. Drag or turn it to place it from the plan's start."};
    case plan::PlanGroupKind::drawn:
      return {"By you, not measured", "Drawn where you put it, from the plan's start."};
    case plan::PlanGroupKind::merged:
      return {"By its parts",
              "Moving or turning it moves its parts (measured ones with their start points)."};
    case plan::PlanGroupKind::stairs:
      break;
  }
  return {"By you, not measured", "Its numbers give no spot for it: drag it where it goes."};
}

// The two subtractions run opposite ways: a start to the right of the origin reads positive in X,
// while a start with a smaller y than the origin's reads positive in Y.
StartOffsets start_offset_texts(geom::PlanPoint start, geom::PlanPoint origin) {
  return {units::length_text_whole_inches(base::saturating_sub(start.x, origin.x)),
          units::length_text_whole_inches(base::saturating_sub(origin.y, start.y))};
}

// The first anchor group wins; later ones are not looked at.
geom::PlanPoint plan_origin(const plan::Plan& plan) {
  for (const plan::PlanGroup& group : plan.groups) {
    if (group.kind == plan::PlanGroupKind::anchor) return group.start_point.at;
  }
  return {};
}

bool turn_button(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                 ui::UiId area) {
  const ui::Response turn = ui::text_button(ctx, look, area.with("placement turn"), "Turn");
  ui::with_hover_help(ctx, turn, "Turn every room counted from this corner a quarter clockwise (R)",
                      ui::style_font(look, theme, ui::StyleName::small));
  return turn.clicked;
}

bool placement_rows(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, ui::UiId area, geom::PlanPoint origin,
                    const plan::PlanGroup& group) {
  ui::properties_heading(ctx, look, theme, colors, area, "Placement");
  const PlacementTexts texts = placement_texts(group.kind);
  const ui::Response placed =
      ui::properties_value_row(ctx, look, theme, colors, area, "Placed", texts.value);
  ui::with_hover_help(ctx, placed, texts.help, ui::style_font(look, theme, ui::StyleName::small));
  // An anchor leaves before the Turn button is drawn, so it can never report a click.
  if (group.kind == plan::PlanGroupKind::anchor) return false;
  if (group.kind == plan::PlanGroupKind::placed) {
    const StartOffsets offsets = start_offset_texts(group.start_point.at, origin);
    const std::string start = "Start " + group.source_id;
    ui::properties_value_row(ctx, look, theme, colors, area, start + " X", offsets.x);
    ui::properties_value_row(ctx, look, theme, colors, area, start + " Y", offsets.y);
    // The turn is a count of quarter turns: 3 shows as 270°.
    const int degrees = static_cast<int>(group.turn) * 90;
    ui::properties_value_row(ctx, look, theme, colors, area, "Turned",
                             std::to_string(degrees) + "\u00b0");
  }
  return turn_button(ctx, look, theme, area);
}

}  // namespace rows
}  // namespace plyfold::app::props
