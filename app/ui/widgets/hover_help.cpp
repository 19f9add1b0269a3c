#include "app/ui/widgets/hover_help.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "app/ui/core/text_wrap.hpp"

namespace plyfold::app::ui {
inline namespace widgets {
namespace {

// When the pointer came to rest on a widget, and the last frame it was
// still there.
struct HoverRest {
  double since = 0;
  std::uint64_t frame = 0;
};

}  // namespace

std::string hover_help_text(std::string_view text) {
  const std::size_t line_end = text.find('\n');
  std::string first(text.substr(0, line_end));
  if (!first.empty() && first.back() == ')') {
    const std::size_t at = first.rfind(" (");
    if (at != std::string::npos) first.replace(at, 1, "\u00A0");
  }
  if (line_end == std::string_view::npos) return first;
  first += text.substr(line_end);
  return first;
}

std::string shortcut_text(Mods mods, Key key) {
  std::string out;
  if (mods.shift) out += "Shift+";
  if (mods.alt) out += "Alt+";
  if (mods.ctrl) out += "Ctrl+";
  out += key_name(key);
  return out;
}

Response last_item_response(UiId id) {
  Response r;
  r.id = id;
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  r.rect = {min.x, min.y, max.x, max.y};
  r.hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled);
  return r;
}

namespace {

// The help's words keep clear of its edges whatever padding the window
// that asks for it uses (the bars and panels use none).
constexpr float help_pad_x = 8;
constexpr float help_pad_y = 6;

// The width the help's words wrap in: at most hover_help_width, narrower
// in a window too small for it less its margins.
float help_width_in(const Rect& window) {
  return std::clamp(window.width() - 2 * hover_help_margin, 2 * help_pad_x + 1, hover_help_width);
}

Rect main_window() {
  const ImGuiViewport* view = ImGui::GetMainViewport();
  return {view->Pos.x, view->Pos.y, view->Pos.x + view->Size.x, view->Pos.y + view->Size.y};
}

// The box of the reshaped text with words wrapped to fit `width`.
Rect hover_help_box_in(std::string_view text, float left, float top, ImFont* font, float width) {
  ImFont* f = font != nullptr ? font : ImGui::GetFont();
  const float wrap = width - 2 * help_pad_x;
  ImVec2 size = ui::wrapped_text_size(f, f->FontSize, text, wrap);
  size.x = std::floor(size.x + 0.99999f);
  const float w = std::floor(size.x + 2 * help_pad_x);
  const float h = std::floor(size.y + 2 * help_pad_y);
  return {left, top, left + w, top + h};
}

// Where the help goes: at a spot the caller chose, under a band, or
// beside its widget (place_hover_help).
struct HelpPlace {
  std::optional<ImVec2> at;
  std::optional<float> under;
  HelpSide side = HelpSide::below;
};

// Shows the help once the pointer has rested long enough, where `place`
// says.
Response show_help(FrameContext& ctx, const Response& r, std::string_view help, ImFont* font,
                   const HelpPlace& place) {
  const UiId timer = r.id.with("hover rest");
  if (!r.hovered || help.empty()) {
    ctx.memory.forget<HoverRest>(timer);
    return r;
  }
  const ImGuiIO& io = ImGui::GetIO();
  const bool moved = io.MouseDelta.x != 0 || io.MouseDelta.y != 0;
  HoverRest rest = ctx.memory.stored<HoverRest>(timer).value_or(HoverRest{ctx.now, 0});
  if (moved || rest.frame + 1 != ctx.frame) rest.since = ctx.now;
  rest.frame = ctx.frame;
  ctx.memory.store(timer, rest);
  // A frame clock summed from 1/60 s steps is a hair short of 0.5 s.
  if (ctx.now - rest.since + 1e-6 < hover_help_delay) {
    ctx.request_repaint_after(hover_help_delay - (ctx.now - rest.since));
    return r;
  }
  const std::string text = hover_help_text(help);
  const Rect window = main_window();
  const float width = help_width_in(window);
  if (place.at) {
    ImGui::SetNextWindowPos(*place.at);
  } else {
    const Rect box = hover_help_box_in(text, 0, 0, font, width);
    const ImVec2 size{box.width(), box.height()};
    const Rect placed = place.under ? place_hover_help_under(r.rect, *place.under, size, window)
                                    : place_hover_help(r.rect, {io.MousePos.x, io.MousePos.y}, size,
                                                       window, place.side);
    ImGui::SetNextWindowPos({placed.left, placed.top});
  }
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {help_pad_x, help_pad_y});
  ImGui::BeginTooltip();
  ImGui::PopStyleVar();
  if (font) ImGui::PushFont(font);
  ImGui::PushTextWrapPos(width - help_pad_x);
  ui::text_unformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  if (font) ImGui::PopFont();
  const ImVec2 pos = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  ImGui::EndTooltip();
  ctx.log_node(r.id, AccessRole::tooltip, text, {pos.x, pos.y, pos.x + size.x, pos.y + size.y});
  return r;
}

}  // namespace

