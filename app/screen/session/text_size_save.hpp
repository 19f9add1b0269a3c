#pragma once
// Remembering the text size in view.json of the shop's own folder, and the
// note the change gives: a warning when it couldn't be stored (the size
// still holds until the program closes), a plain note otherwise.
//
// On the caller's thread; reads and writes the view file.
#include <filesystem>
#include <optional>

#include "app/ui/fields/text_size.hpp"

namespace plyfold::app::screen {
inline namespace session {

// With no folder known nothing is touched and the note is plain.
ui::TextSizeNote save_text_size(const std::optional<std::filesystem::path>& view_folder,
                                ui::TextSize size);

}  // namespace session
}  // namespace plyfold::app::screen
