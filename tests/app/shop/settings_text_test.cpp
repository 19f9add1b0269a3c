// The shop settings file's text: splitting it into the Settings part, the
// shop's own keys and the keys carried over, and composing it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/shop/settings_file.hpp"
#include "app/shop/shop_file_io.hpp"
#include "job/file/records/read_settings.hpp"
#include "shop_values.hpp"

namespace plyfold::app::shop {
namespace {

using testing::sorted;
// The Settings and the ShopFile a text reads as, or nothing.
struct Read {
  job::Settings settings;
  ShopFile file;
  bool operator==(const Read&) const = default;
};

// Two steps can each refuse the text: the split, and then the reading of the Settings part it set
// apart. {"wall": "0'12"} gets through the first and stops at the second, so it gives nothing
// here.
std::optional<Read> read_text(std::string_view text) {
  auto split = parse_shop_file_text(text);
  if (!split) return std::nullopt;
  auto settings = job::settings_from_object(split->settings_part);
  if (!settings) return std::nullopt;
  return Read{*settings, split->file};
}

// The text a file reads as is written back as.
std::string rewritten(std::string_view text) {
  // This is an EXPECT because ASSERT_ macros only work in functions returning void. After a
  // failure the function goes on, so the next line guards the dereferences below and the caller
  // compares an empty string.
  const auto read = read_text(text);
  EXPECT_TRUE(read.has_value()) << text;
  if (!read) return {};
  // No row expects the word "refused", so a file that can't be composed shows up as a plain
  // mismatch rather than as an exception from an empty optional.
  return settings_file_text(read->settings, read->file).value_or("refused");
}

TEST(SettingsTextTest, ReadAndWrittenBack) {
  struct Case {
    std::string_view name;
    std::string_view text;
    std::string_view writes;
  };
  // The order written is the writer's own and not the input's: door comes before wall in the third
  // row, yet wall is written first, and 4" comes back as 0'4. A trace width must be a whole JSON
  // number that fits 32 bits: 4294967296 is one past the largest, and 1200.0 goes although its
  // value is whole. What is dropped is left out without refusing the file.
  const std::vector<Case> cases{
      {"nothing", "{}", "{}\n"},
      {"a name with blanks around", R"({"shop_name": "  Acme Floors  "})",
       "{\n  \"shop_name\": \"Acme Floors\"\n}\n"},
      {"the settings first", R"({"shop_name": "  Acme  ", "door": "2'8", "wall": "4\""})",
       "{\n  \"wall\": \"0'4\",\n  \"door\": \"2'8\",\n  \"shop_name\": \"Acme\"\n}\n"},
      {"update checks on is not written", R"({"check_for_updates": true})", "{}\n"},
      {"update checks off", R"({"check_for_updates": false})",
       "{\n  \"check_for_updates\": false\n}\n"},
      {"a blank quoting program kept as stored", R"({"quoting_program": "  "})",
       "{\n  \"quoting_program\": \"  \"\n}\n"},
      {"a trace width kept", R"({"trace_sheet_width": 1200})",
       "{\n  \"trace_sheet_width\": 1200\n}\n"},
      {"a trace width of 2^32 dropped", R"({"trace_sheet_width": 4294967296})", "{}\n"},
      {"a trace width with a fraction dropped", R"({"trace_sheet_width": 1200.0})", "{}\n"},
      {"a trace width as text dropped", R"({"trace_sheet_width": "1200"})", "{}\n"},
      {"a trace width negative dropped", R"({"trace_sheet_width": -3})", "{}\n"},
      {"flags of the wrong type dropped",
       R"({"check_for_updates": "no", "getting_started_seen": 1, "shop_web": 5})", "{}\n"},
      {"seen flags", R"({"old_folder_note_seen": true, "getting_started_seen": true})",
       "{\n  \"getting_started_seen\": true,\n  \"old_folder_note_seen\": true\n}\n"},
      {"unknown keys after every known one",
       R"({"n": 1.50, "wall": "0'4", "a": [1, "x"], "shop_web": "w"})",
       "{\n  \"wall\": \"0'4\",\n  \"shop_web\": \"w\",\n  \"n\": 1.5,\n  \"a\": [\n    1,\n"
       "    \"x\"\n  ]\n}\n"},
      {"every shop key in order",
       R"({"shop_web": "w", "shop_address": "a", "shop_phone": "p", "shop_name": "n",
           "old_folder_note_seen": true, "getting_started_seen": true, "trace_sheet_width": 7,
           "check_for_updates": false, "quoting_program": "Q"})",
       "{\n  \"quoting_program\": \"Q\",\n  \"check_for_updates\": false,\n"
       "  \"trace_sheet_width\": 7,\n  \"getting_started_seen\": true,\n"
       "  \"old_folder_note_seen\": true,\n  \"shop_name\": \"n\",\n  \"shop_phone\": \"p\",\n"
       "  \"shop_address\": \"a\",\n  \"shop_web\": \"w\"\n}\n"},
      // Keys shop_name, x, y, wall, z: taking shop_name out moves z into
      // its place (z x y wall); z is set aside and wall moves up (wall x
      // y); then x, with y moving up, and y. So z, x, y after the known
      // keys.
      {"unknown keys in the order the split leaves them",
       R"({"shop_name": "A", "x": 1, "y": 2, "wall": "0'4", "z": 3})",
       "{\n  \"wall\": \"0'4\",\n  \"shop_name\": \"A\",\n  \"z\": 3,\n  \"x\": 1,\n"
       "  \"y\": 2\n}\n"},
      {"unknown keys of any length and with control characters",
       R"({"wall": "0'4", "a_key_written_by_another_program_that_is_longer_than_sixty_characters": 1, "t\tab": 2})",
       "{\n  \"wall\": \"0'4\",\n"
       "  \"a_key_written_by_another_program_that_is_longer_than_sixty_characters\": 1,\n"
       "  \"t\\tab\": 2\n}\n"},
      {"a key given twice", R"({"door": "2'8", "door": "3'0"})", "{\n  \"door\": \"3'0\"\n}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rewritten(c.text), c.writes);
  }
}

// The split and the bundle readers treat a quoting program differently: the split keeps "  " as
// stored, so a rewrite doesn't lose it, while parse_settings_and_quoting trims it and turns a
// blank one into nothing.
TEST(SettingsTextTest, WhatReadsAndWhatDoesNot) {
  const auto split = parse_shop_file_text(R"({"shop_name": "  A  ", "quoting_program": "  "})");
  ASSERT_TRUE(split.has_value());
  EXPECT_EQ(split->file.details.shop_name, "A");
  EXPECT_TRUE(split->file.check_for_updates);
  EXPECT_EQ(split->file.quoting_program, "  ");
  EXPECT_EQ(parse_settings_and_quoting(R"({"quoting_program": "  "})")->quoting_program,
            std::nullopt);
  EXPECT_EQ(parse_settings_and_quoting(R"({"quoting_program": " Q "})")->quoting_program, "Q");

  // Three ways a text fails the split itself: the top value is an array, the string and object are
  // cut off before their ends, or byte 0xFF, which never occurs in UTF-8, stands in a string. The
  // last needs an ordinary literal, as a raw one would keep the backslash and letters.
  EXPECT_FALSE(parse_shop_file_text("[]").has_value());
  EXPECT_FALSE(parse_shop_file_text(R"({"shop_name": "A)").has_value());
  EXPECT_FALSE(parse_shop_file_text("{\"shop_name\": \"\xFF\"}").has_value());
  // The split holds; the Settings part does not read.
  EXPECT_TRUE(parse_shop_file_text(R"({"wall": "0'12"})").has_value());
  EXPECT_FALSE(parse_settings_and_quoting(R"({"wall": "0'12"})").has_value());
  EXPECT_FALSE(parse_shop_settings_text(R"({"wall": "0'12"})").has_value());

  const auto bundle =
      parse_shop_settings_text(R"({"shop_phone": " 555 ", "door": "3'0", "quoting_program": ""})");
  ASSERT_TRUE(bundle.has_value());
  job::Settings door;
  // Lengths count sixteenths of an inch: 3'0 is 36 inches, and 36 x 16 = 576.
  door.door = 576;
  EXPECT_EQ(*bundle, (ShopSettingsBundle{door, ShopDetails{"", "555", "", ""}, std::nullopt}));
}

// A bundle replaces the Settings, details and quoting program whole, while what it doesn't hold is
// taken from the old text.
TEST(SettingsTextTest, ComposingFromABundle) {
  ShopSettingsBundle bundle;
  bundle.settings.wall = 64;
  bundle.details = ShopDetails{" Acme ", "", " 1 Main St ", ""};
  bundle.quoting_program = " Quoter ";

  ShopFile fresh;
  fresh.details = ShopDetails{"Acme", "", "1 Main St", ""};
  fresh.quoting_program = "Quoter";
  EXPECT_EQ(compose_settings_text(std::nullopt, bundle),
            settings_file_text(bundle.settings, fresh));

  // door, shop_web and the old quoting program disappear because the bundle lacks or replaces
  // them; the update flag, trace width, seen flag and zz stay. The wall of 64 is 4 inches in
  // sixteenths, hence 0'4.
  EXPECT_EQ(compose_settings_text(R"({"zz": 1, "check_for_updates": false, "trace_sheet_width": 5,
                                      "getting_started_seen": true, "door": "3'0",
                                      "quoting_program": "Old", "shop_web": "old"})",
                                  bundle),
            "{\n  \"wall\": \"0'4\",\n  \"quoting_program\": \"Quoter\",\n"
            "  \"check_for_updates\": false,\n  \"trace_sheet_width\": 5,\n"
            "  \"getting_started_seen\": true,\n  \"shop_name\": \"Acme\",\n"
            "  \"shop_address\": \"1 Main St\",\n  \"zz\": 1\n}\n");
  bundle.quoting_program = "   ";
  EXPECT_EQ(compose_settings_text(R"({"quoting_program": "Old"})", bundle),
            "{\n  \"wall\": \"0'4\",\n  \"shop_name\": \"Acme\",\n"
            "  \"shop_address\": \"1 Main St\"\n}\n");
  // Old text that doesn't read makes composing refuse, where starting afresh would throw away what
  // the file holds. Empty text is refused too: only nullopt stands for no file.
  EXPECT_EQ(compose_settings_text("[]", bundle), std::nullopt);
  EXPECT_EQ(compose_settings_text(R"({"wall": "0'12"})", bundle), std::nullopt);
  EXPECT_EQ(compose_settings_text("", bundle), std::nullopt);
}

TEST(SettingsTextTest, SmallOperations) {
  EXPECT_EQ(settings_file_path("/s/products.json"), std::filesystem::path("/s/settings.json"));
  EXPECT_EQ(settings_file_path("products.json"), std::filesystem::path("settings.json"));
  // Blank isn't only ASCII: U+3000 is a wide space and, below, the no-break space U+00A0 is
  // trimmed as well.
  EXPECT_TRUE(shop_details_blank(ShopDetails{" ", "\t", "", "\u3000"}));
  EXPECT_FALSE(shop_details_blank(ShopDetails{"", "", "", "w"}));
  EXPECT_EQ(trimmed_shop_details(ShopDetails{" a ", "b\n", "\u00a0c", "d"}),
            (ShopDetails{"a", "b", "c", "d"}));
  const PageShopDetails pages = shop_details_for_pages(ShopDetails{" A ", "", "", ""}, nullptr);
  EXPECT_EQ(pages.details, (ShopDetails{"A", "", "", ""}));
  EXPECT_EQ(pages.logo, nullptr);
  EXPECT_EQ(shop_settings_unreadable_note("/s/settings.json"),
            "The shop settings file couldn't be read: using the defaults. Shop settings changed "
            "now aren't saved until it's fixed or taken away (/s/settings.json).");
  EXPECT_EQ(shop_file_refused_text("/s/settings.json"),
            "/s/settings.json couldn't be read, so it wasn't changed: fix it or take it away.");
  // A byte that isn't UTF-8 is shown as U+FFFD, which keeps the sentence valid text. The escape
  // \xFF ends there because the s after it is no hex digit.
  EXPECT_EQ(
      shop_file_refused_text("/s/\xFFsettings.json"),
      "/s/\uFFFDsettings.json couldn't be read, so it wasn't changed: fix it or take it away.");
}

// The other keys come back, though not always in their order: reading
// takes the shop's keys out by swap removal, which moves other keys about.
TEST(SettingsTextTest, SeededRoundTrips) {
  constexpr std::uint32_t seed = 19'107;
  std::mt19937 rng(seed);
  std::bernoulli_distribution coin(0.5);
  // No text here has blanks at its ends, as reading trims the details and the comparison below
  // would then fail. The quote and the backslash make the writer escape.
  const std::vector<std::string> texts{"", "Acme", "Floors & More", "555-0100", "é ü", "a\"b\\c"};
  std::uniform_int_distribution<std::size_t> pick(0, texts.size() - 1);
  // A foot is 12 x 16 = 192 units, so lengths run from 0 to 100 feet.
  std::uniform_int_distribution<job::Length> length(0, 192 * 100);
  // Unknown keys: plain ones, long ones that a refusal shows cut alike,
  // and ones holding control characters.
  const std::vector<std::string> other_keys{"other", std::string(64, 'k'), "c\t", "\x7f"};
  std::uniform_int_distribution<std::size_t> pick_key(0, other_keys.size() - 1);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", round " << round);
    ShopFile file;
    file.details =
        ShopDetails{texts[pick(rng)], texts[pick(rng)], texts[pick(rng)], texts[pick(rng)]};
    if (coin(rng)) file.quoting_program = texts[pick(rng)];
    // The generator gives 32-bit values in a type that may be wider, so the cast loses nothing and
    // widths up to 2^32 - 1 can come up.
    if (coin(rng)) file.trace_sheet_width = static_cast<std::uint32_t>(rng());
    file.check_for_updates = coin(rng);
    file.getting_started_seen = coin(rng);
    file.old_folder_note_seen = coin(rng);
    // The counter on the end keeps the keys of one file apart, for example other3, other2, other1:
    // a key given twice would be read back as one and the comparison would fail.
    for (int j = std::uniform_int_distribution<int>(0, 3)(rng); j > 0; --j) {
      file.other_keys.push_back({other_keys[pick_key(rng)] + std::to_string(j),
                                 coin(rng) ? base::JsonValue(texts[pick(rng)])
                                           : base::JsonValue(base::JsonArray{j, nullptr})});
    }
    job::Settings settings;
    if (coin(rng)) settings.wall = length(rng);
    if (coin(rng)) settings.roll = length(rng);
    if (coin(rng)) settings.gap = coin(rng);
    if (coin(rng)) settings.stair_steps = static_cast<std::uint32_t>(rng());
    if (coin(rng)) settings.thickness_unit = job::ThicknessUnit::mm;

    const auto text = settings_file_text(settings, file);
    ASSERT_TRUE(text.has_value());
    const auto read = read_text(*text);
    ASSERT_TRUE(read.has_value()) << *text;
    EXPECT_EQ(read->settings, settings);
    // Only the other keys are sorted, on both sides, so the remaining fields must come back
    // exactly as they were, down to a quoting program that is an empty string and not nothing.
    ShopFile want = file;
    want.other_keys = sorted(want.other_keys);
    ShopFile got = read->file;
    got.other_keys = sorted(got.other_keys);
    EXPECT_EQ(got, want);
  }
}

}  // namespace
}  // namespace plyfold::app::shop
