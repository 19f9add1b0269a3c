/*
 * Each frame, settings_window lays the panel's margins and calls settings_window_contents, which
 * draws from the top down and fills a page context that settings_page reports into. The drawing
 * code only reports clicks, typed text, focus moves and new values; they're applied to the
 * JobScreen after the page is drawn, so the page isn't changed halfway through. Typed text that
 * isn't a setting's value yet waits in js.pending_setting_text with the scope it was typed in, and
 * a scope switch or Close commits it first. Group folds and the field wanting focus live in the
 * frame's UI memory, where a later frame reads them.
 */
#include "app/settings/settings_window.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "app/os/product_name.hpp"
#include "app/settings/settings_look.hpp"
#include "app/settings/settings_page.hpp"
#include "app/settings/settings_search.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/fields/entry_fields.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/hit_area.hpp"
#include "job/derived/number_words.hpp"

namespace plyfold::app::settings {

namespace {

constexpr float label_gap = 16;

// The one memory slot linking settings_window_contents, which stores the field to focus, with
// setting_row, which takes it when it draws that field.
ui::UiId focus_wanted_id() { return ui::id("settings focus wanted"); }

// A wrap position of 0 is ImGui's way of saying the window's right edge, so a long note runs on to
// more lines. Text is passed as a begin and end pair because a string_view needn't end in a null.
void note(const ui::UiLook& look, const ui::Theme& theme, ui::Color ink, std::string_view text) {
  ImGui::PushFont(ui::style_font(look, theme, ui::StyleName::small));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(ink));
  ImGui::PushTextWrapPos(0);
  ui::text_unformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  ImGui::PopFont();
}

// The name of a row in its label column, centred in the row when it fits
// on one line.
void row_name(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
              std::string_view name, std::string_view help, float label_width, float top) {
  const float row_h = theme.length(ui::LengthName::row_h);
  const ImVec2 size = ImGui::CalcTextSize(name.data(), name.data() + name.size());
  if (size.x <= label_width) {
    // The offset is rounded to 1/32 px: a row of 30 and text of 15.3 give 7.35, which becomes
    // 235/32 = 7.34375. Text taller than the row starts at its top instead of above it. A name too
    // wide for the column skips this and wraps from the top.
    ImGui::SetCursorPosY(top + std::max(0.0f, std::round((row_h - size.y) / 2 * 32) / 32));
  }
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + label_width);
  ui::text_unformatted(name.data(), name.data() + name.size());
  ImGui::PopTextWrapPos();
  const ui::UiId id = ui::id("settings row name", name);
  // Reads the item just drawn, so nothing may be drawn between the name and this call.
  const ui::Response r = ui::last_item_response(id);
  ctx.log_node(id, ui::AccessRole::label, std::string(name), r.rect);
  ui::with_hover_help(ctx, r, help, ui::style_font(look, theme, ui::StyleName::small));
}

// Commits waiting text in the scope it was typed in, which needn't be the one on screen. The
// exchange empties the slot before the commit runs, so the same text can't be taken in twice.
void take_pending_in(screen::JobScreen& js, const SettingHooks& hooks) {
  if (std::optional<PendingSettingText> pending = std::exchange(js.pending_setting_text, {})) {
    commit_setting_text(js, pending->scope, pending->number, pending->text, hooks);
  }
}

}  // namespace

std::optional<ui::UiId> settings_focus_target(const std::vector<ui::UiId>& order, ui::UiId from,
                                              FocusMove move) {
  const auto at = std::find(order.begin(), order.end(), from);
  // This test comes before any step along the list, as neither at + 1 nor *at is valid at end(). A
  // field listed twice counts at its first place.
  if (at == order.end() || move == FocusMove::none) return std::nullopt;
  if (move == FocusMove::next) {
    if (at + 1 == order.end()) return std::nullopt;
    return *(at + 1);
  }
  // Only a move backwards is left here. With fields a, b, c, going back from c gives b, and going
  // back from a gives none.
  if (at == order.begin()) return std::nullopt;
  return *(at - 1);
}

