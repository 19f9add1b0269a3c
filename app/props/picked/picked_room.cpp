/*
 * Draws the sections of one picked room and turns clicks and typing into entries of the
 * PanelRequests handed in, for the caller to carry out. picked_room_sections runs the sections one
 * after another at ImGui's cursor, so the order of its calls is the order on the screen. The name
 * field is the one part that keeps something between frames: its draft sits in the frame context's
 * memory under the room's id. The sections hold references into the plan while they draw, so the
 * plan must not change until they return.
 */
#include "app/props/picked/picked_room.hpp"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "app/canvas/painters/door_refs.hpp"
#include "app/props/picked/panel_colors.hpp"
#include "app/props/picked/room_floor_rows.hpp"
#include "app/props/rows/room_command_rows.hpp"
#include "app/props/sections/joists_section.hpp"
#include "app/props/sections/room_notes_panel.hpp"
#include "app/props/sections/subfloor_panel.hpp"
#include "app/props/sections/walls_section.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/input_readers.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/core/widget_look.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/text.hpp"
#include "job/checks/lookup.hpp"
#include "job/checks/old_tile.hpp"
#include "job/derived/floor_codes.hpp"
#include "plan/edit/shapes/measured_edits.hpp"
#include "plan/model/room_details.hpp"
#include "plan/model/room_lookups.hpp"

