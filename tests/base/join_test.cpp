/*
 * Checks two ways of joining strings: one separator throughout, or commas with "and" before the
 * last item.
 */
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
  // Empty items still count: two empty strings around "bed" leave a separator on each side.
  const Case cases[] = {
      {{}, ""},
      {{"sofa"}, "sofa"},
      {{"sofa", "bed"}, "sofa, bed"},
      {{"", "bed", ""}, ", bed, "},
  };
  for (const Case& c : cases) EXPECT_EQ(joined(c.items, ", "), c.want) << c.want;
}

TEST(Joined, ListInsideASentenceEndsWithAnd) {
  struct Case {
    std::vector<std::string> items;
    std::string want;
  };
  // No comma comes before "and", and two items take no comma at all.
  const Case cases[] = {
      {{}, ""},
      {{"3 cuts"}, "3 cuts"},
      {{"3 cuts", "1 area line"}, "3 cuts and 1 area line"},
      {{"a", "b", "c"}, "a, b and c"},
  };
  for (const Case& c : cases) EXPECT_EQ(joined_with_and(c.items), c.want) << c.want;
}

}  // namespace
}  // namespace plyfold::base
