#include "app/views/work_order_run.hpp"

#include <pthread.h>

#include <exception>
#include <memory>
#include <system_error>
#include <utility>

namespace plyfold::app::views {

namespace {

WorkOrderBytes make_bytes(const WorkOrderInputs& inputs) {
  try {
    return document_bytes(build_work_order_document(inputs));
  } catch (...) {
    // Out of memory, most likely: the user can still try again.
    return {std::unexpected(std::string(work_order_failed_reason)), std::nullopt};
  }
}

void carry_out(screen::JobScreen& screen, const PrintSeams& seams, WorkOrderGoal goal,
               WorkOrderBytes made) {
  if (goal == WorkOrderGoal::print) {
    print_made_work_order(screen, seams, std::move(made));
  } else {
    save_made_work_order(screen, seams, std::move(made));
  }
}

void begin(screen::JobScreen& screen, WorkOrderGoal goal, const PrintSeams& seams,
           const ui::RepaintHandle& repaint) {
  auto run = std::make_shared<screen::WorkOrderRun>();
  run->goal = goal;
  // Copied here, on the interface thread: the user may go on editing.
  auto inputs = std::make_shared<const WorkOrderInputs>(
      work_order_inputs(screen, sheet_page_key(screen, seams.sheet_unavailable)));
  try {
    run->worker = std::jthread([raw = run.get(), inputs, repaint] {
      pthread_setname_np(pthread_self(), "work-order");
      WorkOrderBytes made = make_bytes(*inputs);
      {
        const std::scoped_lock hold(raw->lock);
        raw->made = std::move(made);
      }
      repaint.request();
    });
  } catch (const std::system_error&) {
    carry_out(screen, seams, goal, make_bytes(*inputs));
    return;
  }
  plain_status(screen, std::string(making_work_order_text));
  screen.work_order_run = std::move(run);
}

}  // namespace

void start_work_order(screen::JobScreen& screen, WorkOrderGoal goal, const PrintSeams& seams,
                      const ui::RepaintHandle& repaint) {
  if (screen.work_order_run) {
    screen.work_order_run->next = goal;
    return;
  }
  begin(screen, goal, seams, repaint);
}

bool finish_work_order(screen::JobScreen& screen, const PrintSeams& seams,
                       const ui::RepaintHandle& repaint) {
  if (!screen.work_order_run) return false;
  std::optional<WorkOrderBytes> made;
  {
    const std::scoped_lock hold(screen.work_order_run->lock);
    made = std::exchange(screen.work_order_run->made, std::nullopt);
  }
  if (!made) return true;
  const std::shared_ptr<screen::WorkOrderRun> run = std::move(screen.work_order_run);
  run->worker.join();
  carry_out(screen, seams, run->goal, std::move(*made));
  if (run->next) begin(screen, *run->next, seams, repaint);
  return work_order_running(screen);
}

bool work_order_running(const screen::JobScreen& screen) {
  return static_cast<bool>(screen.work_order_run);
}

}  // namespace plyfold::app::views
