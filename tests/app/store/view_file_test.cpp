/*
 * Checks the two view choices, text size and folded ribbon, kept in view.json beside the settings
 * file whose path is passed in. Reads fall back to "nothing stored" for a missing file or unknown
 * value; saves return nothing on success and a message on refusal.
 */
#include "app/store/view_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "os/temp_folder.hpp"

namespace plyfold::app::store {
namespace {

using os::testing::file_text;
using os::testing::put_file;
using os::testing::TempFolder;

TEST(ViewFile, NoFileReadsAsNoChoiceAndNormalMakesAnEmptyObject) {
  TempFolder temp;
  const auto settings = temp / "own" / "settings.json";
  EXPECT_EQ(read_ribbon_folded(settings), std::nullopt);
  EXPECT_EQ(read_text_size(settings), 0);
  // Size 0 is stored by leaving the key out, yet the save still makes the missing folder and a
  // file with an empty object.
  EXPECT_EQ(save_text_size_to_view(settings, 0), std::nullopt);
  EXPECT_EQ(file_text(temp / "own" / "view.json"), "{}\n");
}

TEST(ViewFile, NormalTakesTheKeyOutAndTheLastKeyMovesIntoItsPlace) {
  TempFolder temp;
  const auto settings = temp / "settings.json";
  put_file(temp / "view.json", R"({"text_size": "larger", "ribbon": "open", "zoom": [1, 2]})");
  EXPECT_EQ(read_text_size(settings), 2);
  EXPECT_EQ(read_ribbon_folded(settings), false);
  // Taking out text_size moves the last key, zoom, into first place, ahead of ribbon.
  EXPECT_EQ(save_text_size_to_view(settings, 0), std::nullopt);
  EXPECT_EQ(file_text(temp / "view.json"),
            "{\n  \"zoom\": [\n    1,\n    2\n  ],\n  \"ribbon\": \"open\"\n}\n");
  EXPECT_EQ(save_ribbon_folded(settings, true), std::nullopt);
  EXPECT_EQ(read_ribbon_folded(settings), true);
}

TEST(ViewFile, ValuesOutsideTheTableReadAsNothingStored) {
  TempFolder temp;
  const auto settings = temp / "settings.json";
  // Matching is exact: the capital in "Large" is enough to miss, and the ribbon needs a word, not
  // a boolean.
  put_file(temp / "view.json", R"({"text_size": "Large", "ribbon": true})");
  EXPECT_EQ(read_text_size(settings), 0);
  EXPECT_EQ(read_ribbon_folded(settings), std::nullopt);
}

TEST(ViewFile, AnUnreadableFileIsNeverWrittenOver) {
  TempFolder temp;
  const auto settings = temp / "settings.json";
  // Valid JSON that isn't an object, a syntax error and a byte that isn't UTF-8.
  for (const char* text : {"[1]", "{", "\xff"}) {
    put_file(temp / "view.json", text);
    EXPECT_EQ(save_text_size_to_view(settings, 1),
              (temp / "view.json").string() +
                  " couldn't be read, so it wasn't changed: fix it or take it away.");
    EXPECT_EQ(file_text(temp / "view.json"), text);
  }
}

}  // namespace
}  // namespace plyfold::app::store
