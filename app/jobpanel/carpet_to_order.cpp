/*
 * Draws what has to be bought for the open job, in a full form or a compact one. carpet_to_order
 * first brings the layout state up to date, then hands over to one of the two. The full form keeps
 * two runs apart: the one that fits the present job, and the last one held, whose figures stay up
 * in a muted colour until a fitting one arrives. Hard surface figures come from the job and plan
 * instead, so they can show without a good carpet layout. Rows report a click by handing back the
 * copied text, which the full form turns into the screen's message.
 */
#include "app/jobpanel/carpet_to_order.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "app/jobpanel/panel_spacing.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/strip_rolls.hpp"
#include "app/store/work/job_progress.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/panel/failure_notice.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "plan/rebuild/editor.hpp"
#include "report/hard_lines.hpp"
#include "report/order_words.hpp"
#include "report/roll_summary.hpp"
#include "units/length.hpp"

namespace plyfold::app::jobpanel {

namespace {

void plain_label(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                 ui::StyleName style, ui::Color color, std::string_view text) {
  ImFont* font = ui::style_font(look, theme, style);
  ui::panel::styled_label(ctx, font, color, text, ui::id("order label", text));
}

// Just 1 goes without the "s": "0 cuts", "1 cut", "2 cuts".
std::string plural(std::uint64_t n, std::string_view word) {
  return std::to_string(n) + " " + std::string(word) + (n == 1 ? "" : "s");
}

// Makes the same test as something_picked in properties_title.cpp; a new kind of pick has to be
// added to both.
bool anything_picked(const screen::JobScreen& js) {
  return !js.picked_rooms.ids.empty() || js.picked_door || js.picked_window ||
         js.picked_furniture || js.picked_leftover_wall || js.picked_flight;
}

// Each carpet's rows show except in the Cuts view and a quiet Seams view
// (nothing picked, no drawing under way, Properties open), where the strip
// and the table already say it.
bool per_carpet_rows_show(const screen::JobScreen& js) {
  // Comes first because the Quote and Work order views need the rows whatever the Seams and Cuts
  // flags still hold.
  if (js.quote_view || js.work_order_view) return true;
  if (js.seams_view && js.cuts_view) return false;
  const bool quiet = js.seams_view && !js.by_wall && !anything_picked(js) && !js.properties_shut;
  return !quiet;
}

// Splits the text at its first space so the number can be set large and the unit small: "412 SF"
// becomes "412" and "SF". A text without a space is taken as the number, with SF as its unit. A
// click copies both parts together, and `copied` is left alone without one.
void floor_area_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, const std::string& area,
                    std::optional<std::string>& copied) {
  const std::size_t space = area.find(' ');
  const std::string number = space == std::string::npos ? area : area.substr(0, space);
  const std::string unit = space == std::string::npos ? "SF" : area.substr(space + 1);
  const std::string whole = number + " " + unit;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {6, 6});
  const ui::LabelRun run{number, theme.style(ui::StyleName::big).font, colors.ink};
  if (ui::copyable_value(ctx, look, ui::id("floor area"), run, whole)) copied = whole;
  ImGui::SameLine();
  plain_label(ctx, look, theme, ui::StyleName::key, colors.ink, unit);
  ImGui::PopStyleVar();
}

void roll_heading_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, const std::optional<job::Layout>& job_layout,
                      const layout::RollLayout& roll, std::size_t index, ui::Color color,
                      std::optional<std::string>& copied) {
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {6, 6});
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Reserves the swatch's 14-point square in the row; the swatch is then painted over it around
  // its centre, 7 points in from the corner.
  ImGui::Dummy({14, 14});
  const bool is_product = roll.product.has_value();
  const std::uint64_t product = roll.product.value_or(0);
  // A roll with no product, or a product number past the end of the palette, takes the plain room
  // fill instead of reading outside the palette.
  const ui::Color swatch =
      is_product && product < colors.palette.size() ? colors.palette[product] : colors.room_fill;
  ui::panel::color_swatch(ImGui::GetWindowDrawList(), {at.x + 7, at.y + 7}, swatch, colors);
  ImGui::SameLine();
  std::optional<std::span<const job::Product>> products;
  // A view into the job's own list, not a copy, so it must not outlive job_layout.
  if (job_layout) products = std::span<const job::Product>(job_layout->products);
  plain_label(ctx, look, theme, ui::StyleName::strong, color,
              screen::carpet_product_name(products, is_product, product));
  ImGui::SameLine();
  const std::string area = layout::area_sy_text(roll.layout);
  ImFont* body = ui::style_font(look, theme, ui::StyleName::body);
  const float width = ui::panel::text_extent(body, area).x;
  const float right = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
  // Sets the area flush right but never left of the cursor: with 100 points free and a 40-point
  // text it starts 60 points along, and with 30 free it starts at the cursor, clear of the product
  // name.
  ImGui::SetCursorScreenPos(
      {std::max(right - width, ImGui::GetCursorScreenPos().x), ImGui::GetCursorScreenPos().y});
  const ui::LabelRun run{area, theme.style(ui::StyleName::body).font, color};
  if (ui::copyable_value(ctx, look, ui::id("roll area", index), run, area)) copied = area;
  ImGui::PopStyleVar();
}

