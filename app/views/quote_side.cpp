/*
 * Builds the rows to quote for a job, draws the Quote step around them, and carries out what the
 * user clicks there. A frame runs through quote_side_panel: it takes the cached rows, gathers
 * ticks, open review items and room outlines, draws the list and the cards, and only then hands
 * the one QuoteViewAction to apply_quote_view_action. Drawing code reports into that action and
 * changes no job data. The rows live in the screen's quote_rows cache, which is stamped with the
 * editor's change count and the settings it was built from.
 */
#include "app/views/quote_side.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

#include "app/canvas/painters/empty_plan_card.hpp"
#include "app/canvas/painters/plan_preview.hpp"
#include "app/commands/run_command.hpp"
#include "app/jobpanel/needs_a_look_fetch.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/quote_summary.hpp"
#include "app/store/files/date_text.hpp"
#include "app/store/work/job_progress.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/cards.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "app/ui/widgets/scroll_area.hpp"
#include "app/views/quote_view.hpp"
#include "app/views/side_cards.hpp"
#include "base/text.hpp"
#include "job/derived/palette.hpp"
#include "plan/edit/facts/job_marks.hpp"
#include "plan/model/date.hpp"

namespace plyfold::app::views {

namespace {

using Kind = QuoteViewAction::Kind;

// Shown by quote_side_panel in place of the whole step when the screen has no editor.
constexpr std::string_view didnt_open_text =
    "This job didn't open, so there's nothing to quote yet.";
constexpr std::string_view updating_text = "Updating: laying out the carpet.";

// Draws the text wrapped to the width left at the cursor and takes up that space, so the next item
// lands below it. With no font nothing is drawn, but the label is still logged and one line of
// `size` is still reserved, which keeps the layout below steady. The width is held to at least 1
// because the content region can shrink to nothing.
void wrapped_label(ui::FrameContext& ctx, ImFont* font, float size, ui::Color colour,
                   std::string_view text, ui::UiId id) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float wrap = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  float h = size;
  if (font != nullptr) {
    h = ui::wrapped_text_size(font, size, text, wrap).y;
    ui::add_wrapped_text(*ImGui::GetWindowDrawList(), font, size, at, ui::im_color(colour), text,
                         wrap);
  }
  ctx.log_node(id, ui::AccessRole::label, std::string(text), {at.x, at.y, at.x + wrap, at.y + h});
  ImGui::Dummy({wrap, h});
}

// A screen that holds no handle gives a default-made one, so the print and PDF calls can be made
// either way.
ui::RepaintHandle repaint_of(const screen::JobScreen& screen) {
  return screen.repaint_handle.value_or(ui::RepaintHandle{});
}

// The first product with a roll (carpet), else 0.
std::size_t first_carpet_product(const screen::JobScreen& screen) {
  // The 0 returned here, or after the loop, doesn't prove that product 0 is carpet: it also stands
  // for no editor, no layout and no carpet at all. With two hard surfaces followed by a carpet the
  // answer is 2.
  if (!screen.editor || !screen.editor->job.layout) return 0;
  const auto& products = screen.editor->job.layout->products;
  for (std::size_t i = 0; i < products.size(); ++i) {
    if (!job::is_hard_surface(products[i])) return i;
  }
  return 0;
}

// No value means the mark is off. When it is on, a text longer than ten characters is cut to its
// first ten and a shorter one is kept whole, so two marks made on the same day compare equal in
// set_quoted_mark_on.
std::optional<std::string> today_mark(bool on, std::string_view today) {
  if (!on) return std::nullopt;
  return std::string(today.substr(0, std::min<std::size_t>(today.size(), 10)));
}

// Tells carpet rows that came from a finished layout, which carry both a figure and a copy text,
// from rows made without one.
bool laid_carpet_figure(const report::QuoteRow& row) {
  return row.section == report::QuoteSection::carpet && row.figure && row.copy;
}

// The carpet couldn't be laid out: every row that needs no layout still
// shows, made from the plan as it is, with the carpet's groups not laid.
// Figures of the last layout, if one was laid, stand in for those carpet
// rows (muted, "Not laid out"), so what was quoted stays in view.
void keep_rows_without_layout(screen::JobScreen& screen, const job::ResolvedSettings& settings) {
  screen::QuoteRowsCache& cache = screen.quote_rows;
  // The cache stays marked as updating while the layout has failed, so quote_numbers_cached comes
  // here on every call. This test stops the rows being rebuilt each time. It asks for
  // without_layout too, since rows built from a summary are not the ones wanted here.
  if (cache.rows && cache.without_layout && cache.change_count == screen.editor->change_count &&
      cache.settings == settings) {
    return;
  }
  std::vector<report::QuoteRow> rows = screen::quote_rows_without_layout(*screen.editor);
  // One carpet row with a real figure is enough to keep all the earlier carpet rows and drop the
  // fresh ones. The kept rows pass the same test next time, so they also survive further edits
  // while the layout keeps failing. They go to the end of the vector, which does no harm because
  // quote_rows_list draws section by section.
  if (cache.rows && std::ranges::any_of(*cache.rows, laid_carpet_figure)) {
    std::erase_if(rows, [](const report::QuoteRow& row) {
      return row.section == report::QuoteSection::carpet;
    });
    for (const report::QuoteRow& row : *cache.rows) {
      if (row.section == report::QuoteSection::carpet) rows.push_back(row);
    }
  }
  // A new vector replaces the old one rather than being edited in place, so a caller still holding
  // the earlier shared rows keeps reading unchanged data. The loop above has finished with the old
  // rows by now. The stamps below must match what these rows were built from, or the early return
  // above would keep stale rows.
  cache.rows = std::make_shared<const std::vector<report::QuoteRow>>(std::move(rows));
  cache.change_count = screen.editor->change_count;
  cache.settings = settings;
  cache.without_layout = true;
  ++cache.builds;
}

// Both flags go off together, so a caller needn't know which of the two views was on.
void leave_step(screen::JobScreen& screen) {
  screen.quote_view = false;
  screen.work_order_view = false;
}

}  // namespace

