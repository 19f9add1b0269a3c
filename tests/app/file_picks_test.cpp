/*
 * Runs the app's file, picture and folder picks through whole frames, with the functions that
 * start them replaced on the App. The first fixture uses the picker the app draws itself, and
 * clicks and types in it. The second hands out picks whose channels the test keeps, so an answer
 * written to a channel reaches the app in the next frame. A pick starts from a button, from a
 * direct call, or from a value put in the job screen's requests. The checks then read the App's
 * waiting pick and its purpose, the message shown, and the files on disk.
 */
#include "app/home_host/file_picks.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "app/app_frame.hpp"
#include "app/home_host/open_job.hpp"
#include "app/store/files/picture_bytes.hpp"
#include "app/store/work/measure_sheet.hpp"
#include "app_harness.hpp"
#include "os/fake_bin.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;
using ui::AccessRole;

class FilePicks : public AppTest {
 protected:
  void SetUp() override {
    // The count is raised here, where a pick really starts, so an ask the app ignores leaves it
    // unchanged.
    app.start_job_pick = [this](App& a) {
      ++starts;
      ui::PickerPlaces places{temp.path(), a.jobs_folder, temp.path(), temp.path()};
      return ui::pick_job_file(a.file_picker, places);
    };
  }
  // The return type is deduced, so this has to stay above the methods that call it. Clicks and
  // keys take the same function, which sends them through app_update like a plain frame.
  auto body() {
    return [this](ui::FrameContext& ctx) { app_update(app, ctx); };
  }
  // Several frames, because what one frame asks for may only show or be taken in a later one.
  void frames(int n = 4) {
    for (int i = 0; i < n; ++i) ui.frame(body());
  }
  // A fatal ASSERT can't be used in a method that returns a value, so a node that isn't found
  // fails softly and gives an empty rectangle.
  ui::Rect node(AccessRole role, std::string_view label) const {
    const ui::AccessNode* n = ui.ctx.find_node(role, label);
    EXPECT_NE(n, nullptr) << label;
    return n ? n->rect : ui::Rect{};
  }
  int starts = 0;
};

// Walks the whole way: button, drawn picker, typed path, job screen. The file lies in a folder of
// its own, so only the typed path can lead to it.
TEST_F(FilePicks, OpenPicksAJobFileAnywhereAndOpensIt) {
  const fs::path elsewhere = temp.path() / "elsewhere" / "2026-02-03_Okafor.json";
  os::testing::put_file_making_folders(elsewhere, job_text("Okafor"));
  frames();
  ui.click(node(AccessRole::button, "Open..."), body());
  frames();
  ASSERT_TRUE(app.file_picker);
  EXPECT_NE(ui.ctx.find_node(AccessRole::heading, "Open a job"), nullptr);
  // Clicking Open... again while it shows starts nothing.
  ask_for_job_file(app);
  EXPECT_EQ(starts, 1);

  ui.click(node(AccessRole::text_field, "Type a path"), body());
  // Ctrl+A selects what the field already holds, so the typed path replaces it instead of being
  // joined to it.
  ui.key(ui::Key::a, ui::ctrl_mod, body());
  ui.type(elsewhere.string(), body());
  ui.key(ui::Key::enter, body());
  frames();
  // The drawn picker and the waiting pick are separate state, and both have to end before another
  // pick can start.
  EXPECT_FALSE(app.file_picker);
  EXPECT_FALSE(app.pending_job_pick);
  ASSERT_EQ(app.screen, Screen::Job);
  ASSERT_TRUE(app.job_screen);
  EXPECT_EQ(app.job_screen->file_path, elsewhere);
}

// The second ask comes with no frame in between, so the cancel must already have cleared
// everything that holds back a new pick: starts goes from 1 to 2.
TEST_F(FilePicks, ACancelOpensNothingAndANewPickCanStartAtOnce) {
  frames();
  ask_for_job_file(app);
  frames();
  ASSERT_TRUE(app.file_picker);
  ui.click(node(AccessRole::button, "Cancel"), body());
  frames();
  EXPECT_FALSE(app.file_picker);
  EXPECT_FALSE(app.pending_job_pick);
  EXPECT_EQ(app.screen, Screen::Jobs);
  ask_for_job_file(app);
  EXPECT_EQ(starts, 2);
  EXPECT_TRUE(app.file_picker);
}

TEST_F(FilePicks, AWaitingPickAsksForAFrameInAQuarterSecond) {
  ask_for_job_file(app);
  ui.frame(body());
  ASSERT_TRUE(ui.ctx.repaint.after);
  // repaint.after is a point in time, not a delay: with now at 10.0 it may be 10.25 at the latest.
  // The 1e-9 allows for rounding in the sum.
  EXPECT_LE(*ui.ctx.repaint.after, ui.ctx.now + 0.25 + 1e-9);
}

