/*
 * Draws the Jobs screen through a UI harness, presses keys and clicks buttons, and then checks the
 * App's state, the accessibility nodes and the job files on disk. A test usually writes jobs,
 * reads them into the list and draws a frame first, because node lookups answer from what a frame
 * has drawn. Fakes put into the App's function members stand in for the folder listing, the bin,
 * the file manager and the file picker, so calls can be counted and failures chosen. Input goes
 * through the same body that draws the screen, so a key or click is handled by a full frame. The
 * menu commands are run on their own inside a frame, without the screen around them.
 */
#include "app/home_host/jobs_home.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/home_host/jobs_reload.hpp"
#include "app/home_host/open_job.hpp"
#include "app/os/platform_words.hpp"
#include "app_harness.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;
using ui::AccessRole;
using ui::Key;

// The Jobs screen over an App whose folder look and reading again are
// counted; the listing stays the one the App was built with unless a test
// changes it.
class JobsHome : public AppTest {
 protected:
  // Both fakes capture the fixture, so a test can change what they answer after they are
  // installed. The reload fake counts and then does the real reading, so the list still changes as
  // it would in the program.
  void SetUp() override {
    app.list_folder = [this](const fs::path&) {
      ++listings;
      // By default the fake hands back what the App last read, so a look finds no difference and
      // asks for no reload.
      return listing ? *listing : app.folder_listing;
    };
    app.reload_list = [this] {
      ++reloads;
      reload_jobs_list(app);
    };
  }
  // The closure reads width when it runs, not when it is made, so a test can change width between
  // frames. Frames, keys and clicks share this body and therefore the same screen size.
  auto body() {
    return [this](ui::FrameContext& ctx) {
      ctx.screen = {0, 0, width, 920};
      jobs_home_screen(app, ctx);
    };
  }
  ui::FrameContext& frame() {
    ui.frame(body());
    return ui.ctx;
  }
  void key(Key k, ui::Mods m = ui::no_mods) { ui.key(k, m, body()); }
  // Null when no group of that name was drawn. Tests look the node up again after each frame
  // instead of keeping the pointer.
  const ui::AccessNode* group(std::string_view name) const {
    return ui.ctx.find_node(AccessRole::group, name);
  }
  // Three jobs a, b and c, read into the list.
  void three_jobs() {
    put_job("2026-01-01_a");
    put_job("2026-01-02_b");
    put_job("2026-01-03_c");
    // Called directly and not through app.reload_list, so both counters are still 0 when a test
    // starts to measure.
    reload_jobs_list(app);
  }

  int listings = 0;
  int reloads = 0;
  // Two levels of optional: with the outer one empty the fake repeats app.folder_listing, while an
  // outer one holding an empty inner one would make it return no listing at all, which is
  // different from a folder with no files.
  std::optional<std::optional<std::vector<store::JobsFolderFile>>> listing;
  float width = 1500;
};

TEST_F(JobsHome, TheTitleIsSentOnceAndThePanelsHaveTheirSizes) {
  three_jobs();
  EXPECT_EQ(frame().out.title, "Jobs — Plyfold Pro");
  // The title is an optional output that the first frame has already sent, so the second frame
  // leaves it empty.
  EXPECT_FALSE(frame().out.title);
  const ui::Theme& t = ui.theme();
  const float top_h = t.length(ui::LengthName::control_h) + 2 * t.length(ui::LengthName::space_3);
  ASSERT_NE(group("home title"), nullptr);
  EXPECT_FLOAT_EQ(group("home title")->rect.height(), 32);
  EXPECT_FLOAT_EQ(group("home top")->rect.height(), top_h);
  EXPECT_FLOAT_EQ(top_h, 56);
  EXPECT_FLOAT_EQ(group("home status")->rect.height(), 26);
  EXPECT_FLOAT_EQ(group("home status")->rect.bottom, 920);
  // The preview takes its width from the right edge and the list ends where it begins: at 1000 the
  // list's right edge is 680, at 1600 it is 1160.
  for (const auto& [w, preview] : {std::pair{1000.0f, 320.0f}, {1600.0f, 440.0f}}) {
    width = w;
    frame();
    ASSERT_NE(group("home preview"), nullptr);
    EXPECT_FLOAT_EQ(group("home preview")->rect.width(), preview) << w;
    EXPECT_FLOAT_EQ(group("home list")->rect.right, w - preview);
  }
}

TEST_F(JobsHome, AnEmptyListHasNoPreviewAndTheListSpansTheWidth) {
  frame();
  EXPECT_EQ(group("home preview"), nullptr);
  EXPECT_FLOAT_EQ(group("home list")->rect.width(), width);
}

