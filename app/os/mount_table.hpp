#pragma once
// The system's tables of mounts, in the form /etc/fstab and /proc/self/mounts
// share (device, mount point, type, options, one entry a line), and the one
// question the shared folder asks of them: whether a folder stands where a
// listed file system should be mounted but isn't. Such a folder is the bare
// local folder under an unmounted share: what is written there vanishes
// under the share when it comes back.
//
// The texts are handed in, so the question itself never touches the
// system. Safe on any thread.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold::app::os {

// The mount points of a table, in its order: the second field of each line
// that is neither blank nor a comment, with the table's octal escapes
// ("\040" for a blank) undone. Points that aren't absolute paths ("none",
// "swap") are left out.
std::vector<std::filesystem::path> mount_points(std::string_view table);

// True when the folder (an absolute path) is, or lies inside, a mount point
// of fstab on which nothing is mounted, and no mounted file system lies
// nearer the folder. A mounts table without a single entry says nothing:
// the answer is false.
bool under_unmounted_entry(std::string_view fstab, std::string_view mounts,
                           const std::filesystem::path& folder);

// The whole text of a small system table (such files tell no size ahead),
// empty when it can't be read.
std::string read_table_text(const std::filesystem::path& path);

}  // namespace plyfold::app::os
