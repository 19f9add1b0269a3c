/*
 * Draws the open job's title bar and settles its texts and widths. title_bar reads the editor's
 * and the autosave's state, measures the texts, then places the title, Redo and Undo from the
 * right edge leftwards and gives the mark and menus the space that is left. Clicks are only
 * gathered while drawing; title_bar_actions runs them at the end, so the whole bar is drawn from
 * the state as it stood before a click changed the job.
 */
#include "app/screen/actions/title_bar.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/os/product_name.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/store/files/write_words.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/core/widget_look.hpp"
#include "app/ui/widgets/button.hpp"
#include "plan/rebuild/history.hpp"

namespace plyfold::app::screen {
// Being inline, this namespace lets callers name its members directly in plyfold::app::screen.
inline namespace actions {

namespace {

// Measures on one line: FLT_MAX sets no width limit and a wrap width of 0 turns wrapping off. A
// missing font measures as zero, so the layout still works out without it.
ImVec2 text_extent(ImFont* font, std::string_view text) {
  if (font == nullptr) return {0, 0};
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
}

// The main type style and the product mark's.
ui::FontId main_font(const ui::Theme& theme) { return theme.style(ui::StyleName::body).font; }
ui::FontId mark_font() { return {ui::FontFamily::serif_semibold, 15}; }

// Takes points relative to `origin`. PathStroke with flags 0 leaves the line open, and it empties
// the path afterwards, so the next call starts a new line.
void stroke_path(ImDrawList* dl, ImVec2 origin, std::initializer_list<ImVec2> points, ImU32 colour,
                 float width) {
  for (const ImVec2 p : points) dl->PathLineTo({origin.x + p.x, origin.y + p.y});
  dl->PathStroke(colour, 0, width);
}

}  // namespace

// Of the fixed amounts, 14 is the gap after the mark, 8 the strip's left inset and 72 the two
// 36-wide buttons. A bar of 1000 with a mark of 60, menus of 200 and a title of 150 leaves 582, so
// the box is 152. A bar of 450 leaves 32, raised to 60, and the title is cut. A title of 30 gets
// 32: the floor of 60 holds for the room, not for the box.
float title_box_width(float bar_width, float mark_width, float menus_width, float title_width) {
  float room = bar_width - (mark_width + 24 + 14 + 8) - menus_width - 72 - 40;
  // Written as a negated test so that a NaN width also ends up as 60.
  if (!(room > 60)) room = 60;
  return std::min(room, title_width + 2);
}

// Failure words count only while something is unsaved; a job without changes reads "Saved" even if
// the autosave failed. Empty words are treated as no failure.
std::string title_status_text(bool unsaved, const std::optional<std::string>& failure_words) {
  if (unsaved && failure_words && !failure_words->empty()) {
    std::string text = *failure_words;
    while (!text.empty() && text.back() == '.') text.pop_back();
    return text;
  }
  return unsaved ? "Unsaved changes" : "Saved";
}

// Scales alpha along with the colour, so the icon fades as well as darkens: 255 becomes 115 and
// 100 becomes 45. An alpha of 1 rounds to 0, and undo_redo_button then draws no icon.
ui::Color disabled_icon_colour(ui::Color c) {
  const auto f = [](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::lround(static_cast<double>(v) * 0.45));
  };
  return {f(c.r), f(c.g), f(c.b), f(c.a)};
}

// The key is told only when the button can be used; otherwise the text gives the reason it can't.
std::string undo_redo_hover(bool is_undo, bool offered, std::string_view key) {
  if (!offered) {
    return is_undo ? "Nothing to undo yet." : "Nothing to redo: undo something first.";
  }
  return std::string(is_undo ? "Undo your last change" : "Redo the change you undid") + " (" +
         std::string(key) + ")";
}

ui::Response undo_redo_button(ui::FrameContext& ctx, const ui::UiLook& look,
                              const ui::ThemeColors& colors, float button_radius, bool is_undo,
                              bool offered, std::string_view label) {
  const ui::UiId id = ui::id(is_undo ? "undo button" : "redo button");
  bool pressed = false;
  {
    // Both buttons use the ImGui name "button"; this scope keeps their ids apart.
    ui::ScopedId scope(id);
    ImGui::BeginDisabled(!offered);
    pressed = ImGui::InvisibleButton("button", {36, 36});
    ImGui::EndDisabled();
  }
  // Reads ImGui's last item, so it has to come before anything else is submitted.
  ui::Response r = ui::last_item_response(id);
  r.disabled = !offered;
  r.clicked = pressed && offered;

  std::string key;
  // Cuts the shortcut out of the label for the hover text: "Redo (Shift+K)" gives "Shift+K". A
  // label without a bracket leaves the key empty.
  if (const std::size_t open = label.find('('); open != std::string_view::npos) {
    key = std::string(label.substr(open + 1));
    while (!key.empty() && key.back() == ')') key.pop_back();
  }
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // The chrome's hover fill is the subtle one; `hover` is the plan's and the
  // roll strip's lit colour.
  if (offered && r.hovered) {
    dl->AddRectFilled({r.rect.left, r.rect.top}, {r.rect.right, r.rect.bottom},
                      ui::im_color(colors.subtle), button_radius);
  }
  const ui::Color icon = offered ? colors.ink : disabled_icon_colour(colors.ink);
  if (icon.a > 0) {
    // The icon's points lie in a 20 × 20 box, so stepping back 10 from the centre puts that box in
    // the middle of the button, 8 in from each side.
    const ImVec2 origin{(r.rect.left + r.rect.right) / 2 - 10,
                        (r.rect.top + r.rect.bottom) / 2 - 10};
    const ImU32 c = ui::im_color(icon);
    if (is_undo) {
      // The shaft, then the arrowhead with its tip at (4.5, 8). Redo is the same drawing mirrored
      // with x becoming 20 - x, so a change to one needs the matching change in the other.
      stroke_path(dl, origin, {{16, 15.5f}, {16, 11}, {13, 8}, {4.5f, 8}}, c, 1.6f);
      stroke_path(dl, origin, {{8, 4.5f}, {4.5f, 8}, {8, 11.5f}}, c, 1.6f);
    } else {
      stroke_path(dl, origin, {{4, 15.5f}, {4, 11}, {7, 8}, {15.5f, 8}}, c, 1.6f);
      stroke_path(dl, origin, {{12, 4.5f}, {15.5f, 8}, {12, 11.5f}}, c, 1.6f);
    }
  }
  ui::AccessState access;
  access.disabled = !offered;
  ctx.log_node(id, ui::AccessRole::button, std::string(label), r.rect, access);
  return ui::with_hover_help(ctx, r, undo_redo_hover(is_undo, offered, key),
                             look.font(look.text.small));
}

ui::Response job_title_label(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                             const ui::ThemeColors& colors, std::string_view title, float width,
                             float height) {
  const ui::UiId id = ui::id("job title");
  {
    ui::ScopedId scope(id);
    // InvisibleButton doesn't accept a size of zero, hence the floor of 1 on both sides.
    ImGui::InvisibleButton("title", {std::max(width, 1.0f), std::max(height, 1.0f)});
  }
  ui::Response r = ui::last_item_response(id);
  // True as the mouse goes down, whereas Undo and Redo answer when the button is released over
  // them.
  r.clicked = ImGui::IsItemClicked();
  ImFont* font = look.font(main_font(theme));
  if (font) {
    const float y = (r.rect.top + r.rect.bottom - font->FontSize) / 2;
    const std::string text(title);
    // RenderTextEllipsis takes its font and colour from ImGui's current state, so both are pushed
    // around the call.
    ImGui::PushFont(font);
    ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.ink));
    ImGui::RenderTextEllipsis(ImGui::GetWindowDrawList(), {r.rect.left, y},
                              {r.rect.right, y + font->FontSize}, r.rect.right, r.rect.right,
                              text.c_str(), text.c_str() + text.size(), nullptr);
    ImGui::PopStyleColor();
    ImGui::PopFont();
  }
  // The node carries the whole title, even where the drawn one is cut short.
  ctx.log_node(id, ui::AccessRole::button, std::string(title), r.rect);
  return r;
}

