#pragma once
// A test that lays carpets out from a cold start: the calling thread's
// memos and the process-wide table of known layouts emptied before and
// after, so no test sees another's entries.
#include <gtest/gtest.h>

#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"
#include "layout/trials/known.hpp"

namespace plyfold::layout {

class ColdLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }

 private:
  static void clear() {
    clear_layout_memo();
    clear_nest_memo();
    clear_known_layouts();
  }
};

}  // namespace plyfold::layout
