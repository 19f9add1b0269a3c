/*
 * Checks what happens when the user picks another jobs folder or shared shop folder, from the
 * picker's answer to the files on disk and the message shown. An answer is refused, used at once,
 * or held as a question that a card's button settles. The first fixture replaces the picker, the
 * move and the thread it runs on, so a whole change is over when the frame ends; the second adds
 * shop files of this computer's own and a folder to share. The choice is kept in folders.json,
 * which tests read back to see what a later start would find.
 */
#include "app/home_host/folder_dialogs.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/app_frame.hpp"
#include "app/home_host/file_picks.hpp"
#include "app/home_host/open_job.hpp"
#include "app/shop/jobs_move_report.hpp"
#include "app/shop/move_record.hpp"
#include "app/shop/shared_folder.hpp"
#include "app/shop/shop_store.hpp"
#include "app/store/files/folders_file.hpp"
#include "app/store/files/picture_bytes.hpp"
#include "app/ui/fields/folder_card.hpp"
#include "app_harness.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;
using os::testing::file_text;
using os::testing::put_file_making_folders;
using ui::AccessRole;

// Products made by the shared folder tests are named Theirs, so the name tells which folder a list
// was read from.
const std::string kProductsA = R"({"products": [{"name": "Here"}]})";

class FolderDialogs : public AppTest {
 protected:
  // The two folders are made here but folders.json is only named. That lets a test prove that
  // nothing was kept by checking that the file doesn't exist.
  FolderDialogs() {
    app.app_data_folder = temp.path() / "data";
    app.folders_file = temp.path() / "data" / "folders.json";
    app.own_folder = temp.path() / "own";
    fs::create_directories(*app.app_data_folder);
    fs::create_directories(*app.own_folder);
    app.start_folder_pick = [this](App&) {
      channels.push_back(std::make_shared<ui::PickChannel>());
      return std::optional<ui::PendingPick>(ui::PendingPick(channels.back()));
    };
    // Counts each move and notes the store folder it was given, then either moves the files for
    // real or, when fake_report is set, touches no file and returns that report.
    app.move_jobs = [this](const fs::path& from, const fs::path& to,
                           const std::optional<fs::path>& store, shop::MoveProgress& progress) {
      ++moves;
      moved_with_store = store;
      if (fake_report) {
        shop::MoveReport r = *fake_report;
        // A test fills in only what went wrong; the two folders come from the call, as the
        // report's text names them.
        r.from = from;
        r.to = to;
        return r;
      }
      shop::FolderOps ops;
      return shop::move_jobs_folder(from, to, store, ops, &progress);
    };
    // The move in place, so that its report is in by the end of the frame;
    // the worker's own tests start real threads.
    app.start_move_thread = [](std::string, std::function<void()> body) {
      // Runs on the calling thread, so the move is over before this returns; true tells the app
      // that it was started.
      body();
      return true;
    };
  }
  // Has to stay above its callers, since its return type is deduced from the lambda.
  auto body() {
    return [this](ui::FrameContext& ctx) { app_update(app, ctx); };
  }
  void frame() { ui.frame(body()); }
  // The folder picker answering for the jobs folder (0) or the shared one.
  void pick(ui::PickResult folder, FolderPickKind purpose = FolderPickKind::jobs_folder) {
    start_folder_picker(app, purpose);
    channels.back()->answered = true;
    channels.back()->result = std::move(folder);
    frame();
  }
  // The first frame draws what the last step opened, so that its button can be found; the last one
  // lets the click's result show. A button that isn't found ends only this helper, and the test
  // goes on.
  void click(std::string_view button) {
    frame();
    const ui::AccessNode* n = ui.ctx.find_node(AccessRole::button, button);
    ASSERT_NE(n, nullptr) << button;
    ui.click(n->rect, body());
    frame();
  }
  screen::JobScreen& open(const fs::path& job) {
    ui.frame([&](ui::FrameContext& ctx) { EXPECT_TRUE(open_job_screen(app, ctx, job)); });
    return *app.job_screen;
  }
  // What the user was told, toast or Jobs home message.
  std::optional<std::string> told() const {
    if (app.screen == Screen::Job && app.job_screen) return app.job_screen->message_text;
    return app.jobs_message;
  }
  // Needs a folders.json that is there and reads. The test with a broken file calls the reader
  // itself and takes its error.
  store::FoldersFile folders() const { return store::read_folders_file(*app.folders_file).value(); }
  void shown_path_is(const fs::path& p) { EXPECT_EQ(app.jobs_folder, p); }

  std::vector<std::shared_ptr<ui::PickChannel>> channels;
  int moves = 0;
  // The folder the app named as the store for the last move; empty until a move has run.
  std::optional<fs::path> moved_with_store;
  std::optional<shop::MoveReport> fake_report;
};

// Messages hold the plain path, while streaming an fs::path would put quotes round it. native() is
// a std::string on POSIX systems only.
std::string s(const fs::path& p) { return p.native(); }

