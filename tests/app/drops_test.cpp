/*
 * Drives files dropped on the window through each place that can take them: the jobs list, the new
 * job dialog, an open job, its settings page and the product library. Most tests run one frame,
 * either of the whole App through app_update or of handle_dropped_files alone, then read the
 * outcome from the App's state and the folder on disk. Tests with a job behind the library move
 * app.job_screen into app.parked_job_screen by hand before the library opens. The customer form
 * tests share the same fixture for its bin and its count of list reloads, and the last two check
 * plain functions without an App.
 */
#include "app/home_host/drops.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "app/app_frame.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/home_host/library_actions.hpp"
#include "app/home_host/open_job.hpp"
#include "app/store/files/picture_bytes.hpp"
#include "app/store/work/drop_files.hpp"
#include "app_harness.hpp"
#include "os/fake_bin.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;

class Drops : public AppTest {
 protected:
  // The members below are initialized before this body runs, so bin already exists when it is
  // handed to the App. The hook counts the call and still reads the list, so code that relies on a
  // fresh list works as usual.
  Drops() {
    app.recycle_bin = bin;
    app.reload_list = [this] {
      ++reloads;
      reload_jobs_list(app);
    };
  }

  // Writes PNG bytes into a pictures folder apart from the jobs folder, so a sheet or logo found
  // elsewhere afterwards was put there by the drop.
  fs::path put_picture(std::string_view name) {
    const fs::path path = temp.path() / "pictures" / name;
    os::testing::put_file_making_folders(path, store::testing::png_bytes());
    return path;
  }
  // A frame of the whole App with these files dropped on the window.
  void drop(std::vector<fs::path> files) {
    // The paths are filled in before app_update, within the same frame, because the App reads them
    // from that frame's context.
    ui.frame([&](ui::FrameContext& ctx) {
      for (const fs::path& f : files) ctx.dropped_files.push_back(f.string());
      app_update(app, ctx);
    });
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { app_update(app, ctx); });
  }
  // The job has to open, since the result refers to the screen app.job_screen holds. Moving that
  // pointer to parked_job_screen keeps the screen itself alive.
  screen::JobScreen& open(const fs::path& job) {
    ui.frame([&](ui::FrameContext& ctx) { EXPECT_TRUE(open_job_screen(app, ctx, job)); });
    return *app.job_screen;
  }

  std::shared_ptr<os::testing::FakeBin> bin =
      std::make_shared<os::testing::FakeBin>(temp.path() / "bin");
  // Counts only reloads asked for through app.reload_list; a test's own direct call to
  // reload_jobs_list adds nothing.
  int reloads = 0;
};

// With three job files the first in drop order opens and the count is what is left: 3 - 1 = 2
// skipped.
TEST_F(Drops, ThreeJobFilesOpenTheFirstAndSayTheOthersWereSkipped) {
  const fs::path a = put_job("2026-01-05_Adams");
  const fs::path b = put_job("2026-01-06_Baker");
  const fs::path c = put_job("2026-01-07_Cole");
  drop({a, b, c});
  ASSERT_EQ(app.screen, Screen::Job);
  EXPECT_EQ(fs::path(app.job_screen->file_path), a);
  // The Jobs screen's message goes with the open into the job's strip.
  EXPECT_EQ(app.job_screen->message_text, "2 other files skipped: one at a time.");
}

TEST_F(Drops, AJobFileWithAPictureOpensAsADropWithoutANote) {
  // A job that needs fixing: an open made by a drop keeps the notice that
  // showed and adds the needs-fixing note to it.
  job::Job job;
  job.case_text = "2026-01-05_Adams";
  job::Product product;
  product.name = "P";
  product.roll = "wide";
  job.layout = job::Layout{};
  job.layout->products.push_back(product);
  const fs::path a = app.jobs_folder / "2026-01-05_Adams.json";
  os::testing::put_file_making_folders(a, job::write_job_text(job).value());
  app.jobs_message = "Earlier.";
  // The picture comes first in the drop, yet the job file is the one acted on, and the picture is
  // not counted as a skipped file.
  drop({put_picture("sheet.png"), a});
  ASSERT_EQ(app.screen, Screen::Job);
  // The flag must be down again once the drop is handled, so that a later open is not taken for
  // one made by a drop.
  EXPECT_FALSE(app.open_from_drop);
  ASSERT_TRUE(app.job_screen->message_text);
  EXPECT_TRUE(app.job_screen->message_text->starts_with("Earlier. This job file needs fixing:"))
      << *app.job_screen->message_text;
  EXPECT_EQ(app.job_screen->message_text->find("skipped"), std::string::npos);
}

