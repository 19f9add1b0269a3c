#pragma once
// What the App's pickers are for. The App runs at most one picture pick and
// at most one folder pick at a time (besides the job pick), each behind a
// ui::PendingPick; these records say what the answer, when it comes, is to
// become. A sheet pick names the job it was asked for, so that an answer
// arriving after the user went to another job changes nothing.
//
// Plain records, no behaviour; the App's frame (file_picks.hpp) acts on
// them on the interface thread.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/ui/pending_pick.hpp"

namespace plyfold::app {

struct PicturePurpose {
  enum class Kind : std::uint8_t { new_job_photo = 0, job_sheet = 1, shop_logo = 2 };
  Kind kind = Kind::new_job_photo;
  std::filesystem::path job;  // the job whose sheet it is (job_sheet only)

  static PicturePurpose new_job_photo() { return {Kind::new_job_photo, {}}; }
  static PicturePurpose job_sheet(std::filesystem::path job) {
    return {Kind::job_sheet, std::move(job)};
  }
  static PicturePurpose shop_logo() { return {Kind::shop_logo, {}}; }
  friend bool operator==(const PicturePurpose&, const PicturePurpose&) = default;
};

// The folder pick: what it is for (0 the jobs folder, 1 the shared folder,
// 2 idle) and the pick while it runs. Its answer is handed on once, after
// the pick is dropped.
struct FolderPick {
  std::uint8_t purpose = 2;
  std::optional<ui::PendingPick> pending;
};

}  // namespace plyfold::app
