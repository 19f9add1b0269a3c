#pragma once
// Saving the ribbon's fold to view.json without holding up the window: the
// fold takes effect at once, and the write goes to a worker thread of its
// own (the shop's folder may lie on a network drive that answers slowly,
// or not at all). One write at a time: a choice made while a write is
// under way is written after it, and only the newest such choice. A failed
// write's sentence waits here until the frame takes it and shows it as a
// message that stays; the worker wakes the window when it is done.
//
// Threads: save and take_failure on the interface thread; the writer runs
// on the worker, with its own copies of the path and the choice, and must
// be safe to call there. The state is shared with the worker, so a job
// screen that goes away leaves a write under way to finish on its own.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::screen {
inline namespace session {

// Writes the choice into view.json beside the settings file: none when it
// was written, else the sentence that says why not.
using RibbonFoldWriter =
    std::function<std::optional<std::string>(const std::filesystem::path& settings, bool folded)>;

class RibbonFoldSave {
 public:
  // The real writer (the shop's view file).
  RibbonFoldSave();
  explicit RibbonFoldSave(RibbonFoldWriter writer);

  // Hands the choice to the worker, started when none runs; the handle
  // wakes the window once the write is done.
  void save(const std::filesystem::path& settings, bool folded, const ui::RepaintHandle& repaint);
  // The sentence of the last write that failed since the last take. A
  // choice whose worker could not be started is tried again here.
  std::optional<std::string> take_failure();
  // A write is under way or waiting.
  bool busy() const;

 private:
  struct State {
    std::mutex mutex;
    RibbonFoldWriter writer;
    ui::RepaintHandle repaint;
    std::optional<std::pair<std::filesystem::path, bool>> queued;
    std::optional<std::string> failure;
    bool running = false;
  };
  static void start(const std::shared_ptr<State>& state);
  static void run(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
};

}  // namespace session
}  // namespace plyfold::app::screen