// The App's picture and folder picks answered by hand: each start hands out
// a pick whose answer the test gives.
class FakePicker {
 public:
  // The channel is shared with the pick handed to the app, so what the test writes to it later is
  // what the app reads.
  std::optional<ui::PendingPick> start() {
    channels.push_back(std::make_shared<ui::PickChannel>());
    return ui::PendingPick(channels.back());
  }
  // Answers the newest pick, so one must have been started: back() on an empty vector is
  // undefined. A std::nullopt result is a cancel.
  void answer(ui::PickResult result) {
    channels.back()->answered = true;
    channels.back()->result = std::move(result);
  }
  std::vector<std::shared_ptr<ui::PickChannel>> channels;
  std::vector<bool> logo;  // what each picture pick was for
};

class PicturePicks : public AppTest {
 protected:
  PicturePicks() {
    // Keeps sheets that are taken off inside the temporary folder rather than in the user's own
    // trash.
    app.recycle_bin = std::make_shared<os::testing::FakeBin>(temp.path() / "bin");
    app.start_picture_pick = [this](App&, bool logo) {
      // Noted in the same call that pushes the channel, so logo[i] belongs to channels[i].
      picker.logo.push_back(logo);
      return picker.start();
    };
    app.start_folder_pick = [this](App&) { return folders.start(); };
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { app_update(app, ctx); });
  }
  // The bytes are independent of the name, so a test can put text in a file called .png. Using a
  // name again writes to the same path.
  fs::path picture(std::string_view name, std::string bytes = store::testing::png_bytes()) {
    const fs::path path = temp.path() / "pictures" / name;
    os::testing::put_file_making_folders(path, bytes);
    return path;
  }
  // Don't keep the reference over a second open(), which puts another job in app.job_screen.
  screen::JobScreen& open(const fs::path& job) {
    ui.frame([&](ui::FrameContext& ctx) { EXPECT_TRUE(open_job_screen(app, ctx, job)); });
    return *app.job_screen;
  }
  // Pictures and folders are counted apart; only the picture picker's logo list is filled.
  FakePicker picker;
  FakePicker folders;
};

// The first ask wins: one channel, the first purpose, and a single false in the logo list, since a
// new job's photo is no logo.
TEST_F(PicturePicks, ASecondAskWhileOneRunsIsForgotten) {
  start_picture_picker(app, PicturePurpose::new_job_photo());
  start_picture_picker(app, PicturePurpose::job_sheet("/jobs/a.json"));
  EXPECT_EQ(picker.channels.size(), 1u);
  EXPECT_EQ(app.picture_purpose, PicturePurpose::new_job_photo());
  EXPECT_EQ(picker.logo, std::vector<bool>{false});
}

TEST_F(PicturePicks, AWaitingPickAsksForAFrameInAQuarterSecond) {
  start_picture_picker(app, PicturePurpose::new_job_photo());
  frame();
  ASSERT_TRUE(ui.ctx.repaint.after);
  EXPECT_LE(*ui.ctx.repaint.after, ui.ctx.now + 0.25 + 1e-9);
  EXPECT_TRUE(app.picture_pick);
}

TEST_F(PicturePicks, ASheetPickedForAnotherJobChangesNothing) {
  const fs::path a = put_job("2026-01-05_Adams");
  const fs::path b = put_job("2026-01-06_Baker");
  open(a);
  // 0 asks for a sheet to be picked and 1 for the sheet to be taken off; the next frame reads it.
  app.job_screen->requests.sheet_request = 0;
  frame();
  // The purpose carries the path of the job that asked, which is what the answer is held against
  // once another job is open.
  ASSERT_EQ(app.picture_purpose, PicturePurpose::job_sheet(a));
  open(b);  // the user went to another job before picking
  picker.answer(picture("plan.png"));
  frame();
  EXPECT_FALSE(app.picture_pick);
  EXPECT_EQ(app.job_screen->message_text,
            "The image chosen in the file picker was for another job, so nothing changed.");
  // A sheet is named after its job, the stem plus _sheet, so these two names cover both the job
  // that asked and the one now open.
  EXPECT_FALSE(fs::exists(app.jobs_folder / "2026-01-05_Adams_sheet.png"));
  EXPECT_FALSE(fs::exists(app.jobs_folder / "2026-01-06_Baker_sheet.png"));
}