std::string shop_defaults_note() {
  return "Every job uses these unless it has its own. Kept with " + std::string(os::kProductName) +
         ", not in a job, so " + ui::shortcut_text(ui::ctrl_mod, ui::Key::z) + " can't undo them.";
}

// The scope decides what state.fallback means: the built-in value on Shop defaults, the shop's
// default on This job. Say the built-in value is 5 and the shop sets 7. A job with its own 9 gets
// an accent "This job" whose Reset names 7, while a job without one gets a muted "Shop" and no
// Reset. If neither the job nor the shop sets a value, there's no tag.
std::optional<ScopeTag> scope_tag_of(SettingsScope scope, const SettingState& state,
                                     std::uint8_t number) {
  const std::string fallback = job::setting_value_text(state.fallback);
  if (scope == SettingsScope::ShopDefaults) {
    if (!state.own) return std::nullopt;
    return ScopeTag{"Shop", true, "The shop's default. Built in: " + fallback + ".",
                    "Go back to the built-in " + fallback};
  }
  if (state.own) {
    return ScopeTag{"This job", true, "This job's own. The shop's default is " + fallback + ".",
                    "Go back to the shop's " + fallback + ": this job follows it again"};
  }
  if (!state.shop_sets) return std::nullopt;
  // The fallback holds the shop's value in this case, so the built-in one is looked up by number.
  return ScopeTag{
      "Shop", false,
      "The shop's default (built in: " + job::setting_value_text(built_in_setting_value(number)) +
          "). Change it on Shop defaults.",
      std::nullopt};
}

bool setting_scope_tag(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, SettingsScope scope,
                       const SettingState& state, std::uint8_t number) {
  const std::optional<ScopeTag> tag = scope_tag_of(scope, state, number);
  if (!tag) return false;
  // The setting's number keeps this id apart from those of the other rows' tags, and Reset's id is
  // derived from it.
  const ui::UiId id = ui::id("settings tag", static_cast<std::int64_t>(number));
  ImGui::PushFont(ui::style_font(look, theme, ui::StyleName::small));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(tag->accent ? colors.accent : colors.muted));
  ui::text_unformatted(tag->word.c_str());
  ImGui::PopStyleColor();
  const ui::Response word = ui::last_item_response(id);
  ctx.log_node(id, ui::AccessRole::label, tag->word, word.rect);
  ui::with_hover_help(ctx, word, tag->hover, ui::style_font(look, theme, ui::StyleName::small));
  bool reset = false;
  if (tag->reset_hover) {
    ImGui::SameLine();
    ui::ButtonStyle style =
        ui::plain_button_style(look, colors.is_dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
    style.rest.text = style.hovered.text = style.pressed.text = colors.accent;
    style.font = look.text.small;
    // The small font is still pushed, so the button's height is one line of small text plus 4,
    // which keeps it in line with the tag's word.
    const ui::Response r = ui::styled_button(ctx, look, id.with("reset"), "Reset", style, true, 0,
                                             ImGui::GetTextLineHeight() + 4);
    reset = ui::with_hover_help(ctx, r, *tag->reset_hover,
                                ui::style_font(look, theme, ui::StyleName::small))
                .clicked;
  }
  ImGui::PopFont();
  return reset;
}

