// The products file's text: what the tolerant reader takes or refuses, and
// the exact text stored over a file, with the keys it carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/shop/products_file.hpp"
#include "app/store/files/shop_file_path.hpp"
#include "base/json_write.hpp"
#include "shop_values.hpp"

namespace plyfold::app::shop {
namespace {

using job::Product;
using testing::named;
using testing::sorted;

// Lets a case spell an object as key and value pairs. Their order counts, because the cases below
// pin the order in which keys are set aside.
base::JsonObject keys(std::initializer_list<base::JsonMember> members) { return members; }

TEST(ProductsTextTest, Reading) {
  // No value in want means the text is refused as a whole. Otherwise want holds the products, one
  // object of extra keys for each product, and the file's own extra keys.
  struct Case {
    std::string_view name;
    std::string_view text;
    std::optional<ProductsFileContent> want;
  };
  const ProductsFileContent empty;
  // Swap removal explains the odd orders. From name, X, Y, Z the reader takes X and moves Z into
  // its place, takes Z and moves Y there, then takes Y: X, Z, Y. Top-level keys keep the file's
  // order instead. With "products" given twice, the second list replaces the first, so product A
  // is gone and only the empty entry is left.
  const std::vector<Case> cases{
      {"an empty object", "{}", empty},
      {"blanks, tabs and line ends after it", "{} \t\r\n", empty},
      {"an empty list", R"({"products": []})", empty},
      {"a top-level array", "[]", std::nullopt},
      {"a top-level string", R"("products")", std::nullopt},
      {"a top-level number", "5", std::nullopt},
      {"products null", R"({"products": null})", std::nullopt},
      {"products an object", R"({"products": {}})", std::nullopt},
      {"an entry that is a string", R"({"products": [{"name": "A"}, "B"]})", std::nullopt},
      {"an entry in the array form", R"({"products": [["A"]]})", std::nullopt},
      {"a stray key in the pad", R"({"products": [{"underlayment": {"separate": {"x": 1}}}]})",
       std::nullopt},
      {"a value the record refuses", R"({"products": [{"pieces": -1}]})", std::nullopt},
      {"anything after the brace", "{} x", std::nullopt},
      {"a second value", "{} {}", std::nullopt},
      {"an empty text", "", std::nullopt},
      {"a byte-order mark", "\xEF\xBB\xBF{}", std::nullopt},
      {"text that isn't UTF-8", "{\"products\": [{\"name\": \"\xC3\"}]}", std::nullopt},
      {"a trailing comma", R"({"products": [],})", std::nullopt},
      {"an extra key in an entry", R"({"products": [{"name": "A", "x": 1}]})",
       ProductsFileContent{{named("A")}, {keys({{"x", 1}})}, {}}},
      {"extra keys set aside by swap removal",
       R"({"products": [{"name": "A", "X": 1, "Y": 2, "Z": 3}, {}]})",
       ProductsFileContent{
           {named("A"), Product{}}, {keys({{"X", 1}, {"Z", 3}, {"Y", 2}}), {}}, {}}},
      {"a key holding backticks", R"({"products": [{"a`b`, expected c": true}]})",
       ProductsFileContent{{Product{}}, {keys({{"a`b`, expected c", true}})}, {}}},
      // A refusal quotes a long key cut short and spells out control
      // characters; the key is set aside all the same.
      {"a key longer than a sentence quotes",
       R"({"products": [{"name": "A", "a_key_written_by_another_program_that_is_longer_than_sixty_characters": 1}]})",
       ProductsFileContent{
           {named("A")},
           {keys({{"a_key_written_by_another_program_that_is_longer_than_sixty_characters", 1}})},
           {}}},
      {"keys holding control characters",
       R"({"products": [{"a\nb": 1, "\u0000": 2, "c\u007f": 3}]})",
       ProductsFileContent{
           {Product{}}, {keys({{"a\nb", 1}, {"c\x7f", 3}, {std::string(1, '\0'), 2}})}, {}}},
      {"top-level keys in file order", R"({"z": 1, "products": [], "a": [2]})",
       ProductsFileContent{{}, {}, keys({{"z", 1}, {"a", base::JsonArray{2}}})}},
      {"a key given twice: its last value", R"({"products": [{"name": "A"}], "products": [{}]})",
       ProductsFileContent{{Product{}}, {{}}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two readers must agree on each text: both refuse it, or both give the same products.
    // parse_products_text differs only in leaving out the carried keys.
    EXPECT_EQ(read_products_content(c.text), c.want);
    const auto list = parse_products_text(c.text);
    EXPECT_EQ(list.has_value(), c.want.has_value());
    if (list && c.want) {
      EXPECT_EQ(*list, c.want->products);
    }
  }
}

// The products A to E of one library; C2 is C renamed.
std::vector<Product> library(std::string_view letters) {
  // One product for each letter, in the order given, so "ACDE" is the list after B is deleted. All
  // share one roll, which leaves the name as the only difference between them.
  std::vector<Product> list;
  for (const char c : letters) {
    Product p = named(std::string(1, c));
    p.roll = "12'0";
    list.push_back(p);
  }
  return list;
}

std::string entry(std::string_view name, std::string_view extra = {}) {
  // The extra text goes straight after the roll's value, so it has to bring its own comma, line
  // end and indent, as in the "b" entry below.
  return "    {\n      \"name\": \"" + std::string(name) + "\",\n      \"roll\": \"12'0\"" +
         std::string(extra) + "\n    }";
}

TEST(ProductsTextTest, TextStoredOverAFile) {
  const std::string plain_a = "{\n  \"products\": [\n" + entry("A") + "\n  ]\n}\n";
  struct Case {
    std::string_view name;
    std::vector<Product> list;
    // No value stands for no file, which differs from a file whose text can't be read. Both give
    // the plain text here.
    std::optional<std::string> current;
    std::string want;
  };
  // Five products against five stored entries, with only the third changed.
  std::vector<Product> renamed = library("ABCDE");
  renamed[2].name = "C2";
  // Four products against five stored entries: B is gone and C has a new name as well.
  std::vector<Product> renamed_and_deleted = library("ACDE");
  renamed_and_deleted[1].name = "C2";
  const std::string stored_five =
      R"({"products": [{"name": "A", "roll": "12'0"}, {"name": "B", "roll": "12'0", "b": 1},
           {"name": "C", "roll": "12'0", "c": 1}, {"name": "D", "roll": "12'0"},
           {"name": "E", "roll": "12'0", "e": 1}]})";
  // Over an unreadable text the result is plain and "x" is lost; refusing such a file is the work
  // of write_products_file, not of this function. Carried numbers are written afresh: 1.50 becomes
  // 1.5 and 1e3 becomes 1000.0, while the largest unsigned and smallest signed 64-bit integers
  // keep all their digits. With five entries for five products, C2 still gets C's "c". With four
  // for five it gets neither "b" nor "c", but E, found equal, keeps "e" though it has moved up a
  // place.
  const std::vector<Case> cases{
      {"no current file", library("A"), std::nullopt, plain_a},
      {"over an empty object", library("A"), "{}", plain_a},
      {"over an unreadable text", library("A"), R"({"products": null, "x": 1})", plain_a},
      {"an empty list", {}, std::nullopt, "{\n  \"products\": []\n}\n"},
      {"no extra keys: the record's order", library("A"),
       R"({"products": [{"roll": "12'0", "name": "A"}]})", plain_a},
      {"an entry's key after the record's", library("A"),
       R"({"products": [{"x": [1, {"b": 2, "a": 1}], "name": "A", "roll": "12'0"}]})",
       "{\n  \"products\": [\n" +
           entry("A",
                 ",\n      \"x\": [\n        1,\n        {\n          \"b\": 2,\n"
                 "          \"a\": 1\n        }\n      ]") +
           "\n  ]\n}\n"},
      {"a top-level key after products, list emptied",
       {},
       R"({"z": "kept", "products": [{"name": "A"}]})",
       "{\n  \"products\": [],\n  \"z\": \"kept\"\n}\n"},
      {"carried values in the writer's own form", library("A"),
       R"({"products": [{"name": "A", "roll": "12'0"}],
           "n": [1.50, 1e3, -0, 18446744073709551615, -9223372036854775808, 0.1],
           "s": "\u00e9\/\u001f\"\\\t"})",
       "{\n  \"products\": [\n" + entry("A") +
           "\n  ],\n  \"n\": [\n    1.5,\n    1000.0,\n    -0.0,\n    18446744073709551615,\n"
           "    -9223372036854775808,\n    0.1\n  ],\n  \"s\": \"é/\\u001f\\\"\\\\\\t\"\n}\n"},
      {"renaming the third of five", renamed, stored_five,
       "{\n  \"products\": [\n" + entry("A") + ",\n" + entry("B", ",\n      \"b\": 1") + ",\n" +
           entry("C2", ",\n      \"c\": 1") + ",\n" + entry("D") + ",\n" +
           entry("E", ",\n      \"e\": 1") + "\n  ]\n}\n"},
      {"deleting one and renaming another", renamed_and_deleted, stored_five,
       "{\n  \"products\": [\n" + entry("A") + ",\n" + entry("C2") + ",\n" + entry("D") + ",\n" +
           entry("E", ",\n      \"e\": 1") + "\n  ]\n}\n"},
      {"a carried key the record has keeps the record's value", library("A"),
       R"({"products": [{"name": "A", "roll": "12'0", "x": 1}], "products2": 2})",
       "{\n  \"products\": [\n" + entry("A", ",\n      \"x\": 1") +
           "\n  ],\n  \"products2\": 2\n}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The function takes a view, so the case's string is wrapped by hand. The view points into the
    // case, which outlives the call.
    const std::optional<std::string_view> current =
        c.current ? std::optional<std::string_view>(*c.current) : std::nullopt;
    EXPECT_EQ(products_file_text(c.list, current), c.want);
  }
}

// Stored entries 1 and 5 both equal product 3 of the new list, both 2 away:
// the lower entry gives its keys to product 3, and entry 5 goes on to the
// other product equal to it.
TEST(ProductsTextTest, EqualEntriesGoToTheNearestFirst) {
  const std::string stored =
      R"({"products": [{"name": "B"}, {"name": "A", "k": 1}, {"name": "C"}, {"name": "D"},
           {"name": "E"}, {"name": "A", "k": 5}]})";
  // Counting from 0, A stands at 3 and 5 here and at 1 and 5 in the stored text. Product 3
  // therefore shows "k": 1 and product 5 shows "k": 5; the other way round would mean the tie had
  // gone to the higher entry.
  const std::vector<Product> list{named("B"), named("C"), named("D"),
                                  named("A"), named("E"), named("A")};
  // Like entry() but without a roll, as these products have only a name.
  const auto one = [](std::string_view name, std::string_view extra = {}) {
    return "    {\n      \"name\": \"" + std::string(name) + "\"" + std::string(extra) + "\n    }";
  };
  EXPECT_EQ(products_file_text(list, stored),
            "{\n  \"products\": [\n" + one("B") + ",\n" + one("C") + ",\n" + one("D") + ",\n" +
                one("A", ",\n      \"k\": 1") + ",\n" + one("E") + ",\n" +
                one("A", ",\n      \"k\": 5") + "\n  ]\n}\n");
}