// A width of 1200 gives 336. A width of 1000 would give 280 and is raised to 300, and 1400 would
// give 392 and is held to 360.
float quote_side_width(float available) { return std::clamp(available * 0.28f, 300.0f, 360.0f); }

// Returns the cached rows when they are current, else tries to build new ones from a finished
// background layout, else hands back the last rows marked as updating. The result can be null even
// with an open job, so callers must test it.
screen::SharedQuoteRows quote_numbers_cached(screen::JobScreen& screen) {
  if (!screen.editor) return nullptr;
  screen::QuoteRowsCache& cache = screen.quote_rows;
  const job::ResolvedSettings settings = plan::editor_settings_in_force(*screen.editor);
  // While `updating` is set the cache is never taken as current, even if the stamps match. Each
  // call then asks for the summary again until one arrives.
  if (cache.rows && !cache.updating && cache.change_count == screen.editor->change_count &&
      cache.settings == settings) {
    return cache.rows;
  }
  // Only a background run that fits gives a summary; until one arrives the
  // last rows stand and say they are being made again.
  const std::optional<report::JobSummary> summary = screen::job_summary_for_quote(screen);
  if (!summary) {
    // The flag stays set on the failure path too, so a later successful run is still picked up.
    // Only when the layout has failed are the rows remade without it; while a run is merely
    // pending the old rows and their old stamps are left alone.
    cache.updating = true;
    if (screen::carpet_layout_failure(screen)) keep_rows_without_layout(screen, settings);
    return cache.rows;
  }
  // The stamps are written together with the rows, and both flags are cleared, so the next call
  // returns at the top. `settings` is the value read at the start of this call, the same one the
  // cache was compared with.
  cache.rows = std::make_shared<const std::vector<report::QuoteRow>>(
      screen::quote_rows_for_job(*screen.editor, *summary));
  cache.change_count = screen.editor->change_count;
  cache.settings = settings;
  cache.updating = false;
  cache.without_layout = false;
  ++cache.builds;
  return cache.rows;
}

void set_quoted_mark_on(screen::JobScreen& screen, bool on, std::string_view today) {
  if (!screen.editor) return;
  const std::optional<std::string> mark = today_mark(on, today);
  // Comparing first means that pressing the button twice on one day makes no second edit and no
  // message. A job quoted on an earlier day differs in its date, so it gets the new one.
  if (screen.editor->job.quoted == mark) return;
  // A refused edit returns here, before the strip could claim a change that didn't happen.
  if (!plan::edit::quoted_mark_edit(*screen.editor, mark)) return;
  screen.message_text =
      mark ? "Marked quoted " + plan::display_date(*mark) + ". Next: print the work order."
           : std::string("Quoted mark taken off.");
}

