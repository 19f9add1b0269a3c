/*
 * Builds small jobs in memory, writes each as text into a temporary folder and scans it back, so
 * that writer, reader, solver and list wording are checked together. The builders stack: sections
 * go into a job, the job becomes text, and the text becomes the file that scan_job_file reads.
 * Each scan yields one list entry, whose counts, step, status and summary must agree with each
 * other. The last tests need no file: they make entries directly or from a path alone.
 */
#include "app/store/work/job_entry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/os/temp_folder.hpp"
#include "data/solve_fixtures.hpp"
#include "job/derived/room_product.hpp"
#include "job/file/values/file_error.hpp"
#include "job/file/write.hpp"
#include "solve/solve_job.hpp"

namespace plyfold::app::store {
namespace {

using os::testing::put_file;
using os::testing::TempFolder;
using test_data::solve_corner;
using test_data::solve_mark;

// A room from start point O, 10'0 by 12'0.
job::Section box_section(std::string id, std::string room, std::string east = "10'0") {
  // Only the east mark can be varied. Passing "ten feet" for it gives a text that doesn't solve,
  // which makes exactly one problem per section; the tests below rely on that count.
  job::Section s;
  s.id = std::move(id);
  s.origins = {test_data::solve_origin("O")};
  // The order matters to callers: marks[3] is S, the bottom wall. N at 3'0 and S at 15'0 leave a
  // depth of 12'0, so the default room is 10'0 x 12'0 = 120 square feet.
  s.marks = {solve_mark("W", "0'0", "O", job::Axis::x), solve_mark("E", east, "O", job::Axis::x),
             solve_mark("N", "3'0", "O", job::Axis::y), solve_mark("S", "15'0", "O", job::Axis::y)};
  job::Room r;
  r.name = std::move(room);
  r.corners = {solve_corner("W", "N"), solve_corner("E", "N"), solve_corner("E", "S"),
               solve_corner("W", "S")};
  s.rooms = {r};
  return s;
}

job::Job job_of(std::string case_text, std::vector<job::Section> sections) {
  job::Job job;
  job.case_text = std::move(case_text);
  job.sections = std::move(sections);
  return job;
}

std::string text_of(const job::Job& job) { return job::write_job_text(job).value(); }

// Solves the job directly, apart from the scan, so that a test can assert how many problems its
// fixture has before it checks the number in the scan's words. Empty shop settings are used, as in
// the scans.
std::uint64_t problems_of(const job::Job& job) {
  const auto solved = solve::solve_job(job, job::effective_settings(job.settings, {}));
  return solved.failure() ? solved.failure()->problems.size() : 0;
}

TEST(ScanJobFile, EntriesOfSmallJobFiles) {
  TempFolder dir;
  const job::Settings shop;

  // The name ends in .json but the content isn't text. The entry must still be usable in a list:
  // it takes its name and title from the file name without the extension, and keeps the file's
  // time.
  put_file(dir / "picture.json", std::string("\x89PNG\r\n\x1a\n\xff\xd8", 10));
  const JobListEntry picture = scan_job_file(dir / "picture.json", shop);
  EXPECT_TRUE(picture.problem);
  EXPECT_EQ(picture.summary, "won't open: The file isn't a text file.");
  EXPECT_EQ(picture.detail, "The file isn't a text file.");
  EXPECT_EQ(picture.title, "picture");
  EXPECT_EQ(picture.name, "picture");
  EXPECT_EQ(picture.stage, 1);
  EXPECT_TRUE(picture.progress.wont_open);
  EXPECT_EQ(picture.status, "The job file won't open. Ask for a new copy of it.");
  EXPECT_TRUE(picture.modified.has_value());

  std::string newer = text_of(job_of("2026-10-02_main-floor", {}));
  // The 11 characters replaced are the whole of "format": 6 with its quotes and space. If the
  // writer's format number or spacing changes, find gives npos and replace throws, so the test
  // can't pass with an unchanged file.
  newer.replace(newer.find("\"format\": 6"), 11, "\"format\": 7");
  put_file(dir / "2026-10-02_newer.json", newer);
  // A newer format is kept apart from a damaged file: there is no detail, and the format number is
  // carried in the progress so that the status can ask for an update, not for a new copy.
  const JobListEntry seven = scan_job_file(dir / "2026-10-02_newer.json", shop);
  EXPECT_EQ(seven.detail, std::nullopt);
  EXPECT_EQ(seven.progress.newer_format, 7u);
  EXPECT_EQ(seven.status,
            "This job was saved by a newer Plyfold Pro (format 7). Update Plyfold Pro to open it.");
  EXPECT_EQ(seven.summary, "won't open: " + job::newer_format_text(7));
  EXPECT_EQ(seven.date, "2026-10-02");

  // The file opens but doesn't solve. The room is still counted, because that needs no solving,
  // while outlines, carpet line and area all depend on a solution and stay empty.
  const job::Job one_bad = job_of("2026-10-02_main-floor", {box_section("S1", "Bed", "ten feet")});
  ASSERT_EQ(problems_of(one_bad), 1u);
  put_file(dir / "one.json", text_of(one_bad));
  const JobListEntry one = scan_job_file(dir / "one.json", shop);
  EXPECT_TRUE(one.problem);
  EXPECT_EQ(one.summary, "won't solve: 1 problem");
  EXPECT_TRUE(one.outlines.empty());
  EXPECT_EQ(one.carpet_line, std::nullopt);
  EXPECT_EQ(one.carpet_area, std::nullopt);
  EXPECT_EQ(one.progress.numbers_off, 1u);
  EXPECT_EQ(one.rooms, 1u);
  EXPECT_EQ(one.stage, 1);
  EXPECT_EQ(one.status, "1 measurement doesn't add up. Check it and fix it.");
  EXPECT_TRUE(one.detail.has_value());

  // One bad mark in each of three sections gives three problems, which checks the plural and that
  // problems are gathered across sections.
  const job::Job three_bad =
      job_of("2026-10-02_main-floor",
             {box_section("S1", "Bed", "ten feet"), box_section("S2", "Den", "ten feet"),
              box_section("S3", "Hall", "ten feet")});
  ASSERT_EQ(problems_of(three_bad), 3u);
  put_file(dir / "three.json", text_of(three_bad));
  const JobListEntry three = scan_job_file(dir / "three.json", shop);
  EXPECT_EQ(three.summary, "won't solve: 3 problems");
  EXPECT_TRUE(three.outlines.empty());

  // 10'0 x 12'0 gives the 120.00 SF and one outline of four corners. The step is 2 and not 3
  // because the job has no layout yet.
  const job::Job good = job_of("2026-10-02_main-floor", {box_section("S1", "Bed")});
  put_file(dir / "good.json", text_of(good));
  const JobListEntry solved = scan_job_file(dir / "good.json", shop);
  EXPECT_FALSE(solved.problem);
  EXPECT_EQ(solved.summary, "120.00 SF");
  EXPECT_EQ(solved.date, "2026-10-02");
  EXPECT_EQ(solved.rooms, 1u);
  ASSERT_EQ(solved.outlines.size(), 1u);
  EXPECT_EQ(solved.outlines[0].size(), 4u);
  EXPECT_TRUE(solved.progress.drawn);
  EXPECT_EQ(solved.stage, 2);
  EXPECT_EQ(solved.status, "Rooms check out. Pick the product and look over the seams.");

  // The case text is nine characters, one short of a full date, and the file name holds no date
  // either, so the entry has none.
  put_file(dir / "nine.json", text_of(job_of("2026-10-0", {})));
  EXPECT_EQ(scan_job_file(dir / "nine.json", shop).date, std::nullopt);
}

// Sections S1 … Sn, one 10'0 by 12'0 room each, the room of Sk with the id
// rk: each room is one cut off a 12'0 roll, its length with the trim.
job::Job rooms_job(std::size_t n) {
  std::vector<job::Section> sections;
  for (std::size_t k = 1; k <= n; ++k) {
    job::Section s = box_section("S" + std::to_string(k), "Room " + std::to_string(k));
    // A layout entry names its room by this id, so the tests can address room k as "r" and its
    // number.
    s.rooms[0].id = "r" + std::to_string(k);
    sections.push_back(std::move(s));
  }
  return job_of("2026-10-02_main-floor", std::move(sections));
}

job::Product roll_of(std::string name) {
  job::Product p;
  p.name = std::move(name);
  p.roll = "12'0";
  p.kind = job::ProductKind::roll;
  return p;
}

TEST(ScanJobFile, CarpetLines) {
  struct Case {
    std::string_view name;
    job::Job job;
    std::optional<std::string> line;
    std::optional<std::string> numbers;
  };
  job::Job off = rooms_job(1);
  off.layout = job::Layout{};
  off.layout->carpet = false;
  job::Job three = rooms_job(7);
  three.layout = job::Layout{};
  three.layout->products = {roll_of("Plush"), roll_of("Berber"), roll_of("Frieze")};
  for (std::size_t k = 1; k <= 7; ++k) {
    job::RoomLayout entry = job::new_room_layout("r" + std::to_string(k));
    // Rooms 1 to 3 go on Plush, 4 and 5 on Berber, 6 and 7 on Frieze. With more than one roll in
    // use the line no longer gives a length and width, only the counts: 3 rolls, 7 cuts.
    entry.product = k <= 3 ? "Plush" : k <= 5 ? "Berber" : "Frieze";
    three.layout->rooms.push_back(std::move(entry));
  }
  job::Job unplaced = rooms_job(1);
  unplaced.reader = job::ReaderNotes{};
  job::Unplaced number;
  number.id = "n1";
  // The same number is listed twice on purpose: the line reports the length of the list, so two
  // equal entries count as 2 numbers.
  unplaced.reader->unplaced = {number, number};
  // Copied after the reader's notes are filled in, so this job differs from the one before only in
  // its layout. It shows that switching the carpet off also removes the line about leftover
  // numbers.
  job::Job unplaced_off = unplaced;
  unplaced_off.layout = off.layout;
  const Case cases[] = {
      {"carpet off", off, std::nullopt, std::nullopt},
      {"one roll, one cut", rooms_job(1), "12'3 off a 12'0 roll, 1 cut", std::nullopt},
      {"one roll, two cuts", rooms_job(2), "22'6 off a 12'0 roll, 2 cuts", std::nullopt},
      {"three rolls, seven cuts", three, "3 rolls, 7 cuts", std::nullopt},
      {"numbers not in a room", unplaced, "12'3 off a 12'0 roll, 1 cut",
       "From 1 room so far: 2 numbers on the photo aren't in a room yet."},
      {"no numbers line without a carpet line", unplaced_off, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    put_file(dir / "job.json", text_of(c.job));
    const JobListEntry e = scan_job_file(dir / "job.json", job::Settings{});
    EXPECT_FALSE(e.problem);
    EXPECT_EQ(e.carpet_line, c.line);
    EXPECT_EQ(e.carpet_area.has_value(), c.line.has_value());
    // The area must come and go with the carpet line. Its figure isn't pinned, only its unit.
    if (e.carpet_area) {
      EXPECT_TRUE(e.carpet_area->ends_with(" SY")) << *e.carpet_area;
    }
    EXPECT_EQ(e.numbers_line, c.numbers);
  }
}

// Starts from new_room_layout and changes one field, so the room keeps its normal settings and
// merely lacks a product, which is not the same as having the carpet switched off.
job::RoomLayout without_product(std::string room) {
  job::RoomLayout entry = job::new_room_layout(std::move(room));
  entry.no_product = true;
  return entry;
}

// A job of two measured rooms, Den and Hall, its carpet on a Berber roll.
job::Job den_and_hall() {
  job::Section den = box_section("S1", "Den");
  // The ids are set because without_product("den") and without_product("hall") refer to rooms by
  // id, not by the shown names. With no entries in the layout, both rooms lie on the Berber roll.
  den.rooms[0].id = "den";
  job::Section hall = box_section("S2", "Hall");
  hall.rooms[0].id = "hall";
  job::Job job = job_of("2026-10-02_main-floor", {den, hall});
  job.layout = job::Layout{};
  job.layout->products = {roll_of("Berber")};
  return job;
}

TEST(ScanJobFile, OpenReviewItems) {
  struct Case {
    std::string_view name;
    std::optional<job::Job> job;  // none: a file that won't open
    std::uint64_t open_items;
    bool no_product_item;
    std::uint8_t stage;
    std::string status;
  };
  job::Job tile = rooms_job(1);
  tile.layout = job::Layout{};
  tile.layout->carpet = false;
  tile.sections[0].rooms[0].floor = std::vector<std::string>{"9x9 tile"};
  // A look is recorded as the item's full wording. This text therefore has to match what the scan
  // produces for Room 1, and a change to that wording brings the item back and fails the case.
  // With it matched, the open items go from 1 to 0 and the step from 1 to 3.
  job::Job tile_looked = tile;
  tile_looked.looked = std::vector<std::string>{
      "9x9 tile (asbestos) noted on the job: Room 1. It prints in a band on the work order's "
      "page 1."};
  job::Job unmarked = den_and_hall();
  // With no room laid, both rooms are open items and no_product_item is set. In den_laid just
  // below, one laid room is enough to clear the flag, though Hall still counts as 1 item.
  unmarked.layout->rooms = {without_product("den"), without_product("hall")};
  job::Job den_laid = den_and_hall();
  den_laid.layout->rooms = {without_product("hall")};
  // The quote mark outranks open items: both are still counted, but the step stays at 4 instead of
  // falling back to 1.
  job::Job quoted = unmarked;
  quoted.quoted = "2026-10-05";
  job::Job unsolved = job_of("2026-10-02_main-floor", {box_section("S1", "Bed", "ten feet")});
  // Mark 3 is the south wall. Together with the bad east mark this makes two problems in a single
  // section, and the solver must report both, not stop at the first.
  unsolved.sections[0].marks[3].value = "fifteen";
  ASSERT_EQ(problems_of(unsolved), 2u);
  const Case cases[] = {
      {"9x9 tile, carpet off", tile, 1, false, 1, "1 thing needs a look."},
      {"the tile looked at", tile_looked, 0, false, 3, "Ready to quote."},
      {"Den and Hall without a product", unmarked, 2, true, 1,
       "2 things need a look before you lay it out."},
      {"Den laid", den_laid, 1, false, 1, "1 thing needs a look before you lay it out."},
      {"quoted keeps its step", quoted, 2, true, 4, "Quote marked. Print the work order."},
      {"won't solve", unsolved, 0, false, 1,
       "2 measurements don't add up. Check them and fix them."},
      {"won't open", std::nullopt, 0, false, 1,
       "The job file won't open. Ask for a new copy of it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    // A row without a job gets JSON that breaks off in the middle of the object, so reading fails
    // before there is any job to look at.
    put_file(dir / "job.json", c.job ? text_of(*c.job) : std::string("{\"format\": 6, \"case\""));
    const JobListEntry e = scan_job_file(dir / "job.json", job::Settings{});
    EXPECT_EQ(e.progress.open_items, c.open_items);
    EXPECT_EQ(e.no_product_item, c.no_product_item);
    EXPECT_EQ(e.stage, c.stage);
    EXPECT_EQ(e.status, c.status);
  }
}

// A room drawn 20'0 by 24'0, wider and deeper than the roll, with a wide
// doorway in its top wall and one in its right-hand wall, so that a seam
// runs through one of them whichever way the carpet is laid.
job::Job big_room_job() {
  job::DrawnRoom room;
  room.id = "big";
  room.name = "Big room";
  room.measured_by = "Pat";
  // Wall k runs from corner k to the next, so wall 0 is the 20'0 top and wall 1 the 24'0
  // right-hand side.
  room.corners = {job::TextPoint{"0'0", "0'0"}, job::TextPoint{"20'0", "0'0"},
                  job::TextPoint{"20'0", "-24'0"}, job::TextPoint{"0'0", "-24'0"}};
  // The top doorway spans 4'0 to 16'0 and the side one 4'0 to 20'0. A 12'0 breadth laid from
  // either end of the top wall has its edge at 12'0 or 8'0, and from either end of the side wall
  // at 12'0; all of these fall inside a doorway.
  job::DrawnDoor top;
  top.wall = 0;
  top.from_corner = "4'0";
  top.width = "12'0";
  job::DrawnDoor side = top;
  side.wall = 1;
  side.from_corner = "4'0";
  side.width = "16'0";
  room.doors = std::vector<job::DrawnDoor>{top, side};
  job::Job job = job_of("2026-10-02_main-floor", {});
  job.drawn = std::vector<job::DrawnRoom>{room};
  job.layout = job::Layout{};
  job.layout->products = {roll_of("Berber")};
  return job;
}

TEST(ScanJobFile, ALaidRoomsNoteIsAnOpenItem) {
  TempFolder dir;
  put_file(dir / "job.json", text_of(big_room_job()));
  const JobListEntry e = scan_job_file(dir / "job.json", job::Settings{});
  ASSERT_FALSE(e.problem) << e.summary;
  ASSERT_TRUE(e.carpet_line.has_value());
  // The room is laid, as the carpet line shows, so this item is a note on the layout itself and
  // must not be taken for a missing product.
  EXPECT_EQ(e.progress.open_items, 1u);
  EXPECT_FALSE(e.no_product_item);
  EXPECT_EQ(e.stage, 1);
  EXPECT_EQ(e.status, "1 thing needs a look before you lay it out.");
}

TEST(ScanJobFile, ALaidRoomLeavesNoProductItem) {
  job::Job den_laid = den_and_hall();
  // Hall is left out and Den stays on the roll, so the line still has its one-roll form. Only the
  // middle of it is checked, which leaves the length free to change.
  den_laid.layout->rooms = {without_product("hall")};
  TempFolder dir;
  put_file(dir / "job.json", text_of(den_laid));
  const JobListEntry e = scan_job_file(dir / "job.json", job::Settings{});
  ASSERT_TRUE(e.carpet_line.has_value());
  EXPECT_TRUE(e.carpet_line->find(" off a 12'0 roll, ") != std::string::npos) << *e.carpet_line;
}

TEST(ScanJobFile, ARoomAndTwoFlightsAreCountedOnce) {
  job::Job job = rooms_job(1);
  job::Flight flight;
  flight.at = "end of hall";
  flight.width = "3'0";
  flight.step = "0'10";
  flight.steps = 13;
  flight.id = "ST1";
  job.sections[0].flights = std::vector<job::Flight>{flight};
  // The list holds copies, so the same object can be given a new id and added again. The two
  // flights are otherwise alike, and both must still be counted.
  flight.id = "ST2";
  job.sections[0].flights->push_back(flight);
  TempFolder dir;
  put_file(dir / "job.json", text_of(job));
  const JobListEntry e = scan_job_file(dir / "job.json", job::Settings{});
  ASSERT_FALSE(e.problem) << e.summary;
  EXPECT_EQ(e.rooms, 1u);
  EXPECT_EQ(e.flights, 2u);
  EXPECT_TRUE(e.progress.drawn);
  EXPECT_TRUE(e.summary.ends_with(" SF")) << e.summary;
  EXPECT_EQ(job_entry_summary(e), "1 room, 2 flights of stairs, " + e.summary + ".");
}

TEST(ScanJobFile, NamesOfACustomersJob) {
  TempFolder dir;
  job::Job job = job_of("2026-10-02_okafor", {box_section("S1", "Bed")});
  job.customer = job::Customer{};
  // The spaces are deliberate: the entry's last_name comes back trimmed, while its customer is
  // compared with the job's own record and keeps them.
  job.customer->last_name = "  Okafor ";
  job.customer->city = "Dayton";
  job.named_by_last_name = true;
  job.day_number = 2;
  put_file(dir / "2026-10-02_okafor.json", text_of(job));
  const JobListEntry e = scan_job_file(dir / "2026-10-02_okafor.json", job::Settings{});
  EXPECT_EQ(e.last_name, "Okafor");
  EXPECT_EQ(e.customer, job.customer);
  ASSERT_TRUE(e.key.has_value());
  EXPECT_EQ(e.key->date, "2026-10-02");
  EXPECT_EQ(e.key->name_key, "okafor");
  EXPECT_EQ(e.key->day, 2u);
  // Searching ignores case, finds a date written month first although the job stores it year
  // first, and treats a blank search as matching.
  EXPECT_TRUE(entry_matches_search(e, "OKAF"));
  EXPECT_TRUE(entry_matches_search(e, "10-02-2026"));
  EXPECT_TRUE(entry_matches_search(e, "  "));
  EXPECT_FALSE(entry_matches_search(e, "smith"));
}

TEST(JobEntry, OpenErrorWords) {
  // There is no such file: the words come from the path alone, with the date taken from the start
  // of the file name. Unlike a scanned entry, the title keeps the .json ending.
  const JobListEntry e = open_error_words("/jobs/2026-10-02_x.json");
  EXPECT_TRUE(e.problem);
  EXPECT_EQ(e.summary, "won't open: something in 2026-10-02_x.json stops Plyfold Pro");
  EXPECT_EQ(e.name, "Can't open this job");
  EXPECT_EQ(e.name_more, "2026-10-02_x.json");
  EXPECT_EQ(e.title, "2026-10-02_x.json");
  EXPECT_EQ(e.detail,
            "Something in 2026-10-02_x.json stops Plyfold Pro, so it can't open it. Your other "
            "jobs are fine. Ask for a new copy of this one.");
  EXPECT_TRUE(e.read_panicked);
  EXPECT_EQ(e.stage, 1);
  EXPECT_EQ(e.date, "2026-10-02");
  EXPECT_EQ(e.status, "The job file won't open. Ask for a new copy of it.");
}

TEST(JobEntry, SummaryLine) {
  JobListEntry e;
  e.rooms = 1;
  e.flights = 2;
  e.summary = "412.50 SF";
  EXPECT_EQ(job_entry_summary(e), "1 room, 2 flights of stairs, 412.50 SF.");
  e.rooms = 3;
  e.flights = 1;
  e.progress.quoted = "2026-10-02";
  e.progress.handed_off = "2026-10-09";
  EXPECT_EQ(job_entry_summary(e),
            "3 rooms, 1 flight of stairs, 412.50 SF, quoted 10-02-2026, handed off 10-09-2026.");
  // With a problem set, the summary no longer holds an area but the words of the problem, so it is
  // left out here. The counts and the dates of the marks remain.
  e.problem = true;
  EXPECT_EQ(job_entry_summary(e),
            "3 rooms, 1 flight of stairs, quoted 10-02-2026, handed off 10-09-2026.");
  JobListEntry empty;
  EXPECT_EQ(job_entry_summary(empty), "No rooms yet.");
  // Zero rooms in a file that won't open means the count is unknown, so this must be checked
  // before the "No rooms yet." answer.
  empty.progress.wont_open = true;
  EXPECT_EQ(job_entry_summary(empty), "Its file won't open, so what it holds isn't known.");
}

TEST(JobEntry, WindowsFileTime) {
  // The result counts steps of 100 ns from the start of 1601, and the first value is the distance
  // to 1970. One second and 150 ns add 10,000,000 + 1 steps, the odd 50 ns being dropped. One
  // second before 1601 gives 0, and a time too large gives the highest value instead of wrapping
  // round.
  EXPECT_EQ(windows_file_time(0, 0), 116444736000000000ull);
  EXPECT_EQ(windows_file_time(1, 150), 116444736010000001ull);
  EXPECT_EQ(windows_file_time(-11644473601, 0), 0u);
  EXPECT_EQ(windows_file_time(INT64_MAX, 999999999), UINT64_MAX);
}

}  // namespace
}  // namespace plyfold::app::store