namespace plyfold::app::props {
inline namespace picked {
namespace {

ImVec2 extent(ImFont* font, std::string_view text) {
  // An empty view may have no data, which ImGui would read as a C string.
  if (!font || text.empty()) return {0, 0};
  // With no width limit and a wrap width of 0 the text is measured as a single line.
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
}

// The pencil at the field's right end: a five-point outline along the
// diagonal, its tip at the lower left, and the line of its ferrule.
void paint_pencil(ImDrawList* dl, ImVec2 centre, ui::Color color) {
  constexpr float w = 1.6f;  // half the body's width, across the diagonal
  // 0.7071 is 1 over the square root of 2, so this offset is w long and points down and to the
  // right, square to the pencil's axis from lower left to upper right. Adding it gives one side of
  // the body and taking it away gives the other.
  const ImVec2 across{w * 0.7071f, w * 0.7071f};
  const ImVec2 tip{centre.x - 3.8f, centre.y + 3.8f};
  const ImVec2 body{centre.x - 2.0f, centre.y + 2.0f};
  const ImVec2 end{centre.x + 3.5f, centre.y - 3.5f};
  // The points go round the outline in order: tip, up one side, across the end and back down the
  // other. With the centre at (0, 0) the tip is at (-3.8, 3.8) and the two corners next to it at
  // about (-0.87, 3.13) and (-3.13, 0.87).
  const ImVec2 points[5] = {tip,
                            {body.x + across.x, body.y + across.y},
                            {end.x + across.x, end.y + across.y},
                            {end.x - across.x, end.y - across.y},
                            {body.x - across.x, body.y - across.y}};
  dl->AddPolyline(points, 5, ui::im_color(color), ImDrawFlags_Closed, 1.3f);
  // The ferrule lies 1.5 back from the end on both axes, which keeps it on the pencil's axis; with
  // the same offset across, its ends meet the sides of the outline.
  const ImVec2 ferrule{end.x - 1.5f, end.y + 1.5f};
  dl->AddLine({ferrule.x + across.x, ferrule.y + across.y},
              {ferrule.x - across.x, ferrule.y - across.y}, ui::im_color(color), 1.3f);
}

void draw_lines(ImDrawList* dl, ImFont* font, const std::vector<std::string_view>& lines, ImVec2 at,
                ui::Color color) {
  if (!font) return;
  for (const std::string_view line : lines) {
    // A blank line draws nothing but still takes its height, so the lines after it stay where the
    // row's measured height expects them.
    if (line.empty()) {
      at.y += font->FontSize;
      continue;
    }
    dl->AddText(font, font->FontSize, at, ui::im_color(color), line.data(),
                line.data() + line.size());
    at.y += font->FontSize;
  }
}

// Measures first and paints second: the row's clickable box needs its height before it is made, so
// door_row_shape works that out from the two texts, and the painting then follows the same shape.
// The index counts from 0 in the room's door list, while the row's text counts from 1.
void door_row(ui::FrameContext& ctx, const PanelPlace& place, const plan::Plan& plan,
              plan::RoomRef at, std::size_t index, PanelRequests& requests) {
  const plan::PlanRoom& room = plan.groups[at.group].rooms[at.room];
  const plan::PlanDoor& door = room.doors[index];
  const ui::Theme& theme = place.args.theme;
  const ui::ThemeColors& colors = colors_of(place);
  ImFont* font = ui::style_font(place.args.look, place.args.theme, ui::StyleName::body);
  const std::string left = door_row_text(index + 1, door);
  const std::string& right = door.width_words;
  const float width = ImGui::GetContentRegionAvail().x;
  const DoorRowShape shape = door_row_shape(font, left, right, width);

  // The id joins the room's id and the door's place in the list, so the rows of two rooms stay
  // apart. When an earlier door goes, the later rows take over the ids before theirs.
  const ui::UiId row = place.area.with("door row").with(room.id).with(std::to_string(index));
  ui::Response r =
      ui::properties_row(ctx, theme, place.area, row, width, shape.height, ui::RowSense::click);
  const ui::Rect& box = r.rect;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float radius = ui::whole_radius(theme.length(ui::LengthName::radius_md));
  if (r.hovered) {
    dl->AddRectFilled({box.left, box.top}, {box.right, box.bottom}, ui::im_color(colors.subtle),
                      radius);
  }
  // IsItemFocused speaks of the last item submitted, so this test must stay ahead of anything that
  // submits another one.
  if (ImGui::IsItemFocused() && colors.focus_ring > 0) {
    // AddRect centres its stroke on the path, so the path moves out by the gap and half the ring.
    // With a gap of 2 and a ring of 2 it lies 3 outside the box and the ink covers 2 to 4, which
    // leaves the gap clear.
    const float grow = colors.focus_gap + colors.focus_ring / 2.0f;
    dl->AddRect({box.left - grow, box.top - grow}, {box.right + grow, box.bottom + grow},
                ui::im_color(colors.accent), radius + grow, 0, colors.focus_ring);
  }
  const float right_width = extent(font, right).x;
  // This must be the wrap width the shape was measured with; another width could give more lines
  // than the row has height for.
  const std::vector<std::string_view> lines = ui::wrap_text_lines(font, left, shape.left_wrap);
  if (shape.stacked) {
    draw_lines(dl, font, lines, {box.left + 4, box.top + 4}, colors.ink);
    // The right text ends 20 short of the box, clear of the chevron, which begins 10.25 from the
    // edge. Downwards the stacked row is 4, the left lines, 4, the right line and 4, which makes
    // the 12 that door_row_shape adds.
    draw_lines(dl, font, {right},
               {box.right - 20 - right_width, box.top + 4 + shape.left_height + 4}, colors.ink);
  } else {
    draw_lines(dl, font, lines, {box.left + 4, box.top + (shape.height - shape.left_height) / 2},
               colors.ink);
    draw_lines(dl, font, {right},
               {box.right - 20 - right_width, box.top + (shape.height - shape.right_height) / 2},
               colors.ink);
  }
  const float middle = (box.top + box.bottom) / 2;
  const ImVec2 chevron[3] = {{box.right - 10.25f, middle - 4.5f},
                             {box.right - 5.75f, middle},
                             {box.right - 10.25f, middle + 4.5f}};
  dl->AddPolyline(chevron, 3, ui::im_color(colors.muted), ImDrawFlags_None, 1.75f);
  ui::paint_properties_rule(colors, box);
  ui::with_hover_help(ctx, r, "Pick this door, to see or change it",
                      ui::style_font(place.args.look, place.args.theme, ui::StyleName::small));
  ctx.log_node(row, ui::AccessRole::button, left + ": " + right, box);
  if (r.clicked) {
    // A door for which no opening reference comes back leaves the request as it was, so the click
    // picks nothing.
    if (auto ref = canvas::measured_opening_ref(plan.groups, at.group, at.room, index)) {
      requests.door_to_pick = std::move(*ref);
    }
  }
}

}  // namespace

std::string door_row_text(std::size_t number, const plan::PlanDoor& door) {
  std::string text = "Door " + std::to_string(number);
  if (door.leads_to) {
    // A floor code that has no words is left out together with its comma, so the row then reads
    // just "Door 2".
    const std::string words = job::floor_code_words(*door.leads_to);
    if (!words.empty()) text += ", to " + words;
  }
  return text;
}

// Tries the texts side by side and falls back to stacking them once the left one needs a third
// line. Take a width of 300, a right text 60 wide and a line height of 14: the left wraps at 200;
// one line gives 22, raised to 34, and two lines give 36. If it needs three, it wraps again at
// 276, and two lines there give 28 + 14 + 12 = 54.
DoorRowShape door_row_shape(ImFont* font, std::string_view left, std::string_view right,
                            float width) {
  DoorRowShape shape;
  const float line = font ? font->FontSize : 0;
  const float right_width = extent(font, right).x;
  shape.right_height = line;
  // The 40 is 4 before the left text, 20 after the right one and 16 between them. The floor of 40
  // keeps a narrow panel from giving a zero or negative wrap width.
  shape.left_wrap = std::max(width - right_width - 40, 40.0f);
  std::size_t lines = ui::wrap_text_lines(font, left, shape.left_wrap).size();
  if (lines <= 2) {
    shape.left_height = line * static_cast<float>(lines);
    shape.height = std::max(shape.left_height + 8, 34.0f);
    return shape;
  }
  shape.stacked = true;
  shape.left_wrap = std::max(width - 24, 1.0f);
  // The lines must be counted again, since the stacked text has a wider column and may need fewer
  // of them than the first count.
  lines = ui::wrap_text_lines(font, left, shape.left_wrap).size();
  shape.left_height = line * static_cast<float>(lines);
  shape.height = shape.left_height + shape.right_height + 12;
  return shape;
}

// The text shown is picked before the field is drawn, the field then changes it, and what comes
// out is either kept as the draft for the next frame or dropped. A new name goes out as
// pending_rename in each frame of typing and as rename_now in the frame the field is left.
void room_name_field(ui::FrameContext& ctx, const PanelPlace& place, const plan::PlanRoom& room,
                     PanelRequests& requests) {
  const ui::ThemeColors& colors = colors_of(place);
  const ui::WidgetLook& widgets = place.args.look.look(place.args.kind);
  ui::settle_properties_row(ctx, place.area);
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 2);
  const ui::UiId field = ui::id("room-name", room.id);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);

