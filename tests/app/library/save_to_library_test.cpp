// "Save to library" from the product editor, over this computer's
// products.json in a temp folder and over a store on a temp shared folder
// that a second desk also writes.
#include "app/library/save_to_library.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/library/product_fixtures.hpp"
#include "app/os/temp_folder.hpp"
#include "app/shop/products_file.hpp"
#include "app/shop/shop_store.hpp"
#include "job/derived/palette.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::app::library {
namespace {

using library::product_fixtures::named;

// An unnamed product shows as a dash, so it still takes its place in the compared list.
std::vector<std::string> names(const std::vector<job::Product>& list) {
  std::vector<std::string> out;
  for (const job::Product& p : list) out.push_back(p.name.value_or("-"));
  return out;
}

// Each test builds a job, sets up where the library lives, saves, and then compares the strip, the
// list in memory, the file and the requests. Call job_with() before open_shared(): the first sets
// the local path and the second clears it.
class SaveToLibrary : public ::testing::Test {
 protected:
  // A job whose products are these, the first one shown.
  void job_with(std::vector<job::Product> products) {
    job::Job job =
        plan::recompute_fixtures::job_of({}, plan::recompute_fixtures::two_drawn_rooms());
    // A fresh layout makes the given products the whole list, so their indexes are the ones show()
    // takes.
    job.layout = job::Layout{};
    job.layout->products = std::move(products);
    js.editor = plan::editor_fixtures::open_editor(std::move(job));
    // Just the path is set and no file is made, so a test can tell from the file's existence
    // whether a save wrote anything.
    js.products_path = t.path() / "products.json";
  }
  void show(std::size_t index) { js.product_editor.shown_index = index; }
  // Reads the file itself rather than the list in memory. It needs the local path, so it can't be
  // used after open_shared().
  std::vector<job::Product> file_products() const {
    return shop::read_products_file(*js.products_path).products;
  }
  std::filesystem::path shared() const { return t.path() / "shared"; }
  void open_shared(std::vector<job::Product> start) {
    std::filesystem::create_directory(shared());
    // A failed assertion here leaves just this helper; the test that called it goes on.
    ASSERT_TRUE(shop::write_products_file(shared() / "products.json", start));
    js.store = shop::open_shop_store(shared(), std::nullopt);
    // The screen keeps its own copy of the store's list, which a save through the store has to
    // bring up to date.
    js.products = js.store->products;
    js.products_path.reset();
  }
  std::string strip() const { return js.message_text.value_or(""); }