TEST_F(JobsHome, TheFolderIsLookedAtEveryOneAndAHalfSecondsAndReadOnlyWhenItChanged) {
  three_jobs();
  struct Step {
    // The clock value given to the look. The first three steps are 1.4, 1.6 and then another 1.6
    // seconds after the look before, so they fall on either side of the 1.5 second limit.
    double now;
    bool change;  // the listing differs from the last
    // Running totals since the test began, not counts for one step, so the order of the steps
    // matters.
    int listings, reloads;
    bool notes_refreshed;
  };
  const Step steps[] = {
      {1.4, false, 0, 0, false},  // too soon
      {1.6, false, 1, 0, true},   // listed, equal: only the notes looked for again
      {3.2, true, 2, 1, false},   // a changed size is read again
      {2.0, false, 3, 1, true},   // the clock went back: listed again
  };
  app.last_folder_check = 0;
  for (const Step& s : steps) {
    if (s.change) {
      // One more byte in the last file's size is enough to make the listing count as changed, with
      // names and number of files the same.
      auto changed = *app.folder_listing;
      changed.back().size += 1;
      listing = changed;
    } else {
      // Back to repeating app.folder_listing, so whatever the reload of an earlier step stored is
      // again equal to what the look finds.
      listing.reset();
    }
    // A stale note, gone once the notes are looked for again.
    app.unsaved_work_notes = {{app.jobs_folder / "gone.json", "stale"}};
    // The counters are read straight after this call, so the look has to run within it here; no
    // frame is drawn in between.
    recheck_jobs_folder(app, s.now, {});
    EXPECT_EQ(listings, s.listings) << s.now;
    EXPECT_EQ(reloads, s.reloads) << s.now;
    // The step with a change reloads the whole list, so its notes_refreshed value isn't compared.
    if (!s.change) {
      EXPECT_EQ(app.unsaved_work_notes.empty(), s.notes_refreshed) << s.now;
    }
  }
}

TEST_F(JobsHome, AFolderThatDoesntAnswerKeepsTheLastListingAndTheFrameGoesOn) {
  three_jobs();
  const auto before = app.folder_listing;
  // A look whose thread never comes back.
  std::vector<FolderLookJob> stuck;
  app.start_folder_look = [&](FolderLookJob job) {
    // The job is kept but not run, and true reports the look as started. From here on the App has
    // a look out that gives no answer until the test runs it by hand.
    stuck.push_back(std::move(job));
    return true;
  };
  app.last_folder_check = 0;
  // Each time is at least 2 seconds after the one before, so a look would be due in every frame;
  // only the one still out holds the next one back.
  for (const double now : {2.0, 4.0, 9.0}) {
    ui.frame([&](ui::FrameContext& ctx) {
      ctx.now = now;
      ctx.screen = {0, 0, width, 920};
      jobs_home_screen(app, ctx);
    });
  }
  EXPECT_EQ(stuck.size(), 1u) << "no second look while the first is out";
  EXPECT_EQ(reloads, 0);
  EXPECT_EQ(app.folder_listing, before);
  EXPECT_EQ(app.jobs_list.size(), 3u);
  // When it answers at last, with a change, the list is read again.
  auto changed = *before;
  changed.pop_back();
  // The kept job gets a listing with one file fewer, then runs once and is marked finished, as its
  // thread would do.
  stuck[0].list = [&](const fs::path&) { return FolderListing(changed); };
  stuck[0].look_once();
  stuck[0].finished();
  // Only 0.1 seconds after the last frame, so no new look is due: the reload comes from the answer
  // that was waiting. The interval limits the starting of looks, not the taking in of their
  // answers.
  recheck_jobs_folder(app, 9.1, {});
  EXPECT_EQ(reloads, 1);
}