// Draws the control at the right, then goes back to the top for the label column at the left. It
// changes no setting itself: the value, the typed text and a Reset click go back to the caller in
// the report.
SettingRowReport setting_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                             const ui::ThemeColors& colors, float width, std::uint8_t number,
                             const SettingState& state, SettingsScope scope, bool focused,
                             ui::UiId field) {
  const float row_h = theme.length(ui::LengthName::row_h);
  const ImVec2 top = ImGui::GetCursorPos();
  // A panel narrower than the control and the gap gives a label column of 0, not a negative width.
  const float label_width = std::max(0.0f, width - setting_control_width - label_gap);
  SettingRowReport report;
  // The control first, so the label column can say what it reported.
  // The control stands in the middle of the row's height.
  const float control_h = theme.length(ui::LengthName::control_h);
  ImGui::SetCursorPos(
      {top.x + width - setting_control_width, top.y + std::max(0.0f, (row_h - control_h) / 2)});
  // SetKeyboardFocusHere acts on the next widget, so it has to come right before the control. The
  // request is then forgotten, or this field would take the focus back every frame.
  if (ctx.memory.stored<ui::UiId>(focus_wanted_id()) == field) {
    ImGui::SetKeyboardFocusHere();
    ctx.memory.forget<ui::UiId>(focus_wanted_id());
  }
  report.control = setting_value_control(ctx, look, theme, colors, number, field, state.value,
                                         setting_help(number));
  // Read before the cursor goes back up, because the control may reach below the row's normal
  // height.
  const float control_bottom = ImGui::GetCursorPosY();

  ImGui::SetCursorPos(top);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 2});
  ImGui::BeginGroup();
  row_name(ctx, look, theme, setting_label(number), setting_help(number), label_width, top.y);
  ImGui::PushTextWrapPos(top.x + label_width);
  // One line at most goes under the name here. A refusal replaces the tag, and typed text hides
  // it, so Reset can't be clicked in either state.
  if (report.control.refusal) {
    note(look, theme, colors.muted, *report.control.refusal);
  } else if (!report.control.typed_text) {
    report.reset = setting_scope_tag(ctx, look, theme, colors, scope, state, number);
  }
  if (focused) note(look, theme, colors.muted, setting_help(number));
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();
  ImGui::PopStyleVar();
  // The tallest part sets the row's height: with a row height of 36, a control ending at 40 and
  // labels ending at 58, the next row starts 58 below the top.
  const float bottom = std::max({ImGui::GetCursorPosY(), control_bottom, top.y + row_h});
  ImGui::SetCursorPos({top.x, bottom});
  // Moving the cursor alone doesn't make ImGui count the space as used; this empty item does.
  ImGui::Dummy({0, 0});
  return report;
}

// Follows setting_row's layout but has no scope, tag or Reset, since this value belongs to the
// shop alone. No value shows as an empty field, not as 0.
HardWasteReport hard_waste_row(ui::FrameContext& ctx, const ui::UiLook& look,
                               const ui::Theme& theme, const ui::ThemeColors& colors, float width,
                               std::optional<std::uint16_t> waste) {
  const ImVec2 top = ImGui::GetCursorPos();
  const float label_width = std::max(0.0f, width - setting_control_width - label_gap);
  const float row_h = theme.length(ui::LengthName::row_h);
  const float control_h = theme.length(ui::LengthName::control_h);
  ImGui::SetCursorPos(
      {top.x + width - setting_control_width, top.y + std::max(0.0f, (row_h - control_h) / 2)});
  const ui::TypedFieldOutcome<std::optional<std::uint16_t>> out = ui::waste_percent_entry_field(
      ctx, look, colors, ui::id("hard-waste"), waste ? job::tenths_as_percent(*waste) : "",
      {setting_control_width, 0, false});
  ui::with_hover_help(ctx, out.response,
                      "Type the extra to order for hard floors, as a percent, like 10",
                      ui::style_font(look, theme, ui::StyleName::small));
  const float control_bottom = ImGui::GetCursorPosY();
  ImGui::SetCursorPos(top);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 2});
  ImGui::BeginGroup();
  row_name(ctx, look, theme, hard_waste_label, hard_waste_help, label_width, top.y);
  ImGui::PushTextWrapPos(top.x + label_width);
  // A message from the field takes the place of the standing hint, so the two are never shown
  // together.
  note(look, theme, colors.muted,
       out.message ? std::string_view(*out.message)
                   : "For LVP, laminate, wood and tile. Empty unless you set it: nothing is "
                     "guessed.");
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();
  ImGui::PopStyleVar();
  ImGui::SetCursorPos({top.x, std::max({ImGui::GetCursorPosY(), control_bottom,
                                        top.y + theme.length(ui::LengthName::row_h)})});
  ImGui::Dummy({0, 0});
  HardWasteReport report;
  // Two optionals are nested here. An empty outer one means nothing was committed; a set outer one
  // holding an empty inner one means the field was cleared. The assignment keeps them apart, so a
  // caller must test the outer one first.
  if (out.committed) report.committed = *out.committed;
  report.refusal = out.message;
  return report;
}

