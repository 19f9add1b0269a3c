#include "app/store/work/measure_sheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "app/os/fake_bin.hpp"
#include "app/os/faulty_file_ops.hpp"
#include "app/os/held_by_child.hpp"
#include "app/os/temp_folder.hpp"
#include "app/store/files/picture_bytes.hpp"
#include "app/store/files/sheet_path.hpp"

namespace plyfold::app::store {
namespace {

using os::testing::FakeBin;
using os::testing::file_bytes;
using os::testing::Op;
using os::testing::put_file;
using os::testing::TempFolder;
using std::filesystem::path;
using testing::jpeg_bytes;
using testing::png_bytes;

const std::string job_stem = "2026-10-02_main-floor";

// The sheet's name is the job's stem, "_sheet" and the picture's ending in small letters, so
// Plan.JPEG gives .jpeg. A picture without an ending gets .jpg, and a job path without a folder
// gives a sheet path without one.
TEST(MeasureSheet, Names) {
  EXPECT_EQ(measure_sheet_path_for("/j/" + job_stem + ".json", "/p/Plan.JPEG"),
            "/j/" + job_stem + "_sheet.jpeg");
  EXPECT_EQ(measure_sheet_path_for("/j/a.json", "/p/scan"), "/j/a_sheet.jpg");
  EXPECT_EQ(measure_sheet_path_for("a.json", "x.png"), "a_sheet.png");
}

TEST(MeasureSheet, ThePictureCheck) {
  TempFolder t;
  const std::string png = png_bytes();
  const std::string jpeg = jpeg_bytes();
  // `want` is the refusal shown to the user; no value means the picture is accepted.
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> want;
  };
  // The ending is judged first, so plan.gif is refused although its bytes are a good PNG. Then the
  // bytes must be of the kind the ending names: a JPEG called plan2.png counts as unreadable.
  // cut.png keeps the start of a real PNG, so looking at the first bytes alone wouldn't catch it.
  const Case cases[] = {
      {"plan.png", png, std::nullopt},
      {"plan.PNG", png, std::nullopt},
      {"plan.jpg", jpeg, std::nullopt},
      {"plan.JPEG", jpeg, std::nullopt},
      {"plan.gif", png,
       "plan.gif isn't a JPG or PNG, so it can't be the measure sheet. Nothing changed."},
      {"plan", png, "plan isn't a JPG or PNG, so it can't be the measure sheet. Nothing changed."},
      {"plan2.png", jpeg,
       "plan2.png can't be read as a JPG or PNG: it may be damaged. Nothing changed."},
      {"plan3.jpg", png,
       "plan3.jpg can't be read as a JPG or PNG: it may be damaged. Nothing changed."},
      {"cut.png", png.substr(0, png.size() / 2),
       "cut.png can't be read as a JPG or PNG: it may be damaged. Nothing changed."},
      {"empty.jpg", "",
       "empty.jpg can't be read as a JPG or PNG: it may be damaged. Nothing changed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put_file(t / c.name, c.bytes);
    EXPECT_EQ(check_sheet_picture(t / c.name), c.want);
  }
  // A file that isn't there gets the same words as a damaged one, not an error of its own.
  EXPECT_EQ(check_sheet_picture(t / "missing.png"),
            "missing.png can't be read as a JPG or PNG: it may be damaged. Nothing changed.");
}

// The pictures lie in a folder of their own, so the jobs folder holds just the job until a test
// adds a sheet, and its listing shows exactly what a call left behind.
class SheetBeside : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(t / "jobs");
    std::filesystem::create_directories(t / "pics");
    put_file(job(), "{}");
    put_file(t / "pics" / "plan.jpg", jpeg_bytes());
    put_file(t / "pics" / "plan.png", png_bytes(5, 5));
  }
  path job() const { return t / "jobs" / (job_stem + ".json"); }
  path sheet(const char* ext) const { return t / "jobs" / (job_stem + "_sheet." + ext); }
  std::vector<std::string> left() const { return os::testing::sorted_names(t / "jobs"); }
  TempFolder t;
  // Built from `t`, so it must stay declared after it: members are set up in the order they are
  // declared.
  FakeBin bin{t / "bin"};
};

