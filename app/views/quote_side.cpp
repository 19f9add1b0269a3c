#include "app/views/quote_side.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

#include "app/canvas/empty_plan_card.hpp"
#include "app/commands/run_command.hpp"
#include "app/jobpanel/needs_a_look_fetch.hpp"
#include "app/screen/quote_summary.hpp"
#include "app/store/date_text.hpp"
#include "app/store/job_progress.hpp"
#include "app/ui/button.hpp"
#include "app/ui/cards.hpp"
#include "app/ui/hover_help.hpp"
#include "app/ui/imgui_color.hpp"
#include "app/ui/scroll_area.hpp"
#include "app/ui/ui_memory.hpp"
#include "app/views/quote_view.hpp"
#include "base/text.hpp"
#include "job/palette.hpp"
#include "plan/date.hpp"
#include "plan/edit/job_marks.hpp"

namespace plyfold::app::views {

namespace {

using Kind = QuoteSideAction::Kind;

constexpr std::string_view didnt_open_text =
    "This job didn't open, so there's nothing to quote yet.";
constexpr std::string_view updating_text = "Updating: laying out the carpet.";

void wrapped_label(ui::FrameContext& ctx, ImFont* font, float size, ui::Color colour,
                   std::string_view text, ui::UiId id) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float wrap = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  float h = size;
  if (font != nullptr) {
    h = font->CalcTextSizeA(size, FLT_MAX, wrap, text.data(), text.data() + text.size()).y;
    ImGui::GetWindowDrawList()->AddText(font, size, at, ui::im_color(colour), text.data(),
                                        text.data() + text.size(), wrap);
  }
  ctx.log_node(id, ui::AccessRole::label, std::string(text), {at.x, at.y, at.x + wrap, at.y + h});
  ImGui::Dummy({wrap, h});
}

ui::RepaintHandle repaint_of(const screen::JobScreen& screen) {
  return screen.repaint_handle.value_or(ui::RepaintHandle{});
}

// The first product with a roll (carpet), else 0.
std::size_t first_carpet_product(const screen::JobScreen& screen) {
  if (!screen.editor || !screen.editor->job.layout) return 0;
  const auto& products = screen.editor->job.layout->products;
  for (std::size_t i = 0; i < products.size(); ++i) {
    if (!job::is_hard_surface(products[i])) return i;
  }
  return 0;
}

std::optional<std::string> today_mark(bool on, std::string_view today) {
  if (!on) return std::nullopt;
  return std::string(today.substr(0, std::min<std::size_t>(today.size(), 10)));
}

void leave_step(screen::JobScreen& screen) {
  screen.quote_view = false;
  screen.work_order_view = false;
}

}  // namespace

float quote_side_width(float available) { return std::clamp(available * 0.28f, 300.0f, 360.0f); }

screen::SharedQuoteRows quote_numbers_cached(screen::JobScreen& screen) {
  if (!screen.editor) return nullptr;
  screen::QuoteRowsCache& cache = screen.quote_rows;
  const job::ResolvedSettings settings = plan::editor_settings_in_force(*screen.editor);
  if (cache.rows && !cache.updating && cache.change_count == screen.editor->change_count &&
      cache.settings == settings) {
    return cache.rows;
  }
  // Only a background run that fits gives a summary; until one arrives the
  // last rows stand and say they are being made again.
  const std::optional<report::JobSummary> summary = screen::job_summary_for_quote(screen);
  if (!summary) {
    cache.updating = true;
    return cache.rows;
  }
  cache.rows = std::make_shared<const std::vector<report::QuoteRow>>(
      screen::quote_rows_for_job(*screen.editor, *summary));
  cache.change_count = screen.editor->change_count;
  cache.settings = settings;
  cache.updating = false;
  ++cache.builds;
  return cache.rows;
}

void set_quoted_mark_on(screen::JobScreen& screen, bool on, std::string_view today) {
  if (!screen.editor) return;
  const std::optional<std::string> mark = today_mark(on, today);
  if (screen.editor->job.quoted == mark) return;
  if (!plan::edit::quoted_mark_edit(*screen.editor, mark)) return;
  screen.message_text =
      mark ? "Marked quoted " + plan::display_date(*mark) + ". Next: print the work order."
           : std::string("Quoted mark taken off.");
}

void set_quoted_mark(screen::JobScreen& screen, bool on) {
  set_quoted_mark_on(screen, on, on ? store::today_date_text() : std::string());
}

std::string picked_room_sentence(std::string_view words) {
  std::string text = base::lossy_utf8(words);
  if (text.empty() || text.back() != '.') text += '.';
  return text + " Its room is picked on the plan.";
}

