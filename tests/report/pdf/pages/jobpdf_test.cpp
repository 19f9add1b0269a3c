/*
 * Runs the jobpdf tool in-process on job files, then reads the PDFs it wrote back through
 * poppler's command line tools and checks what they report. Most tests follow one path: out_path
 * names the output, run gives an exit code and error text, and pdfinfo or pdftotext output is
 * searched for fixed strings. expect_sound_document writes a PDF under a given name, and
 * expect_captions_in_subject later opens that same name, so the first must run before the second.
 * The last tests cover the command shown in the README and the arguments the tool refuses.
 */
#include "tools/jobpdf/jobpdf.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/embedded.hpp"
#include "picture/image_codec.hpp"
#include "report/pdf/doc/poppler.hpp"

namespace plyfold::tools {
namespace {

namespace test = report::pdf::test;

std::string fixture(std::string_view name) {
  return std::string(PLYFOLD_TEST_DATA) + "/pdf/" + std::string(name);
}

// One folder serves the whole file, so a name is also the link between helpers: the same name
// gives the same path. A new test needs a name of its own, or it shares a file with another test.
std::string out_path(std::string_view name) { return (test::output_folder() / name).string(); }

// Binary mode keeps every byte as it is, which the comparison of two PDFs needs. A path that can't
// be opened gives an empty string, so check the exit code before comparing.
std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Taking the vector by value lets a test write its arguments as a braced list. They are what
// follows the program's name on a command line; the name itself is not among them.
JobPdfRun run(std::vector<std::string> args) { return run_jobpdf(args); }

std::size_t page_count(const std::string& info) {
  const std::size_t at = info.find("Pages:");
  // Six is the length of "Pages:". stoul skips the padding after it and stops at the line's end,
  // so "Pages:           4" gives 4. Output without the label gives 0, which the callers' lower
  // bounds reject and their page loops run zero times on.
  return at == std::string::npos ? 0 : std::stoul(info.substr(at + 6));
}

// Each sample job that comes with the program prints its work order: the
// built-in file, as a first start puts it in the jobs folder, through the
// print step's document.
TEST(JobPdf, EachSampleJobsWorkOrderPrints) {
  for (const assets::EmbeddedFile& sample : assets::sample_jobs()) {
    const std::string job = out_path(std::string(sample.name));
    {
      // The stream lives in a block of its own, so it is flushed and closed before the tool opens
      // the job file. Without the block the tool could read a file whose end is still in the
      // buffer.
      std::ofstream out(job, std::ios::binary);
      out.write(reinterpret_cast<const char*>(sample.bytes.data()),
                static_cast<std::streamsize>(sample.bytes.size()));
    }
    // The sample's whole name is kept and ".pdf" added to it, so the job file and its PDF never
    // share a path.
    const std::string pdf = out_path(std::string(sample.name) + ".pdf");
    const JobPdfRun made = run({job, pdf, "--printed", "2026-12-01"});
    ASSERT_EQ(made.exit_code, 0) << sample.name << ": " << made.error;
    EXPECT_EQ(made.error, "") << sample.name;
    const auto info = test::run_tool({"pdfinfo", pdf});
    ASSERT_TRUE(info.has_value()) << sample.name;
    // Two is the least a work order comes to: its first page and a room plan. The exact count is
    // left open because it differs with the job.
    EXPECT_GE(page_count(*info), 2u) << sample.name << "\n" << *info;
    const auto text = test::run_tool({"pdftotext", "-layout", pdf, "-"});
    ASSERT_TRUE(text.has_value()) << sample.name;
    EXPECT_NE(text->find("Page 1 of "), std::string::npos) << sample.name;
  }
}

// What every document the tool writes shows to poppler: its description,
// letter pages each with its footer, only the built-in fonts embedded as
// subsets, the texts asked for, and the same bytes on a second run.
void expect_sound_document(const std::string& job_file, const std::string& name,
                           const std::string& title, const std::string& subject_start,
                           const std::string& subject_end, const std::vector<std::string>& texts) {
  // An ASSERT that fails in here returns from this helper alone, and the calling test goes on to
  // its next statement.
  const std::string pdf = out_path(name + ".pdf");
  const JobPdfRun made = run({fixture(job_file), pdf, "--printed", "2025-06-03"});
  ASSERT_EQ(made.exit_code, 0) << made.error;
  EXPECT_EQ(made.error, "");
  const auto info = test::run_tool({"pdfinfo", pdf});
  ASSERT_TRUE(info.has_value());
  // pdfinfo pads its labels to a fixed column, so the spaces are part of the match. The newline at
  // the end makes the title match up to its last character, where a longer title would fail.
  EXPECT_NE(info->find("Title:           " + title + "\n"), std::string::npos) << *info;
  EXPECT_NE(info->find("Subject:         " + subject_start), std::string::npos) << *info;
  // The subject's start and end are looked for apart because the scale between them depends on the
  // drawing. The newline means that subject_end has to close a line.
  EXPECT_NE(info->find(subject_end + "\n"), std::string::npos) << *info;
  EXPECT_NE(info->find("Creator:         \u00A9 2025 Plyfold, LLC\n"), std::string::npos);
  EXPECT_NE(info->find("Producer:        Plyfold Pro 1.0.0\n"), std::string::npos);
  // A creation or change date would also differ from run to run and break the comparison of bytes
  // at the end.
  for (const char* absent : {"CreationDate", "ModDate", "Author", "Keywords"}) {
    EXPECT_EQ(info->find(absent), std::string::npos) << absent;
  }
  const std::size_t pages = page_count(*info);
  ASSERT_GE(pages, 2u);
  const auto text = test::run_tool({"pdftotext", "-layout", pdf, "-"});
  ASSERT_TRUE(text.has_value());
  for (std::size_t n = 1; n <= pages; ++n) {
    const std::string p = std::to_string(n);
    // With -f and -l pdfinfo reports the size of that page rather than the document's first.
    // Letter is 8.5 by 11 inches, at 72 points an inch 612 by 792, and either orientation passes.
    const auto one = test::run_tool({"pdfinfo", "-f", p, "-l", p, pdf});
    ASSERT_TRUE(one.has_value());
    EXPECT_TRUE(one->find("612 x 792 pts") != std::string::npos ||
                one->find("792 x 612 pts") != std::string::npos)
        << *one;
    EXPECT_NE(text->find("Page " + p + " of " + std::to_string(pages)), std::string::npos) << p;
    const auto raster = test::render_page(pdf, static_cast<int>(n));
    ASSERT_TRUE(raster.has_value());
    EXPECT_FALSE(raster->blank()) << n;
    // Integer arithmetic from left to right gives 62 and 25. With 60 / 96 in parentheses both
    // would be 0, and another pixel would be read. All three channels have to be 235, a light
    // grey.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(raster->at(100 * 60 / 96, 40 * 60 / 96, c), 235) << n;
  }
  const auto fonts = test::run_tool({"pdffonts", pdf});
  ASSERT_TRUE(fonts.has_value());
  for (const char* font : {"SourceSans3-Regular", "SourceSans3-Semibold", "SourceSans3-Bold",
                           "SourceSerif4-Semibold"}) {
    // A subset font is listed as six letters, a plus sign and the name, so the plus in front ties
    // the match to an embedded subset of that font.
    EXPECT_NE(fonts->find("+" + std::string(font)), std::string::npos) << font << "\n" << *fonts;
  }
  std::istringstream lines(*fonts);
  std::string line;
  // pdffonts starts with a line of column names and a line of dashes; both are read and dropped so
  // the loop sees fonts alone.
  std::getline(lines, line);
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    // The three words are pdffonts' columns for embedded, subset and has a Unicode map. The last
    // one is what lets text be copied and searched.
    EXPECT_NE(line.find("yes yes yes"), std::string::npos) << line;
    // The tag's six letters take indexes 0 to 5, so the plus sign stands at 6.
    EXPECT_EQ(line[6], '+') << line;  // a subset tag
  }
  for (const std::string& want : texts) {
    EXPECT_NE(text->find(want), std::string::npos) << want << "\n" << *text;
  }
  // The second run writes to another path, so that the first file is still there to compare with.
  // Its exit code is asserted first, as a failed run would leave nothing meaningful to read.
  const std::string again = out_path(name + "_again.pdf");
  ASSERT_EQ(run({fixture(job_file), again, "--printed", "2025-06-03"}).exit_code, 0);
  EXPECT_EQ(file_text(again), file_text(pdf));
}

// The title of page n ("Room plan", …) and the scale caption its legend
// shows ("Scale 1\" = 3'1\""), empty when it shows none.
struct PageFacts {
  std::string title;
  std::string scale;
};

PageFacts page_facts(const std::string& pdf, std::size_t n) {
  const std::string p = std::to_string(n);
  const auto text = test::run_tool({"pdftotext", "-f", p, "-l", p, "-layout", pdf, "-"});
  PageFacts out;
  // When pdftotext gives nothing both fields stay empty, and the callers see a page with no known
  // title.
  if (!text) return out;
  for (const char* title : {"Work order", "Room plan", "Seam plan", "Cut plan", "Measure sheet"}) {
    // The title counts only when ", page " and the number follow it, so a mention of "Room plan"
    // in a page's running text doesn't name the page.
    if (text->find(std::string(title) + ", page " + p) != std::string::npos) out.title = title;
  }
  const std::size_t at = text->find("Scale ");
  if (at != std::string::npos) {
    // In -layout text a run of spaces separates columns, so the caption ends at the first double
    // space or newline. A search that finds nothing gives npos, the largest value, and min then
    // takes the other. From "Scale 1\" = 3'1\"   Living" this keeps "Scale 1\" = 3'1\"".
    const std::size_t end = std::min(text->find("  ", at), text->find('\n', at));
    out.scale = text->substr(at, end - at);
  }
  return out;
}

// Nguyen's stairs are cut in two parts, 2.1 and 2.2, that meet at a step
// where the carpet is tacked: the work order counts no seam, and its seam
// plan draws none there, keys none and measures none.
TEST(JobPdf, AFlightsPartsMeetWithoutASeamOnTheSeamPlan) {
  const auto samples = assets::sample_jobs();
  // The search compares each entry's name through the projection. The list is held in a local so
  // the iterator found and the end() it is checked against belong to the same range.
  const auto sample = std::ranges::find(samples, std::string_view("2026-09-22_stairs-hall.json"),
                                        &assets::EmbeddedFile::name);
  ASSERT_NE(sample, samples.end());
  const std::string job = out_path("stairs_hall.json");
  {
    std::ofstream out(job, std::ios::binary);
    out.write(reinterpret_cast<const char*>(sample->bytes.data()),
              static_cast<std::streamsize>(sample->bytes.size()));
  }
  const std::string pdf = out_path("stairs_hall.pdf");
  ASSERT_EQ(run({job, pdf, "--printed", "2026-09-22"}).exit_code, 0);
  const auto info = test::run_tool({"pdfinfo", pdf});
  ASSERT_TRUE(info.has_value());
  std::optional<std::string> seam_page;
  for (std::size_t n = 1; n <= page_count(*info); ++n) {
    // The page is found by its title and not by a fixed number, so a longer work order or room
    // plan in front of it doesn't break the test.
    if (page_facts(pdf, n).title != "Seam plan") continue;
    const std::string p = std::to_string(n);
    seam_page = test::run_tool({"pdftotext", "-f", p, "-l", p, "-layout", pdf, "-"});
  }
  ASSERT_TRUE(seam_page.has_value());
  EXPECT_NE(seam_page->find("2.1 ST1"), std::string::npos) << *seam_page;
  EXPECT_NE(seam_page->find("2.2"), std::string::npos) << *seam_page;
  // "Seam" only in the page's title: no key, no note of seam distances.
  std::size_t seams = 0;
  // The search is case-sensitive: the lower-case "seam" in the note about distances isn't counted
  // here and gets its own check below. Starting again at at + 1 keeps a match from being found
  // twice.
  for (std::size_t at = seam_page->find("Seam"); at != std::string::npos;
       at = seam_page->find("Seam", at + 1)) {
    ++seams;
  }
  EXPECT_EQ(seams, 1u) << *seam_page;
  EXPECT_EQ(seam_page->find("how far each seam is"), std::string::npos) << *seam_page;
  const auto all = test::run_tool({"pdftotext", "-layout", pdf, "-"});
  ASSERT_TRUE(all.has_value());
  // The cut count's full stop has to be followed directly by the waste, so a seam count printed
  // between the two would fail the match.
  EXPECT_NE(all->find("1 cut. Waste"), std::string::npos) << *all;
}

// The subject of a work order with carpet, every caption as its pages show
// it: each room plan page's, the seam plan's, and each roll's (the
// fixtures' rolls fit one page each), `rolls` of them.
void expect_captions_in_subject(const std::string& name, std::size_t rolls) {
  // Opens the PDF that expect_sound_document wrote under this name; call that first.
  const std::string pdf = out_path(name + ".pdf");
  const auto info = test::run_tool({"pdfinfo", pdf});
  ASSERT_TRUE(info.has_value());
  std::vector<std::string> room;
  std::vector<std::string> seam;
  std::vector<std::string> cut;
  for (std::size_t n = 1; n <= page_count(*info); ++n) {
    // Pages are read in order, so each list holds its captions in page order, the order in which
    // the subject has to name them.
    const PageFacts f = page_facts(pdf, n);
    if (f.title == "Room plan") room.push_back(f.scale);
    if (f.title == "Seam plan") seam.push_back(f.scale);
    if (f.title == "Cut plan") cut.push_back(f.scale);
  }
  ASSERT_FALSE(room.empty());
  // Asserted and not merely expected, because seam[0] is read below.
  ASSERT_EQ(seam.size(), 1u);
  ASSERT_EQ(cut.size(), rolls);
  for (const auto* list : {&room, &seam, &cut}) {
    // page_facts gives an empty caption for a page without a scale, and that fails here too.
    for (const std::string& caption : *list) EXPECT_TRUE(caption.starts_with("Scale 1\" = "));
  }
  const auto joined = [](const std::vector<std::string>& v) {
    std::string out;
    // The separator goes in front of every item but the first: two captions A and B give "A, B",
    // one gives "A".
    for (const std::string& t : v) out += (out.empty() ? "" : ", ") + t;
    return out;
  };
  const std::string subject = "Work order, Room plan (" + joined(room) + "), Seam plan (" +
                              seam[0] + "), Cut plan (" + joined(cut) + ")";
  // The label before and the newline after make this a match of the whole subject line, so an
  // extra or repeated caption fails as well.
  EXPECT_NE(info->find("Subject:         " + subject + "\n"), std::string::npos) << *info;
}

TEST(JobPdfTool, WorkOrderWithoutCarpet) {
  PLYFOLD_NEED_POPPLER();
  // "Page 1 of 2" among the texts fixes the length: a work order page and a room plan, with no
  // seam or cut plan after them.
  expect_sound_document(
      "front_hall_no_carpet.json", "jobpdf_no_carpet", "Plyfold Pro printout Okafor, front hall",
      "Work order, Room plan (Scale ", "), no carpet",
      {"Work order, page 1", "Room plan, page 2", "Page 1 of 2", "Printed 06-03-2025.", "Rooms, SF",
       "Total", "Hard surface", "Kitchen", "Bath", "Notes for the installer", "Thresholds",
       "Room details", "Job notes: Call before 9. Dog in the yard."});
}

TEST(JobPdfTool, WorkOrderWithOneCarpet) {
  PLYFOLD_NEED_POPPLER();
  expect_sound_document("front_hall_carpet.json", "jobpdf_one_carpet",
                        "Plyfold Pro printout Okafor, front hall", "Work order, Room plan (Scale ",
                        ")",
                        {"Work order, page 1", "Roll to cut", "Cuts, in roll order",
                         "Seam plan, page 3", "Pieces", "Cut plan, page 4", "Living", "Hall"});
  expect_captions_in_subject("jobpdf_one_carpet", 1);
}

TEST(JobPdfTool, WorkOrderWithTwoRolls) {
  PLYFOLD_NEED_POPPLER();
  // The seam and cut plan titles are looked for without their numbers, so this test doesn't depend
  // on how many pages come before them.
  expect_sound_document("three_rooms_two_rolls.json", "jobpdf_two_rolls",
                        "Plyfold Pro printout Lindqvist, three rooms",
                        "Work order, Room plan (Scale ", ")",
                        {"Work order, page 1", "Seam plan, page", "Pieces", "Cut plan, page",
                         "Plush", "Berber", "Den"});
  expect_captions_in_subject("jobpdf_two_rolls", 2);
}

TEST(JobPdfTool, MeasureSheetIsTheLastPage) {
  PLYFOLD_NEED_POPPLER();
  // One flat colour, three bytes a pixel: 300 * 400 * 3 = 360,000 bytes.
  std::vector<std::uint8_t> rgb(300 * 400 * 3, 200);
  const auto jpeg = picture::encode_jpeg(300, 400, rgb, 80);
  ASSERT_TRUE(jpeg.has_value());
  const std::string photo = out_path("jobpdf_sheet.jpg");
  // The stream is a temporary, destroyed at the end of this statement, so the photo is closed on
  // disk before the tool reads it.
  std::ofstream(photo, std::ios::binary)
      .write(reinterpret_cast<const char*>(jpeg->data()),
             static_cast<std::streamsize>(jpeg->size()));
  const std::string pdf = out_path("jobpdf_with_sheet.pdf");
  const JobPdfRun made =
      run({fixture("front_hall_no_carpet.json"), pdf, "--sheet", photo, "--printed", "2025-06-03"});
  ASSERT_EQ(made.exit_code, 0) << made.error;
  const auto info = test::run_tool({"pdfinfo", pdf});
  ASSERT_TRUE(info.has_value());
  EXPECT_NE(info->find("), no carpet, Measure sheet\n"), std::string::npos) << *info;
  // The title is looked for on the last page alone and with that page's number, which shows that
  // the sheet closes the document.
  const std::string last = std::to_string(page_count(*info));
  const auto text = test::run_tool({"pdftotext", "-f", last, "-l", last, pdf, "-"});
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("Measure sheet, page " + last), std::string::npos) << *text;
  const auto images = test::run_tool({"pdfimages", "-list", pdf});
  ASSERT_TRUE(images.has_value());
  // pdfimages names each image's encoding, so this shows that the document holds JPEG data and not
  // unpacked pixels.
  EXPECT_NE(images->find("jpeg"), std::string::npos) << *images;
}

