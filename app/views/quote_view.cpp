/*
 * Draws the list of quote rows: a header with the way back, a notice if the layout failed, the
 * titled sections, then the foldable Rooms group. Before any row is drawn, quote_row_flags decides
 * over the whole list which rows show a fix button and which single row is marked as next. Each
 * row is then drawn with its tick state and its standing. Clicks on rows, Back and retry are
 * written into the caller's action; only the fold of the Rooms group is stored from here.
 */
#include "app/views/quote_view.hpp"

#include <imgui.h>

#include <array>
#include <cfloat>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/panel/failure_notice.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "app/views/quote_copy_rows.hpp"

namespace plyfold::app::views {

namespace {

using report::QuoteFixKind;
using report::QuoteRow;
using report::QuoteSection;

// Indexed by the section's number, so the order must match the enum's. Rooms has no entry because
// it is drawn apart, with a fold.
constexpr std::array<std::string_view, 4> section_names = {"Customer", "Carpet", "Hard surface",
                                                           "Counted from the plan"};

// A row with a fix counts only if it shows its button, since otherwise there is nothing to press.
// Any other row counts while it has a copy that isn't ticked, which includes one that changed
// after it was copied.
bool has_something_to_do(const QuoteRow& row, const QuoteTickState& state, bool shows) {
  if (row.fix.kind != QuoteFixKind::none) return shows;
  return row.copy && state.tick != QuoteTick::ticked;
}

}  // namespace

float quote_title_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, std::string_view title,
                      QuoteViewAction& action) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  ImFont* title_font = look.font(ui::FontId{theme.style(ui::StyleName::title).font.family, 20});
  const std::string back = "Back to the plan";
  const float bw = ui::button_width(look, back);
  const float bh = theme.length(ui::LengthName::control_h_sm);
  // The row is as tall as the button or one title line of 25, whichever is more, and both are
  // centred in it.
  const float row_h = std::max(bh, 20.0f * 1.25f);
  if (title_font != nullptr) {
    list.AddText(title_font, 20, {at.x + 20, at.y + (row_h - 20 * 1.25f) / 2},
                 ui::im_color(colors.ink), title.data(), title.data() + title.size());
  }
  ctx.log_node(ui::id("quote-title"), ui::AccessRole::label, std::string(title),
               {at.x + 20, at.y, at.x + width - 20 - bw, at.y + row_h});
  ImGui::SetCursorScreenPos({at.x + width - 20 - bw, at.y + (row_h - bh) / 2});
  const ui::Response r = ui::with_hover_help_and_key(
      ctx, ui::text_button(ctx, look, ui::id("quote-back"), back, true, bw, bh),
      "Go back to the plan", "Esc");
  if (r.clicked) action = {QuoteViewAction::Kind::leave_view, {}, {}};
  return row_h;
}

void quote_header(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                  const ui::ThemeColors& colors, std::string_view title, QuoteViewAction& action) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  const float small_size = theme.style(ui::StyleName::small).font.size;
  const float top = at.y + 18;
  ImGui::SetCursorScreenPos({at.x, top});
  const float row_h = quote_title_row(ctx, look, theme, colors, title, action);
  const std::string_view line =
      "Copy one, paste it into your quoting program, come back. Each one you copy is ticked off.";
  const float line_top = top + row_h + 4;
  float line_h = small_size;
  if (small != nullptr) {
    line_h = ui::wrapped_text_size(small, small_size, line, width - 40).y;
    ui::add_wrapped_text(list, small, small_size, {at.x + 20, line_top}, ui::im_color(colors.muted),
                         line, width - 40);
  }
  ctx.log_node(ui::id("quote-how"), ui::AccessRole::label, std::string(line),
               {at.x + 20, line_top, at.x + width - 20, line_top + line_h});
  // The pieces above were placed by hand, so the cursor returns to the start and one item claims
  // the whole height. With a title row of 28 and one line of 16 that is 18 + 28 + 4 + 16 + 14 =
  // 80.
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({std::max(width, 1.0f), line_top + line_h + 14 - at.y});
}

// Works in two passes: first the buttons for a missing customer, then the one next row. The second
// depends on the first, because a fix without a button is skipped.
std::vector<QuoteRowFlags> quote_row_flags(const std::vector<QuoteRow>& rows,
                                           const ui::QuoteTicks& ticks, bool quoted,
                                           bool carpet_not_laid) {
  std::vector<QuoteRowFlags> flags(rows.size());
  std::array<bool, 5> customer_fix_seen{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].fix.kind != QuoteFixKind::add_customer) continue;
    // Only the first such row in each section gets the button, so one missing customer isn't
    // offered several times under the same heading. The remainder keeps the index inside the
    // array.
    bool& seen = customer_fix_seen[static_cast<std::size_t>(rows[i].section) % 5];
    flags[i].show_button = !seen;
    seen = true;
  }
  // A job already marked quoted keeps its fix buttons but points to no next row.
  if (quoted) return flags;
  // Display order: the sections in turn, each in the rows' order.
  for (std::size_t section = 0; section < 4; ++section) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (static_cast<std::size_t>(rows[i].section) != section) continue;
      // Carpet figures can't be relied on while the carpet isn't laid, so the next mark passes to
      // a later section.
      if (carpet_not_laid && rows[i].section == QuoteSection::carpet) continue;
      if (has_something_to_do(rows[i], quote_tick_state(ticks, rows[i]), flags[i].show_button)) {
        flags[i].next = true;
        return flags;
      }
    }
  }
  return flags;
}

