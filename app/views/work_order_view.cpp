/*
 * Draws one frame of the Work order step and keeps its pages current without making them in the
 * frame. A key built from the present inputs is compared with the key the cached pages were made
 * from; a mismatch starts one worker, whose answer a later frame collects from a locked slot. This
 * state hangs on the screen and survives between frames. Requests from the preview and the side
 * column are gathered in locals while drawing and carried out at the end, whereas the zoom keys
 * are applied at the start.
 */
#include "app/views/work_order_view.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/os/panic_hook.hpp"
#include "app/store/work/job_progress.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/input_readers.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/views/side_cards.hpp"
#include "app/views/work_order_run.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "plan/model/date.hpp"

namespace plyfold::app::views {

namespace {

// How long, in seconds of input time, a sheet file's stamp is trusted.
constexpr double sheet_stamp_seconds = 1.0;

// Part of the cached sheet key's check: a photo that becomes readable or stops being readable
// makes the key stale before its second is up.
std::optional<std::string> picture_state(const screen::JobScreen& screen) {
  if (screen.sheet.photo) return std::nullopt;
  return screen.sheet.photo.error();
}

screen::WorkOrderPages& pages_state(screen::JobScreen& screen) {
  if (!screen.work_order_pages)
    screen.work_order_pages = std::make_shared<screen::WorkOrderPages>();
  return *screen.work_order_pages;
}

// The key of the sheet page, its file's stamp read at most once a second.
std::optional<SheetPageKey> view_sheet_key(screen::JobScreen& screen, screen::WorkOrderPages& state,
                                           const std::optional<std::string>& unavailable,
                                           double now) {
  if (!screen.measure_sheet_page || unavailable) {
    // Dropping the key here means that turning the sheet page on again reads the file's stamp
    // afresh.
    state.sheet_key.reset();
    return std::nullopt;
  }
  if (!screen.sheet.path || !screen.editor) return std::nullopt;
  const std::optional<std::string> seen = picture_state(screen);
  if (const auto& c = state.sheet_key) {
    // A key made at 12.0 serves from 12.0 until just before 13.0. The lower bound rejects a key
    // from later than now, should the clock have gone back.
    if (c->key.path == screen.sheet.path->string() &&
        c->key.turns == static_cast<std::uint8_t>(screen.editor->job.turn) &&
        c->picture_state == seen && now >= c->made_at && now < c->made_at + sheet_stamp_seconds) {
      return c->key;
    }
  }
  std::optional<SheetPageKey> key = sheet_page_key(screen, unavailable);
  // An absent key isn't stored, so the next frame asks again instead of waiting out the second.
  if (key) state.sheet_key = CachedSheetKey{*key, now, seen};
  return key;
}

// Holds what the pages depend on. An input missing here, or from same_page_inputs, could change
// while the old pages stayed on show.
WorkOrderPageKey page_key_now(const screen::JobScreen& screen,
                              const std::optional<SheetPageKey>& sheet) {
  WorkOrderPageKey key;
  if (!screen.editor) return key;
  key.opened = true;
  key.change_count = screen.editor->change_count;
  key.numbers_mode = screen.numbers_mode;
  key.room_plan_only = screen.room_plan_only;
  key.settings = plan::editor_settings_in_force(*screen.editor);
  key.sheet = sheet;
  key.shop = screen.shop_details;
  key.logo = screen.logo;
  return key;
}

void pages_worker_body(const std::shared_ptr<MadePagesSlot>& slot, const WorkOrderInputs& inputs,
                       const WorkOrderBuilder& build, const ui::RepaintHandle& repaint) {
  // Begins as the failure answer: if the maker throws, this value goes into the slot. A run that
  // left its slot empty would count as under way for good and block later runs.
  MadePages made{nullptr, std::string(work_order_failed_reason), std::nullopt};
  {
    const os::PanicGuard guard;
    (void)os::catch_panic(
        [&] { made = pages_of(build ? build(inputs) : build_work_order_document(inputs)); });
  }
  {
    // The answer is stored and the lock released before the wake. Woken earlier, the frame could
    // find the slot empty and nothing would wake it again.
    const std::scoped_lock hold(slot->lock);
    slot->made = std::move(made);
  }
  repaint.request();
}

// Takes what a run under way has made, then starts a run when the pages
// kept don't match the inputs and none is under way.
void keep_pages_current(screen::JobScreen& screen, ui::FrameContext& ctx,
                        screen::WorkOrderPages& state, const WorkOrderPageKey& key,
                        const PrintSeams& seams) {
  if (state.running) {
    std::optional<MadePages> made;
    {
      const std::scoped_lock hold(state.running->lock);
      made = std::exchange(state.running->made, std::nullopt);
    }
    if (!made) return;
    // Filed under the key the run started from, not the present one. If the plan went from change
    // 7 to 8 meanwhile, the cache says 7, the test below fails, and a run for 8 starts in this
    // same call.
    state.cache = WorkOrderPageCache{std::move(state.running_key), std::move(*made)};
    state.running.reset();
  }
  // A failure is cached like any other answer, so a document that can't be made isn't tried again
  // until an input changes.
  if (state.cache && same_page_inputs(state.cache->key, key)) return;
  if (state.retry_at && ctx.now < *state.retry_at) return;
  auto slot = std::make_shared<MadePagesSlot>();
  auto inputs = std::make_shared<const WorkOrderInputs>(work_order_inputs(screen, key.sheet));
  // Captures shared pointers and copies, nothing that refers to the screen or the frame, because
  // the thread may outlive both.
  std::function<void()> body = [slot, inputs, build = seams.build, repaint = ctx.repaint_handle] {
    pages_worker_body(slot, *inputs, build, repaint);
  };
  const bool started = seams.start_thread
                           ? seams.start_thread("work-order", std::move(body))
                           : os::start_detached_thread("work-order", std::move(body));
  if (!started) {
    state.retry_at = ctx.now + work_order_retry_seconds;
    // Without this request the retry would depend on something else bringing a frame. A start that
    // fails at 20.0 is tried again from 20.5.
    ctx.request_repaint_after(work_order_retry_seconds);
    return;
  }
  state.retry_at.reset();
  // Recorded only once the thread has started. A worker that has already finished loses nothing,
  // as its answer waits in the shared slot.
  state.running = std::move(slot);
  state.running_key = key;
}

// What the side column shows this frame.
WorkOrderSideIn side_values(const screen::JobScreen& screen, const PrintSeams& seams,
                            const PreviewPages& shown) {
  WorkOrderSideIn in;
  in.job_opened = screen.editor.has_value();
  in.room_plan_only = screen.room_plan_only;
  in.sheet_reason = seams.sheet_unavailable;
  // False while the sheet can't be had, although the user's own choice stays untouched in the
  // screen.
  in.sheet_last = screen.measure_sheet_page && !seams.sheet_unavailable;
  // A borrowed pointer, null when there are no pages; the caller's PreviewPages must outlive its
  // use.
  in.pages = shown.pages.get();
  if (screen.editor) {
    if (const auto mark = store::job_progress(screen.editor->job).handed_off) {
      // Takes the first ten characters, or the whole of a shorter mark; starting at 0, substr
      // can't throw even on an empty one.
      in.handed_off = plan::display_date(mark->substr(0, 10));
    }
  }
  return in;
}

void apply_zoom_keys(screen::JobScreen& screen, ui::FrameContext& ctx) {
  const ui::PreviewZoom keys = ui::preview_zoom_shortcuts(ctx);
  std::int32_t step = screen.zoom_step;
  // Without overflow, then held to the range.
  if (keys.zoom_in && step < largest_zoom_step)
    step = std::clamp(step + 1, smallest_zoom_step, largest_zoom_step);
  // Works on the step that zooming in may just have raised, so both keys in one frame cancel out,
  // except at the largest step, where the result is one below it.
  if (keys.zoom_out && step > smallest_zoom_step)
    step = std::clamp(step - 1, smallest_zoom_step, largest_zoom_step);
  // Also brings a step that was out of range back in when no key was pressed.
  step = std::clamp(step, smallest_zoom_step, largest_zoom_step);
  if (keys.fit) step = 0;
  if (step != screen.zoom_step) ctx.request_repaint();
  screen.zoom_step = step;
}

}  // namespace

bool same_page_inputs(const WorkOrderPageKey& a, const WorkOrderPageKey& b) {
  return a.opened == b.opened && a.change_count == b.change_count &&
         a.numbers_mode == b.numbers_mode && a.room_plan_only == b.room_plan_only &&
         a.settings == b.settings && a.sheet == b.sheet && a.shop == b.shop && a.logo == b.logo;
}

float work_order_side_width(float width) {
  // A width of 1200 gives 336, 1000 gives 280 raised to 300, and 1500 gives 420 cut to 360. At 200
  // the column's minimum of 300 yields to the view's 200, and a negative width gives 0.
  return std::min(std::max(width, 0.0f), std::clamp(width * 0.28f, 300.0f, 360.0f));
}

// Sets either pages or a reason, never both, and keeps the sheet's notice in both cases. The pages
// are moved into a shared constant vector, so the cache and the frame can hold them without
// copying.
MadePages pages_of(WorkOrderDocument document) {
  if (!document.document) {
    return {nullptr, std::move(document.document.error()), std::move(document.sheet_notice)};
  }
  return {std::make_shared<const std::vector<report::pdf::PageRecord>>(
              std::move(document.document->pages)),
          std::nullopt, std::move(document.sheet_notice)};
}

void work_order_view(screen::JobScreen& screen, ui::FrameContext& ctx,
                     const screen::PanelArgs& args, commands::CommandHost& host,
                     const PrintSeams& seams) {
  const ui::Theme& theme = args.theme;
  const ui::ThemeColors& colors = theme.colors(args.kind);
  screen::WorkOrderPages& state = pages_state(screen);
  // 1: the zoom keys, taken so nothing else reads them.
  apply_zoom_keys(screen, ctx);
  // Taking the request clears it, so one request scrolls once.
  std::optional<std::size_t> request = std::exchange(screen.scroll_to_page, std::nullopt);
  // Another choice of pages shows them from the first page's top: kept, the
  // old scroll would show the bottom of a shorter set.
  const ui::UiId choice = ui::id("work order pages choice");
  // On the first frame nothing is stored, so value_or makes both sides equal and no scroll is
  // forced. A page already asked for wins over the first page.
  if (ctx.memory.stored<bool>(choice).value_or(screen.room_plan_only) != screen.room_plan_only &&
      !request) {
    request = 0;
  }
  ctx.memory.store(choice, screen.room_plan_only);
  // 2: a window focused again looks at the sheet file at once.
  if (ctx.window_focused && !screen.window_focused_last_frame) state.sheet_key.reset();
  screen.window_focused_last_frame = ctx.window_focused;
  screen.last_input_time = ctx.now;

  // 3 to 6: the pages, kept or made again.
  PreviewPages shown;
  std::optional<std::string> notice;
  if (!screen.editor) {
    shown.reason = std::string(no_plan_reason);
  } else {
    const std::optional<SheetPageKey> sheet =
        view_sheet_key(screen, state, seams.sheet_unavailable, ctx.now);
    // Runs before the cache is read, so pages that have just arrived are shown in this frame.
    keep_pages_current(screen, ctx, state, page_key_now(screen, sheet), seams);
    // With no cache yet, pages and reason both stay empty, which leaves the preview to show that
    // the work is under way.
    if (state.cache) {
      shown.pages = state.cache->made.pages;
      shown.reason = state.cache->made.reason;
      notice = state.cache->made.sheet_notice;
    }
  }

  // 7: the two columns.
  const ui::Rect area = args.rect;
  const float width = std::max(area.right - area.left, 0.0f);
  const float side_w = work_order_side_width(width);
  const float gap = theme.length(ui::LengthName::space_3);
  // With an area from 0 to 1200 and a gap of 12, the pages end at 852 and the side column begins
  // at 864. In a narrow view the left edge wins, the pages get no width and the preview is
  // skipped.
  const float pages_right = std::max(area.left, area.right - side_w - gap);
  const ui::Rect pages_rect{area.left, area.top, pages_right, area.bottom};
  const ui::Rect side_rect{area.right - side_w, area.top, area.right, area.bottom};
  std::int32_t zoom = screen.zoom_step;
  bool back = false;
  WorkOrderSideOut side;
  if (pages_rect.right > pages_rect.left) {
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const float rounding =
        std::clamp(std::round(theme.length(ui::LengthName::radius_card)), 0.0f, 255.0f);
    draw.AddRectFilled({pages_rect.left, pages_rect.top}, {pages_rect.right, pages_rect.bottom},
                       ui::im_color(colors.panel), rounding);
    // 8: the preview.
    PagePreviewIn in{pages_rect, shown, notice, request};
    page_preview(ctx, args.look, theme, colors, in, zoom, screen.page_tops, back);
    // Drawn after the preview, so the border lies over the pages instead of under them.
    draw.AddRect({pages_rect.left, pages_rect.top}, {pages_rect.right, pages_rect.bottom},
                 ui::im_color(colors.border), rounding, 0, static_cast<float>(colors.stroke_rule));
  }
  // 9: the side column.
  if (side_rect.right > side_rect.left) {
    ImGui::SetCursorScreenPos({side_rect.left, side_rect.top});
    // The height is held to at least 1 because ImGui reads a child size of 0 as "fill what is
    // left". EndChild is due whatever BeginChild returns.
    ImGui::BeginChild(
        "work-order-side",
        {side_rect.right - side_rect.left, std::max(side_rect.bottom - side_rect.top, 1.0f)}, false,
        ImGuiWindowFlags_NoBackground);
    work_order_side_sections(ctx, args.look, theme, colors, side_values(screen, seams, shown),
                             side);
    ImGui::EndChild();
  }

  // 10: what was asked for, in order.
  if (side.room_plan_only) {
    screen.room_plan_only = *side.room_plan_only;
    ui::store_print_pages(ctx.memory, screen.file_path,
                          ui::PrintPages{static_cast<std::uint8_t>(screen.room_plan_only ? 1 : 0)});
  }
  if (side.sheet_last) {
    screen.measure_sheet_page = *side.sheet_last;
    ctx.request_repaint();
  }
  // Comes after the two page choices, so a save asked for in the same frame sees them already
  // applied.
  if (side.save) host.save_work_order_pdf(screen, ctx.repaint_handle);
  if (side.handed_off) host.set_step_mark(screen, 1, *side.handed_off);
  if (side.scroll_to_page) {
    // Taken up at the start of the next frame, hence the repaint.
    screen.scroll_to_page = side.scroll_to_page;
    ctx.request_repaint();
  }
  // The screen's step already includes the zoom keys, so a difference here comes from the preview.
  if (zoom != screen.zoom_step) {
    screen.zoom_step = zoom;
    ctx.request_repaint();
  }
  // Leaving comes last, after the other requests, and the room rename is committed while this view
  // is still the open one.
  if (back) {
    host.commit_room_rename(screen);
    screen.quote_view = false;
    screen.work_order_view = false;
  }
}

}  // namespace plyfold::app::views