TEST(JobPdfTool, RoomPlanOnlyOfACarpetJob) {
  PLYFOLD_NEED_POPPLER();
  const std::string pdf = out_path("jobpdf_room_plan.pdf");
  // The job has carpet and would otherwise print a work order, so its absence below comes from the
  // flag.
  const JobPdfRun made =
      run({fixture("front_hall_carpet.json"), pdf, "--room-plan-only", "--printed", "2025-06-03"});
  ASSERT_EQ(made.exit_code, 0) << made.error;
  const auto info = test::run_tool({"pdfinfo", pdf});
  ASSERT_TRUE(info.has_value());
  EXPECT_NE(info->find("Title:           Plyfold Pro room plan Okafor, front hall\n"),
            std::string::npos)
      << *info;
  const auto text = test::run_tool({"pdftotext", "-layout", pdf, "-"});
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->find("Work order"), std::string::npos) << *text;
  EXPECT_NE(text->find("Room plan, page 1"), std::string::npos) << *text;
  EXPECT_TRUE(test::render_page(pdf, 1).has_value());
}

// The README's command, as a reader types it with a job and a date of
// their own, prints a work order.
TEST(JobPdfTool, TheReadmesCommandPrints) {
  std::ifstream readme(std::string(PLYFOLD_TEST_DATA) + "/../../README.md");
  ASSERT_TRUE(readme);
  std::string line;
  std::string command;
  // Stops at the first line that holds the command; later examples in the README aren't run.
  while (command.empty() && std::getline(readme, line)) {
    const std::size_t at = line.find("`build/test/jobpdf ");
    if (at == std::string::npos) continue;
    const std::size_t end = line.find('`', at + 1);
    // The text between the two backticks: with the first at 4 and the second at 60, 55 characters
    // from 5. When the line has no second backtick, the rest of the line is taken.
    command = line.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
  }
  ASSERT_FALSE(command.empty()) << "no jobpdf command in the README";
  std::vector<std::string> args;
  std::istringstream words(command);
  std::string word;
  words >> word;  // the program
  while (words >> word) {
    // Placeholders are replaced after the split, so a path with a space in it stays one argument.
    // Words other than these three go to the tool as the README has them, so a new placeholder
    // there needs a line here.
    if (word == "<job.json>") word = fixture("front_hall_carpet.json");
    if (word == "<out.pdf>") word = out_path("jobpdf_readme.pdf");
    if (word == "YYYY-MM-DD") word = "2025-06-03";
    args.push_back(word);
  }
  const JobPdfRun made = run(args);
  EXPECT_EQ(made.exit_code, 0) << command << "\n" << made.error;
  EXPECT_EQ(made.error, "");
}

