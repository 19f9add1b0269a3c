// The shop files' forms of products and settings: value trees read from
// text give the record or the exact error, the record writes back in its
// stored form, and the tree form and the pretty form always print alike.
#include "job/file/values/to_value.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/json_parse.hpp"
#include "base/json_write.hpp"
#include "expected_keys.hpp"
#include "job/file/records/read_product.hpp"
#include "job/file/records/read_settings.hpp"
#include "typed_thick.hpp"
#include "units/thick.hpp"

namespace plyfold::job {
namespace {

// The shop files are read with the last of a repeated key winning.
base::JsonValue tree(std::string_view text) {
  // With a repeated key the later one counts: a door written as 2'8 and then 3'0 reads as 3'0.
  auto v = base::parse_json(text, base::JsonRepeats::last_wins);
  // This has to be EXPECT, since ASSERT returns without a value and cannot be used in a function
  // that returns one. A bad text therefore marks the test as failed and the caller goes on with a
  // default value.
  EXPECT_TRUE(v.has_value()) << text;
  return v ? *v : base::JsonValue{};
}

// Goes through the value tree, not through JobWriter, so comparing it with a JobWriter text sets
// two separate routes against each other.
std::string written(const Product& p) { return base::json_to_pretty(product_to_value(p)); }

std::string written(const Settings& s) { return base::json_to_pretty(settings_to_value(s)); }

// A product, or the error that stops it.
using ProductWant = std::variant<Product, std::string>;

// The alternative held in `want` picks the path in the loop: a string means the read must fail
// with exactly that message, a Product means it must succeed and compare equal.
struct ProductCase {
  std::string_view name;
  std::string_view text;
  ProductWant want;
  std::string_view writes = {};  // the pretty form written back, when checked
};

// Starts from a default Product and lets the callable change it, so a table row names only the
// members that matter and the rest are expected to be unset.
Product with(auto set) {
  Product p;
  set(p);
  return p;
}

TEST(ProductValueTest, EdgeCases) {
  // Two rows share this message. In one of them the stray key comes before a bad `pieces`, and the
  // swapped row expects the `pieces` error instead, which fixes that the first bad member in the
  // text is the one reported.
  const std::string stray_name = "unknown field `Name`, expected " + std::string(product_keys_text);
  // The array row with twenty entries is one more than the nineteen members of a product; shorter
  // arrays are fine and leave the remaining members unset. Kind may be a word or a map with a
  // null, but `separate` needs a map, because it carries a pad.
  const std::vector<ProductCase> cases{
      {"empty object", "{}", Product{}, "{}"},
      {"empty array", "[]", Product{}, "{}"},
      {"name and pieces", R"({"pieces": 9, "name": "Hall"})", with([](Product& p) {
         p.name = "Hall";
         p.pieces = 9;
       }),
       "{\n  \"name\": \"Hall\",\n  \"pieces\": 9\n}"},
      {"empty text", R"({"color_name": ""})", with([](Product& p) { p.color_name = ""; }),
       "{\n  \"color_name\": \"\"\n}"},
      {"match and underlayment none", R"({"match": "none", "underlayment": "none"})",
       with([](Product& p) {
         p.match = Match::none;
         p.underlayment = Underlayment::of(UnderlaymentKind::none);
       }),
       "{\n  \"match\": \"none\",\n  \"underlayment\": \"none\"\n}"},
      {"no match member", R"({"name": "Plain"})", with([](Product& p) { p.name = "Plain"; })},
      {"thickness trimmed", R"({"thickness": "  3/8\"  "})",
       with([](Product& p) { p.thickness = thick("3/8\""); }),
       "{\n  \"thickness\": \"3/8\\\"\"\n}"},
      {"empty thickness", R"({"thickness": ""})",
       std::string("Type a thickness like 3/4\" or 12mm.")},
      {"roll no parser takes", R"({"roll": "wide roll"})",
       with([](Product& p) { p.roll = "wide roll"; }), "{\n  \"roll\": \"wide roll\"\n}"},
      {"kind in capitals", R"({"kind": "Roll"})",
       std::string("unknown variant `Roll`, expected `roll` or `boxed`")},
      {"kind as a map", R"({"kind": {"boxed": null}})",
       with([](Product& p) { p.kind = ProductKind::boxed; }), "{\n  \"kind\": \"boxed\"\n}"},
      {"kind map with a value", R"({"kind": {"boxed": 1}})",
       std::string("invalid type: integer `1`, expected unit")},
      {"separate as a word", R"({"underlayment": "separate"})",
       std::string("invalid type: unit variant, expected newtype variant")},
      {"separate with an empty pad", R"({"underlayment": {"separate": {}}})",
       with([](Product& p) { p.underlayment = Underlayment::separate(Pad{}); }),
       "{\n  \"underlayment\": {\n    \"separate\": {}\n  }\n}"},
      {"separate with a whole pad", R"({"underlayment": {"separate": ["Rebond", "7/16"]}})",
       with([](Product& p) {
         p.underlayment = Underlayment::separate(Pad{"Rebond", thick("7/16")});
       }),
       "{\n  \"underlayment\": {\n    \"separate\": {\n      \"name\": \"Rebond\",\n"
       "      \"thickness\": \"7/16\"\n    }\n  }\n}"},
      {"pieces with a fraction", R"({"pieces": 9.5})",
       std::string("invalid type: floating point `9.5`, expected u32")},
      {"pieces negative", R"({"pieces": -1})",
       std::string("invalid value: integer `-1`, expected u32")},
      {"pieces as text", R"({"pieces": "9"})",
       std::string("invalid type: string \"9\", expected u32")},
      // The parser reads -0 as a floating-point number, as in a job file.
      {"pieces minus zero", R"({"pieces": -0})",
       std::string("invalid type: floating point `-0.0`, expected u32")},
      {"pieces zero", R"({"pieces": 0})", with([](Product& p) { p.pieces = 0; }),
       "{\n  \"pieces\": 0\n}"},
      {"pieces at the top", R"({"pieces": 4294967296})",
       std::string("invalid value: integer `4294967296`, expected u32")},
      {"name a number", R"({"name": 5})",
       std::string("invalid type: integer `5`, expected a string")},
      {"key in capitals", R"({"Name": "Hall"})", stray_name},
      {"stray key in the pad", R"({"underlayment": {"separate": {"x": 1}}})",
       std::string("unknown field `x`, expected `name` or `thickness`")},
      {"array of twenty",
       "[null, null, null, null, null, null, null, null, null, null,"
       " null, null, null, null, null, null, null, null, null, null]",
       std::string("invalid length 20, expected fewer elements in array")},
      {"array of two strings", R"(["Berber", "12'0"])", with([](Product& p) {
         p.name = "Berber";
         p.roll = "12'0";
       }),
       "{\n  \"name\": \"Berber\",\n  \"roll\": \"12'0\"\n}"},
      {"first of two bad members", R"({"pieces": "9", "Name": 1})",
       std::string("invalid type: string \"9\", expected u32")},
      {"first of two bad members, other way", R"({"Name": 1, "pieces": "9"})", stray_name},
  };
  for (const ProductCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = product_from_value(tree(c.text));
    if (const auto* error = std::get_if<std::string>(&c.want)) {
      // ASSERT leaves the whole test, so later rows do not run after a failure here. It must come
      // before error() is asked for, since a successful read has no error.
      ASSERT_FALSE(read.has_value());
      EXPECT_EQ(read.error().message, *error);
      continue;
    }
    ASSERT_TRUE(read.has_value()) << read.error().message;
    const Product& want = std::get<Product>(c.want);
    EXPECT_EQ(*read, want);
    // An empty `writes` skips only the comparison of the exact text; the read back below still
    // runs for the row.
    if (!c.writes.empty()) {
      EXPECT_EQ(written(*read), c.writes);
    }
    // Writing may tidy the input but must not change the record: a thickness typed with blanks
    // around `3/8"` is stored without them and still reads back equal.
    const auto again = product_from_value(tree(written(*read)));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, want);
  }
}