bool title_menu_strip(ui::FrameContext& ctx, const ui::UiLook& look, const ui::ThemeColors& colors,
                      TitleMenus* menus, float middle_y) {
  ImFont* font = look.font(mark_font());
  const std::string_view name = os::kProductName;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 size = text_extent(font, name);
  if (font) {
    ImGui::GetWindowDrawList()->AddText(font, font->FontSize, at, ui::im_color(colors.ink),
                                        name.data(), name.data() + name.size());
  }
  // Text put straight into the draw list doesn't move the cursor; this item does. It includes the
  // gap of 14, and the SameLine below adds no spacing of its own.
  ImGui::Dummy({size.x + 14, size.y});
  ctx.log_node(ui::id("product mark"), ui::AccessRole::label, std::string(name),
               {at.x, at.y, at.x + size.x, at.y + size.y});
  if (menus == nullptr) return false;
  ImGui::SameLine(0, 0);
  return menus->draw(ctx, middle_y);
}

void title_bar(JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
               const ui::Theme& theme, const ui::ThemeColors& colors, const ui::Rect& rect,
               TitleMenus* menus) {
  const bool unsaved = screen.editor && plan::has_unsaved_changes(*screen.editor);
  const bool walls = drawing_walls(screen);
  // While walls are being drawn Undo is offered even with an empty history, and Redo is held back
  // even if there are steps to redo.
  const bool undo_offered = (screen.editor && !screen.editor->undo_steps.empty()) || walls;
  const bool redo_offered = screen.editor && !screen.editor->redo_steps.empty() && !walls;
  const std::string key = ui::shortcut_text(ui::Mods{.ctrl = true}, ui::Key::z);
  // Without a desk identity there is no autosave at all: its reason is
  // told as the autosave's failure.
  std::optional<std::string> failure;
  if (const std::optional<store::WriteOutcome>& outcome = autosave_problem(screen.autosave)) {
    const std::string line = store::save_problem_text(outcome->step, outcome->detail).line;
    if (!line.empty()) failure = line;
  }
  const std::string& heading = screen.heading_texts.heading;
  // The bullet is part of the text that gets measured, so the box has room for it.
  const std::string title_text = unsaved ? heading + " \u2022" : heading;
  const std::string status = title_status_text(unsaved, failure);

  // Measure first, then place from the right.
  const float mark_width = text_extent(look.font(mark_font()), os::kProductName).x;
  const float menus_width = menus != nullptr ? menus->width() : 0;
  const float title_width = text_extent(look.font(main_font(theme)), title_text).x;
  const float box = title_box_width(rect.width(), mark_width, menus_width, title_width);
  const float radius = ui::whole_radius(theme.length(ui::LengthName::radius_md));

  float x = rect.right - box;
  ImGui::SetCursorScreenPos({x, rect.top});
  const ui::Response title =
      job_title_label(ctx, look, theme, colors, title_text, box, rect.height());
  std::string hover = title_text;
  if (screen.heading_texts.measured_line) hover += "\n" + *screen.heading_texts.measured_line;
  hover += "\n" + status + "\nClick to edit the customer.";
  ui::with_hover_help(ctx, title, hover, look.font(look.text.small));

  const float top = rect.top + (rect.height() - 36) / 2;
  // Steps left over a gap of 12 and the button's own width. With the bar's right edge at 1000 and
  // a box of 152, the title starts at 848, Redo at 800 and Undo at 762.
  x -= 12 + 36;
  ImGui::SetCursorScreenPos({x, top});
  const bool redo =
      undo_redo_button(ctx, look, colors, radius, false, redo_offered, "Redo (Shift+" + key + ")")
          .clicked;
  x -= 2 + 36;
  ImGui::SetCursorScreenPos({x, top});
  const bool undo =
      undo_redo_button(ctx, look, colors, radius, true, undo_offered, "Undo (" + key + ")").clicked;

  // Stops 8 short of Undo. The floor of 0 keeps the clip rectangle from turning inside out in a
  // very narrow bar.
  const float left_width = std::max(0.0f, x - 8 - rect.left);
  ImGui::SetCursorScreenPos({rect.left + 8, rect.top + (rect.height() - 20) / 2});
  // Cuts off a mark or menus too wide for the space, which would otherwise paint over the buttons.
  ImGui::PushClipRect({rect.left, rect.top}, {rect.left + left_width, rect.bottom}, true);
  const bool picked = title_menu_strip(ctx, look, colors, menus, (rect.top + rect.bottom) / 2);
  ImGui::PopClipRect();

  const float line = static_cast<float>(colors.stroke_rule);
  if (line > 0 && colors.border.a > 0) {
    // A line is drawn centred on its y, so half its width up keeps it inside the bar: at a bottom
    // of 40, a line of 1 covers 39 to 40.
    const float y = rect.bottom - 0.5f * line;
    ImGui::GetWindowDrawList()->AddLine({rect.left, y}, {rect.right, y},
                                        ui::im_color(colors.border), line);
  }
  title_bar_actions(screen, ctx, TitleClicks{undo, redo, title.clicked, picked}, menus);
}

void title_bar_actions(JobScreen& screen, ui::FrameContext& ctx, const TitleClicks& clicks,
                       TitleMenus* menus) {
  if (clicks.undo) run_undo(screen);
  if (clicks.redo) run_redo(screen);
  // Undo and Redo need no menus and have run by now; the title's click and the picked row are both
  // served by `menus`.
  if (menus == nullptr) return;
  if (clicks.title) menus->open_customer_form(screen);
  if (clicks.picked) menus->run_picked(screen, ctx);
}

}  // namespace actions
}  // namespace plyfold::app::screen
