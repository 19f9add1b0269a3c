#include "app/shop_files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app_harness.hpp"

namespace plyfold::app::test {
namespace {

using os::testing::put_file_making_folders;

class ShopFiles : public AppTest {
 protected:
  std::filesystem::path shared() const { return temp.path() / "shared"; }
};

TEST_F(ShopFiles, TheSharedFolderIsTheShopsAndGoesOnToTheJobScreens) {
  put_file_making_folders(shared() / "products.json", R"({"products": [{"name": "A"}]})");
  put_file_making_folders(shared() / "settings.json", R"({"shop_name": "Acme"})");
  put_file_making_folders(shared() / "logo.png", "png bytes");
  app.folders_file = temp.path() / "data" / "folders.json";
  screen::JobScreen& js = open_plain_job_screen();
  load_shop_files(app, shared());

  ASSERT_TRUE(app.store);
  EXPECT_EQ(app.store->last_copy_folder, temp.path() / "data" / "shared-copy");
  ASSERT_EQ(app.products.size(), 1u);
  EXPECT_EQ(app.products[0].name, "A");
  EXPECT_FALSE(app.products_unreadable);
  EXPECT_EQ(app.shop_details, app.store->details);
  ASSERT_TRUE(app.logo);
  EXPECT_EQ(*app.logo, "png bytes");
  EXPECT_FALSE(app.jobs_message);

  EXPECT_EQ(js.products, app.products);
  EXPECT_EQ(js.shop_details, app.shop_details);
  EXPECT_EQ(js.logo, app.logo) << "one logo, shared";

  // The same bytes read again keep the picture held.
  const screen::SharedLogo held = app.logo;
  apply_shop_files(app);
  EXPECT_EQ(app.logo, held);
}

TEST_F(ShopFiles, AFolderThatCantBeReachedSaysSoOnTheJobsScreen) {
  app.jobs_message = "an earlier note";
  load_shop_files(app, temp.path() / "not there");
  ASSERT_TRUE(app.store);
  EXPECT_EQ(app.jobs_message, shop::shop_store_notice(*app.store));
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
  EXPECT_EQ(app.store->products, app.products);
}

}  // namespace
}  // namespace plyfold::app::test