Response with_hover_help(FrameContext& ctx, const Response& r, std::string_view help,
                         ImFont* font) {
  return show_help(ctx, r, help, font, {});
}

Response with_hover_help_at(FrameContext& ctx, const Response& r, std::string_view help, float left,
                            float top, ImFont* font) {
  return show_help(ctx, r, help, font, {ImVec2{left, top}, std::nullopt, HelpSide::below});
}

Response with_hover_help_above(FrameContext& ctx, const Response& r, std::string_view help,
                               ImFont* font) {
  return show_help(ctx, r, help, font, {std::nullopt, std::nullopt, HelpSide::above});
}

Response with_hover_help_under(FrameContext& ctx, const Response& r, std::string_view help,
                               float band_bottom, ImFont* font) {
  return show_help(ctx, r, help, font, {std::nullopt, band_bottom, HelpSide::below});
}

Rect hover_help_box(std::string_view help, float left, float top, ImFont* font) {
  return hover_help_box_in(hover_help_text(help), left, top, font, help_width_in(main_window()));
}

Rect place_hover_help_under(const Rect& widget, float band_bottom, ImVec2 size,
                            const Rect& window) {
  constexpr float gap = 2;
  const float lowest = window.bottom - hover_help_margin - size.y;
  const float top = std::max(window.top + hover_help_margin, std::min(band_bottom + gap, lowest));
  const float rightmost = window.right - hover_help_margin - size.x;
  const float left = std::max(window.left + hover_help_margin, std::min(widget.left, rightmost));
  return {left, top, left + size.x, top + size.y};
}

Rect place_hover_help(const Rect& widget, ImVec2 pointer, ImVec2 size, const Rect& window,
                      HelpSide first) {
  constexpr float gap = 4;
  constexpr float tall = 64;  // a widget taller than this keeps its help by the pointer
  const bool by_pointer = widget.height() > tall;
  const float over = by_pointer ? pointer.y - 8 : widget.top;
  const float under = by_pointer ? pointer.y + 24 : widget.bottom;
  const float below = under + gap;
  const float above = over - gap - size.y;
  const float lowest = window.bottom - hover_help_margin - size.y;
  const float highest = window.top + hover_help_margin;
  const bool fits_below = below <= lowest;
  const bool fits_above = above >= highest;
  float top = 0;
  if (first == HelpSide::above) {
    top = fits_above ? above : fits_below ? below : highest;
  } else {
    top = fits_below ? below : fits_above ? above : std::max(highest, lowest);
  }
  const float rightmost = window.right - hover_help_margin - size.x;
  const float left = std::max(window.left + hover_help_margin, std::min(pointer.x, rightmost));
  return {left, top, left + size.x, top + size.y};
}

Response with_hover_help_and_key(FrameContext& ctx, const Response& r, std::string_view help,
                                 std::string_view shortcut, ImFont* font) {
  std::string text(help);
  text += " (";
  text += shortcut;
  text += ")";
  return with_hover_help(ctx, r, text, font);
}

}  // namespace widgets
}  // namespace plyfold::app::ui
