#include "app/gfx/gl_kept_layers.hpp"

#include <SDL.h>
#include <SDL_opengl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace plyfold::app::gfx {

struct GlKeptLayers::Slot {
  const Gl* gl = nullptr;
  const std::optional<PixelRect>* limit = nullptr;  // the layers' own
  std::optional<ui::LayerPlace> held;               // what the texture holds
  ui::LayerPlace next;             // what it is drawn with this frame, when pending
  std::optional<ui::Color> under;  // the opaque colour it is drawn over
  bool pending = false;
  bool copied = false;  // shown opaque this frame, by a copy or an unblended quad
  // The copy onto the screen, in pixels from the screen's top-left (the
  // texture's rows counted top down too): the screen's columns and rows,
  // and the texture's first column and row.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int from_x = 0, from_y = 0;
  ui::LayerShift shift;
  ui::Rect shown;
  std::unique_ptr<ImDrawList> list;
  GLuint texture = 0;
  GLuint framebuffer = 0;
  int width = 0, height = 0;  // the texture's pixels
  std::int64_t draws = 0;     // times the texture was drawn into
};

namespace {

// The states a kept picture is drawn with as a quad, the toolkit's own
// coming back after it: an opaque one written as it is, a transparent one
// holding premultiplied colour and blended as such.
void no_blend(const ImDrawList*, const ImDrawCmd* cmd) {
  static_cast<const GlKeptLayers::Slot*>(cmd->UserCallbackData)->gl->Disable(GL_BLEND);
}
void premultiplied_blend(const ImDrawList*, const ImDrawCmd* cmd) {
  static_cast<const GlKeptLayers::Slot*>(cmd->UserCallbackData)
      ->gl->BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// A copy's pixels on the drawable: the slot keeps them from the screen's
// top left, the drawable starts at the display's place.
PixelRect copy_on_drawable(const GlKeptLayers::Slot& s, const ImDrawData& frame) {
  const int dx = static_cast<int>(std::lround(frame.DisplayPos.x * frame.FramebufferScale.x));
  const int dy = static_cast<int>(std::lround(frame.DisplayPos.y * frame.FramebufferScale.y));
  return {s.x0 - dx, s.y0 - dy, s.x1 - dx, s.y1 - dy};
}

// The opaque layer copied onto the screen where the frame stands at this
// point of its drawing; the scissor goes with it, and the toolkit's state
// comes back after it.
void copy_layer(const ImDrawList*, const ImDrawCmd* cmd) {
  const auto* s = static_cast<const GlKeptLayers::Slot*>(cmd->UserCallbackData);
  const ImDrawData* frame = ImGui::GetDrawData();
  if (frame == nullptr || s->x1 <= s->x0 || s->y1 <= s->y0) return;
  const int screen_h = static_cast<int>(frame->DisplaySize.y * frame->FramebufferScale.y);
  // On the drawable: within the part drawn again, if the frame is.
  const PixelRect whole = copy_on_drawable(*s, *frame);
  const PixelRect to = *s->limit ? meet(whole, **s->limit) : whole;
  if (!has_pixels(to)) return;
  const int rows = to.y1 - to.y0;
  const int cols = to.x1 - to.x0;
  const int from_x = s->from_x + (to.x0 - whole.x0);
  const int from_y = s->from_y + (to.y0 - whole.y0);
  GLint draw = 0, read = 0;
  s->gl->GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
  s->gl->GetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  s->gl->Disable(GL_SCISSOR_TEST);
  s->gl->BindFramebuffer(GL_READ_FRAMEBUFFER, s->framebuffer);
  // GL counts rows bottom up, on the screen and in the texture alike.
  const int src_y = s->height - (from_y + rows);
  const int dst_y = screen_h - to.y1;
  s->gl->BlitFramebuffer(from_x, src_y, from_x + cols, src_y + rows, to.x0, dst_y, to.x1,
                         dst_y + rows, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  s->gl->BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  s->gl->BindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
}

// A size in points whose pixels, as the toolkit's renderer truncates them,
// are `pixels` exactly.
float points_for(int pixels, float p) {
  float size = static_cast<float>(pixels) / p;
  while (static_cast<int>(size * p) < pixels) size = std::nextafter(size, INFINITY);
  return size;
}

}  // namespace

std::unique_ptr<GlKeptLayers> GlKeptLayers::make(const Gl& gl, int max_texture_side) {
  if (max_texture_side <= 0) return nullptr;
  // Asked of the window's own framebuffer, bound while the layers are made.
  GLint sample_buffers = 0;
  gl.GetIntegerv(GL_SAMPLE_BUFFERS, &sample_buffers);
  return std::unique_ptr<GlKeptLayers>(new GlKeptLayers(gl, max_texture_side, sample_buffers == 0));
}

GlKeptLayers::GlKeptLayers(const Gl& gl, int max_pixels, bool blit)
    : gl_(&gl), max_pixels_(max_pixels), blit_(blit) {
  for (std::unique_ptr<Slot>& s : slots_) {
    s = std::make_unique<Slot>();
    s->gl = gl_;
    s->limit = &limit_;
  }
}

GlKeptLayers::~GlKeptLayers() {
  for (const std::unique_ptr<Slot>& s : slots_) {
    if (s->framebuffer != 0) gl_->DeleteFramebuffers(1, &s->framebuffer);
    if (s->texture != 0) gl_->DeleteTextures(1, &s->texture);
  }
}

GlKeptLayers::Slot* GlKeptLayers::slot_at(int slot) {
  return slot >= 0 && slot < static_cast<int>(slots_.size()) ? slots_[slot].get() : nullptr;
}
const GlKeptLayers::Slot* GlKeptLayers::slot_at(int slot) const {
  return slot >= 0 && slot < static_cast<int>(slots_.size()) ? slots_[slot].get() : nullptr;
}

void GlKeptLayers::new_frame(float pixels_per_point) {
  pixels_per_point_ = pixels_per_point;
  // A frame laid out again draws nothing of the one before it.
  for (const std::unique_ptr<Slot>& s : slots_) s->pending = s->copied = false;
}

std::vector<PixelRect> GlKeptLayers::copied_over() const {
  std::vector<PixelRect> out;
  const ImDrawData* frame = ImGui::GetDrawData();
  if (frame == nullptr) return out;
  for (const std::unique_ptr<Slot>& s : slots_) {
    if (s->copied && s->x1 > s->x0 && s->y1 > s->y0) out.push_back(copy_on_drawable(*s, *frame));
  }
  return out;
}

void GlKeptLayers::add_shown_parts(std::vector<ShownPart>& out) const {
  // Before any frame is drawn, a drawable at the display's place.
  ImDrawData none;
  none.FramebufferScale = {1, 1};
  const ImDrawData& frame = ImGui::GetDrawData() != nullptr ? *ImGui::GetDrawData() : none;
  for (const std::unique_ptr<Slot>& s : slots_) {
    ShownPart part;
    // A copy's own pixels; a quad's, any it may touch.
    part.at = s->copied ? copy_on_drawable(*s, frame)
                        : pixels_touched(s->shown.left, s->shown.top, s->shown.right,
                                         s->shown.bottom, frame.DisplayPos, frame.FramebufferScale);
    part.words = {s->texture, s->width, s->height, s->draws,  s->copied ? 1 : 0, s->x0,
                  s->y0,      s->x1,    s->y1,     s->from_x, s->from_y,         0};
    out.push_back(part);
  }
}

bool GlKeptLayers::can_keep(const ui::Rect& shown) const {
  return !failed_ && ui::layer_area(shown, pixels_per_point_, max_pixels_, false).has_value();
}

bool GlKeptLayers::make_texture(Slot& s, int width, int height) {
  if (s.texture != 0 && s.width == width && s.height == height) return true;
  if (s.texture == 0) gl_->GenTextures(1, &s.texture);
  if (s.framebuffer == 0) gl_->GenFramebuffers(1, &s.framebuffer);
  if (s.texture == 0 || s.framebuffer == 0) return false;
  gl_->BindTexture(GL_TEXTURE_2D, s.texture);
  // Shown pixel for pixel: no filtering, and no mipmaps to be incomplete without.
  gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl_->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  gl_->BindTexture(GL_TEXTURE_2D, 0);
  gl_->BindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
  gl_->FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.texture, 0);
  const bool complete = gl_->CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  gl_->BindFramebuffer(GL_FRAMEBUFFER, 0);
  s.width = complete ? width : 0;
  s.height = complete ? height : 0;
  return complete;
}

ImDrawList* GlKeptLayers::begin_layer(int slot, std::uint64_t content, float origin_x,
                                      float origin_y, const ui::Rect& shown,
                                      std::optional<ui::Color> under) {
  Slot* s = slot_at(slot);
  if (s == nullptr) return nullptr;
  s->shown = shown;
  if (s->held && s->width > 0) {
    if (const std::optional<ui::LayerShift> shift =
            ui::kept_layer_shift(*s->held, content, origin_x, origin_y, shown, pixels_per_point_)) {
      s->shift = *shift;
      s->pending = false;
      return nullptr;
    }
  }
  const std::optional<ui::Rect> area = ui::redrawn_layer_area(
      s->width > 0 ? s->held : std::nullopt, content, shown, pixels_per_point_, max_pixels_);
  const float p = pixels_per_point_;
  const int width = area ? static_cast<int>(std::lround(area->width() * p)) : 0;
  const int height = area ? static_cast<int>(std::lround(area->height() * p)) : 0;
  s->held.reset();
  if (!area || !make_texture(*s, width, height)) {
    // Nothing to draw into: this frame shows no layer, and the screens
    // paint straight into the frame from the next one on.
    s->width = s->height = 0;
    failed_ = true;
  }
  const ui::Rect drawn = area.value_or(shown);
  s->next = ui::LayerPlace{content, origin_x, origin_y, drawn, p};
  s->under = under;
  s->pending = true;
  s->shift = {};
  if (!s->list) s->list = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
  s->list->_ResetForNewFrame();
  s->list->PushTextureID(ImGui::GetIO().Fonts->TexID);
  s->list->PushClipRect({drawn.left, drawn.top}, {drawn.right, drawn.bottom});
  return s->list.get();
}

ui::Rect GlKeptLayers::area(int slot) const {
  const Slot* s = slot_at(slot);
  if (s == nullptr) return {};
  if (s->pending) return s->next.area;
  return s->held ? s->held->area : s->shown;
}

void GlKeptLayers::show_layer(int slot, ImDrawList& into) {
  Slot* s = slot_at(slot);
  if (s == nullptr || s->texture == 0 || s->width == 0) return;
  const ui::LayerPlace& place = s->pending ? s->next : *s->held;
  if (s->under) {
    // Whole pixels: the area's corner and the shift are whole by making.
    const float p = place.pixels_per_point;
    const auto px = [p](float points) { return static_cast<int>(std::lround(points * p)); };
    s->x0 = px(s->shown.left);
    s->y0 = px(s->shown.top);
    s->x1 = px(s->shown.right);
    s->y1 = px(s->shown.bottom);
    s->from_x = s->x0 - px(s->shift.x) - px(place.area.left);
    s->from_y = s->y0 - px(s->shift.y) - px(place.area.top);
    // Never past the texture, whatever the rounding.
    s->from_x = std::clamp(s->from_x, 0, s->width);
    s->from_y = std::clamp(s->from_y, 0, s->height);
    s->x1 = std::min(s->x1, s->x0 + s->width - s->from_x);
    s->y1 = std::min(s->y1, s->y0 + s->height - s->from_y);
    s->copied = true;
    if (blit_) {
      into.AddCallback(copy_layer, s);
      into.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
      return;
    }
  }
  const ui::LayerUv uv = ui::layer_uv(place.area, s->shift, s->shown);
  into.AddCallback(s->under ? no_blend : premultiplied_blend, s);
  into.AddImage(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(s->texture)),
                {s->shown.left, s->shown.top}, {s->shown.right, s->shown.bottom}, {uv.u0, uv.v0},
                {uv.u1, uv.v1});
  into.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

GlKeptLayers::Drawn GlKeptLayers::draw_pending() {
  Drawn drawn;
  for (const std::unique_ptr<Slot>& s : slots_) {
    if (!s->pending) continue;
    s->pending = false;
    if (s->width == 0) continue;
    ImDrawList* list = s->list.get();
    list->_PopUnusedDrawCmd();
    const float p = s->next.pixels_per_point;
    ImDrawData data;
    data.Valid = true;
    data.CmdListsCount = 1;
    data.CmdLists = &list;
    data.TotalVtxCount = list->VtxBuffer.Size;
    data.TotalIdxCount = list->IdxBuffer.Size;
    data.DisplayPos = {s->next.area.left, s->next.area.top};
    data.DisplaySize = {points_for(s->width, p), points_for(s->height, p)};
    data.FramebufferScale = {p, p};
    gl_->BindFramebuffer(GL_FRAMEBUFFER, s->framebuffer);
    gl_->Viewport(0, 0, s->width, s->height);
    gl_->Disable(GL_SCISSOR_TEST);
    if (s->under) {
      gl_->ClearColor(s->under->r / 255.0f, s->under->g / 255.0f, s->under->b / 255.0f, 1);
    } else {
      gl_->ClearColor(0, 0, 0, 0);
    }
    gl_->Clear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(&data);
    gl_->BindFramebuffer(GL_FRAMEBUFFER, 0);
    s->held = s->next;
    ++s->draws;
    drawn.vertices += data.TotalVtxCount;
    drawn.indices += data.TotalIdxCount;
  }
  return drawn;
}

}  // namespace plyfold::app::gfx
