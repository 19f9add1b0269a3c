#include "base/join.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plyfold::base {
namespace {

TEST(Joined, PutsTheSeparatorBetweenEachTwoOnly) {
  struct Case {
    std::vector<std::string> items;
    std::string want;
  };
  const Case cases[] = {
      {{}, ""},
      {{"sofa"}, "sofa"},
      {{"sofa", "bed"}, "sofa, bed"},
      {{"", "bed", ""}, ", bed, "},
  };
  for (const Case& c : cases) EXPECT_EQ(joined(c.items, ", "), c.want) << c.want;
}

}  // namespace
}  // namespace plyfold::base
