/*
 * Checks the reading and saving of two view choices, the folded ribbon and the text size, in a
 * view.json that lies beside the settings file. The tests pass the settings path and then look at
 * the neighbouring file, and the settings file itself is never created. Reads fall back to no
 * choice and normal size, while saves return nothing on success and a message on failure. Expected
 * files are compared byte for byte, so key order, indenting and the last newline are part of what
 * is checked.
 */
#include "app/shop/view_file.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/os/temp_folder.hpp"

namespace plyfold::app::shop {
namespace {

using os::testing::file_bytes;
using os::testing::put_file;
using os::testing::TempFolder;

TEST(ViewFile, LiesBesideTheSettingsFile) {
  // Just the last part of the path is swapped, so a bare file name gives a bare file name with no
  // folder added.
  EXPECT_EQ(view_file_path("/d/shop/settings.json"), "/d/shop/view.json");
  EXPECT_EQ(view_file_path("settings.json"), "view.json");
}

TEST(ViewFile, NoFileMeansNoChoiceAndNormal) {
  TempFolder t;
  const auto settings = t / "shop" / "settings.json";
  EXPECT_EQ(read_ribbon_folded(settings), std::nullopt);
  EXPECT_EQ(read_text_size(settings), TextSize::normal);
  // The first save makes the folder and the file, holding just that key.
  EXPECT_EQ(save_text_size_to_view(settings, TextSize::normal), std::nullopt);
  // Normal is stored as the absence of the key, so saving it into nothing still writes a file, but
  // an empty object.
  EXPECT_EQ(file_bytes(t / "shop" / "view.json"), "{}\n");
  EXPECT_EQ(save_ribbon_folded(settings, true), std::nullopt);
  EXPECT_EQ(file_bytes(t / "shop" / "view.json"), "{\n  \"ribbon\": \"folded\"\n}\n");
  EXPECT_EQ(read_ribbon_folded(settings), std::optional<bool>(true));
}

// Values must match exactly: "Folded" and true both count as no choice, as an unknown size counts
// as normal. Text that isn't an object, or that has a bad byte after a complete object, gives the
// fallbacks for both keys, even though "folded" could be picked out of it.
TEST(ViewFile, ReadsByTheTable) {
  struct Case {
    const char* text;
    std::optional<bool> folded;
    TextSize size;
  };
  const Case cases[] = {
      {R"({"ribbon": "folded", "text_size": "large"})", true, TextSize::large},
      {R"({"ribbon": "open", "text_size": "larger"})", false, TextSize::larger},
      {R"({"ribbon": "Folded", "text_size": "Large"})", std::nullopt, TextSize::normal},
      {R"({"ribbon": true, "text_size": 1})", std::nullopt, TextSize::normal},
      {R"({"text_size": "normal"})", std::nullopt, TextSize::normal},
      {R"([1, 2])", std::nullopt, TextSize::normal},
      {"not json", std::nullopt, TextSize::normal},
      {"{\"ribbon\": \"folded\"} \xff", std::nullopt, TextSize::normal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TempFolder t;
    put_file(t / "view.json", c.text);
    EXPECT_EQ(read_ribbon_folded(t / "settings.json"), c.folded);
    EXPECT_EQ(read_text_size(t / "settings.json"), c.size);
  }
}

TEST(ViewFile, SavesKeepOtherKeysAndTheirPlaces) {
  struct Case {
    const char* name;
    const char* before;
    std::function<std::optional<std::string>(const std::filesystem::path&)> save;
    const char* after;
  };
  // Taking a key out swaps the last key into its place instead of closing the gap: text_size,
  // ribbon, zoom becomes zoom, ribbon. Replacing a value keeps the key where it was, and nested
  // values the app doesn't know, such as zoom, come through with their contents.
  const Case cases[] = {
      {"Normal takes text_size out and moves the last key into its place",
       R"({"text_size": "larger", "ribbon": "open", "zoom": {"a": [1, 2.5]}})",
       [](const auto& p) { return save_text_size_to_view(p, TextSize::normal); },
       "{\n  \"zoom\": {\n    \"a\": [\n      1,\n      2.5\n    ]\n  },\n  \"ribbon\": "
       "\"open\"\n}\n"},
      {"folded replaces a value that isn't a string in its place", R"({"ribbon": true, "x": 1})",
       [](const auto& p) { return save_ribbon_folded(p, true); },
       "{\n  \"ribbon\": \"folded\",\n  \"x\": 1\n}\n"},
      {"a new key goes last", R"({"x": 1})",
       [](const auto& p) { return save_text_size_to_view(p, TextSize::larger); },
       "{\n  \"x\": 1,\n  \"text_size\": \"larger\"\n}\n"},
      {"an unchanged value is written all the same", R"({"ribbon":"open"})",
       [](const auto& p) { return save_ribbon_folded(p, false); },
       "{\n  \"ribbon\": \"open\"\n}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder t;
    put_file(t / "view.json", c.before);
    EXPECT_EQ(c.save(t / "settings.json"), std::nullopt);
    EXPECT_EQ(file_bytes(t / "view.json"), c.after);
  }
}

TEST(ViewFile, AFileThatCantBeReadIsNeverChanged) {
  // "[1, 2]" and "\"text\"" are valid JSON but not objects, and the last text has a byte that
  // isn't UTF-8 inside a string. They are refused like broken JSON, because writing over them
  // would lose what the user had.
  for (const char* text : {"[1, 2]", "{", "\"text\"", "{\"a\": \"\xff\"}"}) {
    SCOPED_TRACE(text);
    TempFolder t;
    put_file(t / "view.json", text);
    const std::string want = (t / "view.json").native() +
                             " couldn't be read, so it wasn't changed: fix it or take it away.";
    EXPECT_EQ(read_view_file(t / "settings.json").error(), want);
    EXPECT_EQ(save_ribbon_folded(t / "settings.json", true), want);
    EXPECT_EQ(save_text_size_to_view(t / "settings.json", TextSize::large), want);
    // Normal would only take a key out, yet it needs the old contents too, so it is refused with
    // the same message.
    EXPECT_EQ(save_text_size_to_view(t / "settings.json", TextSize::normal), want);
    EXPECT_EQ(file_bytes(t / "view.json"), text);
    // The folder holds just the one name, so a refused save leaves no temporary file behind
    // either.
    EXPECT_EQ(t.names(), std::vector<std::string>{"view.json"});
  }
}

TEST(ViewFile, AFailedWriteIsWorded) {
  TempFolder t;
  // A plain file stands where the folder should be, so the save can't make the folder. The message
  // then begins with the blocker's path, not with that of view.json.
  put_file(t / "blocker", "a file, not a folder");
  const auto message = save_ribbon_folded(t / "blocker" / "settings.json", true);
  ASSERT_TRUE(message.has_value());
  EXPECT_TRUE(message->starts_with((t / "blocker").native() + ": ")) << *message;
}

}  // namespace
}  // namespace plyfold::app::shop