// fs::path compares element by element, so jobs/./x.json and jobs/x.json are unequal as paths. The
// answer must still be taken as meant for the open job.
TEST_F(PicturePicks, ASheetPickedForTheOpenJobIsPutBesideIt) {
  const fs::path a = put_job("2026-01-05_Adams");
  open(a);
  // The same job, named by a path that is spelled otherwise.
  start_picture_picker(app, PicturePurpose::job_sheet(app.jobs_folder / "." / a.filename()));
  picker.answer(picture("plan.png"));
  frame();
  EXPECT_TRUE(fs::exists(app.jobs_folder / "2026-01-05_Adams_sheet.png"));
  EXPECT_EQ(app.job_screen->message_text,
            "plan.png is this job's measure sheet now (a copy, beside the job).");
  EXPECT_FALSE(app.job_screen->message_stays);
}

// A sheet that can't show beside the plan says so; a new sheet unfolds a
// panel the user had folded, so that one is told too.
TEST_F(PicturePicks, ASheetWithNoRoomBesideThePlanSaysItIsFolded) {
  struct Case {
    bool no_room;
    bool folded;
    bool says_folded;
  };
  int n = 0;
  // Only no_room decides the text: {true, false} and {true, true} both get the added sentence,
  // while {false, true} gets the plain one because attaching unfolds the panel.
  for (const Case c : {Case{true, false, true}, Case{true, true, true}, Case{false, false, false},
                       Case{false, true, false}}) {
    // A job of its own for each case, 2026-01-01 to 2026-01-04, so none starts with the sheet of
    // the case before.
    const fs::path a = put_job("2026-01-0" + std::to_string(++n) + "_Adams");
    open(a);
    // No frame runs between these two lines and the attach, so it sees exactly the values set
    // here.
    app.job_screen->sheet.no_room = c.no_room;
    app.job_screen->sheet.folded = c.folded;
    ASSERT_TRUE(attach_measure_sheet(app, ui.ctx, picture("plan.png")));
    const std::string put = "plan.png is this job's measure sheet now (a copy, beside the job).";
    EXPECT_EQ(app.job_screen->message_text,
              c.says_folded ? put +
                                  " The measure sheet is folded: no room for it beside the plan "
                                  "at this window's size. Hide Properties, or make the window "
                                  "wider or the text smaller."
                            : put)
        << c.no_room << c.folded;
  }
}

TEST_F(PicturePicks, ARefusedNewJobPhotoKeepsTheOldOneAndSaysWhy) {
  const fs::path good = picture("good.png");
  const fs::path bad = picture("bad.png", "not a picture");
  open_new_job_form(app);
  ASSERT_TRUE(app.new_job_dialog);
  app.new_job_dialog->photo = good;
  // Set to a real entry so that the check for no_entry at the end proves a change.
  app.new_job_dialog->focus_entry = jobs::last_name_entry;
  start_picture_picker(app, PicturePurpose::new_job_photo());
  picker.answer(bad);
  frame();
  ASSERT_TRUE(app.new_job_dialog);
  EXPECT_EQ(app.new_job_dialog->photo, good);
  // The expected reason comes from the checker itself, so its wording can change freely. The next
  // check is needed too, because two empty notes would also be equal.
  EXPECT_EQ(app.new_job_dialog->note, store::check_sheet_picture(bad));
  EXPECT_TRUE(app.new_job_dialog->note);
  EXPECT_EQ(app.new_job_dialog->note_entry, jobs::no_entry);

  // A good one replaces it and clears the note.
  const fs::path other = picture("other.jpg", store::testing::jpeg_bytes());
  take_new_job_photo(app, other);
  EXPECT_EQ(app.new_job_dialog->photo, other);
  EXPECT_FALSE(app.new_job_dialog->note);
  EXPECT_EQ(app.new_job_dialog->focus_entry, jobs::no_entry);
}

TEST_F(PicturePicks, ChooseInTheNewJobDialogStartsThePhotoPick) {
  open_new_job_form(app);
  // Nodes are found in what the last frame logged, so the dialog has to be drawn before its button
  // can be looked up.
  frame();
  frame();
  const ui::AccessNode* choose = ui.ctx.find_node(ui::AccessRole::button, "Choose...");
  ASSERT_NE(choose, nullptr);
  ui.click(choose->rect, [&](ui::FrameContext& ctx) { app_update(app, ctx); });
  EXPECT_EQ(picker.channels.size(), 1u);
  EXPECT_EQ(app.picture_purpose, PicturePurpose::new_job_photo());
  const fs::path good = picture("sheet.png");
  picker.answer(good);
  frame();
  frame();
  EXPECT_EQ(app.new_job_dialog->photo, good);
  // The dialog shows the picture's file name alone, without its folder.
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::label, "sheet.png"), nullptr);
}