// The clock is read only when the mark goes on. Taking it off needs no date, since today_mark
// returns before it looks at the text.
void set_quoted_mark(screen::JobScreen& screen, bool on) {
  set_quoted_mark_on(screen, on, on ? store::today_date_text() : std::string());
}

std::string picked_room_sentence(std::string_view words) {
  std::string text = base::lossy_utf8(words);
  // The empty test comes first because back() may not be called on an empty string. "Check the
  // hall" and "Check the hall." both give "Check the hall. Its room is picked on the plan."
  if (text.empty() || text.back() != '.') text += '.';
  return text + " Its room is picked on the plan.";
}

// The cases that go back to the plan first commit a room name still being typed, then leave the
// step, then start their own work.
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
      // The earlier pick and any typing are cleared before the item is shown, so that whatever
      // show_review_item picks is not wiped afterwards.
      commands::clear_pick_and_typing(screen);
      const std::vector<store::ReviewItem> open =
          store::keep_open_review_items(jobpanel::needs_a_look_items(screen));
      // With nothing open the step has still been left and the pick cleared; only the showing is
      // skipped.
      if (open.empty()) return;
      const store::ReviewItem& item = open.front();
      host.show_review_item(screen, item);
      // The message is chosen after the item has been shown. An item with another reference gets
      // none from here, one with a room gets its words plus the room sentence, and one with no
      // room, layout or photo to point at is sent to the list at the right. The remaining items,
      // about the layout or with photos, leave the strip as it is.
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

namespace {

// The plan's rooms fitted into the box and filled in the room fill: a
// stand-in until the Jobs screen's own plan picture is shared.
// A review item's row: a dot in `warn-ink`, then its words.
ui::Rect look_bullet_line(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                          const ui::ThemeColors& colors, std::string_view words, ui::UiId id) {
  // The words start 14 in from the left, leaving room for a dot that spans 1 to 7. The dot's
  // height follows the font size and not the wrapped height, so it stays beside the first line
  // however many lines there are. The returned rectangle covers the full width, dot included, and
  // quote_side_cards uses it as the click area.
  const ui::TypeStyle& body = theme.style(ui::StyleName::body);
  ImFont* font = look.font(body.font);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float indent = 14;
  const float wrap = std::max(width - indent, 1.0f);
  float h = body.font.size;
  if (font != nullptr) {
    h = ui::wrapped_text_size(font, body.font.size, words, wrap).y;
    ui::add_wrapped_text(*ImGui::GetWindowDrawList(), font, body.font.size, {at.x + indent, at.y},
                         ui::im_color(colors.ink), words, wrap);
  }
  ImGui::GetWindowDrawList()->AddCircleFilled({at.x + 4, at.y + body.font.size * 0.6f}, 3,
                                              ui::im_color(colors.warn_ink));
  const ui::Rect rect{at.x, at.y, at.x + width, at.y + h};
  ctx.log_node(id, ui::AccessRole::label, std::string(words), rect);
  ImGui::Dummy({width, h});
  return rect;
}

}  // namespace