// Works in order: settle which layout run to show, tell of a failure or a first layout still
// pending, draw the carpet or the reason there is none, then the hard surfaces, then the rooms
// lacking a product. `copied` is gathered along the way and becomes a message at the end.
void full_form(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
               const ui::ThemeColors& colors) {
  if (!js.editor) return;
  const plan::PlanEditor& editor = *js.editor;
  const ui::Theme& theme = js.theme;
  const screen::LayoutRun* current = screen::fitting_layout_run(js);
  const bool updating = current == nullptr;
  const bool carpet_on = editor.plan.carpet_on;
  // May be a run for earlier inputs. It is drawn all the same, so the figures do not vanish while
  // the next layout is pending.
  const screen::LayoutRun* held = js.last_layout_run ? &*js.last_layout_run : nullptr;

  float strength = 0;
  // The flash follows the total's text, so the text is chosen here by the same two-roll rule as in
  // carpet_block; the two must stay alike. A run that no longer fits gives no flash.
  if (current && carpet_on && !current->result.whole.rooms.empty()) {
    const std::string total = current->result.rolls.size() >= 2
                                  ? layout::job_area_sy_text(current->result)
                                  : layout::area_sy_text(current->result.whole);
    strength = screen::total_flash_strength(js.total_flash, total, ctx.now);
    // The strength depends on the time, so the fade needs further frames even when there is no
    // input.
    if (strength > 0) ctx.request_repaint();
  }
  // A layout that failed for the plan as it is says so in place of the
  // carpet's figures: none of the old ones is offered meanwhile.
  std::optional<std::string> failed;
  // A failure counts just while the carpet is on; with it off, `failed` stays empty whatever the
  // last layout did.
  if (const std::optional<std::string_view> words = screen::carpet_layout_failure(js); carpet_on) {
    if (words) failed = std::string(*words);
  }
  const auto failed_block = [&] {
    order_heading(ctx, look, theme, colors, "Carpet to order");
    if (ui::panel::failure_notice(ctx, look, theme, colors, ui::id("summary layout failed"),
                                  *failed, "Lay the carpet out again")) {
      screen::retry_carpet_layout(js);
    }
  };
  if (!held || failed) {
    if (!carpet_on) return;
    if (failed) {
      failed_block();
    } else {
      order_heading(ctx, look, theme, colors, "Carpet to order");
      plain_label(ctx, look, theme, ui::StyleName::body, colors.muted, "Updating");
    }
    // With a held run the form goes on after a failure notice, since the hard surface blocks below
    // do not depend on the layout. Without one it ends here.
    if (!held) return;
  }
  const ui::Color figures = updating ? colors.muted : colors.ink;
  // Declared ahead of `output`, which may refer to a plan placed in it, so it has to live as long
  // as that reference is used.
  std::optional<plan::Plan> made;
  const plan::Plan& output = plan::edit::plan_for_output(editor, made);
  const std::vector<report::HardOrderLine> hard = report::hard_order_lines(
      editor.job, output, plan::editor_settings_in_force(editor).hard_waste_tenths);
  const std::vector<std::string> no_product = report::rooms_without_product(editor.job, output);
  // A hard surface can be listed with no rooms and no flights. Such a line still gets its block
  // below, but it does not count as something to order when the carpet part is chosen.
  const bool hard_has_rooms = std::ranges::any_of(hard, [](const report::HardOrderLine& line) {
    return !line.rooms.empty() || !line.flights.empty();
  });
  const layout::JobCarpetLayout& laid = held->result;
  const bool has_laid = !laid.whole.rooms.empty();
  const bool plan_has_rooms = !editor.plan.groups.empty() || !editor.solved.flights.empty();
  std::optional<std::string> copied;

  // Serves the spacing alone: it turns false in the one case where nothing stands above the first
  // hard surface, which then gets no gap before it.
  bool drew_carpet = true;
  const auto carpet_block = [&] {
    order_heading(ctx, look, theme, colors, "Carpet to order");
    // One roll needs no heading of its own, as the total already speaks for it. From two up, the
    // total covers the job and each roll gets its product name, area and order line.
    const bool many = laid.rolls.size() >= 2;
    const std::string total =
        many ? layout::job_area_sy_text(laid) : layout::area_sy_text(laid.whole);
    if (carpet_total_row(ctx, look, theme, colors, total, figures, strength, updating)) {
      copied = total;
    }
    if (many) {
      body_note(ctx, look, theme, colors.muted,
                std::to_string(laid.rolls.size()) + " rolls, one for each carpet.");
    }
    if (!per_carpet_rows_show(js)) return;
    if (!many) {
      // The cut count is 0 because the short form never reads it.
      if (auto c = carpet_order_row(ctx, look, theme, laid.whole, true, 0, colors.muted))
        copied = c;
      return;
    }
    for (std::size_t i = 0; i < laid.rolls.size(); ++i) {
      add_space(theme, ui::LengthName::space_1);
      roll_heading_row(ctx, look, theme, colors, editor.job.layout, laid.rolls[i], i, figures,
                       copied);
      if (auto c = carpet_order_row(ctx, look, theme, laid.rolls[i].layout, true, 0, colors.muted))
        copied = c;
    }
  };
  if (failed) {
    // Told above.
  } else if (!hard_has_rooms) {
    if (!carpet_on) {
      order_heading(ctx, look, theme, colors, "Floor");
      floor_area_row(ctx, look, theme, colors, editor.plan.total_sf_text, copied);
      body_note(ctx, look, theme, colors.muted,
                "No carpet on this job: rooms, SF and perimeter only.");
    } else if (has_laid) {
      carpet_block();
    } else if (!plan_has_rooms) {
      order_heading(ctx, look, theme, colors, "Carpet to order");
      body_note(ctx, look, theme, colors.muted, "Nothing to cut yet: the plan has no rooms.");
    } else if (!no_product.empty()) {
      // Stands without a note here, because the rooms without a product are named at the foot of
      // the form.
      order_heading(ctx, look, theme, colors, "Nothing to order yet");
    } else {
      order_heading(ctx, look, theme, colors, "Carpet to order");
      body_note(ctx, look, theme, colors.muted, "Nothing to cut yet: no room has carpet.");
    }
  } else if (carpet_on && has_laid) {
    carpet_block();
  } else {
    // Hard surfaces have rooms and there is no carpet to show, so their own blocks stand alone
    // without a carpet heading.
    drew_carpet = false;
  }
  if (carpet_on && has_laid && !failed) {
    if (const std::optional<std::string> note = store::reader_leftover_note(editor)) {
      body_note(ctx, look, theme, colors.warn_ink, *note);
    }
  }
  for (std::size_t i = 0; i < hard.size(); ++i) {
    if (i > 0 || drew_carpet) add_space(theme, ui::LengthName::space_3);
    // The blocks use fixed ids such as "cartons", so the index is what tells one surface's widgets
    // from the next.
    ui::ScopedId scope(ui::id("hard surface", i));
    if (auto c = hard_surface_order_block(ctx, look, theme, colors, hard[i])) copied = c;
  }
  if (!no_product.empty()) {
    add_space(theme, ui::LengthName::space_2);
    body_note(ctx, look, theme, colors.warn_ink, report::no_product_note(no_product));
  }
  if (copied) js.message_text = "Copied " + *copied;
}