TEST_F(JobsHome, ALooksThreadWakesTheWindowOnlyForAChange) {
  three_jobs();
  int wakes = 0;
  // Built by hand so that look_once can be called step by step without a thread. It starts from
  // the App's present listing, which is why the first look finds nothing new.
  FolderLookJob job{std::make_shared<FolderLookSlot>(), app.list_folder, app.jobs_folder,
                    app.folder_listing, ui::RepaintHandle([&] { ++wakes; })};
  EXPECT_TRUE(job.look_once());
  EXPECT_EQ(wakes, 0) << "the same listing wakes nothing";
  auto changed = *app.folder_listing;
  changed.pop_back();
  listing = changed;
  EXPECT_TRUE(job.look_once());
  EXPECT_EQ(wakes, 1);
  // The fake still returns the shortened listing, which differs from the one the job was built
  // with. No second wake means the job compares with what it saw last, not with where it started.
  EXPECT_TRUE(job.look_once());
  EXPECT_EQ(wakes, 1) << "the change is seen once";
  FolderLook look(job.slot, app.jobs_folder);
  EXPECT_EQ(look.take().transform([](FolderLookAnswer a) { return a.listing; }),
            FolderListing(changed));
  // Assigning an empty FolderLook lets go of the one made on job.slot. The job still shares the
  // slot itself, so it learns of the end through the slot and not by the slot disappearing.
  look = {};
  EXPECT_FALSE(job.look_once()) << "let go, the thread ends at its next look";
}

TEST_F(JobsHome, AJobThatWontOpenIsRefusedInOneSentence) {
  const fs::path ruiz = app.jobs_folder / "2026-03-04_ruiz.json";
  store::JobListEntry e;
  e.path = ruiz;
  e.name = "Ruiz";
  e.progress.wont_open = true;
  // No file is written for this job: the refusal is worded from the flags of the list entry alone.
  app.jobs_list = {e};
  struct Case {
    std::optional<std::uint32_t> format;
    std::string message;
  };
  const Case cases[] = {
      {std::nullopt,
       "Can't open this job: something in 2026-03-04_ruiz.json stops Plyfold Pro. Ask for a new "
       "copy of it."},
      {7, "This job was saved by a newer Plyfold Pro (format 7). Update Plyfold Pro to open it."},
  };
  for (const Case& c : cases) {
    // wont_open stays set in both cases, so a known newer format has to win over the general
    // sentence about the file.
    app.jobs_list[0].progress.newer_format = c.format;
    ui.frame([&](ui::FrameContext& ctx) { open_requested_job(app, ctx, ruiz); });
    EXPECT_EQ(app.jobs_message, c.message);
    EXPECT_EQ(app.screen, Screen::Jobs);
  }
  app.selected_job = ruiz;
  // The reason given here is the short one, without the file's name; with no pick at all the
  // answer tells the user to pick a job.
  EXPECT_EQ(why_not_openable(app), "Can't open this job");
  app.selected_job.reset();
  EXPECT_EQ(why_not_openable(app), "Pick a job in the list first.");
}

TEST_F(JobsHome, EscapeClosesAnOpenMenu) {
  frame();
  const ui::AccessNode* file = ui.ctx.find_node(AccessRole::button, "File");
  ASSERT_NE(file, nullptr);
  // A closed menu has no nodes for its entries, so finding this button is the test for the menu
  // being open.
  ASSERT_EQ(ui.ctx.find_node(AccessRole::button, "Open the job"), nullptr);
  ui.click(file->rect, body());
  frame();
  ASSERT_NE(ui.ctx.find_node(AccessRole::button, "Open the job"), nullptr)
      << "the File list is open";
  key(Key::escape);
  EXPECT_EQ(ui.ctx.find_node(AccessRole::button, "Open the job"), nullptr) << "the list closed";
  EXPECT_EQ(app.screen, Screen::Jobs);
}

TEST_F(JobsHome, ArrowsMoveThePickOverTheShownOrderAndClamp) {
  three_jobs();
  frame();
  const std::vector<fs::path> shown = visible_job_paths(app);
  ASSERT_EQ(shown.size(), 3u);
  // Nothing has set a pick yet: drawing the first frame chose the first job shown.
  EXPECT_EQ(app.selected_job, shown[0]);
  key(Key::up);
  EXPECT_EQ(app.selected_job, shown[0]) << "Up on the first keeps it";
  ui.presses = {{Key::down, ui::scancode_of(Key::down), ui::no_mods, false, {}},
                {Key::down, ui::scancode_of(Key::down), ui::no_mods, false, {}},
                {Key::down, ui::scancode_of(Key::down), ui::no_mods, false, {}}};
  // All three presses are handled in one frame. From index 0 they would reach 3, and the clamp
  // brings that to 2, the last of three jobs.
  frame();
  EXPECT_EQ(app.selected_job, shown[2]) << "three Downs add up, clamped once";
  key(Key::down);
  EXPECT_EQ(app.selected_job, shown[2]) << "Down on the last keeps it";
}

