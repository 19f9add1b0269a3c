#include "app/ui/widgets/hover_help.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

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

// The panel or window the help stays in, the width its words wrap at
// there, and the boxes of the other widgets' words in it, as the last
// frame drew them.
struct HelpFrame {
  Rect rect;
  float width = 0;
  std::vector<Rect> others;
};

// A node whose box holds words a person reads.
bool holds_words(AccessRole role) {
  switch (role) {
    case AccessRole::button:
    case AccessRole::check_box:
    case AccessRole::text_field:
    case AccessRole::label:
    case AccessRole::heading:
    case AccessRole::segment:
    case AccessRole::link:
      return true;
    case AccessRole::group:
    case AccessRole::tooltip:
    case AccessRole::image:
    case AccessRole::canvas:
      break;
  }
  return false;
}

bool meets(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool holds(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

// The panel the widget is drawn in (the outermost area of its own inside
// its window), else that window, else the whole window: the first that
// holds the help. The toolkit's own window of a bare test is none.
HelpFrame help_frame(const FrameContext& ctx, const Response& r, std::string_view text,
                     ImFont* font, const Rect& window) {
  HelpFrame frame{window, help_width_in(window), {}};
  const ImGuiWindow* drawn = ImGui::GetCurrentContext()->CurrentWindow;
  const ImGuiWindow* top = drawn ? drawn->RootWindow : nullptr;
  if (top == nullptr) return frame;
  const ImGuiWindow* panel = drawn;
  while (panel->ParentWindow && panel->ParentWindow != top &&
         (panel->Flags & ImGuiWindowFlags_ChildWindow) != 0) {
    panel = panel->ParentWindow;
  }
  const auto fits = [&](const ImGuiWindow* w) {
    if (w->IsFallbackWindow) return false;
    const Rect own{std::max(window.left, w->Pos.x), std::max(window.top, w->Pos.y),
                   std::min(window.right, w->Pos.x + w->Size.x),
                   std::min(window.bottom, w->Pos.y + w->Size.y)};
    // Narrower than this, help would stand a word a line.
    constexpr float narrowest = 160;
    const float width = help_width_in(own);
    const Rect box = hover_help_box_in(text, 0, 0, font, width);
    if (own.width() < narrowest + 2 * hover_help_margin ||
        box.height() + 2 * hover_help_margin > own.height()) {
      return false;
    }
    frame.rect = own;
    frame.width = width;
    return true;
  };
  if (!fits(panel) && panel != top) fits(top);
  const float mid_x = (r.rect.left + r.rect.right) / 2;
  const float mid_y = (r.rect.top + r.rect.bottom) / 2;
  for (const AccessNode& n : ctx.log_before) {
    if (n.window != top->ID || !holds_words(n.role) || n.id == r.id) continue;
    if (n.rect.width() <= 0 || n.rect.height() <= 0 || !meets(n.rect, frame.rect)) continue;
    // The widget itself, what holds it (its row, its card) and its own
    // caption are its own.
    if (n.rect.contains(mid_x, mid_y) || holds(r.rect, n.rect)) continue;
    frame.others.push_back(n.rect);
  }
  return frame;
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
  float width = help_width_in(window);
  if (place.at) {
    ImGui::SetNextWindowPos(*place.at);
  } else if (place.under) {
    const Rect box = hover_help_box_in(text, 0, 0, font, width);
    const Rect placed =
        place_hover_help_under(r.rect, *place.under, {box.width(), box.height()}, window);
    ImGui::SetNextWindowPos({placed.left, placed.top});
  } else {
    const HelpFrame frame = help_frame(ctx, r, text, font, window);
    width = frame.width;
    const Rect box = hover_help_box_in(text, 0, 0, font, width);
    const Rect placed =
        place_hover_help(r.rect, {io.MousePos.x, io.MousePos.y}, {box.width(), box.height()},
                         frame.rect, place.side, frame.others);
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

namespace {

// How far a box reaches into another: the lesser of the two overlaps, 0
// when they don't meet.
float reach_into(const Rect& a, const Rect& b) {
  const float across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const float down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  if (across <= 0 || down <= 0) return 0;
  return std::min(across, down);
}

}  // namespace

Rect place_hover_help(const Rect& widget, ImVec2 pointer, ImVec2 size, const Rect& frame,
                      HelpSide first, std::span<const Rect> others) {
  constexpr float gap = 4;
  constexpr float tall = 64;  // a widget taller than this keeps its help by the pointer
  const bool by_pointer = widget.height() > tall;
  const float over = by_pointer ? pointer.y - 8 : widget.top;
  const float under = by_pointer ? pointer.y + 24 : widget.bottom;
  const float below = under + gap;
  const float above = over - gap - size.y;
  const float lowest = frame.bottom - hover_help_margin - size.y;
  const float highest = frame.top + hover_help_margin;
  const float leftmost = frame.left + hover_help_margin;
  const float rightmost = frame.right - hover_help_margin - size.x;
  const auto left_at = [&](float x) { return std::max(leftmost, std::min(x, rightmost)); };
  const auto box_at = [&](float left, float top) {
    return Rect{left, top, left + size.x, top + size.y};
  };
  const bool fits_below = below <= lowest;
  const bool fits_above = above >= highest;
  // Where it went before any other widget was known to it.
  float plain_top = 0;
  if (first == HelpSide::above) {
    plain_top = fits_above ? above : fits_below ? below : highest;
  } else {
    plain_top = fits_below ? below : fits_above ? above : std::max(highest, lowest);
  }
  const Rect plain = box_at(left_at(pointer.x), plain_top);
  if (others.empty() || by_pointer) return plain;

  // The widget's row: its own height and that of every other widget
  // beside it (none taller than a row), grown until nothing more stands
  // across its edges (a field's label and the hint under it, the field).
  Rect row = widget;
  for (bool grew = true; grew;) {
    grew = false;
    for (const Rect& o : others) {
      if (o.height() <= tall && o.top < row.bottom - 1 && o.bottom > row.top + 1 &&
          (o.top < row.top || o.bottom > row.bottom)) {
        row.top = std::min(row.top, o.top);
        row.bottom = std::max(row.bottom, o.bottom);
        grew = true;
      }
    }
  }
  const auto in_row = [&](const Rect& o) { return o.top >= row.top && o.bottom <= row.bottom; };

  // The spots tried, in order of preference. Over its own row the help
  // may hide that row's words: they are the widget's own.
  struct Spot {
    float top = 0;
    bool own_row = false;
  };
  std::vector<Spot> tops;
  const float row_below = row.bottom + gap;
  const float row_above = row.top - gap - size.y;
  const auto side = [&](HelpSide s) {
    if (s == HelpSide::below && row_below <= lowest) tops.push_back({row_below});
    if (s == HelpSide::above && row_above >= highest) tops.push_back({row_above});
  };
  side(first);
  side(first == HelpSide::below ? HelpSide::above : HelpSide::below);
  const float own_row =
      std::clamp((row.top + row.bottom - size.y) / 2, highest, std::max(highest, lowest));
  tops.push_back({own_row, true});
  // The gaps nearest the row: just under or over another widget's words.
  std::vector<std::pair<float, float>> farther;  // distance, top
  for (const Rect& o : others) {
    const float after = o.bottom + gap;
    if (o.bottom > row.bottom && after <= lowest) farther.emplace_back(after - row.bottom, after);
    const float before = o.top - gap - size.y;
    if (o.top < row.top && before >= highest)
      farther.emplace_back(row.top - (before + size.y), before);
  }
  std::sort(farther.begin(), farther.end());
  for (const auto& [distance, top] : farther) tops.push_back({top});

  // Near the widget first, at every spot in turn; the frame's edges after.
  const float near[] = {left_at(pointer.x), left_at(widget.left), left_at(widget.right + gap),
                        left_at(widget.left - gap - size.x)};
  const float edges[] = {leftmost, rightmost};
  std::optional<Rect> best;
  float best_reach = FLT_MAX;
  const auto clear_at = [&](const Spot& spot, float left) {
    const Rect box = box_at(left, spot.top);
    float reach = 0;
    for (const Rect& o : others) {
      if (!(spot.own_row && in_row(o))) reach = std::max(reach, reach_into(box, o));
    }
    if (reach < best_reach) {
      best_reach = reach;
      best = box;
    }
    return reach <= 0;
  };
  const std::span<const float> rounds[] = {near, edges};
  for (const std::span<const float> lefts : rounds) {
    for (const Spot& spot : tops) {
      for (const float left : lefts) {
        if (clear_at(spot, left)) return *best;
      }
    }
  }
  return best.value_or(plain);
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
