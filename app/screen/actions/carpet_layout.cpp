/*
 * Keeps the screen's applied carpet layout in step with the job without holding up the interface
 * thread. Each update compares the editor's revision and settings with the applied layout,
 * restamps it when its inputs still hold, and otherwise polls the pending run or starts a worker
 * thread on a copy of the inputs. The worker answers through a channel with a result or with words
 * for the failure, and then asks for a repaint. Applying a result rebuilds what is derived from
 * it, carries the waste figures forward and, last, replays the carpet commands queued meanwhile.
 * Those may edit the job, which makes the layout stale again and leads to another run.
 */
#include "app/screen/actions/carpet_layout.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/os/panic_hook.hpp"
#include "app/screen/actions/carpet_commands.hpp"
#include "app/screen/actions/strip_rolls.hpp"
#include "app/seams/test_switches.hpp"
#include "base/arith.hpp"
#include "base/int128.hpp"
#include "base/text.hpp"
#include "layout/drafts/queries.hpp"
#include "layout/trials/rolls.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "report/pattern_plan.hpp"

namespace plyfold::app::screen {
inline namespace actions {
namespace {

// How long a thread that couldn't start waits before the next try.
constexpr double retry_after_seconds = 0.5;

using RevisionAndSettings = std::pair<std::uint64_t, job::ResolvedSettings>;

// Dropping pending_layout drops its receiver too, so the answer of a worker still running is never
// applied.
void clear_layout_fields(JobScreen& screen) {
  screen.applied_layout.layout.reset();
  screen.last_layout_run.reset();
  screen.first_roll_summary.reset();
  screen.strip_rolls.clear();
  screen.applied_pattern_plan.clear();
  screen.pending_layout.reset();
}

// The cheap test, meant for every frame: it compares a number and the settings, not the plan. A
// match in revision alone isn't enough, as the settings in force must agree too.
bool applied_fits(const JobScreen& screen, std::uint64_t revision,
                  const job::ResolvedSettings& settings) {
  const std::optional<layout::CarpetLayout>& applied = screen.applied_layout.layout;
  return applied && screen.applied_layout.revision == revision &&
         applied->rules.settings == settings;
}

// A check of the real window makes the job screen's layout stop on an
// error, as a failing search would, while the file that
// PLYFOLD_TEST_FAIL_LAYOUT names exists.
bool layout_failure_held() { return seams::switch_file_exists(seams::test_switches().fail_layout); }

// Runs on the worker's thread, so it may read the inputs it is given but nothing of the screen.
layout::JobCarpetLayout real_lay_out(const LayoutInputs& inputs) {
  if (layout_failure_held()) throw std::runtime_error("the layout failed");
  return layout::lay_out_carpets(inputs.plan, inputs.flights, inputs.layout, inputs.settings);
}

// The queued carpet commands replayed against the layout just applied. A
// shift of a room whose turn was just replayed waits for the layout of
// the turned room, so that it is measured across the new run.
void replay_queued_actions(JobScreen& screen) {
  // The queue is emptied before the loop, so that shifts put back below land in a fresh list and
  // wait for the next replay instead of being met again in this one.
  std::vector<QueuedCarpetAction> actions = std::exchange(screen.queued_carpet_actions, {});
  std::vector<std::string> turned;
  for (QueuedCarpetAction& action : actions) {
    if (const auto* turn = std::get_if<QueuedTurn>(&action)) {
      // Just a turn that changed the job holds back later shifts of its room; after a refused one
      // they are tried at once. Queued as turn A, shift A, shift B, the turn is made, the shift of
      // A goes back in the queue and B is shifted now.
      if (flip_room_lay(screen, turn->room_id)) turned.push_back(turn->room_id);
      continue;
    }
    const QueuedShift& shift = std::get<QueuedShift>(action);
    if (std::ranges::find(turned, shift.room_id) != turned.end()) {
      screen.queued_carpet_actions.push_back(std::move(action));
      continue;
    }
    const layout::LaidRoom* laid = applied_laid_room(screen, shift.room_id);
    // Drops the nudge when the new layout doesn't hold the room, or when it points along the
    // room's run, where it would move nothing.
    if (laid == nullptr || effective_lay(screen, *laid) == shift.axis) continue;
    shift_room_seams(screen, shift.room_id, shift.amount);
  }
}

// A run that failed for these, or an edit that left everything the
// layout reads as it was.
bool same_revision_and_settings(const std::optional<RevisionAndSettings>& kept,
                                std::uint64_t revision, const job::ResolvedSettings& settings) {
  return kept && kept->first == revision && kept->second == settings;
}

// The applied run's inputs are still the job's: the applied layout is the
// one for this revision too.
bool restamp_if_inputs_held(JobScreen& screen, std::uint64_t revision,
                            const job::ResolvedSettings& settings) {
  if (!screen.applied_layout.layout || !screen.last_layout_run) return false;
  // Remembers that the full comparison below has already failed for this revision and these
  // settings, so the whole plan isn't compared again on each frame while a run is under way.
  if (same_revision_and_settings(screen.inputs_differ_at, revision, settings)) return false;
  const plan::PlanEditor& editor = *screen.editor;
  std::optional<plan::Plan> made;
  if (!layout_result_is_current(screen.last_layout_run->inputs,
                                plan::edit::plan_for_output(editor, made), editor)) {
    screen.inputs_differ_at = RevisionAndSettings{revision, settings};
    return false;
  }
  // Say the applied layout is for revision 7, a run for 8 is pending, and revision 9 has the
  // inputs of 7 again: the layout is stamped 9 and the run for 8 is dropped.
  screen.applied_layout.revision = revision;
  screen.pending_layout.reset();
  // No new layout will come for these inputs, so commands waiting for one must be replayed here or
  // they would stay queued.
  replay_queued_actions(screen);
  return true;
}

void start_layout_run(JobScreen& screen, std::uint64_t revision, job::ResolvedSettings settings) {
  auto [sender, receiver] = base::make_channel<LayoutAnswer>();
  LayOutFunction lay_out = screen.layout_hooks.lay_out ? screen.layout_hooks.lay_out : real_lay_out;
  // The worker owns everything it uses: the inputs are copied from the editor here, on the
  // interface thread, so later edits can't change them under the run.
  std::function<void()> body =
      [sender = std::move(sender), inputs = layout_inputs_now(*screen.editor),
       repaint = screen.repaint_handle, lay_out = std::move(lay_out)]() mutable {
        layout_worker_body(std::move(sender), std::move(inputs), std::move(repaint),
                           std::move(lay_out));
      };
  const bool started = screen.layout_hooks.start_thread
                           ? screen.layout_hooks.start_thread("layout", std::move(body))
                           : os::start_detached_thread("layout", std::move(body));
  if (!started) {
    // Nothing pending: the frame's retry, or the next call, tries again.
    screen.layout_retry_wanted = true;
    return;
  }
  // The revision and settings are kept with the receiver so that, when the answer comes, it can be
  // checked against what the job has become by then.
  screen.pending_layout =
      PendingLayout{std::make_shared<base::Receiver<LayoutAnswer>>(std::move(receiver)),
                    std::move(settings), revision};
}

}  // namespace

bool carpet_layout_current(const JobScreen& screen) {
  return screen.editor && applied_fits(screen, screen.editor->change_count,
                                       plan::editor_settings_in_force(*screen.editor));
}

LayoutInputs layout_inputs_now(const plan::PlanEditor& editor) {
  return LayoutInputs{plan::edit::plan_for_output(editor), editor.solved.flights, editor.job.layout,
                      plan::editor_settings_in_force(editor)};
}

// Compares contents rather than revisions, so an edit that leaves alone what the layout reads
// doesn't make the result stale.
bool layout_result_is_current(const LayoutInputs& recorded, const plan::Plan& plan_for_output,
                              const plan::PlanEditor& editor) {
  return recorded.plan == plan_for_output && recorded.flights == editor.solved.flights &&
         recorded.layout == editor.job.layout &&
         recorded.settings == plan::editor_settings_in_force(editor);
}

// Borrowed from last_layout_run and valid until that is replaced or cleared. Each call compares
// the plan in full, unlike carpet_layout_current.
const LayoutRun* fitting_layout_run(const JobScreen& screen) {
  if (!screen.editor || !screen.last_layout_run) return nullptr;
  const plan::PlanEditor& editor = *screen.editor;
  std::optional<plan::Plan> made;
  if (!layout_result_is_current(screen.last_layout_run->inputs,
                                plan::edit::plan_for_output(editor, made), editor)) {
    return nullptr;
  }
  return &*screen.last_layout_run;
}

// The order matters: a layout that fits or can be restamped ends the call before the channel is
// read, and a new run starts just when no run is pending and this revision hasn't failed already.
void update_carpet_layout(JobScreen& screen) {
  if (!screen.editor) {
    clear_layout_fields(screen);
    return;
  }
  const std::uint64_t revision = screen.editor->change_count;
  job::ResolvedSettings settings = plan::editor_settings_in_force(*screen.editor);
  if (applied_fits(screen, revision, settings)) {
    screen.pending_layout.reset();
    return;
  }
  if (restamp_if_inputs_held(screen, revision, settings)) return;
  if (screen.pending_layout) {
    base::Received<LayoutAnswer> got = screen.pending_layout->receiver->try_recv();
    // One run at a time: even if the job has moved on, the running one is awaited, and its
    // outdated result is dropped below before a new run starts in the same call.
    if (std::holds_alternative<base::ChannelEmpty>(got)) return;
    PendingLayout pending = std::move(*screen.pending_layout);
    // Cleared before the answer is handled, since apply_layout_result leaves this field alone and
    // carpet_layout_failure says nothing while it is set.
    screen.pending_layout.reset();
    LayoutAnswer* answer = std::get_if<LayoutAnswer>(&got);
    if (answer && *answer) {
      if (pending.revision == revision && pending.settings == settings) {
        LayoutRun& run = **answer;
        apply_layout_result(screen, revision, std::move(run.result), std::move(run.inputs));
        return;
      }
    } else {
      // The run's end is always told: its own words, or, when the worker
      // ended without a word, the plain ones.
      std::string words = answer ? std::move(answer->error()) : layout_failure_text(std::nullopt);
      // Kept with the revision that failed, not the present one: if the job has changed since, the
      // test below doesn't match and a new run starts.
      screen.failed_layout =
          LayoutFailure{pending.revision, std::move(pending.settings), std::move(words)};
    }
  }
  // Without this stop, a layout that fails would be started again on frame after frame. An edit,
  // changed settings or retry_carpet_layout lets it run again.
  if (screen.failed_layout && screen.failed_layout->revision == revision &&
      screen.failed_layout->settings == settings) {
    return;
  }
  start_layout_run(screen, revision, std::move(settings));
}

std::optional<std::string_view> carpet_layout_failure(const JobScreen& screen) {
  if (!screen.editor || !screen.failed_layout || screen.pending_layout) return std::nullopt;
  const LayoutFailure& failed = *screen.failed_layout;
  if (failed.revision != screen.editor->change_count ||
      failed.settings != plan::editor_settings_in_force(*screen.editor)) {
    return std::nullopt;
  }
  // The view points into failed_layout, so it must be used or copied before that is replaced or
  // reset.
  return failed.words;
}

void retry_carpet_layout(JobScreen& screen) {
  screen.failed_layout.reset();
  update_carpet_layout(screen);
}

// An exception saying "the layout failed" becomes "The carpet couldn't be laid out: the layout
// stopped on an error (the layout failed)." Without a stop, or with one that has no words, the
// bracket is left out.
std::string layout_failure_text(const std::optional<LayoutStop>& stop) {
  constexpr std::string_view head = "The carpet couldn't be laid out: ";
  if (stop && stop->out_of_memory) return std::string(head) + "the computer ran out of memory.";
  // Text from an exception may not be valid UTF-8, so it is repaired before it reaches the screen.
  // Trailing full stops and spaces go because the sentence adds its own end after the bracket.
  std::string what = stop ? base::lossy_utf8(base::trim(stop->what)) : std::string();
  while (!what.empty() && (what.back() == '.' || what.back() == ' ')) what.pop_back();
  // The cut counts bytes and can fall inside a character, hence the second repair.
  if (what.size() > 160) what = base::lossy_utf8(what.substr(0, 160)) + "…";
  if (what.empty()) return std::string(head) + "the layout stopped on an error.";
  return std::string(head) + "the layout stopped on an error (" + what + ").";
}

void update_carpet_layout(JobScreen& screen, ui::FrameContext& ctx) {
  update_carpet_layout(screen);
  // Reading the flag also clears it, so one failed start asks for one later frame, which then
  // tries again. A flag set through the overload without a context, as by retry_carpet_layout, is
  // picked up here on the next frame.
  if (std::exchange(screen.layout_retry_wanted, false)) {
    ctx.request_repaint_after(retry_after_seconds);
  }
}

// Stamps keep the order of the products, since waste records refer to a product by its index: a
// reordering must count as a change just as a new name or kind does.
std::vector<ProductStamp> product_stamps(const std::optional<job::Layout>& layout) {
  std::vector<ProductStamp> stamps;
  if (!layout) return stamps;
  for (const job::Product& product : layout->products) {
    const bool boxed = product.kind == job::ProductKind::boxed;
    stamps.push_back(ProductStamp{product.name, static_cast<std::uint8_t>(boxed ? 1 : 0)});
  }
  return stamps;
}

// Everything read from the result and the inputs must come before they are moved into
// last_layout_run. Callers pass the revision the result was made for, and it becomes the applied
// layout's stamp.
void apply_layout_result(JobScreen& screen, std::uint64_t revision, layout::JobCarpetLayout result,
                         LayoutInputs inputs) {
  const std::optional<job::Layout> no_layout;
  const std::optional<job::Layout>& job_layout =
      screen.editor ? screen.editor->job.layout : no_layout;
  screen.applied_pattern_plan = screen.editor
                                    ? report::pattern_plan(screen.editor->plan, result, job_layout)
                                    : report::PatternPlan{};
  screen.strip_rolls = rebuild_strip_rolls(result);
  screen.first_roll_summary.reset();
  if (!screen.strip_rolls.empty()) {
    const StripRoll& first = screen.strip_rolls.front();
    screen.first_roll_summary = FirstRollSummary{first.cuts, first.roll_width, first.length};
  }
  screen.applied_layout = AppliedLayout{revision, result.whole};
  screen.laid_plan_groups = inputs.plan.groups;
  screen.last_layout_run = LayoutRun{std::move(result), std::move(inputs)};
  std::vector<ProductStamp> products = product_stamps(job_layout);
  // Compared before the new stamps replace the old ones; afterwards there would be nothing left to
  // tell a change by.
  const bool products_unchanged = products == screen.layout_products;
  screen.layout_products = std::move(products);
  screen.waste_changes =
      carry_waste_changes(screen.strip_rolls, screen.waste_changes, products_unchanged);
  // The note was about the previous run's inputs, and last_layout_run now holds new ones.
  screen.inputs_differ_at.reset();
  // Last, because the replayed commands read the applied layout and rolls set above, and their
  // edits can move the job past this revision.
  replay_queued_actions(screen);
}

void layout_worker_body(base::Sender<LayoutAnswer> sender, LayoutInputs inputs,
                        std::optional<ui::RepaintHandle> repaint, LayOutFunction lay_out) {
  // A layout that fails is logged and the program goes on; the screen is
  // told in words, so that its views never wait for it.
  const os::PanicGuard guard;
  std::optional<layout::JobCarpetLayout> result;
  LayoutStop stop;  // its own words, before the hook words them for the log
  // The inner handlers note the cause and throw again, so that catch_panic still sees the failure.
  // An exception of another type leaves the stop empty, which gives the plain words.
  const std::optional<std::string> stopped = os::catch_panic([&] {
    try {
      result = lay_out(inputs);
    } catch (const std::bad_alloc&) {
      stop.out_of_memory = true;
      throw;
    } catch (const std::exception& e) {
      stop.what = e.what();
      throw;
    }
  });
  // The inputs travel back with the result, so the screen can later compare them with the job.
  // They are moved just here, after lay_out has finished reading them.
  LayoutAnswer answer = result && !stopped
                            ? LayoutAnswer(LayoutRun{std::move(*result), std::move(inputs)})
                            : LayoutAnswer(std::unexpect, layout_failure_text(stop));
  // The answer is sent before the repaint is asked for, so the frame this wakes finds it in the
  // channel.
  if (sender.send(std::move(answer)) && repaint) repaint->request();
}

std::optional<WasteFigure> roll_waste_now(const layout::CarpetLayout& layout) {
  std::optional<std::string> text = layout::waste_text(layout);
  const std::int64_t area = base::saturating_mul(layout.rules.roll, layout.length);
  // An empty roll has no waste to speak of, and its zero area would be the divisor below.
  if (!text || area <= 0) return std::nullopt;
  // Waste in tenths of a percent: with a roll area of 2000 and 1850 laid, 150 * 1000 / 2000 = 75,
  // or 7.5%. The product with 1000 can pass 64 bits, hence the wider type. Halves round away from
  // zero, so 62.5 becomes 63.
  const base::i128 scaled = (static_cast<base::i128>(area) - layout::laid_area(layout)) * 1000;
  const base::i128 tenths = base::div_round_half_away(scaled, static_cast<base::i128>(area));
  if (tenths > INT64_MAX || tenths < INT64_MIN) return std::nullopt;
  return WasteFigure{std::move(*text), static_cast<std::int64_t>(tenths)};
}

namespace {

// The record of the group: for a product the first of that product, for
// the rooms without one the first record that is no product's.
template <typename Record>
const Record* record_of_group(std::span<const Record> records, std::uint8_t kind,
                              std::uint64_t index) {
  for (const Record& record : records) {
    const bool product = record.group.kind == product_group;
    // The index counts just for products; for any other kind it is ignored.
    if (kind == product_group ? product && record.group.index == index : !product) return &record;
  }
  return nullptr;
}

}  // namespace

std::vector<WasteChange> carry_waste_changes(std::span<const StripRoll> rolls,
                                             std::span<const WasteChange> old,
                                             bool products_unchanged) {
  std::vector<WasteChange> changes;
  for (const StripRoll& roll : rolls) {
    WasteChange change{roll.group, roll_waste_now(roll.layout), std::nullopt};
    // Once the products have changed, an old index may mean another product, so every group starts
    // again without an earlier figure.
    const WasteChange* was =
        old.empty() || !products_unchanged
            ? nullptr
            : record_of_group<WasteChange>(old, roll.group.kind, roll.group.index);
    if (was != nullptr) {
      // A layout that leaves the figure as it was keeps the older one to compare with. Going from
      // 8.0% to 7.5% sets before to 8.0%, and a further layout still at 7.5% leaves it there
      // instead of replacing it with 7.5%.
      change.before = was->now == change.now ? was->before : was->now;
    }
    changes.push_back(std::move(change));
  }
  return changes;
}

std::optional<PreviousWaste> previous_waste_note(std::span<const WasteChange> changes,
                                                 std::uint8_t kind, std::uint64_t index) {
  const WasteChange* change = record_of_group<WasteChange>(changes, kind, index);
  if (change == nullptr || !change->now || !change->before) return std::nullopt;
  // Compares the rounded tenths, so a difference too small to show gives no note.
  if (change->now->tenths == change->before->tenths) return std::nullopt;
  constexpr std::string_view lead = "Waste ";
  std::string text = change->before->text;
  if (text.starts_with(lead)) text.erase(0, lead.size());
  // The flag is true when waste went down: 80 tenths before and 75 now gives true.
  return PreviousWaste{std::move(text), change->now->tenths < change->before->tenths};
}

}  // namespace actions
}  // namespace plyfold::app::screen
