/*
 * Checks how the state of a job is boiled down to a few facts and how those become the texts and
 * step number shown for it. Most tests fill in JobProgress by hand and check the wording; others
 * derive it from a job or from an open editor. The tables matter most where several facts hold at
 * once, since they fix which one wins. The last test looks up a job's file by name.
 */
#include "app/store/work/job_progress.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/os/temp_folder.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::store {
namespace {

TEST(JobProgress, FromTheJob) {
  job::Job job;
  // Marks are trimmed first, so one of spaces only counts as not set, while the padded date below
  // is kept without its spaces.
  job.quoted = "   ";
  job.handed_off = "  2026-10-09 ";
  JobProgress p = job_progress(job);
  EXPECT_EQ(p.quoted, std::nullopt);
  EXPECT_EQ(p.handed_off, "2026-10-09");
  EXPECT_FALSE(p.layout_started);
  EXPECT_FALSE(p.no_carpet);

  job.layout = job::Layout{};
  job.layout->carpet = true;
  EXPECT_FALSE(job_progress(job).layout_started);  // carpet on and nothing else
  job.layout->roll = "12'0";
  EXPECT_TRUE(job_progress(job).layout_started);
  // A fresh layout drops the roll set above, so that switching the carpet off is the only thing
  // left that can count as a start.
  job.layout = job::Layout{};
  job.layout->carpet = false;
  EXPECT_TRUE(job_progress(job).layout_started);
  EXPECT_TRUE(job_progress(job).no_carpet);
}

TEST(JobProgress, StatusLinesAndSteps) {
  struct Case {
    std::string_view name;
    JobProgress p;
    std::string_view line;
    int step;
  };
  // Lets each row of the table name only the fields it sets; everything else keeps its default.
  const auto with = [](auto f) {
    JobProgress p;
    f(p);
    return p;
  };
  // Rows with several facts set fix the order of precedence: a newer format beats a plain "won't
  // open", a bad measurement beats handed off, and marks, open items and a started layout each
  // beat "drawn". Steps count from 0, so 5 means all five are done.
  const Case cases[] = {
      {"newer format", with([](JobProgress& p) { p.wont_open = true, p.newer_format = 7; }),
       "This job was saved by a newer Plyfold Pro (format 7). Update Plyfold Pro to open it.", 1},
      {"won't open", with([](JobProgress& p) { p.wont_open = true; }),
       "The job file won't open. Ask for a new copy of it.", 1},
      {"one measurement, even when handed off",
       with([](JobProgress& p) { p.numbers_off = 1, p.handed_off = "2026-10-09"; }),
       "1 measurement doesn't add up. Check it and fix it.", 1},
      {"three measurements", with([](JobProgress& p) { p.numbers_off = 3; }),
       "3 measurements don't add up. Check them and fix them.", 1},
      {"handed off", with([](JobProgress& p) { p.handed_off = "2026-10-09", p.drawn = true; }),
       "Handed off 10-09-2026.", 5},
      {"quoted", with([](JobProgress& p) { p.quoted = "2026-10-02", p.drawn = true; }),
       "Quote marked. Print the work order.", 4},
      {"three open items, no carpet",
       with([](JobProgress& p) { p.drawn = true, p.open_items = 3, p.no_carpet = true; }),
       "3 things need a look.", 1},
      {"one open item with carpet", with([](JobProgress& p) { p.drawn = true, p.open_items = 1; }),
       "1 thing needs a look before you lay it out.", 1},
      {"laid out", with([](JobProgress& p) { p.drawn = true, p.layout_started = true; }),
       "Ready to quote.", 3},
      {"drawn", with([](JobProgress& p) { p.drawn = true; }),
       "Rooms check out. Pick the product and look over the seams.", 2},
      {"sheet in", with([](JobProgress& p) { p.sheet_in = true; }),
       "The sheet is in. Trace its rooms.", 0},
      {"nothing", JobProgress{}, "No rooms yet. Draw its rooms.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(job_status_line(c.p), c.line);
    EXPECT_EQ(job_current_step(c.p), c.step);
  }
}

TEST(JobProgress, RollPatternText) {
  job::Product plain;
  // Widths are whole units of 1/16 inch: 2304 / 16 = 144 inches = 12'0, and 2400 / 16 = 150 inches
  // = 12'6.
  EXPECT_EQ(roll_pattern_text(plain, 2304), "12'0 wide. Plain, no pattern match.");
  job::Product patterned;
  patterned.match = job::Match::half_drop;
  patterned.length_repeat = "24";
  EXPECT_EQ(roll_pattern_text(patterned, 2304), "12'0 wide. 24\" repeat, half-drop match.");
  // With both repeats set the width comes first, 18" x 24". With the length alone, as above, only
  // that number is shown.
  patterned.width_repeat = "18";
  patterned.match = job::Match::straight;
  EXPECT_EQ(roll_pattern_text(patterned, 2400), "12'6 wide. 18\" x 24\" repeat, straight match.");
}

TEST(JobProgress, ReaderLeftoverText) {
  // The arguments are rooms, flights and numbers left over. Flights are left out when there are
  // none, and rooms are left out only when there are flights to name instead, so 0 and 0 still
  // reads "0 rooms".
  EXPECT_EQ(reader_leftover_text(0, 0, 1),
            "From 0 rooms so far: 1 number on the photo isn't in a room yet.");
  EXPECT_EQ(reader_leftover_text(3, 1, 2),
            "From 3 rooms and 1 flight of stairs so far: 2 numbers on the photo aren't in a room "
            "yet.");
  EXPECT_EQ(reader_leftover_text(0, 2, 5),
            "From 2 flights of stairs so far: 5 numbers on the photo aren't in a room yet.");
  EXPECT_EQ(reader_leftover_text(1, 0, 3),
            "From 1 room so far: 3 numbers on the photo aren't in a room yet.");
}

TEST(JobProgress, StepsAndTheirTips) {
  EXPECT_EQ(next_job_step(0), 1);
  EXPECT_EQ(next_job_step(3), 4);
  EXPECT_EQ(next_job_step(4), 5);
  // The next step stops at 5, so a value past the end can't lead to a step that doesn't exist.
  EXPECT_EQ(next_job_step(7), 5);
  // Steps count from 0 in the code and from 1 in the text: step 4 reads "Step 5 of 5".
  const std::string steps = "\nThe steps: Rooms, Check, Lay out, Quote, Work order.";
  EXPECT_EQ(job_step_tip(0), "Step 1 of 5: Rooms" + steps);
  EXPECT_EQ(job_step_tip(4), "Step 5 of 5: Work order" + steps);
  EXPECT_EQ(job_step_tip(5), "All 5 steps done: handed off to the installer." + steps);
  EXPECT_EQ(job_step_tip(200), job_step_tip(5));  // past the table: all done
}

TEST(JobProgress, RedDotTipsAndWhatStillNeedsTheShop) {
  struct Case {
    JobProgress p;
    std::optional<std::string> tip;
    bool still_open;
  };
  // Most rows start from a job already handed off, to show what still needs the shop after that: a
  // file that won't open or a measurement that's off does, an open item doesn't.
  JobProgress handed;
  handed.handed_off = "2026-11-20";
  // A newer format has no tip, unlike a broken file, yet it still counts as open.
  JobProgress newer = handed;
  newer.wont_open = true;
  newer.newer_format = 99;
  JobProgress broken = handed;
  broken.wont_open = true;
  JobProgress off = handed;
  off.numbers_off = 1;
  JobProgress offs;
  offs.numbers_off = 3;
  JobProgress look = handed;
  look.open_items = 1;
  // Not copied from the handed-off job, unlike the row above. Without that mark, open items do
  // keep the job open.
  JobProgress looks;
  looks.open_items = 2;
  const Case cases[] = {
      {handed, std::nullopt, false},
      {newer, std::nullopt, true},
      {broken, "Red dot: the job file won't open.", true},
      {off, "Red dot: 1 measurement doesn't add up. Open the job to fix it.", true},
      {offs, "Red dot: 3 measurements don't add up. Open the job to fix them.", true},
      {look, "Red dot: 1 thing needs a look. Open the job: Needs a look lists it.", false},
      {looks, "Red dot: 2 things need a look. Open the job: Needs a look lists them.", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(job_red_dot_tip(c.p), c.tip);
    EXPECT_EQ(job_still_open(c.p), c.still_open) << c.tip.value_or("none");
  }
}

// Switches off one room only. The layout's own carpet setting is left alone, so the test below
// reaches "no carpet" through the rooms and not through the job-wide switch.
job::RoomLayout carpet_off_entry(std::string room) {
  job::RoomLayout entry;
  entry.room = std::move(room);
  entry.carpet = false;
  return entry;
}

TEST(JobProgress, EveryRoomUncarpeted) {
  using plan::editor_fixtures::open_editor;
  using plan::editor_fixtures::open_job;
  // The fixture's plan rooms and its measured flight.
  const std::vector<std::string> all = {"LS1", "DS1", "KS1", "D1", "D2", "ST1"};
  struct Case {
    std::string_view name;
    std::optional<std::vector<std::string>> off;  // none: no layout
    bool uncarpeted;
  };
  // A room without an entry counts as carpeted, which is why a layout with no entries gives false.
  // The last row drops only ST1, the end of the list, and that one flight is enough to change the
  // answer.
  const Case cases[] = {
      {"no layout", std::nullopt, false},
      {"a layout with no entries", std::vector<std::string>{}, false},
      {"every room and the flight off", all, true},
      {"the flight left on", std::vector<std::string>(all.begin(), all.end() - 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    job::Job job = open_job();
    if (c.off) {
      job.layout = job::Layout{};
      for (const std::string& id : *c.off) job.layout->rooms.push_back(carpet_off_entry(id));
    }
    const plan::PlanEditor editor = open_editor(job);
    EXPECT_EQ(all_rooms_uncarpeted(editor), c.uncarpeted);
    EXPECT_EQ(job_progress_of_editor(editor).no_carpet, c.uncarpeted);
  }

  // No rooms at all is not "every room off".
  job::Job empty = open_job();
  // The fixture has measured and drawn rooms, so both have to go. A plain "all of them are off"
  // test would be true for an empty list, which this case rules out.
  empty.sections.clear();
  empty.drawn.reset();
  empty.layout = job::Layout{};
  EXPECT_FALSE(all_rooms_uncarpeted(open_editor(empty)));
}

TEST(JobProgress, ReaderLeftoverNote) {
  using plan::editor_fixtures::open_editor;
  job::Job job = plan::editor_fixtures::open_job();
  EXPECT_EQ(reader_leftover_note(open_editor(job)), std::nullopt);
  job.reader = job::ReaderNotes{};
  EXPECT_EQ(reader_leftover_note(open_editor(job)), std::nullopt);  // nothing unplaced
  // The two added numbers are blank: only how many there are goes into the note.
  job.reader->unplaced.resize(2);
  // Three measured rooms and two drawn ones, and the measured flight.
  EXPECT_EQ(reader_leftover_note(open_editor(job)),
            "From 5 rooms and 1 flight of stairs so far: 2 numbers on the photo aren't in a room "
            "yet.");
}

TEST(JobProgress, JsonFileInFolder) {
  const os::testing::TempFolder dir;
  os::testing::put_file(dir / "Baker.json", "{}");
  // The name alone would match, so the lookup must also check that it is a file before it gives
  // the path.
  std::filesystem::create_directory(dir / "Smith.json");
  EXPECT_EQ(json_file_in_folder(dir.path(), "Baker"), dir / "Baker.json");
  EXPECT_EQ(json_file_in_folder(dir.path(), "Smith"), std::nullopt);  // a folder
  EXPECT_EQ(json_file_in_folder(dir.path(), "Adams"), std::nullopt);
}

}  // namespace
}  // namespace plyfold::app::store
