/*
 * Turns a small access log and two frame reports into tab-separated lines, counts SDL events into
 * a tally, and writes the lines to a file. The log from two_nodes serves both the text test and
 * the file test. The file's expected content is composed with the same two text functions, so the
 * line formats are held by the literals in the text tests alone.
 */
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
  // The fractions show the rounding: 10.4 is written as 10, 20.6 as 21 and the exact half 110.5 as
  // 111.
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

TEST(FrameReportText, ThePointerTheWindowAndTheInputTaken) {
  struct Case {
    const char* what;
    FrameReport report;
    const char* want;
  };
  FrameReport held;
  held.frame = 42;
  held.pointer.known = true;
  held.pointer.x = 120.6f;
  held.pointer.y = 80;
  // Held buttons are written as their index plus one, so down[0] and down[2] come out as 13.
  held.pointer.down[0] = true;
  held.pointer.down[2] = true;
  held.width = 1500;
  held.height = 920;
  held.input = InputTally{3, 4, 5, 6};
  FrameReport settling;
  settling.frame = 1;
  settling.another_frame = true;
  const Case cases[] = {
      {"buttons held", held, "input\t42\t121 80 1500 920\t13\t3 4 5 6\n"},
      {"no pointer yet, a frame to follow", settling, "input\t1\t0 0 0 0\toa\t0 0 0 0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(frame_report_text(c.report), c.want);
  }
}

TEST(InputTally, CountsReleasesNotchesAndCharacters) {
  InputTally tally;
  const auto take = [&](Uint32 type, const char* text = "") {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_TEXTINPUT) SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    tally.take(e);
  };
  // The button pair adds one, the wheel two, the key pair one and the texts four: three
  // characters, then one for the dash.
  take(SDL_MOUSEBUTTONDOWN);
  take(SDL_MOUSEBUTTONUP);
  take(SDL_MOUSEMOTION);
  take(SDL_MOUSEWHEEL);
  take(SDL_MOUSEWHEEL);
  take(SDL_KEYDOWN);
  take(SDL_KEYUP);
  take(SDL_TEXTINPUT, "O'B");
  take(SDL_TEXTINPUT, "\xE2\x80\x94");  // one dash of three bytes
  EXPECT_EQ(tally, (InputTally{1, 2, 1, 4}));
}

TEST(WriteAccessLog, ReplacesTheFileWhole) {
  os::testing::TempFolder tmp;
  const std::filesystem::path nodes = tmp / "nodes.txt";
  os::testing::put_file(nodes, "an older frame\n");
  FrameReport report;
  report.frame = 7;
  ASSERT_TRUE(write_access_log(nodes, report, two_nodes()));
  EXPECT_EQ(os::testing::file_text(nodes),
            frame_report_text(report) + access_log_text(two_nodes()));
  // A helper file used for the write may not stay behind in the folder.
  EXPECT_EQ(tmp.names(), std::vector<std::string>{"nodes.txt"});
}

}  // namespace
}  // namespace plyfold::app::gfx