// Asks for the last run rather than a fitting one, so the cuts stay on screen while a new layout
// is pending; compact_form passes the staleness on to the table.
bool seams_cuts_show(const screen::JobScreen& js) {
  return js.seams_view && !js.cuts_view && js.editor && js.editor->plan.carpet_on &&
         js.last_layout_run && !js.last_layout_run->result.whole.rooms.empty();
}

void compact_form(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                  const ui::ThemeColors& colors, commands::CommandHost* host,
                  const CutsTableEntry& cuts_table) {
  if (seams_cuts_show(js)) {
    plain_label(ctx, look, js.theme, ui::StyleName::strong, colors.ink, "Cuts off the roll");
    if (cuts_table) cuts_table(screen::fitting_layout_run(js) == nullptr);
  }
  // seams_cuts_show needs the carpet on and this part needs it off, so at most one of the two is
  // drawn.
  if (!js.editor || js.editor->plan.carpet_on) return;
  const ui::panel::TextButtonEntry turn_on[] = {
      {"Turn on", "Turn on to lay carpet out on the plan and cut it from the roll"}};
  // The row is called before the host is tested, so it is drawn with a null host too and a click
  // then does nothing. There is one button, so a click needs no look at its index.
  if (text_buttons_row(ctx, look, js.theme, colors, "Carpet: off for this job", turn_on) && host) {
    host->apply_carpet_switch(js, true);
  }
}

}  // namespace