TEST_F(JobsHome, ASearchHidingThePickMovesItAndClearingLeavesIt) {
  three_jobs();
  frame();
  app.selected_job = visible_job_paths(app)[2];
  const fs::path last = *app.selected_job;
  app.jobs_search = "zzzz";
  frame();
  EXPECT_EQ(app.selected_job, last) << "nothing shown: the pick keeps its value";
  // The pick still holds a path although no row is shown, so Enter and Delete must go by what is
  // visible and not merely by whether a pick exists.
  key(Key::enter);
  key(Key::delete_);
  EXPECT_EQ(app.screen, Screen::Jobs);
  EXPECT_FALSE(app.pending_delete);
  app.jobs_search = "b";
  frame();
  const std::vector<fs::path> shown = visible_job_paths(app);
  ASSERT_FALSE(shown.empty());
  // The pick has to move only if the search hides it; one that still matches may stay, and then
  // only the last check of the test applies.
  if (std::find(shown.begin(), shown.end(), last) == shown.end()) {
    EXPECT_EQ(app.selected_job, shown[0]);
  }
  // Showing all jobs again doesn't bring back the pick from before the search; the one chosen
  // during the search stays.
  const auto pick = app.selected_job;
  app.jobs_search.clear();
  frame();
  EXPECT_EQ(app.selected_job, pick);
}

TEST_F(JobsHome, CtrlFIsTakenOverTheNewJobFormAndCtrlNIsNot) {
  app.new_job_dialog = NewJobForm{};
  app.new_job_dialog->last_name = "kept";
  key(Key::f, ui::ctrl_mod);
  // The one-shot is handed to the search box on the frame it is set.
  EXPECT_FALSE(app.focus_search);
  frame();
  // An empty focus is replaced by an id no widget here is expected to have, so a missing focus
  // fails the comparison instead of being read.
  EXPECT_EQ(ui.ctx.focused.value_or(ui::id("none")), ui::id("home-search"));
  key(Key::n, ui::ctrl_mod);
  ASSERT_TRUE(app.new_job_dialog);
  // A new form would start with an empty name, so the kept text shows that Ctrl+N didn't replace
  // the one already open.
  EXPECT_EQ(app.new_job_dialog->last_name, "kept");
}

TEST_F(JobsHome, DeletingMovesThePickAfterTheDeletedJob) {
  three_jobs();
  std::vector<fs::path> trashed;
  app.delete_to_bin = [&](const fs::path& job) {
    trashed.push_back(job);
    return removed_as_deleted(job);
  };
  frame();
  // The cases run on one shrinking list. From x, y, z: deleting x picks y; in y, z deleting z
  // picks y; deleting y, now alone, leaves no pick.
  struct Case {
    std::size_t at;
    std::optional<std::size_t> picked_after;  // in the shown order before
  };
  // Another job: the one after; the last of two: the one before; the only
  // one: nothing.
  const Case cases[] = {{0, 1}, {1, 0}, {0, std::nullopt}};
  for (const Case& c : cases) {
    const std::vector<fs::path> shown = visible_job_paths(app);
    app.selected_job = shown[c.at];
    ask_to_delete_picked_job(app);
    ASSERT_TRUE(app.pending_delete);
    EXPECT_EQ(app.pending_delete->job, shown[c.at]);
    // The exchange empties the question before the delete runs, so the delete works on its own
    // value and the next round can tell that a new question was asked.
    delete_picked(app, *std::exchange(app.pending_delete, std::nullopt));
    EXPECT_EQ(trashed.back(), shown[c.at]);
    if (c.picked_after) {
      EXPECT_EQ(app.selected_job, shown[*c.picked_after]);
    } else {
      EXPECT_FALSE(app.selected_job);
    }
  }
}

TEST_F(JobsHome, EnterWithTheDeleteQuestionUpKeepsTheJob) {
  three_jobs();
  int deletes = 0;
  app.delete_to_bin = [&](const fs::path&) {
    ++deletes;
    return store::JobDelete{};
  };
  frame();
  key(Key::delete_);
  ASSERT_TRUE(app.pending_delete);
  EXPECT_NE(ui.ctx.find_node(AccessRole::heading, "Delete " + app.pending_delete->name + "?"),
            nullptr);
  // Space is tried before Enter because Enter closes the question, after which Space would prove
  // nothing.
  key(Key::space);
  EXPECT_TRUE(app.pending_delete) << "Space does nothing";
  key(Key::enter);
  EXPECT_FALSE(app.pending_delete);
  EXPECT_EQ(deletes, 0);
}

