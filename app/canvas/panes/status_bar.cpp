/*
 * Draws the strip of readouts along the bottom of the job screen and works out the texts in it.
 * Each frame status_bar gathers label and value pairs and the messages, picks at most one hint,
 * and then shares out the width: status_pieces places the messages first, the pairs fill up from
 * the left until they would meet them, and the hint gets what remains. The order matters, because
 * each step needs the edge the one before it left. The room counts are kept on the job screen and
 * counted again when the editor's change count moves.
 */
#include "app/canvas/panes/status_bar.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "app/canvas/painters/layers.hpp"
#include "app/commands/run_command.hpp"
#include "app/commands/view_tabs.hpp"
#include "app/store/files/write_words.hpp"
#include "app/ui/core/backdrops.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/fields/text_size.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/arith.hpp"
#include "plan/draw/basics/grid_lines.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/history.hpp"
#include "units/length.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

namespace {

using screen::JobScreen;

constexpr std::string_view no_value = "\u2014";

std::string rooms_words(std::uint64_t k) {
  return k == 1 ? "1 room" : std::to_string(k) + " rooms";
}

bool plan_on_show(const JobScreen& js) { return !js.quote_view && !js.work_order_view; }

// A float rounded half away from zero to a whole number, saturating.
units::Length whole(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::round(v);
  // Casting a double outside the integer's range is undefined, so values are cut off at 9.2e18,
  // just under the 64-bit limit of about 9.22e18.
  if (r >= 9.2e18) return std::numeric_limits<units::Length>::max();
  if (r <= -9.2e18) return std::numeric_limits<units::Length>::min();
  return static_cast<units::Length>(r);
}

units::Length whole_inch(units::Length n) {
  // Rounds to the nearest inch with halves away from zero: 24 sixteenths, an inch and a half,
  // becomes 32, and -24 becomes -32.
  return base::saturating_mul(base::div_round_half_away(n, units::sixteenths_per_inch),
                              units::sixteenths_per_inch);
}

float scale_of(const screen::PanZoom& view) {
  // The floor keeps a zero or negative scale from reaching the division in pointer_pair_values.
  return std::max(view.scale, std::numeric_limits<float>::epsilon());
}

bool finite_rect(const ui::Rect& r) {
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) &&
         std::isfinite(r.bottom) && r.right >= r.left && r.bottom >= r.top;
}

std::optional<std::string> squares_value(const JobScreen& js) {
  if ((js.hidden_layers & canvas::layer_grid) != 0) return std::nullopt;
  const float s = js.view.scale;
  // Written as a negated test so that a NaN scale is refused too, along with zero, negative and
  // infinite ones.
  if (!(std::isfinite(s) && s > 0) || !finite_rect(js.canvas_rect)) return std::nullopt;
  const double ox = js.view.offset.x;
  const double oy = js.view.offset.y;
  const double w = js.canvas_rect.width();
  const double h = js.canvas_rect.height();
  // Screen position is plan position times scale plus offset, turned round here to find the span
  // in view. Floor and ceiling widen it outward so that no edge is lost: offset 100, scale 0.5 and
  // width 800 give -200 to 1400.
  const units::Length x0 = whole(std::floor(-ox / s));
  const units::Length x1 = whole(std::ceil((w - ox) / s));
  const units::Length y0 = whole(std::floor(-oy / s));
  const units::Length y1 = whole(std::ceil((h - oy) / s));
  std::int64_t num = 0;
  std::int64_t den = 65536;
  // The exact ratio is taken when the view has one. Otherwise the scale is put in 65536ths, 0.5
  // becoming 32768, and held to at least 1 so that a tiny scale doesn't turn into zero.
  if (js.view.exact_ratio) {
    num = js.view.exact_ratio->numerator;
    den = js.view.exact_ratio->denominator;
  } else {
    num = std::max<std::int64_t>(whole(static_cast<double>(s) * 65536.0), 1);
  }
  const auto grid = plan::draw::plan_grid(x0, y0, x1, y1, num, den);
  if (!grid) return std::nullopt;
  return units::length_text_whole_inches(grid->step);
}

float text_width(ImFont* font, std::string_view text) {
  if (font == nullptr) return 0;
  // FLT_MAX and a wrap width of 0 measure the text as one unbroken line.
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
}