// Builds the texts without drawing. `cuts` is read in the long form alone and the waste share in
// the short form alone, while the hover text goes with both.
ui::panel::OrderLine carpet_order_line(const layout::CarpetLayout& layout, bool short_form,
                                       std::uint64_t cuts, ui::Color color) {
  ui::panel::OrderLine line;
  line.amount = units::length_text_whole_inches(layout.length);
  line.rest = " off a " + units::length_text_whole_inches(layout.rules.roll) + " roll";
  if (!short_form) {
    line.rest += ", " + plural(cuts, "cut") + ", " + plural(layout::seam_count(layout), "seam");
  }
  line.rest_hover = report::roll_summary_text(layout);
  // Added just when the second length is the longer: with 40'0 nested and 42'6 without, the hover
  // text also tells of the 42'6. Equal lengths add nothing.
  if (layout.second_length > layout.length) {
    line.rest_hover += " " + units::length_text_whole_inches(layout.second_length) +
                       " with nothing nested: small pieces are cut from a cut's leftover.";
  }
  if (short_form) {
    if (std::optional<std::string> share = layout::waste_text(layout)) {
      // Lowers the first letter because the share follows other words on the line: "Waste 8.1%"
      // becomes "waste 8.1%". The 6 is the length of "Waste " with its space.
      if (share->starts_with("Waste ")) *share = "waste " + share->substr(6);
      line.share = std::move(*share);
    }
  }
  line.color = color;
  return line;
}

// Alpha is scaled along with the colours, so strength 0 gives four zeros. Values round to the
// nearest whole, halves up: 255 at 0.5 is 127.5 and becomes 128. A strength outside 0 to 1 is
// clamped first.
ui::Color total_highlight_color(ui::Color accent_soft, float strength) {
  const float s = std::clamp(strength, 0.0f, 1.0f);
  const auto scaled = [s](std::uint8_t c) {
    return static_cast<std::uint8_t>(std::clamp(std::floor(c * s + 0.5f), 0.0f, 255.0f));
  };
  return {scaled(accent_soft.r), scaled(accent_soft.g), scaled(accent_soft.b),
          scaled(accent_soft.a)};
}

bool carpet_total_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, std::string_view total, ui::Color color,
                      float strength, bool updating) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // The highlight needs the row's size, known only once the row is drawn, yet must lie beneath it.
  // So the row goes into channel 1, the fill into channel 0, and the merge puts channel 0 first.
  // ImGui does not nest splits on one draw list, so nothing drawn in between may split this list
  // again, and no path may leave before the merge.
  dl->ChannelsSplit(2);
  dl->ChannelsSetCurrent(1);
  // Grouped so that the item rectangle read below spans the whole row, not just its last item.
  ImGui::BeginGroup();
  const bool clicked = ui::panel::area_value_row(ctx, look, theme, colors, ui::id("carpet total"),
                                                 total, color, updating);
  ImGui::EndGroup();
  const ImVec2 lo = ImGui::GetItemRectMin();
  const ImVec2 hi = ImGui::GetItemRectMax();
  dl->ChannelsSetCurrent(0);
  if (strength > 0) {
    const ui::Color fill = total_highlight_color(colors.accent_soft, strength);
    const float radius = ui::panel::corner_radius(theme.length(ui::LengthName::radius_md));
    dl->AddRectFilled({lo.x - 6, lo.y - 2}, {hi.x + 6, hi.y + 2}, ui::im_color(fill), radius);
    ctx.log_node(ui::id("carpet total highlight"), ui::AccessRole::image, "Total highlight",
                 {lo.x - 6, lo.y - 2, hi.x + 6, hi.y + 2});
  }
  dl->ChannelsMerge();
  return clicked;
}

