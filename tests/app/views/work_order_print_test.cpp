/*
 * Writes a job's work order as a PDF, either to keep or into a per-user temporary folder for the
 * viewer, and checks the files and the message left on the screen. The PrintStep fixture passes
 * file operations and environment through the seams, so a failed write or another TMPDIR can be
 * played without touching the real system. Its tests call open() first, then save or print, then
 * read the message, the files and the paths the viewer got. The plain tests cover the path,
 * message and key helpers by themselves.
 */
#include "app/views/work_order_print.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/os/faulty_file_ops.hpp"
#include "app/os/temp_folder.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/views/sheet_key.hpp"
#include "app/views/work_order_document.hpp"
#include "job/file/records/file.hpp"

namespace plyfold::app::views {
namespace {

namespace fs = std::filesystem;
using os::testing::FaultyFileOps;
using os::testing::file_bytes;
using os::testing::Op;
using os::testing::put_file_making_folders;

job::Job fixture_job() {
  std::ifstream in(std::string(PLYFOLD_TEST_DATA) + "/pdf/front_hall_no_carpet.json");
  std::ostringstream text;
  text << in.rdbuf();
  auto job = job::read_job_text(text.str());
  EXPECT_TRUE(job.has_value());
  return job.value_or(job::Job{});
}

// A job screen over the fixture job, its file at `path`; the viewer only
// records what it was asked to open.
class PrintStep : public ::testing::Test {
 protected:
  // Starts from a fresh screen, so a test that opens several jobs in turn sees no message or offer
  // left by the one before. The list of opened paths is kept.
  void open(const fs::path& path, job::Job job = fixture_job()) {
    js = screen::JobScreen{};
    js.editor = screen::editor_from_job(job, job::Settings{}).editor;
    js.file_path = path.string();
    js.jobs_folder = tmp / "jobs";
    js.shell.open_file = [this](const fs::path& p) -> std::optional<std::string> {
      opened.push_back(p);
      return viewer_fails ? std::optional<std::string>("exit code: 1") : std::nullopt;
    };
    seams.ops = &ops;
    // TMPDIR goes into the seams' environment, not the process's, so the print folder ends up
    // under this test's own temp folder.
    seams.env.values["TMPDIR"] = (tmp / "temp").string();
    fs::create_directories(tmp / "temp");
  }
  bool is_pdf(const fs::path& p) const { return file_bytes(p).value_or("").starts_with("%PDF-"); }

