#pragma once
// Print and Save as PDF without stopping the window: the document is made
// on a thread of its own ("work-order") from a copy of the job taken when
// the user asked, while the screen says "Making the work order…". Each
// frame the screen looks whether it has come; the writing, the viewer and
// the messages then run on the interface thread as for a document made at
// once.
//
// One run at a time per job screen. Asking again while one is under way
// remembers the newest ask, which starts from the job as it then is once
// the run under way has delivered. A run that fails in a way nobody words
// (a thrown error) gives a reason of its own; a thread that can't start
// makes the document on the interface thread instead.
//
// Closing the job screen waits for a run under way to end.
//
// Threads: start and finish on the interface thread; the worker reads
// only its copy and the sheet cache, under that cache's lock.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "app/screen/job_screen.hpp"
#include "app/ui/frame_context.hpp"
#include "app/views/work_order_document.hpp"
#include "app/views/work_order_print.hpp"

namespace plyfold::app::views {

enum class WorkOrderGoal : std::uint8_t { print = 0, save = 1 };

inline constexpr std::string_view making_work_order_text = "Making the work order…";
inline constexpr std::string_view work_order_failed_reason = "the work order couldn't be made";

// Starts making the document for the goal (or remembers the goal while a
// run is under way); `repaint` wakes the window when it has come.
void start_work_order(screen::JobScreen& screen, WorkOrderGoal goal, const PrintSeams& seams,
                      const ui::RepaintHandle& repaint);

// When the document has come: carries the goal out and starts a
// remembered one. True while a run is still under way.
bool finish_work_order(screen::JobScreen& screen, const PrintSeams& seams,
                       const ui::RepaintHandle& repaint);

// A run is under way.
bool work_order_running(const screen::JobScreen& screen);

}  // namespace plyfold::app::views

namespace plyfold::app::screen {

struct WorkOrderRun {
  views::WorkOrderGoal goal = views::WorkOrderGoal::print;
  std::optional<views::WorkOrderGoal> next;  // asked for while this one ran
  std::mutex lock;
  std::optional<views::WorkOrderBytes> made;  // set once, by the worker
  std::jthread worker;                        // last: joined before the rest goes
};

}  // namespace plyfold::app::screen
