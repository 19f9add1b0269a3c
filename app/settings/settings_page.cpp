/*
 * Draws the settings page from top to bottom: settings_page asks the filter which groups to show,
 * and each open group calls the function that draws its rows. Fixed rows act on JobScreen
 * themselves: the quoting program and shop details go to the shared store when there is one,
 * otherwise to the local settings file, and a failed save shows a toast instead of the status
 * message. Folder and logo picks are only noted in js.requests. Numbered rows save nothing; their
 * changes, typed text and focus moves are left in SettingsPageContext. Drawing order matters
 * throughout, because ImGui's cursor and last item carry over from one step to the next.
 */
#include "app/settings/settings_page.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/os/graphics_record.hpp"
#include "app/os/platform_words.hpp"
#include "app/os/product_name.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/settings/settings_look.hpp"
#include "app/settings/settings_window.hpp"
#include "app/shop/logo_file.hpp"
#include "app/shop/shop_saves.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/fields/entry_fields.hpp"
#include "app/ui/fields/folder_card.hpp"
#include "app/ui/fields/text_size.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/controls.hpp"
#include "base/sentence.hpp"
#include "base/text.hpp"
#include "job/derived/number_words.hpp"
#include "job/settings.hpp"

namespace plyfold::app::settings {

namespace {

constexpr std::string_view quoting_sample_line =
    "With Sample Quotes typed here, the Quote step reads: Type these into Sample Quotes";

// Rounds any theme length to 1/32 of a point, the same step spacing() uses, so heights from either
// add up without float drift. For example 6.02 * 32 = 192.64, which rounds to 193 and gives
// 6.03125.
float gap(const ui::Theme& theme, ui::LengthName name) {
  return std::round(theme.length(name) * 32) / 32;
}
float small_gap(const ui::Theme& theme) { return gap(theme, ui::LengthName::space_1); }
float section_gap(const ui::Theme& theme) { return gap(theme, ui::LengthName::space_4); }

// The Dummy is an ImGui item of its own, so the style's item spacing comes on top of this height.
// It also becomes the last item: read a row's last-item response before calling this.
void space(float height) { ImGui::Dummy({0, height}); }

// A row's name in the label style, with its hover.
void row_label(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
               std::string_view text, std::string_view help) {
  // Passed as begin and end pointers because a string_view need not end in a null character.
  ui::text_unformatted(text.data(), text.data() + text.size());
  const ui::UiId label = ui::id("settings label", text);
  // Has to follow the text directly, as it answers for whichever item ImGui drew last.
  const ui::Response r = ui::last_item_response(label);
  ctx.log_node(label, ui::AccessRole::label, std::string(text), r.rect);
  if (!help.empty())
    ui::with_hover_help(ctx, r, help, ui::style_font(look, theme, ui::StyleName::small));
}

// A group's header; true when the group is drawn open.
bool group_header(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                  const ui::ThemeColors& colors, SettingsPageContext& page,
                  std::string_view title) {
  space(24);
  // A search or the Changed chip forces every listed group open, so a match can't hide under a
  // folded header. The fold state in memory is only read here, so the old folds return when the
  // filter is cleared.
  const bool open = page.filter.filtering || ui::settings_group_unfolded(ctx.memory, title);
  const bool clicked = ui::fold_section_header(
      ctx, look, theme, colors, ui::id("settings group", title), title, std::nullopt, title, open,
      {"Show this group's settings", "Hide this group's settings"});
  // The click is handed out by title and open keeps its value, so this frame still draws the group
  // as it was. While filtering a click is dropped, since the group is forced open and folding it
  // would show no effect.
  if (clicked && !page.filter.filtering) page.clicked_group = std::string(title);
  if (open) space(8);
  return open;
}

// The page scrolled so that `top` (a height down its contents) stands at
// its top, or as near as the page's length lets it: true once it stands
// there. A page drawn for the first time has no length yet, so it is
// asked for and looked at again in the next frame.
bool scrolled_to(float top) {
  // A group near the end can't reach the top of the view, so the target is capped at the furthest
  // scroll. With top at 900 and a furthest scroll of 600, standing at 600 counts as arrived;
  // without the cap the request would never be met.
  const float want = std::min(top, ImGui::GetScrollMaxY());
  // Within one point is close enough, because ImGui may round the scroll position. An appearing
  // window is never counted as arrived: its furthest scroll may still be 0, which would make any
  // target look reached.
  if (!ImGui::IsWindowAppearing() && std::abs(ImGui::GetScrollY() - want) < 1) return true;
  // ImGui applies this when the window next begins, so the result can't be checked in the same
  // frame and the caller has to ask again.
  ImGui::SetScrollY(top);
  return false;
}

void note_under(const ui::UiLook& look, const ui::Theme& theme, const ui::ThemeColors& colors,
                std::string_view text) {
  space(small_gap(theme));
  settings_note_line(look, theme, colors, text);
}

// Draws the field and saves what was committed. A refusal by the shared store leaves the old
// program in place, while a failed write to the local file keeps the new one for this session.
// With neither a store nor a local path the value lives in JobScreen alone.
void quoting_program_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, screen::JobScreen& js, float width) {
  row_label(ctx, look, theme, quoting_program_label, quoting_program_help);
  space(2);
  settings_note_line(look, theme, colors, quoting_sample_line);
  space(spacing(theme));
  const ui::TypedFieldOutcome<std::string> out =
      ui::plain_text_entry_field(ctx, look, colors, ui::id("quoting-program"),
                                 js.quoting_program.value_or(""), {width, 0, false});
  ui::with_hover_help(ctx, out.response, quoting_program_help,
                      ui::style_font(look, theme, ui::StyleName::small));
  if (!out.committed) return;
  // Blanks alone count as no program: typing "  " trims to nothing and becomes nullopt, the same
  // state as never having set one.
  const std::string_view trimmed = base::trim(*out.committed);
  const std::optional<std::string> program =
      trimmed.empty() ? std::nullopt : std::optional<std::string>(trimmed);
  // Leaving the field with the same text, or with only outer blanks added, ends here and causes no
  // write and no message.
  if (program == js.quoting_program) return;
  if (js.store) {
    // Raised before the save is tried, so a refused save raises it too.
    js.requests.store_changed = true;
    if (const std::optional<std::string> refused = shop::save_quoting_program(*js.store, program)) {
      screen::show_toast(js, *refused);
      return;
    }
    // Read back from the store instead of copied from program, so the page shows what the store
    // holds after the save.
    js.quoting_program = js.store->quoting_program;
  } else {
    // Set before the file is written, because the toast below promises that the value holds until
    // the program closes even when the write fails.
    js.quoting_program = program;
    if (js.local_settings_path) {
      // A true result means the write failed, here and for set_check_for_updates below.
      if (shop::set_quoting_program(*js.local_settings_path, program, local_save_of(js))) {
        screen::show_toast(js, "The quoting program wasn't saved: it holds until " +
                                   std::string(os::kProductName) +
                                   " closes. Check the disk has room, then type it again.");
        return;
      }
    }
  }
  js.message_text = js.quoting_program
                        ? "Quoting program: " + base::sentence_path(*js.quoting_program) + "."
                        : std::string(
                              "Quoting program taken off: the Quote step says \"your "
                              "quote\".");
  js.message_stays = false;
}

// Saves the shop's hard surface waste and lays the carpet out again. The change is made on a copy
// of the shop settings, so when the save fails this function has altered nothing and returns
// before the layout and the message.
void hard_waste(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                const ui::ThemeColors& colors, screen::JobScreen& js, float width) {
  const std::optional<std::uint16_t> held = js.shop_settings.hard_waste_tenths;
  const HardWasteReport report = hard_waste_row(ctx, look, theme, colors, width, held);
  // Two optionals are nested here: the outer one is empty when nothing was committed in this
  // frame, the inner one when the value was taken off. So an outer value holding nullopt is a real
  // change if a waste was held, and nothing to do if none was.
  if (!report.committed || *report.committed == held) return;
  job::Settings next = js.shop_settings;
  next.hard_waste_tenths = *report.committed;
  if (!save_shop_setting(js, next, live_setting_hooks())) return;
  // Comes after the save so that the new layout is worked out from the saved settings.
  screen::update_carpet_layout(js);
  js.message_text = *report.committed ? "Shop default: hard surface waste " +
                                            job::tenths_as_percent(**report.committed)
                                      : std::string("Shop default: hard surface waste taken off");
  js.message_stays = false;
}

// Unlike the quoting program, this setting never goes to the shared store: it belongs to this
// computer's settings file. The new value is taken into JobScreen first and stays there when the
// write fails, as the toast says. Without a local path the write is skipped and the normal message
// still appears.
void update_check(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                  const ui::ThemeColors& colors, screen::JobScreen& js, float width) {
  bool flag = js.check_for_updates;
  const UpdateCheckReport report = update_check_row(ctx, look, theme, colors, width, flag);
  if (report.value == js.check_for_updates) return;
  js.check_for_updates = report.value;
  if (js.local_settings_path &&
      shop::set_check_for_updates(*js.local_settings_path, report.value, local_save_of(js))) {
    screen::show_toast(js, "The update check setting wasn't saved: it holds until " +
                               std::string(os::kProductName) +
                               " closes. Check the disk has room, then set it again.");
    return;
  }
  js.message_text = report.value
                        ? "Update check on: Plyfold Pro asks for a newer version at launch."
                        : "Update check off.";
  js.message_stays = false;
}

// Draws both folder rows. Nothing is moved or opened here: each click leaves a code in
// folder_request, where 0 changes the jobs folder, 1 picks a shared folder, 2 goes back to this
// computer and 3 gives up a blocked move. The codes must keep matching whoever reads the request.
void folders(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
             const ui::ThemeColors& colors, screen::JobScreen& js) {
  row_label(ctx, look, theme, jobs_folder_label, jobs_folder_help);
  space(2);
  settings_note_line(look, theme, colors, js.jobs_folder.string());
  if (ui::change_folder_button(ctx, look, theme, ui::id("settings change jobs folder")).clicked) {
    js.requests.folder_request = 0;
  }
  if (js.move_out_of_reach) {
    // A move whose new folder never came back blocks every later choice:
    // this is the way out.
    space(spacing(theme));
    settings_note_line(look, theme, colors,
                       "The last move of the jobs folder, to " + *js.move_out_of_reach +
                           ", can't go on: that folder can't be reached.");
    space(spacing(theme));
    const ui::Response give_up = ui::with_hover_help(
        ctx, ui::text_button(ctx, look, ui::id("settings give up move"), "Give up the move..."),
        "Stop waiting for that folder and keep the jobs folder as it is",
        ui::style_font(look, theme, ui::StyleName::small));
    if (give_up.clicked) js.requests.folder_request = 3;
  }

  space(section_gap(theme));
  row_label(ctx, look, theme, shop_files_label, shop_files_help);
  space(2);
  settings_note_line(look, theme, colors, shop_files_help);
  space(spacing(theme));
  std::vector<ui::SegmentItem> items(2);
  items[0].label = "This computer";
  items[0].hover_help = "Keep the products and shop settings on this computer";
  items[1].label = "Shared folder";
  items[1].hover_help =
      "Pick a folder every desk in the shop uses for the products and shop settings";
  // The selected segment follows whether a store is open, not the last click. After a click on
  // "Shared folder" the control therefore stays on "This computer" until js.store is really set.
  const std::size_t picked = js.store ? 1 : 0;
  const ui::SegmentedLook seg_look{
      theme.style(ui::StyleName::strong).font,
      ui::Stroke{theme.length(ui::LengthName::stroke_control), colors.field_border}};
  const std::optional<std::size_t> clicked =
      ui::segmented_choice(ctx, look, theme, colors, ui::id("settings shop files"), items, picked,
                           {false, 0, theme.length(ui::LengthName::control_h)}, seg_look);
  // Clicking the segment already selected asks for nothing; that is why a different shared folder
  // has its own button further down. With a store open, segment 0 sends request 2 and segment 1 is
  // ignored.
  if (clicked && *clicked != picked) js.requests.folder_request = *clicked == 1 ? 1 : 2;
  // The rest reads through js.store, so it is drawn only when there is one.
  if (!js.store) return;
  space(spacing(theme));
  settings_note_line(look, theme, colors, js.store->shared_folder.string());
  if (const std::optional<std::string> note = shop::shop_store_short_notice(*js.store)) {
    note_under(look, theme, colors, *note);
  }
  space(spacing(theme));
  const ui::Response another = ui::with_hover_help(
      ctx, ui::text_button(ctx, look, ui::id("settings pick shared"), "Pick another..."),
      "Pick another shared folder", ui::style_font(look, theme, ui::StyleName::small));
  if (another.clicked) js.requests.folder_request = 1;
}

// Draws the matched rows of one group and collects their results in the page's out-slots. It runs
// once for each open group in the same frame, so the lists are appended to, never cleared, and
// tab_order ends up in the order the fields stand on the page.
void numbered_group(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, SettingsPageContext& page,
                    std::string_view group, float width) {
  bool first = true;
  for (const MatchedRow& row : page.filter.matched_rows) {
    if (setting_group(row.number) != group) continue;
    if (!first) space(8);
    // The gap goes before every row but the group's first drawn one, so rows skipped for belonging
    // to another group leave no empty space.
    first = false;
    const ui::UiId field = setting_field_id(page.scope, row.number);
    const bool focused = ctx.focused == field;
    const SettingRowReport report = setting_row(ctx, look, theme, colors, width, row.number,
                                                row.state, page.scope, focused, field);
    // A change carries the new value and a reset carries nullopt. Should one row report both, the
    // reset is the later entry.
    if (report.control.change) page.changes.push_back({row.number, report.control.change});
    if (report.reset) page.changes.push_back({row.number, std::nullopt});
    // A refusal from the control in this frame takes the place of the stored note, so a row never
    // shows two. The scope is compared as well as the number, because the same number exists in
    // both scopes.
    if (!report.control.refusal && page.stored_note && page.stored_note->scope == page.scope &&
        page.stored_note->number == row.number) {
      note_under(look, theme, colors, page.stored_note->text);
    }
    if (report.control.typed_text) page.typed_text = {row.number, *report.control.typed_text};
    // Yes-or-no settings have no typed field, so they are left out of the order that moves between
    // fields.
    if (!std::holds_alternative<bool>(row.state.value)) page.tab_order.push_back(field);
    if (report.control.focus_move != FocusMove::none) {
      page.focus_move = {field, report.control.focus_move};
    }
  }
}

// Shows the graphics line and, for a start on OpenGL or software, a button to try again. It reads
// js.graphics without a check, so the caller must make sure it is set. Once retry_mark is set the
// note takes the button's place.
void graphics_line_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, screen::JobScreen& js) {
  os::GraphicsInfo& graphics = *js.graphics;
  // Under its own heading the line's leading break would only add a gap.
  const std::string words = os::graphics_line(graphics);
  settings_note_line(look, theme, colors, base::trim(words));
  const ui::UiId line = ui::id("settings graphics line");
  ui::with_hover_help(ctx, ui::last_item_response(line), os::platform_words.graphics_hover,
                      ui::style_font(look, theme, ui::StyleName::small));
  if (graphics.retry_mark) {
    space(spacing(theme));
    settings_note_line(look, theme, colors, os::platform_words.graphics_retry_note);
    return;
  }
  if (!graphics.opengl_or_software()) return;
  space(spacing(theme));
  const ui::Response retry = ui::with_hover_help(
      ctx, ui::text_button(ctx, look, ui::id("settings retry graphics"), "Retry graphics"),
      "Try the graphics again, best first, the next time Plyfold Pro starts",
      ui::style_font(look, theme, ui::StyleName::small));
  if (!retry.clicked) return;
  if (graphics.graphics_txt) {
    std::error_code ec;
    // A file that is already gone is no error for remove, so only a real failure to delete it sets
    // ec. In that case retry_mark stays off and the button remains for another try.
    std::filesystem::remove(*graphics.graphics_txt, ec);
    if (ec) {
      screen::show_toast(js, "The graphics " + std::string(os::kProductName) +
                                 " keeps couldn't be forgotten: it starts with the same ones "
                                 "next time.");
      return;
    }
  }
  graphics.retry_mark = true;
  js.message_text = "Graphics: the next start tries them all again, best first.";
  js.message_stays = false;
}