  os::testing::TempFolder tmp;
  FaultyFileOps ops;
  PrintSeams seams;
  screen::JobScreen js;
  std::vector<fs::path> opened;
  bool viewer_fails = false;
};

TEST(JobPdfPath, TakesThePdfExtensionAndSendsTestJobsToTheJobsFolder) {
  // The test data folder is known by its name, in either of the spellings here and also from
  // further down: testdata/deep/x.json still goes to /j/x.pdf. A name with no extension gains one,
  // and a job with no folder gives a bare file name.
  struct Case {
    std::string file, jobs_folder, expected;
  } cases[] = {
      {"/home/a/jobs/smith.json", "/j", "/home/a/jobs/smith.pdf"},
      {"/home/a/jobs/smith", "/j", "/home/a/jobs/smith.pdf"},
      {"/home/a/TestData/smith.json", "/j", "/j/smith.pdf"},
      {"/home/a/testdata/deep/x.json", "/j", "/j/x.pdf"},
      {"smith.json", "", "smith.pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    screen::JobScreen js;
    js.file_path = c.file;
    js.jobs_folder = c.jobs_folder;
    EXPECT_EQ(job_pdf_path(js, os::Env{}), fs::path(c.expected));
  }
}

TEST(SavedPdfText, SaysWhereThePdfWent) {
  EXPECT_EQ(saved_pdf_text("/a/b/smith.pdf", "/a/b/smith.json"),
            "Saved smith.pdf, next to the job.");
  // The doubled slash names the same folder, so the folders can't be compared as plain text.
  EXPECT_EQ(saved_pdf_text("/a//b/smith.pdf", "/a/b/smith.json"),
            "Saved smith.pdf, next to the job.");
  EXPECT_EQ(saved_pdf_text("smith.pdf", "smith.json"), "Saved smith.pdf, next to the job.");
  EXPECT_EQ(saved_pdf_text("/jobs/smith.pdf", "/a/TestData/smith.json"),
            "Saved smith.pdf in the jobs folder.");
}

TEST(SheetKey, MatchesOnlyWithKnownEqualMetadata) {
  const FileStamp stamp{1, 2, 3, 4, 5, 6};
  const SheetPageKey known{"/s.jpg", stamp, 1, 100};
  SheetPageKey other_turn = known;
  other_turn.turns = 2;
  SheetPageKey replaced = known;  // the same size and time, another file
  // With the rest of the stamp equal, a differing inode alone has to break the match.
  replaced.modified->inode = 7;
  SheetPageKey unknown = known;
  unknown.modified.reset();
  SheetPageKey no_size = known;
  no_size.size.reset();
  EXPECT_TRUE(sheet_key_matches(known, known));
  EXPECT_FALSE(sheet_key_matches(known, other_turn));
  EXPECT_FALSE(sheet_key_matches(known, replaced));
  // These keys don't match even themselves: an unknown stamp or size gives no proof that the file
  // is still the same one.
  EXPECT_FALSE(sheet_key_matches(unknown, unknown));
  EXPECT_FALSE(sheet_key_matches(no_size, no_size));
}

TEST_F(PrintStep, SaveWritesThePdfBesideTheJobAndOffersIt) {
  open(tmp / "smith.json");
  save_work_order_pdf(js, seams);
  EXPECT_EQ(js.message_text, "Saved smith.pdf, next to the job.");
  EXPECT_FALSE(js.message_stays);
  EXPECT_TRUE(is_pdf(tmp / "smith.pdf"));
  EXPECT_EQ(js.pending_message_file, tmp / "smith.pdf");
  // Saving again replaces it, and keeps no spare.
  save_work_order_pdf(js, seams);
  EXPECT_TRUE(is_pdf(tmp / "smith.pdf"));
  EXPECT_FALSE(fs::exists(tmp / "smith.pdf.bak"));
}

TEST_F(PrintStep, ATestJobSavesIntoTheJobsFolder) {
  open(tmp / "TestData" / "smith.json");
  save_work_order_pdf(js, seams);
  EXPECT_EQ(js.message_text, "Saved smith.pdf in the jobs folder.");
  EXPECT_TRUE(is_pdf(tmp / "jobs" / "smith.pdf"));
  EXPECT_FALSE(fs::exists(tmp / "TestData" / "smith.pdf"));
}

TEST_F(PrintStep, AFailedWriteLeavesTheOldPdfWhole) {
  open(tmp / "smith.json");
  put_file_making_folders(tmp / "smith.pdf", "%PDF-old");
  // The write fails with ENOSPC, as on a full disk.
  ops.fail(Op::write_all_bytes, 1, ENOSPC);
  save_work_order_pdf(js, seams);
  EXPECT_EQ(js.message_text, std::string(save_not_written_text));
  EXPECT_TRUE(js.message_stays);
  // The exact bytes are compared because is_pdf couldn't tell old from new: both start with the
  // same five.
  EXPECT_EQ(file_bytes(tmp / "smith.pdf"), "%PDF-old");
}

TEST_F(PrintStep, PrintWritesIntoThePrivateFolderAndOpensTheViewer) {
  open(tmp / "smith.json");
  print_work_order(js, seams);
  const fs::path folder = tmp / "temp" / ("plyfold-" + std::to_string(::getuid()));
  ASSERT_EQ(opened, std::vector<fs::path>{folder / "smith.pdf"});
  EXPECT_TRUE(is_pdf(folder / "smith.pdf"));
  // lstat describes the name itself and doesn't follow a link, so the mode checked below belongs
  // to the folder: 0700, open to its owner alone.
  struct stat st {};
  ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(js.message_text, std::string(printed_text));
  EXPECT_FALSE(js.message_stays);
  EXPECT_FALSE(fs::exists(tmp / "smith.pdf"));
}

TEST_F(PrintStep, APlantedLinkForThePrintFolderIsRefused) {
  open(tmp / "smith.json");
  fs::create_directories(tmp / "elsewhere");
  // The link stands under the very name the print would use. It isn't followed: the folder behind
  // it stays empty and the viewer isn't asked.
  fs::create_directory_symlink(tmp / "elsewhere",
                               tmp / "temp" / ("plyfold-" + std::to_string(::getuid())));
  print_work_order(js, seams);
  EXPECT_EQ(js.message_text, std::string(print_not_written_text));
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(fs::is_empty(tmp / "elsewhere"));
}

TEST_F(PrintStep, AViewerThatDoesNotStartIsSaid) {
  open(tmp / "smith.json");
  viewer_fails = true;
  print_work_order(js, seams);
  EXPECT_EQ(js.message_text, std::string(viewer_failed_text));
}

TEST_F(PrintStep, AJobThatDidNotOpenHasNothingToPrint) {
  open(tmp / "smith.json");
  // The path and folders stay as they were, so the lost editor alone brings on both messages.
  js.editor.reset();
  print_work_order(js, seams);
  EXPECT_EQ(js.message_text, "Nothing to print: the job doesn't solve, so there's no plan.");
  save_work_order_pdf(js, seams);
  EXPECT_EQ(js.message_text, "No PDF: the job doesn't solve, so there's no plan.");
  EXPECT_TRUE(opened.empty());
}

TEST_F(PrintStep, AQuotedJobNotHandedOffIsOfferedTheMark) {
  // A mark of blanks is no mark.
  struct Case {
    // An offer needs a real quoted mark and no real handed-off mark: three blanks for handed off
    // still bring the offer, two blanks for quoted don't.
    std::optional<std::string> quoted, handed_off;
    bool offered;
  } cases[] = {{"2026-12-01", std::nullopt, true},
               {"2026-12-01", "2026-12-02", false},
               {std::nullopt, std::nullopt, false},
               {"2026-12-01", "   ", true},
               {"  ", std::nullopt, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quoted.value_or("-") + "/" + c.handed_off.value_or("-"));
    job::Job job = fixture_job();
    job.quoted = c.quoted;
    job.handed_off = c.handed_off;
    open(tmp / "smith.json", job);
    save_work_order_pdf(js, seams);
    EXPECT_EQ(js.pending_step_mark.has_value(), c.offered);
    if (c.offered) {
      EXPECT_EQ(*js.pending_step_mark, (screen::StepMarkOffer{1, 1}));
    }
  }
}

TEST_F(PrintStep, AMissingSheetIsLeftOutAndSaid) {
  open(tmp / "smith.json");
  js.measure_sheet_page = true;
  // Nothing creates this file. The print still goes through, and the note on the left-out sheet
  // makes the message stay where a plain one wouldn't.
  js.sheet.path = (tmp / "gone.jpg");
  print_work_order(js, seams);
  EXPECT_EQ(js.message_text,
            std::string(printed_text) +
                " The measure sheet is left out of the pages: gone.jpg can't be read now. It may "
                "have been moved or damaged: Replace it on the View tab.");
  EXPECT_TRUE(js.message_stays);
  ASSERT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace plyfold::app::views