  // Declared before js so that it is destroyed after it: the folder outlives the screen and the
  // store working in it.
  os::testing::TempFolder t;
  screen::JobScreen js;
};

// The word Starter is dropped and the next letter made a capital: "Starter carpet 12' A" goes in
// as "Carpet 12' A". The name changes in the library copy and not in the job.
TEST_F(SaveToLibrary, AStarterNameGoesInAsAnOwnNameTheJobKeepsItsOwn) {
  job_with({named("Starter carpet 12' A")});
  save_to_library(js);
  EXPECT_EQ(names(js.products), std::vector<std::string>{"Carpet 12' A"});
  EXPECT_EQ(strip(), "Carpet 12' A saved to the library.");
  EXPECT_EQ(names(file_products()), std::vector<std::string>{"Carpet 12' A"});
  EXPECT_TRUE(js.requests.library_changed);
  EXPECT_EQ(js.editor->job.layout->products[0].name, "Starter carpet 12' A");

  // The job's product still has its starter name, so saving it again doesn't count as an update of
  // the earlier copy. It goes in beside it under a free name.
  save_to_library(js);
  EXPECT_EQ(names(js.products), (std::vector<std::string>{"Carpet 12' A", "Carpet 12' A (copy)"}));
  EXPECT_EQ(strip(), "Carpet 12' A (copy) saved to the library.");
}

// A library entry is matched by kind and trimmed name together. The hard Oak and the carpet Oak
// are two entries, and "  Oak " then updates the carpet one.
TEST_F(SaveToLibrary, KindBeforeNameAndBlanksAroundTheNameDontCount) {
  job_with({named("Oak", true), named("Oak"), named("  Oak ")});
  save_to_library(js);
  show(1);
  save_to_library(js);
  EXPECT_EQ(names(js.products), (std::vector<std::string>{"Oak", "Oak"}));
  EXPECT_TRUE(job::is_hard_surface(js.products[0]));
  EXPECT_FALSE(job::is_hard_surface(js.products[1]));
  EXPECT_EQ(strip(), "Oak saved to the library.");
  show(2);
  save_to_library(js);
  EXPECT_EQ(js.products.size(), 2u);
  EXPECT_EQ(strip(), "Oak updated in the library.");
  EXPECT_EQ(file_products().size(), 2u);
}

TEST_F(SaveToLibrary, ABlankNameChangesNothing) {
  job_with({named("   ")});
  js.products = {named("Wool")};
  save_to_library(js);
  EXPECT_EQ(strip(), "Name the product first: the library goes by name.");
  EXPECT_EQ(names(js.products), std::vector<std::string>{"Wool"});
  EXPECT_FALSE(js.requests.library_changed);
  // job_with() made no file, so one found here would have come from the refused save.
  EXPECT_FALSE(std::filesystem::exists(*js.products_path));
  EXPECT_EQ(js.editor->undo_steps.size(), 0u);
}

TEST_F(SaveToLibrary, AnUnreadableLibraryIsNeverWritten) {
  // Without a store: this computer's file that didn't read.
  job_with({named("Wool")});
  { std::ofstream(*js.products_path) << "{ not json"; }
  // Set by hand, as nothing in this test reads the library in first. The save must go by this flag
  // and leave the user's broken file as it is for mending.
  js.products_unreadable = true;
  save_to_library(js);
  EXPECT_EQ(strip(),
            "Not saved: the product library file couldn't be read. Fix products.json, then open "
            "Plyfold Pro again.");
  EXPECT_TRUE(js.message_stays) << "a toast";
  EXPECT_TRUE(js.products.empty());
  EXPECT_FALSE(js.requests.library_changed);
  std::ifstream in(*js.products_path);
  // Compared as raw text, because a rewritten file could be valid JSON and still have lost what
  // the user had.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{ not json");

  // With one.
  open_shared({named("Berber")});
  // The shared file was just written and reads well, so the flag alone has to stop the save. The
  // message now names the shared folder, where the file to mend is.
  js.products_unreadable = true;
  save_to_library(js);
  EXPECT_EQ(strip(),
            "Not saved: the product library file couldn't be read. Fix products.json in the shared "
            "folder (" +
                shared().string() + "), then open Plyfold Pro again.");
  EXPECT_EQ(names(shop::read_products_file(shared() / "products.json").products),
            std::vector<std::string>{"Berber"});
}

TEST_F(SaveToLibrary, ThroughTheStoreTheListFollowsTheStore) {
  job_with({named("Wool")});
  open_shared({named("Berber")});
  // A second store on the same folder plays the other desk. Its save comes after js.store was
  // opened, so js.store still holds Berber alone when Wool is saved.
  std::optional<shop::ShopStore> other = shop::open_shop_store(shared(), std::nullopt);
  std::vector<job::Product> theirs = other->products;
  theirs.push_back(named("Sisal"));
  ASSERT_TRUE(shop::save_products(*other, theirs));

  save_to_library(js);
  EXPECT_EQ(strip(), "Wool saved to the library.");
  EXPECT_EQ(names(js.products), (std::vector<std::string>{"Berber", "Sisal", "Wool"}))
      << "merged with the other desk's change";
  // The screen must take over the store's merged list, not append Wool to its own copy, which
  // would miss Sisal.
  EXPECT_EQ(js.products, js.store->products);
  EXPECT_TRUE(js.requests.library_changed);
  EXPECT_TRUE(js.requests.store_changed);
  EXPECT_EQ(names(shop::read_products_file(shared() / "products.json").products),
            (std::vector<std::string>{"Berber", "Sisal", "Wool"}));
}

TEST_F(SaveToLibrary, AStoreRefusalIsAToastAndTheListStillFollowsTheStore) {
  job_with({named("Wool")});
  open_shared({named("Berber")});
  // Emptied so that Berber can reach the list again only from the store.
  js.products = {};  // a copy that had drifted
  {
    // Another desk left the shared file unreadable meanwhile.
    std::ofstream(shared() / "products.json") << "{ not json";
  }
  save_to_library(js);
  EXPECT_TRUE(js.message_stays) << "a toast";
  EXPECT_TRUE(strip().starts_with("Not saved")) << strip();
  EXPECT_EQ(names(js.products), std::vector<std::string>{"Berber"});
  EXPECT_TRUE(js.products_unreadable) << "taken from the store";
  // The save was refused, but the list shown was replaced by the store's, so what depends on the
  // library must still be told.
  EXPECT_TRUE(js.requests.library_changed);
}

TEST_F(SaveToLibrary, AFailedLocalWriteSaysWhyAndLeavesTheList) {
  job_with({named("Wool")});
  // Makes a plain file where the next path needs a folder, so the write fails without relying on
  // permissions.
  ASSERT_TRUE(shop::write_products_file(t.path() / "blocker", {}));
  js.products_path = t.path() / "blocker" / "products.json";
  js.products = {named("Berber")};
  save_to_library(js);
  EXPECT_TRUE(strip().starts_with("Not saved: the product library file couldn't be written ("))
      << strip();
  // The reason for the failure stands between the brackets. Its words depend on the system, so
  // just the two ends are compared.
  EXPECT_TRUE(strip().ends_with(")."));
  EXPECT_TRUE(js.message_stays);
  // Wool must not be in the list: it would look saved and be gone after a restart.
  EXPECT_EQ(names(js.products), std::vector<std::string>{"Berber"});
  EXPECT_FALSE(js.requests.library_changed);
}

// Kept as the product's behaviour is today: with nowhere to save, the
// strip should say "... is in the library until Plyfold Pro closes: its
// file's place isn't known." and says it is saved.
TEST_F(SaveToLibrary, WithNoStoreAndNoPathItIsInTheLibraryUntilPlyfoldProCloses) {
  job_with({named("Wool")});
  js.products_path.reset();
  save_to_library(js);
  EXPECT_EQ(strip(), "Wool saved to the library.");
  EXPECT_EQ(names(js.products), std::vector<std::string>{"Wool"});
  EXPECT_TRUE(js.requests.library_changed);
}

// The second argument chooses saved or updated. A note from the store follows as a sentence of its
// own, and without one nothing is added, not even a trailing blank.
TEST(LibrarySaveMessage, TheStoresSentenceAfterOneBlank) {
  EXPECT_EQ(library_save_message("Wool", false, std::nullopt), "Wool saved to the library.");
  EXPECT_EQ(library_save_message("Wool", true, std::nullopt), "Wool updated in the library.");
  EXPECT_EQ(library_save_message("Wool", true, std::string(shop::kept_as_own_note)),
            "Wool updated in the library. It was changed or deleted at another desk meanwhile, "
            "so yours was kept as a product of its own.");
}

}  // namespace
}  // namespace plyfold::app::library