// Draws the shop's details and its logo. The four text fields feed one shared save, so fields
// committed in the same frame are written together. In the store and local file cases a failed
// save leaves js.shop_details as it was.
void your_shop(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
               const ui::ThemeColors& colors, screen::JobScreen& js, float width) {
  struct Field {
    std::string_view label;
    std::string_view id;
    // A pointer to member lets one loop read and write all four texts; a new detail needs only a
    // new entry in the array and its size.
    std::string shop::ShopDetails::*text;
  };
  constexpr std::array<Field, 4> fields{{
      {"Shop name", "shop-name", &shop::ShopDetails::shop_name},
      {"Phone", "shop-phone", &shop::ShopDetails::shop_phone},
      {"Address", "shop-address", &shop::ShopDetails::shop_address},
      {"Email or website", "shop-web", &shop::ShopDetails::shop_web},
  }};
  // Edits gather in a copy while the fields go on reading js.shop_details, so a failed save has
  // nothing to roll back.
  shop::ShopDetails working = js.shop_details;
  bool handed_back = false;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) space(8);
    row_label(ctx, look, theme, fields[i].label, "");
    space(small_gap(theme));
    const ui::TypedFieldOutcome<std::string> out =
        ui::plain_text_entry_field(ctx, look, colors, ui::id(fields[i].id),
                                   js.shop_details.*fields[i].text, {width, 0, false});
    if (out.committed) {
      working.*fields[i].text = *out.committed;
      handed_back = true;
    }
  }
  if (handed_back) {
    const shop::ShopDetails next = shop::trimmed_shop_details(working);
    // Both sides are trimmed before comparing, so adding a blank at the end of the phone number
    // causes no save.
    if (next != shop::trimmed_shop_details(js.shop_details)) {
      if (js.store) {
        js.requests.store_changed = true;
        if (const std::optional<std::string> refused = shop::save_shop_details(*js.store, next)) {
          screen::show_toast(js, *refused);
        } else {
          js.shop_details = js.store->details;
        }
      } else if (js.local_settings_path) {
        // Only the text changed here goes into the file: another window's
        // details stay, and this one takes them.
        auto saved = shop::save_local_details(*js.local_settings_path, js.shop_details, next,
                                              local_save_of(js));
        if (!saved) {
          screen::show_toast(js, saved.error());
        } else {
          js.shop_details = std::move(*saved);
        }
      } else {
        js.shop_details = next;
      }
    }
  }
  space(8);
  row_label(ctx, look, theme, "Logo", "");
  space(small_gap(theme));
  if (js.logo) {
    // The picture is drawn once the page pictures reach the window.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float w = std::min(width, 160.0f);
    ImGui::GetWindowDrawList()->AddRect({at.x, at.y}, {at.x + w, at.y + 48},
                                        ui::im_color(colors.field_border));
    ImGui::Dummy({w, 48});
    space(spacing(theme));
  }
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.ink));
  ImGui::BeginGroup();
  const ui::Response pick =
      ui::text_button(ctx, look, ui::id("settings logo pick"), "Pick a picture...");
  bool remove = false;
  if (js.logo) {
    ImGui::SameLine();
    remove = ui::text_button(ctx, look, ui::id("settings logo remove"), "Remove logo").clicked;
  }
  ImGui::EndGroup();
  ImGui::PopStyleColor();
  if (pick.clicked) js.requests.logo_pick_request = true;
  if (!remove) return;
  // JobScreen lets go of the logo only after the store or the folder has dropped it. Each failure
  // returns early, so the page keeps showing a logo that is still saved. With neither a store nor
  // a local path it is just released.
  if (js.store) {
    js.requests.store_changed = true;
    if (const std::optional<std::string> refused =
            shop::update_shop_logo(*js.store, std::nullopt)) {
      screen::show_toast(js, *refused);
      return;
    }
  } else if (js.local_settings_path) {
    if (const std::optional<std::string> failed =
            shop::remove_logo(shop::containing_folder(*js.local_settings_path))) {
      screen::show_toast(js, *failed);
      return;
    }
  }
  js.logo = nullptr;
}

}  // namespace

