/*
 * Draws the shared controls by hand over invisible ImGui buttons. A control measures its words,
 * places a button of that size, reads the response for that item, then paints on the window's draw
 * list from the rectangle it got back and logs an accessibility node. The response has to be read
 * straight after the button, since ImGui's item queries refer to the last item submitted. The
 * small helpers at the top share one stroke rule, and the layout functions are kept apart from the
 * painting so that widths can be asked for without drawing.
 */
#include "app/ui/widgets/controls.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/widget_look.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/font_text.hpp"

namespace plyfold::app::ui {
inline namespace widgets {
namespace {

void draw_text(ImDrawList* dl, ImFont* font, ImVec2 at, Color color, std::string_view text,
               float wrap = 0) {
  if (!font) return;
  ui::add_wrapped_text(*dl, font, font->FontSize, at, im_color(color), text, wrap);
}

// The points are joined in the order given; with closed set, the last is joined back to the first.
void polyline(ImDrawList* dl, std::span<const ImVec2> points, Color color, float width,
              bool closed = false) {
  const float w = stroke_width_for(color, width);
  if (w <= 0) return;
  dl->AddPolyline(points.data(), static_cast<int>(points.size()), im_color(color),
                  closed ? ImDrawFlags_Closed : ImDrawFlags_None, w);
}

// A rectangle's edge drawn inside it, or its ring drawn outside.
void edge_inside(ImDrawList* dl, const Rect& r, Color color, float width, float radius) {
  const float w = stroke_width_for(color, width);
  if (w <= 0) return;
  // A stroke spreads to both sides of its path, so the path moves in by half the width to keep the
  // band within the rectangle.
  const float h = w / 2;
  dl->AddRect({r.left + h, r.top + h}, {r.right - h, r.bottom - h}, im_color(color), radius, 0, w);
}
void ring_outside(ImDrawList* dl, const Rect& r, Color color, float width, float radius) {
  const float w = stroke_width_for(color, width);
  if (w <= 0) return;
  const float h = w / 2;
  // The path moves out by half the width, and the radius grows by the same amount so that the
  // ring's inner curve still follows the corner.
  dl->AddRect({r.left - h, r.top - h}, {r.right + h, r.bottom + h}, im_color(color), radius + h, 0,
              w);
}

Rect grown(const Rect& r, float by) {
  return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// ImGui's keyboard focus is shown on the item (not after a mouse click).
bool focus_visible() {
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  return ImGui::IsItemFocused() && !g.NavDisableHighlight;
}

}  // namespace

// A result of 0 is the signal on which the stroke helpers and the separators skip their draw call.
float stroke_width_for(Color color, float width) { return color.a == 0 ? 0 : width; }

std::vector<float> segment_widths(std::span<const float> label_widths, const SegmentedFit& fit,
                                  float edge_width) {
  // The natural widths only set the proportions for the stacked case. Labels of 40 and 60 count as
  // 48 and 68, so a stacked fit of 300 gives them about 124 and 176.
  float natural_sum = 0;
  for (const float w : label_widths) natural_sum += w + 8;
  // An edge of 1 adds nothing. With an edge of 3 the unstacked margin is 16, so a label of 40
  // gives a segment of 72.
  const float margin = (fit.stacked ? 4.0f : 14.0f) + std::clamp(edge_width - 1, 0.0f, 8.0f);
  std::vector<float> out;
  out.reserve(label_widths.size());
  for (const float w : label_widths) {
    const float least = fit.stacked ? fit.width * (w + 8) / std::max(natural_sum, 1.0f) : 0.0f;
    // The words win over the share, so stacked segments with long labels can add up to more than
    // the fit's width.
    out.push_back(std::max(w + 2 * margin, least));
  }
  return out;
}

std::vector<std::size_t> segment_separators(std::size_t count, std::optional<std::size_t> picked) {
  std::vector<std::size_t> out;
  // Separator k stands between segments k - 1 and k, so starting at 1 leaves out the group's left
  // edge and keeps k - 1 from wrapping. With four segments and 1 picked, only 3 remains; with
  // nothing picked, 1, 2 and 3 all do.
  for (std::size_t k = 1; k < count; ++k) {
    if (picked == k || picked == k - 1) continue;
    out.push_back(k);
  }
  return out;
}

// The look is taken by value, so the caller's own stays as it was. segmented_choice uses the
// larger of the fit's height and the control height, so a low fit height alone would not make a
// thin bar.
UiLook with_control_height(UiLook look, float height) {
  look.light.control_height = height;
  look.dark.control_height = height;
  return look;
}

float segmented_choice_width(const UiLook& look, std::span<const SegmentItem> items,
                             const SegmentedFit& fit, const SegmentedLook& seg_look) {
  ImFont* font = look.font(seg_look.style);
  std::vector<float> label_widths;
  // Measures with the same font and the same segment_widths call as segmented_choice, so the two
  // agree on the total. Change both together.
  for (const SegmentItem& item : items) label_widths.push_back(text_size(font, item.label).x);
  float total = 0;
  for (const float w : segment_widths(label_widths, fit, seg_look.edge.width)) total += w;
  return total;
}

// Gives the index clicked in this frame, which may be the one already picked, or nothing. The
// picked value is not changed here; the caller stores the result and passes it in on the next
// frame.
std::optional<std::size_t> segmented_choice(FrameContext& ctx, const UiLook& look,
                                            const Theme& theme, const ThemeColors& colors, UiId id,
                                            std::span<const SegmentItem> items,
                                            std::optional<std::size_t> picked,
                                            const SegmentedFit& fit,
                                            const SegmentedLook& seg_look) {
  if (items.empty()) return std::nullopt;
  ImFont* font = look.font(seg_look.style);
  std::vector<float> label_widths;
  for (const SegmentItem& item : items) label_widths.push_back(text_size(font, item.label).x);
  const std::vector<float> widths = segment_widths(label_widths, fit, seg_look.edge.width);
  const float radius = whole_radius(theme.length(LengthName::radius_md));
  const float height = std::max(
      fit.height, look.look(colors.is_dark ? ThemeKind::dark : ThemeKind::light).control_height);

  // The group's fill goes under the segments, so it is painted first from
  // the measured layout.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  float total = 0;
  for (const float w : widths) total += w;
  const Rect group{at.x, at.y, at.x + total, at.y + height};
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled({group.left, group.top}, {group.right, group.bottom}, im_color(colors.plan),
                    radius);

  std::optional<std::size_t> clicked;
  std::vector<Rect> rects;
  float x = at.x;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const SegmentItem& item = items[i];
    const bool on = picked == i;
    // The button label is the same for every segment, so the index in the id is what tells them
    // apart, even when two items have equal words.
    const UiId seg = id.with("segment").with(std::to_string(i));
    ImGui::SetCursorScreenPos({x, at.y});
    bool pressed = false;
    {
      ScopedId scope(seg);
      ImGui::BeginDisabled(!item.enabled);
      pressed = ImGui::InvisibleButton("segment", {widths[i], height});
      ImGui::EndDisabled();
    }
    Response r = last_item_response(seg);
    // The item's own flag is written into the response before it goes to the hover help.
    r.disabled = !item.enabled;
    const Rect rect = r.rect;
    rects.push_back(rect);
    // ImGui reads corner flags of 0 as all corners round, so a middle segment has to ask for none.
    // A lone segment gets both the left and the right flags and is round all over.
    ImDrawFlags corners = ImDrawFlags_RoundCornersNone;
    if (i == 0) corners |= ImDrawFlags_RoundCornersLeft;
    if (i + 1 == items.size()) corners |= ImDrawFlags_RoundCornersRight;
    if (on) {
      dl->AddRectFilled({rect.left, rect.top}, {rect.right, rect.bottom}, im_color(colors.accent),
                        radius, corners);
    }
    const ImVec2 words = text_size(font, item.label);
    draw_text(dl, font,
              {rect.left + (rect.width() - words.x) / 2, rect.top + (rect.height() - words.y) / 2},
              on ? colors.on_accent : colors.ink, item.label);
    // A disabled item shows only its disabled help; when that is empty it shows nothing, even if
    // it has a hover help.
    if (!item.enabled && !item.disabled_help.empty()) {
      with_hover_help(ctx, r, item.disabled_help, look.font(look.text.small));
    } else if (item.enabled && !item.hover_help.empty()) {
      with_hover_help(ctx, r, item.hover_help, look.font(look.text.small));
    }
    AccessState access;
    access.selected = on;
    access.disabled = !item.enabled;
    ctx.log_node(seg, AccessRole::segment,
                 item.accessible_text.empty() ? item.label : item.accessible_text, rect, access);
    if (pressed && item.enabled) clicked = i;
    // The next segment starts where this one ended, so there is no gap in which a click could
    // fall.
    x = rect.right;
  }
  // Runs after the loop because it needs the finished rectangles, and so that no segment's fill is
  // painted over a line.
  for (const std::size_t k : segment_separators(items.size(), picked)) {
    const float sx = rects[k].left;
    const float w = stroke_width_for(seg_look.edge.color, seg_look.edge.width);
    if (w > 0) {
      dl->AddLine({sx, group.top + 6}, {sx, group.bottom - 6}, im_color(seg_look.edge.color), w);
    }
  }
  // The group's edge comes last so that the picked segment's fill does not cover it.
  edge_inside(dl, group, seg_look.edge.color, seg_look.edge.width, radius);
  // The segments moved the cursor one by one. Going back and placing one dummy of the full size
  // makes the surrounding layout see a single item.
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({total, height});
  return clicked;
}

Response checkbox(FrameContext& ctx, const UiLook& look, const Theme& theme,
                  const ThemeColors& colors, UiId id, bool& value, std::string_view label,
                  std::string_view accessible_label, float height) {
  ImFont* font = style_font(look, theme, StyleName::body);
  const float space_2 = theme.length(LengthName::space_2);
  const ImVec2 words = text_size(font, label);
  // The button covers the box, the gap and the words, so a click on the label flips the value too.
  const float width = words.x + 20 + space_2;
  bool pressed = false;
  {
    ScopedId scope(id);
    // ImGui asserts on an invisible button with a zero side, hence the floor of 1.
    pressed = ImGui::InvisibleButton("check box", {width, std::max(height, 1.0f)});
  }
  Response r = last_item_response(id);
  // Space on the focused box, once, whether ImGui's keyboard navigation
  // took it or not.
  if (ImGui::IsItemFocused()) {
    const bool space = ctx.input.take_every(KeyChord{Key::space, no_mods});
    // Joined with "or", so a frame in which both the button and the key report a press flips the
    // value once.
    pressed = pressed || space;
  }
  if (pressed) {
    // The flip comes before the painting, so this frame already shows and logs the new value.
    value = !value;
    r.clicked = true;
    r.changed = true;
  }
  const float cy = (r.rect.top + r.rect.bottom) / 2;
  // The box is centred in the row whatever its height: a row from 100 to 132 puts it at 106 to
  // 126.
  const Rect box{r.rect.left, cy - 10, r.rect.left + 20, cy + 10};
  const float radius = whole_radius(theme.length(LengthName::radius_md));
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled({box.left, box.top}, {box.right, box.bottom},
                    im_color(value ? colors.accent : colors.plan), radius);
  // The ticked state is tested first, so hovering changes the edge of an unticked box only.
  const Color edge = value ? colors.accent : r.hovered ? colors.ink : colors.field_border;
  edge_inside(dl, box, edge, colors.stroke_control, radius);
  if (value) {
    const float cx = (box.left + box.right) / 2;
    const std::array<ImVec2, 3> tick = {ImVec2{cx - 6, cy + 0.5f}, ImVec2{cx - 2, cy + 4.5f},
                                        ImVec2{cx + 6, cy - 4.5f}};
    polyline(dl, tick, colors.on_accent, 2);
  }
  if (focus_visible()) {
    // The gap is added to the rectangle and to the radius alike, which keeps the ring's corners in
    // line with those of the box.
    ring_outside(dl, grown(box, colors.focus_gap), colors.accent, colors.focus_ring,
                 std::round(radius + colors.focus_gap));
  }
  if (!label.empty())
    draw_text(dl, font, {box.right + space_2, cy - words.y / 2}, colors.ink, label);
  AccessState access;
  access.checked = value;
  ctx.log_node(id, AccessRole::check_box, std::string(accessible_label), r.rect, access);
  return r;
}

std::array<ImVec2, 3> fold_chevron_points(ImVec2 centre, float size, float angle) {
  const std::array<ImVec2, 3> base = {ImVec2{-size / 4, -size / 2}, ImVec2{size / 4, 0},
                                      ImVec2{-size / 4, size / 2}};
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  std::array<ImVec2, 3> out{};
  for (std::size_t i = 0; i < 3; ++i) {
    // A plain rotation about the centre; with y growing downward, a positive angle turns clockwise
    // on the screen. For size 10 and a quarter turn the tip (2.5, 0) goes to (0, 2.5), pointing
    // down.
    out[i] = {centre.x + base[i].x * c - base[i].y * s, centre.y + base[i].x * s + base[i].y * c};
  }
  return out;
}

void paint_fold_triangle(ImDrawList* painter, ImVec2 centre, float size, float angle, Color color) {
  const auto points = fold_chevron_points(centre, size, angle);
  polyline(painter, points, color, 1.75f);
}

bool fold_section_header(FrameContext& ctx, const UiLook& look, const Theme& theme,
                         const ThemeColors& colors, UiId id, std::string_view title,
                         std::optional<std::string_view> note, std::string_view accessible_label,
                         bool open, std::pair<std::string_view, std::string_view> hover_texts) {
  ImFont* font = style_font(look, theme, StyleName::strong);
  const float available = ImGui::GetContentRegionAvail().x;
  // Keeps 24 free at the right for the chevron, which is centred 8 from the edge, but never wraps
  // narrower than 40.
  const float wrap = std::max(available - 24, 40.0f);
  const ImVec2 title_size = text_size(font, title, wrap);
  float text_height = title_size.y;
  float note_left = title_size.x;
  ImVec2 note_size{0, 0};
  if (note) {
    // ", 2 problems" reads on from the title; any other note stands apart.
    if (!note->starts_with(',')) note_left += text_size(font, " ").x;
    // The note wraps in what the title leaves. With 300 available the wrap is 276; a title of 80
    // and a blank of 4 leave 192. The drawing below has to use the same width, or the measured
    // height would not fit.
    note_size = text_size(font, *note, std::max(wrap - note_left, 1.0f));
    text_height = std::max(text_height, note_size.y);
  }
  // The row grows with wrapped text and is at least 20 high; shorter text is centred in it.
  const float row_height = std::max(text_height, 20.0f);
  bool pressed = false;
  {
    ScopedId scope(id);
    pressed = ImGui::InvisibleButton("fold", {std::max(available, 1.0f), row_height});
  }
  Response r = last_item_response(id);
  with_hover_help(ctx, r, open ? hover_texts.second : hover_texts.first,
                  look.font(look.text.small));
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float top = r.rect.top + (row_height - text_height) / 2;
  draw_text(dl, font, {r.rect.left, top}, colors.ink, title, wrap);
  if (note) {
    draw_text(dl, font, {r.rect.left + note_left, top}, colors.warn_ink, *note,
              std::max(wrap - note_left, 1.0f));
  }
  const ImVec2 centre{r.rect.right - 8, (r.rect.top + r.rect.bottom) / 2};
  // Painted from the open state passed in, so a click shows its effect only once the caller has
  // flipped it.
  paint_fold_triangle(dl, centre, 10, open ? std::numbers::pi_v<float> / 2 : 0.0f,
                      r.hovered ? colors.ink : colors.muted);
  if (focus_visible()) {
    ring_outside(dl, grown(r.rect, 2 + colors.focus_gap), colors.accent, colors.focus_ring,
                 whole_radius(theme.length(LengthName::radius_md)));
  }
  AccessState access;
  access.checked = open;
  ctx.log_node(id, AccessRole::heading, std::string(accessible_label), r.rect, access);
  return pressed;
}

Color chevron_hover_fill(Color colour) { return scaled(colour, 0.12f); }

Response chevron_row_button(FrameContext& ctx, const UiLook& look, const Theme& theme,
                            const ThemeColors& colors, UiId id, std::string_view label,
                            Color colour, float height) {
  ImFont* font = style_font(look, theme, StyleName::body);
  const ImVec2 words = text_size(font, label);
  bool pressed = false;
  {
    ScopedId scope(id);
    // The 34 is the 26 before the label, where the chevron sits, and 8 after it.
    pressed = ImGui::InvisibleButton("chevron row", {words.x + 34, std::max(height, 1.0f)});
  }
  Response r = last_item_response(id);
  r.clicked = pressed;
  const float radius = whole_radius(theme.length(LengthName::radius_md));
  ImDrawList* dl = ImGui::GetWindowDrawList();
  if (r.hovered) {
    dl->AddRectFilled({r.rect.left, r.rect.top}, {r.rect.right, r.rect.bottom},
                      im_color(chevron_hover_fill(colour)), radius);
  }
  if (focus_visible()) {
    ring_outside(dl, grown(r.rect, colors.focus_gap), colors.accent, colors.focus_ring, radius);
  }
  const float cx = r.rect.left + 14;
  const float cy = (r.rect.top + r.rect.bottom) / 2;
  // The middle point is the leftmost, so the chevron points left.
  const std::array<ImVec2, 3> back = {ImVec2{cx + 3, cy + 6}, ImVec2{cx - 3, cy},
                                      ImVec2{cx + 3, cy - 6}};
  polyline(dl, back, colour, 1.75f);
  draw_text(dl, font, {r.rect.left + 26, cy - words.y / 2}, colour, label);
  ctx.log_node(id, AccessRole::button, std::string(label), r.rect);
  return r;
}

void paint_drop_down_chevron(ImDrawList* painter, const Rect& rect, Color edge) {
  const float cx = (rect.left + rect.right) / 2;
  const float cy = (rect.top + rect.bottom) / 2;
  // The same shape as fold_chevron_points gives for size 10 turned a quarter, written out because
  // it never turns.
  const std::array<ImVec2, 3> points = {ImVec2{cx + 5, cy - 2.5f}, ImVec2{cx, cy + 2.5f},
                                        ImVec2{cx - 5, cy - 2.5f}};
  polyline(painter, points, edge, 1.75f);
}

}  // namespace widgets
}  // namespace plyfold::app::ui
