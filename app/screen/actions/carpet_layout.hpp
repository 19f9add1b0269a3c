#pragma once
// The open job's carpet, laid out in the background and kept on its
// screen. `update_carpet_layout` is the one entry point: every view and
// panel that shows the layout calls it before reading it, commands that
// change settings or products call it after the change, and the frame
// calls it while the Seams or Cuts view is up. It never blocks and never
// lays anything out itself: a run goes to a "layout" thread of its own,
// which sends the result back and wakes the window; the screen applies it
// only while it still fits the plan revision and the settings in force,
// and until then the views show the last layout, stale.
//
// At most one run per job screen: a run started for an older plan is let
// finish and its answer thrown away, then one run for the plan as it is
// now starts. A thread that can't start leaves nothing pending and asks
// for another try half a second later. A layout that fails is logged and
// not tried again for that plan and those settings; the next change
// starts a run, and so does Try again. Its end is always told: the views
// say that the carpet couldn't be laid out, and why, in one sentence. An
// edit that changes nothing the layout reads (the notes,
// the customer) lays nothing out: the applied layout is taken as made for
// the new revision.
//
// Interface thread only, except the worker's body, which runs on its own
// thread over its own copies and touches nothing else.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/screen/session/carpet_records.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "base/channel.hpp"
#include "layout/nesting/records.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::app::screen {
inline namespace actions {

// The applied layout fits the editor's plan revision and settings in
// force; false without an editor or a layout.
bool carpet_layout_current(const JobScreen& screen);

// The job's carpet brought up to date as far as can be done without
// waiting (see above).
void update_carpet_layout(JobScreen& screen);
// The same inside a frame: a thread that couldn't start is tried again
// after half a second.
void update_carpet_layout(JobScreen& screen, ui::FrameContext& ctx);

// The sentence of a run that failed for the plan and the settings as they
// are now, once no other run is waited for; none otherwise.
std::optional<std::string_view> carpet_layout_failure(const JobScreen& screen);
// Try again: the failure forgotten and a run started for the plan as it is.
void retry_carpet_layout(JobScreen& screen);

// How a layout stopped: its error's words, and whether it ran out of
// memory.
struct LayoutStop {
  std::string what;
  bool out_of_memory = false;
};
// "The carpet couldn't be laid out: the computer ran out of memory.", or
// "…: the layout stopped on an error (<its words>)."; without words (a
// worker that ended saying nothing) "…: the layout stopped on an error.".
std::string layout_failure_text(const std::optional<LayoutStop>& stop);

// What the frame's next run would lay out: copies of the plan printing
// uses, the solved flights, the job's layout and the settings in force.
LayoutInputs layout_inputs_now(const plan::PlanEditor& editor);

// The run's inputs are still the job's, field by field: the plan against
// the plan for output, then the flights, the job's layout and the
// settings in force.
bool layout_result_is_current(const LayoutInputs& recorded, const plan::Plan& plan_for_output,
                              const plan::PlanEditor& editor);

// The last run applied, while its inputs are still the job's (the plan
// for output, the flights, the job's layout and the settings in force);
// none without an editor or a run, or once any of them changed. Readers
// that would otherwise lay the carpet out again take their layout here.
const LayoutRun* fitting_layout_run(const JobScreen& screen);

// A finished run applied: the pattern plan, the strip rolls and the first
// roll's summary, the layout and its revision, the plan groups it fits,
// the run itself, the products as they stand and each roll's waste
// record; then the carpet commands queued meanwhile, replayed in order.
void apply_layout_result(JobScreen& screen, std::uint64_t revision, layout::JobCarpetLayout result,
                         LayoutInputs inputs);

// What the "layout" thread runs: lays the inputs out, sends the run and
// wakes the window. A layout that throws is reported through the panic
// hook (as caught, the program going on) and sends the sentence that says
// why there is no layout, waking the window just the same.
void layout_worker_body(base::Sender<LayoutAnswer> sender, LayoutInputs inputs,
                        std::optional<ui::RepaintHandle> repaint, LayOutFunction lay_out);

// A roll's waste now: its waste text with the leftover area in tenths of
// a percent of the area to order, halves away from zero; none without a
// waste text or area to order, or past 64 bits.
std::optional<WasteFigure> roll_waste_now(const layout::CarpetLayout& layout);

// The waste records of the new rolls: each roll's waste now, and its
// before carried from the old record of the same group: kept while the
// waste held, the old waste when it moved, none after a product changed.
std::vector<WasteChange> carry_waste_changes(std::span<const StripRoll> rolls,
                                             std::span<const WasteChange> old,
                                             bool products_unchanged);

// The earlier waste of a group to show beside its waste ("12.0%", the
// leading "Waste " dropped) and whether it went down since; none unless
// both figures are there and differ.
struct PreviousWaste {
  std::string text;
  bool went_down = false;
  friend bool operator==(const PreviousWaste&, const PreviousWaste&) = default;
};
std::optional<PreviousWaste> previous_waste_note(std::span<const WasteChange> changes,
                                                 std::uint8_t kind, std::uint64_t index);

// The job's products as an apply stamps them.
std::vector<ProductStamp> product_stamps(const std::optional<job::Layout>& layout);

}  // namespace actions
}  // namespace plyfold::app::screen
