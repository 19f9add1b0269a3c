// The library page's requests carried out for the App: leaving the page,
// putting a product on the parked job, and the frame's order (the field
// commit before the action, whose product is found again after it).
#include "app/home_host/library_actions.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/library/product_fixtures.hpp"
#include "app/shop/products_file.hpp"
#include "app/shop/shop_saves.hpp"
#include "app_harness.hpp"

namespace plyfold::app {
namespace {

using library::product_fixtures::named;

using library::LibraryAction;
using library::LibraryActionKind;
using library::LibraryField;

// Actions are applied straight to the App, mostly without drawing, so each test sets up by hand
// the page state that clicks and typing would have left.
class LibraryActions : public test::AppTest {
 protected:
  // The page opened over a parked job screen of no file.
  screen::JobScreen& park_a_job() {
    // The job screen is moved by its pointer, so the object stays where it is and js remains valid
    // while parked and after it comes back. It is parked before the library opens, as the page
    // then has a job to return to.
    screen::JobScreen& js = open_plain_job_screen();
    app.parked_job_screen = std::move(app.job_screen);
    open_product_library(app);
    return js;
  }
  // Leaves the field as if typed in but not yet left: the text is held by the page and marked
  // pending, and the product is unchanged until something commits it.
  void type(LibraryField field, std::string text) {
    app.library_page.typed[field] = std::move(text);
    app.library_page.pending.insert(field);
  }
};

TEST_F(LibraryActions, LeavingAPageOpenedFromTheJobsScreenReadsTheJobsFolderAgain) {
  open_product_library(app);
  // Put there after the page opened, so the list can hold it only if closing reads the folder
  // again.
  put_job("2026-02-01_late");
  apply_library_action(app, {LibraryActionKind::Close});
  EXPECT_EQ(app.screen, Screen::Jobs);
  ASSERT_EQ(app.jobs_list.size(), 1u);
}

TEST_F(LibraryActions, LeavingReturnsToTheParkedJobWithItsPickEmptyAndTheTypedNameSaved) {
  app.products_path = temp.path() / "products.json";
  app.products = {named("Berber")};
  screen::JobScreen& js = park_a_job();
  // A room is picked beforehand so that the empty pick below shows a change.
  js.picked_rooms.ids = {"r1"};
  app.library_page.open_product = 0;
  type(LibraryField::name, "Wool");
  apply_library_action(app, {LibraryActionKind::Close});
  EXPECT_EQ(app.screen, Screen::Job);
  ASSERT_EQ(app.job_screen.get(), &js);
  EXPECT_TRUE(js.picked_rooms.ids.empty());
  // The job's own product list has the new name too, so the commit has to come before the products
  // are handed to the returning job.
  EXPECT_EQ(js.products, std::vector{named("Wool")});
  EXPECT_EQ(shop::read_products_file(*app.products_path).products, std::vector{named("Wool")});
}

TEST_F(LibraryActions, UsingAProductWithNoParkedJobDoesNothing) {
  app.products = {named("Berber")};
  open_product_library(app);
  for (const LibraryActionKind kind :
       {LibraryActionKind::UseOnJob, LibraryActionKind::UseOnPickedRooms,
        LibraryActionKind::UseStarterOnJob, LibraryActionKind::UseStarterOnPickedRooms}) {
    // Index 0 is a real product, so it is the lack of a parked job that stops the action, not a
    // bad index.
    apply_library_action(app, {kind, 0});
    EXPECT_EQ(app.screen, Screen::Library);
  }
  EXPECT_EQ(app.products, std::vector{named("Berber")});
}

TEST_F(LibraryActions, TheTabSwitchCommitsAndClosesTheForm) {
  app.products = {named("Berber")};
  open_product_library(app);
  app.library_page.open_product = 0;
  type(LibraryField::name, "Wool");
  // The typed name belongs to the open product, so it has to be committed while product 0 is still
  // open; closing the form first would leave it without a target.
  apply_library_action(app, {LibraryActionKind::ShowTab, 0, job::ProductKind::boxed});
  EXPECT_EQ(app.products[0].name, "Wool");
  EXPECT_EQ(app.library_page.open_product, std::nullopt);
  EXPECT_EQ(app.library_page.tab, job::ProductKind::boxed);
}

TEST_F(LibraryActions, AnAskDeleteAfterAMergedInsertNamesTheProductTheUserSaw) {
  const std::filesystem::path shared = temp.path() / "shared";
  std::filesystem::create_directory(shared);
  ASSERT_TRUE(
      shop::write_products_file(shared / "products.json", {named("Berber"), named("Wool")}));
  app.store = shop::open_shop_store(shared, std::nullopt);
  // A second store on the same folder stands for the other desk. Each store loads its own list, so
  // this one does not know of changes saved through the other.
  shop::ShopStore other = shop::open_shop_store(shared, std::nullopt);
  app.products = app.store->products;
  open_product_library(app);

  // Another desk puts a product after Berber; this desk, typing in Berber's name,
  // clicks Wool's Delete in the same frame.
  std::vector<job::Product> theirs = other.products;
  // The shared file now reads Berber, Jute, Wool, while this App still holds Berber, Wool.
  theirs.insert(theirs.begin() + 1, named("Jute"));
  ASSERT_TRUE(shop::save_products(other, theirs));
  app.library_page.open_product = 0;
  type(LibraryField::name, "Berber plush");
  app.library_page.commit_field = library::library_field_byte(LibraryField::name);
  // The index 1 was taken from the list on screen, where it means Wool. The field commit runs
  // first and its save merges Jute in, which moves Wool to 2. Using the old index afterwards would
  // ask about deleting Jute.
  finish_library_frame(app, LibraryAction{LibraryActionKind::AskDelete, 1});

  ASSERT_EQ(app.products.size(), 3u);
  EXPECT_EQ(app.products[0].name, "Berber plush");
  EXPECT_EQ(app.products[1].name, "Jute");
  ASSERT_TRUE(app.library_page.delete_asked);
  EXPECT_EQ(app.products[*app.library_page.delete_asked].name, "Wool");
  // The request to commit is used up, so the next frame does not commit the field again.
  EXPECT_EQ(app.library_page.commit_field, library::no_library_field);
}

TEST_F(LibraryActions, AWindowCloseCommitsTheTypedName) {
  app.products_path = temp.path() / "products.json";
  app.products = {named("Berber")};
  open_product_library(app);
  app.library_page.open_product = 0;
  type(LibraryField::name, "Wool");
  // No library action is sent here: the page's frame itself has to notice the close request and
  // save the pending text.
  ui.close_request = true;
  ui.frame([&](ui::FrameContext& ctx) { library_page_frame(app, ctx); });
  EXPECT_EQ(app.products[0].name, "Wool");
  EXPECT_EQ(shop::read_products_file(*app.products_path).products, std::vector{named("Wool")});
}

}  // namespace
}  // namespace plyfold::app

