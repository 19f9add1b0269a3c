/*
 * Decides from one paint to the next whether the plan's picture is worth keeping, and paints it
 * through a back-end layer that is redrawn only when needed. The content number from
 * kept_plan_content is what paint_kept_layer hands the layers to tell an old picture from a new
 * one.
 */
#include "app/canvas/scene/kept_painting.hpp"

#include <imgui.h>

#include "app/canvas/painters/shape_painter.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

std::uint64_t kept_plan_content(KeptPlanCache& cache, ui::KeptLayers& layers,
                                const KeptPlanKey& key) {
  // Read before `steady` is overwritten. Keys A, A, B, C in turn give `keep` false, true, true,
  // false.
  const bool rested = cache.steady;
  cache.steady = cache.key == key;
  cache.keep = cache.steady || rested;
  if (!cache.steady) {
    cache.key = key;
    cache.content = layers.fresh_content();
  }
  return cache.content;
}

bool paint_kept_layer(const KeptCanvas& kept, const CanvasPainter& canvas, int slot,
                      std::uint64_t content, std::optional<ui::Color> paper,
                      const std::function<void(const CanvasPainter&)>& paint) {
  if (!kept.layers || !kept.screen || !kept.layers->can_keep(canvas.rect)) return false;
  // The drawing's origin on the screen, formed as the canvas mapping forms it.
  const float origin_x = canvas.view.offset.x + canvas.rect.left;
  const float origin_y = canvas.view.offset.y + canvas.rect.top;
  // A null list means the kept picture still serves: painting is skipped, and the layer is shown
  // all the same.
  if (ImDrawList* list =
          kept.layers->begin_layer(slot, content, origin_x, origin_y, canvas.rect, paper)) {
    const ui::Rect area = kept.layers->area(slot);
    DrawListPainter painter(*list, kept.fonts);
    painter.clip(area);
    // The same screen points over the layer's larger area.
    screen::PanZoom view = canvas.view;
    // Measured from the layer's corner instead of the canvas's: an origin at 300 with the area
    // starting at 250 gives an offset of 50, which lands on 300 again.
    view.offset.x = origin_x - area.left;
    view.offset.y = origin_y - area.top;
    paint(CanvasPainter{view, painter, canvas.theme, canvas.colors, area, canvas.opacity});
  }
  kept.layers->show_layer(slot, *kept.screen);
  return true;
}

}  // namespace scene
}  // namespace plyfold::app::canvas
