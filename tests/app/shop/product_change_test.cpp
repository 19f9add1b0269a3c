// Finding the one edit between two product lists and applying it to a list
// another desk changed. Letters are distinct products; B2 and B3 are B with
// another roll width under the same name.
#include "app/shop/product_change.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold::app::shop {
namespace {

using job::Product;
using Products = std::vector<Product>;

// Splits at the first digit: "B2" has the name B and the roll 2, while "B" leaves the roll as a
// new product has it.
Product letter(std::string_view name) {
  Product p;
  const std::size_t digit = name.find_first_of("0123456789");
  p.name = std::string(name.substr(0, digit));
  if (digit != std::string_view::npos) p.roll = std::string(name.substr(digit));
  return p;
}

// Runs of blanks add nothing, and an empty text gives an empty list.
Products letters(std::string_view text) {
  Products list;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    if (end > at) list.push_back(letter(text.substr(at, end - at)));
    at = end + 1;
  }
  return list;
}

// An edit is reported only if it alone explains the difference; a swap, two insertions or an
// insertion with a change give nullopt.
TEST(ProductChangeTest, FindingTheChange) {
  struct Case {
    std::string_view name, before, after;
    std::optional<ProductChange> want;
  };
  // An addition remembers the product before it and that product's old index. Put first or last it
  // has no such neighbour on record, so the two look the same. Changes and deletions keep the old
  // index and the old product, by which it can be found again.
  const std::vector<Case> cases{
      {"inserted after A", "A B C", "A X B C",
       ProductChange{ProductChange::Added{ProductChange::After{0, letter("A")}, letter("X")}}},
      {"inserted last", "A B", "A B X",
       ProductChange{ProductChange::Added{std::nullopt, letter("X")}}},
      {"inserted first", "A B", "X A B",
       ProductChange{ProductChange::Added{std::nullopt, letter("X")}}},
      {"inserted into nothing", "", "X",
       ProductChange{ProductChange::Added{std::nullopt, letter("X")}}},
      {"equal lists", "A B", "A B", std::nullopt},
      {"two moved", "A B C", "A C B", std::nullopt},
      {"changed", "A B C", "A B2 C",
       ProductChange{ProductChange::Changed{1, letter("B"), letter("B2")}}},
      {"deleted", "A B C", "A C", ProductChange{ProductChange::Deleted{1, letter("B")}}},
      {"deleted last", "A B C", "A B", ProductChange{ProductChange::Deleted{2, letter("C")}}},
      {"inserted and changed", "A B C", "A X B C2", std::nullopt},
      {"deleted and changed", "A B C", "A2 C", std::nullopt},
      {"two inserted", "A", "A B C", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(product_list_change(letters(c.before), letters(c.after)), c.want);
  }
}

// From index 1 both A's are one step away and the earlier wins; from index 2 the match is at the
// index itself.
TEST(ProductChangeTest, NearestMatchTakesTheEarlierOnATie) {
  EXPECT_EQ(nearest_equal(letters("A X A"), letter("A"), 1), 0u);
  EXPECT_EQ(nearest_equal(letters("A X A"), letter("A"), 2), 2u);
  EXPECT_EQ(nearest_equal(letters("A X A"), letter("B"), 1), std::nullopt);
}

// The list is edited in place. The start list is the one the edit was made on, and comparing it
// with the current one shows what happened meanwhile. The result holds the index of the product
// added or changed, if there is one, and a note if the edit couldn't be carried out as meant.
TEST(ProductChangeTest, ApplyingTheChange) {
  struct Case {
    std::string_view name;
    ProductChange change;
    std::string_view start, current, want;
    AppliedChange applied;
  };
  const std::string kept(kept_as_own_note);
  const std::string not_deleted(not_deleted_note);
  const std::string already(already_deleted_note);
  // The neighbour is looked up again by its value: in Z A B C, A has moved from 0 to 1, so X goes
  // to 2. With A gone, X goes last.
  const auto added_after = [](std::size_t i, std::string_view a, std::string_view p) {
    return ProductChange{ProductChange::Added{ProductChange::After{i, letter(a)}, letter(p)}};
  };
  // When B is already gone, the outcome depends on what is new. With nothing new there is no note.
  // With B2 or D in place of B, one is new for one gone, so B may have been changed and the
  // not-deleted note is given. From A B C E to A D E two are gone and one is new, which gives the
  // already-deleted note.
  const auto deleted = [](std::size_t i, std::string_view p) {
    return ProductChange{ProductChange::Deleted{i, letter(p)}};
  };
  // A change also finds its product by value: B, at 1 before, is changed at 2 in C A B. If another
  // desk has made it B2, that stays and B3 is added last with a note, so neither edit is lost.
  const std::vector<Case> cases{
      {"added after A put first elsewhere",
       added_after(0, "A", "X"),
       "A B C",
       "Z A B C",
       "Z A X B C",
       {2, std::nullopt}},
      {"added after a product gone",
       added_after(0, "A", "X"),
       "A B C",
       "B C",
       "B C X",
       {2, std::nullopt}},
      {"added last",
       ProductChange{ProductChange::Added{std::nullopt, letter("X")}},
       "A B",
       "A B",
       "A B X",
       {2, std::nullopt}},
      {"changed",
       ProductChange{ProductChange::Changed{1, letter("B"), letter("B3")}},
       "A B C",
       "C A B",
       "C A B3",
       {2, std::nullopt}},
      {"changed meanwhile",
       ProductChange{ProductChange::Changed{1, letter("B"), letter("B3")}},
       "A B",
       "A B2",
       "A B2 B3",
       {2, kept}},
      {"deleted", deleted(1, "B"), "A B C", "B A C", "A C", {}},
      {"deleted meanwhile too", deleted(1, "B"), "A B C", "A C", "A C", {}},
      {"changed meanwhile, not deleted",
       deleted(1, "B"),
       "A B C",
       "A B2 C",
       "A B2 C",
       {std::nullopt, not_deleted}},
      {"one new in its place",
       deleted(1, "B"),
       "A B C",
       "A D C",
       "A D C",
       {std::nullopt, not_deleted}},
      {"fewer new than gone",
       deleted(1, "B"),
       "A B C E",
       "A D E",
       "A D E",
       {std::nullopt, already}},
      {"gone from an empty list", deleted(0, "A"), "A B", "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Products current = letters(c.current);
    EXPECT_EQ(apply_product_change(current, c.change, letters(c.start)), c.applied);
    EXPECT_EQ(current, letters(c.want));
  }
}

// Over seeded lists of distinct products: one edit found and applied to the
// list it came from gives the edited list back, with the index of the
// product added or changed.
TEST(ProductChangeTest, OneEditFoundAndAppliedGivesTheNewList) {
  // The seed is fixed and traced so that a failing round can be repeated. The standard leaves the
  // distributions' results to the library, so another library may draw other lists.
  constexpr std::uint32_t seed = 19'109;
  std::mt19937 rng(seed);
  int serial = 0;
  // The serial number lands in the roll, so these products share the name P and differ only by
  // roll. Matching by name alone would fail here.
  const auto fresh = [&serial] { return letter("P" + std::to_string(serial++)); };
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", round " << round);
    Products old_list;
    // At least one product, so that n - 1 below can't wrap and there is one to change or delete.
    const std::size_t n = std::uniform_int_distribution<std::size_t>(1, 8)(rng);
    for (std::size_t i = 0; i < n; ++i) old_list.push_back(fresh());
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);

    Products changed = old_list;
    // No serial number looks like this, so the changed product equals no other in the list.
    changed[at].roll = "9'0";
    Products shorter = old_list;
    shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(at));
    Products longer = old_list;
    // Starts at 1 because an insertion at the front isn't given back in place; that is checked
    // separately below. At n the product goes last.
    const std::size_t after = std::uniform_int_distribution<std::size_t>(1, n)(rng);
    longer.insert(longer.begin() + static_cast<std::ptrdiff_t>(after), fresh());
    Products front = old_list;
    front.insert(front.begin(), fresh());

    struct Edit {
      // A reference, so the edited lists have to outlive the loop over the edits.
      const Products& want;
      std::optional<std::size_t> index;
    };
    for (const Edit& e : {Edit{changed, at}, Edit{shorter, std::nullopt}, Edit{longer, after}}) {
      const auto change = product_list_change(old_list, e.want);
      ASSERT_TRUE(change.has_value());
      Products applied = old_list;
      EXPECT_EQ(apply_product_change(applied, *change, old_list), (AppliedChange{e.index, {}}));
      EXPECT_EQ(applied, e.want);
    }
    // Put first, the new product comes out last.
    const auto change = product_list_change(old_list, front);
    ASSERT_TRUE(change.has_value());
    Products applied = old_list;
    // The new product had index 0 in the edited list but gets n here, the end of the old one.
    EXPECT_EQ(apply_product_change(applied, *change, old_list), (AppliedChange{n, {}}));
    Products want = old_list;
    want.push_back(front.front());
    EXPECT_EQ(applied, want);
  }
}

}  // namespace
}  // namespace plyfold::app::shop
