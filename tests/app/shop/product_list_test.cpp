// The starter products and the operations on a product list.
#include "app/shop/product_list.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/temp_folder.hpp"
#include "app/shop/starter_products.hpp"
#include "job/derived/product_numbers.hpp"
#include "job/file/job_writer.hpp"
#include "job/file/values/to_value.hpp"
#include "shop_values.hpp"

namespace plyfold::app::shop {
namespace {

using job::Product;
using job::ProductKind;
using os::testing::file_text;
using testing::named;

// Keeps an unset name apart from an empty one.
std::vector<std::optional<std::string>> optional_names(const std::vector<Product>& list) {
  std::vector<std::optional<std::string>> out;
  for (const Product& p : list) out.push_back(p.name);
  return out;
}

// Compares the written JSON with the stored table byte for byte, so order, spacing and number
// forms count too. The line break is added because the stored file ends with one.
TEST(StarterProductsTest, WrittenAsTheTableGivesThem) {
  std::string text;
  job::JobWriter w(text);
  w.begin_object();
  job::write_product_list(w, "products", starter_products());
  w.end_object();
  ASSERT_TRUE(w.ok());
  text += '\n';
  EXPECT_EQ(text, file_text(PLYFOLD_TEST_DATA "/starter_products.json"));
}

// The indexes count through the whole starter list, not within a kind: boxed products begin at 8,
// after the eight rolls.
TEST(StarterProductsTest, KindsAndIndexes) {
  const auto index_list = [](ProductKind kind) {
    std::vector<std::size_t> indexes;
    for (const StarterProduct& s : starter_products_of_kind(kind)) indexes.push_back(s.index);
    return indexes;
  };
  EXPECT_EQ(index_list(ProductKind::roll), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(index_list(ProductKind::boxed), (std::vector<std::size_t>{8, 9, 10, 11, 12, 13, 14}));
  const std::vector<Product> all = starter_products();
  for (const StarterProduct& s : starter_products_of_kind(ProductKind::boxed)) {
    EXPECT_EQ(s.product, all[s.index]);
  }
}

TEST(ProductListTest, AnUnsetKindIsACarpet) {
  const std::vector<Product> list{named("A"), named("B", ProductKind::boxed),
                                  named("C", ProductKind::roll)};
  std::vector<std::size_t> carpets;
  for (const ListedProduct& l : products_of_kind(list, ProductKind::roll)) {
    carpets.push_back(l.index);
    // The same address, not just an equal value: the result refers into the list, so it holds only
    // while the list lives and its elements stay where they are.
    EXPECT_EQ(&l.product.get(), &list[l.index]);
  }
  EXPECT_EQ(carpets, (std::vector<std::size_t>{0, 2}));
  const auto hard = products_of_kind(list, ProductKind::boxed);
  ASSERT_EQ(hard.size(), 1u);
  EXPECT_EQ(hard[0].index, 1u);
  EXPECT_TRUE(products_of_kind({}, ProductKind::roll).empty());
}

// The flag chooses between a wholly unset product and the preset hard surface; the index returned
// is that of the new last entry.
TEST(ProductListTest, AddNew) {
  std::vector<Product> list{named("A")};
  EXPECT_EQ(add_new_product(list, false), 1u);
  EXPECT_EQ(list[1], Product{});
  EXPECT_EQ(add_new_product(list, true), 2u);
  EXPECT_EQ(list[2], job::new_hard_product());
}

// A product replaces the one with the same trimmed name and the same kind, where an unset kind
// equals roll. So "Berber" finds " Berber " at 0, and the boxed one finds 1. Upper and lower case
// differ, and a missing or blank name matches nothing, so those are appended at 2.
TEST(ProductListTest, StoreByNameAndKind) {
  const std::vector<Product> start{named(" Berber "), named("Berber", ProductKind::boxed)};
  struct Case {
    std::string_view name;
    Product product;
    StoredProduct want;
  };
  Product carpet = named("Berber");
  carpet.roll = "12'0";
  Product hard = named("Berber", ProductKind::boxed);
  hard.box_sf = "20";
  const std::vector<Case> cases{
      {"a carpet replaces the carpet", carpet, {0, true}},
      {"a roll kind is a carpet too", named("Berber", ProductKind::roll), {0, true}},
      {"a hard surface replaces the hard surface", hard, {1, true}},
      {"case counts", named("berber"), {2, false}},
      {"no name appends", Product{}, {2, false}},
      {"a blank name appends", named("   "), {2, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Product> list = start;
    EXPECT_EQ(store_library_product(list, c.product), c.want);
    // Stored exactly as given, blanks in the name included; trimming serves the comparison only.
    EXPECT_EQ(list[c.want.index], c.product);
    EXPECT_EQ(list.size(), c.want.replaced ? 2u : 3u);
  }
}

// A copy goes right after its original, with the name trimmed before the suffix is added. An index
// past the end returns nullopt and leaves the list alone.
TEST(ProductListTest, DuplicateAndRemove) {
  std::vector<Product> list{named("Hall"), named(" Den ")};
  EXPECT_EQ(duplicate_product_at(list, 1), 2u);
  EXPECT_EQ(list[2].name, "Den (copy)");
  EXPECT_EQ(duplicate_product_at(list, 3), std::nullopt);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(duplicate_product_at(list, 0), 1u);
  // The second copy of Hall pushes the first one to 2. Both have the same name, as duplicating
  // doesn't look for a free one.
  EXPECT_EQ(duplicate_product_at(list, 0), 1u);
  EXPECT_EQ(optional_names(list),
            (std::vector<std::optional<std::string>>{"Hall", "Hall (copy)", "Hall (copy)", " Den ",
                                                     "Den (copy)"}));

  std::vector<Product> unnamed{named("  ")};
  Product copy_source;
  copy_source.roll = "12'0";
  unnamed.push_back(copy_source);
  EXPECT_EQ(duplicate_product_at(unnamed, 0), 1u);
  // The first copy has moved the unset-name product from 1 to 2. A blank name and an unset one
  // both become "Copy".
  EXPECT_EQ(duplicate_product_at(unnamed, 2), 3u);
  EXPECT_EQ(unnamed[1].name, "Copy");
  EXPECT_EQ(unnamed[3].name, "Copy");
  EXPECT_EQ(unnamed[3].roll, "12'0");

  // Returns the product taken out; the other copy then moves up to index 1.
  EXPECT_EQ(remove_product_at(list, 1), named("Hall (copy)"));
  EXPECT_EQ(list.size(), 4u);
  EXPECT_EQ(list[1].name, "Hall (copy)");
  EXPECT_EQ(remove_product_at(list, 4), std::nullopt);
  EXPECT_EQ(list.size(), 4u);
}

// Only the name is changed on the way into the library; the checked plank width, kind and colour
// come over as they are.
TEST(ProductListTest, CopyOfAStarter) {
  std::vector<Product> library;
  const Product starter = starter_products()[13];
  EXPECT_EQ(add_product_copy(library, starter), 0u);
  ASSERT_EQ(library.size(), 1u);
  EXPECT_EQ(library[0].name, "Hardwood 7 1/2\" A");
  EXPECT_EQ(library[0].plank_width, "7 1/2\"");
  EXPECT_EQ(library[0].kind, ProductKind::boxed);
  EXPECT_EQ(library[0].color, starter.color);
}

// The leading starter word is dropped in that exact case only, blanks are trimmed and the first
// letter is raised. While the name is taken, " (copy)" is added again: with "Carpet 12' A" and its
// first copy there, the result ends in two. Names in the list are compared trimmed. An empty
// result stays empty even when an empty name is in the list.
TEST(ProductListTest, CopyNames) {
  struct Case {
    std::string_view name;
    std::vector<Product> list;
    Product product;
    std::string want;
  };
  const std::vector<Case> cases{
      {"starter word dropped", {}, named("Starter carpet 12' A"), "Carpet 12' A"},
      {"both earlier names taken",
       {named("Carpet 12' A"), named(" Carpet 12' A (copy) ")},
       named("Starter carpet 12' A"),
       "Carpet 12' A (copy) (copy)"},
      {"first letter raised", {}, named("lvt"), "Lvt"},
      {"starter alone", {named("")}, named("Starter"), ""},
      {"starter in other case is kept", {}, named("starter pad"), "Starter pad"},
      {"blanks around", {}, named("  Starter \t  oak "), "Oak"},
      {"no name", {named("")}, Product{}, ""},
      {"full upper case of the first letter", {}, named("ßand"), "SSand"},
      {"a word only starting with the starter word", {}, named("Starters"), "S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(library_copy_name(c.list, c.product), c.want);
  }
  // An empty copy name is the empty text, not an unset name.
  std::vector<Product> list;
  add_product_copy(list, named("Starter"));
  EXPECT_EQ(list[0].name, std::optional<std::string>(""));
}

// The trimmed name comes first, then the maker, style and colour details, then a fallback by kind.
// Full stops at the end of the details are dropped, so a maker of "." leaves nothing and the
// fallback is used.
TEST(ProductListTest, DisplayNames) {
  struct Case {
    std::string_view name;
    Product product;
    std::string want;
  };
  Product oak;
  oak.manufacturer = "Oak";
  oak.color_name = "Gray";
  oak.name = "  ";
  Product dot;
  dot.manufacturer = ".";
  Product dot_hard = dot;
  dot_hard.kind = ProductKind::boxed;
  Product styled;
  styled.style_number = "4410.";
  const std::vector<Case> cases{
      {"trimmed name", named(" Berber "), "Berber"},
      {"no name, no details", Product{}, "Unnamed carpet"},
      {"no name, no details, hard", named("", ProductKind::boxed), "Unnamed hard surface"},
      {"maker details", oak, "Oak, color Gray"},
      {"details of full stops only", dot, "Unnamed carpet"},
      {"details of full stops only, hard", dot_hard, "Unnamed hard surface"},
      {"every closing full stop goes", styled, "style 4410"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(product_display_name(c.product), c.want);
  }
}

// Each word of the search must occur somewhere in the product's text, in any order and regardless
// of case, so "berb x" fails on its second word. A search without words matches every product
// here. The unnamed product doesn't match "a", although its display name "Unnamed carpet" contains
// one: the fallback isn't searched.
TEST(ProductListTest, Search) {
  Product berber = named("Berber 12 ft");
  Product oak = named("Berber");
  oak.manufacturer = "Oak";
  Product unnamed;
  Product coloured = named("Plush");
  coloured.color_name = "ÉCRU";
  struct Case {
    std::string_view name;
    // Refers to the products above, which have to be complete before the table is built and
    // outlive it.
    const Product& product;
    std::string_view search;
    bool want;
  };
  const std::vector<Case> cases{
      {"two words", berber, "berb 12", true},
      {"blanks around", berber, "  berb \t 12  ", true},
      {"a word not there", berber, "berb x", false},
      {"name and maker", oak, "oak berber", true},
      {"maker and name", oak, "berber oak", true},
      {"across the joining blank", oak, "berber oa", true},
      {"empty search", unnamed, "", true},
      {"blank search", unnamed, " \t ", true},
      {"a word on no name", unnamed, "a", false},
      {"full lower case", coloured, "écru", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(product_matches_search(c.product, c.search), c.want);
  }
}

}  // namespace
}  // namespace plyfold::app::shop
