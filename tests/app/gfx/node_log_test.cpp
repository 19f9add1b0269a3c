#include "app/gfx/node_log.hpp"

#include <gtest/gtest.h>

#include "app/os/temp_folder.hpp"

namespace plyfold::app::gfx {
namespace {

ui::AccessLog two_nodes() {
  ui::AccessLog log;
  ui::AccessNode a;
  a.role = ui::AccessRole::button;
  a.label = "New job";
  a.rect = ui::Rect{10.4f, 20.6f, 110.5f, 48};
  log.push_back(a);
  ui::AccessNode b;
  b.role = ui::AccessRole::text_field;
  b.label = "Search\tjobs";
  b.rect = ui::Rect{0, 0, 1, 1};
  b.state.disabled = true;
  b.state.focused = true;
  b.state.value = "O'Brien\nback\\slash";
  log.push_back(b);
  return log;
}

TEST(AccessLogText, OneLinePerNodeWithItsTextsEscaped) {
  EXPECT_EQ(access_log_text(two_nodes()),
            "button\tNew job\t10 21 111 48\t\t\n"
            "text_field\tSearch\\tjobs\t0 0 1 1\tdf\tO'Brien\\nback\\\\slash\n");
  EXPECT_EQ(access_log_text({}), "");
}

TEST(WriteAccessLog, ReplacesTheFileWhole) {
  os::testing::TempFolder tmp;
  const std::filesystem::path nodes = tmp / "nodes.txt";
  os::testing::put_file(nodes, "an older frame\n");
  ASSERT_TRUE(write_access_log(nodes, two_nodes()));
  EXPECT_EQ(os::testing::file_text(nodes), access_log_text(two_nodes()));
  EXPECT_EQ(tmp.names(), std::vector<std::string>{"nodes.txt"});
}

}  // namespace
}  // namespace plyfold::app::gfx
