/*
 * Lays out the band at the foot of the main area: a 20-point header row, a ruler, then the rolls'
 * pictures. main_area_with_strip sizes the band, clears the screen's hovered cut and piece, has
 * roll_strip draw, then draws the current view in what is left above. In roll_strip the header
 * goes first, since its text_left bounds the other texts of that row, and the pictures go before
 * the status line, which tells what they found under the pointer. A click on the rolls comes back
 * as a value and is carried out last. Nothing is kept here between frames.
 */
#include "app/views/roll_strip.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/run_command.hpp"
#include "app/screen/actions/carpet_commands.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/strip_rolls.hpp"
#include "app/screen/actions/waste_note.hpp"
#include "app/ui/core/backdrops.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/empty_state.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "app/views/roll_pictures.hpp"
#include "app/views/stale_fade.hpp"
#include "app/views/strip_paint.hpp"
#include "layout/drafts/queries.hpp"
#include "report/roll_rows.hpp"

namespace plyfold::app::views {

namespace {

constexpr float header = 20;
// Rolls start just clear of the ruler's base line, which fills 40 to 41 below the band's top. A
// band of 150 so leaves 108, what rolls_height gives for one roll.
constexpr float rows_offset = 42;
constexpr float strip_edge = 12;

ui::UiId strip_id() { return ui::id("roll strip"); }

// A hit rectangle of the strip: an invisible button under our id, its
// hover help, and the pointing hand while the pointer is on it.
ui::Response strip_button(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                          const ui::ThemeColors& colors, ui::UiId id, std::string_view name,
                          const ui::Rect& rect, std::string_view help) {
  ImGui::SetCursorScreenPos({rect.left, rect.top});
  // Only the low 31 bits go into ImGui's id stack, so the cast to int never gives a negative
  // number.
  ImGui::PushID(static_cast<int>(id.value() & 0x7fffffff));
  const bool clicked =
      ImGui::InvisibleButton(std::string(name).c_str(), {rect.width(), rect.height()});
  ImGui::PopID();
  // Reads ImGui's last item, so no other item may be submitted between the button and this call.
  ui::Response r = ui::last_item_response(id);
  r.clicked = clicked;
  if (r.hovered) {
    ctx.cursor = ui::CursorShape::hand;
    // The highlight is painted here, so callers must draw their label after this call or it would
    // be covered.
    ImGui::GetWindowDrawList()->AddRectFilled({rect.left, rect.top}, {rect.right, rect.bottom},
                                              ui::im_color(colors.subtle),
                                              theme.length(ui::LengthName::radius_sm));
  }
  return ui::with_hover_help(ctx, r, help, strip_font(look, theme, ui::StyleName::small).font);
}

struct Header {
  float heading_width = 0;
  float text_left = 0;  // T: where the status and compact sentences may start
};

// Paints the panel over the whole band, then the fold switch and heading, and returns where the
// row's other texts may start. For a heading 40 wide in a band at left 0, the click area runs from
// 4 to 72, the heading from 26 to 66, and text_left is 82.
Header header_row(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                  const ui::Theme& theme, const ui::ThemeColors& colors, const ui::Rect& band,
                  std::size_t rolls) {
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilled({band.left, band.top}, {band.right, band.bottom}, ui::im_color(colors.panel));
  const float rule = std::round(theme.length(ui::LengthName::stroke_rule));
  if (rule > 0) {
    list.AddLine({band.left, band.top + rule / 2}, {band.right, band.top + rule / 2},
                 ui::im_color(colors.border), rule);
  }
  const StripFont strong = strip_font(look, theme, ui::StyleName::strong);
  const std::string heading = rolls < 2 ? "Roll" : "Rolls";
  const float heading_width = strip_text_size(strong, heading).x;

  // Read before the click is handled, so this frame's triangle, help and logged state show the
  // fold as it was.
  const bool open = !js.strip_collapsed;
  const ui::Rect hit{band.left + 4, band.top, band.left + 32 + heading_width, band.top + header};
  const ui::Response r = strip_button(
      ctx, look, theme, colors, strip_id().with("strip switch"), "strip switch", hit,
      open ? "Hide the roll strip: more room for the plan. Across the roll is drawn smaller than "
             "along it."
           : "Show the roll strip: each cut on the roll, to scale along it (across it is drawn "
             "smaller), its pieces where they're cut");
  ui::AccessState state;
  state.checked = open;
  ctx.log_node(r.id, ui::AccessRole::button, heading, hit, state);
  ui::paint_fold_triangle(&list, {band.left + 16, band.top + 10}, 9,
                          open ? std::numbers::pi_v<float> / 2 : 0,
                          r.hovered ? colors.ink : colors.muted);
  paint_strip_text(list, strong, band.left + 26, band.top + header / 2, heading, colors.ink);
  ctx.log_node(strip_id().with("heading"), ui::AccessRole::heading, heading,
               {band.left + 26, band.top, band.left + 26 + heading_width, band.top + header});
  if (r.clicked) commands::toggle_roll_strip(js, ctx);
  screen::update_carpet_layout(js, ctx);
  return {heading_width, band.left + 42 + heading_width};
}

// The header-row form of an empty strip. The link's click area starts 12 past the sentence and has
// 4 of padding on each side of its text: a sentence ending at 300 puts the area at 312 and the
// text at 316.
void compact_empty_strip(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                         const ui::Theme& theme, const ui::ThemeColors& colors,
                         const ui::Rect& band, float text_left, const std::string& sentence,
                         bool link) {
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const StripFont body = strip_font(look, theme, ui::StyleName::body);
  const float end = text_left + strip_text_size(body, sentence).x;
  paint_strip_text(list, body, text_left, band.top + header / 2, sentence, colors.muted);
  ctx.log_node(strip_id().with("sentence"), ui::AccessRole::label, sentence,
               {text_left, band.top, end, band.top + header});
  if (!link) return;
  const StripFont strong = strip_font(look, theme, ui::StyleName::strong);
  const std::string text = "Turn carpet on";
  const float x = end + 12;
  const ui::Rect hit{x, band.top, x + strip_text_size(strong, text).x + 8, band.top + header};
  const ui::Response r =
      strip_button(ctx, look, theme, colors, strip_id().with("turn carpet on"), "turn carpet on",
                   hit, "Turn carpet on for this job, to lay it out and cut it");
  paint_strip_text(list, strong, x + 4, band.top + header / 2, text, colors.accent);
  ctx.log_node(r.id, ui::AccessRole::link, text, hit);
  if (r.clicked) screen::apply_carpet_switch(js, screen::JobCarpetSwitch{true});
}

void tall_empty_strip(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, const ui::Rect& band,
                      const StripEmptyTexts& texts) {
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float icon_top = band.top + header + (band.bottom - band.top - header - 48) / 2;
  ui::paint_carpet_roll_icon(&list, {band.left + 16, icon_top, band.left + 64, icon_top + 48},
                             colors.lead);
  const ui::Rect column{band.left + 80, band.top + header, band.right - strip_edge, band.bottom};
  const float wrap = std::max(column.width(), 1.0f);
  // Centres a text block taken as 44 high whatever its real height, never above the column's top,
  // on a step of 1/32 point. A band of 170 gives an offset of (170 - 20 - 44) / 2 = 53.
  float y = column.top + std::round(std::max(0.0f, (band.height() - header - 44) / 2) * 32) / 32;
  ctx.log_node(ui::id("empty strip"), ui::AccessRole::group, "empty strip", column);
  // Draws one text at y and moves y to 2 below it, so calls go in reading order. Without a font it
  // draws and logs nothing and leaves y alone.
  const auto item = [&](ui::StyleName style, const std::string& text, ui::Color colour,
                        ui::AccessRole role, std::string_view part) {
    const StripFont font = strip_font(look, theme, style);
    if (font.font == nullptr) return;
    const ImVec2 size = ui::wrapped_text_size(font.font, font.size, text, wrap);
    ui::add_wrapped_text(list, font.font, font.size, {column.left, y}, ui::im_color(colour), text,
                         wrap);
    ctx.log_node(ui::id("empty strip").with(part), role, text,
                 {column.left, y, column.left + size.x, y + size.y});
    y += size.y + 2;
  };
  item(ui::StyleName::title, texts.title, colors.ink, ui::AccessRole::heading, "title");
  item(ui::StyleName::body, texts.sentence, colors.muted, ui::AccessRole::label, "sentence");
}

// Draws the marks strip_ruler_marks gives, then the base line under them. The label step comes
// from report::ruler_step, which is fed the scale and the width of the longest roll's last
// whole-foot label as the room a label needs.
void ruler(ImDrawList& list, const ui::UiLook& look, const ui::Theme& theme,
           const ui::ThemeColors& colors, const ui::Rect& band, const StripScale& scale,
           float right) {
  const StripFont tick = strip_font(look, theme, ui::StyleName::tick);
  const auto feet = static_cast<std::int64_t>(scale.length) / 192;
  const float label_room = std::ceil(strip_text_size(tick, report::roll_ruler_label(feet)).x);
  // The scale goes in as whole tenths of a point per foot, so 12.34 becomes 123. The label width
  // was rounded up, so it is never counted too narrow.
  const auto a = static_cast<std::int64_t>(std::llround(10 * scale.pixels_per_foot));
  const std::int64_t step = report::ruler_step(a, static_cast<std::int64_t>(label_room));
  // Ticks rise from this line by at most 9, to 31 below the band's top; labels have their bottom
  // at 31, above the tallest tick.
  const float base = band.top + 40;
  for (const RulerMark& mark : strip_ruler_marks(scale, step, right, [&](const std::string& text) {
         return strip_text_size(tick, text).x;
       })) {
    list.AddLine({mark.x, base - mark.height}, {mark.x, base},
                 ui::im_color(mark.lead ? colors.lead : colors.muted), 1);
    if (mark.label && tick.font != nullptr) {
      const ImVec2 size = strip_text_size(tick, *mark.label);
      list.AddText(tick.font, tick.size, {mark.x + 2, band.top + 31 - size.y},
                   ui::im_color(colors.muted), mark.label->data(),
                   mark.label->data() + mark.label->size());
    }
  }
  list.AddLine({scale.left, base + 0.5f}, {right, base + 0.5f}, ui::im_color(colors.lead), 1);
}

// The rows of rolls under the ruler, scrolled inside "strip rolls" when
// the band is too short for them.
StripClick roll_rows(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                     const ui::Theme& theme, const ui::ThemeColors& colors, const ui::Rect& band,
                     const RollPicturesInput& input) {
  const float space = std::max(band.bottom - band.top - rows_offset, 0.0f);
  const float need = rolls_height(input.rolls.size());
  // Half a point of slack keeps fractions in the band's height from bringing in the scroll area.
  // Two rolls need 128 * 2 + 6 = 262, which a band of 304 leaves exactly.
  if (need <= space + 0.5f) {
    return roll_pictures(js, ctx, look, theme, colors, input, band.top + rows_offset);
  }
  return strip_rolls_row(js, ctx, look, theme, colors, input,
                         {band.left, band.top + rows_offset, band.right, band.bottom});
}

// Sets the status against `limit` while it fits, else starts it at text_left and cuts it. With
// text_left 100 and limit 400, a text 250 wide starts at 150; one 350 wide starts at 100 and is
// cut at 400.
void status_line(ImDrawList& list, const ui::UiLook& look, const ui::Theme& theme,
                 const ui::ThemeColors& colors, ui::FrameContext& ctx, const ui::Rect& band,
                 float text_left, float limit, const StripStatus& status) {
  const StripFont strong = strip_font(look, theme, ui::StyleName::strong);
  const StripFont body = strip_font(look, theme, ui::StyleName::body);
  const float width =
      strip_text_size(strong, status.first).x + strip_text_size(body, status.second).x;
  const float left = std::max(limit - width, text_left);
  const float centre = band.top + header / 2;
  // The max keeps the clip rectangle from turning inside out when a wide waste note has pushed
  // limit left of text_left.
  list.PushClipRect({text_left, band.top}, {std::max(limit, text_left), band.top + header}, true);
  const std::vector<StripRun> runs = {{strong, status.first, colors.ink},
                                      {body, status.second, colors.muted}};
  paint_runs_cut(list, runs, left, centre, limit);
  list.PopClipRect();
  ctx.log_node(strip_id().with("status"), ui::AccessRole::label, status.first + status.second,
               {left, band.top, std::min(left + width, limit), band.top + header});
}

}  // namespace

void roll_strip(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                const ui::Theme& theme, const ui::ThemeColors& colors, const ui::Rect& band) {
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const std::size_t with_cuts = static_cast<std::size_t>(std::ranges::count_if(
      js.strip_rolls, [](const screen::StripRoll& roll) { return !roll.cuts.empty(); }));
  const Header head = header_row(js, ctx, look, theme, colors, band, with_cuts);
  const float right = band.right - strip_edge;
  const float content_left = band.left + strip_edge;

  const StripState state = strip_state(js);
  // The note ends at the right edge where the waste note or status line would; those are skipped
  // while the layout is stale.
  if (state.updating_note) {
    const StripFont body = strip_font(look, theme, ui::StyleName::body);
    const std::string note = "Updating: the plan just changed";
    const float x = right - strip_text_size(body, note).x;
    paint_strip_text(list, body, x, band.top + header / 2, note, colors.muted);
    ctx.log_node(strip_id().with("updating"), ui::AccessRole::label, note,
                 {x, band.top, right, band.top + header});
  }
  // The frame's own list of rolls with cuts. RollPicturesInput holds spans over it and over
  // `names`, so neither may change until the pictures are drawn.
  std::vector<screen::StripRoll> drawn;
  if (!state.message) {
    screen::update_carpet_layout(js, ctx);
    drawn = screen::rolls_with_cuts(js.strip_rolls);
  }
  if (state.message || drawn.empty()) {
    if (band.height() < tall_empty_strip_height) {
      compact_empty_strip(js, ctx, look, theme, colors, band, head.text_left,
                          compact_strip_sentence(js, state), state.carpet_link && js.editor);
    } else {
      tall_empty_strip(ctx, look, theme, colors, band, strip_empty_texts(js, state));
    }
    return;
  }

  std::vector<std::string> names;
  // A job without a layout gives nullopt, not an empty span, so a missing product list can be told
  // from an empty one.
  const std::optional<std::span<const job::Product>> products =
      js.editor->job.layout
          ? std::optional<std::span<const job::Product>>(js.editor->job.layout->products)
          : std::nullopt;
  for (const screen::StripRoll& roll : drawn) {
    names.push_back(screen::carpet_product_name(products, roll.group.kind == screen::product_group,
                                                roll.group.index));
  }
  // Starts at 1 because the scale divides by this length. Every roll shares the longest one's
  // scale: with rolls of 3840 and 1920, the shorter fills half the width.
  units::Length longest = 1;
  for (const screen::StripRoll& roll : drawn) longest = std::max(longest, roll.length);
  const StripScale scale = strip_scale(content_left, right, longest);

  StripClick click;
  // A band of 21 or less has no room beyond its header, so it counts as folded whatever the switch
  // says.
  const bool folded = js.strip_collapsed || band.height() <= 21;
  if (!folded) {
    // The old layout's ruler, faded while a new one is on its way; the
    // pictures fade themselves.
    const int ruler_start = list.VtxBuffer.Size;
    ruler(list, look, theme, colors, band, scale, right);
    // Only vertices added since ruler_start are faded; the header, drawn earlier into the same
    // list, keeps its full colour.
    if (state.stale) fade_vertices(list, ruler_start, stale_opacity);
    RollPicturesInput input{drawn, names, RollStripView{}};
    input.view.left = scale.left;
    input.view.scale_width = scale.width;
    input.view.scale_length = static_cast<float>(scale.length);
    input.view.several_rolls = drawn.size() > 1;
    input.view.stale = state.stale;
    if (const auto& room = js.hovered_plan_room; room && js.editor) {
      const plan::Plan& plan = js.editor->plan;
      // The hovered room is a pair of indices, used only when both lie inside the present plan;
      // otherwise the plan lights nothing on the rolls.
      if (room->group < plan.groups.size() && room->room < plan.groups[room->group].rooms.size()) {
        input.view.plan_hover_room = plan.groups[room->group].rooms[room->room].id;
        input.view.plan_hover_cuts = screen::cuts_of_plan_room(js, room->group, room->room);
      }
    }
    click = roll_rows(js, ctx, look, theme, colors, band, input);
  }
  if (!state.stale) {
    float limit = right;
    // A waste note is shown for a single roll only. It takes the right end and moves the status
    // line's limit to 24 before it: right 988 and a note 120 wide give left 868 and limit 844.
    if (drawn.size() == 1) {
      if (const std::optional<std::string> waste = layout::waste_text(drawn.front().layout)) {
        const std::optional<screen::PreviousWaste> previous = screen::previous_waste_note(
            js.waste_changes, drawn.front().group.kind, drawn.front().group.index);
        const float width = screen::waste_note_width(look, theme, *waste, previous);
        const float left = std::max(right - width, head.text_left);
        screen::paint_waste_note(list, look, theme, colors, left, band.top + header / 2, *waste,
                                 previous);
        ctx.log_node(strip_id().with("waste"), ui::AccessRole::label, *waste,
                     {left, band.top, left + width, band.top + header});
        limit = left - 24;
      }
    }
    // Must come after roll_rows, as the pictures write the hovered cut and piece that
    // strip_status_text reads.
    status_line(list, look, theme, colors, ctx, band, head.text_left, limit,
                strip_status_text(js, drawn, names));
  }
  apply_strip_click(js, click);
}

void main_area_with_strip(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                          const ui::Theme& theme, ui::ThemeKind kind, const ui::Rect& area,
                          const MainView& view, const MainView& cuts_dock) {
  const ui::ThemeColors& colors = theme.colors(kind);
  // A quote or work order view takes precedence: with either on, the band is sized and drawn as
  // the roll strip again.
  const bool cuts = js.seams_view && js.cuts_view && !js.quote_view && !js.work_order_view;
  float height = 0;
  if (cuts) {
    height = cuts_band_height(area.height());
  } else {
    // The strip may take half the area but at least its header's 20: an area 30 high allows 20,
    // not 15.
    height = roll_strip_height(js, std::max(area.height() / 2, 20.0f));
  }
  const ui::Rect band{area.left, std::max(area.bottom - height, area.top), area.right, area.bottom};
  const std::optional<std::uint64_t> cut_before = js.strip_hovered_cut;
  const std::optional<std::array<std::uint64_t, 3>> piece_before = js.strip_hovered_piece;
  // Cleared so that a hover ends by itself when the pictures don't set it again this frame; the
  // old values are kept for the comparison below.
  js.strip_hovered_cut.reset();
  js.strip_hovered_piece.reset();
  // The band's drawing held to the band, as the toolbar's to its row.
  ImGui::PushClipRect({band.left, band.top}, {band.right, band.bottom}, true);
  if (cuts) {
    if (height > 0) {
      ImGui::GetWindowDrawList()->AddRectFilled({band.left, band.top}, {band.right, band.bottom},
                                                ui::im_color(colors.panel));
      if (cuts_dock) cuts_dock(band);
    }
  } else {
    roll_strip(js, ctx, look, theme, colors, band);
    // Whatever was drawn earlier in this frame used the old hover, so a change needs one more
    // frame. An unchanged hover asks for none.
    if (js.strip_hovered_cut != cut_before || js.strip_hovered_piece != piece_before) {
      ctx.request_repaint();
    }
  }
  ImGui::PopClipRect();

  const ui::Rect rest{area.left, area.top, area.right, band.top};
  // The paper is a million pixels of a 1080p window: as the host's clear it
  // costs a software rasteriser a fraction of a filled rectangle, and none
  // at all under the plan's kept picture.
  ui::fill_or_hand_over(ctx, *ImGui::GetWindowDrawList(), rest, colors.plan);
  js.message_area = rest;
  ImGui::SetCursorScreenPos({rest.left, rest.top});
  // BeginChild takes a size of 0 to mean the space left in the parent, so both sides are held to
  // at least 1. With no background of its own, the child lets the fill above show through.
  ImGui::BeginChild("main view", {std::max(rest.width(), 1.0f), std::max(rest.height(), 1.0f)},
                    false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                        ImGuiWindowFlags_NoBackground);
  if (view) view(rest);
  ImGui::EndChild();
}

}  // namespace plyfold::app::views
