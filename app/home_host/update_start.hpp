#pragma once
// The update check of one run: started once when the App is made, it
// fetches the update document on a thread of its own, which hands the text
// (or none, when the fetch failed) over one channel and asks for a repaint;
// each frame the App looks at the channel without waiting and, once the
// message or the channel's end is there, turns it into the Jobs screen's
// notice and drops the channel. The thread touches nothing of the App.
//
// start_update_check and poll_update_check: interface thread only; the
// channel itself may be used from any thread.
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/home_host/app.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app {
inline namespace home_host {

// One message from the check's thread: the fetched text, or none.
class UpdateChannel {
 public:
  void send(std::optional<std::string> text);
  // The sender is gone: with no message, the check ends with none.
  void close();
  // The message once it is there, or the channel's end; none meanwhile.
  std::optional<std::optional<std::string>> try_receive();

 private:
  std::mutex mutex_;
  std::optional<std::optional<std::string>> message_;
  bool closed_ = false;
};

// Starts the check when updates are checked for, none is running and the
// platform is known. `start` starts the thread (the program stops when it
// can't); tests hand in one that runs the body at once.
using ThreadStart = void (*)(std::string name, std::function<void()> body);
void start_update_check(App& app, ui::RepaintHandle repaint, ThreadStart start = nullptr);

// Looks at the channel; a message ends the check and sets the notice.
void poll_update_check(App& app);

}  // namespace home_host
}  // namespace plyfold::app