// A click hands back the length alone, such as "40'0", without the roll width or the share.
std::optional<std::string> carpet_order_row(ui::FrameContext& ctx, const ui::UiLook& look,
                                            const ui::Theme& theme,
                                            const layout::CarpetLayout& layout, bool short_form,
                                            std::uint64_t cuts, ui::Color color) {
  const ui::panel::OrderLine line = carpet_order_line(layout, short_form, cuts, color);
  if (ui::panel::order_line(ctx, look, theme, ui::id("order line", line.amount, line.rest), line)) {
    return line.amount;
  }
  return std::nullopt;
}

// Goes from the heading to the cartons, the surface's lines, the missing inputs, and last the
// rooms and stairs. A surface with neither rooms nor flights stops after a hint on where to pick
// it.
std::optional<std::string> hard_surface_order_block(ui::FrameContext& ctx, const ui::UiLook& look,
                                                    const ui::Theme& theme,
                                                    const ui::ThemeColors& colors,
                                                    const report::HardOrderLine& line) {
  order_heading(ctx, look, theme, colors, line.name + " to order");
  if (line.rooms.empty() && line.flights.empty()) {
    body_note(ctx, look, theme, colors.muted,
              "No rooms yet: pick it in a room's panel (click the room).");
    return std::nullopt;
  }
  std::optional<std::string> copied;
  if (line.cartons) {
    copied = ui::panel::carton_count_cell(
        ctx, look, theme, colors, ui::id("cartons"),
        static_cast<std::uint64_t>(std::max<std::int64_t>(*line.cartons, 0)),
        report::cartons_text(line));
  } else {
    ImFont* key = ui::style_font(look, theme, ui::StyleName::key);
    const ui::Response r =
        ui::panel::styled_label(ctx, key, colors.warn_ink, "NOT SET", ui::id("cartons not set"));
    ui::with_hover_help(
        ctx, r, "Cartons need the product's waste and its SF a carton. Nothing is guessed.");
  }
  body_note(ctx, look, theme, colors.ink, report::hard_surface_lines(line));
  for (const std::string& missing : report::missing_carton_inputs(line)) {
    plain_label(ctx, look, theme, ui::StyleName::body, colors.warn_ink, missing);
  }
  // Rooms and stairs share one note with a space between them; a surface used on stairs alone
  // starts straight with the stairs.
  std::string rooms = report::product_rooms_text(line).value_or("");
  if (const std::optional<std::string> stairs = report::stairs_steps_text(line)) {
    if (!rooms.empty()) rooms += " ";
    rooms += *stairs + ", ordered by the step.";
  }
  if (!rooms.empty()) body_note(ctx, look, theme, colors.muted, rooms);
  return copied;
}

void order_heading(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                   const ui::ThemeColors& colors, std::string_view text) {
  plain_label(ctx, look, theme, ui::StyleName::strong, colors.muted, text);
  add_space(theme, ui::LengthName::space_1);
}

// The id is made from the words, so a note whose text changes counts as a new item.
void body_note(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
               ui::Color color, std::string_view text) {
  ui::wrapped_text(ctx, look, theme, ui::StyleName::body, color, text, ui::id("body note", text));
}

std::optional<std::size_t> text_buttons_row(ui::FrameContext& ctx, const ui::UiLook& look,
                                            const ui::Theme& theme, const ui::ThemeColors& colors,
                                            std::string_view label,
                                            std::span<const ui::panel::TextButtonEntry> buttons) {
  return ui::panel::label_with_text_buttons(ctx, look, theme, colors, ui::id("text buttons", label),
                                            label, buttons);
}

// Repeats the two tests that compact_form draws by. Change them together, or this answer and what
// is drawn will part.
bool compact_carpet_to_order_shows(const screen::JobScreen& js) {
  return seams_cuts_show(js) || (js.editor && !js.editor->plan.carpet_on);
}

void carpet_to_order(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                     const ui::ThemeColors& colors, bool compact, commands::CommandHost* host,
                     const CutsTableEntry& cuts_table) {
  // Must run before either form, as both ask which run fits the job and the full form also asks
  // whether the layout failed.
  screen::update_carpet_layout(js);
  if (compact) {
    compact_form(js, ctx, look, colors, host, cuts_table);
  } else {
    full_form(js, ctx, look, colors);
  }
}

}  // namespace plyfold::app::jobpanel