TEST_F(JobsHome, WithTheSearchFocusedArrowsAndEnterActOnTheListAndDeleteEditsTheText) {
  three_jobs();
  app.delete_to_bin = [&](const fs::path&) { return store::JobDelete{}; };
  frame();
  key(Key::f, ui::ctrl_mod);
  frame();
  ASSERT_EQ(ui.ctx.focused.value_or(ui::id("none")), ui::id("home-search"));
  ui.type("ab", body());
  EXPECT_EQ(app.jobs_search, "ab");
  key(Key::backspace);
  key(Key::delete_);
  // From "ab" Backspace leaves "a"; the cursor is then at the end, so Delete has nothing to
  // remove. The key still belongs to the text field and asks no question about the job.
  EXPECT_EQ(app.jobs_search, "a");
  EXPECT_FALSE(app.pending_delete) << "Delete and Backspace edit the text";
  key(Key::backspace);
  EXPECT_EQ(app.jobs_search, "");
  const std::vector<fs::path> shown = visible_job_paths(app);
  ASSERT_EQ(shown.size(), 3u);
  // The search is empty again, so all three jobs are shown and Down has a row to go to while the
  // search box keeps the focus.
  app.selected_job = shown[0];
  key(Key::down);
  EXPECT_EQ(app.selected_job, shown[1]) << "the arrows still move the pick";
}

TEST_F(JobsHome, AHeldEnterOverTheDeleteQuestionKeepsTheJobOnce) {
  three_jobs();
  int deletes = 0;
  app.delete_to_bin = [&](const fs::path&) {
    ++deletes;
    return store::JobDelete{};
  };
  frame();
  key(Key::delete_);
  ASSERT_TRUE(app.pending_delete);
  // A repeat of an Enter held from before the question answers nothing.
  ui.presses = {{Key::enter, ui::scancode_of(Key::enter), ui::no_mods, true, {}}};
  // The press carries the repeat flag, which sets it apart from the fresh Enter further down that
  // does close the question.
  frame();
  EXPECT_TRUE(app.pending_delete);
  // Delete and Space never reach the focused Delete button.
  key(Key::delete_);
  key(Key::space);
  EXPECT_TRUE(app.pending_delete);
  key(Key::enter);
  EXPECT_FALSE(app.pending_delete);
  EXPECT_EQ(deletes, 0);
  EXPECT_EQ(app.screen, Screen::Jobs);
}

TEST_F(JobsHome, TwoDeletesWithNotesLeaveTheSecondNote) {
  three_jobs();
  int n = 0;
  app.delete_to_bin = [&](const fs::path& job) {
    store::JobDelete d;
    d.kind = store::JobDelete::Kind::JobDeleted;
    d.moved = {job};
    // n goes up before it is compared, so the first call reports a lost file and the second,
    // seeing n as 2, a bin that couldn't be read.
    d.check = ++n == 1 ? store::BinCheck::lost({job}) : store::BinCheck{};
    if (n == 2) {
      d.check.kind = store::BinCheck::Kind::NotRead;
      d.check.text = "the Trash can't be listed";
    }
    // The file really goes, so the job leaves the list and index 0 names a different job in the
    // second round.
    fs::remove(job);
    return d;
  };
  frame();
  for (int i = 0; i < 2; ++i) {
    app.selected_job = visible_job_paths(app)[0];
    ask_to_delete_picked_job(app);
    ASSERT_TRUE(app.pending_delete);
    delete_picked(app, *std::exchange(app.pending_delete, std::nullopt));
  }
  ASSERT_TRUE(app.bin_note);
  // The second delete's note must replace the first one's; its text is the platform's title for an
  // unchecked bin, not the detail text of the check.
  EXPECT_EQ(app.bin_note->text, os::platform_words.bin_unchecked_title);
  frame();
  key(Key::enter);
  EXPECT_FALSE(app.bin_note) << "Enter closes the note";
}

TEST_F(JobsHome, CtrlNAsksForANewJobAndTheLibraryWinsOverAnOpen) {
  three_jobs();
  frame();
  key(Key::n, ui::ctrl_mod);
  EXPECT_TRUE(app.new_job_dialog);
  app.new_job_dialog.reset();
  frame();
  // Product library clicked in the frame that Enter asks to open the pick.
  const ui::AccessNode* library = ui.ctx.find_node(AccessRole::button, "Product library");
  ASSERT_NE(library, nullptr);
  // The rectangle is copied because three more frames are drawn before the click is complete.
  const ui::Rect r = library->rect;
  ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  frame();
  ui.mouse_down[0] = true;
  frame();
  ui.mouse_down[0] = false;
  ui.presses = {{Key::enter, ui::scancode_of(Key::enter), ui::no_mods, false, {}}};
  // The mouse button was let go and Enter was pressed before this one frame, so it gets both
  // requests together. Library must win, and no job may be left open behind it.
  frame();
  EXPECT_EQ(app.screen, Screen::Library);
  EXPECT_FALSE(app.job_screen);
}

}  // namespace
}  // namespace plyfold::app::test