TEST(ProductValueTest, EveryFieldInOrder) {
  // The members are set in the reverse of their stored order, so the expected text shows that the
  // writer fixes the order, from `name` first to `laid` last.
  Product p;
  p.laid = Laid::herringbone;
  p.pieces = 12;
  p.plank_length = "48\"";
  p.plank_width = "7\"";
  p.install = Install::nail_down;
  p.underlayment = Underlayment::of(UnderlaymentKind::attached);
  p.thickness = thick("12mm");
  p.color_name = "Honey";
  p.style_number = "S-1";
  p.manufacturer = "Maker";
  p.waste = "10";
  p.box_sf = "23.68";
  p.kind = ProductKind::boxed;
  p.color = "#508CDC";
  p.match = Match::half_drop;
  p.length_repeat = "1'1";
  p.width_repeat = "13";
  p.roll = "12'0";
  p.name = "Oak";
  // The words in the file differ from the enumerators: half_drop is stored as `half-drop` and
  // nail_down as `nail-down`. A change to either spelling would break stored files.
  EXPECT_EQ(written(p),
            "{\n  \"name\": \"Oak\",\n  \"roll\": \"12'0\",\n  \"width_repeat\": \"13\",\n"
            "  \"length_repeat\": \"1'1\",\n  \"match\": \"half-drop\",\n"
            "  \"color\": \"#508CDC\",\n  \"kind\": \"boxed\",\n  \"box_sf\": \"23.68\",\n"
            "  \"waste\": \"10\",\n  \"manufacturer\": \"Maker\",\n  \"style_number\": \"S-1\",\n"
            "  \"color_name\": \"Honey\",\n  \"thickness\": \"12mm\",\n"
            "  \"underlayment\": \"attached\",\n  \"install\": \"nail-down\",\n"
            "  \"plank_width\": \"7\\\"\",\n  \"plank_length\": \"48\\\"\",\n  \"pieces\": 12,\n"
            "  \"laid\": \"herringbone\"\n}");
}

