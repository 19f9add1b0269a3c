/*
 * Runs tables of paths through the three steps a file drop takes: telling a job file from other
 * files, choosing the one to open, and wording the line about the rest. The paths are only text,
 * and no test puts a file on disk, so the sorting must work from the name alone.
 */
#include "app/store/work/drop_files.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "app/store/files/title_text.hpp"

namespace plyfold::app::store {
namespace {

using Paths = std::vector<std::filesystem::path>;

TEST(DroppedFiles, JobFilesAndPictures) {
  struct Case {
    const char* path;
    bool job;
    bool picture;
  };
  const Case cases[] = {
      {"/jobs/A.JSON", true, false},      {"/jobs/a.json", true, false},
      {"/jobs/a.json.bak", false, false}, {"/jobs/json", false, false},
      {"/jobs/.json", false, false},  // its only dot is its first character
      {"/jobs.json/sheet", false, false}, {"/pics/photo.JPEG", false, true},
      {"/pics/scan.PnG", false, true},    {"/pics/a.jpg", false, true},
      {"/pics/scan.gif", false, false},   {"/pics/png", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const DroppedFile sorted = classify_dropped_file(c.path);
    // A picture is also "other" here: /pics/a.jpg has is_other set and is_picture_file true, so
    // the two answers are separate questions.
    EXPECT_EQ(sorted.is_other, !c.job);
    EXPECT_EQ(sorted.path, std::filesystem::path(c.path));
    EXPECT_EQ(is_picture_file(c.path), c.picture);
  }
}

TEST(DroppedFiles, CoverText) {
  struct Case {
    const char* name;
    Paths paths;
    DropChoice want;
  };
  // The first job file wins wherever it stands, and the count is all remaining paths, pictures
  // included: eleven paths leave 10. Without a job file nothing is counted and the hint is shown
  // instead. No paths at all give neither a file nor a text.
  const Case cases[] = {
      {"no paths", {}, {}},
      {"one job file", {"/j/a.json"}, {"/j/a.json", std::nullopt}},
      {"two job files",
       {"/j/a.json", "/j/b.json"},
       {"/j/a.json", "1 other file skipped: one at a time."}},
      {"job file last among pictures",
       {"/p/a.jpg", "/p/b.png", "/j/c.JSON"},
       {"/j/c.JSON", "2 other files skipped: one at a time."}},
      {"job file between pictures",
       {"/p/a.jpg", "/j/c.json", "/p/b.png"},
       {"/j/c.json", "2 other files skipped: one at a time."}},
      {"pictures only",
       {"/p/a.jpg", "/p/b.png"},
       {std::nullopt, "Drop a job file (.json) here to open it."}},
      {"a dot file only", {"/j/.json"}, {std::nullopt, "Drop a job file (.json) here to open it."}},
      {"eleven files",
       {"/j/1.json", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
       {"/j/1.json", "10 other files skipped: one at a time."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(drop_cover_text(c.paths), c.want);
  }
}

TEST(LowerExtension, LastDotOfTheName) {
  EXPECT_EQ(lower_extension("/s/Sheet.JPG"), "jpg");
  EXPECT_EQ(lower_extension("/s/folder"), "");
  EXPECT_EQ(lower_extension("/s.d/folder"), "");
  EXPECT_EQ(lower_extension("a.tar.GZ"), "gz");
  EXPECT_EQ(lower_extension(".bashrc"), "");
  // The closing slash is ignored, whereas std::filesystem's own extension() finds an empty file
  // name there and gives nothing.
  EXPECT_EQ(lower_extension("x.json/"), "json");
  EXPECT_EQ(lower_extension("a."), "");
  EXPECT_EQ(lower_extension("a.ÉTÉ"), "ÉtÉ");  // only A to Z are lowered
}

}  // namespace
}  // namespace plyfold::app::store