// A cancel must not even write folders.json, since writing it would pin a choice the user never
// made.
TEST_F(FolderDialogs, ACancelledPickChangesNothingAndSaysNothing) {
  const fs::path jobs = app.jobs_folder;
  pick(std::nullopt);
  EXPECT_EQ(app.folder_pick.purpose, FolderPickKind::none);
  EXPECT_FALSE(app.jobs_folder_choice);
  EXPECT_FALSE(app.jobs_message);
  EXPECT_EQ(app.jobs_folder, jobs);
  EXPECT_FALSE(fs::exists(*app.folders_file));
}

// Each folder is tried three ways: as the picker's answer, then straight into the move and into
// the look. The last two check again for themselves because the disk may have changed while the
// card was showing.
TEST_F(FolderDialogs, FoldersThatWouldTangleJobsAreRefusedBeforeTheWindowAndAfterTheAnswer) {
  const std::string inside_jobs =
      "That folder is inside the jobs folder. Pick one outside it. Nothing changed.";
  const std::string holds_jobs =
      "The jobs folder is inside that folder. Pick one beside it or elsewhere. Nothing changed.";
  const std::string own = "That folder is Plyfold Pro's own. Pick another. Nothing changed.";
  const std::string holds_own =
      "That folder holds Plyfold Pro's own folder. Pick another. Nothing changed.";
  // Each of the app's folders gets a parent of its own, x and y. Left directly in the temporary
  // folder, their parent would also hold the jobs folder, and the message about that would hide
  // the one wanted here.
  app.app_data_folder = temp.path() / "x" / "data";
  app.own_folder = temp.path() / "y" / "own";
  fs::create_directories(*app.app_data_folder);
  fs::create_directories(*app.own_folder);
  struct Case {
    fs::path chosen;
    std::string text;
  };
  const Case cases[] = {
      {app.jobs_folder, "That's the jobs folder already. Nothing changed."},
      {app.jobs_folder / "sub", inside_jobs},
      {temp.path(), holds_jobs},
      {*app.app_data_folder, own},
      {*app.app_data_folder / "deeper", own},
      {temp.path() / "x", holds_own},
      {*app.own_folder, own},
      {temp.path() / "y", holds_own},
  };
  const fs::path jobs = app.jobs_folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(s(c.chosen));
    // Cleared before each try, so a message left from the one before can't pass for this one's.
    app.jobs_message.reset();
    pick(c.chosen);
    EXPECT_FALSE(app.jobs_folder_choice);
    EXPECT_EQ(app.jobs_message, c.text);
    for (const bool move : {false, true}) {
      app.jobs_message.reset();
      ui.frame([&](ui::FrameContext& ctx) {
        move ? move_jobs_there(app, ctx, c.chosen) : just_look_there(app, ctx, c.chosen);
      });
      EXPECT_EQ(app.jobs_message, c.text);
    }
    EXPECT_EQ(app.jobs_folder, jobs);
  }
  EXPECT_EQ(moves, 0);
  EXPECT_FALSE(fs::exists(*app.folders_file));
  // A folder inside this computer's folder may hold the jobs.
  pick(*app.own_folder / "jobs");
  EXPECT_EQ(app.jobs_folder_choice, *app.own_folder / "jobs");
}

TEST_F(FolderDialogs, JustLookThereMakesTheFolderMovesNothingAndKeepsTheOtherKeys) {
  // The path is set into the JSON as it stands, between quotes that the raw strings supply, so it
  // must hold no quote or backslash. desk_note is a key the app has no use for and must write
  // back.
  put_file_making_folders(*app.folders_file,
                          R"({"jobs_folder": ")" + s(app.jobs_folder) +
                              R"(", "desk_note": "front", "shared_folder": null})");
  const fs::path old = app.jobs_folder;
  put_job("2026-01-05_Adams");
  // Neither this folder nor its parent exists yet: the pick accepts that, and the folder is made
  // only once the button is clicked.
  const fs::path chosen = temp.path() / "elsewhere" / "jobs";
  pick(chosen);
  ASSERT_EQ(app.jobs_folder_choice, chosen);
  frame();
  EXPECT_NE(ui.ctx.find_node(AccessRole::heading, "Use this jobs folder?"), nullptr);
  click("Just look there");

  EXPECT_FALSE(app.jobs_folder_choice);
  EXPECT_TRUE(fs::is_directory(chosen));
  EXPECT_EQ(app.jobs_folder, chosen);
  // The list was read again from the new, empty folder; the old job is still on disk but no longer
  // listed.
  EXPECT_TRUE(app.jobs_list.empty());
  EXPECT_TRUE(fs::exists(old / "2026-01-05_Adams.json"));
  EXPECT_EQ(app.jobs_message,
            "Jobs folder: " + s(chosen) + ". The jobs in " + s(old) + " stay where they are.");
  const store::FoldersFile f = folders();
  EXPECT_EQ(f.jobs_folder, chosen);
  // The first text of folders.json had no own folder; keeping the choice writes it along with the
  // jobs folder.
  EXPECT_EQ(f.own_folder, app.own_folder);
  EXPECT_NE(file_text(*app.folders_file).find(R"("desk_note": "front")"), std::string::npos);
  EXPECT_EQ(moves, 0);
}