void draw_text(ImDrawList& painter, ImFont* font, float x, float mid, ui::Color colour,
               std::string_view text) {
  if (font == nullptr || text.empty()) return;
  // AddText takes the top left corner, so half the font size is taken off to centre the line on
  // mid.
  painter.AddText(font, font->FontSize, {x, mid - font->FontSize / 2}, ui::im_color(colour),
                  text.data(), text.data() + text.size());
}

}  // namespace

std::string rooms_closing_text(std::uint64_t closed, std::uint64_t open) {
  const std::string verb = open == 1 ? "doesn't" : "don't";
  // The case with no rooms has to come first, or the next line would say "0 rooms don't close".
  // The verb follows the open count: 3 closed and 1 open read "3 rooms close, 1 doesn't".
  if (closed == 0 && open == 0) return "No rooms yet";
  if (closed == 0) return rooms_words(open) + " " + verb + " close";
  if (open == 0) {
    return closed == 1 ? "1 room closes" : "All " + std::to_string(closed) + " rooms close";
  }
  return rooms_words(closed) + (closed == 1 ? " closes, " : " close, ") + std::to_string(open) +
         " " + verb;
}

std::string north_value_text(std::int16_t degrees) {
  if (degrees == 0) return "up";
  if (degrees == 180) return "down";
  // Positive degrees turn to the right and negative to the left, the sign being put into words:
  // -45 reads "45 deg left of up".
  const std::int32_t n = degrees;
  if (n > 0) return std::to_string(n) + " deg right of up";
  return std::to_string(-n) + " deg left of up";
}

std::uint64_t count_room_not_closing(std::uint64_t count, const job::DrawnRoom& room,
                                     const std::set<std::string, std::less<>>& closed_ids) {
  // A flight is never counted as open, and neither is a room whose id is among the closed ones.
  if (room.flight || closed_ids.contains(room.id)) return count;
  return base::saturating_add_u(count, 1);
}

screen::RoomClosing room_closing_counts(const plan::Plan& plan,
                                        const std::vector<job::DrawnRoom>& drawn) {
  screen::RoomClosing out;
  std::set<std::string, std::less<>> closed_ids;
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      // Stairs are left out of the closed count, as drawn flights are left out of the open one.
      if (room.stairs) continue;
      ++out.closed;
      closed_ids.insert(room.id);
      // A merged room counts once, yet the ids of its parts join the set, or each drawn part would
      // be taken for a room that doesn't close. With A and B merged and C drawn but not in the
      // plan, the result is 1 closed and 1 open.
      if (room.merge) closed_ids.insert(room.merge->parts.begin(), room.merge->parts.end());
    }
  }
  for (const job::DrawnRoom& room : drawn) {
    out.open = count_room_not_closing(out.open, room, closed_ids);
  }
  return out;
}

std::pair<std::string, std::string> pointer_pair_values(const screen::PanZoom& view,
                                                        const ui::Rect& plan_rect,
                                                        std::optional<ImVec2> pointer) {
  // Points on the edges count as inside; with no pointer, or one outside, both values are a dash.
  if (!pointer || !finite_rect(plan_rect) || pointer->x < plan_rect.left ||
      pointer->x > plan_rect.right || pointer->y < plan_rect.top || pointer->y > plan_rect.bottom) {
    return {std::string(no_value), std::string(no_value)};
  }
  const double s = scale_of(view);
  // The pane's corner and the pan offset come off before dividing by the scale: pointer 220, left
  // 100, offset 20 and scale 0.5 give 200 sixteenths, or 12.5 inches.
  const units::Length x = whole((pointer->x - plan_rect.left - view.offset.x) / s);
  const units::Length y = whole((pointer->y - plan_rect.top - view.offset.y) / s);
  // Screen y grows downward, so it is negated to read upward as positive; the saturating
  // subtraction also copes with the smallest value, which has no positive twin.
  return {units::length_text_whole_inches(x),
          units::length_text_whole_inches(base::saturating_sub(0, y))};
}