// The same picture is dropped twice: with nothing selected it brings the hint, and with a job's
// preview showing it leaves the message, the selection and the screen alone.
TEST_F(Drops, APictureOnTheJobsScreenSaysWhatToDropUnlessThePaneShows) {
  const fs::path picture = put_picture("sheet.png");
  drop({picture});
  EXPECT_EQ(app.jobs_message, std::string(store::kDropJobFileText));

  app.jobs_message.reset();
  const fs::path a = put_job("2026-01-05_Adams");
  // The list is read after the job file is written, so the selection below names a job that is
  // listed.
  reload_jobs_list(app);
  app.selected_job = a;  // its preview shows
  std::vector<fs::path> files{picture};
  ui.frame([&](ui::FrameContext& ctx) { handle_dropped_files(app, ctx, files); });
  EXPECT_FALSE(app.jobs_message);
  EXPECT_EQ(app.selected_job, a);
  EXPECT_EQ(app.screen, Screen::Jobs);
}

TEST_F(Drops, OnTheNewJobDialogAPictureIsItsPhotoAndAnythingElseItsNote) {
  open_new_job_form(app);
  ASSERT_TRUE(app.new_job_dialog);
  const fs::path picture = put_picture("sheet.png");
  const fs::path text = temp.path() / "notes.txt";
  os::testing::put_file_making_folders(text, "notes");
  // The text file is put first to show that order does not matter here: the picture still becomes
  // the photo, and the text file beside it brings no note.
  std::vector<fs::path> files{text, picture};
  ui.frame([&](ui::FrameContext& ctx) { handle_dropped_files(app, ctx, files); });
  EXPECT_EQ(app.new_job_dialog->photo, picture);
  EXPECT_FALSE(app.new_job_dialog->note);

  files = {text};
  ui.frame([&](ui::FrameContext& ctx) { handle_dropped_files(app, ctx, files); });
  // A drop without a picture sets the dialog's note and keeps the photo chosen earlier. The hint
  // stays in the dialog, so the Jobs screen's message remains unset.
  EXPECT_EQ(app.new_job_dialog->note, std::string(store::kDropJobFileText));
  EXPECT_EQ(app.new_job_dialog->photo, picture);
  EXPECT_FALSE(app.jobs_message);
}

TEST_F(Drops, TwoPicturesOnAnOpenJobMakeTheFirstItsSheetAndNoteTheOther) {
  const fs::path a = put_job("2026-01-05_Adams");
  screen::JobScreen& js = open(a);
  // An older message is put up first; the drop's sentence replaces it instead of being added to
  // it, unlike the notice kept when a dropped job needs fixing.
  js.message_text = "Saved.";
  drop({put_picture("first.png"), put_picture("second.png")});
  ASSERT_TRUE(app.job_screen);
  EXPECT_EQ(app.job_screen->message_text,
            "first.png is this job's measure sheet now (a copy, beside the job). 1 other file "
            "skipped: one at a time.");
  // The copy is named after the job file, its stem plus "_sheet.png", and not after the dropped
  // picture.
  EXPECT_TRUE(fs::exists(app.jobs_folder / "2026-01-05_Adams_sheet.png"));
}

// The refusal is the whole message: although two pictures are dropped, no skipped count follows,
// since neither was used.
TEST_F(Drops, APictureOnATestCaseIsRefusedAndChangesNothing) {
  const fs::path job = temp.path() / "TestData" / "case.json";
  os::testing::put_file_making_folders(job, job_text("case"));
  open(job);
  drop({put_picture("first.png"), put_picture("second.png")});
  EXPECT_EQ(app.job_screen->message_text,
            "This job is a test case: save it as a copy first, then give the copy its measure "
            "sheet.");
  EXPECT_FALSE(fs::exists(temp.path() / "TestData" / "case_sheet.png"));
}

