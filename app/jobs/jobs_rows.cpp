/*
 * Draws the rows above and below the jobs list with ImGui and reports clicks as return values.
 * Both rows run left to right, so each widget's place depends on what was drawn before it. ImGui's
 * "last item" calls must directly follow the item they ask about. Style pushes are matched by pops
 * before each return. The small text makers turn counts into the words the rows show.
 */
#include "app/jobs/jobs_rows.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/empty_state.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::jobs {

namespace {

using ui::AccessRole;
using ui::LengthName;
using ui::StyleName;

// Font and colour are pushed for this text alone. The rectangle logged is that of the last item,
// so nothing may be drawn between the text and the log call.
void label(ui::FrameContext& ctx, const ListLook& look, ui::UiId id, StyleName style,
           ui::Color colour, const std::string& text) {
  ImGui::PushFont(look.font(style));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colour));
  ui::text_unformatted(text.c_str());
  ImGui::PopStyleColor();
  ImGui::PopFont();
  ctx.log_node(id, AccessRole::label, text, ui::last_item_response(id).rect);
}

}  // namespace

ui::UiId home_search_id() { return ui::id("home-search"); }

// 700 left gives 340, 500 gives 220 (140 is under the floor) and 1000 gives 520. The part taken
// off is room for Clear, the count and Product library, which follow on the same row. Below 580
// left the box keeps its 220 and they get less than 360.
float search_box_width(float left_in_row) {
  return std::clamp(left_in_row - 360.0f, 220.0f, 520.0f);
}

std::string shown_of_listed_text(std::size_t shown, std::size_t listed) {
  return std::to_string(shown) + " of " + std::to_string(listed) + " jobs";
}

// Zero takes the plural too. The view is of a literal, so it stays valid however long it is kept.
std::string_view jobs_word(std::size_t n) { return n == 1 ? "job" : "jobs"; }

bool product_library_button(ui::FrameContext& ctx, const ListLook& look, ui::UiId id) {
  return ui::with_hover_help(ctx, ui::text_button(ctx, look.look, id, "Product library"),
                             "See and change the carpets and floors you sell")
      .clicked;
}

TopRowAnswers jobs_top_row(ui::FrameContext& ctx, const ListLook& look, ui::UiId id,
                           TopRowInput& in) {
  TopRowAnswers out;
  const float control_h = look.theme.length(LengthName::control_h);
  const float gap = look.theme.length(LengthName::space_2);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {gap, ImGui::GetStyle().ItemSpacing.y});
  const float row_left = ImGui::GetCursorPosX();
  // Taken before the first item is placed: the width still available shrinks as the cursor moves
  // right.
  const float row_right = row_left + ImGui::GetContentRegionAvail().x;
  const float library_w = ui::button_width(look.look, "Product library");

  // Without the folder the row starts at Open..., and the search box is measured from there, so it
  // may come out wider.
  if (in.folder_reachable) {
    const ui::UiId new_job = id.with("new job");
    const ui::Response r =
        in.new_job_primary
            ? ui::accent_button(ctx, look.look, look.colors, new_job, "New job", true, 0, control_h)
            : ui::text_button(ctx, look.look, new_job, "New job", true, 0, control_h);
    out.new_job = ui::with_hover_help_and_key(ctx, r, "Start a new job: you draw its rooms",
                                              ui::shortcut_text(ui::ctrl_mod, ui::Key::n))
                      .clicked;
    ImGui::SameLine();
  }
  out.open =
      ui::with_hover_help(
          ctx, ui::text_button(ctx, look.look, id.with("open"), "Open...", true, 0, control_h),
          "Open a job file from anywhere on this computer")
          .clicked;
  ImGui::SameLine(0, 2 * gap);

  // The search box.
  const ui::UiId search = home_search_id();
  const float left_in_row = row_right - ImGui::GetCursorPosX();
  const float width = search_box_width(left_in_row);
  const float line = ImGui::GetTextLineHeight();
  // The box's height is its text line plus this padding above and below. A line of 16 in a control
  // height of 32 gets 8 on each side, which makes the box as high as the buttons. A line taller
  // than the control gets no padding instead of a negative one.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      {ImGui::GetStyle().FramePadding.x, std::max(0.0f, (control_h - line) / 2)});
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(look.colors.ink));
  // Acts on the next item, so it has to stand before the input box. The request isn't cleared
  // here: a caller that leaves it set asks for the focus again on the next frame.
  if (in.focus_search) ImGui::SetKeyboardFocusHere();
  ImGui::SetNextItemWidth(width);
  // The cursor is at the box's top left corner only until the box is drawn.
  const ImVec2 box_min = ImGui::GetCursorScreenPos();
  // Typing changes in.search during this call, so Clear and the count below appear in the same
  // frame as the first letter. The part after ## is ImGui's id and isn't shown.
  const bool changed =
      ImGui::InputTextWithHint("##home-search", "Find a job: last name, area or date", &in.search);
  const bool active = ImGui::IsItemActive();
  const ImVec2 box_max = ImGui::GetItemRectMax();
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  // The ring goes straight to the draw list and adds no item, so IsItemHovered below still asks
  // about the search box.
  if (active) {
    ctx.focused = search;
    const float gap_out = look.theme.length(LengthName::focus_gap);
    ImGui::GetWindowDrawList()->AddRect(
        {box_min.x - gap_out, box_min.y - gap_out}, {box_max.x + gap_out, box_max.y + gap_out},
        ui::im_color(look.colors.accent), ImGui::GetStyle().FrameRounding, 0,
        look.theme.length(LengthName::focus_ring));
  }
  // ImGui drew this box, not one of the ui widgets, so its response is put together by hand for
  // the hover help and the log.
  ui::Response box{search, {box_min.x, box_min.y, box_max.x, box_max.y}, ImGui::IsItemHovered()};
  box.changed = changed;
  ui::with_hover_help_and_key(ctx, box, "Find a job: type a last name, area or date",
                              ui::shortcut_text(ui::ctrl_mod, ui::Key::f));
  ui::AccessState state;
  state.focused = active;
  state.value = in.search;
  ctx.log_node(search, AccessRole::text_field, "home-search", box.rect, state);

  if (!in.search.empty()) {
    ImGui::SameLine();
    if (ui::with_hover_help(ctx, ui::text_button(ctx, look.look, id.with("clear"), "Clear"),
                            "Empty the search and show every job")
            .clicked) {
      // Empties the caller's string at once. The count beside it is still drawn this frame, with
      // the numbers handed in before the click.
      in.search.clear();
    }
    ImGui::SameLine();
    label(ctx, look, id.with("count"), StyleName::small, look.colors.muted,
          shown_of_listed_text(in.shown, in.listed));
  }

  // Sets the button against the right end: a row ending at 1000 and a button 130 wide start it at
  // 870.
  ImGui::SameLine(std::max(ImGui::GetCursorPosX(), row_right - library_w));
  out.product_library = product_library_button(ctx, look, id.with("product library"));
  ImGui::PopStyleVar();
  return out;
}

