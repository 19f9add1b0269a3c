/*
 * Draws a row of menu captions and the open caption's list, and returns what the clicked row
 * carries. Both kinds of menu go through the same templates: bar_menus handles the captions and
 * popups, menu_rows turns the entries into RowViews, and draw_rows paints them and reports an
 * index, which bar_menus maps back to the entry. Which list is open lives in ImGui's popup stack;
 * the only state kept here between frames is a flag in ctx.memory about the last press on a
 * caption.
 */
#include "app/commands/menu_rows.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "app/ui/widgets/menu_escape.hpp"

namespace plyfold::app::commands {

namespace {

using commands::MenuRowKind;
using commands::MenuTick;

constexpr float row_min_width = 240;
constexpr float margin_x = 8;
constexpr float margin_y = 4;

// What a row shows, whichever screen's row it is.
struct RowView {
  // The label, note and shortcut point into the caller's row, so the rows must outlive their
  // views. Only the hover text is owned, because it is put together here.
  MenuRowKind kind = MenuRowKind::item;
  std::string_view label;
  const std::optional<std::string>* note = nullptr;
  const std::optional<std::string>* shortcut = nullptr;
  MenuTick tick = MenuTick::none;
  std::string hover;
};

// The hover text of either kind of row: the hint with its shortcut.
std::string row_hover(std::string_view hint, const std::optional<std::string>& shortcut) {
  // Borrows a MenuEntry, whose default kind is item, so that Jobs rows follow the same bracket
  // rule as job rows.
  commands::MenuEntry entry;
  entry.hint = std::string(hint);
  entry.shortcut = shortcut;
  return commands::menu_entry_hover_text(entry);
}

// The widest the rows need: label, the shortcut, and the margins.
float rows_width(const MenuLook& look, std::span<const RowView> rows) {
  ImFont* body = ui::style_font(look.look, look.theme, ui::StyleName::body);
  ImFont* small = ui::style_font(look.look, look.theme, ui::StyleName::small);
  float width = row_min_width;
  for (const RowView& row : rows) {
    // A label 150 wide with a shortcut 40 wide needs 150 + 16 + 24 + 40 = 230, so the minimum of
    // 240 wins. The 24 is the least gap between label and shortcut.
    float w = ui::panel::text_extent(body, row.label).x + 2 * margin_x;
    if (row.shortcut != nullptr && *row.shortcut) {
      w += 24 + ui::panel::text_extent(small, **row.shortcut).x;
    }
    width = std::max(width, w);
  }
  return width;
}

// Walks the rows top to bottom, each taking its place from ImGui's cursor and moving it on by the
// item it submits. All rows share one width, so shortcuts line up at the right and ticked rows
// fill the whole list.
std::optional<std::size_t> draw_rows(ui::FrameContext& ctx, const MenuLook& look,
                                     std::span<const RowView> rows, ui::UiId list_id) {
  const float width = rows_width(look, rows);
  const float row_height = std::max(look.theme.length(ui::LengthName::control_h_sm), 28.0f);
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  std::optional<std::size_t> clicked;
  // Without the zero spacing there would be gaps between rows that belong to no row. It is popped
  // after the loop, so the loop must not return early.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RowView& row = rows[i];
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // The id comes from the row's position, which keeps rows with equal labels apart.
    const ui::UiId uid = list_id.with(std::to_string(i));
    if (row.kind == MenuRowKind::separator) {
      const float line = static_cast<float>(look.colors.stroke_rule);
      // The space is kept even when no line is drawn: a rule 1 thick takes 1 + 2 * 4 = 9 points,
      // with its centre 4.5 down.
      ImGui::Dummy({width, std::max(line, 1.0f) + 2 * margin_y});
      if (line > 0 && look.colors.row_border.a > 0) {
        const float y = at.y + margin_y + line / 2;
        painter.AddLine({at.x, y}, {at.x + width, y}, ui::im_color(look.colors.row_border), line);
      }
      continue;
    }
    if (row.kind == MenuRowKind::heading) {
      ImFont* font = ui::style_font(look.look, look.theme, ui::StyleName::small);
      const ImVec2 size = ui::panel::text_extent(font, row.label);
      ImGui::Dummy({width, size.y + 2 * margin_y});
      if (font != nullptr) {
        painter.AddText(font, font->FontSize, {at.x + margin_x, at.y + margin_y},
                        ui::im_color(look.colors.muted), row.label.data(),
                        row.label.data() + row.label.size());
      }
      ctx.log_node(uid, ui::AccessRole::heading, std::string(row.label),
                   {at.x, at.y, at.x + width, at.y + size.y + 2 * margin_y});
      continue;
    }
    // The note alone decides whether a row can run; there is no separate enabled flag.
    const bool enabled = row.note == nullptr || !*row.note;
    const bool ticked = row.tick == MenuTick::on;
    // Every Selectable below has the label "##row", so without this pushed id all rows of a list
    // would share one ImGui id.
    ImGui::PushID(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(uid.value())));
    ImGui::PushStyleColor(ImGuiCol_Header, ui::im_vec4(look.colors.accent));
    // A ticked row keeps its accent under the pointer; otherwise its text, drawn in on_accent,
    // would sit on the plain hover colour.
    ImGui::PushStyleColor(ImGuiCol_HeaderHovered,
                          ui::im_vec4(ticked ? look.colors.accent : look.colors.hover));
    ImGui::PushStyleColor(ImGuiCol_HeaderActive, ui::im_vec4(look.colors.accent_pressed));
    const ImGuiSelectableFlags flags = enabled ? 0 : ImGuiSelectableFlags_Disabled;
    // Text after "##" is never shown, so this draws only the background and takes the click; label
    // and shortcut are painted over it below. Inside a popup, a pressed Selectable also closes the
    // popup by default.
    const bool pressed = ImGui::Selectable("##row", ticked, flags, {width, row_height});
    ImGui::PopStyleColor(3);
    ImGui::PopID();
    ui::Response response = ui::last_item_response(uid);
    // ImGui reports a disabled item as not hovered unless asked otherwise, and a disabled row
    // needs its hover to show its note.
    response.hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled);
    response.disabled = !enabled;
    response.clicked = pressed && enabled;
    ui::AccessState state;
    state.disabled = !enabled;
    state.checked = ticked;
    ctx.log_node(uid, ui::AccessRole::button, std::string(row.label), response.rect, state);

