/*
 * Draws the ribbon's panel for one frame and then acts on what was clicked. The fold state is
 * settled first, the backgrounds and rules are painted, the tab row is drawn over them and reports
 * its clicks, and the groups of the tab in force give back a command. Only after all drawing do
 * the clicks change the job screen, so one frame never mixes two states. The tab in force, the
 * dropped tab (255 for none) and the fold choice live in the job screen and carry over to the next
 * frame.
 */
#include "app/commands/ribbon_panel.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/commands/panel_chrome.hpp"
#include "app/commands/ribbon_tabs.hpp"
#include "app/commands/run_command.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/shop/settings_file.hpp"
#include "app/shop/view_file.hpp"
#include "app/store/files/shop_file_path.hpp"
#include "app/ui/core/backdrops.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::commands {

namespace {

constexpr float strip_height = 30;
// Tabs stand on the strip's bottom edge, so 4 of its 30 units stay free above them.
constexpr float tab_height = 26;

// A left of zero or more replaces the centring across; any negative value asks for it. The height
// is centred either way.
void centred_text(ImDrawList& painter, ImFont* font, const ui::Rect& r, ui::Color ink,
                  std::string_view text, float left = -1) {
  if (font == nullptr) return;
  const ImVec2 size = ui::panel::text_extent(font, text);
  const float x = left >= 0 ? left : (r.left + r.right - size.x) / 2;
  // The end is passed along because a string_view need not end in a null character.
  painter.AddText(font, font->FontSize, {x, (r.top + r.bottom - size.y) / 2}, ui::im_color(ink),
                  text.data(), text.data() + text.size());
}

void hover_box(ImDrawList& painter, const commands::RibbonLook& look, const ui::Rect& r) {
  // The qualified name is needed: unqualified, lookup would stop at this three-argument function
  // and hide the shared one.
  app::commands::hover_box(painter, look.theme, look.colors, r);
}

bool back_to_jobs_button(ui::FrameContext& ctx, const commands::RibbonLook& look, float x,
                         float top, float help_top) {
  const std::string_view caption = "Jobs";
  // ribbon_tab_row repeats this sum to place the first tab, so change both together or the tabs
  // will overlap the button or drift from it.
  const float w = ui::panel::text_extent(look.body, caption).x + 24 + 10;
  const ui::Rect r{x, top, x + w, top + tab_height};
  const ui::UiId uid = ui::id("ribbon jobs button");
  const ui::Hit hit = ui::hit_area(uid, r);
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  if (hit.response.hovered) hover_box(painter, look, r);
  const float mid = (r.top + r.bottom) / 2;
  // Three points of an arrowhead with its tip on the left, 5 wide and 10 high. PathStroke draws
  // the path and empties it, ready for the next user of the draw list.
  for (const ImVec2 p :
       {ImVec2{x + 14.5f, mid - 5}, ImVec2{x + 9.5f, mid}, ImVec2{x + 14.5f, mid + 5}}) {
    painter.PathLineTo(p);
  }
  painter.PathStroke(ui::im_color(look.colors.accent), 0, 1.75f);
  centred_text(painter, look.body, r, look.colors.accent, caption, x + 22);
  ctx.log_node(uid, ui::AccessRole::button, std::string(caption), r);
  ui::with_hover_help_under(
      ctx, hit.response,
      "Go back to the list of jobs (" + ui::shortcut_text(ui::Mods{.ctrl = true}, ui::Key::o) + ")",
      help_top, look.small);
  // Either kind of click counts, so a press reported as a double click is not lost.
  return hit.response.clicked || hit.double_clicked;
}

bool ribbon_fold_button(ui::FrameContext& ctx, const commands::RibbonLook& look, const ui::Rect& r,
                        bool folded, float help_top) {
  const ui::UiId uid = ui::id("ribbon fold button");
  const ui::Hit hit = ui::hit_area(uid, r);
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  if (hit.response.hovered) {
    hover_box(painter, look, r);
    ctx.cursor = ui::CursorShape::hand;
  }
  const ui::Color ink = hit.response.hovered ? look.colors.ink : look.colors.muted;
  const float cx = (r.left + r.right) / 2;
  const float cy = (r.top + r.bottom) / 2;
  // The arrow points the way the buttons will go: down to bring them back, up to put them away.
  paint_chevron(painter, {cx, cy}, 10, folded ? Pointing::down : Pointing::up, ink);
  ctx.log_node(uid, ui::AccessRole::button, folded ? "Show the ribbon" : "Hide the ribbon", r);
  ui::with_hover_help_under(
      ctx, hit.response,
      folded ? "Show the ribbon's buttons under its tabs again (or double-click a tab)"
             : "Hide the ribbon's buttons: more room for the plan. A click on a tab shows them "
               "over the plan (or double-click a tab)",
      help_top, look.small);
  return hit.response.clicked || hit.double_clicked;
}

bool settings_button(ui::FrameContext& ctx, const commands::RibbonLook& look, const ui::Rect& r,
                     bool open, float help_top) {
  const ui::UiId uid = ui::id("ribbon settings button");
  const ui::Hit hit = ui::hit_area(uid, r);
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  // The open state is tested first, so the soft accent fill stays while the pointer is over the
  // button.
  if (open) {
    painter.AddRectFilled({r.left, r.top}, {r.right, r.bottom},
                          ui::im_color(look.colors.accent_soft),
                          look.theme.length(ui::LengthName::radius_sm));
  } else if (hit.response.hovered) {
    hover_box(painter, look, r);
  }
  // A small wheel before the word.
  const float cy = (r.top + r.bottom) / 2;
  // The wheel reaches from 9.5 to 18.5 from the left, which keeps it clear of the word at 24.
  painter.AddCircle({r.left + 14, cy}, 4.5f, ui::im_color(look.colors.ink), 12, 1.5f);
  painter.AddCircleFilled({r.left + 14, cy}, 1.5f, ui::im_color(look.colors.ink));
  centred_text(painter, look.body, r, look.colors.ink, "Settings", r.left + 24);
  ui::AccessState state;
  state.selected = open;
  ctx.log_node(uid, ui::AccessRole::button, "Settings", r, state);
  ui::with_hover_help_under(
      ctx, hit.response, open ? "Close the settings" : "Change this job's and the shop's settings",
      help_top, look.small);
  return hit.response.clicked || hit.double_clicked;
}

// One tab of the strip from x: its caption, its selected look joined to
// the band below, its hover help; where it ends and how it was clicked.
struct TabHit {
  float right = 0;
  bool clicked = false;
  bool double_clicked = false;
};
TabHit ribbon_tab_button(ui::FrameContext& ctx, const commands::RibbonLook& look, ImFont* strong,
                         float x, float top, float help_top, std::uint8_t i, bool selected,
                         bool folded) {
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  const float line = static_cast<float>(look.colors.stroke_rule);
  const auto ribbon_tab = static_cast<commands::RibbonTab>(i);
  const std::string_view caption = commands::ribbon_tab_name(ribbon_tab);
  // Measured in the body font even though a selected tab is written in the strong one, so choosing
  // a tab never shifts those after it.
  const float w = ui::panel::text_extent(look.body, caption).x + 28;
  const ui::Rect r{x, top, x + w, top + tab_height};
  const ui::UiId uid = ui::id("ribbon tab", static_cast<std::uint64_t>(i));
  const ui::Hit hit = ui::hit_area(uid, r);
  if (selected) {
    // The fill reaches one line width below the tab and so covers the strip's bottom rule there.
    // This works only because ribbon_panel paints that rule before the tabs.
    painter.AddRectFilled({r.left, r.top}, {r.right, r.bottom + line},
                          ui::im_color(look.colors.panel));
    if (line > 0) {
      const ImU32 border = ui::im_color(look.colors.border);
      const float h = line / 2;
      // Left, top and right sides only; the open foot joins the tab to the band. The half-width
      // inset keeps the lines inside the rectangle.
      painter.AddLine({r.left + h, r.bottom + line}, {r.left + h, r.top + h}, border, line);
      painter.AddLine({r.left, r.top + h}, {r.right, r.top + h}, border, line);
      painter.AddLine({r.right - h, r.top + h}, {r.right - h, r.bottom + line}, border, line);
    }
  }
  const ui::Color ink = selected || hit.response.hovered ? look.colors.ink : look.colors.muted;
  centred_text(painter, selected && strong != nullptr ? strong : look.body, r, ink, caption);
  ui::AccessState state;
  state.selected = selected;
  ctx.log_node(uid, ui::AccessRole::segment, std::string(caption), r, state);
  std::string hover(commands::ribbon_tab_hint(ribbon_tab));
  hover += folded ? "\nIts buttons show over the plan. A double click shows the ribbon again."
                  : "\nA double click hides the ribbon's buttons: more room for the plan.";
  ui::with_hover_help_under(ctx, hit.response, hover, help_top, look.small);
  return {r.right, hit.response.clicked, hit.double_clicked};
}

}  // namespace

