/*
 * Checks the two stages of reading an update document. parse_update_manifest reads the outer text,
 * requires a version and keeps the windows and mac entries as plain JSON values;
 * installer_from_value later turns one such value into an Installer or an error. The tables cover
 * accepted shapes, exact error texts and number ranges, and the last tests cover how the stages
 * work together and the limits on depth and size.
 */
#include "app/shop/update_doc.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/json_parse.hpp"

namespace plyfold::app::shop {
namespace {

base::JsonValue json(std::string_view text) {
  auto v = base::parse_json(text, base::JsonRepeats::last_wins);
  // EXPECT and not ASSERT, because a fatal check can't be used in a function that returns a value.
  // On bad text the failure is recorded and the caller goes on with a default value.
  EXPECT_TRUE(v.has_value()) << text;
  return v ? *v : base::JsonValue();
}

constexpr std::string_view kEntry =
    R"({"file":"p.msi","url":"https://x/p.msi","size":12,"sha256":"ab"})";

TEST(UpdateDocument, Reads) {
  struct Case {
    const char* name;
    std::string text;
    Manifest want;
  };
  // The wanted values are version, windows, mac, which is also the order of the array form: in the
  // array of three, null leaves windows empty and the object becomes mac. A null entry reads the
  // same as a missing one. The mac value [1] could never be an installer, yet it is kept, since
  // entries aren't checked at this stage.
  const Case cases[] = {
      {"version only", R"({"version":"1.2.0"})", {"1.2.0", std::nullopt, std::nullopt}},
      {"windows null",
       R"({"version":"1.2.0","windows":null})",
       {"1.2.0", std::nullopt, std::nullopt}},
      {"an extra key, twice",
       R"({"notes":{"a":[1,{"b":null}]},"version":"2","notes":"again"})",
       {"2", std::nullopt, std::nullopt}},
      {"both entries",
       R"({"mac":[1],"version":"1.2.0","windows":)" + std::string(kEntry) + "}",
       {"1.2.0", json(kEntry), json("[1]")}},
      {"blank lines after", "\n {\"version\":\"1\"}\r\n\n\t ", {"1", std::nullopt, std::nullopt}},
      {"array of one", R"(["1.3"])", {"1.3", std::nullopt, std::nullopt}},
      {"array of three", R"(["1.3",null,{"x":1}])", {"1.3", std::nullopt, json(R"({"x":1})")}},
      {"escapes resolved", R"({"version":"1.\u0032"})", {"1.2", std::nullopt, std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = parse_update_manifest(c.text);
    // This must be fatal because the next line dereferences the result. It also ends the whole
    // test, so later cases don't run after a failure here.
    ASSERT_TRUE(got.has_value()) << got.error();
    EXPECT_EQ(*got, c.want);
  }
}

TEST(UpdateDocument, KeyTwiceInsideAnEntryKeepsFirstPlaceLastValue) {
  const auto got =
      parse_update_manifest(R"({"version":"1","windows":{"url":"a","file":"f","url":"b"}})");
  ASSERT_TRUE(got.has_value()) << got.error();
  ASSERT_TRUE(got->windows.has_value());
  const base::JsonObject& entry = *got->windows->if_object();
  ASSERT_EQ(entry.size(), 2u);
  // The second url replaces the value in slot 0 and adds no member, which is why the size is 2 and
  // file stays at index 1.
  EXPECT_EQ(entry[0].key, "url");
  EXPECT_EQ(entry[0].value, base::JsonValue("b"));
  EXPECT_EQ(entry[1].key, "file");
}

TEST(UpdateDocument, Refusals) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // Texts are compared whole, so wording and position are both fixed. Columns count from 1 and
  // point at the last character read: in the first case the second version key fills columns 16 to
  // 24, and the error is at its closing quote. Repeating windows is refused even when both are
  // null, so a repeat is judged by the key having been seen, not by a value being held.
  const Case cases[] = {
      {"version twice", R"({"version":"1","version":"2"})",
       "duplicate field `version` at line 1 column 24"},
      {"windows twice", R"({"version":"1","windows":null,"windows":null})",
       "duplicate field `windows` at line 1 column 39"},
      {"version a number", R"({"version":1})",
       "invalid type: integer `1`, expected a string at line 1 column 12"},
      {"no version", R"({"windows":null})", "missing field `version` at line 1 column 16"},
      {"second value after", R"({"version":"1"} {})", "trailing characters at line 1 column 17"},
      {"empty array", "[]",
       "invalid length 0, expected struct Manifest with 3 elements at line 1 column 2"},
      {"four elements", R"(["1",null,null,null])", "trailing characters at line 1 column 16"},
      {"a string", R"("1.2.0")",
       "invalid type: string \"1.2.0\", expected struct Manifest at line 1 column 7"},
      {"null", "null", "invalid type: null, expected struct Manifest at line 1 column 4"},
      {"an extra key that is not JSON", R"({"version":"1","x":[1,]})",
       "trailing comma at line 1 column 23"},
      {"nothing", "  ", "EOF while parsing a value at line 1 column 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = parse_update_manifest(c.text);
    ASSERT_FALSE(got.has_value());
    EXPECT_EQ(got.error(), c.message);
  }
}

TEST(UpdateDocument, Installers) {
  struct Case {
    const char* name;
    const char* entry;
    std::optional<Installer> want;
  };
  const Installer p{"p.msi", "https://x/p.msi", 12, "ab"};
  // Passing data() as a C string works because kEntry views a whole literal, which ends in a zero
  // byte. Size must be written as a whole number from 0 to 18446744073709551615: 1.0 and 1e2 are
  // refused although their values are whole. The array form needs exactly four elements, while an
  // object may hold other keys in any order.
  const Case cases[] = {
      {"object", kEntry.data(), p},
      {"object with other keys, in another order",
       R"({"sha256":"ab","note":[1],"size":12,"url":"https://x/p.msi","file":"p.msi"})", p},
      {"array of four", R"(["p.msi","https://x/p.msi",12,"ab"])", p},
      {"size 0", R"({"file":"f","url":"u","size":0,"sha256":"s"})", Installer{"f", "u", 0, "s"}},
      {"size at the top", R"({"file":"f","url":"u","size":18446744073709551615,"sha256":"s"})",
       Installer{"f", "u", 18446744073709551615u, "s"}},
      {"size 1.0", R"({"file":"f","url":"u","size":1.0,"sha256":"s"})", std::nullopt},
      {"size -1", R"({"file":"f","url":"u","size":-1,"sha256":"s"})", std::nullopt},
      {"size 1e2", R"({"file":"f","url":"u","size":1e2,"sha256":"s"})", std::nullopt},
      {"size past 64 bits", R"({"file":"f","url":"u","size":18446744073709551616,"sha256":"s"})",
       std::nullopt},
      {"size a text", R"({"file":"f","url":"u","size":"1","sha256":"s"})", std::nullopt},
      {"no sha256", R"({"file":"f","url":"u","size":1})", std::nullopt},
      {"url null", R"({"file":"f","url":null,"size":1,"sha256":"s"})", std::nullopt},
      {"array of three", R"(["f","u",1])", std::nullopt},
      {"array of five", R"(["f","u",1,"s","t"])", std::nullopt},
      {"a string", R"("https://x")", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = installer_from_value(json(c.entry));
    if (c.want) {
      ASSERT_TRUE(got.has_value()) << got.error();
      EXPECT_EQ(*got, *c.want);
    } else {
      // Only the refusal is checked here; the wording is left to the next test.
      EXPECT_FALSE(got.has_value());
    }
  }
}

TEST(UpdateDocument, InstallerMessages) {
  // These texts carry no line or column, unlike those of parse_update_manifest, because the input
  // is a value already parsed and not text.
  EXPECT_EQ(installer_from_value(json(R"(["f","u",1])")).error(),
            "invalid length 3, expected struct Installer with 4 elements");
  EXPECT_EQ(installer_from_value(json(R"({"url":"u","size":1,"sha256":"s"})")).error(),
            "missing field `file`");
  EXPECT_EQ(installer_from_value(json(R"({"file":"f","url":"u","size":-1,"sha256":"s"})")).error(),
            "invalid value: integer `-1`, expected u64");
  EXPECT_EQ(installer_from_value(json("7")).error(),
            "invalid type: integer `7`, expected struct Installer");
}

// A bad entry fails only when it is itself turned into an installer, so a number as the mac file
// leaves the windows entry usable.
TEST(UpdateDocument, MalformedMacDoesNotSpoilWindows) {
  const auto got = parse_update_manifest(R"({"version":"1.2.0","windows":)" + std::string(kEntry) +
                                         R"(,"mac":{"file":3}})");
  ASSERT_TRUE(got.has_value()) << got.error();
  ASSERT_TRUE(got->windows && got->mac);
  EXPECT_TRUE(installer_from_value(*got->windows).has_value());
  EXPECT_FALSE(installer_from_value(*got->mac).has_value());
}

TEST(UpdateDocument, LimitsOfNestingAndSize) {
  const std::string deep =
      R"({"version":"1","windows":)" + std::string(200, '[') + std::string(200, ']') + "}";
  // The outer object adds a level, making 201 here.
  EXPECT_FALSE(parse_update_manifest(deep).has_value());
  // A skipped member counts its levels too; well-formed, so only its depth
  // can refuse it.
  const auto skipped = [](std::size_t levels) {
    return R"({"version":"1","x":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
  };
  EXPECT_FALSE(parse_update_manifest(skipped(200)).has_value());
  // This is 101 levels with the outer object, so the greatest depth allowed lies from 101 to 200.
  EXPECT_TRUE(parse_update_manifest(skipped(100)).has_value());
  // Well-formed JSON with 2 MiB of padding, so only its size can refuse it. Raising
  // kUpdateDocumentLimit above that would make this check fail.
  std::string big = R"({"version":"1","pad":")";
  big += std::string(std::size_t{2} << 20, 'a');
  big += "\"}";
  EXPECT_FALSE(parse_update_manifest(big).has_value());
  // Just under the limit reads.
  std::string near = R"({"version":"1","pad":[)";
  while (near.size() < kUpdateDocumentLimit - 16) near += "[1,{\"a\":2}],";
  // The 0 follows the comma left by the loop, which would otherwise be refused as a trailing
  // comma. A piece is 12 characters and the loop stops within 16 of the limit, so the text is at
  // most limit - 17 + 12 + 3, or 2 below the limit.
  near += "0]}";
  ASSERT_LE(near.size(), kUpdateDocumentLimit);
  EXPECT_TRUE(parse_update_manifest(near).has_value());
}

}  // namespace
}  // namespace plyfold::app::shop
