#pragma once
// The name test of the copy kept beside a job file when a file of an older
// format was saved: `<x>.format<digits>.json`. Such files are not jobs of
// their own; the jobs list and the day numbers leave them out. Pure: safe on
// any thread.
#include <filesystem>

namespace plyfold::app::store {
inline namespace files {

// The extension, ASCII lower-cased, is "json", and in the file stem (valid
// UTF-8) the last ".format" lies after the first character and is followed
// by one or more ASCII digits up to the stem's end.
bool is_older_format_copy(const std::filesystem::path& path);

}  // namespace files
}  // namespace plyfold::app::store