// A stored choice wins over the screen's size. Without one, a height of 899 folds the ribbon and
// 900 shows it.
bool ribbon_is_folded(screen::RibbonFold fold, float screen_height) {
  if (fold == screen::RibbonFold::folded) return true;
  if (fold == screen::RibbonFold::shown) return false;
  return screen_height < 900;
}

// Draws the strip from both ends, the jobs button and tabs from the left and the settings and fold
// buttons from the right, and only reports clicks. Nothing here checks that the two ends do not
// meet in a narrow row.
TabRowReport ribbon_tab_row(ui::FrameContext& ctx, const commands::RibbonLook& look, ImFont* strong,
                            ui::Rect row, float help_top, std::uint8_t tab, std::uint8_t drop,
                            bool folded, bool settings_open,
                            const commands::SettingsButtonPart& settings_part) {
  TabRowReport report;
  const float top = row.bottom - tab_height;
  float x = row.left;
  if (back_to_jobs_button(ctx, look, x, top, help_top)) report.back_asked = true;
  // The jobs button's own width again, plus a gap of 8.
  x += ui::panel::text_extent(look.body, "Jobs").x + 24 + 10 + 8;

  for (std::uint8_t i = 0; i < 5; ++i) {
    // While folded, a tab looks selected only as long as its buttons are dropped, so with 255 in
    // drop none does.
    const bool selected = folded ? (i == tab && i == drop) : i == tab;
    const TabHit hit = ribbon_tab_button(ctx, look, strong, x, top, help_top, i, selected, folded);
    // Both fields may be set in one frame; ribbon_panel looks at the double click first.
    if (hit.double_clicked) report.tab_double_clicked = i;
    if (hit.clicked) report.tab_clicked = i;
    x = hit.right;
  }

  // The right end, from the right: Settings, 4 points, the fold button.
  const bool own_button = settings_part.width && settings_part.draw;
  const float settings_w = own_button ? settings_part.width()
                                      : ui::panel::text_extent(look.body, "Settings").x + 24 + 10;
  const float settings_h =
      own_button ? look.theme.length(ui::LengthName::control_h_sm)
                 : std::max(look.theme.length(ui::LengthName::control_h_sm), tab_height);
  const ui::Rect settings{row.right - settings_w, row.bottom - settings_h, row.right, row.bottom};
  const bool settings_clicked = own_button
                                    ? settings_part.draw(ctx, settings, settings_open)
                                    : settings_button(ctx, look, settings, settings_open, help_top);
  if (settings_clicked) report.settings_clicked = true;
  // With the row ending at 1000 and a settings button 80 wide, settings starts at 920 and the fold
  // button covers 890 to 916.
  const ui::Rect fold{settings.left - 4 - 26, top, settings.left - 4, top + tab_height};
  if (ribbon_fold_button(ctx, look, fold, folded, help_top)) report.fold_clicked = true;
  return report;
}

