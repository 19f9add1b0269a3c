#pragma once
// The measure-sheet picture kept beside a job file: <stem>_sheet.jpg,
// .jpeg or .png.
//
// Reads the folder only; any thread.
#include <filesystem>
#include <optional>

namespace plyfold::app::store {

// The first of stem_sheet.jpg, stem_sheet.jpeg and stem_sheet.png beside the
// job that exists, or nothing.
std::optional<std::filesystem::path> find_measure_sheet(const std::filesystem::path& job_path);

}  // namespace plyfold::app::store