void switch_settings_scope(screen::JobScreen& js, SettingsScope scope, const SettingHooks& hooks) {
  // Picking the scope already shown leaves the pending text and the note alone.
  if (scope == js.settings_scope) return;
  take_pending_in(js, hooks);
  js.settings_scope = scope;
  js.setting_text_note.reset();
}

void settings_window_contents(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                              const ui::Theme& theme, const ui::ThemeColors& colors, float width,
                              const SettingHooks& hooks) {
  // Vertical spacing is zero for the whole panel and the gaps are drawn as Dummy items. Both ways
  // out of this function have to pop this style.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0});
  // Close is only remembered here and acted on at the end, so text the page reports in this same
  // frame is still committed.
  const bool close = settings_title_row(ctx, look, theme, width);

  ImGui::Dummy({0, spacing(theme)});
  std::vector<ui::SegmentItem> scopes(2);
  scopes[0].label = "This job";
  scopes[0].hover_help = "Change the settings for this job only";
  scopes[1].label = "Shop defaults";
  scopes[1].hover_help = "Change the settings every new job starts with";
  const ui::SegmentedLook seg_look{
      theme.style(ui::StyleName::strong).font,
      ui::Stroke{theme.length(ui::LengthName::stroke_control), colors.field_border}};
  // The scope's enum value doubles as the segment's index, so ThisJob has to stay 0 and
  // ShopDefaults 1, in the order of the labels above.
  const std::size_t picked = static_cast<std::size_t>(js.settings_scope);
  const std::optional<std::size_t> clicked =
      ui::segmented_choice(ctx, look, theme, colors, ui::id("settings scope"), scopes, picked,
                           {true, width, theme.length(ui::LengthName::control_h)}, seg_look);
  if (clicked && *clicked != picked) {
    switch_settings_scope(js, *clicked == 1 ? SettingsScope::ShopDefaults : SettingsScope::ThisJob,
                          hooks);
  }
  // Read after a possible switch, so the rest of this frame already shows the new scope.
  const SettingsScope scope = js.settings_scope;

  ImGui::Dummy({0, spacing(theme)});
  // The string made here lasts until the call ends, long enough for the view that note takes.
  note(look, theme, colors.muted,
       scope == SettingsScope::ThisJob ? std::string(this_job_note) : shop_defaults_note());

  // Only the job's own scope needs an open editor; Shop defaults can still be changed when the job
  // didn't open. This early way out does its own style pop and its own Close.
  if (scope == SettingsScope::ThisJob && !js.editor) {
    ImGui::Dummy({0, spacing(theme)});
    note(look, theme, colors.ink, didnt_open_note);
    ImGui::PopStyleVar();
    if (close) {
      take_pending_in(js, hooks);
      js.settings_panel_open = false;
    }
    return;
  }

  ImGui::Dummy({0, spacing(theme)});
  settings_search_row(ctx, look, theme, colors, width, js.settings_search, scope,
                      js.settings_changed_only);
  // The hook may be unset. It runs before the filter and the page read js, so both see the state
  // it leaves.
  if (hooks.update_carpet_layout) hooks.update_carpet_layout(js);

  SettingsPageContext page;
  page.filter = settings_filter(scope, js.settings_search, js.settings_changed_only, js,
                                ui::shop_group_unfolded(ctx.memory));
  js.settings_shop_fields_showing = page.filter.shop_fields_showing;
  page.js = &js;
  page.scope = scope;
  page.search_text = js.settings_search;
  page.changed_only = js.settings_changed_only;
  page.stored_note = js.setting_text_note;
  // The page scrolls under a rule a gap below the search row, so that a
  // row half scrolled away reads as scrolled, not as a stray line.
  ImGui::Dummy({0, spacing(theme)});
  const ImVec2 rule_at = ImGui::GetCursorScreenPos();
  const float rule = std::max(1.0f, static_cast<float>(colors.stroke_rule));
  ImGui::GetWindowDrawList()->AddLine({rule_at.x, rule_at.y + rule / 2},
                                      {rule_at.x + width, rule_at.y + rule / 2},
                                      ui::im_color(colors.row_border), rule);
  ImGui::Dummy({0, rule});
  // The page lays its own gaps out (8 between rows, 24 above a group, …):
  // the zero vertical spacing holds inside it too.
  if (js.settings_to_seam_rules && !ui::settings_group_unfolded(ctx.memory, seam_rules_group)) {
    ui::store_settings_group_unfolded(ctx.memory, seam_rules_group, true);
  }
  ImGui::BeginChild("settings page", {0, 0}, false, ImGuiWindowFlags_None);
  // A link to a group scrolls to it itself.
  if (std::exchange(js.settings_page_to_top, false) && !js.settings_to_seam_rules) {
    ImGui::SetScrollY(0);
    ctx.request_repaint();  // the scroll moves in the next frame
  }
  // The scrollbar's width is taken off whether or not it shows, so rows don't change width when it
  // appears.
  settings_page(ctx, look, theme, colors, page,
                std::max(0.0f, width - ImGui::GetStyle().ScrollbarSize));
  ImGui::EndChild();
  ImGui::PopStyleVar();

  if (page.clicked_group) {
    // Flips the stored fold after the page is drawn, so the group opens or closes from the next
    // frame on.
    ui::store_settings_group_unfolded(
        ctx.memory, *page.clicked_group,
        !ui::settings_group_unfolded(ctx.memory, *page.clicked_group));
  }
  // Pending text is rebuilt from each frame's report. When the page no longer reports typed text,
  // nothing old is left for Close or a scope switch to commit.
  js.pending_setting_text.reset();
  if (page.typed_text) {
    js.pending_setting_text =
        PendingSettingText{scope, page.typed_text->first, page.typed_text->second};
  }
  if (page.focus_move) {
    if (const std::optional<ui::UiId> to = settings_focus_target(
            page.tab_order, page.focus_move->first, page.focus_move->second)) {
      // This frame's rows are already drawn, so setting_row finds the request the next time it
      // draws that field.
      ctx.memory.store(focus_wanted_id(), *to);
    }
  }
  for (const SettingChange& change : page.changes) {
    // Dropped before the new value is set; otherwise the Close below could commit the older text
    // over it.
    js.pending_setting_text.reset();
    js.setting_text_note.reset();
    set_setting_value(js, scope, change.number, change.value, hooks);
  }
  // Comes last, so the pending text it commits is what this frame's report and changes left.
  if (close) {
    take_pending_in(js, hooks);
    js.settings_panel_open = false;
  }
}

