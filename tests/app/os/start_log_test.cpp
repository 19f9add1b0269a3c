/*
 * Checks what a start leaves behind: entries in a log of limited size, and a graphics.txt naming
 * the renderer to begin with next time. StartReport joins the two. On the first painted frame it
 * records the running renderer, and after failed attempts it also writes a log entry; later frames
 * do nothing. Whether a first frame was painted is state shared by the whole process, so the
 * fixture resets it before and after each test.
 */
#include "app/os/start_log.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/os/graphics_record.hpp"
#include "app/os/graphics_state.hpp"
#include "app/os/temp_folder.hpp"

namespace plyfold::app::os {
namespace {

using testing::file_text;
using testing::put_file_making_folders;
using testing::TempFolder;
using Lines = std::vector<std::string>;

// Takes the version from version_text() itself, so a new build id doesn't break the expected
// entries; the Version test checks its shape.
std::string header(std::string_view time, std::string_view title) {
  return "== " + std::string(time) + ", Plyfold Pro " + std::string(version_text()) + ": " +
         std::string(title) + "\n";
}

TEST(StartLog, Times) {
  EXPECT_EQ(utc_time_text(0), "1970-01-01 00:00:00 UTC");
  // A leap day in a century year: 2000 has one because it divides by 400.
  EXPECT_EQ(utc_time_text(951'782'400), "2000-02-29 00:00:00 UTC");
  EXPECT_EQ(utc_time_text(1'767'225'599), "2025-12-31 23:59:59 UTC");
  // Past year 9999 the year grows to five digits and isn't cut, and the count of seconds no longer
  // fits 32 bits.
  EXPECT_EQ(utc_time_text(253'402'300'800), "10000-01-01 00:00:00 UTC");
  // Only a check that the clock is plausible: the bound lies in November 2023.
  EXPECT_GT(unix_seconds_now(), 1'700'000'000u);
}

TEST(StartLog, Version) {
  const std::string_view v = version_text();
  ASSERT_TRUE(v.starts_with("1.0.0 (") && v.ends_with(")")) << v;
  // The fixed parts take 8 characters, so more than 9 asks for an id of at least two.
  EXPECT_GT(v.size(), 9u);  // the build id between the parentheses
}

TEST(StartLog, Entries) {
  // Without lines an entry is its header and the empty line that closes it.
  EXPECT_EQ(write_start_log_line(0, "Stopped", Lines{}),
            header("1970-01-01 00:00:00 UTC", "Stopped") + "\n");
  // White space at the end of a line goes, and a line break inside one starts a new indented line:
  // "two\nparts" gives two lines, while "end\n" gives one and no blank after it.
  EXPECT_EQ(write_start_log_line(0, "Graphics asked for that it can't use",
                                 Lines{"first  \t", "two\nparts", "end\n"}),
            header("1970-01-01 00:00:00 UTC", "Graphics asked for that it can't use") +
                "   first\n   two\n   parts\n   end\n\n");
}

TEST(StartLog, AppendsAndStartsOverPastTheLimit) {
  TempFolder dir;
  // None of these folders exists yet, so the first append has to make them.
  const auto log = dir / "made/on/the/way/start.log";
  ASSERT_TRUE(append_start_log(log, "one\n").has_value());
  ASSERT_TRUE(append_start_log(log, "two\n").has_value());
  EXPECT_EQ(file_text(log), "one\ntwo\n");

  const auto full = dir / "full.log";
  put_file_making_folders(full, std::string(262'100, 'x'));
  // 262,100 + 44 is exactly 262,144, which still fits. The next single byte would pass the limit,
  // so the log starts over and holds that byte alone.
  ASSERT_TRUE(append_start_log(full, std::string(44, 'y')).has_value());
  EXPECT_EQ(file_text(full).size(), 262'144u);
  ASSERT_TRUE(append_start_log(full, std::string(1, 'z')).has_value());
  EXPECT_EQ(file_text(full), "z");

  const auto over = dir / "over.log";
  put_file_making_folders(over, std::string(262'100, 'x'));
  // 262,200 bytes would be too many: the old text is dropped whole, and the new entry is kept
  // uncut.
  ASSERT_TRUE(append_start_log(over, std::string(100, 'y')).has_value());
  EXPECT_EQ(file_text(over), std::string(100, 'y'));

  // A plain file stands where a folder is needed, so the folder can't be made; the failure comes
  // back as a value.
  put_file_making_folders(dir / "file", "");
  EXPECT_FALSE(append_start_log(dir / "file/start.log", "x").has_value());
}

TEST(GraphicsRecord, ReadsTheRememberedRenderer) {
  TempFolder dir;
  struct Case {
    const char* name;
    const char* text;
    std::optional<Renderer> want;
  };
  // The first line that is neither blank nor a comment decides alone. A bad word there isn't
  // skipped, so "vulkan\nwarp\n" gives nothing and not warp. The carriage return after WARP is
  // trimmed like a space.
  const Case cases[] = {
      {"upper case with spaces", "# first a comment\n\n  WARP  \r\nopengl\n", Renderer::warp},
      {"only comments", "# a\n#b\n\n", std::nullopt},
      {"the first line is no word", "vulkan\nwarp\n", std::nullopt},
      {"auto is remembered as written", "auto\n", Renderer::auto_pick},
      {"not text", "warp\xff\n", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put_file_making_folders(dir / "graphics.txt", c.text);
    EXPECT_EQ(read_remembered_renderer(dir / "graphics.txt"), c.want);
  }
  EXPECT_EQ(read_remembered_renderer(dir / "missing.txt"), std::nullopt);
  std::filesystem::create_directory(dir / "folder.txt");
  EXPECT_EQ(read_remembered_renderer(dir / "folder.txt"), std::nullopt);
  // Opening a fifo for reading normally blocks until a writer comes, and here none does.
  ASSERT_EQ(::mkfifo((dir / "fifo.txt").c_str(), 0600), 0);
  EXPECT_EQ(read_remembered_renderer(dir / "fifo.txt"), std::nullopt);  // and doesn't hang
  // Five bytes over the limit: the whole file is refused, although its first line is a good word.
  put_file_making_folders(dir / "big.txt", "warp\n" + std::string(kGraphicsTxtLimit, '#'));
  EXPECT_EQ(read_remembered_renderer(dir / "big.txt"), std::nullopt);
}

TEST(GraphicsRecord, WritesTheRememberedRenderer) {
  TempFolder dir;
  const auto path = dir / "own/graphics.txt";
  ASSERT_TRUE(write_remembered_renderer(path, Renderer::opengl).has_value());
  // The word stands on the first line and the note follows as a comment, so the file reads back as
  // opengl.
  EXPECT_EQ(file_text(path),
            "opengl\n# The graphics Plyfold Pro started with last time (OpenGL): it starts with "
            "them again. Delete this file (or press Retry graphics in Settings, Shop defaults) to "
            "try them all again, best first.\n");
  EXPECT_EQ(read_remembered_renderer(path), Renderer::opengl);
  // Has to replace the file: were the word appended, the old first line would still win and opengl
  // would be read.
  ASSERT_TRUE(write_remembered_renderer(path, Renderer::warp).has_value());
  EXPECT_EQ(read_remembered_renderer(path), Renderer::warp);
}

TEST(GraphicsRecord, GraphicsLine) {
  struct Case {
    GraphicsInfo info;
    const char* line;
  };
  // The name in the first field appears after "on" for dx12 and auto but is left out for opengl
  // and warp. It is trimmed first, and a blank one counts as none.
  const Case cases[] = {
      {{"Mesa Intel(R) UHD 620", {}, false, Renderer::dx12},
       "Graphics: OpenGL (graphics card) on Mesa Intel(R) UHD 620."},
      {{"llvmpipe", {}, false, Renderer::opengl}, "Graphics: OpenGL."},
      {{{}, {}, false, Renderer::opengl}, "Graphics: OpenGL."},
      {{"SDL software renderer", {}, false, Renderer::warp},
       "Graphics: Software (built in). Slower than a graphics card."},
      {{"  ", {}, false, Renderer::dx12}, "Graphics: OpenGL (graphics card)."},
      {{" opengl ", {}, false, Renderer::auto_pick}, "Graphics: auto on opengl."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(graphics_line(c.info), c.line);
  }
  EXPECT_TRUE((GraphicsInfo{{}, {}, false, Renderer::warp}).in_fallback_order());
  EXPECT_FALSE((GraphicsInfo{{}, {}, false, Renderer::auto_pick}).in_fallback_order());
  EXPECT_TRUE((GraphicsInfo{{}, {}, false, Renderer::opengl}).opengl_or_software());
  EXPECT_FALSE((GraphicsInfo{{}, {}, false, Renderer::dx12}).opengl_or_software());
}

class StartReportTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_graphics_state_for_tests(); }
  void TearDown() override { reset_graphics_state_for_tests(); }
  TempFolder dir;
  // remembered is passed in and not read from graphics.txt, so a test can set it without a file.
  // Neither file exists until on_frame writes it.
  StartReport report(std::vector<Attempt> attempts, Renderer running,
                     std::optional<Renderer> remembered, bool no_fallback) {
    return StartReport{std::move(attempts),
                       dir / "start.log",
                       GraphicsInfo{{}, dir / "graphics.txt", false, running},
                       no_fallback,
                       false,
                       remembered};
  }
};

TEST_F(StartReportTest, AStartWithoutFallbackChangesOnlyGraphicsTxt) {
  StartReport r = report({}, Renderer::opengl, Renderer::dx12, false);
  EXPECT_TRUE(r.on_frame(0));  // nothing painted yet: ask for another frame
  EXPECT_FALSE(first_frame_painted());
  EXPECT_FALSE(r.on_frame(1));
  EXPECT_TRUE(first_frame_painted());
  EXPECT_EQ(read_remembered_renderer(dir / "graphics.txt"), Renderer::opengl);
  EXPECT_FALSE(std::filesystem::exists(dir / "start.log"));
  // With the file gone, a second write by the next call would show up as a new file.
  std::filesystem::remove(dir / "graphics.txt");
  EXPECT_FALSE(r.on_frame(2));  // done: nothing more
  EXPECT_FALSE(std::filesystem::exists(dir / "graphics.txt"));
}

TEST_F(StartReportTest, TheRememberedOneOrANamedOneIsNotWritten) {
  // Two reasons not to write: the running renderer is the remembered one already, or no_fallback
  // is set, as for warp below with nothing remembered.
  StartReport same = report({}, Renderer::opengl, Renderer::opengl, false);
  EXPECT_FALSE(same.on_frame(1));
  StartReport named = report({}, Renderer::warp, {}, true);
  EXPECT_FALSE(named.on_frame(1));
  EXPECT_FALSE(std::filesystem::exists(dir / "graphics.txt"));
}

TEST_F(StartReportTest, AfterAFallbackTheStartIsLogged) {
  StartReport r = report({{Renderer::dx12, "no card "}}, Renderer::opengl, {}, false);
  EXPECT_FALSE(r.on_frame(3));
  const std::string log = file_text(dir / "start.log");
  // The header line carries the current time, so it is split off and checked by its ends only; the
  // rest is compared exactly.
  const std::string first = log.substr(0, log.find('\n') + 1);
  EXPECT_TRUE(
      first.starts_with("== ") &&
      first.ends_with(", Plyfold Pro " + std::string(version_text()) + ": Started with OpenGL\n"))
      << first;
  // The attempt's reason was "no card " and loses its last space here.
  EXPECT_EQ(log.substr(first.size()),
            "   OpenGL (graphics card): no card\n"
            "   Graphics: OpenGL.\n"
            "   Process: " +
                std::to_string(::getpid()) + "\n\n");
  EXPECT_EQ(read_remembered_renderer(dir / "graphics.txt"), Renderer::opengl);
}

}  // namespace
}  // namespace plyfold::app::os