    ui::Color ink = ticked ? look.colors.on_accent : look.colors.ink;
    // Comes after the tick's choice so that a row both ticked and disabled is muted.
    if (!enabled) ink = look.colors.muted;
    if (ImFont* font = ui::style_font(look.look, look.theme, ui::StyleName::body)) {
      const float y = at.y + (row_height - font->FontSize) / 2;
      painter.AddText(font, font->FontSize, {at.x + margin_x, y}, ui::im_color(ink),
                      row.label.data(), row.label.data() + row.label.size());
    }
    if (row.shortcut != nullptr && *row.shortcut) {
      if (ImFont* font = ui::style_font(look.look, look.theme, ui::StyleName::small)) {
        const std::string& key = **row.shortcut;
        const float w = ui::panel::text_extent(font, key).x;
        const float y = at.y + (row_height - font->FontSize) / 2;
        // Set from the right edge: in a list 240 wide a key 40 wide starts at 240 - 8 - 40 = 192.
        painter.AddText(font, font->FontSize, {at.x + width - margin_x - w, y},
                        ui::im_color(ticked ? look.colors.on_accent : look.colors.muted),
                        key.data(), key.data() + key.size());
      }
    }
    // The note can be read without a check here, since a row is disabled only when it has one.
    ui::with_hover_help(ctx, response, enabled ? std::string_view(row.hover) : **row.note,
                        ui::style_font(look.look, look.theme, ui::StyleName::small));
    if (response.clicked) clicked = i;
  }
  ImGui::PopStyleVar();
  return clicked;
}

// Makes one view per row in the same order, so an index from draw_rows is also an index into the
// caller's rows.
template <typename Row>
std::vector<RowView> row_views(std::span<const Row> rows) {
  std::vector<RowView> views;
  views.reserve(rows.size());
  for (const Row& row : rows) {
    RowView& v = views.emplace_back();
    v.kind = row.kind;
    v.label = row.label;
    v.note = &row.note;
    v.shortcut = &row.shortcut;
    v.tick = row.tick;
    if (row.kind == MenuRowKind::item) v.hover = row_hover(row.hint, row.shortcut);
  }
  return views;
}

ui::UiId menu_id(std::size_t index) { return ui::id("menu", static_cast<std::uint64_t>(index)); }

// One flag serves all captions, since a press on any of them overwrites it.
ui::UiId pressed_open_id() { return ui::id("menu pressed while open"); }

