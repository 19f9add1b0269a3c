/*
 * Answers the screens' questions from this frame's input, the font metrics and ImGui's internal
 * context, and makes a few changes on their behalf. key_pressed only looks at the input, while the
 * consume functions take presses out of it, so the first caller to ask gets them. The frame's
 * memory links calls made at different times: open_popup_at leaves a position there for
 * popup_position, and the work order sheet's texture is found there when it has to be released.
 */
#include "app/ui/core/window_queries.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/textures.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "base/arith.hpp"

namespace plyfold::app::ui {
inline namespace core {
namespace {

struct PopupAt {
  float x = 0;
  float y = 0;
};

// Made from the pop-up's name alone, not from the window, so pop-ups that need separate positions
// need different names.
UiId popup_id(const char* popup) { return id("popup at", std::string_view(popup)); }

}  // namespace

bool key_pressed(const FrameContext& ctx, Key key) {
  return ctx.input.look([key](const KeyEvent& e) { return e.key == key; });
}

bool close_requested(const FrameContext& ctx) { return ctx.close_requested; }

bool pointer_button_down() {
  const ImGuiIO& io = ImGui::GetIO();
  for (const bool down : io.MouseDown) {
    if (down) return true;
  }
  return false;
}

float text_height(const UiLook& look, std::string_view text, FontId font, float wrap_width) {
  const ImFont* f = look.font(font);
  if (!f) return 0;
  return ui::wrapped_text_size(f, f->FontSize, text, wrap_width).y;
}

// Divides the height by the line height: 48 px of text in a 16 px font gives 3 rows. Rounding
// keeps a float result just under 3 from counting as 2, and the size test keeps zero out of the
// division.
int text_row_count(const UiLook& look, std::string_view text, FontId font, float wrap_width) {
  const ImFont* f = look.font(font);
  if (!f || f->FontSize <= 0) return 0;
  // ImGui lays every line out at the font's line height.
  return static_cast<int>(std::lround(text_height(look, text, font, wrap_width) / f->FontSize));
}

void open_popup_at(FrameContext& ctx, const char* popup, float x, float y) {
  ctx.memory.store(popup_id(popup), PopupAt{x, y});
  ImGui::OpenPopup(popup);
}

// close_popup leaves the stored position in place, so having a position does not mean that the
// pop-up is open.
std::optional<std::pair<float, float>> popup_position(const FrameContext& ctx, const char* popup) {
  const auto at = ctx.memory.stored<PopupAt>(popup_id(popup));
  if (!at) return std::nullopt;
  return std::pair{at->x, at->y};
}

void close_popup(const char* popup) {
  ImGuiContext& g = *ImGui::GetCurrentContext();
  // GetID hashes the name with the current window's id stack, so call this at the same level as
  // the code that opened the pop-up; elsewhere the id differs and nothing closes.
  const ImGuiID wanted = ImGui::GetID(popup);
  for (int level = 0; level < g.OpenPopupStack.Size; ++level) {
    if (g.OpenPopupStack[level].PopupId == wanted) {
      // Cuts the stack back to this level, so pop-ups opened from inside this one close too. The
      // true hands focus back to the window beneath.
      ImGui::ClosePopupToLevel(level, true);
      return;
    }
  }
}

void consume_arrow_nudge(FrameContext& ctx, std::int64_t& x, std::int64_t& y) {
  struct Arrow {
    Key key;
    std::int64_t* offset;
    std::int64_t sign;
  };
  const std::array<Arrow, 4> arrows = {
      {{Key::left, &x, -1}, {Key::right, &x, 1}, {Key::up, &y, -1}, {Key::down, &y, 1}}};
  for (const Arrow& a : arrows) {
    // Each take uses up one press, which is what ends the loop. Two Shift+Right presses and one
    // plain Right add 192 + 192 + 16 = 400 to x.
    while (ctx.input.take(KeyChord{a.key, shift_mod})) {
      *a.offset = base::saturating_add(*a.offset, a.sign * 192);
    }
    while (ctx.input.take(KeyChord{a.key, no_mods})) {
      *a.offset = base::saturating_add(*a.offset, a.sign * 16);
    }
  }
}

// row_step is added to, so the caller sets its starting value, while enter is overwritten. Two
// Downs and one Up add 1.
void consume_list_keys(FrameContext& ctx, std::int32_t& row_step, bool& enter) {
  while (ctx.input.take(KeyChord{Key::down, no_mods})) ++row_step;
  while (ctx.input.take(KeyChord{Key::up, no_mods})) --row_step;
  enter = ctx.input.take_every(KeyChord{Key::enter, no_mods});
}

void forget_work_order_sheet_image(FrameContext& ctx) {
  const UiId id = work_order_sheet_id();
  // The page's texture goes back to the back end with it.
  if (const auto kept = ctx.memory.stored<PageTexture>(id)) {
    if (kept->texture != nullptr && ctx.textures != nullptr)
      ctx.textures->release_texture(kept->texture);
  }
  ctx.memory.forget_all(id);
}

bool window_hidden_for_measuring() {
  const ImGuiContext* g = ImGui::GetCurrentContext();
  if (g == nullptr) return false;
  // Only the measuring kind of hiding: a window hidden for other reasons
  // (a child scrolled out of sight, a clear style) stays hidden frame after
  // frame and must not keep the window drawing.
  return std::any_of(g->Windows.begin(), g->Windows.end(), [](const ImGuiWindow* w) {
    // HiddenFramesCannotSkipItems counts the frames in which ImGui hides a window but still lays
    // out its items to learn their size.
    return w->Active && w->Hidden && w->HiddenFramesCannotSkipItems > 0;
  });
}

bool table_fitting_columns() {
  ImGuiContext* g = ImGui::GetCurrentContext();
  if (g == nullptr) return false;
  for (int n = 0; n < g->Tables.GetMapSize(); ++n) {
    const ImGuiTable* table = g->Tables.TryGetMapData(n);
    // ImGui keeps tables that are no longer drawn. Without the frame test, one that left the
    // screen in the middle of fitting would go on answering true.
    if (table == nullptr || table->LastFrameActive != g->FrameCount) continue;
    for (int c = 0; c < table->ColumnsCount; ++c) {
      if (table->Columns[c].AutoFitQueue != 0) return true;
    }
  }
  return false;
}

void set_interface_zoom(FrameContext& ctx, float factor) {
  // An unchanged factor asks for nothing, so calling this every frame does not keep the window
  // repainting.
  if (factor == ctx.interface_zoom) return;
  ctx.interface_zoom = factor;
  ctx.request_repaint();
}

}  // namespace core
}  // namespace plyfold::app::ui
