#pragma once
// A hold on one file between the processes of this program: an exclusive
// lock on the file itself, taken only once its name still names the very
// file locked. The move of the jobs folder holds each file while it takes
// it to the new folder, and a save holds the job's file while it writes,
// so that a save lands either before the file is moved (and the move takes
// the saved bytes) or after (and the save finds the file gone and writes
// where it went), never while it is half moved.
//
// Waits while another holder has the file: for one file's copy or save.
// Any thread; a hold is used and dropped by one thread.
#include <filesystem>
#include <memory>

#include "app/os/closing_fd.hpp"

namespace plyfold::app::os {

// The hold, let go when dropped; empty when nothing was held.
using FileHold = std::unique_ptr<const ClosingFd>;

// Holds the file at `path`; empty when no file is there, or it can't be
// opened or locked (then nothing else of this program holds it either,
// or the file system can't tell).
FileHold hold_file(const std::filesystem::path& path);

}  // namespace plyfold::app::os