TEST(ProductValueTest, ListMemberLayout) {
  // Wraps the list in an object because write_product_list writes a key along with its value, and
  // a key needs an object open around it. The writer is asked whether all went well only once the
  // object is closed.
  const auto list_text = [](const std::vector<Product>& list) {
    std::string text;
    JobWriter w(text);
    w.begin_object();
    write_product_list(w, "products", list);
    w.end_object();
    EXPECT_TRUE(w.ok());
    return text;
  };
  // An empty list still writes its key, with both brackets on one line; an empty product inside a
  // list likewise stays on one line as `{}`.
  EXPECT_EQ(list_text({}), "{\n  \"products\": []\n}");
  Product named;
  named.name = "A";
  EXPECT_EQ(list_text({Product{}, named}),
            "{\n  \"products\": [\n    {},\n    {\n      \"name\": \"A\"\n    }\n  ]\n}");
}

// Works like ProductCase, but the loop compares `writes` for every accepted row, so a row that
// expects a record must also give its text.
struct SettingsCase {
  std::string_view name;
  std::string_view text;
  std::variant<Settings, std::string> want;
  std::string_view writes = {};
};

Settings settings_with(auto set) {
  Settings s;
  set(s);
  return s;
}

TEST(SettingsValueTest, EdgeCases) {
  // Spells out all twenty-five keys in order, so adding, renaming or moving a setting means
  // changing this list too.
  const std::string keys =
      "`wall`, `door`, `double_door`, `doorway`, `flush`, `connector_inset`, `roll`, `trim`, "
      "`cut_step`, `gap`, `gap_size`, `gap_along`, `gap_across`, `min_piece`, `min_butt`, "
      "`seam_pay_tenths`, `step_cut`, `flight_split`, `flight_share`, `stair_steps`, "
      "`stair_width`, `stair_tread`, `stair_riser`, `hard_waste_tenths`, `thickness_unit`";
  // The table keeps only a string_view of this text, so the string must be complete before the
  // table is built and must outlive it.
  std::string twenty_six = "[";
  // Builds twenty-six nulls, one more than there are settings, with a comma before each but the
  // first.
  for (int i = 0; i < 26; ++i) twenty_six += i == 0 ? "null" : ", null";
  twenty_six += "]";
  // Lengths are whole sixteenths of an inch: 4" is 4 × 16 = 64 and 3'0 is 36 × 16 = 576. They are
  // written back as feet and inches, so `4"` returns as `0'4`. A null counts as unset and is not
  // written.
  const std::vector<SettingsCase> cases{
      {"nothing set", "{}", Settings{}, "{}"},
      {"only millimetres", R"({"thickness_unit": "mm"})",
       settings_with([](Settings& s) { s.thickness_unit = ThicknessUnit::mm; }),
       "{\n  \"thickness_unit\": \"mm\"\n}"},
      {"wall null", R"({"wall": null})", Settings{}, "{}"},
      {"inches with the mark", R"({"wall": "4\""})",
       settings_with([](Settings& s) { s.wall = 64; }), "{\n  \"wall\": \"0'4\"\n}"},
      {"twelve inches after feet", R"({"wall": "0'12"})",
       std::string("inches must be under 12 when feet are given")},
      {"a bare number text", R"({"wall": "4"})", std::string("not a length")},
      {"an empty length", R"({"wall": ""})", std::string("empty length")},
      {"a length as a number", R"({"wall": 4})",
       std::string("invalid type: integer `4`, expected a string")},
      {"tenths with a fraction", R"({"seam_pay_tenths": 60.0})",
       std::string("invalid type: floating point `60.0`, expected u16")},
      {"tenths too big", R"({"seam_pay_tenths": 70000})",
       std::string("invalid value: integer `70000`, expected u16")},
      {"tenths negative", R"({"seam_pay_tenths": -1})",
       std::string("invalid value: integer `-1`, expected u16")},
      {"tenths zero", R"({"seam_pay_tenths": 0})",
       settings_with([](Settings& s) { s.seam_pay_tenths = 0; }), "{\n  \"seam_pay_tenths\": 0\n}"},
      {"unit in capitals", R"({"thickness_unit": "MM"})",
       std::string("unknown variant `MM`, expected `inches` or `mm`")},
      {"unit as a map", R"({"thickness_unit": {"mm": null}})",
       settings_with([](Settings& s) { s.thickness_unit = ThicknessUnit::mm; }),
       "{\n  \"thickness_unit\": \"mm\"\n}"},
      {"key in capitals", R"({"Wall": "0'4"})", "unknown field `Wall`, expected one of " + keys},
      {"door written twice", R"({"door": "2'8", "wall": "0'4", "door": "3'0"})",
       settings_with([](Settings& s) {
         s.door = 576;
         s.wall = 64;
       }),
       "{\n  \"wall\": \"0'4\",\n  \"door\": \"3'0\"\n}"},
      {"empty array", "[]", Settings{}, "{}"},
      {"array of a wall", R"(["0'4"])", settings_with([](Settings& s) { s.wall = 64; }),
       "{\n  \"wall\": \"0'4\"\n}"},
      {"array of null and a door", R"([null, "3'0"])",
       settings_with([](Settings& s) { s.door = 576; }), "{\n  \"door\": \"3'0\"\n}"},
      {"array of twenty-six", twenty_six,
       std::string("invalid length 26, expected fewer elements in array")},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = settings_from_value(tree(c.text));
    if (const auto* error = std::get_if<std::string>(&c.want)) {
      ASSERT_FALSE(read.has_value());
      EXPECT_EQ(read.error().message, *error);
      continue;
    }
    ASSERT_TRUE(read.has_value()) << read.error().message;
    const Settings& want = std::get<Settings>(c.want);
    EXPECT_EQ(*read, want);
    EXPECT_EQ(written(*read), c.writes);
    // The result is compared with the record directly, so a refusal on the second read shows up as
    // a mismatch and the loop carries on.
    EXPECT_EQ(settings_from_value(tree(written(*read))), want);
  }
}