// Both ways out of the card must leave the same state. The chosen folder doesn't exist beforehand,
// so its absence at the end shows that asking alone makes nothing.
TEST_F(FolderDialogs, EscapeOrCancelDropsTheChoiceAndChangesNothing) {
  const fs::path jobs = app.jobs_folder;
  const fs::path chosen = temp.path() / "elsewhere";
  for (const bool escape : {true, false}) {
    pick(chosen);
    ASSERT_EQ(app.jobs_folder_choice, chosen);
    frame();
    if (escape) {
      ui.key(ui::Key::escape, body());
      frame();
    } else {
      click("Cancel");
    }
    EXPECT_FALSE(app.jobs_folder_choice);
    EXPECT_EQ(ui.ctx.find_node(AccessRole::heading, "Use this jobs folder?"), nullptr);
  }
  EXPECT_EQ(app.jobs_folder, jobs);
  EXPECT_FALSE(fs::exists(chosen));
  EXPECT_FALSE(app.jobs_message);
}

TEST_F(FolderDialogs, MoveMovesTheJobsKeepsTheChoiceAndReadsTheListAgain) {
  put_job("2026-01-05_Adams");
  const fs::path chosen = temp.path() / "new";
  pick(chosen);
  click("Move my jobs there");
  EXPECT_EQ(app.jobs_folder, chosen);
  EXPECT_EQ(app.jobs_message, "Your jobs moved to " + s(chosen) + ".");
  EXPECT_TRUE(fs::exists(chosen / "2026-01-05_Adams.json"));
  // An ASSERT on the size, so that an empty list ends the test here.
  ASSERT_EQ(app.jobs_list.size(), 1u);
  EXPECT_EQ(folders().jobs_folder, chosen);
  // With no shared store open, the move is given this computer's own shop folder instead.
  EXPECT_EQ(moved_with_store, app.own_folder) << "this computer's shop folder, no store";
}

// Looks at folders.json from inside the move. At that point it must still name the old folder as
// the jobs folder and the new one as the move's goal, so a start after a broken-off move can tell
// where the jobs were going. Afterwards the new folder is the jobs folder and the record is gone.
TEST_F(FolderDialogs, TheMoveIsRecordedBeforeTheFirstFileMovesAndClearedByItsReport) {
  put_job("2026-01-05_Adams");
  const fs::path old = app.jobs_folder;
  const fs::path chosen = temp.path() / "new";
  std::optional<store::FoldersFile> during;
  // Captures the test's locals by reference, which works because the move runs in place and ends
  // before they do.
  app.move_jobs = [&](const fs::path& from, const fs::path& to, const std::optional<fs::path>&,
                      shop::MoveProgress&) {
    during = folders();
    shop::FolderOps ops;
    return shop::move_jobs_folder(from, to, std::nullopt, ops);
  };
  ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(app, ctx, chosen); });
  // Stays empty if the move never ran, and the lines below would then read an empty optional.
  ASSERT_TRUE(during);
  EXPECT_EQ(during->jobs_folder, old);
  EXPECT_EQ(shop::recorded_move_to(*during), chosen);
  EXPECT_EQ(folders().jobs_folder, chosen);
  EXPECT_FALSE(shop::recorded_move_to(folders()));
}

// The report lists one failure and no success. The app then keeps the old folder, writes it to
// folders.json and drops the record, or the next start would look in a folder that holds no jobs.
TEST_F(FolderDialogs, AMoveInWhichNothingArrivedKeepsTheJobsFolder) {
  put_job("2026-01-05_Adams");
  const fs::path old = app.jobs_folder;
  const fs::path chosen = temp.path() / "ro" / "Jobs";
  shop::MoveReport all_failed;
  all_failed.not_moved = {{"2026-01-05_Adams.json", "not allowed"}};
  fake_report = all_failed;
  ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(app, ctx, chosen); });
  EXPECT_EQ(app.jobs_folder, old);
  EXPECT_EQ(app.jobs_message,
            "Nothing was moved: these couldn't be moved: 2026-01-05_Adams.json (not allowed). The "
            "jobs folder is still " +
                s(old) + ".");
  EXPECT_EQ(folders().jobs_folder, old);
  EXPECT_FALSE(shop::recorded_move_to(folders()));
  ASSERT_EQ(app.jobs_list.size(), 1u);
}