TEST_F(SheetBeside, APictureBecomesTheSheet) {
  // No sheet yet.
  const auto first = put_measure_sheet_beside_job(job(), t / "pics" / "plan.png", bin);
  ASSERT_TRUE(first.has_value()) << first.error();
  EXPECT_EQ(first->sheet, sheet("png"));
  EXPECT_TRUE(first->old_sheets.empty());
  EXPECT_EQ(sheet_put_text("plan.png", *first),
            "plan.png is this job's measure sheet now (a copy, beside the job).");
  // The sheet has the picture's own bytes; it is copied, not encoded again.
  EXPECT_EQ(file_bytes(sheet("png")), png_bytes(5, 5));
  // A JPG in place of the PNG: the PNG goes to the Trash.
  const auto second = put_measure_sheet_beside_job(job(), t / "pics" / "plan.jpg", bin);
  ASSERT_TRUE(second.has_value()) << second.error();
  EXPECT_EQ(second->old_sheets, std::vector{sheet("png")});
  EXPECT_EQ(second->check, BinCheck::kept());
  EXPECT_EQ(sheet_put_text("plan.jpg", *second),
            "plan.jpg is this job's measure sheet now. The one it had is in the Trash.");
  EXPECT_EQ(left(), (std::vector<std::string>{job_stem + ".json", job_stem + "_sheet.jpg"}));
  EXPECT_TRUE(bin.holds(job_stem + "_sheet.png"));
  // The picture itself stays where it was.
  EXPECT_TRUE(std::filesystem::exists(t / "pics" / "plan.jpg"));
}

TEST_F(SheetBeside, TheSameSheetThroughALinkChangesNothing) {
  put_file(sheet("png"), png_bytes());
  // The link has another path but leads to the sheet itself. Treated as a new picture, it would
  // have its own source moved to the Trash as the old sheet, so the two must be compared as files
  // and not by name.
  std::filesystem::create_symlink(sheet("png"), t / "pics" / "link.png");
  const auto put = put_measure_sheet_beside_job(job(), t / "pics" / "link.png", bin);
  EXPECT_EQ(put.error(), "That image is this job's measure sheet already. Nothing changed.");
  EXPECT_TRUE(bin.calls.empty());
  EXPECT_EQ(left(), (std::vector<std::string>{job_stem + ".json", job_stem + "_sheet.png"}));
}

TEST_F(SheetBeside, TheNewSheetIsOnTheDiskBeforeTheOldOneLeaves) {
  put_file(sheet("png"), png_bytes());
  os::testing::FaultyFileOps ops;
  ops.before(Op::flush_file, 1, [&] { bin.calls.push_back("fsync temp"); });
  ops.before(Op::fsync_folder, 1, [&] { bin.calls.push_back("fsync folder"); });
  ASSERT_TRUE(put_measure_sheet_beside_job(job(), t / "pics" / "plan.jpg", bin, ops).has_value());
  // Checked first because the next line copies three items from the start and would run past the
  // end of a shorter list. More calls may follow the move.
  ASSERT_GE(bin.calls.size(), 3u);
  // The copy's bytes and its name in the folder are flushed before the old sheet moves. In another
  // order a power cut could leave the job with neither sheet.
  EXPECT_EQ(std::vector<std::string>(bin.calls.begin(), bin.calls.begin() + 3),
            (std::vector<std::string>{"fsync temp", "fsync folder", "move"}));
}

