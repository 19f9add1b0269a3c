#pragma once
// Small words shared by the screens and the jobs folder code: the product's
// name, menu and tool wording, the comma form of summary lines and a file's
// extension. Pure: safe on any thread.
#include <filesystem>
#include <string>
#include <string_view>

namespace plyfold::app::store {
inline namespace files {

// "Plyfold Pro".
std::string product_title_text();
// "Open" gives "Open...", for entries that open a dialog.
std::string with_dots(std::string_view text);
// "Wall" gives "Wall tool".
std::string tool_name_text(std::string_view text);
// Every " · " (blank, U+00B7, blank) as ", ".
std::string middle_dots_to_commas(std::string_view text);
// The extension without its dot, A to Z lower-cased and every other byte
// kept; empty when there is none.
std::string lower_extension(const std::filesystem::path& path);

}  // namespace files
}  // namespace plyfold::app::store
