/*
 * Hands fold choices to a detached worker thread through a one-slot queue. The queue, the failure,
 * the repaint handle and `running` are touched only under the state's mutex, while the writer is
 * called outside it, so a slow write doesn't block the interface thread. `running` is set before a
 * worker is started and cleared when it finds the queue empty or couldn't start, which keeps it to
 * one worker.
 */
#include "app/screen/session/ribbon_fold_save.hpp"

#include <system_error>
#include <thread>

#include "app/shop/view_file.hpp"

namespace plyfold::app::screen {
inline namespace session {

RibbonFoldSave::RibbonFoldSave() : RibbonFoldSave(shop::save_ribbon_folded) {}

RibbonFoldSave::RibbonFoldSave(RibbonFoldWriter writer) : state_(std::make_shared<State>()) {
  state_->writer = std::move(writer);
}

void RibbonFoldSave::save(const std::filesystem::path& settings, bool folded,
                          const ui::RepaintHandle& repaint) {
  {
    std::lock_guard lock(state_->mutex);
    state_->queued = std::pair{settings, folded};
    state_->repaint = repaint;
    if (state_->running) return;
    state_->running = true;
  }
  start(state_);
}

void RibbonFoldSave::start(const std::shared_ptr<State>& state) {
  try {
    // The thread holds its own shared_ptr, so the state outlives this object.
    std::thread([state] { run(state); }).detach();
  } catch (const std::system_error&) {
    // The choice stays queued for take_failure to try again.
    std::lock_guard lock(state->mutex);
    state->running = false;
  }
}

void RibbonFoldSave::run(const std::shared_ptr<State>& state) {
  for (;;) {
    std::pair<std::filesystem::path, bool> job;
    ui::RepaintHandle repaint;
    {
      std::lock_guard lock(state->mutex);
      // Checked and cleared under one lock, so a choice saved at this moment is either picked up
      // here or starts a new worker.
      if (!state->queued) {
        state->running = false;
        return;
      }
      job = std::move(*state->queued);
      state->queued.reset();
      repaint = state->repaint;
    }
    std::optional<std::string> failure;
    // An exception leaving the thread's function would end the process.
    try {
      failure = state->writer(job.first, job.second);
    } catch (...) {
      failure = "The ribbon's choice wasn't saved: something went wrong while writing view.json.";
    }
    {
      std::lock_guard lock(state->mutex);
      if (failure) state->failure = std::move(failure);
    }
    repaint.request();
  }
}

std::optional<std::string> RibbonFoldSave::take_failure() {
  bool restart = false;
  std::optional<std::string> failure;
  {
    std::lock_guard lock(state_->mutex);
    failure = std::exchange(state_->failure, std::nullopt);
    if (state_->queued && !state_->running) {
      state_->running = true;
      restart = true;
    }
  }
  // Outside the lock, since a failed start takes the mutex itself.
  if (restart) start(state_);
  return failure;
}

bool RibbonFoldSave::busy() const {
  std::lock_guard lock(state_->mutex);
  return state_->running || state_->queued.has_value();
}

}  // namespace session
}  // namespace plyfold::app::screen