TEST_F(FolderDialogs, AnOpenJobInTheFolderWithUnsavedChangesStopsTheMove) {
  screen::JobScreen& js = open(put_job("2026-01-05_Adams"));
  // A rename that is still waiting counts as an unsaved change, so no edit to the job itself is
  // needed.
  js.pending_rename = screen::PendingRename{"r1", "Den"};
  ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(app, ctx, temp.path() / "new"); });
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(app.job_screen->message_text,
            "Save this job first: its file is in the jobs folder. Nothing was moved.");
  EXPECT_TRUE(app.job_screen->message_stays) << "a toast";
  // The check comes before anything is made, so not even the empty target folder may appear.
  EXPECT_FALSE(fs::exists(temp.path() / "new"));
}

// The open screen has to follow its file, not the jobs folder. In the second case the two part:
// the jobs folder becomes the new one, but the file never left, so the screen keeps its old path
// and the next save lands on the real file.
TEST_F(FolderDialogs, ASavedOpenJobFollowsItsFileOrOpensWhereItWas) {
  struct Case {
    const char* name;
    std::optional<shop::MoveReport> report;
    bool to_new_place;
  };
  // Set apart from a report with no entries: nothing_moved says that the move as a whole didn't
  // take place, and this is what keeps the old jobs folder.
  shop::MoveReport none_moved;
  none_moved.nothing_moved = "the jobs folder couldn't be reached";
  const Case cases[] = {
      {"moved", std::nullopt, true},
      {"its file stayed behind", shop::MoveReport{}, false},
      {"nothing moved", none_moved, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to be set before put_job, so that the job is written in this case's own folder; the
    // case's name keeps the three apart on disk.
    app.jobs_folder = temp.path() / c.name / "jobs";
    // Each case as a start of its own: folders.json names its jobs folder.
    if (app.folders_file) fs::remove(*app.folders_file);
    const fs::path job = put_job("2026-01-05_Adams");
    open(job);
    fake_report = c.report;
    const fs::path chosen = temp.path() / c.name / "new";
    ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(app, ctx, chosen); });
    ASSERT_TRUE(app.job_screen);
    EXPECT_EQ(app.screen, Screen::Job);
    EXPECT_EQ(fs::path(app.job_screen->file_path),
              c.to_new_place ? chosen / "2026-01-05_Adams.json" : job);
    // Rebuilds the report the app received. A real move that leaves nothing behind reads the same
    // as an empty report with its two folders filled in.
    shop::MoveReport r = c.report.value_or(shop::MoveReport{});
    r.from = job.parent_path();
    r.to = chosen;
    EXPECT_EQ(app.job_screen->message_text, shop::jobs_move_report(r));
    // Only nothing_moved keeps the old folder; the other two cases end on the chosen one.
    EXPECT_EQ(app.jobs_folder, c.report && c.report->nothing_moved ? job.parent_path() : chosen);
  }
}

TEST_F(FolderDialogs, AKeptJobScreenIsGuardedLikeTheOpenOne) {
  const fs::path job = put_job("2026-01-05_Adams");
  open(job);
  // Moving the pointer out leaves app.job_screen empty, so the parked screen is the only place the
  // app can find the unsaved job.
  app.parked_job_screen = std::move(app.job_screen);
  app.screen = Screen::Library;
  app.parked_job_screen->pending_rename = screen::PendingRename{"r1", "Den"};
  const fs::path chosen = temp.path() / "new";
  ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(app, ctx, chosen); });
  EXPECT_EQ(moves, 0);
  // With no job on show, the refusal goes to the Jobs home message and not to a job's strip.
  EXPECT_EQ(app.jobs_message,
            "Save this job first: its file is in the jobs folder. Nothing was moved.");

  // Saved, its next save goes to the file's new place, never the old folder.
  app.parked_job_screen->pending_rename.reset();
  ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(app, ctx, chosen); });
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(fs::path(app.parked_job_screen->file_path), chosen / "2026-01-05_Adams.json");
  // The screen holds a copy of the jobs folder beside its file path, and both have to change
  // together.
  EXPECT_EQ(app.parked_job_screen->jobs_folder, chosen);
}

// A move needs its record kept first, so a folders.json that can't be read stops it. Looking
// elsewhere moves nothing, so it goes ahead for this run and adds the reader's error to its
// message.
TEST_F(FolderDialogs, AFoldersFileThatDoesntReadStopsAMoveButNotJustLook) {
  put_file_making_folders(*app.folders_file, "{not json");
  const std::string reader = store::read_folders_file(*app.folders_file).error();
  const fs::path old = app.jobs_folder;
  const fs::path chosen = temp.path() / "new";
  ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(app, ctx, chosen); });
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(app.jobs_folder, old);
  EXPECT_EQ(app.jobs_message,
            "Nothing was moved: this choice couldn't be kept, so the next start wouldn't look "
            "there. " +
                reader);

  ui.frame([&](ui::FrameContext& ctx) { just_look_there(app, ctx, chosen); });
  EXPECT_EQ(app.jobs_folder, chosen);
  EXPECT_EQ(app.jobs_message, "Jobs folder: " + s(chosen) + ". The jobs in " + s(old) +
                                  " stay where they are. " + reader);
  // The broken file is left byte for byte as it was, so whatever the user can still save from it
  // isn't written over.
  EXPECT_EQ(file_text(*app.folders_file), "{not json");
}