TEST(ProductsTextTest, ValueTreeAndPlainFormAgree) {
  const std::vector<Product> list = library("AB");
  // The list reaches text by two routes, straight and through a value tree. Comparing them keeps a
  // change to one from drifting away from the other.
  const base::JsonValue tree = library_value_tree(list);
  EXPECT_EQ(plain_products_text(list), base::json_to_pretty_document(tree));
}

// The keys of an entry the reader sets aside, worked out on the members'
// keys alone: the first one the record doesn't have goes, the last member
// takes its place, and the walk goes on from there.
std::vector<std::string> set_aside_order(std::vector<std::string> members) {
  // From a, b, name, c this gives a, c, b: a goes and c takes its place, c goes and name takes its
  // place, name stays, and then b goes.
  std::vector<std::string> aside;
  std::size_t i = 0;
  while (i < members.size()) {
    // These are the only record keys the round-trip test generates. Giving its entries another one
    // means adding it here too, or it would be expected among the keys set aside.
    if (members[i] != "name" && members[i] != "color") {
      aside.push_back(members[i]);
      // The index stays where it is, because the member moved in hasn't been looked at yet. When
      // the last member is the one to go, it is assigned to itself and then dropped.
      members[i] = members.back();
      members.pop_back();
    } else {
      ++i;
    }
  }
  return aside;
}