// ImGui hashes this name with the current window's id stack, so opening, testing and beginning a
// list must happen in the same window at the same id level.
std::string popup_name(std::size_t index) { return "menu list " + std::to_string(index); }

}  // namespace

namespace {

template <typename MenuT>
float bar_width(const MenuLook& look, std::span<const MenuT> menus) {
  ImFont* body = ui::style_font(look.look, look.theme, ui::StyleName::body);
  float width = 0;
  // The 16 is 8 of padding on each side, and must match the caption width in bar_menus or the
  // measured bar and the drawn one will differ.
  for (const MenuT& menu : menus) width += ui::panel::text_extent(body, menu.title).x + 16;
  return width;
}

}  // namespace

float menu_bar_width(const MenuLook& look, std::span<const commands::Menu> menus) {
  return bar_width(look, menus);
}
float menu_bar_width(const MenuLook& look, std::span<const commands::JobsMenu> menus) {
  return bar_width(look, menus);
}

std::optional<std::size_t> menu_rows(ui::FrameContext& ctx, const MenuLook& look,
                                     std::span<const commands::MenuEntry> rows) {
  const std::vector<RowView> views = row_views(rows);
  return draw_rows(ctx, look, views, ui::id("menu rows"));
}

std::optional<std::size_t> menu_rows(ui::FrameContext& ctx, const MenuLook& look,
                                     std::span<const commands::JobsMenuEntry> rows) {
  const std::vector<RowView> views = row_views(rows);
  return draw_rows(ctx, look, views, ui::id("jobs menu rows"));
}

