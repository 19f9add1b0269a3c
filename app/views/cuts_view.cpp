/*
 * Shows the cuts of each carpet as a table and turns a press on a row into a pick of the rooms
 * that cut covers. cuts_dock_body draws the title, opens a child window and chooses between the
 * table, the failure sentence and the empty text. cuts_table walks the strip rolls, takes its rows
 * from the report functions, and measures each row before painting it. Hover and pick pass through
 * the JobScreen, which links the table with the roll strip and the plan. Presses are only noted
 * during the walk and applied after it, so nothing is picked while the rolls are being read.
 */
#include "app/views/cuts_view.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string_view>

#include "app/commands/panel_chrome.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/strip_rolls.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/panel/waste_rows.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "app/views/strip_paint.hpp"
#include "app/views/to_32nd.hpp"
#include "layout/drafts/queries.hpp"
#include "report/roll_rows.hpp"
#include "units/length.hpp"

namespace plyfold::app::views {

namespace {

constexpr std::string_view no_cuts_text =
    "Each cut shows here, to scale on the roll, once the plan has rooms.";

// No names give an empty string; cuts_table tests for that first and shows a dash for the rooms or
// drops the leftover line.
std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// Needs the same font and wrap width as the paint_wrapped call that follows, because the row's
// height comes from here. With no font it measures nothing, just as paint_wrapped then paints
// nothing.
ImVec2 wrapped_size(const StripFont& font, std::string_view text, float wrap) {
  if (font.font == nullptr) return {0, 0};
  return ui::wrapped_text_size(font.font, font.size, text, wrap);
}

void paint_wrapped(ImDrawList& list, const StripFont& font, ImVec2 at, std::string_view text,
                   float wrap, ui::Color colour) {
  if (font.font == nullptr || text.empty()) return;
  ui::add_wrapped_text(list, font.font, font.size, at, ui::im_color(colour), text, wrap);
}

// Starts with a space because it is drawn straight after the amount, which is kept apart as the
// part that can be copied. With 3 cuts and 1 seam it ends in "roll, 3 cuts, 1 seam".
std::string order_rest(const layout::CarpetLayout& layout, units::Length roll_width,
                       std::size_t cuts) {
  const std::uint64_t seams = layout::seam_count(layout);
  return " off a " + units::length_text_whole_inches(roll_width) + " roll, " +
         std::to_string(cuts) + (cuts == 1 ? " cut, " : " cuts, ") + std::to_string(seams) +
         (seams == 1 ? " seam" : " seams");
}

}  // namespace

// Row 2 reads "Cut 2, " and its length. With several carpets the carpet's name leads, since each
// carpet's rows are built separately and the number alone might not tell them apart.
std::string cuts_row_label(bool several_carpets, const std::string& carpet,
                           const report::CutsTableRow& row) {
  const std::string rest = std::to_string(row.number) + ", " + row.length;
  return several_carpets ? carpet + " cut " + rest : "Cut " + rest;
}

// The rooms column gets what the width leaves after rooms_x, held to at least 60 so that the wrap
// width cannot reach zero or turn negative in a narrow panel.
CutsTableLayout cuts_table_layout(float width, float space_1, float space_3) {
  CutsTableLayout out;
  out.wrap_width = std::max(width - out.rooms_x, 60.0f);
  out.first_gap = to_32nd(space_1);
  out.later_gap = to_32nd(space_3);
  return out;
}

// The tallest column sets the height. With a space_1 of 4, number and length 16 high, rooms 32 and
// a leftover of 14, the texts take 32 + 14 + 2 = 48 and the row 56. The 2 is the gap cuts_table
// leaves above the leftover line, so the two places must change together.
float cuts_row_height(float space_1, float number, float length, float rooms,
                      std::optional<float> leftover) {
  const float texts = rooms + (leftover ? *leftover + 2 : 0);
  return 2 * space_1 + std::max({number, length, texts});
}

// Rows are known by a position that counts through the cuts of all the rolls in strip order;
// picks, hovers and presses are given in that count. table_hovered_cut is written while a row is
// hovered and is not cleared here. `dock` only decides whether the waste share stands on the
// heading's line.
void cuts_table(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                const ui::Theme& theme, const ui::ThemeColors& colors, bool stale, bool dock,
                const std::function<void(screen::JobScreen&)>& open_settings) {
  const float space_1 = theme.length(ui::LengthName::space_1);
  const float rule = std::round(theme.length(ui::LengthName::stroke_rule));
  const float width = ImGui::GetContentRegionAvail().x;
  const CutsTableLayout measures =
      cuts_table_layout(width, space_1, theme.length(ui::LengthName::space_3));
  const StripFont body = strip_font(look, theme, ui::StyleName::body);
  const StripFont small = strip_font(look, theme, ui::StyleName::small);
  // The span points into the open job's product list and copies nothing, so it holds only while
  // that list stays as it is. Its last use is inside the loop, before a pick can act on js.
  const std::optional<std::span<const job::Product>> products =
      js.editor && js.editor->job.layout
          ? std::optional<std::span<const job::Product>>(js.editor->job.layout->products)
          : std::nullopt;
  // Rolls without cuts are skipped below and so don't count: two carpets of which one has cuts
  // still get the short row labels.
  const auto carpets = std::ranges::count_if(
      js.strip_rolls, [](const screen::StripRoll& roll) { return !roll.cuts.empty(); });
  const bool several = carpets > 1;
  std::vector<std::uint64_t> plan_cuts;
  if (const auto& room = js.hovered_plan_room) {
    plan_cuts = screen::cuts_of_plan_room(js, room->group, room->room);
  }
  // Each row looks itself up here by binary search, so the positions have to come in ascending
  // order.
  const std::vector<std::uint64_t> picked_positions = screen::picked_cuts(js);
  std::optional<std::uint64_t> clicked;
  std::optional<std::string> copied;
  // The position of the current roll's first cut. With rolls of 3 and 2 cuts, the second roll's
  // rows are positions 3 and 4.
  std::uint64_t first_position = 0;
  bool first_block = true;
  ImDrawList& list = *ImGui::GetWindowDrawList();

  for (std::size_t r = 0; r < js.strip_rolls.size(); ++r) {
    const screen::StripRoll& roll = js.strip_rolls[r];
    if (roll.cuts.empty()) continue;
    ImGui::Dummy({1, first_block ? measures.first_gap : measures.later_gap});
    first_block = false;
    const bool is_product = roll.group.kind == screen::product_group;
    const std::string name =
        js.editor ? screen::carpet_product_name(products, is_product, roll.group.index)
                  : std::string();
    ui::panel::RollLine heading;
    heading.share_on_line = dock;
    heading.product = name;
    heading.amount = layout::area_sy_text(roll.layout);
    // The palette is indexed by product, so a group that is no product, or a product past the
    // palette's end, falls back to the room fill.
    heading.swatch = is_product && roll.group.index < colors.palette.size()
                         ? colors.palette[roll.group.index]
                         : colors.room_fill;
    heading.text = stale ? colors.muted : colors.ink;
    // The earlier share is looked up only when there is a current one to set it beside.
    if (const std::optional<std::string> waste = layout::waste_text(roll.layout)) {
      heading.share = ui::panel::share_without_waste_word(*waste);
      if (const auto previous =
              screen::previous_waste_note(js.waste_changes, roll.group.kind, roll.group.index)) {
        heading.earlier = ui::panel::EarlierShare{previous->text, previous->went_down};
      }
    }
    const ui::UiId block = ui::id("cuts block", static_cast<std::uint64_t>(r));
    // The amount is only remembered here; the message that names it is set at the end of the
    // function.
    if (ui::panel::roll_rows(ctx, look, theme, colors, block.with("heading"), heading)) {
      copied = heading.amount;
    }
    ui::panel::OrderLine order;
    order.amount = units::length_text_whole_inches(roll.length);
    order.rest = order_rest(roll.layout, roll.roll_width, roll.cuts.size());
    order.color = colors.muted;
    if (ui::panel::order_line(ctx, look, theme, block.with("order"), order)) copied = order.amount;

    // The header strip.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float centre = at.y + measures.header_height / 2;
    paint_strip_text(list, small, at.x, centre, "Cut", colors.muted);
    paint_strip_text(list, small, at.x + measures.length_x, centre, "Length", colors.muted);
    paint_strip_text(list, small, at.x + measures.rooms_x, centre, "Rooms", colors.muted);
    if (rule > 0) {
      // Half a rule up from the strip's bottom, so the whole stroke stays inside the height that
      // the Dummy below reserves.
      const float y = at.y + measures.header_height - rule / 2;
      list.AddLine({at.x, y}, {at.x + width, y}, ui::im_color(colors.row_border), rule);
    }
    ImGui::Dummy({width, measures.header_height});

    const std::vector<report::CutsTableRow> rows =
        report::cuts_table_rows(report::carpet_roll_summary(roll.layout), roll.layout);
    for (std::size_t m = 0; m < rows.size(); ++m) {
      const report::CutsTableRow& row = rows[m];
      // Takes row m to be cut m of the roll, so the report's rows have to keep the order of
      // roll.cuts for hover and pick to reach the right cut.
      const std::uint64_t p = first_position + m;
      const std::string number = std::to_string(row.number);
      const std::string rooms = row.rooms.empty() ? "-" : joined(row.rooms);
      const std::optional<std::string> leftover =
          row.leftover_rooms.empty()
              ? std::nullopt
              : std::optional(joined(row.leftover_rooms) + " from the leftover");
      const ImVec2 number_size = strip_text_size(body, number);
      const ImVec2 length_size = strip_text_size(body, row.length);
      const ImVec2 rooms_size = wrapped_size(body, rooms, measures.wrap_width);
      const std::optional<float> leftover_height =
          leftover ? std::optional(wrapped_size(small, *leftover, measures.wrap_width).y)
                   : std::nullopt;
      const float height =
          cuts_row_height(space_1, number_size.y, length_size.y, rooms_size.y, leftover_height);
      const ImVec2 top_left = ImGui::GetCursorScreenPos();
      const ui::Rect rect{top_left.x, top_left.y, top_left.x + width, top_left.y + height};
      const ui::UiId id = ui::id("cuts row", static_cast<std::uint64_t>(r), m);
      // ImGui's PushID takes an int; the mask keeps the low 31 bits so that the value stays
      // non-negative. The full id still names the logged node.
      ImGui::PushID(static_cast<int>(id.value() & 0x7fffffff));
      const bool pressed = ImGui::InvisibleButton("row", {std::max(width, 1.0f), height});
      ImGui::PopID();
      ui::Response response = ui::last_item_response(id);
      const std::string label = cuts_row_label(several, name, row);
      // The row whose rooms are the pick stays marked once the pointer
      // leaves it.
      const bool picked = std::ranges::binary_search(picked_positions, p);
      ui::AccessState access;
      access.selected = picked;
      ctx.log_node(id, ui::AccessRole::button, label, rect, access);
      if (response.hovered) {
        js.table_hovered_cut = p;
        ctx.cursor = ui::CursorShape::hand;
      }
      // The rows and roll.cuts are separate lists, so the index is checked before the cut is read;
      // past the end the help falls back to the row's label.
      const std::string covers =
          m < roll.cuts.size() ? report::cut_covers_text(roll.cuts[m]) : label;
      (void)ui::with_hover_help(ctx, response, "Pick the rooms this cut covers. " + covers + ".",
                                small.font);
      if (pressed) clicked = p;
      // The light goes under the texts.
      const bool lit = response.hovered || js.strip_hovered_cut == p ||
                       std::ranges::find(plan_cuts, p) != plan_cuts.end();
      // A row is lit from three sides: the pointer on it, the same cut hovered in the roll strip,
      // or its room hovered on the plan. Picked is tested first, so a picked row keeps its own
      // fill while it is also lit.
      if (picked) {
        list.AddRectFilled({rect.left, rect.top}, {rect.right, rect.bottom},
                           ui::im_color(colors.accent_soft));
      } else if (lit) {
        list.AddRectFilled({rect.left, rect.top}, {rect.right, rect.bottom},
                           ui::im_color(colors.hover));
      }
      const float text_top = rect.top + space_1;
      // Number and length are centred on the first line of the rooms, not on the whole wrapped
      // block. At a font size of 10, rooms 39.8 high are held to 13.26, which puts the middle 6.63
      // below text_top. When the rooms measure nothing, the length's own height is used.
      const float first_line =
          rooms_size.y > 0 ? std::min(rooms_size.y, body.size * 1.326f) : length_size.y;
      const float line_middle = text_top + first_line / 2;
      paint_strip_text(list, body, rect.left, line_middle, number, colors.muted);
      paint_strip_text(list, body, rect.left + measures.length_x, line_middle, row.length,
                       colors.ink);
      paint_wrapped(list, body, {rect.left + measures.rooms_x, text_top}, rooms,
                    measures.wrap_width, colors.ink);
      if (leftover) {
        paint_wrapped(list, small, {rect.left + measures.rooms_x, text_top + rooms_size.y + 2},
                      *leftover, measures.wrap_width, colors.muted);
      }
      // Rules stand between rows only, so the last row of a block has none under it.
      if (m + 1 < rows.size() && rule > 0) {
        const float y = rect.bottom - rule / 2;
        list.AddLine({rect.left, y}, {rect.right, y}, ui::im_color(colors.row_border), rule);
      }
    }
    // Moves on by the roll's cuts and not by the rows drawn, to keep step with the count in which
    // picks and hovers are given.
    first_position += roll.cuts.size();
  }
  if (clicked) screen::pick_cut_rooms(js, *clicked);

  // The footer link.
  const bool has_cuts = js.applied_layout.layout && !js.applied_layout.layout->cuts.empty();
  // has_cuts reads the applied layout and not strip_rolls, the same test by which cuts_dock_body
  // chooses the table.
  if (js.editor && !screen::job_has_no_carpet(js) && has_cuts) {
    ImGui::Dummy({1, to_32nd(space_1)});
    const std::string text = "Change the seam rules in Settings";
    const ImVec2 size = strip_text_size(body, text);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ui::UiId id = ui::id("cuts dock").with("seam rules");
    ImGui::PushID(static_cast<int>(id.value() & 0x7fffffff));
    const bool pressed = ImGui::InvisibleButton("link", {std::max(size.x, 1.0f), size.y});
    ImGui::PopID();
    const ui::Response response = ui::last_item_response(id);
    paint_strip_text(list, body, at.x, at.y + size.y / 2, text, colors.accent);
    ctx.log_node(id, ui::AccessRole::link, text, response.rect);
    if (response.hovered) ctx.cursor = ui::CursorShape::hand;
    (void)ui::with_hover_help(
        ctx, response, "Open Settings: when to add a seam, and the gap between cuts", small.font);
    // open_settings may be empty, and a press while the settings panel is already open does
    // nothing.
    if (pressed && !js.settings_panel_open && open_settings) open_settings(js);
  }
  // Set last, so it replaces a message that an earlier step of this call may have left.
  if (copied) js.message_text = "Copied " + *copied;
}

void cuts_dock_body(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                    const ui::Theme& theme, const ui::ThemeColors& colors, const ui::Rect& band,
                    bool stale, const std::function<void(screen::JobScreen&)>& open_settings) {
  // The title takes the top 32 of the band, or the whole of a shorter band.
  const ui::Rect title{band.left, band.top, band.right, std::min(band.top + 32, band.bottom)};
  (void)commands::panel_title_bar(ctx, look, theme, colors, title, "Cuts off the roll",
                                  commands::PanelSide::section);
  const float inset = std::round(theme.length(ui::LengthName::space_3));
  ImGui::SetCursorScreenPos({band.left + inset, title.bottom});
  // cuts_table pushes no spacing of its own and relies on this: headings, header strip and rows
  // then touch, and the gaps come only from its Dummy items.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  // A band 400 wide and 200 high with an inset of 12 gives a child of 376 by 168. The floor of 1
  // matters because ImGui reads a zero child size as the space left and a negative one as a
  // distance from the far edge.
  ImGui::BeginChild(
      "cuts dock",
      {std::max(band.width() - 2 * inset, 1.0f), std::max(band.bottom - title.bottom, 1.0f)}, false,
      ImGuiWindowFlags_NoBackground);
  // A layout with cuts comes before a failure, so the sentence shows only when there is no table
  // to draw; the empty text is what remains.
  if (js.applied_layout.layout && !js.applied_layout.layout->cuts.empty()) {
    cuts_table(js, ctx, look, theme, colors, stale, true, open_settings);
  } else if (const std::optional<std::string_view> failed = screen::carpet_layout_failure(js)) {
    // The job summary's and the roll strip's sentence, wrapped in the dock.
    ImGui::Dummy({1, 6});
    const StripFont body = strip_font(look, theme, ui::StyleName::body);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float wrap = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
    const ImVec2 size = wrapped_size(body, *failed, wrap);
    paint_wrapped(*ImGui::GetWindowDrawList(), body, at, *failed, wrap, colors.muted);
    ctx.log_node(ui::id("cuts dock").with("failed"), ui::AccessRole::label, std::string(*failed),
                 {at.x, at.y, at.x + size.x, at.y + size.y});
    // The text went straight to the draw list, which moves no cursor, so this gives the child the
    // content height by which a long sentence can scroll.
    ImGui::Dummy(size);
  } else {
    ImGui::Dummy({1, 6});
    const StripFont body = strip_font(look, theme, ui::StyleName::body);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ImVec2 size = strip_text_size(body, no_cuts_text);
    paint_strip_text(*ImGui::GetWindowDrawList(), body, at.x, at.y + size.y / 2, no_cuts_text,
                     colors.muted);
    ctx.log_node(ui::id("cuts dock").with("empty"), ui::AccessRole::label,
                 std::string(no_cuts_text), {at.x, at.y, at.x + size.x, at.y + size.y});
    ImGui::Dummy(size);
  }
  // The three branches meet here, as EndChild is owed whatever BeginChild returned.
  ImGui::EndChild();
  ImGui::PopStyleVar();
}

}  // namespace plyfold::app::views
