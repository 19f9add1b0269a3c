#include "base/owned_lock.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace plyfold::base {
namespace {

TEST(OwnedLock, TheOwnerIsToldHeldAndAnUnwindPoisons) {
  OwnedLock lock;
  {
    auto first = lock.lock();
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(lock.held_by_this_thread());
    EXPECT_FALSE(lock.lock().has_value());  // no deadlock, no undefined behaviour
    EXPECT_FALSE(lock.try_lock().has_value());
    EXPECT_FALSE(lock.lock_for_panic().has_value());
  }
  EXPECT_FALSE(lock.held_by_this_thread());
  try {
    auto held = lock.lock();
    throw std::runtime_error("mid-write");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(lock.poisoned());
  EXPECT_TRUE(lock.lock().has_value());             // still taken and used
  EXPECT_TRUE(lock.try_lock().has_value());         // by a try too
  EXPECT_FALSE(lock.lock_for_panic().has_value());  // but the hook reads around it
}

TEST(OwnedLock, ATryAnswersHeldWhileAnotherThreadHoldsIt) {
  OwnedLock lock;
  auto held = lock.lock();
  ASSERT_TRUE(held.has_value());
  bool taken = true;
  std::thread([&] { taken = lock.try_lock().has_value(); }).join();
  EXPECT_FALSE(taken);
  held.reset();
  std::thread([&] { taken = lock.try_lock().has_value(); }).join();
  EXPECT_TRUE(taken);
  EXPECT_FALSE(lock.poisoned());  // a guard left normally poisons nothing
}

}  // namespace
}  // namespace plyfold::base