// Only while the settings page shows the shop's details does a dropped
// picture become the shop's logo; otherwise it is the job's measure sheet.
TEST_F(Drops, APictureOverTheShopsDetailsBecomesTheLogo) {
  const fs::path a = put_job("2026-01-05_Adams");
  screen::JobScreen& js = open(a);
  // The logo is written beside this settings file, so the test gives the job a folder of its own
  // and makes it before the drop.
  js.local_settings_path = temp.path() / "own" / "settings.json";
  fs::create_directories(temp.path() / "own");
  js.settings_panel_open = true;
  js.settings_scope = screen::SettingsScope::ShopDefaults;
  js.settings_shop_fields_showing = true;
  drop({put_picture("logo.png")});
  EXPECT_TRUE(fs::exists(temp.path() / "own" / "logo.png"));
  EXPECT_FALSE(fs::exists(app.jobs_folder / "2026-01-05_Adams_sheet.png"));

  // Only the scope is changed by hand between the two drops, and that alone sends the next picture
  // to the job's measure sheet.
  js.settings_scope = screen::SettingsScope::ThisJob;
  drop({put_picture("sheet.png")});
  EXPECT_TRUE(fs::exists(app.jobs_folder / "2026-01-05_Adams_sheet.png"));
}

// The order matters: the library's typed name is committed first, the parked job then comes back
// with the new products, and only then is the question about leaving asked. The dropped job b
// waits in that question and is not opened yet.
TEST_F(Drops, AJobFileOverTheLibraryBringsTheParkedJobBackToAskAboutLeaving) {
  const fs::path a = put_job("2026-01-05_Adams");
  const fs::path b = put_job("2026-01-06_Baker");
  open(a);
  app.job_screen->pending_rename = screen::PendingRename{"nowhere", "Den"};  // unsaved
  // The address is kept to show that the same screen object returns, with its unsaved rename,
  // rather than the job being read again from disk.
  const screen::JobScreen* parked = app.job_screen.get();
  app.parked_job_screen = std::move(app.job_screen);
  app.products_path = temp.path() / "products.json";
  job::Product berber;
  berber.name = "Berber";
  app.products = {berber};
  open_product_library(app);
  // A name still being typed in the library's form.
  app.library_page.open_product = 0;
  // The form holds the text in typed and marks the field as uncommitted in pending; both are set,
  // as if the user were still in the field. The drop turns "Berber" into "Wool" in app.products.
  app.library_page.typed[library::LibraryField::name] = "Wool";
  app.library_page.pending.insert(library::LibraryField::name);
  drop({b});
  EXPECT_EQ(app.products[0].name, "Wool");
  ASSERT_EQ(app.screen, Screen::Job);
  ASSERT_EQ(app.job_screen->products.size(), 1u);
  EXPECT_EQ(app.job_screen->products[0].name, "Wool") << "committed before the job came back";
  EXPECT_EQ(app.job_screen.get(), parked);
  EXPECT_FALSE(app.parked_job_screen);
  EXPECT_EQ(app.job_screen->leave_question, screen::LeaveIntent::open_job(b));
}

TEST_F(Drops, AJobFileThatFailsKeepsItsSentenceAndThePaneComesBack) {
  const fs::path a = put_job("2026-01-05_Adams");
  const fs::path broken = app.jobs_folder / "broken.json";
  os::testing::put_file_making_folders(broken, "{ not a job");
  app.jobs_message = "Before the drop.";
  reload_jobs_list(app);
  app.selected_job = a;
  // A selection and a bin note are both in place before the failing drop, and both must outlast
  // it. Only the message changes: the file's own sentence takes the place of "Before the drop."
  app.bin_note = BinNote{"Not all moved", {"One stayed."}};
  std::vector<fs::path> files{broken};
  ui.frame([&](ui::FrameContext& ctx) { handle_dropped_files(app, ctx, files); });
  EXPECT_EQ(app.screen, Screen::Jobs);
  ASSERT_TRUE(app.jobs_message);
  EXPECT_TRUE(app.jobs_message->starts_with("broken.json won't open. ")) << *app.jobs_message;
  EXPECT_EQ(app.selected_job, a);
  ASSERT_TRUE(app.bin_note);
  EXPECT_EQ(app.bin_note->text, "Not all moved");
}