TEST_F(PicturePicks, ALogoRequestComesFirstAndTheSheetRequestWaitsAFrame) {
  open(put_job("2026-01-05_Adams"));
  std::vector<fs::path> logos;
  app.set_shop_logo = [&](screen::JobScreen&, const fs::path& p) { logos.push_back(p); };
  app.job_screen->requests.logo_pick_request = true;
  app.job_screen->requests.sheet_request = 0;
  // Called directly rather than through a frame, so each call shows one step: this one takes the
  // logo request and leaves the sheet request at 0.
  job_picture_requests(app, ui.ctx);
  EXPECT_EQ(picker.logo, std::vector<bool>{true});
  EXPECT_EQ(app.job_screen->requests.sheet_request, 0);
  job_picture_requests(app, ui.ctx);
  EXPECT_EQ(picker.logo, std::vector<bool>{true}) << "the logo's picker still runs";
  // 2 means the request has been taken. It is spent although no sheet pick began, because the
  // logo's pick was still running.
  EXPECT_EQ(app.job_screen->requests.sheet_request, 2);
  EXPECT_EQ(app.picture_purpose, PicturePurpose::shop_logo());
  const fs::path logo = picture("logo.png");
  picker.answer(logo);
  frame();
  EXPECT_EQ(logos, std::vector<fs::path>{logo});
}

TEST_F(PicturePicks, TakingTheSheetOffATestCaseIsRefused) {
  const fs::path job = temp.path() / "testdata" / "case.json";
  os::testing::put_file_making_folders(job, job_text("case"));
  // The sheet stands beside the job before it is opened, so there is something to take off and the
  // refusal is what keeps it.
  os::testing::put_file_making_folders(temp.path() / "testdata" / "case_sheet.png",
                                       store::testing::png_bytes());
  open(job);
  app.job_screen->requests.sheet_request = 1;
  frame();
  EXPECT_EQ(app.job_screen->message_text,
            "This job is a test case: save it as a copy first, then give the copy its measure "
            "sheet.");
  EXPECT_TRUE(fs::exists(temp.path() / "testdata" / "case_sheet.png"));
}

TEST_F(PicturePicks, TakingTheSheetOffSendsItToTheTrash) {
  const fs::path a = put_job("2026-01-05_Adams");
  os::testing::put_file_making_folders(app.jobs_folder / "2026-01-05_Adams_sheet.png",
                                       store::testing::png_bytes());
  open(a);
  app.job_screen->requests.sheet_request = 1;
  frame();
  EXPECT_FALSE(fs::exists(app.jobs_folder / "2026-01-05_Adams_sheet.png"));
  // The screen has to let go of the path as well as the file, or it would still name a sheet that
  // is gone.
  EXPECT_FALSE(app.job_screen->sheet.path);
  EXPECT_TRUE(app.job_screen->message_text);
}

TEST_F(PicturePicks, AFolderRequestOpensOneFolderPickAtATime) {
  open(put_job("2026-01-05_Adams"));
  // 1 asks for the shared folder and 0 for the jobs folder.
  app.job_screen->requests.folder_request = 1;
  frame();
  EXPECT_EQ(app.folder_pick.purpose, FolderPickKind::shared_folder);
  EXPECT_TRUE(app.folder_pick.pending);
  app.job_screen->requests.folder_request = 0;
  frame();
  // The request for the jobs folder came while the first pick was waiting, so it is dropped: still
  // one channel, and the purpose is unchanged.
  EXPECT_EQ(folders.channels.size(), 1u);
  EXPECT_EQ(app.folder_pick.purpose, FolderPickKind::shared_folder);

  // The folder dialogs take the answer in the same frame (a shared folder
  // that isn't there is refused), and the window sleeps again.
  folders.answer(temp.path() / "shared");
  frame();
  EXPECT_FALSE(app.folder_pick.pending);
  EXPECT_FALSE(app.folder_pick.answer);
  EXPECT_EQ(app.folder_pick.purpose, FolderPickKind::none);
  EXPECT_EQ(
      app.job_screen->message_text,
      "That folder can't be reached (" + (temp.path() / "shared").native() + "). Nothing changed.");
  frame();
  // With no pick waiting there is nothing to look for, so no timed frame is asked for.
  EXPECT_FALSE(ui.ctx.repaint.after);

  // A cancel ends the pick, so the next request opens one.
  app.job_screen->requests.folder_request = 0;
  frame();
  folders.answer(std::nullopt);
  frame();
  EXPECT_EQ(app.folder_pick.purpose, FolderPickKind::none);
  app.job_screen->requests.folder_request = 0;
  frame();
  // The three are the shared folder's pick, the cancelled one and this last one; the request made
  // during the first never got a channel.
  EXPECT_EQ(folders.channels.size(), 3u);
  EXPECT_EQ(app.folder_pick.purpose, FolderPickKind::jobs_folder);
}

}  // namespace
}  // namespace plyfold::app::test