std::vector<std::string> key_list(const base::JsonObject& object) {
  std::vector<std::string> out;
  for (const base::JsonMember& m : object) out.push_back(m.key);
  return out;
}

// Over seeded lists whose entries mix the record's keys with extra keys in
// any order: the reader sets the extra keys aside in the order above, and
// a list stored over the file and read again keeps every entry's keys and
// the file's own keys.
TEST(ProductsTextTest, CarriedKeysRoundTrip) {
  // The seed is fixed and shown with the round, so a failing round can be run again with the same
  // library. Another standard library may draw other lists from it, as the distributions and the
  // shuffle aren't laid down exactly.
  constexpr std::uint32_t seed = 19'112;
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> small(0, 4);
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", round " << round);
    std::vector<Product> products;
    base::JsonArray entries;
    std::vector<std::vector<std::string>> want_order;
    // From 0 to 4 entries, so empty lists are tried too.
    const int n = small(rng);
    for (int i = 0; i < n; ++i) {
      Product p;
      base::JsonObject members;
      members.push_back({"name", "P" + std::to_string(i)});
      p.name = "P" + std::to_string(i);
      // Two draws in five give a color, so entries come both with and without the second record
      // key.
      if (small(rng) < 2) {
        members.push_back({"color", "#508CDC"});
        p.color = "#508CDC";
      }
      for (int j = small(rng); j > 0; --j) {
        // Plain keys, long keys that a refusal shows cut alike, and keys
        // holding control characters.
        const std::string lead = j % 3 == 0 ? "x" : j % 3 == 1 ? std::string(64, 'k') : "c\t";
        // The number at the end keeps the keys of one entry apart: 3 gives "x3", 1 and 4 give 64
        // k's and then the digit, and 2 gives "c", a tab and "2". The cast fixes the value's type,
        // since the generator's own result type differs between platforms.
        members.push_back({lead + std::to_string(j), static_cast<std::uint64_t>(rng())});
      }
      std::ranges::shuffle(members, rng);
      // Worked out after the shuffle, because the order of removal depends on where each member
      // stands.
      want_order.push_back(set_aside_order(key_list(members)));
      products.push_back(p);
      entries.push_back(members);
    }
    base::JsonObject top;
    for (int j = small(rng); j > 0; --j) top.push_back({"top" + std::to_string(j), j});
    // Both ends of the range count, so "products" can land before, between or after the other
    // top-level keys.
    top.insert(top.begin() + std::uniform_int_distribution<std::size_t>(0, top.size())(rng),
               base::JsonMember{"products", entries});
    const std::string text = base::json_to_pretty_document(top);

    const auto content = read_products_content(text);
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->products, products);
    // The loop below indexes entry_keys by product, so a wrong size has to stop the test here.
    ASSERT_EQ(content->entry_keys.size(), products.size());
    for (std::size_t i = 0; i < products.size(); ++i) {
      EXPECT_EQ(key_list(content->entry_keys[i]), want_order[i]);
    }

    // Storing the same products over their own text must lose nothing, even though each entry is
    // written anew.
    const auto stored = products_file_text(products, text);
    ASSERT_TRUE(stored.has_value());
    const auto again = read_products_content(*stored);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->products, products);
    EXPECT_EQ(again->file_keys, content->file_keys);
    for (std::size_t i = 0; i < products.size(); ++i) {
      // The second read takes keys out by swap removal again, which can change their order: X, Z,
      // Y after a name would come off as X, Y, Z. Only the keys and their values are compared, not
      // their order.
      EXPECT_EQ(sorted(again->entry_keys[i]), sorted(content->entry_keys[i]));
    }
  }
}

TEST(ProductsTextTest, PathsBesideAnotherFile) {
  EXPECT_EQ(products_file_path("/s/settings.json"), std::filesystem::path("/s/products.json"));
  EXPECT_EQ(store::shop_file_in("/s", "products.json"), std::filesystem::path("/s/products.json"));
  // A bare file name has no folder part, so the answer is a bare name too and not a path under the
  // root.
  EXPECT_EQ(products_file_path("settings.json"), std::filesystem::path("products.json"));
  EXPECT_EQ(store::shop_file_in("", "products.json"), std::filesystem::path("products.json"));
}

}  // namespace
}  // namespace plyfold::app::shop
