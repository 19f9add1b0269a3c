/*
 * Drives the App's home state from outside: a test writes job, settings or products files under
 * its temp folder, calls one of the App's free functions, then reads the App's fields back. gtest
 * builds a new fixture for every test and every parameter case, so no file, selection or message
 * carries over. Writing a job file does not touch app.jobs_list; the list changes when something
 * reads the folder again, and several tests use that gap to tell whether a read took place.
 */
#include "app/home_host/app.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/home_host/jobs_reload.hpp"
#include "app/shop/products_file.hpp"
#include "app_harness.hpp"

namespace plyfold::app::test {
namespace {

namespace fs = std::filesystem;

// The fixture names a jobs folder under temp without making it, so the directory check shows that
// building the App did. A null IniFilename keeps ImGui from writing its window layout to disk.
TEST_F(AppTest, StartsWithEveryFieldAtItsStartValue) {
  EXPECT_EQ(app.screen, Screen::Jobs);
  EXPECT_EQ(app.job_screen, nullptr);
  EXPECT_EQ(app.parked_job_screen, nullptr);
  EXPECT_EQ(app.text_size, ui::TextSize::normal);
  EXPECT_EQ(app.ribbon, screen::RibbonFold::not_set);
  EXPECT_TRUE(app.check_for_updates);
  EXPECT_TRUE(app.crash_copy);
  EXPECT_FALSE(app.open_from_drop);
  EXPECT_EQ(app.getting_started.guide_state, 2);
  EXPECT_EQ(app.update_platform, 0);
  EXPECT_TRUE(app.window_title.empty());
  EXPECT_FALSE(app.jobs_message);
  EXPECT_FALSE(app.jobs_folder_problem);
  EXPECT_FALSE(app.selected_job);
  EXPECT_TRUE(fs::is_directory(app.jobs_folder));
  const ImGuiIO& io = ImGui::GetIO();
  EXPECT_TRUE(io.ConfigWindowsMoveFromTitleBarOnly);
  EXPECT_EQ(io.ConfigFlags & ImGuiConfigFlags_NavEnableKeyboard, 0);
  EXPECT_EQ(io.IniFilename, nullptr);
}

// A path below a plain file can't become a folder, whatever rights the user has, so this failure
// needs no permission setup. The same sentence lands in both the message and the folder problem,
// and the App is still built, with an empty list.
TEST_F(AppTest, AJobsFolderThatCantBeMadeIsSaidAndTheAppRunsOn) {
  os::testing::put_file(temp / "file", "x");
  const fs::path under_file = temp / "file" / "jobs";
  const App blocked = make_app(under_file);
  const std::string text =
      "The jobs folder can't be made: " + under_file.string() + ": Not a directory";
  EXPECT_EQ(blocked.jobs_message, text);
  EXPECT_EQ(blocked.jobs_folder_problem, text);
  EXPECT_TRUE(blocked.jobs_list.empty());
  EXPECT_TRUE(blocked.jobs_folder_unreachable);
}

// One move: where the selection starts, the step, and the index it should end on. Indexes count
// from 0 in the listed order, newest date first.
struct SelectionCase {
  const char* name;
  std::optional<int> selected;  // index into the list, or a job not listed (-1), or none
  std::ptrdiff_t step;
  int expected;
};

class JobSelection : public AppTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(JobSelection, MovesWithinTheList) {
  // Newest date first: c, b, a.
  const std::vector<fs::path> paths = {put_job("2026-01-03_c"), put_job("2026-01-02_b"),
                                       put_job("2026-01-01_a")};
  // put_job has only written the files; this read brings them into the list.
  reload_jobs_list(app);
  // Fatal, because the case indexes below point into paths and would mean other jobs if the list
  // stood in another order.
  ASSERT_EQ(visible_job_paths(app), paths);
  const SelectionCase& c = GetParam();
  if (c.selected) {
    // gone.json is never written, so it stands for a selection whose job has left the list.
    app.selected_job = *c.selected < 0 ? app.jobs_folder / "gone.json"
                                       : paths[static_cast<std::size_t>(*c.selected)];
  } else {
    // Cleared by hand, so the case starts from none whatever the reload left selected.
    app.selected_job.reset();
  }
  move_job_selection(app, c.step);
  EXPECT_EQ(app.selected_job, paths[static_cast<std::size_t>(c.expected)]);
}

// Sums are held to the list's ends: 2 + 1 = 3 comes back to 2, and 0 - 1 to 0. With no listed job
// to start from, the step is not added: the unlisted job with +1 lands on 0, not 1. The names
// become part of the test names, where gtest wants them unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobSelection,
    ::testing::Values(SelectionCase{"last_plus_one_keeps_the_last", 2, +1, 2},
                      SelectionCase{"first_minus_one_keeps_the_first", 0, -1, 0},
                      SelectionCase{"first_plus_one_is_the_second", 0, +1, 1},
                      SelectionCase{"step_zero_stays", 1, 0, 1},
                      SelectionCase{"a_job_no_longer_listed_goes_to_the_first", -1, +1, 0},
                      SelectionCase{"nothing_selected_goes_to_the_first", std::nullopt, -1, 0}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

// With no first job to fall back on, even a selected job that isn't listed stays selected, unlike
// in the cases above.
TEST_F(AppTest, AnEmptyListLeavesTheSelectionAsItWas) {
  app.selected_job = app.jobs_folder / "a.json";
  move_job_selection(app, +1);
  EXPECT_EQ(app.selected_job, app.jobs_folder / "a.json");
}

TEST_F(AppTest, AnUnchangedSettingsFileDoesNotReadTheJobsListAgain) {
  const fs::path settings = temp / "own" / "settings.json";
  apply_settings_file(app, settings);  // no file: the defaults, as held
  // Put between two equal applies as a probe: had the second one read the folder, this job would
  // show in the list.
  put_job("2026-01-01_a");
  apply_settings_file(app, settings);
  EXPECT_TRUE(app.jobs_list.empty()) << "read again with nothing changed";

  os::testing::put_file_making_folders(settings, R"({"roll": "12'0"})");
  apply_settings_file(app, settings);
  // Guards the next check: the list is read again because the settings changed, so a roll length
  // equal to the default would prove nothing.
  ASSERT_NE(app.shop_settings, job::Settings{});
  EXPECT_EQ(app.jobs_list.size(), 1u);
  EXPECT_EQ(app.settings_path, settings);
  EXPECT_EQ(app.view_folder, temp / "own");
}

// One call with the path of settings.json also brings in view.json and logo.png from the same
// folder. The shop name loses its outer spaces, and a load without trouble leaves no message.
TEST_F(AppTest, SettingsFolderFilesComeIn) {
  const fs::path own = temp / "own";
  os::testing::put_file_making_folders(
      own / "settings.json",
      R"({"shop_name": " Floors & Co ", "quoting_program": "QuoteIt", "check_for_updates": false})");
  os::testing::put_file(own / "view.json", R"({"text_size": "larger", "ribbon": "folded"})");
  os::testing::put_file(own / "logo.png", "png bytes");
  apply_settings_file(app, own / "settings.json");
  EXPECT_EQ(app.shop_details.shop_name, "Floors & Co");
  EXPECT_EQ(app.quoting_program, "QuoteIt");
  EXPECT_FALSE(app.check_for_updates);
  EXPECT_EQ(app.text_size, ui::TextSize::larger);
  EXPECT_EQ(app.ribbon, screen::RibbonFold::folded);
  ASSERT_NE(app.logo, nullptr);
  EXPECT_EQ(*app.logo, "png bytes");
  EXPECT_FALSE(app.jobs_message);
}

// Text that isn't JSON leaves the settings at their defaults, and the note shown is the one made
// for this very path.
TEST_F(AppTest, AnUnreadableSettingsFileGivesItsNoteAsTheJobsMessage) {
  const fs::path settings = temp / "own" / "settings.json";
  os::testing::put_file_making_folders(settings, "not json");
  apply_settings_file(app, settings);
  EXPECT_EQ(app.jobs_message, shop::shop_settings_unreadable_note(settings));
  EXPECT_EQ(app.shop_settings, job::Settings{});
}

// No products can mean a broken file or a readable one that lists none. Both halves end with
// nothing to show, and products_unreadable tells them apart.
TEST_F(AppTest, AnUnreadableProductsFileLeavesNoProductsAndSaysSo) {
  const fs::path products = temp / "own" / "products.json";
  os::testing::put_file_making_folders(products, "[");
  apply_products_file(app, products);
  EXPECT_TRUE(app.products.empty());
  EXPECT_TRUE(app.products_unreadable);
  EXPECT_EQ(app.jobs_message, std::string(shop::products_unreadable_note));
  EXPECT_EQ(app.products_path, products);

  os::testing::put_file(products, R"({"products": []})");
  // Cleared by hand, so the last check sees only what the second apply sets.
  app.jobs_message.reset();
  apply_products_file(app, products);
  EXPECT_FALSE(app.products_unreadable);
  EXPECT_FALSE(app.jobs_message);
}

// Two things must hold: a job is selected, and its path is in the list as last read. A selection
// alone, such as gone.json, is not enough.
TEST_F(AppTest, ThePreviewShowsForAPickedJobOnlyWhileItIsListed) {
  const fs::path a = put_job("2026-01-02_a");
  put_job("2026-01-01_b");
  reload_jobs_list(app);
  app.selected_job.reset();
  EXPECT_FALSE(picked_job_listed(app));
  app.selected_job = a;
  EXPECT_TRUE(picked_job_listed(app));
  app.selected_job = app.jobs_folder / "gone.json";
  EXPECT_FALSE(picked_job_listed(app));
}

// Leaving by either way must drop the job screen and its window title. The dialogs and the library
// tab are first set away from their start values, since a reset could not be seen otherwise.
TEST_F(AppTest, TheLibraryAndTheJobsScreenTakeTheOpenJobAway) {
  open_plain_job_screen();
  app.window_title = "a — Plyfold Pro";
  app.new_job_dialog = NewJobForm{};
  app.customer_edit = CustomerEdit{"x.json", {}};
  app.library_page.tab = job::ProductKind::boxed;
  open_product_library(app);
  EXPECT_EQ(app.screen, Screen::Library);
  EXPECT_EQ(app.job_screen, nullptr);
  EXPECT_TRUE(app.window_title.empty());
  EXPECT_FALSE(app.new_job_dialog);
  EXPECT_FALSE(app.customer_edit);
  EXPECT_EQ(app.library_page.tab, job::ProductKind::roll);
  EXPECT_EQ(app.library_page.open_product, std::nullopt);
  EXPECT_TRUE(app.library_page.search.empty());
  EXPECT_EQ(app.library_page.focus_field, 255);
  EXPECT_EQ(app.library_page.commit_field, 255);

  // Written after the App last had reason to read the folder, so a count of 1 below shows that
  // closing the job read it.
  put_job("2026-01-01_a");
  open_plain_job_screen();
  app.window_title = "a — Plyfold Pro";
  close_job_screen(app);
  EXPECT_EQ(app.screen, Screen::Jobs);
  EXPECT_EQ(app.job_screen, nullptr);
  EXPECT_TRUE(app.window_title.empty());
  EXPECT_EQ(app.jobs_list.size(), 1u) << "the list is read again";
}

}  // namespace
}  // namespace plyfold::app::test