namespace plyfold::app::test {
namespace {

// The picked job's customer, changed from the preview without opening it.
class HomeCustomer : public JobsHome {
 protected:
  // Writes a real job file through the program's own writer, so that it can be listed, edited and
  // read back. The stem serves both as case text and as file name.
  fs::path put_customer_job(std::string_view stem, std::string last_name) {
    job::Job job;
    job.case_text = std::string(stem);
    job.customer = job::Customer{};
    job.customer->last_name = std::move(last_name);
    const fs::path path = app.jobs_folder / (std::string(stem) + ".json");
    os::testing::put_file_making_folders(path, job::write_job_text(job).value());
    return path;
  }
  // The rightmost button of that label: the preview's, not the title bar's
  // menu of the same name.
  void click(std::string_view label) {
    // Goes through every logged button of that label and keeps the one furthest right. The ASSERT
    // ends only this helper, so when no button is found the calling test runs on to its own
    // checks.
    const ui::AccessNode* found = nullptr;
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.role == AccessRole::button && n.label == label &&
          (!found || n.rect.left > found->rect.left))
        found = &n;
    }
    ASSERT_NE(found, nullptr) << label;
    ui.click(found->rect, body());
  }
};

TEST_F(HomeCustomer, EditTypeAndDoneWritesTheJobFileAndReadsTheListAgain) {
  const fs::path ruiz = put_customer_job("2026-03-04_ruiz", "Ruiz");
  reload_jobs_list(app);
  app.selected_job = ruiz;
  frame();
  ASSERT_NE(ui.ctx.find_node(AccessRole::label, "Ruiz"), nullptr);
  click("Edit");
  frame();
  ASSERT_TRUE(app.customer_edit);
  EXPECT_EQ(app.customer_edit->form.last_name, "Ruiz");
  EXPECT_TRUE(ui.ctx.find_node(AccessRole::text_field, "Last name"));
  const ui::AccessNode* first = ui.ctx.find_node(AccessRole::text_field, "First name");
  ASSERT_NE(first, nullptr);
  ui.click(first->rect, body());
  ui.type("Ana", body());
  frame();
  // The count is taken just before Done, so the one extra reload belongs to the save and not to
  // the drawing and typing before it.
  const int before = reloads;
  click("Done");
  frame();
  EXPECT_FALSE(app.customer_edit);
  EXPECT_EQ(app.jobs_message, "Customer saved.");
  EXPECT_EQ(reloads, before + 1);
  // Read from disk and not from the App, so this proves that the file was written and that the
  // last name nobody touched came through.
  const auto read = read_job_worded(ruiz);
  ASSERT_TRUE(read && read->customer);
  EXPECT_EQ(read->customer->first_name, "Ana");
  EXPECT_EQ(read->customer->last_name, "Ruiz");
}

TEST_F(HomeCustomer, CancelEscapeOrAnotherPickCloseTheFormUnsaved) {
  const fs::path ruiz = put_customer_job("2026-03-04_ruiz", "Ruiz");
  put_customer_job("2026-03-05_lee", "Lee");
  reload_jobs_list(app);
  // The text before all three ways of closing; it is compared once at the end, so a write by any
  // of them would show.
  const std::string before = os::testing::file_text(ruiz);

  app.selected_job = ruiz;
  frame();
  click("Edit");
  frame();
  ASSERT_TRUE(app.customer_edit);
  click("Cancel");
  EXPECT_FALSE(app.customer_edit);
  frame();

  click("Edit");
  frame();
  // One more frame than after the other Edit clicks, so that the field has the keyboard's focus
  // before typing. The name becomes "x" and not "Ruizx" because the old text is selected.
  frame();
  ASSERT_TRUE(app.customer_edit);
  ui.type("x", body());
  EXPECT_EQ(app.customer_edit->form.last_name, "x") << "the keyboard's focus selects the name";
  key(Key::escape);
  EXPECT_FALSE(app.customer_edit) << "Escape in a field";
  frame();

  click("Edit");
  frame();
  ASSERT_TRUE(app.customer_edit);
  app.selected_job = app.jobs_folder / "2026-03-05_lee.json";
  // The form closes in the frame that finds its job is no longer the pick, not at the moment the
  // pick changes.
  frame();
  EXPECT_FALSE(app.customer_edit) << "another pick";
  EXPECT_EQ(os::testing::file_text(ruiz), before);
  EXPECT_FALSE(app.jobs_message);
}

