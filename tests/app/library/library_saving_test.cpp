// The library page's saving: one field committed and saved, the page's own
// actions, this computer's products.json and two desks on one shared
// folder.
#include "app/library/library_saving.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/library/product_fixtures.hpp"
#include "app/os/temp_folder.hpp"
#include "app/shop/products_file.hpp"
#include "app/shop/shop_saves.hpp"
#include "app/shop/shop_store.hpp"

namespace plyfold::app::library {
namespace {

using library::product_fixtures::named;

// The page over this computer's products.json in a temp folder, or over a
// store on a temp shared folder that a second desk also saves into.
class Saving : public ::testing::Test {
 protected:
  // Made anew for each call. The saving functions write through it into the fixture's own list and
  // page, so the tests look at the members afterwards.
  LibraryShop shop() { return LibraryShop{products, unreadable, store, path, nullptr, page}; }
  // Reads the file again at every call, so it shows what was really written and not what the page
  // holds. It needs a path, so it can't be used once a test has reset that.
  std::vector<job::Product> file_products() const {
    return shop::read_products_file(*path).products;
  }
  // Both desks open their stores after the file is written, so they begin with the same list. When
  // one saves, the other's list is out of date, which is what the tests with two desks depend on.
  void open_shared(std::vector<job::Product> start) {
    std::filesystem::create_directory(shared());
    ASSERT_TRUE(shop::write_products_file(shared() / "products.json", start));
    store = shop::open_shop_store(shared(), std::nullopt);
    other = shop::open_shop_store(shared(), std::nullopt);
    products = store->products;
  }
  std::filesystem::path shared() const { return t.path() / "shared"; }
  // Stands in for typing: the text goes into the form and the field is marked as not yet
  // committed. commit_library_field() then finishes it.
  void type(LibraryField field, std::string text) {
    page.typed[field] = std::move(text);
    page.pending.insert(field);
  }