namespace plyfold::app {
namespace {

TEST_F(LibraryActions, ThePageSendsItsTitleOnce) {
  open_product_library(app);
  ui.frame([&](ui::FrameContext& ctx) { library_page_frame(app, ctx); });
  EXPECT_EQ(ui.ctx.out.title, "Plyfold Pro Products");
  // The second frame changes nothing, so it must leave the title unset.
  ui.frame([&](ui::FrameContext& ctx) { library_page_frame(app, ctx); });
  EXPECT_FALSE(ui.ctx.out.title) << "sent again";
}

TEST_F(LibraryActions, AReadOnlyLibraryNeverAddsCopiesOrDeletes) {
  app.products = {named("Berber")};
  app.products_unreadable = true;
  open_product_library(app);
  for (const LibraryActionKind kind : {LibraryActionKind::Add, LibraryActionKind::CopyStarter}) {
    apply_library_action(app, {kind});
    EXPECT_EQ(app.products, std::vector{named("Berber")});
    EXPECT_FALSE(app.library_page.open_product);
  }
  // Duplicate, Delete and SetMatch work on a product, so one is opened first; otherwise they could
  // do nothing merely for want of a target.
  app.library_page.open_product = 0;
  for (const LibraryActionKind kind :
       {LibraryActionKind::Duplicate, LibraryActionKind::Delete, LibraryActionKind::SetMatch}) {
    apply_library_action(app, {kind});
    EXPECT_EQ(app.products, std::vector{named("Berber")});
  }
  // The refused Add must not leave the note of a successful one behind.
  EXPECT_NE(app.library_page.note, "Added to the library. Type its name.");
}

}  // namespace
}  // namespace plyfold::app
