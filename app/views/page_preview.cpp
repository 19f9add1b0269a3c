/*
 * Stacks a header, an explaining line, an optional notice and a scrolling page list inside one
 * rectangle, each piece starting where the ImGui cursor was left by the one above. The zoom step
 * and the page tops belong to the caller and are changed through references: the header may change
 * the step first, and the list drawn later in the same call already uses the new one. Scrolling to
 * a page relies on tops stored by an earlier call, so they are read before the list is drawn and
 * replaced after it. Without pages the column ends after one sentence and the stored tops stay as
 * they were.
 */
#include "app/views/page_preview.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/views/page_replay.hpp"
#include "app/views/to_32nd.hpp"
#include "app/views/work_order_run.hpp"

namespace plyfold::app::views {

namespace {

constexpr std::string_view preview_title = "The work order as it prints";
constexpr std::string_view preview_line =
    "Look it over before it goes to the installer: each page as it prints.";

// The text goes straight to the draw list, which takes no layout space, so a Dummy of the same
// height moves the cursor below it. With 300 left in the window and insets of 0 and 20 the text
// wraps at 280; the wrap width never drops below 1. Without a font nothing is drawn, but one line
// of height `size` is still logged and reserved.
void wrapped_text(ui::FrameContext& ctx, ImFont* font, float size, ui::Color colour,
                  std::string_view text, ui::UiId id, float left_inset, float right_inset) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float wrap = std::max(ImGui::GetContentRegionAvail().x - left_inset - right_inset, 1.0f);
  float h = size;
  if (font != nullptr) {
    h = ui::wrapped_text_size(font, size, text, wrap).y;
    ui::add_wrapped_text(*ImGui::GetWindowDrawList(), font, size, {at.x + left_inset, at.y},
                         ui::im_color(colour), text, wrap);
  }
  ctx.log_node(id, ui::AccessRole::label, std::string(text),
               {at.x + left_inset, at.y, at.x + left_inset + wrap, at.y + h});
  ImGui::Dummy({wrap + left_inset, h});
}

// The label is more than the caption: it is part of the button's id, and the loop in
// preview_header compares it to tell the buttons apart. A changed label needs the same change in
// those comparisons.
struct ZoomButton {
  std::string_view label;
  std::string_view help;
  ui::Key key;
  std::string_view disabled_help;
};

}  // namespace

// Step 0 gives 1, where a page fits the view's width; -3 gives about 0.51 and 5 about 3.05.
float zoom_factor(std::int32_t step) {
  return static_cast<float>(std::pow(1.25, static_cast<double>(step)));
}

