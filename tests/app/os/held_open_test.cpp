#include "app/os/held_open.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/os/held_by_child.hpp"
#include "app/os/temp_folder.hpp"

namespace plyfold::app::os {
namespace {

TEST(HeldOpen, AChildHoldingTheFileIsFound) {
  testing::TempFolder t;
  testing::put_file(t / "f", "x");
  testing::put_file(t / "g", "y");
  EXPECT_FALSE(held_open_by_other(t / "f"));
  {
    const testing::HeldByChild child(t / "f");
    ASSERT_TRUE(child.started());
    EXPECT_TRUE(held_open_by_other(t / "f"));
    // Our own descriptors don't count (opened after the fork, so the child
    // doesn't hold it).
    const int own = ::open((t / "g").c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_FALSE(held_open_by_other(t / "g"));
    EXPECT_FALSE(held_open_by_other(t / "missing"));
    ::close(own);
  }
  EXPECT_FALSE(held_open_by_other(t / "f"));
}

}  // namespace
}  // namespace plyfold::app::os
