/*
 * Checks that a frame's figures become one line of tab-separated text, with NaN written as 0.000,
 * and that each append adds a line at the file's end.
 */
#include "app/gfx/frame_log.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace plyfold::app::gfx {
namespace {

TEST(FrameLog, OneTabbedLinePerFrameAppended) {
  EXPECT_EQ(frame_log_text({7, 3.25, 1200, 3000, 2, 2073600}),
            "7\t3.250\t1200\t3000\t2\t2073600\n");
  EXPECT_EQ(frame_log_text({1, NAN, 0, 0, 0}), "1\t0.000\t0\t0\t0\t0\n");
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "plyfold_frame_log_test.txt";
  // A file left by an earlier run would put its lines before these.
  std::filesystem::remove(file);
  ASSERT_TRUE(append_frame_log(file, {1, 1.5, 10, 20, 1, 500}));
  ASSERT_TRUE(append_frame_log(file, {2, 0.5, 10, 20, 1}));
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "1\t1.500\t10\t20\t1\t500\n2\t0.500\t10\t20\t1\t0\n");
  std::filesystem::remove(file);
  // The folder isn't there, so the append must report failure.
  EXPECT_FALSE(append_frame_log(file / "no" / "such", {}));
}

}  // namespace
}  // namespace plyfold::app::gfx
