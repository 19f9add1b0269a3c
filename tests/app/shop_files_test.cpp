/*
 * Checks how the shop's files in a shared folder reach the app and its job screens.
 * load_shop_files reads the folder into app.store, and the app's products, details, settings and
 * logo follow from it and go on to the open and the parked screen. apply_shop_files does the
 * second half alone, from what the store already holds. The last tests ask for this computer's own
 * values, which must stay apart from the shared ones, and for what happens when an open job can't
 * take new defaults.
 */
#include "app/home_host/shop_files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/screen/session/settings_state.hpp"
#include "app/shop/settings_file.hpp"
#include "app/store/files/picture_bytes.hpp"
#include "app_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::app::test {
namespace {

using os::testing::put_file_making_folders;

class ShopFiles : public AppTest {
 protected:
  // This only names the folder; it comes into being when a test puts a file in it.
  std::filesystem::path shared() const { return temp.path() / "shared"; }
};

TEST_F(ShopFiles, TheSharedFolderIsTheShopsAndGoesOnToTheJobScreens) {
  put_file_making_folders(shared() / "products.json", R"({"products": [{"name": "A"}]})");
  put_file_making_folders(shared() / "settings.json", R"({"shop_name": "Acme"})");
  put_file_making_folders(shared() / "logo.png", store::testing::png_bytes());
  // The last copies go beside this file, data/folders.json giving data/shared-copy, so it has to
  // be set before the load.
  app.folders_file = temp.path() / "data" / "folders.json";
  // The screen is open before the load, so what it holds afterwards was handed to it by the load
  // and not picked up on opening.
  screen::JobScreen& js = open_plain_job_screen();
  load_shop_files(app, shared());

  ASSERT_TRUE(app.store);
  EXPECT_EQ(app.store->last_copy_folder, temp.path() / "data" / "shared-copy");
  ASSERT_EQ(app.products.size(), 1u);
  EXPECT_EQ(app.products[0].name, "A");
  EXPECT_FALSE(app.products_unreadable);
  EXPECT_EQ(app.shop_details, app.store->details);
  ASSERT_TRUE(app.logo);
  EXPECT_EQ(*app.logo, store::testing::png_bytes());
  EXPECT_FALSE(app.jobs_message);

  EXPECT_EQ(js.products, app.products);
  EXPECT_EQ(js.shop_details, app.shop_details);
  EXPECT_EQ(js.logo, app.logo) << "one logo, shared";

  // The same bytes read again keep the picture held.
  const screen::SharedLogo held = app.logo;
  // Applying unchanged bytes must not build a new logo, or the app would let go of the object that
  // the screens share with it.
  apply_shop_files(app);
  EXPECT_EQ(app.logo, held);
}

TEST_F(ShopFiles, AFolderThatCantBeReachedSaysSoOnTheJobsScreen) {
  app.jobs_message = "an earlier note";
  load_shop_files(app, temp.path() / "not there");
  // The store exists even when its folder can't be reached, and it is what the notice is worded
  // from.
  ASSERT_TRUE(app.store);
  EXPECT_EQ(app.jobs_message, shop::shop_store_notice(*app.store));
  // Without this check the line before would also pass if there were neither a notice nor a
  // message.
  EXPECT_TRUE(app.jobs_message);
  EXPECT_FALSE(app.store->last_copy_folder) << "no folders.json, no last copies";
}

TEST_F(ShopFiles, OpeningTheLibraryReadsTheSharedFolderAgain) {
  put_file_making_folders(shared() / "products.json", R"({"products": [{"name": "A"}]})");
  load_shop_files(app, shared());
  ASSERT_EQ(app.products.size(), 1u);
  put_file_making_folders(shared() / "products.json",
                          R"({"products": [{"name": "B"}, {"name": "C"}]})");

  open_product_library(app);
  EXPECT_EQ(app.screen, Screen::Library);
  ASSERT_EQ(app.products.size(), 2u);
  EXPECT_EQ(app.products[0].name, "B");
  // The app's list and the store's list have to move together, since a later apply works from the
  // store.
  EXPECT_EQ(app.store->products, app.products);
}

// Both screen pointers are null here, so the refresh has to check each before using it, and it
// must not make a screen.
TEST_F(ShopFiles, NoJobScreenIsHarmless) {
  app.shop_settings.wall = 96;
  refresh_job_screens_from_shop(app);
  EXPECT_FALSE(app.job_screen);
  EXPECT_FALSE(app.parked_job_screen);
}

TEST_F(ShopFiles, TheOpenAndTheParkedScreenGetTheSameFilesAndTheirOwnStores) {
  put_file_making_folders(shared() / "products.json", R"({"products": [{"name": "A"}]})");
  put_file_making_folders(shared() / "settings.json", R"({"wall": "0'6", "shop_name": "Acme"})");
  put_file_making_folders(shared() / "logo.png", store::testing::png_bytes());
  app.settings_path = temp.path() / "own" / "settings.json";
  screen::JobScreen& open = open_plain_job_screen();
  // The open screen has an editor and the parked one has none, so the load has to cope with both.
  open.editor = plan::editor_fixtures::open_editor();
  app.parked_job_screen = std::make_unique<screen::JobScreen>();
  screen::JobScreen& parked = *app.parked_job_screen;
  load_shop_files(app, shared());

  ASSERT_TRUE(app.logo);
  for (const screen::JobScreen* js : {&open, &parked}) {
    EXPECT_EQ(js->products, app.products);
    EXPECT_EQ(js->shop_details.shop_name, "Acme");
    // Lengths are counted in sixteenths of an inch: 0'6 is 6 * 16 = 96.
    EXPECT_EQ(js->shop_settings.wall, 96);
    EXPECT_EQ(js->logo, app.logo) << "the one logo object";
    EXPECT_EQ(js->local_settings_path, app.settings_path);
    ASSERT_TRUE(js->store);
    EXPECT_EQ(js->store->shared_folder, app.store->shared_folder);
  }
  // Each screen has a store object of its own, though both name the same shared folder.
  EXPECT_NE(&*open.store, &*parked.store);
  // The shop's defaults reached the open job's editor too.
  EXPECT_EQ(open.editor->shop_settings.wall, 96);
}

TEST_F(ShopFiles, ALogoGoneOrNotAPictureLeavesNoLogoAnywhere) {
  put_file_making_folders(shared() / "logo.png", store::testing::png_bytes());
  screen::JobScreen& js = open_plain_job_screen();
  load_shop_files(app, shared());
  ASSERT_TRUE(js.logo);

  // The store's bytes are changed directly while logo.png on disk is still a picture, so the
  // result shows that applying goes by the store and doesn't read the folder again.
  app.store->logo = "not a picture";
  apply_shop_files(app);
  EXPECT_FALSE(app.logo);
  EXPECT_FALSE(js.logo);

  // The picture is put back first, so that the removal below has a logo to clear from both the app
  // and the screen.
  app.store->logo = store::testing::png_bytes();
  apply_shop_files(app);
  ASSERT_TRUE(js.logo);
  app.store->logo.reset();
  apply_shop_files(app);
  EXPECT_FALSE(app.logo);
  EXPECT_FALSE(js.logo);
}

TEST_F(ShopFiles, ThisComputersValuesAreNeverTheSharedFolders) {
  put_file_making_folders(shared() / "products.json", R"({"products": [{"name": "A"}]})");
  put_file_making_folders(shared() / "settings.json",
                          R"({"wall": "0'6", "quoting_program": "Q", "shop_name": "Acme"})");
  // With neither path known, there is no file of this computer's to read. The answers must then be
  // defaults and empties, because the app's current values came from the shared folder.
  app.settings_path.reset();
  app.products_path.reset();
  load_shop_files(app, shared());
  ASSERT_EQ(app.products.size(), 1u);

  const OwnShopValues values = own_shop_values(app);
  EXPECT_EQ(values.settings, job::Settings{});
  EXPECT_TRUE(values.products.empty());
  EXPECT_FALSE(values.quoting_program);
  const OwnShopDetails details = own_shop_details(app);
  EXPECT_EQ(details.details, shop::ShopDetails{});
  EXPECT_FALSE(details.logo_bytes);

  // With this computer's files known, they are read.
  app.settings_path = temp.path() / "own" / "settings.json";
  put_file_making_folders(*app.settings_path, R"({"door": "2'8", "shop_name": "Home"})");
  put_file_making_folders(temp.path() / "own" / "logo.png", "own logo");
  // 2'8 is two feet of 192 sixteenths and eight inches of 16, 512 in all.
  EXPECT_EQ(own_shop_values(app).settings.door, 2 * 192 + 8 * 16);
  EXPECT_EQ(own_shop_details(app).details.shop_name, "Home");
  // The logo is found beside the settings file and handed over as raw bytes, with no check that
  // they are a picture.
  EXPECT_EQ(own_shop_details(app).logo_bytes, "own logo");
}

// The mirror of the test above: no shared folder was loaded, so the app's values can only be this
// computer's and are returned even with no paths known.
TEST_F(ShopFiles, WithoutASharedFolderTheAppsCopiesAreThisComputers) {
  app.settings_path.reset();
  app.products_path.reset();
  app.shop_settings.wall = 96;
  app.quoting_program = "Q";
  app.shop_details.shop_name = "Acme";
  EXPECT_EQ(own_shop_values(app).settings.wall, 96);
  EXPECT_EQ(own_shop_values(app).quoting_program, "Q");
  EXPECT_EQ(own_shop_details(app).details.shop_name, "Acme");
}

TEST_F(ShopFiles, DefaultsTheOpenJobsRoomsDontSolveWithAreKeptAndSaidSo) {
  job::Job job = plan::editor_fixtures::open_job();
  // This corner is replaced to give the job a room that doesn't solve, which makes the refresh
  // fail in the editor.
  job.sections[0].rooms[1].corners[1] = test_data::solve_corner("NOPE", "A");
  screen::JobScreen& js = open_plain_job_screen();
  js.editor = plan::editor_fixtures::open_editor(job);
  app.shop_settings.wall = 96;
  refresh_job_screens_from_shop(app);
  // The screen takes the new default although the editor couldn't solve with it; the message is
  // what tells the user that the plan is still the last one.
  EXPECT_EQ(js.shop_settings.wall, 96);
  ASSERT_TRUE(js.message_text);
  EXPECT_TRUE(js.message_text->starts_with(
      "This job's rooms don't solve with the shop's defaults, so it keeps the last plan: "))
      << *js.message_text;
}

}  // namespace
}  // namespace plyfold::app::test
