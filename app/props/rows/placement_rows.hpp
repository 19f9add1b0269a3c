#pragma once
// Where a room or section sits on the plan: "Placement", the "Placed" row
// (the plan's start, placed by the user, not placed yet, drawn, by its
// parts, or given no spot by its numbers) with its hover, a hand-placed
// section's start as X and Y from the plan's origin with its turn, and
// Turn for every kind but the plan's start. The Turn click is answered,
// never carried out here.
//
// Interface thread only, inside a window; placement_texts and
// start_offset_texts are pure.
#include <string>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "geom/point.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::props {
inline namespace rows {

struct PlacementTexts {
  std::string_view value;
  std::string_view help;
};
PlacementTexts placement_texts(plan::PlanGroupKind kind);

// "12'0" and "-3'0": the start's x less the origin's, and the origin's y
// less the start's, each saturating, in whole inches.
struct StartOffsets {
  std::string x;
  std::string y;
};
StartOffsets start_offset_texts(geom::PlanPoint start, geom::PlanPoint origin);

// The point the plan is laid out from: the anchoring section's start, or
// the plan's 0, 0 without one.
geom::PlanPoint plan_origin(const plan::Plan& plan);

// "Turn" with its hover; whether it was clicked.
bool turn_button(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                 ui::UiId area);

// The rows for the group; whether Turn was clicked.
bool placement_rows(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, ui::UiId area, geom::PlanPoint origin,
                    const plan::PlanGroup& group);

}  // namespace rows
}  // namespace plyfold::app::props