// The same screen at a fixed width of 1500, without the counting fakes: the App keeps the
// functions its harness gave it.
class JobsPreview : public AppTest {
 protected:
  static std::string read_text(const fs::path& path) {
    // Binary mode, so the comparison before and after is byte for byte.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  auto body() {
    return [this](ui::FrameContext& ctx) {
      ctx.screen = {0, 0, 1500, 920};
      jobs_home_screen(app, ctx);
    };
  }
  void frame() { ui.frame(body()); }
};

TEST_F(JobsPreview, TheFormBelongsToItsJobAndPickingAnotherDropsItUnsaved) {
  const fs::path a = put_job("2026-01-01_a");
  const fs::path b = put_job("2026-01-02_b");
  reload_jobs_list(app);
  app.selected_job = a;
  frame();
  // The preview's Edit link, not the Edit menu of the title bar.
  std::optional<ui::Rect> edit;
  // On a screen 1500 wide the preview lies against the right edge, so a left edge beyond 1000
  // tells its Edit from the menu's. The rectangle is copied out of the log for the click.
  for (const ui::AccessNode& n : ui.ctx.log) {
    if (n.role == AccessRole::button && n.label == "Edit" && n.rect.left > 1000) edit = n.rect;
  }
  ASSERT_TRUE(edit);
  ui.click(*edit, body());
  ASSERT_TRUE(app.customer_edit);
  EXPECT_EQ(app.customer_edit->path, a);
  frame();
  EXPECT_TRUE(ui.ctx.find_node(AccessRole::text_field, "Last name"));
  // Set directly in the form, so there is unsaved work to drop when the pick changes.
  app.customer_edit->form.city = "Dover";
  const std::string before = read_text(a);

  app.selected_job = b;
  frame();
  EXPECT_FALSE(app.customer_edit);
  EXPECT_FALSE(ui.ctx.find_node(AccessRole::text_field, "Last name"));
  EXPECT_EQ(read_text(a), before);
}

TEST_F(JobsPreview, QuoteItOpensTheJobAtItsQuoteStep) {
  const fs::path a = put_job("2026-01-01_a");
  reload_jobs_list(app);
  ASSERT_FALSE(app.jobs_list.empty());
  // Only the list entry is changed, not the file: the preview chooses its button from the entry's
  // stage.
  app.jobs_list[0].stage = 2;  // laid out
  app.selected_job = a;
  frame();
  const ui::AccessNode* quote = ui.ctx.find_node(AccessRole::button, "Quote it");
  ASSERT_TRUE(quote);
  ui.click(quote->rect, body());
  ASSERT_EQ(app.screen, Screen::Job);
  ASSERT_TRUE(app.job_screen);
  EXPECT_TRUE(app.job_screen->quote_view);
  // The request to open at the quote is used up by the opening, so a job opened later doesn't land
  // in its quote view as well.
  EXPECT_FALSE(app.open_into_quote);
}

}  // namespace
}  // namespace plyfold::app::test