TEST_F(SheetBeside, EachFailingStep) {
  const std::string jpg_sheet = job_stem + "_sheet.jpg";
  const std::string png_sheet = job_stem + "_sheet.png";
  const std::string jpeg_sheet = job_stem + "_sheet.jpeg";
  struct Case {
    const char* name;
    std::vector<std::string> sheets;  // the job's sheets before
    const char* picture;
    // Sets up the step that is to fail. It is null where the picture itself is what gets refused.
    std::function<void(FakeBin&, os::testing::FaultyFileOps&)> arrange;
    std::string want;
    std::vector<std::string> left;
  };
  // The cases follow the order of the steps. Up to the move a failure changes nothing. Once moving
  // has begun, the message must say which sheets went and which stayed. When the rename fails, the
  // old sheet is already in the Trash, so the job is left with none.
  const Case cases[] = {
      {"the check",
       {png_sheet},
       "plan.gif",
       nullptr,
       "plan.gif isn't a JPG or PNG, so it can't be the measure sheet. Nothing changed.",
       {job_stem + ".json", png_sheet}},
      {"the copy",
       {png_sheet},
       "plan.jpg",
       [](FakeBin&, auto& ops) { ops.fail(Op::create_new_file, 1, ENOSPC); },
       "The image didn't copy beside the job (No space left on device). Nothing changed.",
       {job_stem + ".json", png_sheet}},
      {"refused before moving",
       {png_sheet},
       "plan.jpg",
       [](FakeBin& f, auto&) { f.lose_all = true; },
       "The measure sheet it has couldn't go to the Trash (this folder's Trash is off or missing, "
       "and the system would delete it for good), so it stays. Nothing changed.",
       {job_stem + ".json", png_sheet}},
      {"partly moved",
       {png_sheet, jpeg_sheet},
       "plan.jpg",
       [&](FakeBin& f, auto&) { f.refuse.insert(jpeg_sheet); },
       "plan.jpg wasn't put in: the measure sheet it has went to the Trash only part way (this "
       "computer doesn't allow it there). " +
           png_sheet + " is in the Trash. " + jpeg_sheet +
           " stayed beside the job: it's this job's measure sheet now.",
       {job_stem + ".json", jpeg_sheet}},
      {"partly moved, two still there",
       {png_sheet, jpeg_sheet, jpg_sheet},
       "plan.jpg",
       [&](FakeBin& f, auto&) {
         // One of the two that stay is named _sheet.jpg, just as the new sheet would be. The work
         // must stop before the rename, which would write over a sheet the Trash didn't take.
         f.refuse = {jpeg_sheet, jpg_sheet};
       },
       "plan.jpg wasn't put in: the measure sheet it has went to the Trash only part way (this "
       "computer doesn't allow it there). " +
           png_sheet + " is in the Trash. " + jpeg_sheet + " and " + jpg_sheet +
           " stayed beside the job: one of them is this job's measure sheet now.",
       {job_stem + ".json", jpeg_sheet, jpg_sheet}},
      {"all moved, then an error",
       {png_sheet},
       "plan.jpg",
       [](FakeBin& f, auto&) { f.fail_after = EIO; },
       "plan.jpg wasn't put in: the Trash took the measure sheet it had, then said no (the system "
       "said no (Input/output error)). " +
           png_sheet + " is in the Trash. This job has no measure sheet now: choose one again.",
       {job_stem + ".json"}},
      {"the rename",
       {png_sheet},
       "plan.jpg",
       [](FakeBin&, auto& ops) { ops.fail(Op::rename_over, 1, EACCES); },
       "The new measure sheet didn't take its place beside the job (Permission denied). The one "
       "it had is in the Trash.",
       {job_stem + ".json"}},
      {"the rename, no sheet before",
       {},
       "plan.jpg",
       [](FakeBin&, auto& ops) { ops.fail(Op::rename_over, 1, EIO); },
       "The new measure sheet didn't take its place beside the job (Input/output error). Nothing "
       "changed.",
       {job_stem + ".json"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a folder and a Trash of its own, since the cases leave different files
    // behind.
    TempFolder fresh;
    std::filesystem::create_directories(fresh / "jobs");
    put_file(fresh / "jobs" / (job_stem + ".json"), "{}");
    for (const std::string& s : c.sheets) put_file(fresh / "jobs" / s, png_bytes());
    put_file(fresh / "plan.jpg", jpeg_bytes());
    put_file(fresh / "plan.gif", png_bytes());
    FakeBin f{fresh / "bin"};
    os::testing::FaultyFileOps ops;
    // An empty std::function throws when called, so the case without a setup has to be skipped
    // here.
    if (c.arrange) c.arrange(f, ops);
    const auto put = put_measure_sheet_beside_job(fresh / "jobs" / (job_stem + ".json"),
                                                  fresh / c.picture, f, ops);
    ASSERT_FALSE(put.has_value());
    EXPECT_EQ(put.error(), c.want);
    std::vector<std::string> now;
    for (const auto& e : std::filesystem::directory_iterator(fresh / "jobs")) {
      now.push_back(e.path().filename().native());
    }
    // A folder is walked in no fixed order, so the names are sorted before comparing.
    std::sort(now.begin(), now.end());
    // The whole folder is compared, so a temporary copy left behind after a failure would show
    // here too.
    EXPECT_EQ(now, c.left);
  }
}

TEST_F(SheetBeside, TakingTheSheetOff) {
  EXPECT_EQ(take_measure_sheet_off_job(job(), bin).error(),
            "This job has no measure sheet to remove.");
  put_file(sheet("png"), png_bytes());
  // A job can have several sheets with different endings. Taking the sheet off moves every one of
  // them, and the result lists them sorted by name.
  put_file(sheet("jpg"), jpeg_bytes());
  const auto off = take_measure_sheet_off_job(job(), bin);
  ASSERT_TRUE(off.has_value()) << off.error();
  EXPECT_EQ(off->sheets, (std::vector{sheet("jpg"), sheet("png")}));
  EXPECT_EQ(
      measure_sheet_off_note(off->check),
      "The measure sheet is off this job. It's in the Trash: you can put it back from there.");
  EXPECT_EQ(left(), std::vector<std::string>{job_stem + ".json"});
  // The reason is passed as a sentence, "why.", and stands in the brackets without its full stop.
  EXPECT_EQ(measure_sheet_off_note(BinCheck::not_read("why.")),
            "The measure sheet is off this job. It was moved, but the Trash couldn't be read after "
            "the move (why), so it wasn't checked that the system kept it there.");
}

TEST_F(SheetBeside, TakingOffWithOneHeldOpenMovesNothing) {
  put_file(sheet("png"), png_bytes());
  put_file(sheet("jpg"), jpeg_bytes());
  // Another process has the PNG open for as long as this object lives. The JPG is free, yet it
  // stays too: the sheets are checked before the first one moves.
  const os::testing::HeldByChild child(sheet("png"));
  // If the child hadn't started, nothing would hold the file and the move would simply succeed.
  ASSERT_TRUE(child.started());
  EXPECT_EQ(take_measure_sheet_off_job(job(), bin).error(),
            "The measure sheet couldn't go to the Trash (another program has " + job_stem +
                "_sheet.png open), so it stays. Nothing changed.");
  // The job and its two sheets.
  EXPECT_EQ(left().size(), 3u);
}

TEST_F(SheetBeside, TakingOffOnANetworkDrive) {
  put_file(sheet("png"), png_bytes());
  // "//" before a local path still names it here, but reads as another
  // computer's path.
  const path network = "/" + job().native();
  EXPECT_EQ(take_measure_sheet_off_job(network, bin).error(),
            "The measure sheet couldn't go to the Trash (the jobs folder is on a network drive, "
            "which has no Trash), so it stays. Nothing changed.");
  EXPECT_EQ(left().size(), 2u);
}

TEST_F(SheetBeside, TakingOffPartly) {
  put_file(sheet("png"), png_bytes());
  put_file(sheet("jpg"), jpeg_bytes());
  // This refusal comes during the move itself, unlike a file held open, so the JPG has already
  // gone when the PNG is turned down.
  bin.refuse.insert(sheet("png").filename());
  EXPECT_EQ(take_measure_sheet_off_job(job(), bin).error(),
            "The measure sheet is only partly off this job: " + job_stem +
                "_sheet.png couldn't go to the Trash (this computer doesn't allow it there), so it "
                "stays beside the job as its measure sheet. " +
                job_stem + "_sheet.jpg is in the Trash.");
  FakeBin after{t / "bin2"};
  // The Trash takes the file and reports an error afterwards. Only the PNG is left from the step
  // before, so the job ends with no sheet, and the message says so in spite of the error.
  after.fail_after = EIO;
  EXPECT_EQ(take_measure_sheet_off_job(job(), after).error(),
            "The measure sheet is off this job, though the Trash said no after taking it (the "
            "system said no (Input/output error)). " +
                job_stem + "_sheet.png is in the Trash.");
  put_file(sheet("jpeg"), jpeg_bytes());
  put_file(sheet("jpg"), jpeg_bytes());
  put_file(sheet("png"), png_bytes());
  FakeBin two_stay{t / "bin3"};
  two_stay.refuse = {sheet("jpeg").filename(), sheet("png").filename()};
  EXPECT_EQ(take_measure_sheet_off_job(job(), two_stay).error(),
            "The measure sheet is only partly off this job: " + job_stem + "_sheet.jpeg and " +
                job_stem +
                "_sheet.png couldn't go to the Trash (this computer doesn't allow it there), so "
                "they stay beside the job as its measure sheet. " +
                job_stem + "_sheet.jpg is in the Trash.");
  EXPECT_EQ(left(), (std::vector<std::string>{job_stem + ".json", job_stem + "_sheet.jpeg",
                                              job_stem + "_sheet.png"}));
}

}  // namespace
}  // namespace plyfold::app::store