// Puts a comma where the digits still to come are a multiple of three. For 12345 that is before
// the 3, with three left, which gives "12,345". The test for i != 0 keeps 123 from becoming
// ",123".
std::string count_text(std::size_t n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string reading_jobs_text(std::size_t n) {
  return "Reading " + count_text(n) + " " + std::string(jobs_word(n)) + "\u2026";
}

StatusCommand jobs_status_row(ui::FrameContext& ctx, const ListLook& look, ui::UiId id,
                              std::size_t listed, std::size_t to_look_at, bool reading) {
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {6, ImGui::GetStyle().ItemSpacing.y});
  // The words share the Show in folder button's middle line.
  ImGui::AlignTextToFramePadding();
  // While reading, `listed` serves as the number being read and to_look_at is passed over,
  // whatever it holds.
  if (reading) {
    label(ctx, look, id.with("reading"), StyleName::small, look.colors.muted,
          reading_jobs_text(listed));
  } else {
    label(ctx, look, id.with("jobs"), StyleName::strong, look.colors.ink, std::to_string(listed));
    ImGui::SameLine();
    label(ctx, look, id.with("jobs word"), StyleName::small, look.colors.muted,
          std::string(jobs_word(listed)));
  }
  if (to_look_at != 0 && !reading) {
    // A spacing given here replaces the item spacing of 6, so the 6 is added back in: 16 in all
    // between the groups.
    ImGui::SameLine(0, 6 + 10);
    label(ctx, look, id.with("to look at"), StyleName::strong, look.colors.warn_ink,
          std::to_string(to_look_at));
    ImGui::SameLine();
    label(ctx, look, id.with("to look at word"), StyleName::small, look.colors.muted, "to look at");
  }
  ImGui::SameLine(0, 6 + 10);
  // A copy of the plain button's style, changed for this button alone. The accent text holds in
  // all three states, but fill and edge are dropped at rest only, so it reads as a link until the
  // pointer is over it.
  ui::ButtonStyle style =
      ui::plain_button_style(look.look, ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  for (ui::StateLook* s : {&style.rest, &style.hovered, &style.pressed})
    s->text = look.colors.accent;
  style.rest.fill = {};
  style.rest.edge_width = 0;
  style.font = look.theme.style(StyleName::small).font;
  const ui::Response show = ui::with_hover_help(
      ctx,
      ui::styled_button(ctx, look.look, id.with("show in folder"), "Show in folder", style, true, 0,
                        ImGui::GetFrameHeight()),
      "Open the folder your jobs are saved in");
  if (show.hovered) ctx.cursor = ui::CursorShape::hand;
  ImGui::PopStyleVar();
  // The two values match HomeCommand's bytes for show_folder (7) and none (255).
  return show.clicked ? StatusCommand::show_in_folder : StatusCommand::none;
}

}  // namespace plyfold::app::jobs