TEST(JobPdfTool, RefusalsAndUsage) {
  const std::string pdf = out_path("jobpdf_refused.pdf");
  const struct {
    std::vector<std::string> args;
    // 2 goes with a command line the tool doesn't accept: no date, a date that isn't year first,
    // no output path, an unknown flag. 1 goes with well-formed arguments whose job file isn't
    // there.
    int code;
    std::string error_start;
  } cases[] = {
      {{fixture("front_hall_no_carpet.json"), pdf}, 2, "usage: jobpdf"},
      {{fixture("front_hall_no_carpet.json"), pdf, "--printed", "06-03-2025"}, 2, "usage: jobpdf"},
      {{fixture("front_hall_no_carpet.json"), "--printed", "2025-06-03"}, 2, "usage: jobpdf"},
      {{fixture("front_hall_no_carpet.json"), pdf, "--bogus", "--printed", "2025-06-03"},
       2,
       "usage: jobpdf"},
      {{fixture("missing.json"), pdf, "--printed", "2025-06-03"}, 1, "jobpdf: "},
  };
  for (const auto& c : cases) {
    const JobPdfRun r = run(c.args);
    EXPECT_EQ(r.exit_code, c.code) << r.error;
    EXPECT_TRUE(r.error.starts_with(c.error_start)) << r.error;
    EXPECT_TRUE(r.error.ends_with("\n")) << r.error;
  }
}

}  // namespace
}  // namespace plyfold::tools
