/*
 * Writes the text size through the shop's view file and builds the note from the outcome.
 */
#include "app/screen/session/text_size_save.hpp"

#include <cstdint>

#include "app/shop/settings_file.hpp"
#include "app/shop/view_file.hpp"
#include "app/store/files/shop_file_path.hpp"

namespace plyfold::app::screen {
inline namespace session {

ui::TextSizeNote save_text_size(const std::optional<std::filesystem::path>& view_folder,
                                ui::TextSize size) {
  bool stored = true;
  if (view_folder) {
    const std::filesystem::path settings =
        store::shop_file_in(*view_folder, shop::settings_file_name);
    // A value from the call means the write failed, hence the negation: an empty result counts as
    // stored.
    stored = !shop::save_text_size_to_view(settings, size).has_value();
  }
  return ui::text_size_note(size, stored);
}

}  // namespace session
}  // namespace plyfold::app::screen