TEST_F(FolderDialogs, AChoiceThatCouldntBeKeptMovesNothing) {
  // /proc takes neither a new folder nor a new file, even from root.
  const fs::path old = app.jobs_folder;
  put_job("2026-01-05_Adams");
  // Two ways to fail: the first path needs a folder that can't be made, the second lies in a
  // folder that exists but takes no new file. This relies on Linux's /proc.
  for (const fs::path& file :
       {fs::path("/proc/plyfold-none/folders.json"), fs::path("/proc/folders.json")}) {
    SCOPED_TRACE(s(file));
    app.folders_file = file;
    app.jobs_message.reset();
    ui.frame([&](ui::FrameContext& ctx) { move_jobs_there(app, ctx, temp.path() / "new"); });
    const std::string told = app.jobs_message.value_or("");
    // The reason in the brackets comes from the system and may differ, so only the words before
    // and after it are compared.
    EXPECT_TRUE(told.starts_with("Nothing was moved: this choice couldn't be kept (")) << told;
    EXPECT_TRUE(told.ends_with(
        "), so the next start wouldn't look there. The jobs folder is still " + s(old) + "."))
        << told;
  }
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(app.jobs_folder, old);
  EXPECT_TRUE(fs::exists(old / "2026-01-05_Adams.json"));
}

TEST_F(FolderDialogs, AFolderThatDoesntAnswerIsRefusedWithinTheWait) {
  // Shared with the lambda, because a worker may still be in its loop when the test's own
  // variables are gone. Setting it at the end lets such a worker finish.
  auto release = std::make_shared<std::atomic<bool>>(false);
  app.folder_answers = [release](const fs::path&) {
    while (!*release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return true;
  };
  // Short, so the test is quick; the limit of 900 ms below leaves a slow machine plenty of room
  // beyond the 50 ms.
  app.folder_wait = std::chrono::milliseconds(50);
  const fs::path stuck = temp.path() / "share" / "jobs";
  const auto begun = std::chrono::steady_clock::now();
  pick(stuck);
  EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(900));
  EXPECT_FALSE(app.jobs_folder_choice);
  EXPECT_EQ(app.jobs_message, "That folder can't be reached (" + s(stuck) + "). Nothing changed.");
  // Asks again past the picker: the look must check the folder for itself before it makes anything
  // there.
  ui.frame([&](ui::FrameContext& ctx) { just_look_there(app, ctx, stuck); });
  EXPECT_FALSE(fs::exists(temp.path() / "share")) << "nothing made on a folder that didn't answer";
  *release = true;
}

// The wanted values are the note, the message and whether the button shows. A message equal to the
// note is dropped, so {note, note, true} gives the note once. With the folder in reach the note
// goes too: {note, "Moved.", false} leaves only "Moved." and no button.
TEST_F(FolderDialogs, TheCardShowsTheNoteOnceAndItsButtonOnlyWhileTheFolderIsAway) {
  struct Case {
    std::optional<std::string> note;
    std::optional<std::string> message;
    bool unreachable;
    ui::FolderCardTexts want;
  };
  const std::string note = "The jobs folder can't be reached (/j).";
  const Case cases[] = {
      {note, note, true, {note, std::nullopt, true}},
      {note, "Moved.", true, {note, "Moved.", true}},
      {std::nullopt, "Moved.", true, {std::nullopt, "Moved.", true}},
      {note, "Moved.", false, {std::nullopt, "Moved.", false}},
      {std::nullopt, std::nullopt, false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::folder_card_texts(c.note, c.message, c.unreachable), c.want);
  }
  // Its button asks for the pick of a jobs folder.
  app.jobs_folder_unreachable = true;
  app.jobs_folder_problem = note;
  frame();
  click("Change folder...");
  EXPECT_EQ(app.folder_pick.purpose, FolderPickKind::jobs_folder);
  EXPECT_EQ(channels.size(), 1u);
}

