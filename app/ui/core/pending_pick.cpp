/*
 * Joins the two ends of a pick through one shared PickChannel: answer fills it once and poll
 * empties it once. The flags are plain bools, so both ends must run on the same thread.
 */
#include "app/ui/core/pending_pick.hpp"

#include <cassert>
#include <utility>

namespace plyfold::app::ui {
inline namespace core {

PendingPick::PendingPick(std::shared_ptr<PickChannel> channel) : channel_(std::move(channel)) {}

std::optional<PickResult> PendingPick::poll() {
  assert(channel_ && !channel_->taken && "a finished pick is never polled again");
  if (!channel_ || !channel_->answered || channel_->taken) return std::nullopt;
  channel_->taken = true;
  // A cancel returns an engaged optional holding an empty one, which sets it apart from not yet.
  return std::move(channel_->result);
}

PickAnswer::PickAnswer(std::shared_ptr<PickChannel> channel) : channel_(std::move(channel)) {}

PickAnswer& PickAnswer::operator=(PickAnswer&& other) noexcept {
  if (this != &other) {
    // The channel held so far is answered before it is let go, or its pick would wait for ever.
    answer(std::nullopt);
    channel_ = std::move(other.channel_);
  }
  return *this;
}

// After a move the channel is null and this does nothing.
PickAnswer::~PickAnswer() { answer(std::nullopt); }

void PickAnswer::answer(PickResult result) {
  if (!channel_ || channel_->answered) return;
  channel_->answered = true;
  channel_->result = std::move(result);
}

bool PickAnswer::answered() const { return !channel_ || channel_->answered; }

PickEnds new_pick() {
  auto channel = std::make_shared<PickChannel>();
  return PickEnds{PendingPick(channel), PickAnswer(channel)};
}

}  // namespace core
}  // namespace plyfold::app::ui