void settings_window(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                     const ui::Theme& theme, ui::ThemeKind kind, const ui::Rect& rect) {
  if (!js.settings_panel_open) return;
  const ui::ThemeColors& colors = theme.colors(kind);
  ImGui::SetCursorScreenPos(
      {rect.left + settings_panel_margin_x, rect.top + settings_panel_margin_y});
  const float width = std::max(0.0f, rect.width() - 2 * settings_panel_margin_x);
  // The outer window has no scrollbar, so the title and search row stay put while the page inside
  // scrolls. The height is at least 1 because BeginChild takes 0 as all the height left.
  ImGui::BeginChild("settings inside",
                    {width, std::max(1.0f, rect.height() - 2 * settings_panel_margin_y)}, false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground);
  settings_window_contents(js, ctx, look, theme, colors, width);
  ImGui::EndChild();
}

float job_settings_button_width(const ui::UiLook& look) {
  // Swaps the normal side padding for this button's own: 32 before the word, where the gear sits,
  // and 10 after it.
  return ui::button_width(look, "Settings") - 2 * ImGui::GetStyle().FramePadding.x + 42;
}

std::array<ImVec2, 32> gear_points(ImVec2 centre) {
  std::array<ImVec2, 32> points{};
  for (int k = 0; k < 32; ++k) {
    // Each run of four points has two on the outer radius and two on the inner, which makes 8
    // teeth. Point 0 lies at (centre.x + 9, centre.y); point 2, at 22.5 degrees, is 6.5 from the
    // centre.
    const float radius = (k % 4 == 0 || k % 4 == 1) ? 9.0f : 6.5f;
    const double angle = k * 2 * std::numbers::pi / 32;
    points[static_cast<std::size_t>(k)] = {centre.x + radius * static_cast<float>(std::cos(angle)),
                                           centre.y + radius * static_cast<float>(std::sin(angle))};
  }
  return points;
}