TEST_F(FolderDialogs, AFolderWhoseNameIsntTextIsRefusedBeforeAnythingMovesOrIsSwitchedTo) {
  const fs::path job = put_job("2026-01-05_Adams");
  const fs::path old = app.jobs_folder;
  // The byte 0xff occurs nowhere in UTF-8, so this name can't be written to JSON as text, though
  // Linux accepts it for a folder.
  const fs::path odd = temp.path() / "Jobs\xff";
  const std::string refused =
      "Nothing was moved: this folder's name can't be kept (it holds "
      "bytes that aren't text). The jobs folder is still " +
      s(old) + ".";
  // 0 moves, 1 only looks, and 2 uses the folder as the shared one. All three must give the same
  // refusal and leave the disk alone.
  for (const int way : {0, 1, 2}) {
    SCOPED_TRACE(way);
    app.jobs_message.reset();
    ui.frame([&](ui::FrameContext& ctx) {
      if (way == 0) move_jobs_there(app, ctx, odd);
      if (way == 1) just_look_there(app, ctx, odd);
    });
    // Takes no frame context, so it is called outside the frame, which does nothing for this way.
    if (way == 2) switch_shop_folder(app, odd);
    EXPECT_EQ(app.jobs_message, refused);
    EXPECT_EQ(app.jobs_folder, old);
    EXPECT_FALSE(fs::exists(odd));
    EXPECT_FALSE(app.store);
    EXPECT_TRUE(fs::exists(job));
    EXPECT_FALSE(fs::exists(*app.folders_file));
  }
  EXPECT_EQ(moves, 0);
}

// Plays a start that finds the record of an unfinished move whose goal isn't allowed. The app must
// not carry it out: it says why, takes the record out of folders.json, and keeps everything else
// in the file.
TEST_F(FolderDialogs, ARecordedMoveToAFolderThatCantBeAJobsFolderIsNamedOnceAndDropped) {
  put_job("2026-01-05_Adams");
  const fs::path old = app.jobs_folder;
  const std::vector<std::pair<fs::path, std::string>> cases = {
      {"Jobs2", "it isn't a full path"},
      {*app.own_folder, "it is the jobs folder, lies inside or around it, or is Plyfold Pro's own"},
      {old / "inner", "it is the jobs folder, lies inside or around it, or is Plyfold Pro's own"},
      {*app.app_data_folder / "jobs",
       "it is the jobs folder, lies inside or around it, or is Plyfold Pro's own"},
  };
  for (const auto& [to, why] : cases) {
    SCOPED_TRACE(to.native());
    store::FoldersFile f;
    f.jobs_folder = old;
    // An entry under a key of no meaning to the app, to show that dropping the record takes
    // nothing else with it.
    f.rest.push_back({"kept", base::JsonValue("as it was")});
    shop::set_recorded_move(f, to);
    ASSERT_TRUE(store::write_folders_file(*app.folders_file, f));
    // A second App over the same files stands for the next start. It shares the counting move, so
    // moves would show if the record were acted on.
    App next = make_app(old);
    next.app_data_folder = app.app_data_folder;
    next.folders_file = app.folders_file;
    next.own_folder = app.own_folder;
    next.start_move_thread = app.start_move_thread;
    next.move_jobs = app.move_jobs;
    // The first frame is when the recorded move is looked at.
    ui.frame([&](ui::FrameContext& ctx) { app_update(next, ctx); });
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(next.jobs_folder, old);
    EXPECT_EQ(next.jobs_message,
              "The last move of the jobs folder was dropped: folders.json "
              "names " +
                  s(to) + " as its new folder, and " + why + ". The jobs folder is still " +
                  s(old) + ".");
    const store::FoldersFile after = folders();
    EXPECT_FALSE(shop::recorded_move_to(after));
    EXPECT_EQ(after.jobs_folder, old);
    ASSERT_EQ(after.rest.size(), 1u);
    EXPECT_EQ(after.rest[0].key, "kept");
    // Said once: the start after that finds nothing.
    App third = make_app(old);
    third.folders_file = app.folders_file;
    ui.frame([&](ui::FrameContext& ctx) { app_update(third, ctx); });
    EXPECT_FALSE(third.jobs_message);
  }
}

// The shared folder.

// The real folder access with patient deadlines: these tests switch to a
// local temporary folder, and on a loaded machine a sanitized worker can
// take longer than the real second to say it is there, which would open the
// store from its last copies. What a slow share does is shop_store's tests'
// to say. Lives as long as the process, as the bounded workers may.
class PatientShopIo final : public shop::ShopIo {
 public:
  // This and the calls below pass straight to the real access; only the two deadlines differ.
  os::SysResult<std::string> read_all(const fs::path& path, std::uint64_t limit) override {
    return shop::real_shop_io().read_all(path, limit);
  }
  bool is_dir(const fs::path& path) override { return shop::real_shop_io().is_dir(path); }
  void sleep_ms(std::uint32_t ms) override { shop::real_shop_io().sleep_ms(ms); }
  std::optional<os::FolderDevice> folder_device(const fs::path& path) override {
    return shop::real_shop_io().folder_device(path);
  }
  std::optional<shop::FolderMark> folder_mark(const fs::path& path) override {
    return shop::real_shop_io().folder_mark(path);
  }
  std::string mount_table() override { return shop::real_shop_io().mount_table(); }
  std::string fstab_table() override { return shop::real_shop_io().fstab_table(); }
  // An upper limit, not a wait: a folder that answers at once is used at once.
  std::chrono::milliseconds deadline() override { return std::chrono::minutes(2); }
  std::chrono::milliseconds read_deadline() override { return std::chrono::minutes(2); }
};

