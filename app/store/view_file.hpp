#pragma once
// view.json, beside the shop settings file: how the window was last set up
// (the ribbon folded or open, the text size). Two keys are ours; every other
// key is read, kept and written back in its place. Each change reads the
// file afresh, sets or takes out one key and writes the whole object back
// through the safe writer. A file that can't be read is never written over.
//
// Callers pass the path of the settings file of that folder; the view
// file is that path with its name replaced by view.json.
//
// Plain functions without state, on the caller's thread.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_value.hpp"

namespace plyfold::app::store {

inline constexpr std::string_view view_file_name = "view.json";

// The text-size byte as stored: 0 Normal, 1 Large, 2 Larger.
using ViewTextSize = std::uint8_t;

std::filesystem::path view_file_path(const std::filesystem::path& settings_path);

// The object, keys in file order; an empty object when there is no file;
// "<view path> couldn't be read, so it wasn't changed: fix it or take it
// away." when it is there but isn't a readable JSON object.
std::expected<base::JsonObject, std::string> read_view_file(
    const std::filesystem::path& settings_path);
// Makes the folder when missing and writes the object pretty-printed with a
// final line feed; nothing when written, else the sentence.
std::optional<std::string> write_view_file(const std::filesystem::path& settings_path,
                                           const base::JsonObject& object);

// true folded, false open; nothing when no choice is stored or the file
// can't be read.
std::optional<bool> read_ribbon_folded(const std::filesystem::path& settings_path);
std::optional<std::string> save_ribbon_folded(const std::filesystem::path& settings_path,
                                              bool folded);
// Normal (0) when nothing is stored or the file can't be read.
ViewTextSize read_text_size(const std::filesystem::path& settings_path);
// Normal takes the key out (the last key moves into its place).
std::optional<std::string> save_text_size_to_view(const std::filesystem::path& settings_path,
                                                  ViewTextSize size);

}  // namespace plyfold::app::store
