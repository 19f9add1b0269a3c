/*
 * Turns the preview of merging two rooms into a record of names, measures and words, and draws
 * that record as two radio choices with the depth and floor notes under them. The record is built
 * first, then converted to the form the shared doorway texts take, and the panel reads only those
 * two. No state is kept between frames: the door choice is drawn as picked each time, and a chosen
 * merge is reported just once through the return value. The arrow keys are handled after both
 * choices are drawn, because moving the focus needs both item ids.
 */
#include "app/props/rows/between_rooms.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "app/commands/refusal_text.hpp"
#include "app/props/rows/item_texts.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/input_readers.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/button.hpp"
#include "base/arith.hpp"
#include "plan/model/kept_details.hpp"

namespace plyfold::app::props {
inline namespace rows {
namespace {

// The last resort, for a refusal that has neither its own sentence nor words for its code.
constexpr std::string_view cannot_merge = "These two rooms can't be made one room as they stand.";

// A choice's place in the toolkit's focus, read right after it is drawn.
struct ChoiceFocus {
  // 0 is the toolkit's "no item".
  ImGuiID item = 0;
  bool focused = false;
};

// Both calls ask about the toolkit's last item, so another item drawn before this call would give
// the wrong id.
ChoiceFocus last_choice_focus() { return {ImGui::GetItemID(), ImGui::IsItemFocused()}; }

// The toolkit's keyboard navigation is off in the panels, so the arrows
// between the two choices are ours: the focused choice takes all four (the
// plan never sees them), and any of them moves the focus to the other
// choice, onto the second only while it can be chosen.
void move_focus_by_arrows(ui::FrameContext& ctx, const ChoiceFocus& first,
                          const ChoiceFocus& second, bool second_enabled) {
  if (!first.focused && !second.focused) return;
  if (!ui::any_arrow_key(ctx)) return;
  // From the first choice the focus goes to the second, or nowhere (0) while that one is disabled;
  // from the second it goes back to the first.
  const ImGuiID to = first.focused ? (second_enabled ? second.item : 0) : first.item;
  if (to == 0) return;
  ImGui::SetFocusID(to, ImGui::GetCurrentWindow());
  // Both choices were already drawn with the old focus, so the moved ring needs another frame to
  // show.
  ctx.request_repaint();
}

void gap(const ui::Theme& theme, ui::LengthName name) {
  // Rounds the height to 1/32 of a pixel: 4.02 becomes 129 / 32 = 4.03125.
  ImGui::Dummy({0, std::round(theme.length(name) * 32) / 32});
}

ImVec2 text_size(ImFont* font, std::string_view text, float wrap) {
  // A null font means the toolkit's current one. paint_text falls back the same way and uses the
  // same font size, so the measured size fits what is painted.
  if (!font) font = ImGui::GetFont();
  return ui::wrapped_text_size(font, font->FontSize, text, wrap);
}

void paint_text(ImDrawList* dl, ImFont* font, ImVec2 at, ui::Color colour, std::string_view text,
                float wrap) {
  if (!font) font = ImGui::GetFont();
  ui::add_wrapped_text(*dl, font, font->FontSize, at, ui::im_color(colour), text, wrap);
}

// The heading band: as high as its wrapped title needs, never under 28.
void rooms_heading(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                   const ui::ThemeColors& colors, std::string_view title) {
  ImFont* font = ui::style_font(look, theme, ui::StyleName::strong);
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  // 8 is kept free on each side; the minimum of 40 keeps the wrap width positive in a very narrow
  // panel.
  const float wrap = std::max(width - 16, 40.0f);
  const ImVec2 size = text_size(font, title, wrap);
  // A title 17 high gives 27, raised to 28; one 34 high gives 44. The title is then centred in
  // whatever height results.
  const float height = std::max(size.y + 10, 28.0f);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Reserves the band in the layout. Painting through the draw list does not move the cursor, and
  // the position has to be read before this call moves it.
  ImGui::Dummy({width, height});
  const ui::Rect band{at.x, at.y, at.x + width, at.y + height};
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled({band.left, band.top}, {band.right, band.bottom}, ui::im_color(colors.subtle));
  paint_text(dl, font, {band.left + 8, band.top + (height - size.y) / 2}, colors.ink, title, wrap);
  ctx.log_node(ui::id("door between heading"), ui::AccessRole::label, std::string(title), band);
}

}  // namespace

DoorBetweenRooms door_between_rooms(const plan::Plan& plan, const plan::PlanRoom& room,
                                    std::size_t door,
                                    const plan::walls::OpeningBetweenRooms& preview) {
  // The preview lists the two rooms in its own order. The record puts the room that owns the
  // picked door first, so names are swapped when that room is the preview's second.
  const bool own_first = preview.first_id == room.id;
  const std::string& other_id = own_first ? preview.second_id : preview.first_id;
  DoorBetweenRooms record;
  record.room_a_name = own_first ? preview.first_name : preview.second_name;
  record.room_b_name = own_first ? preview.second_name : preview.first_name;
  record.depth = preview.wall_thickness;
  record.doorwall = preview.doorwall;
  // A door index past the room's list leaves the width at 0 instead of reading outside it.
  if (door < room.doors.size()) record.doorway_width = room.doors[door].width;
  // A missing joined area is what marks the merge as refused. If the preview gives no refusal
  // either, the record keeps the default code and no sentence, and opening_choice_line finds the
  // words.
  if (!preview.joined_area_text) {
    MergeRefused refused;
    if (preview.refusal) refused = {preview.refusal->sentence, preview.refusal->code};
    record.outlook = std::move(refused);
    record.floor_area_text = preview.area_text;
    return record;
  }
  // Every doorway of the room into the other becomes an opening.
  std::size_t count = 0;
  units::Area floor = 0;
  for (const plan::PlanDoor& d : room.doors) {
    // Doors without a span, exterior doors and doors to a third room add neither to the count nor
    // to the floor.
    if (!d.span || d.across_room != other_id || d.exterior) continue;
    ++count;
    // Each doorway adds its width, capped at its wall's length, times the wall thickness. Widths
    // 30 and 40 through a wall 5 thick give 150 + 200 = 350. The saturating arithmetic stops at
    // the limit rather than wrapping round on huge sizes.
    floor = base::saturating_add(
        floor, base::saturating_mul(std::min(d.width, d.wall_length), plan.wall_thickness));
  }
  // The loop may match no door of this room. The count is then still 1, and the floor text below
  // is taken from the preview, since the summed floor would be 0.
  record.outlook = MergePossible{*preview.joined_area_text, std::max<std::size_t>(count, 1)};
  record.floor_area_text = count > 0 ? units::fmt_area(floor) : preview.area_text;
  return record;
}

plan::walls::SharedDoorway shared_doorway_of(const DoorBetweenRooms& record) {
  plan::walls::SharedDoorway shared;
  shared.first_name = record.room_a_name;
  shared.second_name = record.room_b_name;
  shared.kind = record.doorwall ? job::DoorKind::doorwall : job::DoorKind::door;
  shared.width = record.doorway_width;
  shared.depth = record.depth;
  shared.floor_words = record.floor_area_text;
  // Only a possible merge has a doorway count and a merged area; a refused one counts as a single
  // doorway and leaves merge_words at its default.
  if (const auto* possible = std::get_if<MergePossible>(&record.outlook)) {
    shared.count = possible->doorway_count;
    shared.merge_words = possible->merged_area_text;
  } else {
    shared.count = 1;
  }
  return shared;
}

std::optional<std::string> opening_choice_line(const DoorBetweenRooms& record) {
  if (std::holds_alternative<MergePossible>(record.outlook)) {
    return plan::walls::doorway_merge_line(shared_doorway_of(record));
  }
  const MergeRefused& refused = std::get<MergeRefused>(record.outlook);
  // The merge's own sentence comes first, as it is the most specific; the words for the code and
  // then the general sentence are used only when it is absent.
  if (refused.not_merged_text) return plan::strip_not_merged(*refused.not_merged_text);
  if (auto words = commands::edit_refusal_text(refused.code)) return words;
  return std::string(cannot_merge);
}

void small_text_label(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      ui::UiId id, std::string_view text, ui::Color colour) {
  item_label(ctx, look, theme, colour, ui::StyleName::small, id, text);
}

// Measures the title and lines first, because the invisible button has to cover the whole row, and
// paints over that area afterwards. The caller may read the toolkit's last item after this returns
// to learn the row's focus.
ui::Response radio_choice_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                              const ui::ThemeColors& colors, ui::UiId id, bool picked, bool enabled,
                              std::string_view title, const std::vector<ChoiceLine>& lines) {
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  // 24 on the left is the ring's column, 6 the margin on the right.
  const float wrap = std::max(width - 24 - 6, 40.0f);
  ImFont* title_font =
      ui::style_font(look, theme, enabled ? ui::StyleName::strong : ui::StyleName::body);
  ImFont* line_font = ui::style_font(look, theme, ui::StyleName::small);
  const ImVec2 title_size = text_size(title_font, title, wrap);
  float height = title_size.y + 6 + 6;
  std::vector<ImVec2> line_sizes;
  for (const ChoiceLine& line : lines) {
    line_sizes.push_back(text_size(line_font, line.text, wrap));
    height += line_sizes.back().y + 2;
  }
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Each line 2 below the one before, the first 2 below the title.
  std::vector<ui::Rect> line_rects;
  // With the row at y 100 and a title 16 high this is 122; the first line starts at 124 and, 13
  // high, ends at 137, which leaves the 6 at the bottom of the 43.
  float line_top = at.y + 6 + title_size.y;
  for (const ImVec2& size : line_sizes) {
    line_rects.push_back({at.x + 24, line_top + 2, at.x + 24 + size.x, line_top + 2 + size.y});
    line_top = line_rects.back().bottom;
  }
  bool clicked = false;
  {
    // The button inside has the same name in each row, so the scope is what keeps the two choices'
    // toolkit ids apart.
    const ui::ScopedId scope(id);
    if (!enabled) ImGui::BeginDisabled();
    clicked = ImGui::InvisibleButton("choice", {width, height});
    if (!enabled) ImGui::EndDisabled();
  }
  // Space or Enter on the focused choice chooses it, as a click does.
  if (enabled && ui::panel::activated_from_keys(ctx)) clicked = true;
  ui::Response r = ui::last_item_response(id);
  // Replaces the toolkit's click with the one that also counts the keys, and a disabled row never
  // reports one.
  r.clicked = enabled && clicked;
  r.disabled = !enabled;
  const bool focused = enabled && ImGui::IsItemFocused();
  // Scrolled out of view, only the painting is skipped; the response and the log entries below are
  // still made.
  if (ImGui::IsItemVisible()) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float radius =
        std::clamp(std::round(theme.length(ui::LengthName::radius_md)), 0.0f, 255.0f);
    const ImVec2 min = at;
    const ImVec2 max{at.x + width, at.y + height};
    if (enabled && r.hovered) dl->AddRectFilled(min, max, ui::im_color(colors.subtle), radius);
    if (focused && colors.focus_ring > 0) {
      dl->AddRect(min, max, ui::im_color(colors.accent), radius, 0,
                  static_cast<float>(colors.focus_ring));
    }
    // The ring is centred on the title, not on the whole row, so it stays beside the title however
    // many lines follow.
    const ImVec2 centre{at.x + 12, at.y + 6 + title_size.y / 2};
    const ui::Color ring = picked ? colors.accent : enabled ? colors.muted : colors.field_border;
    dl->AddCircle(centre, 6, ui::im_color(ring), 0, static_cast<float>(colors.stroke_control));
    if (picked) dl->AddCircleFilled(centre, 3, ui::im_color(colors.accent));
    paint_text(dl, title_font, {at.x + 24, at.y + 6}, enabled ? colors.ink : colors.muted, title,
               wrap);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      paint_text(dl, line_font, {line_rects[i].left, line_rects[i].top}, lines[i].colour,
                 lines[i].text, wrap);
    }
  }
  ui::AccessState state;
  state.disabled = !enabled;
  state.checked = picked;
  state.focused = focused;
  ctx.log_node(id, ui::AccessRole::button, std::string(title), r.rect, state);
  // The lines are the choice's reasons (a refused merge's is its only
  // explanation), so they are read out too, each after its choice.
  for (std::size_t i = 0; i < lines.size(); ++i)
    ctx.log_node(ui::id("choice line", id, i), ui::AccessRole::label, lines[i].text, line_rects[i]);
  return r;
}

