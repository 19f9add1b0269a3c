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

#include "app/ui/core/pending_pick.hpp"
#include "app/ui/widgets/job_dialogs.hpp"

namespace plyfold::app {
inline namespace job_host {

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

// What the folder pick is for; none while no folder pick is open.
enum class FolderPickKind : std::uint8_t { jobs_folder = 0, shared_folder = 1, none = 2 };

// The folder pick: what it is for, the pick while it runs and, once it
// answered, the answer, which the folder dialogs take (setting the purpose
// back to none).
struct FolderPick {
  FolderPickKind purpose = FolderPickKind::none;
  std::optional<ui::PendingPick> pending;
  std::optional<ui::PickResult> answer;
};

// The folder picked for the shop's files while "shared folder seed ask"
// shows: what it lacks of them.
struct SeedQuestion {
  std::filesystem::path folder;
  ui::MissingShopFiles missing = ui::MissingShopFiles::both;
  friend bool operator==(const SeedQuestion&, const SeedQuestion&) = default;
};

}  // namespace job_host
}  // namespace plyfold::app