namespace {

// The bar over either kind of menu; `pick` turns the row clicked into the
// bar's answer.
template <typename MenuT, typename Answer, typename Pick>
std::optional<Answer> bar_menus(ui::FrameContext& ctx, const MenuLook& look,
                                std::span<const MenuT> menus, float middle_y, Pick pick) {
  ImFont* font = ui::style_font(look.look, look.theme, ui::StyleName::body);
  ImFont* small = ui::style_font(look.look, look.theme, ui::StyleName::small);
  // Without a body font the bar still gets a height from ImGui's current font, although the
  // captions are then not painted.
  const float font_size = font != nullptr ? font->FontSize : ImGui::GetFontSize();
  const float height = std::max(font_size + 2 * margin_y, ImGui::GetFrameHeight());
  const float top = middle_y - height / 2;
  // The bar is the window it is drawn in, when that is no taller than it
  // needs: the help shows under its foot.
  const float window_bottom = ImGui::GetWindowPos().y + ImGui::GetWindowSize().y;
  // With top 4 and height 24 the result stays within 28 to 52: a window ending at 36 gives 36,
  // while one ending at 600 gives 52, so the help stays near the captions in a tall window.
  const float bar_bottom = std::clamp(window_bottom, top + height, top + 2 * height);
  float x = ImGui::GetCursorScreenPos().x;
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  // A press on a caption counts even while another menu's list is open, so
  // one click moves from menu to menu.
  const bool window_hovered = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByPopup);
  std::optional<std::size_t> open;
  // Done before any caption is handled, so that a caption to the left of the open one also knows
  // that a list is open.
  for (std::size_t i = 0; i < menus.size(); ++i) {
    if (ImGui::IsPopupOpen(popup_name(i).c_str())) open = i;
  }
  std::optional<Answer> chosen;
  for (std::size_t i = 0; i < menus.size(); ++i) {
    const MenuT& menu = menus[i];
    const float w = ui::panel::text_extent(font, menu.title).x + 16;
    const ui::Rect r{x, top, x + w, top + height};
    ImGui::SetCursorScreenPos({r.left, r.top});
    // Reserves the caption's space and makes it the last item, which last_item_response reads
    // further down.
    ImGui::Dummy({w, height});
    const bool hovered =
        window_hovered && ImGui::IsMouseHoveringRect({r.left, r.top}, {r.right, r.bottom});
    const std::string name = popup_name(i);
    // A list opens on the release, since the press itself closes any list
    // that is open; a press on the open menu's own caption only closes it.
    if (hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
      // Noted at the press because by the release the list may already be closed, and a second
      // click on a caption would then open it again. An empty `open` equals no index, so the flag
      // is false when nothing was open.
      ctx.memory.store<bool>(pressed_open_id(), open == i);
    }
    if (hovered && ImGui::IsMouseReleased(ImGuiMouseButton_Left)) {
      if (ctx.memory.stored<bool>(pressed_open_id()).value_or(false)) {
        if (open == i) ImGui::CloseCurrentPopup();
        open.reset();
      } else {
        ImGui::OpenPopup(name.c_str());
        open = i;
        // A list sizes itself hidden on its first frame: one more shows it.
        ctx.request_repaint();
      }
      // Used up by this release, so an old press can't affect a later one.
      ctx.memory.store<bool>(pressed_open_id(), false);
    } else if (hovered && open && open != i && !ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
      ImGui::OpenPopup(name.c_str());
      open = i;
      ctx.request_repaint();
    }
    // Read after the mouse handling, so a caption opened in this frame is already painted and
    // logged as open.
    const bool is_open = open == i;
    if (is_open || hovered) {
      painter.AddRectFilled({r.left, r.top}, {r.right, r.bottom},
                            ui::im_color(is_open ? look.colors.accent_soft : look.colors.hover),
                            look.theme.length(ui::LengthName::radius_sm));
    }
    if (font != nullptr) {
      painter.AddText(font, font->FontSize, {r.left + 8, top + (height - font->FontSize) / 2},
                      ui::im_color(look.colors.ink), menu.title.data(),
                      menu.title.data() + menu.title.size());
    }
    ui::Response response = ui::last_item_response(menu_id(i));
    // The item's own rectangle and hover are replaced with those worked out above, which also
    // count while another menu's list is up.
    response.rect = r;
    response.hovered = hovered;
    ui::AccessState state;
    state.selected = is_open;
    ctx.log_node(menu_id(i), ui::AccessRole::button, menu.title, r, state);
    // The help goes under the bar, where it hides none of the other
    // captions; over an open list it would hide the list's rows.
    if (open) response.hovered = false;
    // Only the hovered caption's help is measured, once it shows.
    ui::with_hover_help_under(ctx, response, menu.hint, bar_bottom, small);

    // Applies to the next window begun, so it has to stay ahead of BeginPopup; it hangs the list
    // from the caption's lower left corner.
    ImGui::SetNextWindowPos({r.left, r.bottom});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {4, 4});
    ImGui::PushStyleColor(ImGuiCol_PopupBg, ui::im_vec4(look.colors.panel));
    ImGui::PushStyleColor(ImGuiCol_Border, ui::im_vec4(look.colors.border));
    // EndPopup belongs only to a BeginPopup that returned true, while the style pushes above are
    // made for every caption and so are popped outside the branch.
    if (ImGui::BeginPopup(name.c_str(), ImGuiWindowFlags_NoSavedSettings)) {
      if (const std::optional<std::size_t> row = menu_rows(ctx, look, menu.entries)) {
        // Takes a copy of the command or byte, so the answer doesn't depend on the entries after
        // this call.
        chosen = pick(menu.entries[*row]);
      }
      ImGui::EndPopup();
    }
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar();
    x = r.right;
  }
  // Leaves the cursor just after the last caption, for whatever the caller draws next in the bar.
  ImGui::SetCursorScreenPos({x, top});
  // Which list stays open, for Escape at the start of the next frame.
  ImGuiID open_list = 0;
  // Asked again because the loop may have opened a list, or a clicked row closed one; `open` may
  // be out of date by now. The id stays 0 when no list is open.
  for (std::size_t i = 0; i < menus.size(); ++i) {
    const std::string name = popup_name(i);
    if (ImGui::IsPopupOpen(name.c_str())) open_list = ImGui::GetID(name.c_str());
  }
  ui::note_open_menu_list(ctx, open_list);
  return chosen;
}

}  // namespace

std::optional<commands::Command> menu_bar_menus(ui::FrameContext& ctx, const MenuLook& look,
                                                std::span<const commands::Menu> menus,
                                                float middle_y) {
  return bar_menus<commands::Menu, commands::Command>(
      ctx, look, menus, middle_y, [](const commands::MenuEntry& row) { return row.command; });
}

std::optional<std::uint8_t> menu_bar_menus(ui::FrameContext& ctx, const MenuLook& look,
                                           std::span<const commands::JobsMenu> menus,
                                           float middle_y) {
  return bar_menus<commands::JobsMenu, std::uint8_t>(
      ctx, look, menus, middle_y, [](const commands::JobsMenuEntry& row) { return row.action; });
}

}  // namespace plyfold::app::commands
