#pragma once
// What the canvas says under the pointer and the shape the pointer takes:
// one sentence of what a press would do there, or why it would do nothing
// (a placing tool whose layer is hidden says which Contents tick to set),
// and a shape that matches the gesture: grab hands, move arrows, resize
// arrows along a wall, crosshair, not-allowed.
//
// Worked out again every frame from the hit under the pointer, the drag,
// the tool and the hidden layers; nothing is kept. Pure; interface thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/canvas/painters/layers.hpp"
#include "app/commands/command.hpp"
#include "app/screen/session/canvas_drag.hpp"
#include "app/screen/session/canvas_press.hpp"
#include "app/ui/core/frame_context.hpp"
#include "geom/point.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/composed/mark_painting.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

// The hit's sentence (texts of the hit kinds), none for a room or for
// indices that no longer resolve; `seams` words the locked room for the
// Seams or Cuts view.
std::optional<std::string> hit_kind_hint(const plan::Plan& plan, const screen::CanvasHit& hit,
                                         commands::PlanTool tool, Layers hidden, bool seams);

// On empty canvas: what the placing tool does, or which tick it needs.
std::optional<std::string> tool_layer_hint(commands::PlanTool tool, Layers hidden);

// Why a leftover wall of the room (group, room) can or can't be taken out.
std::optional<std::string> leftover_wall_hint(const plan::Plan& plan, std::uint64_t group,
                                              std::uint64_t room);

// The measured number under the plan point, by its kind ("Measured
// number", "Doorway number, with its floor code", …): the first laid-out
// number whose box holds the point, those set aside passed over; none
// when the number's indices no longer resolve.
std::optional<std::string> measured_number_hint(const plan::Plan& plan,
                                                const plan::draw::PlacedMarks& marks,
                                                geom::PlanPoint point);

// The start point's name or a count-from label ("0") under the plan
// point, the topmost text first; none when neither is there or its group
// no longer resolves.
std::optional<std::string> start_label_hint(const plan::Plan& plan,
                                            std::span<const plan::draw::PlanDrawItem> items,
                                            geom::PlanPoint point);

// The pointer shape (0 to 10, as cursor_kind_for_hit numbers them) of a
// drag in progress.
std::uint8_t drag_pointer_shape(const plan::Plan& plan, const screen::CanvasDrag& drag);

// The shape and the hint under the pointer: a drag's shape first, then
// Space's grab hand, an item of a placing tool, the tool's crosshair, and
// the Select tool's by the hit (no hit worked out: hit none).
struct CanvasHover {
  std::uint8_t shape = 8;
  std::optional<std::string> hint;
  friend bool operator==(const CanvasHover&, const CanvasHover&) = default;
};
CanvasHover canvas_hover_hint(const plan::Plan& plan, const std::optional<screen::CanvasHit>& hit,
                              const screen::CanvasDrag* drag, bool space, commands::PlanTool tool,
                              Layers hidden, bool seams);

// The toolkit's pointer of a shape number.
ui::CursorShape canvas_pointer_shape(std::uint8_t shape);

}  // namespace gestures
}  // namespace plyfold::app::canvas
