#pragma once
// Whether another process of this user holds a file open: a scan of
// /proc/<pid>/fd for the file's device and inode, this process left out.
// Processes of other users can't be seen, which is accepted: the desk's own
// programs are the ones that hold its files. Blocking, on the caller's
// thread.
#include <filesystem>

namespace plyfold::app::os {

bool held_open_by_other(const std::filesystem::path& path);

}  // namespace plyfold::app::os
