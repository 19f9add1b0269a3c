/*
 * Saves the text size to the view file when a folder is known, then makes the note from the
 * result.
 */
#include "app/screen/text_size_save.hpp"

#include <cstdint>

#include "app/store/settings_file.hpp"
#include "app/store/shop_file_path.hpp"
#include "app/store/view_file.hpp"

namespace plyfold::app::screen {

ui::TextSizeNote save_text_size(const std::optional<std::filesystem::path>& view_folder,
                                ui::TextSize size) {
  // Stays true without a folder, so a skipped write counts as stored.
  bool stored = true;
  if (view_folder) {
    const std::filesystem::path settings =
        store::shop_file_in(*view_folder, store::settings_file_name);
    stored = !store::save_text_size_to_view(settings, size).has_value();
  }
  return ui::text_size_note(size, stored);
}

}  // namespace plyfold::app::screen