void job_summary_action(screen::JobScreen& screen, commands::CommandHost& host, std::uint8_t kind) {
  switch (kind) {
    case 0:
      host.commit_room_rename(screen);
      leave_step(screen);
      canvas::start_draw_box_tool(screen);
      return;
    case 1: {
      host.commit_room_rename(screen);
      leave_step(screen);
      commands::clear_pick_and_typing(screen);
      const std::vector<store::ReviewItem> open =
          store::keep_open_review_items(jobpanel::needs_a_look_items(screen));
      if (open.empty()) return;
      const store::ReviewItem& item = open.front();
      host.show_review_item(screen, item);
      if (item.other_ref) return;
      if (item.room) {
        screen.message_text = picked_room_sentence(item.words);
      } else if (!item.about_layout && item.photo_numbers.empty()) {
        screen.message_text = "Needs a look, at the right: " + item.words;
      }
      return;
    }
    case 2:
    case 3:
      host.show_quote_step(screen);
      return;
    case 4:
    case 5:
      host.print_work_order(screen, repaint_of(screen));
      return;
    default:
      return;  // no such step
  }
}

void quote_side_cards(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, const QuoteSideCardsInputs& in,
                      QuoteSideAction& action) {
  ImFont* title = look.font(theme.style(ui::StyleName::strong).font);
  const float title_size = theme.style(ui::StyleName::strong).font.size;
  ImFont* body = look.font(theme.style(ui::StyleName::body).font);
  const float body_size = theme.style(ui::StyleName::body).font.size;
  ImFont* big = look.font(theme.style(ui::StyleName::big).font);
  const float big_size = theme.style(ui::StyleName::big).font.size;
  const ui::CardEdge edge{static_cast<float>(colors.stroke_rule), colors.border};
  const float gap = theme.length(ui::LengthName::space_3);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, gap});
  const auto card = [&](std::string_view name, const std::function<void()>& contents) {
    ui::card_frame(theme, colors.plan, edge, [&] {
      wrapped_label(ctx, title, title_size, colors.ink, name, ui::id("quote-card", name));
      contents();
    });
  };
  card("Done so far", [&] {
    wrapped_label(ctx, big, big_size, colors.ink, std::to_string(in.ticked.ticked),
                  ui::id("quote-done-count"));
    wrapped_label(ctx, body, body_size, colors.muted,
                  "of " + std::to_string(in.ticked.total) + " entered", ui::id("quote-done-of"));
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
    if (in.ticked.total > 0) {
      const float each = width / static_cast<float>(in.ticked.total);
      for (std::uint64_t i = 0; i < in.ticked.total; ++i) {
        const float left = at.x + each * static_cast<float>(i);
        ImGui::GetWindowDrawList()->AddRectFilled(
            {left, at.y}, {left + std::max(each - 2, 1.0f), at.y + 6},
            ui::im_color(i < in.ticked.ticked ? colors.ok_ink : colors.row_border));
      }
    }
    ImGui::Dummy({width, 6});
  });
  card("With the customer", [&] {
    if (in.quoted) {
      const std::string date = plan::display_date(in.quoted->substr(0, 10));
      wrapped_label(ctx, body, body_size, colors.ink,
                    "Marked quoted " + date + ". Next: print the work order.",
                    ui::id("quote-customer-text"));
      const ui::Response r = ui::with_hover_help(
          ctx, ui::text_button(ctx, look, ui::id("quote-take-off"), "Take off the quoted mark"),
          "Take the quoted mark off this job");
      if (r.clicked) action = {Kind::take_off_quoted, {}, {}};
    } else {
      wrapped_label(ctx, body, body_size, colors.muted,
                    "When the customer has the quote, press Mark quoted at the top right. On "
                    "Jobs, the job moves on to Work order.",
                    ui::id("quote-customer-text"));
    }
  });
  card("The plan", [&] {
    wrapped_label(ctx, body, body_size, colors.muted,
                  "Attach it to the quote if your program takes a PDF.", ui::id("quote-plan-text"));
    const ui::Response r = ui::with_hover_help(
        ctx, ui::text_button(ctx, look, ui::id("quote-save-pdf"), "Save as PDF"),
        "Save the pages picked under What prints as a PDF file, next to the job's file");
    if (r.clicked) action = {Kind::save_pdf, {}, {}};
  });
  card("Needs a look", [&] {
    if (in.items.empty()) {
      wrapped_label(ctx, body, body_size, colors.muted, "Nothing to look at.",
                    ui::id("quote-look-none"));
      return;
    }
    const ui::ScopedId scope(ui::id("quote-look"));
    for (std::size_t i = 0; i < in.items.size(); ++i) {
      const store::ReviewItem& item = in.items[i];
      wrapped_label(ctx, body, body_size, colors.ink, item.words, ui::id("quote-look-item", i));
      const bool photo = !item.photo_numbers.empty() && !item.room;
      const ui::Response r =
          ui::text_button(ctx, look, ui::id("quote-look-show", i),
                          photo ? "Show it on the sheet photo" : "Show it on the plan");
      if (r.clicked) action = {Kind::show_item, {}, item};
    }
    wrapped_label(ctx, body, body_size, colors.muted,
                  "You can quote with these open. They print on the work order.",
                  ui::id("quote-look-foot"));
  });
  ImGui::PopStyleVar();
}