std::vector<StatusPair> status_pairs(const JobScreen& js, std::optional<ImVec2> pointer,
                                     bool alt_held) {
  // The order of the pairs is their priority: status_bar draws from the front and stops at the
  // first that doesn't fit, so the last ones go first in a narrow window.
  std::vector<StatusPair> pairs;
  if (!js.editor) return pairs;
  const auto [x, y] =
      pointer_pair_values(js.view, js.canvas_rect, plan_on_show(js) ? pointer : std::nullopt);
  pairs.push_back({"X", x});
  pairs.push_back({"Y", y});
  if (auto squares = squares_value(js)) pairs.push_back({"Squares", std::move(*squares)});
  std::string snap;
  // Alt is tested before the tool, so holding it reads as off whichever tool is in use.
  if (alt_held) {
    snap = "off (Alt)";
  } else if (js.plan_tool == 4) {
    snap = units::fmt_length(whole_inch(js.wall_snap));
  } else {
    snap = "1\"";
  }
  pairs.push_back({"Snap", std::move(snap)});
  pairs.push_back(
      {"Walls", units::fmt_length(whole_inch(plan::editor_settings_in_force(*js.editor).wall))});
  if (js.editor->job.north) pairs.push_back({"North", north_value_text(*js.editor->job.north)});
  // The quote and work order views show no pairs at all, whatever was gathered above.
  if (!plan_on_show(js)) pairs.clear();
  return pairs;
}

std::vector<StatusMessage> status_messages(JobScreen& js, const ui::ThemeColors& colors,
                                           std::uint64_t open_items) {
  std::vector<StatusMessage> out;
  // The look-at count stands in for the panel that lists them when that is
  // out of sight.
  const auto look_at = [&] {
    if (open_items > 0 && (js.properties_shut || js.quote_view || js.work_order_view)) {
      out.push_back({std::to_string(open_items) + " to look at", colors.warn_ink});
    }
  };
  // With no editor there is no plan to count, so the number of solver problems stands in for the
  // room and area messages.
  if (!js.editor) {
    const std::size_t n = js.solver_problem_count;
    out.push_back(
        {n == 1 ? "1 problem stops the plan" : std::to_string(n) + " problems stop the plan",
         colors.warn_ink});
    look_at();
    return out;
  }
  const plan::PlanEditor& editor = *js.editor;
  // Counting walks every room, so the result is kept with the change count it was made at and
  // reused while that number stands. This is why the job screen is taken by a non-const reference.
  if (!js.room_closing || js.room_closing->revision != editor.change_count) {
    // A lasting empty list lets the choice below bind by reference, so the drawn rooms aren't
    // copied.
    static const std::vector<job::DrawnRoom> none;
    screen::RoomClosing counts =
        room_closing_counts(editor.plan, editor.job.drawn ? *editor.job.drawn : none);
    counts.revision = editor.change_count;
    js.room_closing = counts;
  }
  const screen::RoomClosing& counts = *js.room_closing;
  out.push_back({rooms_closing_text(counts.closed, counts.open),
                 counts.open > 0 ? colors.warn_ink : colors.ink});
  out.push_back({editor.plan.total_sf_text + " SF", colors.ink});
  look_at();
  return out;
}

std::optional<std::string> hidden_numbers_hint(std::int64_t hidden, float width,
                                               const std::function<float(std::string_view)>& fits) {
  if (hidden <= 0) return std::nullopt;
  const std::string n = std::to_string(hidden);
  // Ordered from longest to shortest, as the loop below takes the first that fits. Despite its
  // name, `fits` returns a text's width, not a yes or no; when even the shortest is too wide there
  // is no hint.
  const std::vector<std::string> wordings =
      hidden == 1
          ? std::vector<std::string>{"1 number needs more room: zoom in to see it.",
                                     "1 number hidden: zoom in", "1 hidden: zoom in"}
          : std::vector<std::string>{n + " numbers need more room: zoom in to see them.",
                                     n + " numbers hidden: zoom in", n + " hidden: zoom in"};
  for (const std::string& text : wordings) {
    if (fits(text) <= width) return text;
  }
  return std::nullopt;
}

float status_text_width(const ui::UiLook& look, const ui::Theme& theme, std::string_view text) {
  // Uses the same body font as status_bar, so widths measured outside agree with what the bar
  // draws.
  return text_width(ui::style_font(look, theme, ui::StyleName::body), text);
}

bool window_is_restored(const ui::FrameContext& ctx) {
  return !ctx.viewport.maximized && !ctx.viewport.full_screen;
}

