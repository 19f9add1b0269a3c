// The many-to-one channel: values in order, empty told from closed, a
// send refused once the receiver is gone, and senders on other threads.

#include "base/channel.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace plyfold::base {
namespace {

using namespace std::chrono_literals;

template <typename T>
std::optional<T> value_of(Received<T> got) {
  if (T* value = std::get_if<T>(&got)) return std::move(*value);
  return std::nullopt;
}

TEST(Channel, ValuesComeInTheOrderSentThenEmptyWhileASenderLives) {
  auto [sender, receiver] = make_channel<std::string>();
  EXPECT_TRUE(std::holds_alternative<ChannelEmpty>(receiver.try_recv()));
  EXPECT_TRUE(sender.send("a"));
  EXPECT_TRUE(sender.send("b"));
  EXPECT_EQ(value_of(receiver.try_recv()), "a");
  EXPECT_EQ(value_of(receiver.try_recv()), "b");
  EXPECT_TRUE(std::holds_alternative<ChannelEmpty>(receiver.try_recv()));
}

TEST(Channel, ClosedOnceEverySenderIsGoneAndTheLastValueTaken) {
  auto [sender, receiver] = make_channel<int>();
  {
    const Sender<int> copy = sender;
    EXPECT_TRUE(copy.send(7));
    { const Sender<int> gone = std::move(sender); }
    // The copy still lives: the value first, then empty, not closed.
    EXPECT_EQ(value_of(receiver.try_recv()), 7);
    EXPECT_TRUE(std::holds_alternative<ChannelEmpty>(receiver.try_recv()));
    EXPECT_TRUE(copy.send(8));
  }
  EXPECT_EQ(value_of(receiver.try_recv()), 8);
  EXPECT_TRUE(std::holds_alternative<ChannelClosed>(receiver.try_recv()));
  EXPECT_TRUE(std::holds_alternative<ChannelClosed>(receiver.recv_for(10ms)));
}

TEST(Channel, ASendFailsOnceTheReceiverIsGone) {
  auto [sender, receiver] = make_channel<int>();
  EXPECT_TRUE(sender.send(1));
  { const Receiver<int> gone = std::move(receiver); }
  EXPECT_FALSE(sender.send(2));
}

TEST(ChannelThreads, SendersOnOtherThreadsAreHeardAndTheirEndClosesIt) {
  auto [sender, receiver] = make_channel<int>();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([sender, t] {
      for (int i = 0; i < 100; ++i) EXPECT_TRUE(sender.send(t * 1000 + i));
    });
  }
  { const Sender<int> gone = std::move(sender); }
  std::vector<int> last(4, -1);
  int count = 0;
  for (;;) {
    Received<int> got = receiver.recv_for(10s);
    if (std::holds_alternative<ChannelClosed>(got)) break;
    ASSERT_FALSE(std::holds_alternative<ChannelEmpty>(got)) << "no value within 10 s";
    const int value = std::get<int>(got);
    // Each sender's values come in its own order.
    EXPECT_GT(value % 1000, last[value / 1000]);
    last[value / 1000] = value % 1000;
    ++count;
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(count, 400);
}

TEST(ChannelThreads, AWorkerSendingAfterTheReceiverWentIsRefused) {
  auto [sender, receiver] = make_channel<int>();
  std::optional<Receiver<int>> held(std::move(receiver));
  std::thread worker([sender = std::move(sender)] {
    // Waits until the receiver has gone, then finds nobody to send to.
    while (sender.send(0)) std::this_thread::yield();
  });
  held.reset();
  worker.join();
}

}  // namespace
}  // namespace plyfold::base
