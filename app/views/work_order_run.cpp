#include "app/views/work_order_run.hpp"

#include <memory>
#include <utility>

#include "app/os/panic_hook.hpp"

namespace plyfold::app::views {

namespace {

void carry_out(screen::JobScreen& screen, const screen::WorkOrderRun& run,
               WorkOrderOutcome outcome) {
  if (run.goal == WorkOrderGoal::print) {
    report_print_outcome(screen, std::move(outcome));
  } else {
    report_save_outcome(screen, run.target, std::move(outcome));
  }
}

// Starts the thread for the run's goal from the job as it is now; false
// when no thread could start (the run then waits for its next try).
bool try_start(screen::JobScreen& screen, screen::WorkOrderRun& run, const PrintSeams& seams,
               const ui::RepaintHandle& repaint) {
  // Copied here, on the interface thread: the user may go on editing.
  auto task = std::make_shared<const WorkOrderTask>(work_order_task(screen, run.goal, seams));
  auto slot = std::make_shared<WorkOrderSlot>();
  std::function<void()> body = [slot, task, repaint] {
    work_order_worker_body(slot, *task, repaint);
  };
  const bool started = seams.start_thread
                           ? seams.start_thread("work-order", std::move(body))
                           : os::start_detached_thread("work-order", std::move(body));
  if (!started) return false;
  run.target = task->target;
  run.slot = std::move(slot);
  run.retry_at.reset();
  return true;
}

void begin(screen::JobScreen& screen, WorkOrderGoal goal, const PrintSeams& seams,
           const ui::RepaintHandle& repaint) {
  auto run = std::make_shared<screen::WorkOrderRun>();
  run->goal = goal;
  plain_status(screen, std::string(making_work_order_text));
  // A thread that couldn't start leaves the run waiting: the frame tries
  // again once the retry time has come.
  (void)try_start(screen, *run, seams, repaint);
  screen.work_order_run = std::move(run);
}

}  // namespace

void work_order_worker_body(const std::shared_ptr<WorkOrderSlot>& slot, const WorkOrderTask& task,
                            const ui::RepaintHandle& repaint) {
  WorkOrderOutcome outcome{std::unexpected(std::string(work_order_failed_reason)), std::nullopt,
                           false, std::nullopt};
  {
    // A failure is logged and worded as a reason of our own (out of
    // memory, most likely): the user can still try again.
    const os::PanicGuard guard;
    (void)os::catch_panic([&] { outcome = work_order_outcome(task); });
  }
  {
    const std::scoped_lock hold(slot->lock);
    slot->outcome = std::move(outcome);
  }
  repaint.request();
}

void start_work_order(screen::JobScreen& screen, WorkOrderGoal goal, const PrintSeams& seams,
                      const ui::RepaintHandle& repaint) {
  if (screen.work_order_run) {
    screen.work_order_run->next = goal;
    return;
  }
  begin(screen, goal, seams, repaint);
}

bool finish_work_order(screen::JobScreen& screen, const PrintSeams& seams,
                       const ui::RepaintHandle& repaint, double now) {
  if (!screen.work_order_run) return false;
  screen::WorkOrderRun& run = *screen.work_order_run;
  if (!run.slot) {
    if (!run.retry_at) run.retry_at = now + work_order_retry_seconds;
    if (now < *run.retry_at) return true;
    if (!try_start(screen, run, seams, repaint)) run.retry_at = now + work_order_retry_seconds;
    return true;
  }
  std::optional<WorkOrderOutcome> outcome;
  {
    const std::scoped_lock hold(run.slot->lock);
    outcome = std::exchange(run.slot->outcome, std::nullopt);
  }
  if (!outcome) return true;
  const std::shared_ptr<screen::WorkOrderRun> done = std::move(screen.work_order_run);
  carry_out(screen, *done, std::move(*outcome));
  if (done->next) begin(screen, *done->next, seams, repaint);
  return work_order_running(screen);
}

bool work_order_running(const screen::JobScreen& screen) {
  return static_cast<bool>(screen.work_order_run);
}

}  // namespace plyfold::app::views
