#pragma once
// The canvas's plan kept as pictures between frames, where the back end
// keeps layers (app/ui/core/kept_layers.hpp). What the plan shows under and over
// the lit rooms changes only with the painted list, the zoom, the canvas's
// size and the look; a pan moves the kept picture by whole pixels. So a
// still or panned frame draws one or two textured quads instead of the
// plan's tens of thousands of triangles.
//
// With nothing lit and no room picked the plan is one layer (the graph
// paper, fills, walls, lines and texts); with rooms picked or lit it is two,
// the paper and fills under the lights and the rest over them, so that
// hovering a picked room only repaints its light.
//
// The key lives on the job screen's canvas caches. Interface thread only,
// inside the frame.
#include <cstdint>
#include <functional>
#include <optional>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/kept_layers.hpp"
#include "app/ui/core/theme.hpp"

struct ImDrawList;

namespace plyfold::app::canvas {
inline namespace scene {

// Everything a kept layer's picture is drawn from besides the pan.
struct KeptPlanKey {
  std::uint64_t painted_list = 0;  // the painted list's build
  std::uint32_t scale_bits = 0;
  std::uint32_t width_bits = 0, height_bits = 0;  // the canvas's size
  std::uint32_t pixels_per_point_bits = 0;
  std::uint32_t opacity_bits = 0;
  std::uint32_t hidden = 0;
  std::int64_t ratio_a = 1, ratio_b = 1;
  bool two_layers = false;
  const ui::Theme* theme = nullptr;
  const ui::FontTable* fonts = nullptr;
  ui::ThemeColors colors;
  friend bool operator==(const KeptPlanKey&, const KeptPlanKey&) = default;
};

struct KeptPlanCache {
  std::optional<KeptPlanKey> key;
  std::uint64_t content = 0;  // the layers' key from the back end, new with every new key
  bool steady = false;        // the key held since the paint before
  bool keep = false;          // this paint's picture is worth drawing into a layer
};

// Where the canvas's layers go: the back end's layers, the fonts the
// layers' texts are drawn in, and the frame's list the pictures are shown
// in (the canvas painter's own).
struct KeptCanvas {
  ui::KeptLayers* layers = nullptr;
  const ui::FontTable* fonts = nullptr;
  ImDrawList* screen = nullptr;
};

// The content key for the layers of `key`, a new one from the back end
// whenever the key changes. A picture is worth keeping (`keep`) once its
// key has held from one paint to the next (`steady`), and at the first
// change after such a rest: a wheel notch or an edit is most often followed
// by frames that show the same picture, which then only copy it out
// instead of painting it a second time. While a zoom or a drag goes on
// changing the key frame after frame, drawing each picture into a layer
// and copying it out would only add to painting it straight in.
std::uint64_t kept_plan_content(KeptPlanCache& cache, ui::KeptLayers& layers,
                                const KeptPlanKey& key);

// Paints `paint` as layer `slot` of content `content`: drawn into the
// layer, with a canvas painter over the layer's whole area, only when the
// kept picture cannot serve, then shown over the canvas. With `paper`, the
// layer is the bottom one and is drawn over that opaque colour, covering
// whatever the canvas lies on. False, with nothing painted, when the
// canvas is too large to keep; the caller paints straight in.
bool paint_kept_layer(const KeptCanvas& kept, const CanvasPainter& canvas, int slot,
                      std::uint64_t content, std::optional<ui::Color> paper,
                      const std::function<void(const CanvasPainter&)>& paint);

}  // namespace scene
}  // namespace plyfold::app::canvas