  os::testing::TempFolder t;
  std::vector<job::Product> products;
  bool unreadable = false;
  std::optional<shop::ShopStore> store;
  std::optional<shop::ShopStore> other;
  // Built from t, so t has to be declared before it; members are initialised in the order of their
  // declaration.
  std::optional<std::filesystem::path> path = t.path() / "products.json";
  LibraryPage page;
};

TEST_F(Saving, ATypedFieldIsCheckedStoredNormalisedAndSaved) {
  products = {named("Berber")};
  page.open_product = 0;
  // The spaces around the value are trimmed, and the form gets the stored text back, so the field
  // and the product agree after a commit.
  type(LibraryField::roll, " 12'0 ");
  commit_library_field(shop(), LibraryField::roll);
  EXPECT_EQ(products[0].roll, "12'0");
  EXPECT_EQ(page.typed[LibraryField::roll], "12'0");
  EXPECT_TRUE(page.pending.empty());
  EXPECT_EQ(page.note, "Saved to the library.");
  ASSERT_EQ(file_products().size(), 1u);
  EXPECT_EQ(file_products()[0].roll, "12'0");

  // The same value typed again saves nothing and leaves the note.
  page.note = "earlier";
  type(LibraryField::roll, "12'0");
  commit_library_field(shop(), LibraryField::roll);
  // The old note still standing is the sign that no save was made, as a save would have replaced
  // it.
  EXPECT_EQ(page.note, "earlier");

  // A refusal stays under the field with the typed text; nothing changes.
  type(LibraryField::roll, "26\"");
  commit_library_field(shop(), LibraryField::roll);
  // 26 inches is 2'2, one inch under the limit. The form and the product now differ on purpose:
  // the user can correct the text while the library keeps its 12'0.
  EXPECT_EQ(page.messages[LibraryField::roll], "Rolls are at least 2'3 wide.");
  EXPECT_EQ(page.typed[LibraryField::roll], "26\"");
  EXPECT_EQ(products[0].roll, "12'0");

  // Clearing unsets it, saves, and drops the refusal.
  type(LibraryField::roll, "  ");
  commit_library_field(shop(), LibraryField::roll);
  // Spaces alone unset the roll, which isn't the same as storing an empty text. The file must show
  // it as unset too.
  EXPECT_EQ(products[0].roll, std::nullopt);
  EXPECT_EQ(page.typed[LibraryField::roll], "");
  EXPECT_FALSE(page.messages.contains(LibraryField::roll));
  EXPECT_EQ(file_products()[0].roll, std::nullopt);
}

TEST_F(Saving, FieldValuesAndRefusalsByField) {
  struct Row {
    LibraryField field;
    std::string typed;
    std::optional<std::string> stored;  // none: refused
  };
  // The colour needs its # and six digits, and is stored in capitals. Pieces takes plain digits:
  // "+9" is refused though it reads as a number, and 0 and 1000 lie just outside the range of 1 to
  // 999.
  const Row rows[] = {
      {LibraryField::color, "#d8cbb1", "#D8CBB1"},
      {LibraryField::color, "D8CBB1", std::nullopt},
      {LibraryField::color, "#D8CBB", std::nullopt},
      {LibraryField::pieces, "+9", std::nullopt},
      {LibraryField::pieces, "9", "9"},
      {LibraryField::pieces, "0", std::nullopt},
      {LibraryField::pieces, "1000", std::nullopt},
      {LibraryField::pieces, "-3", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    // A fresh library each row: the save puts the one change on the file's
    // list, which must be the one this page starts from.
    std::filesystem::remove(*path);
    products = {named("Oak")};
    products[0].kind = job::ProductKind::boxed;
    // A new page also drops the messages of the row before, which would otherwise upset the check
    // that an accepted value has none.
    page = {};
    page.open_product = 0;
    type(row.field, row.typed);
    commit_library_field(shop(), row.field);
    if (row.stored) {
      EXPECT_EQ(product_field_text(row.field, products[0]), row.stored);
      EXPECT_FALSE(page.messages.contains(row.field));
    } else {
      EXPECT_EQ(product_field_text(row.field, products[0]), std::nullopt);
      EXPECT_TRUE(page.messages.contains(row.field));
    }
  }
  // The page is still the one from the last row, "-3", so a refused pieces value has to stay at
  // the end of the table.
  EXPECT_EQ(page.messages[LibraryField::pieces],
            "Pieces is how many planks are in one carton: a whole number from 1 to 999, like 9.");
}

// A starter can't be edited, so the commit throws the pending text away, without a message. In the
// second half the file is unreadable and each of the page's actions must do nothing, since a save
// would put a new file over one that couldn't be read.
TEST_F(Saving, ACommitWithAStarterShownOrTheFileUnreadableOnlyLeavesPending) {
  products = {named("Berber")};
  page.open_starter = 2;
  type(LibraryField::name, "Wool");
  commit_library_field(shop(), LibraryField::name);
  EXPECT_TRUE(page.pending.empty());
  EXPECT_EQ(products[0].name, "Berber");
  EXPECT_EQ(page.note, std::nullopt);

  page = {};
  page.open_product = 0;
  unreadable = true;
  type(LibraryField::name, "Wool");
  commit_library_field(shop(), LibraryField::name);
  add_library_product(shop());
  set_library_match(shop(), job::Match::half_drop);
  duplicate_open_product(shop());
  delete_library_product(shop(), 0);
  copy_starter_to_products(shop(), 0);
  EXPECT_EQ(products, std::vector{named("Berber")});
  // The file was never there in this test, so finding one would mean that one of the six calls had
  // saved.
  EXPECT_FALSE(std::filesystem::exists(*path));
}

TEST_F(Saving, DuplicateNamesTheCopyAndOpensIt) {
  // The first product has no name, so its copy is called plain "Copy". Copies go right after their
  // source: Berber moves from 1 to 2, and its own copy then lands at 3 and pushes Wool to 4.
  products = {job::Product{}, named("Berber"), named("Wool")};
  page.open_product = 0;
  duplicate_open_product(shop());
  EXPECT_EQ(products[1].name, "Copy");
  EXPECT_EQ(page.open_product, 1u);

  page.open_product = 2;
  duplicate_open_product(shop());
  ASSERT_EQ(products.size(), 5u);
  EXPECT_EQ(products[3].name, "Berber (copy)");
  EXPECT_EQ(products[4].name, "Wool");
  EXPECT_EQ(page.open_product, 3u);
  EXPECT_EQ(page.note, "Copied. Jobs aren't changed.");
}

TEST_F(Saving, AStarterCopiedThreeTimesGetsFreeNamesAndSwitchesTheTab) {
  const std::vector<job::Product> starters = shop::starter_products();
  ASSERT_EQ(starters[0].name, "Starter carpet 12' A");
  // The copy drops the word Starter and begins with a capital. Whenever the name is taken another
  // " (copy)" is added, so the third copy carries it twice.
  for (int i = 0; i < 3; ++i) copy_starter_to_products(shop(), 0);
  ASSERT_EQ(products.size(), 3u);
  EXPECT_EQ(products[0].name, "Carpet 12' A");
  EXPECT_EQ(products[1].name, "Carpet 12' A (copy)");
  EXPECT_EQ(products[2].name, "Carpet 12' A (copy) (copy)");
  EXPECT_EQ(page.open_product, 2u);
  EXPECT_TRUE(page.select_name);
  // The name gets the focus and is marked to be selected, so that the first letter typed replaces
  // the starter's name.
  EXPECT_EQ(page.focus_field, library_field_byte(LibraryField::name));
  EXPECT_EQ(page.note, "Copied to your products. Type its name to make it yours.");

  EXPECT_EQ(page.tab, job::ProductKind::roll);
  // Starter 8 is a hard surface, and the tab has to follow it or the new product would open on a
  // tab that doesn't list it.
  copy_starter_to_products(shop(), 8);
  EXPECT_EQ(page.tab, job::ProductKind::boxed);
  // One past the last starter. The call returns without copying, so the list stays at four.
  copy_starter_to_products(shop(), starters.size());
  EXPECT_EQ(products.size(), 4u) << "a starter past the table copies nothing";
}

TEST_F(Saving, AddOpensTheNewProductWithItsNameFocused) {
  // The new product takes its kind from the shown tab. It is saved at once, before it has a name,
  // so the file already holds one product.
  page.tab = job::ProductKind::boxed;
  add_library_product(shop());
  ASSERT_EQ(products.size(), 1u);
  EXPECT_EQ(products[0].kind, job::ProductKind::boxed);
  EXPECT_EQ(page.open_product, 0u);
  EXPECT_EQ(page.focus_field, library_field_byte(LibraryField::name));
  EXPECT_EQ(page.note, "Added to the library. Type its name.");
  EXPECT_EQ(file_products().size(), 1u);
}

TEST_F(Saving, DeletingTheOpenProductClosesTheFormAndTheQuestion) {
  products = {named("Berber"), named("Wool")};
  page.open_product = 1;
  page.delete_asked = 1;
  delete_library_product(shop(), 1);
  EXPECT_EQ(products, std::vector{named("Berber")});
  // The index of the open product and the one in the question both point at what has just gone, so
  // both must be cleared.
  EXPECT_EQ(page.open_product, std::nullopt);
  EXPECT_EQ(page.delete_asked, std::nullopt);
  EXPECT_EQ(page.note, "Deleted from the library. Jobs that use it keep their copy.");
}

TEST_F(Saving, AnEqualMatchSavesNothing) {
  products = {named("Berber")};
  products[0].match = job::Match::straight;
  page.open_product = 0;
  set_library_match(shop(), job::Match::straight);
  // No note means no save was tried. A match of none is a real value that differs from straight,
  // so the next call does save.
  EXPECT_EQ(page.note, std::nullopt);
  set_library_match(shop(), job::Match::none);
  EXPECT_EQ(products[0].match, job::Match::none);
  EXPECT_EQ(page.note, "Saved to the library.");
}

TEST_F(Saving, WithNoStoreAndNoPathTheSuccessNoteShowsThoughNothingIsWritten) {
  // With no store and no path there is nowhere to write. That isn't treated as a failure, so the
  // usual note appears.
  path.reset();
  products = {named("Berber")};
  page.open_product = 0;
  type(LibraryField::name, "Wool");
  commit_library_field(shop(), LibraryField::name);
  EXPECT_EQ(page.note, "Saved to the library.");
}

TEST_F(Saving, AFileThatCantBeWrittenSaysWhyAndKeepsTheChange) {
  // A plain file stands where the products file's folder should be.
  ASSERT_TRUE(shop::write_products_file(t.path() / "blocker", {}));
  // The path runs through a plain file, so its folder can't be created and the write has to fail.
  path = t.path() / "blocker" / "products.json";
  products = {named("Berber")};
  page.open_product = 0;
  type(LibraryField::name, "Wool");
  commit_library_field(shop(), LibraryField::name);
  ASSERT_TRUE(page.note);
  // Just the start is compared, since the reason in the brackets comes from the failed write.
  EXPECT_TRUE(page.note->starts_with("Not saved: the library file couldn't be written ("))
      << *page.note;
  // The change stays in memory after the failure, so the user doesn't lose what was typed.
  EXPECT_EQ(products[0].name, "Wool");
}

TEST_F(Saving, DeletingAProductAnotherDeskChangedKeepsIt) {
  open_shared({named("Berber"), named("Wool")});
  std::vector<job::Product> theirs = other->products;
  // The other desk saves a roll for Wool first, so the Wool that this page wants to delete is no
  // longer the one in the file. The delete is dropped and the page takes over the newer version,
  // 12'0 included.
  theirs[1].roll = "12'0";
  ASSERT_TRUE(shop::save_products(*other, theirs));
  page.open_product = 1;
  delete_library_product(shop(), 1);
  ASSERT_EQ(products.size(), 2u);
  EXPECT_EQ(products[1].roll, "12'0");
  EXPECT_EQ(page.note, "It was changed at another desk meanwhile, so it wasn't deleted.");
}

TEST_F(Saving, ChangingAProductAnotherDeskDeletedKeepsItAtTheEndWithTheForm) {
  open_shared({named("Berber"), named("Wool"), named("Sisal")});
  std::vector<job::Product> theirs = other->products;
  // The other desk leaves Berber and Sisal. This page's change is to Wool, which the file no
  // longer has, so Wool is added at the end with its new roll, and the open form follows it from
  // index 1 to 2.
  theirs.erase(theirs.begin() + 1);
  ASSERT_TRUE(shop::save_products(*other, theirs));
  page.open_product = 1;
  type(LibraryField::roll, "12'0");
  commit_library_field(shop(), LibraryField::roll);
  ASSERT_EQ(products.size(), 3u);
  EXPECT_EQ(products[2].name, "Wool");
  EXPECT_EQ(products[2].roll, "12'0");
  EXPECT_EQ(page.open_product, 2u);
  EXPECT_EQ(page.note,
            "Saved to the library. It was changed or deleted at another desk meanwhile, so yours "
            "was kept as a product of its own.");
}

TEST_F(Saving, ARefusedSaveOnTheLastProductOfAShorterListClosesTheForm) {
  open_shared({named("Berber"), named("Wool")});
  // Two changes at once are refused: the page shows the stored list again.
  products.push_back(named("Sisal"));
  products.push_back(named("Jute"));
  page.open_product = 3;
  // Set by hand, as no form is drawn here. It lets the test see that closing the form clears the
  // shown product too.
  page.shown = ShownProduct{3, products[3]};
  page.pending.insert(LibraryField::name);
  // Called directly, because the page's own actions make one change at a time. Here two products
  // are new, the save is refused and the list goes back to two, which leaves the open index 3 past
  // its end.
  save_library(shop(), "Saved to the library.");
  EXPECT_EQ(products.size(), 2u);
  EXPECT_EQ(page.open_product, std::nullopt);
  EXPECT_EQ(page.shown, std::nullopt);
  EXPECT_TRUE(page.pending.empty());
  EXPECT_EQ(page.note, "Not saved: more than one change at once. Make it again.");
}

// Two windows of the program on one computer, without a shared folder,
// each with its own page and list over one products.json: each save puts
// only that window's change on what the file holds, so the file ends with
// every product both made, and a window's list is the file's after its
// save.
TEST_F(Saving, TwoWindowsOnOneComputerKeepEachOthersProducts) {
  std::vector<job::Product> second_products;
  bool second_unreadable = false;
  std::optional<shop::ShopStore> no_store;
  LibraryPage second_page;
  // The second window has its own list and page but the same path. The file is all that the two
  // share.
  const auto second = [&] {
    return LibraryShop{second_products, second_unreadable, no_store, path, nullptr, second_page};
  };
  const auto add_named = [&](const LibraryShop& window, std::string name) {
    add_library_product(window);
    // The shop is const here, but its page is a reference to the window's own, so it can still be
    // changed. The add has just opened the new product, so the name goes to that one.
    window.page.typed[LibraryField::name] = std::move(name);
    window.page.pending.insert(LibraryField::name);
    commit_library_field(window, LibraryField::name);
    EXPECT_EQ(window.page.note, "Saved to the library.");
  };
  // The windows take turns, so each save meets a file that the other has changed since. Saving a
  // whole list instead of one change would lose the other's latest product each time.
  for (int i = 0; i < 10; ++i) {
    add_named(shop(), "A" + std::to_string(i));
    add_named(second(), "B" + std::to_string(i));
  }
  // The first window deletes one of the second's products it has seen.
  const auto b3 = std::find(products.begin(), products.end(), named("B3"));
  ASSERT_NE(b3, products.end());
  // The first window has B3 because its later saves brought in the file's list. It doesn't have B9
  // yet, which was added after its last save, and deleting B3 mustn't drop that one.
  delete_library_product(shop(), static_cast<std::size_t>(b3 - products.begin()));
  // The second window renames one of its own.
  const auto b5 = std::find(second_products.begin(), second_products.end(), named("B5"));
  ASSERT_NE(b5, second_products.end());
  second_page.open_product = static_cast<std::size_t>(b5 - second_products.begin());
  second_page.typed[LibraryField::name] = "B5 renamed";
  second_page.pending.insert(LibraryField::name);
  // The second window's list still has B3 at this point. Saving the new name mustn't bring B3
  // back.
  commit_library_field(second(), LibraryField::name);

  std::vector<std::string> in_file;
  for (const job::Product& p : file_products()) in_file.push_back(p.name.value_or(""));
  std::vector<std::string> expected;
  // Ten from the first window and nine from the second: B3 is gone and B5 has its new name, 19 in
  // all.
  for (int i = 0; i < 10; ++i) {
    expected.push_back("A" + std::to_string(i));
    if (i == 5) {
      expected.push_back("B5 renamed");
    } else if (i != 3) {
      expected.push_back("B" + std::to_string(i));
    }
  }
  // Both are sorted because this check is about which products survive, not their order.
  std::sort(in_file.begin(), in_file.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(in_file, expected);
  // This one does compare the order, and shows that B3 has left the second window's list as well.
  EXPECT_EQ(second_products, file_products());
}

TEST(FindActionProduct, FollowsTheProductNotItsIndex) {
  const std::vector<job::Product> merged = {named("New"), named("Berber"), named("Wool")};
  // Another desk's product at the front has moved Berber from 0 to 1, so it is found by its
  // contents and not by its old place.
  EXPECT_EQ(find_action_product(merged, named("Berber"), 0, false, std::nullopt), 1u);
  EXPECT_EQ(find_action_product(merged, named("Wool"), 2, false, std::nullopt), 2u);
  // A product that isn't there gives no index. Falling back on the old index 0 would hit New,
  // which the user never chose.
  EXPECT_EQ(find_action_product(merged, named("Gone"), 0, false, std::nullopt), std::nullopt);
  // "Old name" isn't in the list either, but here the flag is set and an index is passed along
  // with it, and that index is the answer.
  EXPECT_EQ(find_action_product(merged, named("Old name"), 0, true, 1u), 1u);
}

}  // namespace
}  // namespace plyfold::app::library