// A length no reader would take back is left out of both forms, so the
// stored file always opens again.
TEST(SettingsValueTest, NegativeLengthIsLeftOut) {
  Settings s;
  // Minus four inches. The door next to it is valid, which shows that only the bad member is
  // dropped and that no stray comma or blank line is left behind.
  s.wall = -64;
  s.door = 576;
  EXPECT_EQ(written(s), "{\n  \"door\": \"3'0\"\n}");
  // The same record goes through the direct writer, which has to leave the length out by itself
  // and still report success.
  std::string text;
  JobWriter w(text);
  write_settings_pretty(s, w);
  EXPECT_TRUE(w.ok());
  EXPECT_EQ(text, "{\n  \"door\": \"3'0\"\n}");
}

// Seeded generators: the seed is fixed, and printed with any failure.
constexpr std::uint32_t seed = 20'240'611;

// Walks the settings by number and gives about half of them a random value. The kind of each key
// decides the type passed to set_numbered_setting, so a new kind needs its own case here or its
// settings will stay unset in the random records.
Settings random_settings(std::mt19937& rng) {
  std::bernoulli_distribution set(0.5);
  // Starts at zero because a negative length is left out when written and could not survive the
  // round trip. A foot is 12 × 16 = 192 units, so the top is 400 feet.
  std::uniform_int_distribution<Length> length(0, 192 * 400);
  std::uniform_int_distribution<std::uint32_t> u32;
  std::uniform_int_distribution<std::uint32_t> u16(0, 65'535);
  Settings s;
  for (std::uint8_t n = 0; n < setting_key_count; ++n) {
    const SettingKey key = *setting_key_from_number(n);
    if (!set(rng)) continue;
    switch (setting_kind(key)) {
      case SettingKind::Length:
        set_numbered_setting(s, key, SettingValue(length(rng)));
        break;
      case SettingKind::Switch:
        set_numbered_setting(s, key, SettingValue(set(rng)));
        break;
      case SettingKind::WholeNumber:
        set_numbered_setting(s, key, SettingValue(u32(rng)));
        break;
      case SettingKind::Tenths:
        // The draw stays within 0 to 65535, so the cast loses nothing. Without it the value would
        // have the same 32-bit type as in the WholeNumber case.
        set_numbered_setting(s, key, SettingValue(static_cast<std::uint16_t>(u16(rng))));
        break;
      case SettingKind::ThicknessUnit:
        set_numbered_setting(s, key,
                             SettingValue(set(rng) ? ThicknessUnit::mm : ThicknessUnit::inches));
        break;
    }
  }
  // This member is set by name, with its own draw, outside the numbered loop.
  if (set(rng)) s.hard_waste_tenths = static_cast<std::uint16_t>(u16(rng));
  return s;
}

TEST(SettingsValueTest, RoundTripsAndBothFormsAgree) {
  // One generator runs through all 300 records, so record 17 depends on the draws for the 17
  // before it. To repeat a failure, run the loop from the start with the printed seed.
  std::mt19937 rng(seed);
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", record " << i);
    const Settings s = random_settings(rng);
    const base::JsonValue v = settings_to_value(s);
    // Reads the tree itself, with no text in between, so a failure here points to the conversion
    // and not to printing or parsing.
    EXPECT_EQ(settings_from_value(v), s);

    std::string level0;
    JobWriter w0(level0);
    write_settings_pretty(s, w0);
    EXPECT_EQ(level0, base::json_to_pretty(v));

    // The same record again, one level deeper. This catches a writer that indents correctly only
    // when it starts at the margin.
    std::string level1;
    JobWriter w1(level1);
    w1.begin_object();
    w1.key("settings");
    write_settings_pretty(s, w1);
    w1.end_object();
    base::JsonObject outer;
    outer.push_back(base::JsonMember{"settings", v});
    EXPECT_EQ(level1, base::json_to_pretty(base::JsonValue(std::move(outer))));
  }
}