void preview_header(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, float width, std::int32_t& zoom_step,
                    bool& back) {
  const ImVec2 row = ImGui::GetCursorScreenPos();
  const ui::FontId title_font{theme.style(ui::StyleName::key).font.family, 20};
  ImFont* title = look.font(title_font);
  float title_h = 20;
  if (title != nullptr) {
    title_h = title
                  ->CalcTextSizeA(20, FLT_MAX, 0, preview_title.data(),
                                  preview_title.data() + preview_title.size())
                  .y;
  }
  const float small_h = theme.length(ui::LengthName::control_h_sm);
  // The row is as tall as its tallest part, so the title and the small buttons can both be centred
  // in it.
  const float height = std::max({title_h, small_h, theme.length(ui::LengthName::control_h)});

  // From the right edge leftwards: Back to the plan, a gap, then + Fit −.
  ui::ButtonStyle back_style =
      ui::plain_button_style(look, ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  back_style.font = theme.style(ui::StyleName::body).font;
  back_style.rest.text = colors.accent;
  back_style.hovered.text = colors.accent;
  const std::string_view back_label = "Back to the plan";
  // `right` is the left edge of what has been placed so far. Each button subtracts its own width
  // before it is drawn, and the gap to the next one after.
  float right = row.x + width;
  const float back_w = ui::button_width(look, back_label);
  right -= back_w;
  ImGui::SetCursorScreenPos({right, row.y});
  const ui::Response back_r = ui::with_hover_help_and_key(
      ctx, ui::styled_button(ctx, look, ui::id("preview back"), back_label, back_style),
      "Go back to the plan", "Esc");
  if (back_r.clicked) back = true;
  right -= to_32nd(theme.length(ui::LengthName::space_4));

  ui::ButtonStyle small =
      ui::plain_button_style(look, ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  small.font = theme.style(ui::StyleName::body).font;
  // At least as wide as the square buttons, however short the label measures.
  const float fit_w = std::max(ui::button_width(look, "Fit width"), small_h);
  // Drawn in the order +, Fit width, −, right to left.
  const ZoomButton buttons[] = {
      {"+", "Zoom in", ui::Key::equals, "The pages are as big as they go."},
      {"Fit width", "Make each page as wide as the view", ui::Key::num0,
       "Each page is as wide as the view already."},
      {"\u2212", "Zoom out", ui::Key::minus, "The pages are as small as they go."},
  };
  // The step is read afresh for each button, so a click shows at once in the buttons drawn after
  // it: pressing + at step 0 makes it 1, and Fit width is already enabled in the same frame.
  for (const ZoomButton& b : buttons) {
    const bool square = b.label != "Fit width";
    const float w = square ? small_h : fit_w;
    right -= w;
    bool enabled = true;
    if (b.label == "+") enabled = zoom_step < largest_zoom_step;
    if (b.label == "Fit width") enabled = zoom_step != 0;
    // Of the two square buttons the one that is not "+" is the minus. It works from step -2
    // upwards, since one step down from there is the smallest.
    if (square && b.label != "+") enabled = zoom_step >= smallest_zoom_step + 1;
    ImGui::SetCursorScreenPos({right, row.y + (height - small_h) / 2});
    ui::Response r = ui::styled_button(ctx, look, ui::id("preview zoom", b.label), b.label, small,
                                       enabled, w, small_h);
    // A disabled button explains why it is disabled and shows no shortcut.
    if (enabled) {
      r = ui::with_hover_help_and_key(ctx, r, b.help,
                                      ui::shortcut_text(ui::Mods{.ctrl = true}, b.key));
    } else {
      r = ui::with_hover_help(ctx, r, b.disabled_help);
    }
    if (r.clicked && enabled) {
      if (b.label == "+")
        zoom_step = std::clamp(zoom_step + 1, smallest_zoom_step, largest_zoom_step);
      if (b.label == "Fit width") zoom_step = 0;
      if (square && b.label != "+") {
        zoom_step = std::clamp(zoom_step - 1, smallest_zoom_step, largest_zoom_step);
      }
    }
    right -= 4;
  }
  if (title != nullptr) {
    ImGui::GetWindowDrawList()->AddText(title, 20, {row.x, row.y + (height - title_h) / 2},
                                        ui::im_color(colors.ink), preview_title.data(),
                                        preview_title.data() + preview_title.size());
  }
  // The logged heading covers the whole row, buttons included, not just the title's own text.
  ctx.log_node(ui::id("preview title"), ui::AccessRole::heading, std::string(preview_title),
               {row.x, row.y, row.x + width, row.y + height});
  // Placing the buttons moved the cursor about. Going back to the row's start and reserving the
  // full height lets the caller go on directly below the header.
  ImGui::SetCursorScreenPos(row);
  ImGui::Dummy({width, height});
}

void page_preview(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                  const ui::ThemeColors& colors, const PagePreviewIn& in, std::int32_t& zoom_step,
                  std::vector<float>& page_tops, bool& back_to_plan) {
  const ui::Rect inner{in.area.left + 1, in.area.top + 1, in.area.right - 1, in.area.bottom - 1};
  // Written as negated comparisons so that a NaN edge also returns here. Nothing has been pushed
  // yet, so there is nothing to pop.
  if (!(inner.right > inner.left) || !(inner.bottom > inner.top)) return;
  ImGui::PushClipRect({inner.left, inner.top}, {inner.right, inner.bottom}, true);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  const ui::TypeStyle& body = theme.style(ui::StyleName::body);
  ImFont* body_font = look.font(body.font);

  // The header, 20 in from each side and 18 down.
  const float header_w = std::max(inner.right - inner.left - 40, 1.0f);
  ImGui::SetCursorScreenPos({inner.left + 20, inner.top + 18});
  preview_header(ctx, look, theme, colors, header_w, zoom_step, back_to_plan);
  ImGui::SetCursorScreenPos({inner.left + 20, ImGui::GetCursorScreenPos().y + 4});
  ImGui::PushTextWrapPos(inner.right - 20);
  wrapped_text(ctx, body_font, body.font.size, colors.muted, preview_line, ui::id("preview line"),
               0, 20);
  ImGui::PopTextWrapPos();
  float y = ImGui::GetCursorScreenPos().y + to_32nd(theme.length(ui::LengthName::space_3));

  // No pages has two causes: a reason, shown in the warning colour, or none, which means the pages
  // are still being made and is shown muted.
  const bool have_pages = in.shown.pages != nullptr;
  if (!have_pages) {
    y += to_32nd(theme.length(ui::LengthName::space_2));
    ImGui::SetCursorScreenPos({inner.left + 20, y});
    const std::string sentence = in.shown.reason ? "Nothing to print yet: " + *in.shown.reason + "."
                                                 : std::string(making_work_order_text);
    wrapped_text(ctx, body_font, body.font.size, in.shown.reason ? colors.warn_ink : colors.muted,
                 sentence, ui::id("preview none"), 0, 20);
    // This early return has to undo the style variable and the clip rectangle itself, in step with
    // the pops at the end of the function.
    ImGui::PopStyleVar();
    ImGui::PopClipRect();
    return;
  }
  if (in.notice) {
    ImGui::SetCursorScreenPos({inner.left + 20, y});
    wrapped_text(ctx, body_font, body.font.size, colors.warn_ink, *in.notice,
                 ui::id("preview notice"), 0, 20);
    // Rounded to a whole number and held between -128 and 127 before it is added below the notice.
    const float bottom =
        std::clamp(std::round(theme.length(ui::LengthName::space_2)), -128.0f, 127.0f);
    y = ImGui::GetCursorScreenPos().y + bottom;
  }

  const std::vector<report::pdf::PageRecord>& pages = *in.shown.pages;
  std::optional<PageRequest> request;
  // An index past the last page is dropped. When the page's top is known from an earlier call, the
  // scroll is set before BeginChild and holds for this very frame; -1 leaves the sideways scroll
  // alone. Otherwise the list scrolls when it reaches the page. With five stored tops, a request
  // for page index 2 takes the first way; with only one stored, the second.
  if (in.page_request && *in.page_request < pages.size()) {
    request = PageRequest{*in.page_request, *in.page_request < page_tops.size()};
    if (request->already_scrolled) ImGui::SetNextWindowScroll({-1, page_tops[*in.page_request]});
  }
  ImGui::SetCursorScreenPos({inner.left, y});
  const float h = std::max(inner.bottom - y, 1.0f);
  ImGui::BeginChild("work-order-pages", {inner.right - inner.left, h}, false,
                    ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NoBackground);
  std::vector<float> tops;
  std::vector<ui::Rect> rects;
  work_order_pages_list(ctx, look, theme, colors, zoom_factor(zoom_step), pages, request, tops,
                        rects);
  ImGui::EndChild();
  // Replaced only now, because the request above still needed the old tops.
  page_tops = std::move(tops);
  ImGui::PopStyleVar();
  ImGui::PopClipRect();
}

// Around a centre of (10, 10) the corners are (15, 7.5), (10, 12.5) and (5, 7.5). A colour with
// zero alpha returns before anything is added to the draw list.
void paint_page_choice_arrow(ImDrawList& draw, const ui::Rect& rect, ImU32 colour) {
  if (((colour >> IM_COL32_A_SHIFT) & 0xFF) == 0) return;
  const float cx = (rect.left + rect.right) / 2;
  const float cy = (rect.top + rect.bottom) / 2;
  const ImVec2 points[] = {{cx + 5, cy - 2.5f}, {cx, cy + 2.5f}, {cx - 5, cy - 2.5f}};
  draw.AddPolyline(points, 3, colour, ImDrawFlags_Closed, 1.75f);
}

}  // namespace plyfold::app::views
