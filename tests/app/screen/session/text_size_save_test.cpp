/*
 * Saves a text size and checks both the note handed back and what is left on disk. Without a
 * folder the size still gets its plain note and nothing is written; with one, view.json holds the
 * size by name.
 */
#include "app/screen/session/text_size_save.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/os/temp_folder.hpp"

namespace plyfold::app::screen {
namespace {

using os::testing::TempFolder;

TEST(SaveTextSize, WithNoFolderTheNoteIsPlainAndNoFileIsTouched) {
  TempFolder temp;
  EXPECT_EQ(save_text_size(std::nullopt, ui::TextSize::large),
            (ui::TextSizeNote{false, "Text size: Large."}));
  EXPECT_TRUE(temp.names().empty());
}

TEST(SaveTextSize, StoredInTheViewFileOrAWarning) {
  TempFolder temp;
  EXPECT_EQ(save_text_size(temp.path(), ui::TextSize::larger),
            (ui::TextSizeNote{false, "Text size: Larger."}));
  EXPECT_EQ(os::testing::file_text(temp / "view.json"), "{\n  \"text_size\": \"larger\"\n}\n");

  // A file that doesn't parse makes the save give up instead of overwriting it, so its old bytes
  // must still be there afterwards.
  os::testing::put_file(temp / "view.json", "not json");
  const ui::TextSizeNote refused = save_text_size(temp.path(), ui::TextSize::normal);
  EXPECT_TRUE(refused.warning);
  EXPECT_EQ(refused.text,
            "Text size Normal: it wasn't saved, so it holds until Plyfold Pro closes.");
  EXPECT_EQ(os::testing::file_text(temp / "view.json"), "not json");
}

}  // namespace
}  // namespace plyfold::app::screen