  bool active = false;
  bool left_field = false;
  std::string text;
  {
    const ui::ScopedId scope(field);
    // This is read before InputText runs, so it tells whether the field came into this frame with
    // the focus. GetID has to be called within the same id scope as the field, or the two ids
    // would not match.
    const bool was_active = ImGui::GetActiveID() == ImGui::GetID("##name");
    // While it has the focus the field shows what is typed; otherwise the
    // room's name, which every new focus starts from.
    text = was_active ? ui::room_name_draft(ctx.memory, room.id).value_or(room.name) : room.name;
    ImFont* font = ui::style_font(place.args.look, place.args.theme, ui::StyleName::title);
    if (font) ImGui::PushFont(font);
    const ImVec4 clear{0, 0, 0, 0};
    ImGui::PushStyleColor(ImGuiCol_FrameBg, clear);
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, clear);
    ImGui::PushStyleColor(ImGuiCol_FrameBgActive, clear);
    ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.ink));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
    ImGui::SetNextItemWidth(width);
    ImGui::InputText("##name", &text, ImGuiInputTextFlags_AutoSelectAll);
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(4);
    if (font) ImGui::PopFont();
    // Both calls speak of the last item, which is still the InputText, as popping styles and fonts
    // submits nothing. IsItemDeactivated is true only in the frame the field loses its focus.
    active = ImGui::IsItemActive();
    left_field = ImGui::IsItemDeactivated();
  }
  ui::Response r = ui::last_item_response(field);
  const ui::Rect box = r.rect;
  ImDrawList* dl = ImGui::GetWindowDrawList();

  const float stroke = colors.stroke_control;
  if (stroke > 0) {
    const ui::Color rule = active ? colors.accent : r.hovered ? colors.ink : colors.field_border;
    // Raised by half the stroke, so the lower edge of the line falls on the bottom of the box and
    // not below it.
    const float y = box.bottom - stroke / 2;
    dl->PathLineTo({box.left, y});
    dl->PathLineTo({box.right, y});
    dl->PathStroke(ui::im_color(rule), ImDrawFlags_None, stroke);
  }
  if (active && colors.focus_ring > 0) {
    const float grow = colors.focus_gap + colors.focus_ring / 2.0f;
    dl->AddRect({box.left - grow, box.top - grow}, {box.right + grow, box.bottom + grow},
                ui::im_color(widgets.selection_edge), grow, 0, colors.focus_ring);
  } else if (!active) {
    paint_pencil(dl, {box.right - 11, (box.top + box.bottom) / 2},
                 r.hovered ? colors.ink : colors.muted);
  }
  if (r.hovered) ctx.cursor = ui::CursorShape::text;
  ui::with_hover_help(ctx, r, "Click to rename it, type, then press Enter",
                      ui::style_font(place.args.look, place.args.theme, ui::StyleName::small));

  const bool escape = ui::typing_key_state(ctx).escape;
  const std::string trimmed(base::trim(text));
  // Escape ends the edit too and so can set left_field; testing it here keeps that way of leaving
  // from being taken as a rename. A name of blanks only, or "Kitchen " typed for a room called
  // "Kitchen", is no new name either.
  const bool new_name = !trimmed.empty() && trimmed != room.name && !escape;
  if (active && !escape) {
    // The draft keeps the text untrimmed. If the trimmed name were stored, a space typed before
    // the next word would be gone in the next frame.
    ui::store_room_name_draft(ctx.memory, room.id, text);
    if (new_name) requests.pending_rename = screen::PendingRename{room.id, trimmed};
  } else {
    ui::forget_room_name_draft(ctx.memory, room.id);
  }
  if (left_field && new_name) requests.rename_now = RenameNow{room.id, trimmed};

  ui::AccessState access;
  access.focused = active;
  access.value = text;
  ctx.log_node(field, ui::AccessRole::text_field, "Room name", {at.x, at.y, box.right, box.bottom},
               access);
}