void done_so_far_section(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, QuoteRowsTicked ticked) {
  const ui::FontId count_font{theme.style(ui::StyleName::key).font.family, 36};
  const ui::FontId of_font{theme.style(ui::StyleName::body).font.family, 15};
  const std::string count = std::to_string(ticked.ticked);
  const std::string of = "of " + std::to_string(ticked.total) + " entered";
  ImFont* big = look.font(count_font);
  ImFont* small = look.font(of_font);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // A missing font measures as no width and one line of height, so the row keeps its height even
  // when a text can't be drawn.
  const auto size_of = [](ImFont* f, float px, const std::string& t) {
    return f ? ui::wrapped_text_size(f, px, t, 0) : ImVec2{0, px};
  };
  const ImVec2 a = size_of(big, 36, count);
  const ImVec2 b = size_of(small, 15, of);
  // Both texts are centred in the taller one's height, with 8 between them. The logged rectangles
  // use the same offsets, so they must change along with the drawing.
  const float row_h = std::max(a.y, b.y);
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  if (big)
    draw.AddText(big, 36, {at.x, at.y + (row_h - a.y) / 2}, ui::im_color(colors.ink), count.data(),
                 count.data() + count.size());
  if (small)
    draw.AddText(small, 15, {at.x + a.x + 8, at.y + (row_h - b.y) / 2}, ui::im_color(colors.muted),
                 of.data(), of.data() + of.size());
  ctx.log_node(ui::id("quote-done-count"), ui::AccessRole::label, count,
               {at.x, at.y, at.x + a.x, at.y + row_h});
  ctx.log_node(ui::id("quote-done-of"), ui::AccessRole::label, of,
               {at.x + a.x + 8, at.y, at.x + a.x + 8 + b.x, at.y + row_h});
  ImGui::Dummy({a.x + 8 + b.x, row_h});

  const ImVec2 bar = ImGui::GetCursorScreenPos();
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  // The bar's space is taken before the segments are drawn, so a job with no counted rows leaves
  // the same gap with an empty bar.
  ImGui::Dummy({width, 6});
  for (const DoneSegment& seg : done_so_far_segments(width, ticked)) {
    draw.AddRectFilled({bar.x + seg.left, bar.y}, {bar.x + seg.right, bar.y + 6},
                       ui::im_color(seg.ticked ? colors.ok_ink : colors.row_border), 2);
  }
}

std::vector<DoneSegment> done_so_far_segments(float width, QuoteRowsTicked ticked) {
  std::vector<DoneSegment> out;
  const std::uint64_t m = ticked.total;
  // Leaving early here matters: with no rows m - 1 would wrap round to a huge unsigned number and
  // the division would be by zero.
  if (m == 0) return out;
  // In a bar 100 wide with 4 rows each segment is (100 - 9) / 4 = 22.75 wide. They start at 0,
  // 25.75, 51.5 and 77.25, and the last one ends at 100.
  const float each = (width - 3 * static_cast<float>(m - 1)) / static_cast<float>(m);
  for (std::uint64_t i = 0; i < m; ++i) {
    const float left = static_cast<float>(i) * (each + 3);
    // Ticked segments fill from the left by count, so a segment's place doesn't say which row was
    // ticked.
    out.push_back({left, left + each, i < ticked.ticked});
  }
  return out;
}