void apply_quote_side_action(screen::JobScreen& screen, commands::CommandHost& host,
                             ui::UiMemory& memory, const QuoteSideAction& action) {
  switch (action.kind) {
    case Kind::none:
      return;
    case Kind::copied: {
      ui::QuoteTicks ticks = ui::quote_ticks_of_job(memory, screen.file_path);
      tick_quote_row(ticks, action.row);
      ui::store_quote_ticks(memory, screen.file_path, std::move(ticks));
      screen.message_text = "Copied " + action.row.text;
      return;
    }
    case Kind::go_to:
      leave_step(screen);
      switch (action.row.fix.kind) {
        case report::QuoteFixKind::add_customer:
          host.open_customer_form(screen);
          break;
        case report::QuoteFixKind::pick_product:
          host.show_job_product(screen, first_carpet_product(screen));
          break;
        case report::QuoteFixKind::set_waste_and_carton:
          host.show_job_product(screen, static_cast<std::size_t>(action.row.fix.product));
          break;
        case report::QuoteFixKind::none:
          break;
      }
      return;
    case Kind::show_item:
      leave_step(screen);
      host.show_review_item(screen, action.item);
      return;
    case Kind::save_pdf:
      host.save_work_order_pdf(screen, repaint_of(screen));
      return;
    case Kind::take_off_quoted:
      host.set_quoted_mark(screen, false);
      return;
    case Kind::leave_view:
      leave_step(screen);
      return;
  }
}

void quote_side_panel(screen::JobScreen& screen, ui::FrameContext& ctx,
                      const screen::PanelArgs& args, commands::CommandHost& host) {
  const ui::Theme& theme = args.theme;
  const ui::ThemeColors& colors = theme.colors(args.kind);
  const ui::UiLook& look = args.look;
  const ui::Rect area = args.rect;
  ImFont* body = look.font(theme.style(ui::StyleName::body).font);
  const float body_size = theme.style(ui::StyleName::body).font.size;
  const screen::SharedQuoteRows rows = quote_numbers_cached(screen);
  if (!screen.editor) {
    ImGui::SetCursorScreenPos({area.left + 20, area.top + 20});
    wrapped_label(ctx, body, body_size, colors.muted, didnt_open_text, ui::id("quote-none"));
    return;
  }
  const ui::QuoteTicks ticks = ui::quote_ticks_of_job(ctx.memory, screen.file_path);
  const store::JobProgress progress = store::job_progress(screen.editor->job);
  QuoteSideCardsInputs cards;
  cards.quoted = progress.quoted;
  cards.items = store::keep_open_review_items(jobpanel::needs_a_look_items(screen));
  static const std::vector<report::QuoteRow> no_rows;
  cards.ticked = quote_rows_ticked(rows ? *rows : no_rows, ticks);

  const float side = quote_side_width(area.right - area.left);
  const float gap = theme.length(ui::LengthName::space_3);
  const ui::Rect list{area.left, area.top, area.right - side - gap, area.bottom};
  const ui::Rect side_rect{area.right - side, area.top, area.right, area.bottom};
  QuoteSideAction action;

  ImDrawList& draw = *ImGui::GetWindowDrawList();
  const float rounding =
      std::clamp(std::round(theme.length(ui::LengthName::radius_card)), 0.0f, 255.0f);
  draw.AddRectFilled({list.left, list.top}, {list.right, list.bottom}, ui::im_color(colors.plan),
                     rounding);
  ImGui::SetCursorScreenPos({list.left + 1, list.top + 1});
  ImGui::PushClipRect({list.left + 1, list.top + 1}, {list.right - 1, list.bottom - 1}, true);
  ImGui::BeginChild("quote-rows", {list.right - list.left - 2, list.bottom - list.top - 2}, false,
                    ImGuiWindowFlags_NoBackground);
  QuoteListInputs in;
  in.title = report::quote_title_text(screen.quoting_program);
  in.quoted = progress.quoted.has_value();
  in.updating = screen.quote_rows.updating;
  in.rows = rows.get();
  in.ticks = &ticks;
  quote_rows_list(ctx, look, theme, colors, in, action);
  if (!rows) {
    ImGui::SetCursorPosX(20);
    wrapped_label(ctx, body, body_size, colors.muted, updating_text, ui::id("quote-updating"));
  }
  ImGui::EndChild();
  ImGui::PopClipRect();
  draw.AddRect({list.left, list.top}, {list.right, list.bottom}, ui::im_color(colors.border),
               rounding, 0, colors.stroke_rule);

  ImGui::SetCursorScreenPos({side_rect.left, side_rect.top});
  ImGui::BeginChild("quote-side",
                    {side_rect.right - side_rect.left, side_rect.bottom - side_rect.top}, false,
                    ImGuiWindowFlags_NoBackground);
  quote_side_cards(ctx, look, theme, colors, cards, action);
  ImGui::EndChild();

  apply_quote_side_action(screen, host, ctx.memory, action);
}

}  // namespace plyfold::app::views