// The scope is part of the id, so the same setting in "Shop defaults" and in "This job" is two
// separate fields and shares no focus between them.
ui::UiId setting_field_id(SettingsScope scope, std::uint8_t number) {
  return ui::id("setting", static_cast<std::int64_t>(scope), setting_label(number));
}

void settings_note_line(const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, std::string_view text) {
  ImGui::PushFont(ui::style_font(look, theme, ui::StyleName::small));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.muted));
  // Zero makes ImGui wrap at the right edge of the window's content, so no width has to be passed
  // in. Each push here needs its pop below, in reverse order.
  ImGui::PushTextWrapPos(0);
  ui::text_unformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  ImGui::PopFont();
}

void dark_mode_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                   const ui::ThemeColors& colors) {
  // The tick box works on a local copy, and only a real change is turned into a theme preference.
  // This frame goes on in its old colors.
  bool dark = ctx.dark;
  const ui::Response r =
      ui::checkbox(ctx, look, theme, colors, ui::id("settings dark mode"), dark, dark_mode_label,
                   dark_mode_label, theme.length(ui::LengthName::row_h));
  ui::with_hover_help(ctx, r, dark_mode_help, ui::style_font(look, theme, ui::StyleName::small));
  space(2);
  settings_note_line(look, theme, colors, dark_mode_help);
  if (r.changed) {
    ctx.theme_preference = dark ? ui::ThemePreference::dark : ui::ThemePreference::light;
  }
}

