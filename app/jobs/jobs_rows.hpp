#pragma once
// The two rows that frame the jobs list. The top row: New job (left out
// while the jobs folder can't be reached; the main button while the list
// holds jobs and none that opens is picked), Open..., the search box
// "home-search" with Clear and "<shown> of <listed> jobs" while it holds
// text, and Product library at the right end. The status row: "<n> jobs",
// "<k> to look at" when k is not zero, and Show in folder.
//
// Neither row keeps state or acts: the search text is edited in place and
// every click comes back as an answer for the Jobs screen to carry out.
//
// Interface thread only, inside the row's panel.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/jobs/group_table.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/ui_id.hpp"

namespace plyfold::app::jobs {

struct TopRowInput {
  bool folder_reachable = true;
  bool new_job_primary = false;
  bool focus_search = false;  // the search box takes the keyboard focus
  std::string& search;
  std::size_t shown = 0;
  std::size_t listed = 0;
};

struct TopRowAnswers {
  bool new_job = false;
  bool open = false;
  bool product_library = false;
  friend bool operator==(const TopRowAnswers&, const TopRowAnswers&) = default;
};

// The id ImGui and the focus know the search box by.
ui::UiId home_search_id();

// The search box's width for the width left in the row: 360 less, held to
// 220 to 520.
float search_box_width(float left_in_row);
// "<shown> of <listed> jobs".
std::string shown_of_listed_text(std::size_t shown, std::size_t listed);
// "job" for one, else "jobs".
std::string_view jobs_word(std::size_t n);

TopRowAnswers jobs_top_row(ui::FrameContext& ctx, const ListLook& look, ui::UiId id,
                           TopRowInput& in);

// "Product library" with its hover help; whether it was clicked.
bool product_library_button(ui::FrameContext& ctx, const ListLook& look, ui::UiId id);

// The command the status row asks for: Show in folder, or none.
enum class StatusCommand : std::uint8_t { show_in_folder = 7, none = 255 };

// A count with a comma between each three digits: "1,000".
std::string count_text(std::size_t n);
// "Reading 1,000 jobs…" (one job: "Reading 1 job…").
std::string reading_jobs_text(std::size_t n);

// n listed jobs, k of them to look at; while the scan still reads rows,
// "Reading <n> jobs…" in their place, since neither count is known yet.
StatusCommand jobs_status_row(ui::FrameContext& ctx, const ListLook& look, ui::UiId id,
                              std::size_t listed, std::size_t to_look_at, bool reading = false);

}  // namespace plyfold::app::jobs