bool door_between_rooms_panel(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                              const ui::ThemeColors& colors, const DoorBetweenRooms& record) {
  const plan::walls::SharedDoorway shared = shared_doorway_of(record);
  const bool possible = std::holds_alternative<MergePossible>(record.outlook);
  gap(theme, ui::LengthName::space_2);
  rooms_heading(ctx, look, theme, colors, plan::walls::doorway_rooms_line(shared));
  gap(theme, ui::LengthName::space_1);
  // The response is dropped on purpose: the door is already there, so choosing to keep it changes
  // nothing.
  radio_choice_row(ctx, look, theme, colors, ui::id("door-between", false), true, true,
                   plan::walls::doorway_title(shared),
                   {{"Each seamed and patterned on its own.", colors.muted}});
  // Has to be read before the second choice is drawn, which becomes the toolkit's last item.
  const ChoiceFocus first = last_choice_focus();
  std::vector<ChoiceLine> lines;
  if (auto line = opening_choice_line(record)) lines.push_back({*line, colors.muted});
  const ui::Response opening =
      radio_choice_row(ctx, look, theme, colors, ui::id("door-between", true), false, possible,
                       "Opening: one room", lines);
  const ChoiceFocus second = last_choice_focus();
  move_focus_by_arrows(ctx, first, second, possible);
  gap(theme, ui::LengthName::space_1);
  ui::properties_value_row(ctx, look, theme, colors, ui::id("door between"), "Opening depth",
                           plan::walls::job_walls_text(shared));
  small_text_label(ctx, look, theme, ui::id("door between floor"),
                   plan::walls::doorways_floor_text(shared), colors.muted);
  small_text_label(ctx, look, theme, ui::id("door between one way"),
                   "One way. Undo brings the door back.", colors.muted);
  gap(theme, ui::LengthName::space_1);
  // True for this frame only, so the caller has to act on it at once.
  return possible && opening.clicked;
}

}  // namespace rows
}  // namespace plyfold::app::props