namespace plyfold::app::test {
namespace {

// The commands of the Jobs screen's menus, run with fakes in place of the
// file manager and the job-file pick.
class HomeCommands : public AppTest {
 protected:
  void run(jobs::HomeCommand command) {
    ui.frame([&](ui::FrameContext& ctx) { run_home_command(app, ctx, command, wants); });
  }
  // Shared by all runs in one test, so requests add up from command to command until a test looks
  // at them.
  HomeWants wants;
};

TEST_F(HomeCommands, TheTextSizeIsSavedOncePerChangeAndAFailedSaveSaysSo) {
  const fs::path view = temp.path() / "own";
  fs::create_directories(view);
  app.view_folder = view;
  run(jobs::HomeCommand::text_large);
  EXPECT_EQ(app.text_size, ui::TextSize::large);
  ASSERT_TRUE(fs::exists(view / "view.json"));
  // With the file gone, its staying away after the same command shows that an unchanged size isn't
  // saved again.
  fs::remove(view / "view.json");
  run(jobs::HomeCommand::text_large);  // the same again: nothing is written
  EXPECT_FALSE(fs::exists(view / "view.json"));
  EXPECT_FALSE(app.jobs_message);

  // A folder that is a file can't hold view.json: the size holds, its note
  // goes above the list.
  const fs::path not_a_folder = temp.path() / "plain.txt";
  os::testing::put_file(not_a_folder, "x");
  app.view_folder = not_a_folder;
  // A different size from the last one, otherwise no save would be tried and there would be no
  // failure to report.
  run(jobs::HomeCommand::text_larger);
  EXPECT_EQ(app.text_size, ui::TextSize::larger);
  ASSERT_TRUE(app.jobs_message);
  EXPECT_TRUE(app.jobs_message->starts_with("Text size Larger")) << *app.jobs_message;
}

TEST_F(HomeCommands, ShowInFolderGivesTheAbsoluteFolderAndSaysWhenNothingStarted) {
  std::vector<fs::path> asked;
  std::optional<std::string> answer;
  // An empty answer means the file manager started; a text is the reason it didn't, and the
  // message quotes it in brackets.
  app.show_folder = [&](const fs::path& folder) {
    asked.push_back(folder);
    return answer;
  };
  app.jobs_folder = "rel/jobs/";
  app.jobs_message = "Before.";
  run(jobs::HomeCommand::show_folder);
  // The trailing slash stays through lexically_normal and counts when paths are compared, so the
  // expected path is built with it too.
  const fs::path absolute = (fs::current_path() / "rel/jobs/").lexically_normal();
  EXPECT_EQ(asked, std::vector<fs::path>{absolute});
  EXPECT_TRUE(asked[0].is_absolute());
  // A folder that opened clears the older message, so "Before." must not stay above the list.
  EXPECT_FALSE(app.jobs_message);
  answer = "No such file or directory";
  run(jobs::HomeCommand::show_folder);
  EXPECT_EQ(app.jobs_message,
            "The folder didn't open (No such file or directory). It's " + absolute.string());
}

TEST_F(HomeCommands, TheSmallCommands) {
  int picks = 0;
  app.start_job_pick = [&](App&) -> std::optional<ui::PendingPick> {
    ++picks;
    // Nobody answers on this new channel, so the pick stays pending and the second open_file finds
    // one already running.
    return ui::PendingPick(std::make_shared<ui::PickChannel>());
  };
  run(jobs::HomeCommand::open_file);
  run(jobs::HomeCommand::open_file);  // one runs: no second picker
  EXPECT_EQ(picks, 1);

  run(jobs::HomeCommand::find_job);
  EXPECT_TRUE(app.focus_search);

  app.about_open = true;
  app.getting_started.guide_step = 4;
  run(jobs::HomeCommand::guide);
  EXPECT_FALSE(app.about_open);
  EXPECT_EQ(app.getting_started.guide_step, 0);
  EXPECT_EQ(app.getting_started.guide_state, 0);
  run(jobs::HomeCommand::about);
  EXPECT_TRUE(app.about_open);

  bool dark_after = false;
  ui.frame([&](ui::FrameContext& ctx) {
    // Starts from the light look, so the command has to switch to dark. The preference is read
    // inside the frame, where the context it was set on is at hand.
    ctx.dark = false;
    run_home_command(app, ctx, jobs::HomeCommand::dark_mode, wants);
    dark_after = ctx.theme_preference == ui::ThemePreference::dark;
  });
  EXPECT_TRUE(dark_after);

  // A fresh set of requests, so that nothing left by an earlier command can hide what the empty
  // command does.
  HomeWants none_wants;
  ui.frame([&](ui::FrameContext& ctx) {
    run_home_command(app, ctx, jobs::HomeCommand::none, none_wants);
  });
  EXPECT_FALSE(none_wants.new_job || none_wants.open_picked || none_wants.library);
  run(jobs::HomeCommand::new_job);
  run(jobs::HomeCommand::product_library);
  EXPECT_TRUE(wants.new_job);
  EXPECT_TRUE(wants.library);
  // Two commands have run into the same requests by now: both of their flags are set and the third
  // is still clear.
  EXPECT_FALSE(wants.open_picked);
}

TEST_F(HomeCommands, CustomerOpensTheFormForThePickedJob) {
  const fs::path a = put_job("2026-01-01_a");
  reload_jobs_list(app);
  app.selected_job = a;
  run(jobs::HomeCommand::customer);
  ASSERT_TRUE(app.customer_edit);
  EXPECT_EQ(app.customer_edit->path, a);
  // The form asks for the focus itself, so after the menu command the user can type without
  // clicking a field.
  EXPECT_TRUE(app.customer_edit->form.focus_first_field);
}

}  // namespace
}  // namespace plyfold::app::test
