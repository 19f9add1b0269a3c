#pragma once
// An unbounded channel from any number of sending threads to one
// receiving thread: a mutex, a condition variable and a queue. The
// receiver looks without waiting (`try_recv`) or waits a bounded time
// (`recv_for`); either tells an empty channel from a closed one, which is
// empty with every sender gone. A send fails once the receiver is gone, so
// a worker whose answer nobody wants any more throws it away.
//
// Senders are copied, one per producer; the receiver is moved only. Both
// ends keep the shared state alive, so either may outlive the other, and a
// detached worker holding a sender never touches a dropped receiver.
//
// Threads: each end is used by one thread at a time; the ends may live on
// different threads.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>

namespace plyfold::base {

// Nothing waiting yet, while some sender still lives.
struct ChannelEmpty {
  friend bool operator==(ChannelEmpty, ChannelEmpty) = default;
};
// Nothing waiting, and nothing ever will: every sender is gone.
struct ChannelClosed {
  friend bool operator==(ChannelClosed, ChannelClosed) = default;
};

template <typename T>
using Received = std::variant<T, ChannelEmpty, ChannelClosed>;

namespace channel_detail {

template <typename T>
struct State {
  std::mutex mutex;
  std::condition_variable arrived;
  std::deque<T> queue;
  std::size_t senders = 0;
  bool receiver = true;
};

}  // namespace channel_detail

template <typename T>
class Sender;
template <typename T>
class Receiver;
template <typename T>
std::pair<Sender<T>, Receiver<T>> make_channel();

template <typename T>
class Sender {
 public:
  Sender(const Sender& other) : state_(other.state_) { join(); }
  Sender(Sender&& other) noexcept = default;
  Sender& operator=(Sender other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Sender() { leave(); }

  // Hands the value over; false (the value dropped) once the receiver is
  // gone.
  bool send(T value) const {
    if (!state_) return false;
    {
      const std::lock_guard held(state_->mutex);
      if (!state_->receiver) return false;
      state_->queue.push_back(std::move(value));
    }
    state_->arrived.notify_one();
    return true;
  }

 private:
  template <typename U>
  friend std::pair<Sender<U>, Receiver<U>> make_channel();
  explicit Sender(std::shared_ptr<channel_detail::State<T>> state) : state_(std::move(state)) {
    join();
  }
  void join() {
    if (!state_) return;
    const std::lock_guard held(state_->mutex);
    ++state_->senders;
  }
  void leave() {
    if (!state_) return;
    {
      const std::lock_guard held(state_->mutex);
      --state_->senders;
    }
    state_->arrived.notify_all();
    state_.reset();
  }

  std::shared_ptr<channel_detail::State<T>> state_;
};

template <typename T>
class Receiver {
 public:
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;
  Receiver(Receiver&& other) noexcept = default;
  Receiver& operator=(Receiver&& other) noexcept {
    if (this != &other) {
      leave();
      state_ = std::move(other.state_);
    }
    return *this;
  }
  ~Receiver() { leave(); }

  // The oldest value sent, else whether the channel is empty or closed.
  Received<T> try_recv() {
    if (!state_) return ChannelClosed{};
    const std::lock_guard held(state_->mutex);
    return take();
  }

  // As try_recv, but waits up to `timeout` for a value or the close.
  template <typename Rep, typename Period>
  Received<T> recv_for(std::chrono::duration<Rep, Period> timeout) {
    if (!state_) return ChannelClosed{};
    std::unique_lock held(state_->mutex);
    state_->arrived.wait_for(held, timeout,
                             [&] { return !state_->queue.empty() || state_->senders == 0; });
    return take();
  }

 private:
  template <typename U>
  friend std::pair<Sender<U>, Receiver<U>> make_channel();
  explicit Receiver(std::shared_ptr<channel_detail::State<T>> state) : state_(std::move(state)) {}

  // With the lock held.
  Received<T> take() {
    if (!state_->queue.empty()) {
      T value = std::move(state_->queue.front());
      state_->queue.pop_front();
      return value;
    }
    if (state_->senders == 0) return ChannelClosed{};
    return ChannelEmpty{};
  }
  void leave() {
    if (!state_) return;
    std::deque<T> dropped;
    {
      const std::lock_guard held(state_->mutex);
      state_->receiver = false;
      dropped.swap(state_->queue);
    }
    state_.reset();
  }

  std::shared_ptr<channel_detail::State<T>> state_;
};

// A new channel: its first sender and its receiver.
template <typename T>
std::pair<Sender<T>, Receiver<T>> make_channel() {
  auto state = std::make_shared<channel_detail::State<T>>();
  Sender<T> sender(state);
  return {std::move(sender), Receiver<T>(std::move(state))};
}

}  // namespace plyfold::base