// The unsaved rename belongs to a job that is not on screen, so the close is cancelled for this
// frame, the job is brought back, and its question remembers that the window was to close.
TEST_F(Drops, ClosingOverAParkedJobWithUnsavedWorkAsksAboutItFirst) {
  const fs::path a = put_job("2026-01-05_Adams");
  open(a);
  app.job_screen->pending_rename = screen::PendingRename{"nowhere", "Den"};
  app.parked_job_screen = std::move(app.job_screen);
  open_product_library(app);
  ui.close_request = true;
  frame();
  EXPECT_TRUE(ui.ctx.out.cancel_close);
  EXPECT_FALSE(ui.ctx.out.close);
  ASSERT_EQ(app.screen, Screen::Job);
  ASSERT_TRUE(app.job_screen);
  EXPECT_EQ(app.job_screen->leave_question, screen::LeaveIntent::close_window());
}

// The counterpart without unsaved work: the close is not cancelled, and the job need not be
// brought back for a question.
TEST_F(Drops, ClosingOverAParkedJobWithNothingUnsavedLeavesItParked) {
  open(put_job("2026-01-05_Adams"));
  app.parked_job_screen = std::move(app.job_screen);
  open_product_library(app);
  ui.close_request = true;
  frame();
  EXPECT_FALSE(ui.ctx.out.cancel_close);
  EXPECT_EQ(app.screen, Screen::Library);
  EXPECT_TRUE(app.parked_job_screen);
}

// Without a parked job the call returns false. With one, the job takes over what changed in the
// App meanwhile: products, their unreadable mark, text size and ribbon fold. Both window titles
// end up empty, so the library's title does not stay on.
TEST_F(Drops, TheParkedJobComesBackWithTheAppsProductsAndView) {
  EXPECT_FALSE(refresh_open_job_from_shop(app));
  open(put_job("2026-01-05_Adams"));
  app.parked_job_screen = std::move(app.job_screen);
  open_product_library(app);
  app.products.resize(2);
  app.products_unreadable = true;
  app.text_size = ui::TextSize::large;
  app.ribbon = screen::RibbonFold::folded;
  app.window_title = "Products — Plyfold Pro";
  ASSERT_TRUE(refresh_open_job_from_shop(app));
  ASSERT_TRUE(app.job_screen);
  EXPECT_EQ(app.screen, Screen::Job);
  EXPECT_EQ(app.job_screen->products.size(), 2u);
  EXPECT_TRUE(app.job_screen->products_unreadable);
  EXPECT_EQ(app.job_screen->text_size, ui::TextSize::large);
  EXPECT_EQ(app.job_screen->ribbon_folded, screen::RibbonFold::folded);
  EXPECT_TRUE(app.window_title.empty());
  EXPECT_TRUE(app.job_screen->sent_window_title.empty());
}

// The customer form of a listed job.
class CustomerChange : public Drops {
 protected:
  // The case text is taken from the file's stem, so the job inside agrees with the name it is
  // listed under.
  fs::path put_customer_job(const fs::path& path, const job::Customer& customer) {
    job::Job job;
    job.case_text = path.stem().string();
    job.customer = customer;
    os::testing::put_file_making_folders(path, job::write_job_text(job).value());
    return path;
  }
  job::Customer ford() {
    job::Customer c;
    c.last_name = "Ford";
    c.first_name = "Ada";
    c.name = "Ford kitchen";
    return c;
  }
};

// The second argument picks the action: 0 opens the form and 1 saves it. Saving unchanged values
// closes the form without a message or a reload.
TEST_F(CustomerChange, SavingAnUnchangedFormSaysNothingAndReadsNothing) {
  const fs::path job = put_customer_job(app.jobs_folder / "2026-01-05_Ford.json", ford());
  change_job_customer(app, 0, job, ford());
  change_job_customer(app, 1, job, ford());
  EXPECT_FALSE(app.customer_edit);
  EXPECT_FALSE(app.jobs_message);
  EXPECT_EQ(reloads, 0);
}