// Draws the cards from top to bottom and writes a click into `action`. Nothing is carried out
// here, so the inputs stay valid until the last card is drawn. The item spacing pushed for the
// cards must be popped before returning.
void quote_side_cards(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, const QuoteSideCardsInputs& in,
                      QuoteViewAction& action) {
  const ui::TypeStyle& body = theme.style(ui::StyleName::body);
  const float control_h = theme.length(ui::LengthName::control_h);
  ui::ButtonStyle button =
      ui::plain_button_style(look, ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  button.font = body.font;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {8, theme.length(ui::LengthName::space_3)});
  side_section_card(ctx, look, theme, colors, "Done so far",
                    [&] { done_so_far_section(ctx, look, theme, colors, in.ticked); });
  // quote_customer_section
  side_section_card(ctx, look, theme, colors, "With the customer", [&] {
    ImFont* font = look.font(body.font);
    if (in.quoted) {
      // Only the first ten characters are read as the date, the same length that today_mark keeps.
      const std::string date = plan::display_date(in.quoted->substr(0, 10));
      wrapped_label(ctx, font, body.font.size, colors.ink,
                    "Marked quoted " + date + ". Next: print the work order.",
                    ui::id("quote-customer-text"));
      const ui::Response r = ui::with_hover_help(
          ctx,
          ui::styled_button(ctx, look, ui::id("quote-take-off"), "Take off the quoted mark", button,
                            true, 0, control_h),
          "Take the quoted mark off this job");
      if (r.clicked) action = {Kind::take_off_quoted, {}, {}};
    } else {
      wrapped_label(ctx, font, body.font.size, colors.ink,
                    "When the customer has the quote, press Mark quoted at the top right. On "
                    "Jobs, the job moves on to Work order.",
                    ui::id("quote-customer-text"));
    }
  });
  // plan_section
  side_section_card(ctx, look, theme, colors, "The plan", [&] {
    canvas::plan_preview(
        ctx, look, theme, colors,
        canvas::preview_outlines(in.room_outlines, in.room_holes, in.room_fills, colors),
        colors.room_fill, 190);
    wrapped_label(ctx, look.font(body.font), body.font.size, colors.muted,
                  "Attach it to the quote if your program takes a PDF.", ui::id("quote-plan-text"));
    const ui::Response r = ui::with_hover_help(
        ctx,
        ui::styled_button(ctx, look, ui::id("quote-save-pdf"), "Save as PDF", button, true, 0,
                          control_h),
        "Save the pages picked under What prints as a PDF file, next to the job's file");
    if (r.clicked) action = {Kind::save_pdf, {}, {}};
  });
  // quote_look_section
  side_section_card(ctx, look, theme, colors, "Needs a look", [&] {
    if (in.items.empty()) {
      wrapped_label(ctx, look.font(body.font), body.font.size, colors.ok_ink, "Nothing to look at.",
                    ui::id("quote-look-none"));
      return;
    }
    for (std::size_t k = 0; k < in.items.size(); ++k) {
      const store::ReviewItem& item = in.items[k];
      const ui::UiId id = ui::id("quote-look", k);
      const ui::Rect row = look_bullet_line(ctx, look, theme, colors, item.words, id.with("words"));
      // An item can have a place on the plan, a photo or both. The plan wins when the hover text
      // is chosen, and an item with neither stays plain text.
      const bool on_plan = item.room.has_value() || item.other_ref.has_value() || item.about_layout;
      const bool on_photo = !item.photo_numbers.empty();
      if (!on_plan && !on_photo) continue;
      // The row's whole rectangle takes the click, under its place in the
      // whole list, so a row that can't be shown moves no later id.
      const ImVec2 after = ImGui::GetCursorScreenPos();
      // The button is laid over words that are already drawn, so the cursor goes back to the row's
      // top and returns to `after` once the button is placed. Without that, the next row would
      // start in the wrong place. The response has to be read straight after the button, because
      // it describes the last item submitted. The height is held to at least 1, since ImGui
      // doesn't accept an invisible button of zero size.
      ImGui::SetCursorScreenPos({row.left, row.top});
      const ui::ScopedId scope(id);
      const bool clicked = ImGui::InvisibleButton(
          "row", {row.right - row.left, std::max(row.bottom - row.top, 1.0f)});
      ui::Response r = ui::last_item_response(id);
      ImGui::SetCursorScreenPos(after);
      if (r.hovered) ctx.cursor = ui::CursorShape::hand;
      (void)ui::with_hover_help(ctx, r,
                                on_plan ? "Show it on the plan" : "Show it on the sheet photo");
      ctx.log_node(id, ui::AccessRole::button, item.words, row);
      if (clicked) action = {Kind::show_item, {}, item};
    }
    wrapped_label(ctx, ui::style_font(look, theme, ui::StyleName::small),
                  theme.style(ui::StyleName::small).font.size, colors.muted,
                  "You can quote with these open. They print on the work order.",
                  ui::id("quote-look-foot"));
  });
  ImGui::PopStyleVar();
}