shop::ShopIo& patient_shop_io() {
  // Held by a pointer that is never deleted, because a static object would be destroyed at exit
  // while a worker might still call it.
  static PatientShopIo* const io = new PatientShopIo;
  return *io;
}

class SharedFolderSwitch : public FolderDialogs {
 protected:
  // Runs after the base fixture has made own_folder. The shared member already has its value here
  // although it is declared below, because members are initialized before the constructor's body.
  SharedFolderSwitch() {
    app.open_store = [](const fs::path& folder, const shop::OptionalFolder& copies) {
      return shop::open_shop_store(folder, copies, patient_shop_io());
    };
    // The paths have to name the same files that are written below, as the app reads this
    // computer's shop files through them.
    app.settings_path = *app.own_folder / "settings.json";
    app.products_path = *app.own_folder / "products.json";
    put_file_making_folders(*app.products_path, kProductsA);
    put_file_making_folders(*app.settings_path, R"({"shop_name": "Own shop"})");
    put_file_making_folders(*app.own_folder / "logo.png", store::testing::png_bytes());
    fs::create_directories(shared);
  }
  fs::path shared = temp.path() / "shared";
};

// Products and settings decide whether the folder is ready. It has no logo, but that alone raises
// no question, and this computer's logo isn't added to it.
TEST_F(SharedFolderSwitch, AFolderWithBothFilesIsUsedAtOnceAndNothingIsCopied) {
  put_file_making_folders(shared / "products.json", R"({"products": [{"name": "Theirs"}]})");
  put_file_making_folders(shared / "settings.json", R"({"shop_name": "Their shop"})");
  pick(shared, FolderPickKind::shared_folder);
  EXPECT_FALSE(app.seed_question);
  ASSERT_TRUE(app.store);
  EXPECT_EQ(app.store->shared_folder, shared);
  ASSERT_EQ(app.products.size(), 1u);
  EXPECT_EQ(app.products[0].name, "Theirs");
  EXPECT_FALSE(fs::exists(shared / "logo.png"));
  EXPECT_EQ(app.jobs_message, "Products and shop settings: from " + s(shared) +
                                  ". This computer's own are kept as they were.");
  // The choice is kept as well as used, so the next start opens the same folder.
  EXPECT_EQ(folders().shared_folder, shared);
}

// Nothing is switched or copied until the question is answered; both says that the folder lacks
// products and settings alike.
TEST_F(SharedFolderSwitch, AnEmptyFolderIsAskedAboutAndCopyCopiesThisComputersFiles) {
  pick(shared, FolderPickKind::shared_folder);
  ASSERT_EQ(app.seed_question, (SeedQuestion{shared, ui::MissingShopFiles::both}));
  frame();
  const std::string question =
      s(shared) +
      " has no products or shop settings yet. Copy this computer's there? If it's a OneDrive or "
      "Dropbox folder still syncing, wait until it's done.";
  EXPECT_NE(ui.ctx.find_node(AccessRole::label, question), nullptr);
  click("Copy");
  EXPECT_FALSE(app.seed_question);
  EXPECT_TRUE(fs::exists(shared / "products.json"));
  EXPECT_TRUE(fs::exists(shared / "settings.json"));
  // The logo goes along with the settings, although the question doesn't name it.
  EXPECT_EQ(file_text(shared / "logo.png"), store::testing::png_bytes());
  ASSERT_TRUE(app.store);
  ASSERT_EQ(app.products.size(), 1u);
  EXPECT_EQ(app.products[0].name, "Here");
  EXPECT_EQ(app.shop_details.shop_name, "Own shop");
}

// The shared folder lacks both files, but this computer's products don't read, so only the
// settings are offered. Copying a broken list would hand it to every computer that shares the
// folder.
TEST_F(SharedFolderSwitch, UnreadableOwnProductsAreNotOfferedAndNotNowChangesNothing) {
  put_file_making_folders(*app.products_path, "{broken");
  pick(shared, FolderPickKind::shared_folder);
  ASSERT_EQ(app.seed_question, (SeedQuestion{shared, ui::MissingShopFiles::shop_settings}));
  click("Not now");
  EXPECT_FALSE(app.seed_question);
  EXPECT_FALSE(app.store);
  EXPECT_TRUE(fs::is_empty(shared));
  EXPECT_FALSE(fs::exists(*app.folders_file));

  // Not now isn't remembered: the same folder asks again, and Copy then brings over just what was
  // offered.
  pick(shared, FolderPickKind::shared_folder);
  click("Copy");
  EXPECT_TRUE(fs::exists(shared / "settings.json"));
  EXPECT_FALSE(fs::exists(shared / "products.json"));
}