TEST_F(CustomerChange, AChangedCustomerIsWrittenKeepingTheNameBoxAndTheListIsRead) {
  const fs::path job = put_customer_job(app.jobs_folder / "2026-01-05_Ford.json", ford());
  change_job_customer(app, 0, job, ford());
  ASSERT_TRUE(app.customer_edit);
  // Saved values are trimmed: "  Dover " becomes "Dover", and a first name of blanks alone becomes
  // no value at all, not an empty string. The customer's name is not edited here and must survive
  // the write.
  app.customer_edit->form.city = "  Dover ";
  app.customer_edit->form.first_name = "   ";
  change_job_customer(app, 1, job, ford());
  EXPECT_EQ(app.jobs_message, "Customer saved.");
  EXPECT_EQ(customer_saved_text(), "Customer saved.");
  EXPECT_EQ(reloads, 1);
  const auto read = read_job_worded(job);
  ASSERT_TRUE(read);
  ASSERT_TRUE(read->customer);
  EXPECT_EQ(read->customer->city, "Dover");
  EXPECT_EQ(read->customer->first_name, std::nullopt);
  EXPECT_EQ(read->customer->name, "Ford kitchen");
}

// A job under a testdata folder refuses the write. The reason follows "Customer not saved: ", the
// form closes all the same, and the list is not read again because nothing changed on disk.
TEST_F(CustomerChange, AFailedWriteSaysWhyInOneSentence) {
  const fs::path job = put_customer_job(temp.path() / "testdata" / "ford.json", ford());
  change_job_customer(app, 0, job, ford());
  app.customer_edit->form.city = "Dover";
  change_job_customer(app, 1, job, ford());
  EXPECT_EQ(app.jobs_message,
            "Customer not saved: This job is a test case: open it and save it as a copy first.");
  EXPECT_FALSE(app.customer_edit);
  EXPECT_EQ(reloads, 0);
}

// Neither path is ever created: opening fills the form from the customer passed in, not from the
// file. Gray has no first name, which the form shows as empty text, so nothing of Ford's is left
// over.
TEST_F(CustomerChange, OpeningReplacesAnOpenFormAndAnyOtherActionClosesIt) {
  job::Customer other;
  other.last_name = "Gray";
  change_job_customer(app, 0, "a.json", ford());
  change_job_customer(app, 0, "b.json", other);
  ASSERT_TRUE(app.customer_edit);
  EXPECT_EQ(app.customer_edit->path, fs::path("b.json"));
  EXPECT_EQ(app.customer_edit->form.last_name, "Gray");
  EXPECT_EQ(app.customer_edit->form.first_name, "");
  EXPECT_TRUE(app.customer_edit->form.focus_first_field);
  change_job_customer(app, 2, "b.json", other);
  EXPECT_FALSE(app.customer_edit);
  // Saving with no form open does nothing.
  change_job_customer(app, 1, "b.json", other);
  EXPECT_FALSE(app.jobs_message);
}

// Entries with an empty path are dropped and the others keep their order; when none carries a path
// the result is empty.
TEST(DraggedFiles, KeepTheEntriesThatCarryAPathInOrder) {
  const std::vector<std::string> dragged{"", "/a/x.json", "", "/b/y.png"};
  EXPECT_EQ(dragged_file_paths(dragged), (std::vector<fs::path>{"/a/x.json", "/b/y.png"}));
  EXPECT_TRUE(dragged_file_paths(std::vector<std::string>{"", ""}).empty());
}

// The middle entry has no key and is passed over. The other two differ only in their last number,
// 1 and 2, so the result shows both that list order is kept and that records of the same name are
// not merged.
TEST(ListedCustomers, OneRecordPerListedJobThatHasOneInListOrder) {
  std::vector<store::JobListEntry> jobs(3);
  jobs[0].key = store::FolderJob{"2026-01-05", "ford", "Ford", 1};
  jobs[2].key = store::FolderJob{"2026-01-05", "ford", "Ford", 2};
  const std::vector<store::FolderJob> found = listed_customers(jobs);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].day, 1u);
  EXPECT_EQ(found[1].day, 2u);
}

}  // namespace
}  // namespace plyfold::app::test