// Records an outright choice, after which the screen's height no longer decides. It also closes
// any dropped tab. Without a view folder the choice is kept in the job screen but not saved.
void set_ribbon_folded(screen::JobScreen& js, bool folded, const ui::RepaintHandle& repaint) {
  js.ribbon_folded = folded ? screen::RibbonFold::folded : screen::RibbonFold::shown;
  js.ribbon_drop = 255;
  if (!js.view_folder) return;
  js.ribbon_fold_save.save(store::shop_file_in(*js.view_folder, shop::settings_file_name), folded,
                           repaint);
}

void ribbon_panel(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                  commands::CommandHost& host) {
  const ui::ThemeColors& colors = args.theme.colors(args.kind);
  // With the widgets' look, so that tick boxes and drop-down lists show.
  const commands::RibbonLook look = commands::ribbon_look(args.look, args.theme, colors);
  const ui::Rect& r = args.rect;
  // Taken once and used for all that follows, so a toggle reverses what is on screen. On a screen
  // 800 high with no stored choice this is true, and a click on the fold button stores shown.
  const bool folded = ribbon_is_folded(js.ribbon_folded, ctx.screen.height());
  js.ribbon_rect = r;
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  const float line = static_cast<float>(colors.stroke_rule);
  // The lower bound of the two keeps the strip inside a panel less than 30 high.
  painter.AddRectFilled({r.left, r.top}, {r.right, std::min(r.bottom, r.top + strip_height)},
                        ui::im_color(colors.hover));
  if (!folded) {
    ui::fill_or_hand_over(ctx, painter, {r.left, r.top + strip_height, r.right, r.bottom},
                          colors.panel);
    if (line > 0) {
      const float y = r.top + strip_height - line / 2;
      painter.AddLine({r.left, y}, {r.right, y}, ui::im_color(colors.border), line);
    }
  }
  if (line > 0) {
    const float y = r.bottom - line / 2;
    painter.AddLine({r.left, y}, {r.right, y}, ui::im_color(colors.border), line);
  }

  // The panel's bottom goes in as the height for hover help, so the tabs' help opens below the
  // buttons too and does not cover them.
  const TabRowReport report = ribbon_tab_row(
      ctx, look, ui::style_font(args.look, args.theme, ui::StyleName::strong),
      {r.left + 10, r.top, r.right - 10, r.top + strip_height}, r.bottom, js.ribbon_tab,
      js.ribbon_drop, folded, js.settings_panel_open, host.settings_button_part(args));
  std::optional<commands::Command> command;
  if (!folded) {
    // A stored tab number above 4 is brought down to the last tab before the cast.
    const std::vector<commands::RibbonGroup> groups = commands::ribbon_tabs(
        js, ctx, host, static_cast<commands::RibbonTab>(std::min<std::uint8_t>(js.ribbon_tab, 4)));
    command = commands::ribbon_groups_row(
        ctx, look, groups, {r.left + 10, r.top + strip_height, r.right - 10, r.bottom});
  }

  // The double click must be tested first: it selects the tab and toggles the fold, and treating
  // it as a single click would only drop or close the tab. Storing the fold also closes a drop
  // that an earlier click opened.
  if (report.tab_double_clicked) {
    js.ribbon_tab = *report.tab_double_clicked;
    set_ribbon_folded(js, !folded, ctx.repaint_handle);
  } else if (report.tab_clicked) {
    // A second click on the dropped tab closes it: with 2 dropped, a click on 2 gives 255 and a
    // click on 3 gives 3. While the ribbon is shown the drop is left alone.
    if (folded) js.ribbon_drop = js.ribbon_drop == *report.tab_clicked ? 255 : *report.tab_clicked;
    js.ribbon_tab = *report.tab_clicked;
  }
  // The value comes from the frame's fold state, not the one just stored, so together with a
  // double click on a tab it stores the same choice again instead of undoing it.
  if (report.fold_clicked) set_ribbon_folded(js, !folded, ctx.repaint_handle);
  if (report.settings_clicked) host.toggle_job_settings(js);
  if (report.back_asked) screen::request_leave(js, ctx, screen::LeaveIntent::back_to_jobs());
  // Run last, since a command may change the very job screen that the tabs and groups were drawn
  // from.
  if (command) {
    js.command_ran = true;
    commands::run_command(js, ctx, host, *command);
  }
}

}  // namespace plyfold::app::commands
