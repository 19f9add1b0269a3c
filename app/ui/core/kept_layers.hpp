#pragma once
// Pictures a back end keeps between frames. On a software rasteriser the
// cost of a frame is the triangles it draws, and a plan canvas of fifty
// rooms draws some twenty thousand of them in every frame though they
// change only when the plan, the zoom or the look does. A back end that can
// draw into a texture offers `KeptLayers`: a screen paints a layer into the
// list `begin_layer` hands back only when the picture it keeps cannot
// serve, and `show_layer` puts the picture in its place in the frame's draw
// list either way. A pan by whole pixels moves the kept picture instead of
// drawing it again: once a pan has left the picture, it is drawn larger
// than the part shown (half the shown size more on every side) and drawn
// anew once the view leaves that.
//
// The layer's content is named by the screen's own 64-bit key: the same key
// must mean the same drawing at the same origin, whatever the pan. Headless
// runs and SDL's software renderer offer no layers; the screen then paints
// straight into the frame, as it always can.
//
// Interface thread only, inside the frame that uses it.
#include <cstdint>
#include <optional>

#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

struct ImDrawList;

namespace plyfold::app::ui {
inline namespace core {

// Where a kept picture was drawn: its content key, the screen point its
// drawing's origin stood at, the screen area it covers (whole pixels) and
// the pixels per point it was drawn at.
struct LayerPlace {
  std::uint64_t content = 0;
  float origin_x = 0, origin_y = 0;
  Rect area;
  float pixels_per_point = 1;
  friend bool operator==(const LayerPlace&, const LayerPlace&) = default;
};

// The area a layer shown in `shown` is drawn over: with `margins`, `shown`
// grown by half its width and height on every side, the sides taken
// outward to whole pixels, the margins cut so that neither side passes
// `max_pixels`; without, `shown` itself taken outward to whole pixels.
// None when `shown` is empty or not finite, or itself takes more than
// `max_pixels` pixels across.
std::optional<Rect> layer_area(const Rect& shown, float pixels_per_point, int max_pixels,
                               bool margins);

// The area a layer of `content` is drawn anew over, when the kept picture
// `held` (if any) cannot serve. The margins are drawn only when `held`
// shows the same content at the same density, that is when the view is
// being panned: a zoom or an edit may well change the picture again next
// frame, and margins would only multiply the pixels drawn for it.
std::optional<Rect> redrawn_layer_area(const std::optional<LayerPlace>& held, std::uint64_t content,
                                       const Rect& shown, float pixels_per_point, int max_pixels);

// How far (in points, whole pixels) the drawing has moved since the kept
// picture `held` was drawn, when that picture serves a drawing of `content`
// whose origin is now at (origin_x, origin_y), shown in `shown`: the same
// content and pixel density, a move of whole pixels (within 1/256 of a
// pixel), and `shown` moved back by it still inside the picture's area.
// None when the picture must be drawn again.
struct LayerShift {
  float x = 0, y = 0;
  friend bool operator==(const LayerShift&, const LayerShift&) = default;
};
std::optional<LayerShift> kept_layer_shift(const LayerPlace& held, std::uint64_t content,
                                           float origin_x, float origin_y, const Rect& shown,
                                           float pixels_per_point);

// The texture coordinates at `shown`'s top-left (u0, v0) and bottom-right
// (u1, v1) that show it from a picture over `area` moved by `shift`; the
// texture's rows run bottom up, as it was drawn into, so v0 > v1.
struct LayerUv {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};
LayerUv layer_uv(const Rect& area, const LayerShift& shift, const Rect& shown);

class KeptLayers {
 public:
  virtual ~KeptLayers() = default;
  // Whether a layer shown in `shown` can be kept at all (the texture may
  // not grow that large); when not, the screen paints straight into the
  // frame.
  virtual bool can_keep(const Rect& shown) const = 0;
  // Begins layer `slot` (0 or 1) for this frame: a null list when the kept
  // picture serves, else the empty list to paint the layer into, in screen
  // points, clipped to `area()`, drawn into the texture before the frame.
  // `under`: the opaque colour the layer is painted over, when the layer
  // covers everything below it; it is then drawn over that colour and
  // copied onto the screen as it is, the cheapest way to show a picture.
  // Without it the layer is drawn over nothing and blended as it shows.
  // The content key covers `under` too.
  virtual ImDrawList* begin_layer(int slot, std::uint64_t content, float origin_x, float origin_y,
                                  const Rect& shown, std::optional<Color> under) = 0;
  // The screen area the layer begun last covers.
  virtual Rect area(int slot) const = 0;
  // Puts the layer's picture into `into` over `shown`: copied when it
  // was drawn over a colour, else blended.
  virtual void show_layer(int slot, ImDrawList& into) = 0;
  // A content key no screen has had before: a screen takes a new one
  // whenever what its layers show changes.
  virtual std::uint64_t fresh_content() = 0;
};

}  // namespace core
}  // namespace plyfold::app::ui