// Copying, saving the PDF, taking the mark off and retrying the layout stay in the Quote step.
// Following a fix, showing an item and Back to the plan leave it, and the first two do so before
// asking the host to open anything.
void apply_quote_view_action(screen::JobScreen& screen, commands::CommandHost& host,
                             ui::UiMemory& memory, const QuoteViewAction& action) {
  switch (action.kind) {
    case Kind::none:
      return;
    case Kind::copied: {
      // The job's ticks are read, changed and stored back as a whole, so ticks for its other rows
      // are kept.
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
          // This fix names no product of its own here, so the first carpet is shown. The waste and
          // carton fix below carries the product's index with it.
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
    case Kind::retry_layout:
      screen::retry_carpet_layout(screen);
      return;
  }
}

void quote_rows_area(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                     const ui::ThemeColors& colors, const ui::Rect& list, const QuoteListInputs& in,
                     QuoteViewAction& action) {
  ImFont* body = ui::style_font(look, theme, ui::StyleName::body);
  const float body_size = theme.style(ui::StyleName::body).font.size;
  // The draw list is fetched before the child begins, so the card's fill and frame belong to the
  // outer window and stay put while the rows scroll.
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  const float rounding =
      std::clamp(std::round(theme.length(ui::LengthName::radius_card)), 0.0f, 255.0f);
  draw.AddRectFilled({list.left, list.top}, {list.right, list.bottom}, ui::im_color(colors.plan),
                     rounding);
  ImGui::SetCursorScreenPos({list.left + 1, list.top + 1});
  ImGui::PushClipRect({list.left + 1, list.top + 1}, {list.right - 1, list.bottom - 1}, true);
  // EndChild must follow whatever BeginChild returns, and the clip rectangle is popped only after
  // it.
  ImGui::BeginChild("quote-rows", {list.right - list.left - 2, list.bottom - list.top - 2}, false,
                    ImGuiWindowFlags_NoBackground);
  quote_rows_list(ctx, look, theme, colors, in, action);
  // After a failure the list shows its own notice, so the updating text appears only while a first
  // layout is still awaited. It is set 20 in, in line with the header's text.
  if (in.rows == nullptr && !in.layout_failed) {
    ImGui::SetCursorPosX(20);
    wrapped_label(ctx, body, body_size, colors.muted, updating_text, ui::id("quote-updating"));
  }
  ImGui::EndChild();
  ImGui::PopClipRect();
  draw.AddRect({list.left, list.top}, {list.right, list.bottom}, ui::im_color(colors.border),
               rounding, 0, colors.stroke_rule);
}

void take_plan_rooms(QuoteSideCardsInputs& cards, const plan::Plan& plan) {
  // The three lists run in parallel, one entry per outline, so they are replaced together.
  plan::draw::PlanOutlines rooms = plan::draw::plan_outlines(plan);
  cards.room_outlines = std::move(rooms.outlines);
  cards.room_holes = std::move(rooms.holes);
  cards.room_fills = std::move(rooms.fills);
}

void quote_side_panel(screen::JobScreen& screen, ui::FrameContext& ctx,
                      const screen::PanelArgs& args, commands::CommandHost& host) {
  const ui::Theme& theme = args.theme;
  const ui::ThemeColors& colors = theme.colors(args.kind);
  const ui::UiLook& look = args.look;
  const ui::Rect area = args.rect;
  ImFont* body = ui::style_font(look, theme, ui::StyleName::body);
  const float body_size = theme.style(ui::StyleName::body).font.size;
  // This call comes before the rest because it brings the cache's `updating` flag up to date, and
  // the list inputs read that flag below. The local shared pointer also keeps the rows alive for
  // the whole frame, while the inputs hold only a raw pointer to them.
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
  // A named empty list lets the choice below bind to either vector without copying the rows.
  static const std::vector<report::QuoteRow> no_rows;
  cards.ticked = quote_rows_ticked(rows ? *rows : no_rows, ticks);
  take_plan_rooms(cards, screen.editor->plan);

  const float side = quote_side_width(area.right - area.left);
  const float gap = theme.length(ui::LengthName::space_3);
  const ui::Rect list{area.left, area.top, area.right - side - gap, area.bottom};
  const ui::Rect side_rect{area.right - side, area.top, area.right, area.bottom};
  // One action serves both columns, so at most one report is carried out per frame and a later one
  // replaces an earlier one.
  QuoteViewAction action;

  QuoteListInputs in;
  in.title = report::quote_title_text(screen.quoting_program);
  in.quoted = progress.quoted.has_value();
  in.updating = screen.quote_rows.updating;
  if (const std::optional<std::string_view> failed = screen::carpet_layout_failure(screen)) {
    in.layout_failed = std::string(*failed);
  }
  in.rows = rows.get();
  in.ticks = &ticks;
  quote_rows_area(ctx, look, theme, colors, list, in, action);

  ImGui::SetCursorScreenPos({side_rect.left, side_rect.top});
  ImGui::BeginChild("quote-side",
                    {side_rect.right - side_rect.left, side_rect.bottom - side_rect.top}, false,
                    ImGuiWindowFlags_NoBackground);
  quote_side_cards(ctx, look, theme, colors, cards, action);
  ImGui::EndChild();

  // Applied last, since an action may change the job, its ticks or the view, and the drawing above
  // still reads from them.
  apply_quote_view_action(screen, host, ctx.memory, action);
}

}  // namespace plyfold::app::views
