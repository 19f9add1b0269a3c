#pragma once
// Print and Save as PDF without stopping the window: the whole of the work
// (the document, the carpet layout when the background one doesn't fit,
// the private print folder, the write, the PDF viewer's launch) runs on a
// "work-order" thread of its own, from copies taken on the interface
// thread when the user asked, while the screen says "Making the work
// order…". The worker sends back one `WorkOrderOutcome`; each frame the
// screen looks whether it has come and turns it into the messages.
//
// One run at a time per job screen. Asking again while one is under way
// remembers the newest ask, which starts from the job as it then is once
// the run under way has delivered. A run that fails in a way nobody words
// (a thrown error) gives a reason of its own. A thread that can't start
// keeps the ask and tries again half a second later; the document is never
// made in the frame.
//
// The worker holds its own copies and its own slot for the answer, and is
// detached: closing the job screen never waits for it, and an answer that
// comes for a closed screen is dropped with the slot.
//
// Threads: start and finish on the interface thread; the worker reads
// only its copies and the sheet cache, under that cache's lock.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/views/work_order_document.hpp"
#include "app/views/work_order_print.hpp"

namespace plyfold::app::views {

inline constexpr std::string_view making_work_order_text = "Making the work order…";
inline constexpr std::string_view work_order_failed_reason = "the work order couldn't be made";

// How long a thread that couldn't start waits before the next try.
inline constexpr double work_order_retry_seconds = 0.5;

// The answer's slot, shared by the screen and its worker.
struct WorkOrderSlot {
  std::mutex lock;
  std::optional<WorkOrderOutcome> outcome;
};

// The "work-order" thread's body: the outcome into the slot, then a wake.
// Nothing it runs can throw past it.
void work_order_worker_body(const std::shared_ptr<WorkOrderSlot>& slot, const WorkOrderTask& task,
                            const ui::RepaintHandle& repaint);

// Starts a run for the goal (or remembers the goal while one is under
// way); `repaint` wakes the window when it has come.
void start_work_order(screen::JobScreen& screen, WorkOrderGoal goal, const PrintSeams& seams,
                      const ui::RepaintHandle& repaint);

// Once a frame, at `now` on the frame clock: carries out an outcome that
// has come and starts a remembered ask, or tries again to start a thread
// that couldn't. True while a run is under way or waits to start.
bool finish_work_order(screen::JobScreen& screen, const PrintSeams& seams,
                       const ui::RepaintHandle& repaint, double now);

// A run is under way or waits to start.
bool work_order_running(const screen::JobScreen& screen);

}  // namespace plyfold::app::views

namespace plyfold::app::screen {

// The screen's side of Print or Save as PDF under way.
struct WorkOrderRun {
  views::WorkOrderGoal goal = views::WorkOrderGoal::print;
  std::optional<views::WorkOrderGoal> next;    // asked for while this one ran
  std::shared_ptr<views::WorkOrderSlot> slot;  // none while the thread waits to start
  std::optional<double> retry_at;              // when a failed start is tried again
  std::filesystem::path target;                // the saved PDF's path, for its message
};

}  // namespace plyfold::app::screen
