// The ribbon's fold saved on a worker: the caller never waits for the
// write, one write runs at a time with the newest choice written after it,
// and a failure's sentence waits for the frame to take it.
#include "app/screen/session/ribbon_fold_save.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace plyfold::app::screen {
namespace {

using namespace std::chrono_literals;

// A writer held at a gate the test opens; it records every choice written
// and how many writes ever ran at once.
struct GatedWriter {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  std::vector<bool> written;
  int inside = 0;
  int most_inside = 0;
  std::optional<std::string> answer;

  RibbonFoldWriter writer() {
    return [this](const std::filesystem::path&, bool folded) {
      std::unique_lock lock(mutex);
      ++inside;
      most_inside = std::max(most_inside, inside);
      changed.notify_all();
      changed.wait_for(lock, 10s, [&] { return open; });
      written.push_back(folded);
      --inside;
      changed.notify_all();
      return answer;
    };
  }
  void let_go() {
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
};

bool settles(const RibbonFoldSave& save) {
  for (int i = 0; i < 1000 && save.busy(); ++i) std::this_thread::sleep_for(10ms);
  return !save.busy();
}

TEST(RibbonFoldSave, ChoicesMadeDuringAWriteFollowItNewestOnlyAndNeverTwoAtOnce) {
  GatedWriter gate;
  RibbonFoldSave save(gate.writer());
  std::atomic<int> wakes = 0;
  const ui::RepaintHandle repaint([&] { ++wakes; });
  save.save("/shop/settings.json", true, repaint);
  EXPECT_TRUE(save.busy()) << "the caller is back while the write waits";
  {
    std::unique_lock lock(gate.mutex);
    ASSERT_TRUE(gate.changed.wait_for(lock, 10s, [&] { return gate.inside == 1; }));
  }
  save.save("/shop/settings.json", false, repaint);
  save.save("/shop/settings.json", true, repaint);
  gate.let_go();
  ASSERT_TRUE(settles(save));
  std::lock_guard lock(gate.mutex);
  EXPECT_EQ(gate.written, (std::vector<bool>{true, true}));
  EXPECT_EQ(gate.most_inside, 1);
  EXPECT_GE(wakes.load(), 1);
  EXPECT_EQ(save.take_failure(), std::nullopt);
}

TEST(RibbonFoldSave, AFailedWriteLeavesItsSentenceForTheFrame) {
  GatedWriter gate;
  gate.answer = "Not saved: view.json can't be written here.";
  gate.let_go();
  RibbonFoldSave save(gate.writer());
  save.save("/shop/settings.json", false, {});
  ASSERT_TRUE(settles(save));
  EXPECT_EQ(save.take_failure(), "Not saved: view.json can't be written here.");
  EXPECT_EQ(save.take_failure(), std::nullopt) << "taken once";
}

}  // namespace
}  // namespace plyfold::app::screen