void status_bar(JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                commands::CommandHost& host) {
  const ui::ThemeColors& colors = args.theme.colors(args.kind);
  const ui::Rect& r = args.rect;
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  ui::fill_or_hand_over(ctx, painter, r, colors.subtle);
  const float rule = static_cast<float>(colors.stroke_rule);
  if (rule > 0) {
    // A line is drawn centred on its coordinates, so half its thickness is added to keep it inside
    // the bar's top edge.
    const float y = r.top + rule / 2;
    painter.AddLine({r.left, y}, {r.right, y}, ui::im_color(colors.border), rule);
  }
  const float mid = (r.top + r.bottom) / 2;
  ImFont* font = ui::style_font(args.look, args.theme, ui::StyleName::body);
  const auto measure = [&](std::string_view t) { return text_width(font, t); };

  const ImGuiIO& io = ImGui::GetIO();
  std::optional<ImVec2> pointer;
  // ImGui marks a missing mouse with an invalid position; it is left out here so that X and Y show
  // dashes.
  if (ImGui::IsMousePosValid(&io.MousePos)) pointer = io.MousePos;
  std::vector<StatusPair> pairs = status_pairs(js, pointer, io.KeyAlt);
  const std::vector<StatusMessage> messages =
      status_messages(js, colors, host.job_progress_now(js).open_items);

  // The hint: the readout, else the hidden numbers, which a failed
  // autosave of unsaved work replaces (and then the pairs go too).
  enum class Hint : std::uint8_t { none, readout, hidden, failure } hint = Hint::none;
  // A drag's readout wins over everything, a failed save included, and the pairs then stay.
  // Outside a drag, a failed autosave replaces the hidden numbers hint, but only while the editor
  // has unsaved changes.
  if (js.drag_status_line) {
    hint = Hint::readout;
  } else {
    if (js.labels_left_out > 0 && !js.seams_view && plan_on_show(js)) hint = Hint::hidden;
    if (screen::autosave_problem(js.autosave) && js.editor &&
        plan::has_unsaved_changes(*js.editor)) {
      hint = Hint::failure;
      pairs.clear();
    }
  }

  float limit = r.right - 12;
  // A maximized or full-screen window gets no grip. Otherwise 16 more is kept clear for it: a
  // right edge at 1200 leaves a limit of 1172.
  if (window_is_restored(ctx)) {
    ui::resize_grip(ctx, args.look, colors, ui::id("status grip"),
                    {r.right - 16, r.top + rule, r.right, r.bottom});
    limit -= 16;
  }
  // The numbers controls the view row had no room for.
  float x = r.left + 12;
  std::optional<std::uint8_t> numbers_clicked;
  bool fit_clicked = false;
  if (js.numbers_crowded && plan_on_show(js) && js.editor) {
    // The controls are centred in the space under the top rule: a height of 28 with a rule of 1
    // gives controls 23 high that start 3 below the top. The floor of 1 keeps the height positive
    // in a very low bar.
    const float h = std::max(r.height() - rule - 4, 1.0f);
    const float top = r.top + rule + (r.height() - rule - h) / 2;
    const ui::SegmentedFit fit{false, 0, h};
    const ui::UiLook bar_look = ui::with_control_height(args.look, h);
    const ui::SegmentedLook seg_look{args.theme.style(ui::StyleName::body).font,
                                     {rule, colors.border}};
    ui::SegmentItem running;
    running.label = "Running";
    running.hover_help = commands::running_numbers_hint();
    ui::SegmentItem walls;
    walls.label = "Wall lengths";
    walls.hover_help = commands::wall_lengths_hint();
    const std::array<ui::SegmentItem, 2> numbers{running, walls};
    ui::SegmentItem fit_item;
    fit_item.label = "Fit plan";
    fit_item.hover_help = commands::fit_plan_hint();
    const std::array<ui::SegmentItem, 1> fits{fit_item};
    float cx = r.left + 6;
    // As in the view bar: the Seams and Cuts views draw no numbers.
    if (!js.seams_view && !js.cuts_view) {
      // Two segments are shown, so any mode above 1 marks the second one as picked.
      const std::size_t picked = std::min<std::size_t>(js.numbers_mode, 1);
      ImGui::SetCursorScreenPos({cx, top});
      if (const auto k =
              ui::segmented_choice(ctx, bar_look, args.theme, colors, ui::id("status numbers"),
                                   numbers, picked, fit, seg_look)) {
        numbers_clicked = static_cast<std::uint8_t>(*k);
      }
      cx += ui::segmented_choice_width(args.look, numbers, fit, seg_look);
    }
    ImGui::SetCursorScreenPos({cx, top});
    // With nothing marked as picked the single segment works as a button, and any returned index
    // is a click.
    fit_clicked = ui::segmented_choice(ctx, bar_look, args.theme, colors, ui::id("status fit"),
                                       fits, std::nullopt, fit, seg_look)
                      .has_value();
    cx += ui::segmented_choice_width(args.look, fits, fit, seg_look);
    const float rx = cx + 10;
    if (rule > 0) {
      painter.AddLine({rx, mid - 6}, {rx, mid + 6}, ui::im_color(colors.row_border), rule);
    }
    // The pairs now start 10 past the divider instead of at the bar's left margin.
    x = rx + 10;
  }

  const std::string area_text = js.editor ? js.editor->plan.total_sf_text + " SF" : std::string();
  // Drawn before the pairs because its left edge is the bound that the pairs and the hint have to
  // stay clear of.
  const ui::StatusPiecesDrawn drawn = ui::status_pieces(
      ctx, args.look, args.theme, colors, {x, r.top, limit, r.bottom}, messages, false,
      js.editor ? std::optional<std::string_view>(area_text) : std::nullopt);
  const float message_left = drawn.left;
  if (drawn.copied) js.message_text = "Copied " + *drawn.copied;
  // Clicks were only noted while the controls were drawn; the commands run here, once the messages
  // and the area text are on screen.
  if (numbers_clicked) {
    commands::run_command(
        js, ctx, host,
        commands::Command{commands::CommandCode::SetPlanNumbers, *numbers_clicked, 0});
  }
  if (fit_clicked) {
    commands::run_command(js, ctx, host, commands::Command{commands::CommandCode::FitPlan, 0, 0});
  }

  float reserve = 0;
  if (hint == Hint::hidden || hint == Hint::failure) {
    // Holds back the width of the shortest hidden numbers wording plus a gap. A last pair that
    // just fits ends 16 plus this reserve before the messages; after the two gaps of 16, exactly
    // that wording's width is left for the hint.
    reserve = measure(std::to_string(js.labels_left_out) + " hidden: zoom in") + 16;
  }
  for (const StatusPair& pair : pairs) {
    const float lw = measure(pair.label);
    const float vw = measure(pair.value);
    // Stops at the first pair that doesn't fit rather than skipping it, so a shorter later pair
    // never takes its place.
    if (x + lw + 4 + vw > message_left - 16 - reserve) break;
    draw_text(painter, font, x, mid, colors.muted, pair.label);
    draw_text(painter, font, x + lw + 4, mid, colors.ink, pair.value);
    ctx.log_node(ui::id("status pair").with(pair.label), ui::AccessRole::label,
                 pair.label + " " + pair.value, {x, r.top, x + lw + 4 + vw, r.bottom});
    // Moves past the label, a gap of 4, the value and a gap of 16: from x 12, a label of 8 and a
    // value of 40 put the next pair at 80.
    x += lw + 4 + vw + 16;
  }

  // Held at zero when the messages reach back over the pairs, and no hint is drawn then.
  const float room = std::max(message_left - x - 16, 0.0f);
  std::optional<std::string> text;
  ui::Color colour = colors.muted;
  switch (hint) {
    case Hint::none:
      break;
    case Hint::readout:
      // The readout isn't measured against the room; if it is too long, the drawing below ends it
      // with an ellipsis.
      text = js.drag_status_line;
      colour = colors.accent;
      break;
    case Hint::hidden:
      text = hidden_numbers_hint(js.labels_left_out, room, measure);
      break;
    case Hint::failure: {
      colour = colors.warn_ink;
      const store::WriteOutcome& outcome = *screen::autosave_problem(js.autosave);
      const store::SaveProblemText words = store::save_problem_text(outcome.step, outcome.detail);
      // Takes the first of the three wordings that isn't empty and fits whole; if none does,
      // nothing is shown.
      for (const std::string* w : {&words.line, &words.sentence, &words.label}) {
        if (!w->empty() && measure(*w) <= room) {
          text = *w;
          break;
        }
      }
      break;
    }
  }
  if (text && font != nullptr && room > 0) {
    const float y = mid - font->FontSize / 2;
    // RenderTextEllipsis draws with ImGui's current font and text colour, so both are pushed for
    // the call and popped straight after.
    ImGui::PushFont(font);
    ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colour));
    ImGui::RenderTextEllipsis(&painter, {x, y}, {x + room, y + font->FontSize}, x + room, x + room,
                              text->c_str(), text->c_str() + text->size(), nullptr);
    ImGui::PopStyleColor();
    ImGui::PopFont();
    ctx.log_node(ui::id("status hint"), ui::AccessRole::label, *text,
                 {x, r.top, x + std::min(room, measure(*text)), r.bottom});
  }
}

}  // namespace panes
}  // namespace plyfold::app::canvas