// One room gives "1 room one by one, ..." and three give "3 rooms one by one, ...".
std::string rooms_fold_text(std::size_t rooms) {
  return std::to_string(rooms) + (rooms == 1 ? " room" : " rooms") +
         " one by one, for shops that quote by room";
}

void quote_rows_list(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                     const ui::ThemeColors& colors, const QuoteListInputs& in,
                     QuoteViewAction& action) {
  quote_header(ctx, look, theme, colors, in.title, action);
  if (in.layout_failed) {
    ImGui::Indent(20);
    // The wrap position is counted from the window's left edge, so it is the cursor plus the width
    // left, less a margin of 20. It is taken after the indent, which moves the cursor, and both
    // are undone below.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + ImGui::GetContentRegionAvail().x - 20);
    if (ui::panel::failure_notice(ctx, look, theme, colors, ui::id("quote-layout-failed"),
                                  *in.layout_failed, "Lay the carpet out again")) {
      action = {QuoteViewAction::Kind::retry_layout, {}, {}};
    }
    ImGui::PopTextWrapPos();
    ImGui::Unindent(20);
    ImGui::Dummy({0, 14});
  }
  // The header and the notice are already drawn, so going back and retrying work even before any
  // rows exist.
  if (in.rows == nullptr || in.ticks == nullptr) return;
  const std::vector<QuoteRow>& rows = *in.rows;
  const std::vector<QuoteRowFlags> flags =
      quote_row_flags(rows, *in.ticks, in.quoted, in.layout_failed.has_value());
  // Rows and headings touch each other with no spacing between them; this is popped at the end of
  // the function, past the early return above.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  const auto draw_row = [&](std::size_t i) {
    // Only carpet rows depend on the layout, so the others always stand as current. Failure is
    // tested first because the updating flag stays set while the layout has failed.
    RowStanding standing = RowStanding::current;
    if (rows[i].section == QuoteSection::carpet) {
      if (in.layout_failed) {
        standing = RowStanding::not_laid_out;
      } else if (in.updating) {
        standing = RowStanding::updating;
      }
    }
    const QuoteRowAction a =
        quote_copy_row(ctx, look, theme, colors, rows[i], quote_tick_state(*in.ticks, rows[i]),
                       flags[i].show_button, flags[i].next, standing);
    if (a.kind == QuoteRowAction::Kind::copied) action = {QuoteViewAction::Kind::copied, a.row, {}};
    if (a.kind == QuoteRowAction::Kind::go_to) action = {QuoteViewAction::Kind::go_to, a.row, {}};
  };
  for (std::size_t section = 0; section < 4; ++section) {
    bool headed = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (static_cast<std::size_t>(rows[i].section) != section) continue;
      // The heading is drawn with the section's first row, so a section without rows leaves no
      // trace.
      if (!headed) quote_group_header(ctx, look, theme, colors, section_names[section]);
      headed = true;
      draw_row(i);
    }
  }
  std::size_t room_rows = 0;
  for (const QuoteRow& row : rows) room_rows += row.section == QuoteSection::rooms ? 1 : 0;
  if (room_rows > 0) {
    // The fold is read once, so a click takes effect on the next frame and this frame is drawn in
    // one state throughout.
    const bool open = ui::quote_rooms_open(ctx.memory);
    if (quote_group_header(ctx, look, theme, colors, "Rooms",
                           QuoteHeaderFold{rooms_fold_text(room_rows), open})) {
      ui::store_panel_flag(ctx.memory, "quote-rooms-open", !open);
    }
    if (open) {
      for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].section == QuoteSection::rooms) draw_row(i);
      }
    }
  }
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  const float rule = colors.stroke_rule;
  // The line is centred on its own thickness, so its top edge meets the end of the last row.
  ImGui::GetWindowDrawList()->AddLine({at.x, at.y + rule * 0.5f},
                                      {at.x + width, at.y + rule * 0.5f},
                                      ui::im_color(colors.row_border), rule);
  ImGui::Dummy({std::max(width, 1.0f), theme.length(ui::LengthName::space_3)});
  ImGui::PopStyleVar();
}

}  // namespace plyfold::app::views