std::optional<std::string> random_text(std::mt19937& rng) {
  // Mixes plain words with texts that test the escaping: quotes, a backslash, a tab, a line break,
  // control bytes and letters outside ASCII. The empty and blank texts must stay distinct from an
  // unset member.
  static const std::vector<std::string> texts{
      "",          " ",    "Berber",   " Oak ",     "12'0",     "7 1/2\"", "café",
      "tab\there", "a\\b", "\x01\x1f", "line\nend", "“quoted”", "#508CDC"};
  // Both ends of the range are included, so there is one outcome more than there are texts. With
  // thirteen texts, 0 to 12 pick one and 13 means unset.
  std::uniform_int_distribution<std::size_t> pick(0, texts.size());
  const std::size_t i = pick(rng);
  if (i == texts.size()) return std::nullopt;
  return texts[i];
}

// The count must equal the number of enumerators, and these must run from 0 without gaps, because
// the drawn number is cast straight to E. With a count of 3, the draws 0, 1 and 2 give a word and
// 3 gives nothing.
template <typename E>
std::optional<E> random_word(std::mt19937& rng, std::size_t count) {
  std::uniform_int_distribution<std::size_t> pick(0, count);
  const std::size_t i = pick(rng);
  if (i == count) return std::nullopt;
  return static_cast<E>(i);
}