void paint_settings_gear(ImDrawList& painter, ImVec2 centre, ui::Color ink) {
  const float stroke = ui::stroke_width_for(ink, gear_stroke);
  const std::array<ImVec2, 32> points = gear_points(centre);
  // The closed flag joins point 31 back to point 0, so the outline needs no repeated first point.
  painter.AddPolyline(points.data(), static_cast<int>(points.size()), ui::im_color(ink),
                      ImDrawFlags_Closed, stroke);
  painter.AddCircle(centre, gear_ring_radius, ui::im_color(ink), 16, stroke);
}

bool job_settings_button(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, const ui::Rect& r, bool open) {
  const ui::UiId uid = ui::id("ribbon settings button");
  const ui::Hit hit = ui::hit_area(uid, r);
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  const float radius = theme.length(ui::LengthName::radius_sm);
  // The open fill wins over the hover fill, so an open panel's button looks the same under the
  // pointer.
  if (open) {
    painter.AddRectFilled({r.left, r.top}, {r.right, r.bottom}, ui::im_color(colors.accent_soft),
                          radius);
  } else if (hit.response.hovered) {
    painter.AddRectFilled({r.left, r.top}, {r.right, r.bottom}, ui::im_color(colors.hover), radius);
  }
  const ui::Color ink = open ? colors.accent : colors.ink;
  const float cy = (r.top + r.bottom) / 2;
  paint_settings_gear(painter, {r.left + 17, cy}, ink);
  ImFont* font = look.font(look.text.button);
  // With no font loaded the word is left out, but the gear, the click and the logged name still
  // work.
  if (font) {
    const float h = font->FontSize;
    painter.AddText(font, h, {r.left + 32, std::round(cy - h / 2)}, ui::im_color(ink), "Settings");
  }
  // Draw list calls add no ImGui item, so this still asks about the hit area above. A widget added
  // in between would take its place.
  if (ImGui::IsItemFocused()) {
    const float g = theme.length(ui::LengthName::focus_gap);
    painter.AddRect({r.left - g, r.top - g}, {r.right + g, r.bottom + g},
                    ui::im_color(colors.accent), radius, 0,
                    theme.length(ui::LengthName::focus_ring));
  }
  ui::AccessState state;
  state.selected = open;
  ctx.log_node(uid, ui::AccessRole::button, "Settings", r, state);
  ui::with_hover_help_and_key(
      ctx, hit.response, open ? "Close the settings" : "Change this job's and the shop's settings",
      ui::shortcut_text(ui::ctrl_mod, ui::Key::comma),
      ui::style_font(look, theme, ui::StyleName::small));
  // A double click counts as a press too. The button only reports it; opening or closing the panel
  // is up to the caller.
  return hit.response.clicked || hit.double_clicked;
}

}  // namespace plyfold::app::settings