void room_number_rows(ui::FrameContext& ctx, const PanelPlace& place, const plan::PlanRoom& room) {
  const screen::PanelArgs& args = place.args;
  const ui::ThemeColors& colors = colors_of(place);
  const auto row = [&](std::string_view label, std::string_view value) {
    ui::properties_value_row(ctx, args.look, args.theme, colors, place.area, label, value);
  };
  // The plan holds these values as finished text, so nothing is worked out or rounded here.
  row("SF", room.area_text);
  row("Perimeter", room.perimeter_text);
  row("Less doors", room.wall_base_text);
  for (std::size_t i = 0; i < room.closet_area_texts.size(); ++i) {
    row("Closet " + std::to_string(i + 1), room.closet_area_texts[i]);
  }
}

void room_door_rows(ui::FrameContext& ctx, const PanelPlace& place, const plan::Plan& plan,
                    plan::RoomRef at, PanelRequests& requests) {
  const screen::PanelArgs& args = place.args;
  const ui::ThemeColors& colors = colors_of(place);
  ui::properties_heading(ctx, args.look, args.theme, colors, place.area, "Doors");
  const plan::PlanRoom& room = plan.groups[at.group].rooms[at.room];
  if (room.doors.empty()) {
    constexpr std::string_view note = "No doors. The Door tool (D): click a wall to add one.";
    ImFont* font = ui::style_font(place.args.look, place.args.theme, ui::StyleName::small);
    const ImVec2 top = ImGui::GetCursorScreenPos();
    if (font) ImGui::PushFont(font);
    ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.muted));
    // A wrap position of 0 wraps the note at the right end of the window's content area.
    ImGui::PushTextWrapPos(0);
    ui::text_unformatted(note.data(), note.data() + note.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    if (font) ImGui::PopFont();
    // The note is still the last item here, so this is its lower right corner; with the cursor
    // position taken before it, that gives the logged box.
    const ImVec2 end = ImGui::GetItemRectMax();
    ctx.log_node(place.area.with("no doors"), ui::AccessRole::label, std::string(note),
                 {top.x, top.y, end.x, end.y});
    return;
  }
  for (std::size_t i = 0; i < room.doors.size(); ++i) door_row(ctx, place, plan, at, i, requests);
}

