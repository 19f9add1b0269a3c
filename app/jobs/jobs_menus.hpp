#pragma once
// The Jobs screen's four menus, File, Edit, View and Help, built afresh
// every frame from what the screen shows: each row with its hover text,
// shortcut, tick and the sentence that says why it can't be used now. The
// row chosen comes back as a HomeCommand byte, which the Jobs screen runs.
//
// Pure: no drawing, no state; any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/menu_bar.hpp"

namespace plyfold::app::jobs {

// The Jobs screen's commands, as bytes (11 is not used).
enum class HomeCommand : std::uint8_t {
  text_normal = 0,
  text_large = 1,
  text_larger = 2,
  new_job = 3,
  open_file = 4,
  open_picked = 5,
  product_library = 6,
  show_folder = 7,
  find_job = 8,
  customer = 9,
  delete_job = 10,
  dark_mode = 12,
  guide = 13,
  about = 14,
  none = 255,
};

// What the menus are built from.
struct JobsMenuInputs {
  bool picked = false;                    // a listed job is picked (and shown)
  std::optional<std::string> cant_open;   // why the picked job can't be opened
  std::optional<std::string> bin_reason;  // the jobs folder's Trash can't be used
  bool customer_form_open = false;        // for the picked job
  std::uint8_t text_size = 0;             // 0 Normal, 1 Large, 2 Larger
  bool dark = false;                      // the look now on screen
};

// Delete job's reason, the first that holds: nothing picked, the Trash,
// the open customer form; none when it can be used.
std::optional<std::string> delete_job_reason(const JobsMenuInputs& in);

// File, Edit, View and Help, in order.
std::vector<commands::JobsMenu> jobs_menus(const JobsMenuInputs& in);

}  // namespace plyfold::app::jobs