void settings_page(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                   const ui::ThemeColors& colors, SettingsPageContext& page, float width) {
  screen::JobScreen& js = *page.js;
  const SettingsFilter& f = page.filter;
  if (f.show_quoting_program || f.show_hard_surface_waste) {
    if (group_header(ctx, look, theme, colors, page, "Quotes & hard surface")) {
      if (f.show_quoting_program) quoting_program_row(ctx, look, theme, colors, js, width);
      if (f.show_quoting_program && f.show_hard_surface_waste) space(8);
      if (f.show_hard_surface_waste) hard_waste(ctx, look, theme, colors, js, width);
    }
  }
  // The flag is tested before group_header because that call draws: the other way round, a hidden
  // group would still show its header. The same order holds for each group below.
  if (f.show_update_check && group_header(ctx, look, theme, colors, page, "Updates")) {
    update_check(ctx, look, theme, colors, js, width);
  }
  if ((f.show_dark_mode || f.show_text_size) &&
      group_header(ctx, look, theme, colors, page, "Look")) {
    if (f.show_text_size) {
      if (const std::optional<ui::TextSize> size =
              ui::text_size_menu(ctx, look, theme, colors, ui::id("settings look"), js.text_size)) {
        screen::set_text_size(js, *size);
      }
    }
    if (f.show_text_size && f.show_dark_mode) space(8);
    if (f.show_dark_mode) dark_mode_row(ctx, look, theme, colors);
  }
  if (f.show_folders && group_header(ctx, look, theme, colors, page, "Folders")) {
    folders(ctx, look, theme, colors, js);
  }
  if (f.empty_note) {
    space(spacing(theme));
    settings_note_line(look, theme, colors, *f.empty_note);
  }
  bool seam_rules_listed = false;
  for (const std::string_view group : setting_groups) {
    // A group without a matching row gets no header, so a search leaves no empty groups behind.
    const bool listed =
        std::any_of(f.matched_rows.begin(), f.matched_rows.end(),
                    [&](const MatchedRow& r) { return setting_group(r.number) == group; });
    if (!listed) continue;
    // With the gap above its header, as the page's first group stands.
    const float group_top = ImGui::GetCursorPosY();
    const bool open = group_header(ctx, look, theme, colors, page, group);
    // A request to show the seam rules stays set until the group stands in view, which can take
    // several frames. The scroll is settled even when the group is folded, as only its header's
    // place matters.
    if (group == seam_rules_group && js.settings_to_seam_rules) {
      seam_rules_listed = true;
      if (scrolled_to(group_top)) {
        js.settings_to_seam_rules = false;
      } else {
        // The new scroll position shows only in a later frame, so one is asked for instead of
        // waiting for the next input.
        ctx.request_repaint();
      }
    }
    if (open) numbered_group(ctx, look, theme, colors, page, group, width);
  }
  // Nothing to bring into view on a page that doesn't list the group.
  if (!seam_rules_listed) js.settings_to_seam_rules = false;
  space(24);
  settings_note_line(look, theme, colors, lengths_note);
  // The pointer is tested before the header is drawn, which graphics_line_row depends on.
  if (f.show_graphics && js.graphics && group_header(ctx, look, theme, colors, page, "Graphics")) {
    graphics_line_row(ctx, look, theme, colors, js);
  }
  if (f.show_shop_group && group_header(ctx, look, theme, colors, page, your_shop_group)) {
    your_shop(ctx, look, theme, colors, js, width);
  }
  space(spacing(theme));
}

}  // namespace plyfold::app::settings
