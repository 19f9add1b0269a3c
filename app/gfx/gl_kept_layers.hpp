#pragma once
// The OpenGL back end's kept layers (see app/ui/core/kept_layers.hpp): each of
// the two layers is a colour texture with its own framebuffer, drawn by the
// toolkit's own OpenGL renderer. A layer drawn over an opaque colour is
// copied onto the screen with a framebuffer blit, in its place in the
// frame's drawing (a draw callback), or drawn as an unblended quad where
// the window's framebuffer is multisampled and takes no blit; the panel
// under it needs no clear of its own. One drawn over nothing holds
// premultiplied colour and is shown as one quad blended as such. On llvmpipe the copy of a 1080p
// window's canvas costs some 2 ms, a blended quad twice that; either costs
// far less than the plan's triangles.
//
// The window's loop calls `new_frame` before each frame is built (a frame
// laid out again included), and `draw_pending` after the toolkit's Render
// and before it draws the frame, with the context current; the layers give
// their textures back while the context still lives.
//
// Main thread only, with the window's GL context current.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/gfx/backdrop_plan.hpp"
#include "app/gfx/gl_calls.hpp"
#include "app/gfx/shown_frame.hpp"
#include "app/ui/core/kept_layers.hpp"

namespace plyfold::app::gfx {

class GlKeptLayers final : public ui::KeptLayers {
 public:
  struct Slot;
  // Draws through the window's call table, which outlives the layers.
  // None without a texture size to draw into.
  static std::unique_ptr<GlKeptLayers> make(const Gl& gl, int max_texture_side);
  ~GlKeptLayers() override;
  GlKeptLayers(const GlKeptLayers&) = delete;
  GlKeptLayers& operator=(const GlKeptLayers&) = delete;

  void new_frame(float pixels_per_point);
  // Draws the layers begun anew this frame; gives the vertices and indices
  // they took, for the frame log.
  struct Drawn {
    std::int64_t vertices = 0;
    std::int64_t indices = 0;
  };
  Drawn draw_pending();
  // Where this frame's opaque layers are copied onto the drawable (pixels
  // from its top-left): what lies there before the copy never shows, so
  // the window need not clear it. After the toolkit's Render.
  std::vector<PixelRect> copied_over() const;
  // What the layers show this frame (their textures, what each holds and
  // where it goes), appended for the window's ShownFrame: after
  // `draw_pending`.
  void add_shown_parts(std::vector<ShownPart>& out) const;
  // While the window draws the frame again within one part of the
  // drawable only (pixels from its top left), the copies keep to it too;
  // none: the whole drawable.
  void limit_copies(std::optional<PixelRect> part) { limit_ = part; }

  bool can_keep(const ui::Rect& shown) const override;
  ImDrawList* begin_layer(int slot, std::uint64_t content, float origin_x, float origin_y,
                          const ui::Rect& shown, std::optional<ui::Color> under) override;
  ui::Rect area(int slot) const override;
  void show_layer(int slot, ImDrawList& into) override;
  std::uint64_t fresh_content() override { return ++contents_; }

 private:
  GlKeptLayers(const Gl& gl, int max_pixels, bool blit);
  Slot* slot_at(int slot);
  const Slot* slot_at(int slot) const;
  bool make_texture(Slot& s, int width, int height);

  const Gl* gl_;
  std::array<std::unique_ptr<Slot>, 2> slots_;
  int max_pixels_ = 0;
  float pixels_per_point_ = 1;
  bool failed_ = false;  // a texture couldn't be made: keep nothing from then on
  // The window's framebuffer takes a blit: not when it is multisampled (a
  // driver may force that), where an opaque layer is drawn as an unblended
  // quad instead, the same pixels at a little more cost.
  bool blit_ = true;
  std::uint64_t contents_ = 0;
  std::optional<PixelRect> limit_;
};

}  // namespace plyfold::app::gfx
