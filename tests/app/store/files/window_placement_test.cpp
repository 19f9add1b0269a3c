/*
 * Checks that a window placement is saved per jobs folder, read back strictly and refused when its
 * size makes no sense. placement_file gives the path and the jobs folder text together, and a read
 * needs both, since the text stored in the file must match. Reading tests the shape of the file;
 * placement_refused separately judges the sizes.
 */
#include "app/store/files/window_placement.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/os/temp_folder.hpp"

namespace plyfold::app::store {
namespace {

using os::testing::TempFolder;

WindowPlacement placed() { return {10, -20, 1200, 800, 1920, 1080, false}; }

TEST(WindowPlacement, TheFileRoundTripsAndNamesItsJobsFolder) {
  TempFolder temp;
  const PlacementFile file = placement_file(temp / "data", temp / "jobs");
  EXPECT_EQ(file.jobs_text, (temp / "jobs").string());
  EXPECT_EQ(file.path.parent_path(), temp / "data") << "its folder is made on the save";
  EXPECT_TRUE(file.path.filename().string().starts_with("window-"));
  // Only the length is checked: eight characters stand between the prefix and the extension, and
  // they vary with the jobs folder.
  EXPECT_EQ(file.path.filename().string().size(), std::string("window-12345678.json").size());
  ASSERT_TRUE(save_window_placement(file, placed()));
  EXPECT_EQ(read_window_placement(file.path, file.jobs_text), placed());
  EXPECT_EQ(read_window_placement(file.path, (temp / "other").string()), std::nullopt)
      << "a file of another jobs folder is no placement";
  EXPECT_NE(placement_file(temp / "data", temp / "other").path, file.path);
}

TEST(WindowPlacement, AnythingOutOfShapeIsNoPlacement) {
  TempFolder temp;
  const std::string good = window_placement_text("/j", placed());
  EXPECT_TRUE(good.starts_with("{\n  \"jobs_folder\": \"/j\",\n  \"x\": 10,\n  \"y\": -20,"))
      << good;
  EXPECT_TRUE(good.ends_with("\"screen_height\": 1080\n}\n")) << good;
  // Works on a copy, so a case differs from the good text in one place. The text to replace must
  // be present, or replace throws.
  const auto with = [&](std::string from, std::string to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Whole numbers must be written as such: 1200.0 and 1e1 are refused although their values are
  // whole. Taking out the y line leaves valid JSON, so that case tests a missing member.
  const std::string cases[] = {
      with("1200", "1200.0"),
      with("\"x\": 10", "\"x\": -100001"),
      with("\"x\": 10", "\"x\": 1e1"),
      with("\"width\": 1200", "\"width\": 0"),
      with("\"maximized\": false", "\"maximized\": 0"),
      with("\"y\": -20,\n", ""),
      "not json",
      "[]",
  };
  for (const std::string& text : cases) {
    os::testing::put_file(temp / "w.json", text);
    EXPECT_EQ(read_window_placement(temp / "w.json", "/j"), std::nullopt) << text;
  }
  os::testing::put_file(temp / "w.json", with("\"x\": 10", "\"x\": -100000"));
  EXPECT_TRUE(read_window_placement(temp / "w.json", "/j").has_value()) << "the limit itself";
}

// The four refused rows each break one limit: width 700, height 500, width 2000 on a 1920 screen,
// height 1100 on a 1080 one. The last row fills a 760 by 520 screen exactly and is accepted, so
// equality with the screen is allowed.
TEST(WindowPlacement, TooSmallOrLargerThanItsScreenIsRefused) {
  EXPECT_FALSE(placement_refused(placed()));
  EXPECT_TRUE(placement_refused({0, 0, 700, 900, 1920, 1080, false}));
  EXPECT_TRUE(placement_refused({0, 0, 800, 500, 1920, 1080, false}));
  EXPECT_TRUE(placement_refused({0, 0, 2000, 900, 1920, 1080, false}));
  EXPECT_TRUE(placement_refused({0, 0, 800, 1100, 1920, 1080, false}));
  EXPECT_FALSE(placement_refused({0, 0, 760, 520, 760, 520, false}));
}

}  // namespace
}  // namespace plyfold::app::store
