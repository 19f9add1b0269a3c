#pragma once
// The words of a jobs-folder move: the reason an entry stayed, from the
// errno of the step that failed, and the one paragraph that tells the user
// how the whole move went. Paths and names are shown as the system gives
// them, with "/" between a folder and its entries; bytes that are not
// UTF-8 show as a replacement mark and control characters by their
// visible form. Pure; safe on any thread.
#include <cstdint>
#include <string>

#include "app/shop/jobs_folder_move.hpp"

namespace plyfold::app::shop {

// "open in another program", "not there", "not allowed", "a file is where
// a folder goes", "the disk is full" or "it couldn't be moved".
std::string move_reason_words(int number);

// A number of bytes as the disk's room is told: "812 bytes", "400 KB",
// "1.5 MB", "2.3 GB" (1 KB being 1,024 bytes), rounded up or down.
std::string size_words(std::uint64_t bytes, bool round_up);

// Whether the move left every job where it was: nothing could start, the
// new folder went away before anything arrived, or every entry stayed (a
// clash or a failure each), and no earlier run of a move carried on had
// brought anything. Then the jobs folder stays as it was.
bool nothing_arrived(const MoveReport& report);

// "Your jobs moved to <to>.", the same with what stayed and why, or
// "Nothing was moved: <why>. The jobs folder is still <from>."; a new
// folder that went away is said first.
std::string jobs_move_report(const MoveReport& report);

}  // namespace plyfold::app::shop
