/*
 * Checks that the guard flag belongs to one thread and that scopes nest: leaving the inner scope
 * keeps the flag set until the outer one ends.
 */
#include "base/panic_guard.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace plyfold::base {
namespace {

TEST(PanicGuard, NestsAndStaysOnItsThread) {
  EXPECT_FALSE(panic_guarded());
  {
    PanicGuardScope outer;
    EXPECT_TRUE(panic_guarded());
    bool other = true;
    std::thread([&] { other = panic_guarded(); }).join();
    EXPECT_FALSE(other);
    {
      PanicGuardScope inner;
      EXPECT_TRUE(panic_guarded());
    }
    EXPECT_TRUE(panic_guarded());
  }
  EXPECT_FALSE(panic_guarded());
}

}  // namespace
}  // namespace plyfold::base
