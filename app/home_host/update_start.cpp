/*
 * Hands one fetched text from a worker thread to the interface thread. The worker's body sends the
 * text, and the end of its sender closes the channel and asks for a repaint; the poll in a later
 * frame takes the message, drops the channel and sets or clears the notice.
 */
#include "app/home_host/update_start.hpp"

#include <utility>

#include "app/os/panic_hook.hpp"
#include "app/shop/update_check.hpp"

namespace plyfold::app {
inline namespace home_host {

void UpdateChannel::send(std::optional<std::string> text) {
  const std::lock_guard lock(mutex_);
  // The first message wins; a second one sent before it is taken is dropped.
  if (!message_) message_ = std::move(text);
}

void UpdateChannel::close() {
  const std::lock_guard lock(mutex_);
  closed_ = true;
}

std::optional<std::optional<std::string>> UpdateChannel::try_receive() {
  const std::lock_guard lock(mutex_);
  // The message is looked at before the end, since the channel may already be closed when the
  // first poll comes.
  if (message_) return std::exchange(message_, std::nullopt);
  // A filled outer value around an empty inner one, meaning ended without text; the nullopt below
  // means nothing yet.
  if (closed_) return std::optional<std::string>{};
  return std::nullopt;
}

namespace {

// Closes the channel however the thread's body ends, and wakes the window
// once for the message or the end alike.
// Made in place and never copied: a copy's end would close the channel
// before the message is sent.
struct SenderEnd {
  SenderEnd(std::shared_ptr<UpdateChannel> c, ui::RepaintHandle r)
      : channel(std::move(c)), repaint(std::move(r)) {}
  SenderEnd(const SenderEnd&) = delete;
  SenderEnd& operator=(const SenderEnd&) = delete;
  std::shared_ptr<UpdateChannel> channel;
  ui::RepaintHandle repaint;
  ~SenderEnd() {
    // Closing comes before the repaint request, so the frame it wakes finds the channel ended.
    if (channel) channel->close();
    repaint.request();
  }
};

void start_or_stop(std::string name, std::function<void()> body) {
  os::start_thread_or_stop(std::move(name), std::move(body));
}

}  // namespace

void start_update_check(App& app, ui::RepaintHandle repaint, ThreadStart start) {
  if (!app.check_for_updates || app.update_receiver ||
      app.update_platform == static_cast<std::uint8_t>(shop::UpdatePlatform::none)) {
    return;
  }
  auto channel = std::make_shared<UpdateChannel>();
  app.update_receiver = channel;
  // The thread gets its own copy of the function and needn't reach into the App.
  auto fetch = app.fetch_text;
  // std::function needs a body that can be copied and SenderEnd can't be, so the copies share one;
  // it ends with the last of them.
  auto body = [sender = std::make_shared<SenderEnd>(channel, std::move(repaint)),
               fetch = std::move(fetch)] {
    std::optional<std::string> text;
    if (fetch) text = fetch(shop::update_document_address);
    sender->channel->send(std::move(text));
  };
  (start != nullptr ? start : start_or_stop)("", std::move(body));
}

void poll_update_check(App& app) {
  if (!app.update_receiver) return;
  std::optional<std::optional<std::string>> message = app.update_receiver->try_receive();
  if (!message) return;
  app.update_receiver.reset();
  const auto platform = static_cast<shop::UpdatePlatform>(app.update_platform);
  // Leaving here on an empty text is what makes the double dereference below valid.
  if (!*message || platform == shop::UpdatePlatform::none) {
    app.update_notice.reset();
    return;
  }
  app.update_notice = shop::check_update_document(**message, shop::running_version, platform);
}

}  // namespace home_host
}  // namespace plyfold::app
