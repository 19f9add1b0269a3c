#include "app/os/path_order.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace plyfold::app::os {
namespace {

int sign(int c) { return c < 0 ? -1 : c > 0 ? 1 : 0; }

// The quick order is the components' order in every case, including those
// where the text's own order differs ("/" against "-", doubled and
// trailing "/", a folder against a name inside it).
TEST(PathOrder, IsTheComponentsOrder) {
  const std::vector<std::string> paths = {
      "",
      "/",
      "a",
      "/a",
      "/a/",
      "/a//b",
      "/a/b",
      "/a/b/",
      "/a/b/c",
      "/a/bc",
      "/a/b-c",
      "/a-b/c",
      "/jobs/2026-10-12_b.json",
      "/jobs/2026-10-12_b.json.bak",
      "/jobs/2026-10-2_a.json",
      "/jobs-new/2026-10-12_b.json",
      "/jobs/old/2026-10-12_b.json",
      "/jobs/\xc3\xa9t\xc3\xa9.json",
      "/jobs/Z.json",
      "jobs/a.json",
      "./jobs/a.json",
      "/x/../jobs/a.json",
  };
  for (const std::string& a : paths) {
    for (const std::string& b : paths) {
      const std::filesystem::path pa(a);
      const std::filesystem::path pb(b);
      EXPECT_EQ(compare_paths(pa, pb), sign(pa.compare(pb))) << "\"" << a << "\" \"" << b << "\"";
    }
  }
}

}  // namespace
}  // namespace plyfold::app::os