namespace {

// A part of a merge that is not itself the merged room: its joists and
// notes are the merged room's.
bool merged_away(const job::Job& job, std::string_view id) {
  // A room with a merge record of its own does not count as merged away, even when it is also a
  // part of another merge.
  return !job::find_merge(job, id) && job::merge_of_part(job, id);
}

}  // namespace

void room_notes(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                const plan::PlanRoom& room, PanelRequests& requests) {
  const job::Job& job = js.editor->job;
  // A part of a merge keeps no notes of its own while it is merged.
  if (merged_away(job, room.id)) return;
  const job::RoomDetails details = plan::room_details_of(job, room.id);
  const bool hard = plan::room_hard_surface(js.editor->plan, room.id).has_value();
  const NoteLook nl{place.args.look, place.args.theme, place.args.theme.colors(place.args.kind)};
  // Lets room_notes_panel place the subfloor part among its own rows. It captures by reference, so
  // it may be called only until room_notes returns.
  const SubfloorPart under = [&](ui::FrameContext& c, std::string_view id,
                                 const job::RoomDetails& d, bool nine_by_nine, NoteEdits& typed,
                                 NoteEdits& choices) {
    subfloor_panel(c, nl, place.area, id, d, nine_by_nine, typed, choices);
  };
  const bool nine_by_nine = job::room_has_9x9_floor(job, room.id);
  // The returned list lives until the loop ends, so its ids and edits can be moved out. They are
  // added behind edits already in the panel's list.
  for (auto& [id, edit] :
       room_notes_panel(ctx, nl, place.area, room.id, details, hard, nine_by_nine, under))
    requests.panel_edits.push_back(RoomDetailsEdit{std::move(id), std::move(edit)});
}

// Needs an editor, and `at` must name a group and room that exist in its plan, as both are used
// here without a test.
void picked_room_sections(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                          plan::RoomRef at, PanelRequests& requests) {
  const plan::Plan& plan = js.editor->plan;
  const plan::PlanRoom& room = plan.groups[at.group].rooms[at.room];
  room_name_field(ctx, place, room, requests);
  room_floor_rows(js, ctx, place, room.id, "room", requests);
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() +
                       ui::take_back_step(place.args.theme.length(ui::LengthName::space_2)));
  room_number_rows(ctx, place, room);
  const job::Job& job = js.editor->job;
  if (!merged_away(job, room.id)) {
    const NoteLook nl{place.args.look, place.args.theme, place.args.theme.colors(place.args.kind)};
    // The slot is written only when there is an answer, so a frame without one leaves its content
    // alone.
    if (auto answer = joists_and_install(ctx, nl, plan, job, room.id))
      requests.joists_answer = std::move(*answer);
  }
  room_door_rows(ctx, place, plan, at, requests);
  const ui::ThemeColors& colors = colors_of(place);
  const screen::PanelArgs& args = place.args;
  changed_numbers_section(ctx, args.look, args.theme, colors, place.area,
                          plan::edit::room_marks(*js.editor, room.id), requests.room_command);
  // Either mark is enough to lock the walls: the flag on the plan's room or the lock found in the
  // job.
  const bool locked = room.locked || job::is_locked(job, room.id);
  walls_section(ctx, args.look, args.theme, colors, place.area,
                {plan, at, locked, js.room_wall_edit}, requests.room_command);
  room_notes(js, ctx, place, room, requests);
}

}  // namespace picked
}  // namespace plyfold::app::props