// Picks from spellings in inches and millimetres, with and without a unit or a blank, because the
// text as typed is what gets stored. One extra outcome leaves the thickness unset.
std::optional<units::TypedThickness> random_thickness(std::mt19937& rng) {
  static const std::vector<std::string_view> typed{"3/8", "1/2\"", "12mm", "4.5 mm", "1 1/16\""};
  std::uniform_int_distribution<std::size_t> pick(0, typed.size());
  const std::size_t i = pick(rng);
  if (i == typed.size()) return std::nullopt;
  return thick(typed[i]);
}

// The draws happen in the order of these lines, so moving, adding or removing one changes every
// later product made from the same seed.
Product random_product(std::mt19937& rng) {
  std::uniform_int_distribution<std::uint32_t> u32;
  std::bernoulli_distribution set(0.5);
  Product p;
  p.name = random_text(rng);
  p.roll = random_text(rng);
  p.width_repeat = random_text(rng);
  p.length_repeat = random_text(rng);
  p.match = random_word<Match>(rng, 3);
  p.color = random_text(rng);
  p.kind = random_word<ProductKind>(rng, 2);
  p.box_sf = random_text(rng);
  p.waste = random_text(rng);
  p.manufacturer = random_text(rng);
  p.style_number = random_text(rng);
  p.color_name = random_text(rng);
  p.thickness = random_thickness(rng);
  if (const auto under = random_word<UnderlaymentKind>(rng, 3)) {
    // `separate` goes through its own function because it carries a pad; the bare word would be
    // refused on reading. Both members of the pad may come out unset, which gives an empty pad.
    p.underlayment = *under == UnderlaymentKind::separate
                         ? Underlayment::separate(Pad{random_text(rng), random_thickness(rng)})
                         : Underlayment::of(*under);
  }
  p.install = random_word<Install>(rng, 4);
  p.plank_width = random_text(rng);
  p.plank_length = random_text(rng);
  // The number is drawn only if the member is to be set, so an unset one uses up no draw from u32.
  if (set(rng)) p.pieces = u32(rng);
  p.laid = random_word<Laid>(rng, 3);
  return p;
}

TEST(ProductValueTest, ListFormsAgreeAndReadBack) {
  std::mt19937 rng(seed);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", list " << round);
    // The lengths cycle from 0 to 6, so rounds 0, 7, 14 and so on check the empty list.
    std::vector<Product> list(static_cast<std::size_t>(round % 7));
    for (Product& p : list) p = random_product(rng);

    std::string text;
    JobWriter w(text);
    w.begin_object();
    write_product_list(w, "products", list);
    w.end_object();
    ASSERT_TRUE(w.ok());

    // Builds the same library a second time as a tree, product by product, to compare with the
    // text written directly above.
    base::JsonArray values;
    for (const Product& p : list) values.push_back(product_to_value(p));
    base::JsonObject library;
    library.push_back(base::JsonMember{"products", base::JsonValue(std::move(values))});
    EXPECT_EQ(text, base::json_to_pretty(base::JsonValue(std::move(library))));

    // Kept in a named variable because the pointer found next refers into it and is used until the
    // end of the round.
    const base::JsonValue back = tree(text);
    const base::JsonValue* products = base::json_find(*back.if_object(), "products");
    // Must stop the test here, as the next line follows the pointer.
    ASSERT_NE(products, nullptr);
    // Compares whole lists, so a lost, added or swapped product fails as well as a changed member.
    EXPECT_EQ(product_list_from_value(*products), list);
  }
}

}  // namespace
}  // namespace plyfold::job