TEST_F(SharedFolderSwitch, BackToThisComputerClearsTheSharedFolderAndKeepsTheOtherKeys) {
  put_file_making_folders(*app.folders_file,
                          R"({"shared_folder": ")" + s(shared) + R"(", "desk_note": "front"})");
  put_file_making_folders(shared / "products.json", R"({"products": [{"name": "Theirs"}]})");
  put_file_making_folders(shared / "settings.json", R"({"shop_name": "Their shop"})");
  // Goes past the picker. The folder has both files, so it is used without a question and there is
  // a store to leave.
  switch_shop_folder(app, shared);
  ASSERT_TRUE(app.store);
  // std::nullopt means this computer's own files. They were never changed, so the earlier
  // products, name and logo come back.
  switch_shop_folder(app, std::nullopt);
  EXPECT_FALSE(app.store);
  ASSERT_EQ(app.products.size(), 1u);
  EXPECT_EQ(app.products[0].name, "Here");
  EXPECT_EQ(app.shop_details.shop_name, "Own shop");
  EXPECT_TRUE(app.logo);
  EXPECT_EQ(app.jobs_message, "Products and shop settings: this computer's own.");
  const store::FoldersFile f = folders();
  EXPECT_FALSE(f.shared_folder);
  EXPECT_NE(file_text(*app.folders_file).find(R"("desk_note": "front")"), std::string::npos);
}

// Unlike a jobs folder, a shared folder may hold the app's own: the temporary folder contains
// app_data_folder and is still asked about. Only that folder and those within it are refused.
TEST_F(SharedFolderSwitch, TheAppDataFolderAndOneInsideItAreRefusedOneHoldingItIsNot) {
  const std::string own = "That folder is Plyfold Pro's own. Pick another. Nothing changed.";
  fs::create_directories(*app.app_data_folder / "inner");
  for (const fs::path& p : {*app.app_data_folder, *app.app_data_folder / "inner"}) {
    app.jobs_message.reset();
    switch_shop_folder(app, p);
    EXPECT_EQ(app.jobs_message, own) << s(p);
    EXPECT_FALSE(app.seed_question);
  }
  switch_shop_folder(app, temp.path());
  EXPECT_EQ(app.seed_question, (SeedQuestion{temp.path(), ui::MissingShopFiles::both}));
}

TEST_F(SharedFolderSwitch, AfterASwitchTheOpenAndTheKeptJobScreensShowTheNewFiles) {
  put_file_making_folders(shared / "products.json", R"({"products": [{"name": "Theirs"}]})");
  put_file_making_folders(shared / "settings.json", R"({"shop_name": "Their shop"})");
  // Made with other arguments than this computer's logo, so the comparison below can tell the two
  // apart.
  put_file_making_folders(shared / "logo.png", store::testing::png_bytes(6, 2));
  open(put_job("2026-01-05_Adams"));
  // A bare screen put there by hand is enough: the switch has to fill in its products, shop
  // details, logo and store just as it does for the open one.
  app.parked_job_screen = std::make_unique<screen::JobScreen>();
  switch_shop_folder(app, shared);
  for (const screen::JobScreen* js : {app.job_screen.get(), app.parked_job_screen.get()}) {
    ASSERT_EQ(js->products.size(), 1u);
    EXPECT_EQ(js->products[0].name, "Theirs");
    EXPECT_EQ(js->shop_details.shop_name, "Their shop");
    ASSERT_TRUE(js->logo);
    EXPECT_EQ(*js->logo, store::testing::png_bytes(6, 2));
    EXPECT_EQ(js->shop_settings, app.shop_settings);
    ASSERT_TRUE(js->store);
    EXPECT_EQ(js->store->shared_folder, shared);
  }
  // The final message goes to the open job's strip as a passing status.
  EXPECT_EQ(app.job_screen->message_text, "Products and shop settings: from " + s(shared) +
                                              ". This computer's own are kept as they were.");
  // A change that went well is shown as a passing status, unlike the refusal of a move, which
  // stays.
  EXPECT_FALSE(app.job_screen->message_stays);
}

TEST_F(SharedFolderSwitch, AStoreWithAMessageOfItsOwnShowsThatMessage) {
  put_file_making_folders(shared / "products.json", R"({"products": [{"name": "Theirs"}]})");
  put_file_making_folders(shared / "settings.json", R"({"shop_name": "Their shop"})");
  // Opens no files: it returns a store that already has something to say. Both files exist in the
  // folder, so no question comes first, and the store's own words must replace the usual sentence
  // about where products come from.
  app.open_store = [](const fs::path& folder, const shop::OptionalFolder&) {
    shop::ShopStore store;
    store.shared_folder = folder;
    store.message = "The shared folder's files couldn't be read.";
    return store;
  };
  switch_shop_folder(app, shared);
  EXPECT_EQ(app.jobs_message, "The shared folder's files couldn't be read.");
}

}  // namespace
}  // namespace plyfold::app::test
