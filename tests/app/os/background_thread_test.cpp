#include "app/os/background_thread.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

namespace plyfold::app::os {
namespace {

// A worker the window must not wait behind (the move of the jobs folder)
// runs below ordinary priority; the thread that starts it keeps its own.
TEST(BackgroundThread, AWorkerStartedInTheBackgroundRunsBelowItsStarter) {
  // The test itself may run niced (a loaded build machine): the starter's
  // own standing is what must not change.
  const bool starter_below = this_thread_runs_in_background();
  auto below = std::make_shared<std::promise<bool>>();
  std::future<bool> answer = below->get_future();
  ASSERT_TRUE(start_background_thread(
      "background", [below] { below->set_value(this_thread_runs_in_background()); }));
  ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_TRUE(answer.get());
  EXPECT_EQ(this_thread_runs_in_background(), starter_below);
}

}  // namespace
}  // namespace plyfold::app::os
