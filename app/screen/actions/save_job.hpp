#pragma once
// Saving the open job back to its file, and every sentence that says how
// it went. A save goes through the job file writer and the safe writer, so
// it never writes over a newer version's file, never silently over a file
// another desk saved since this screen read it (that raises the
// file-differs question instead), and never over a test case: a job under
// a "testdata" folder is saved as a copy in the jobs folder, and the screen
// carries on with the copy. A copy is made with create-new semantics, so a
// file that appears under the free name meanwhile is never replaced.
//
// Successes pass in the message strip; failures stay until dismissed and
// change nothing in the job, the editor or the file.
//
// Interface thread only: it waits for the write.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/os/env.hpp"
#include "app/os/file_ops.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/store/files/safe_write.hpp"

namespace plyfold::app::screen {
inline namespace actions {

enum class SaveMode : std::uint8_t {
  save = 0,          // only over the text last read or saved here
  save_over_it = 1,  // what is there becomes the ".bak" spare
  save_as_copy = 2,  // a new file beside it; the screen goes on with the copy
};

// "Not saved: <reason>. The job's file is as it was, and your changes are
// still here. <hint>" for a failed step of the safe writer.
std::string save_failure_text(store::WriteStep step, std::uint8_t kind);

// "Saved as a copy, <copy>. This window is on the copy now; <first> is as
// the other desk left it."
std::string copy_saved_name_text(std::string_view copy_name, std::string_view first_name);

// The path's last part as text (bytes that aren't UTF-8 become U+FFFD);
// empty when the path ends in a separator or is empty.
std::string file_name_text(const std::filesystem::path& path);

// Carries the measure-sheet photo over to a copy of the job saved at
// `new_job_path`, unless a file is already at the copy's sheet name (that
// one is kept). The note to add to the save's message: empty, or " The
// measure sheet didn't copy with it.".
std::string copy_sheet_with_job(JobScreen& screen, const std::filesystem::path& new_job_path,
                                os::FileOps& ops);

// Saves the open job in the mode. A job whose file didn't open has
// nothing to save.
void save_job(JobScreen& screen, SaveMode mode, os::FileOps& ops, const os::Env& env);
void save_job(JobScreen& screen, SaveMode mode);

}  // namespace actions
}  // namespace plyfold::app::screen
