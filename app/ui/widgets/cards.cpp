/*
 * Draws card frames round contents whose height is known only once they have been laid out, and
 * adds a warning text and a round help mark. The card functions choose margins and painters and
 * hand them to one routine, which runs the contents first and then paints the background beneath
 * them through draw list channels. That routine also narrows the window's content edges while the
 * contents run, so text and widgets inside a card stop at its right margin.
 */
#include "app/ui/widgets/cards.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/widget_look.hpp"
#include "app/ui/widgets/button.hpp"

namespace plyfold::app::ui {
// Inline, so callers reach these names directly in the enclosing namespace.
inline namespace widgets {
namespace {

struct Margins {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// The contents inside the margins, drawn on a channel above the frame
// that `paint` lays under them once their size is known; `over` paints on
// a third channel above the contents.
Rect framed(const Margins& m, const CardContents& contents,
            const std::function<void(ImDrawList*, const Rect&)>& paint,
            const std::function<void(ImDrawList*, const Rect&)>& over) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float right = at.x + std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  // A splitter of its own, not the draw list's built-in one, which cannot be nested: a card may
  // stand inside another card's contents.
  ImDrawListSplitter splitter;
  splitter.Split(dl, 3);
  splitter.SetCurrentChannel(dl, 1);

  // The contents' own width: the window's content edge is moved in for
  // them, so that wrapping and "the space left" stop at the right margin.
  const float kept_region = window->ContentRegionRect.Max.x;
  const float kept_work = window->WorkRect.Max.x;
  // Both edges are needed: outside tables and columns, the available width comes from the content
  // region, while wrapping at position 0 uses the work rect. A card from 10 to 310 with a margin
  // of 12 ends its contents at 298.
  window->ContentRegionRect.Max.x = right - m.right;
  window->WorkRect.Max.x = right - m.right;
  ImGui::SetCursorScreenPos({at.x + m.left, at.y + m.top});
  // The group turns all the contents into one item, whose bottom then gives the card's height.
  ImGui::BeginGroup();
  if (contents) contents();
  ImGui::EndGroup();
  // Put back before the card claims its own space, so whatever follows has the full width again.
  window->ContentRegionRect.Max.x = kept_region;
  window->WorkRect.Max.x = kept_work;

  // The width is the space that was available, whatever the contents took; empty contents leave a
  // box as high as the two margins.
  const Rect box{at.x, at.y, right, ImGui::GetItemRectMax().y + m.bottom};
  splitter.SetCurrentChannel(dl, 0);
  paint(dl, box);
  splitter.SetCurrentChannel(dl, 2);
  if (over) over(dl, box);
  // Merging puts the channels in order: frame, contents, then the overlay.
  splitter.Merge(dl);
  // The Dummy claims the whole box from its corner, so the layout goes on below the bottom margin
  // and not right below the contents.
  ImGui::SetCursorScreenPos({at.x, at.y});
  ImGui::Dummy({box.width(), box.height()});
  return box;
}

float card_radius(const Theme& theme) {
  return whole_radius(theme.length(LengthName::radius_card));
}

// An edge width of 0 leaves the fill alone; otherwise the stroke is moved in by half its width to
// stay inside the box.
void paint_edged(ImDrawList* dl, const Rect& box, Color fill, CardEdge edge, float radius) {
  dl->AddRectFilled({box.left, box.top}, {box.right, box.bottom}, im_color(fill), radius);
  if (edge.width > 0) {
    const float h = edge.width / 2;
    dl->AddRect({box.left + h, box.top + h}, {box.right - h, box.bottom - h}, im_color(edge.color),
                radius, 0, edge.width);
  }
}

// The left margin is 3 wider to make room for the bar, which is painted on the top channel and so
// covers the edge line at that side.
Rect warning_box(const Theme& theme, const ThemeColors& colors, const CardContents& contents) {
  const float edge = colors.stroke_rule;
  const float m = card_margin(edge);
  const float radius = card_radius(theme);
  return framed(
      {m + 3, m, m, m}, contents,
      [&](ImDrawList* dl, const Rect& box) {
        paint_edged(dl, box, colors.warn_bg, {edge, colors.warn_ring}, radius);
      },
      [&](ImDrawList* dl, const Rect& box) {
        dl->AddRectFilled({box.left, box.top}, {box.left + 3, box.bottom},
                          im_color(colors.warn_bar), radius, ImDrawFlags_RoundCornersLeft);
      });
}

}  // namespace

// Edge width beyond the first unit is taken out of the margin: 1 gives 12, 3 gives 10, and from 9
// on it stays at 4. A NaN width gives 12.
float card_margin(float edge_width) {
  const float e = std::round(std::clamp(edge_width - 1, 0.0f, 8.0f));
  return 12 - (std::isnan(e) ? 0 : e);
}

Rect card_frame(const Theme& theme, Color fill, CardEdge edge, const CardContents& contents) {
  const float m = card_margin(edge.width);
  const float radius = card_radius(theme);
  // The painter may capture by reference because framed calls it before returning.
  return framed({m, m, m, m}, contents,
                [&](ImDrawList* dl, const Rect& box) { paint_edged(dl, box, fill, edge, radius); },
                {});
}

// The margins are used as given, with nothing taken off for the edge width.
Rect card_frame_inset(const Theme& theme, Color fill, CardEdge edge, float across, float down,
                      const CardContents& contents) {
  const float radius = card_radius(theme);
  return framed({across, down, across, down}, contents,
                [&](ImDrawList* dl, const Rect& box) { paint_edged(dl, box, fill, edge, radius); },
                {});
}

// Shares its whole drawing with accent_card_frame_home, so a change in warning_box shows in both.
Rect accent_card_frame(const Theme& theme, const ThemeColors& colors,
                       const CardContents& contents) {
  return warning_box(theme, colors, contents);
}

Rect accent_card_frame_home(const Theme& theme, const ThemeColors& colors,
                            const CardContents& contents) {
  return warning_box(theme, colors, contents);
}

void no_riser_warning(const UiLook& look, const Theme& theme, const ThemeColors& colors) {
  constexpr std::string_view text = "No riser height: nothing is added to the cut.";
  ImFont* font = style_font(look, theme, StyleName::small);
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, im_vec4(colors.warn_text));
  // Position 0 wraps at the window's work edge, which framed moves in, so inside a card the text
  // stops at the margin.
  ImGui::PushTextWrapPos(0);
  ui::text_unformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
}

Response help_mark(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                   std::string_view help) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  bool clicked = false;
  {
    const ScopedId scope(id);
    clicked = ImGui::InvisibleButton("help", {help_mark_size, help_mark_size});
  }
  Response r = last_item_response(id);
  r.clicked = clicked;
  // Focus is asked while the button is still ImGui's last item; a focused mark is then drawn in
  // the same ink as a hovered one.
  const bool focused = ImGui::IsItemFocused();
  const Color c = r.hovered || focused ? colors.ink : colors.muted;
  // Only the painting is skipped when the mark is scrolled out of view; its response and node are
  // still made.
  if (ImGui::IsItemVisible()) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 centre{at.x + help_mark_size / 2, at.y + help_mark_size / 2};
    dl->AddCircleFilled(centre, 8.5f, im_color(colors.subtle), 32);
    // Radius 7.5 with a stroke of 1 reaches out to 8, inside the filled disc of 8.5.
    dl->AddCircle(centre, 7.5f, im_color(c), 32, 1.0f);
    if (ImFont* font = look.font(FontId{FontFamily::proportional, 11})) {
      constexpr float size = 11;
      const ImVec2 q = font->CalcTextSizeA(size, FLT_MAX, 0, "?");
      dl->AddText(font, size, {centre.x - q.x / 2, centre.y + 0.5f - q.y / 2}, im_color(c), "?");
    }
  }
  if (r.hovered) ctx.cursor = CursorShape::help;
  with_hover_help(ctx, r, help, look.font(FontId{FontFamily::proportional, 12}));
  AccessState access;
  access.focused = focused;
  // The node carries the help text as its name, since the drawn question mark alone would say
  // nothing.
  ctx.log_node(id, AccessRole::button, std::string(help), r.rect, access);
  return r;
}

}  // namespace widgets
}  // namespace plyfold::app::ui
