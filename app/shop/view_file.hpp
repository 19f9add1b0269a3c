#pragma once
// This desk's view file, view.json: whether the ribbon's buttons are folded
// away and the text size, beside this computer's settings.json (never in a
// shared folder: both are choices of the person at this desk). Callers pass
// the settings file's path; the view file is the file of that name's
// folder called view.json.
//
// The file is one JSON object. Keys the program doesn't know are kept and
// written back; each save reads the file afresh, changes its one key and
// writes the whole object back through the safe writer, even when the value
// is unchanged. A file that is there but can't be read is never
// overwritten: every save is refused with a sentence, and reads fall back
// to no stored choice. Two program instances on one desk may each lose the
// other's change: the last save wins.
//
// Plain functions without state, on the caller's thread.
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "app/os/file_ops.hpp"
#include "app/os/text_size_choice.hpp"
#include "base/json_value.hpp"

namespace plyfold::app::shop {

using os::TextSize;

// view.json in the folder of the given settings file (never of a folder:
// shop_file_in(folder, settings_file_name) is the settings file to pass).
std::filesystem::path view_file_path(const std::filesystem::path& settings_path);

// The object, keys in file order; an empty one when there is no file; the
// couldn't-be-read sentence when it is there but can't be read.
std::expected<base::JsonObject, std::string> read_view_file(
    const std::filesystem::path& settings_path, os::FileOps& ops = os::real_file_ops());
// Writes the object pretty-printed with a final line feed, making its folder
// when missing; nothing when written, else the sentence.
std::optional<std::string> write_view_file(const std::filesystem::path& settings_path,
                                           const base::JsonObject& object,
                                           os::FileOps& ops = os::real_file_ops());

// True folded, false open; nothing when no choice is stored or the file
// can't be read.
std::optional<bool> read_ribbon_folded(const std::filesystem::path& settings_path);
std::optional<std::string> save_ribbon_folded(const std::filesystem::path& settings_path,
                                              bool folded);

// Normal when nothing is stored or the file can't be read.
TextSize read_text_size(const std::filesystem::path& settings_path);
std::optional<std::string> save_text_size_to_view(const std::filesystem::path& settings_path,
                                                  TextSize size);

}  // namespace plyfold::app::shop
