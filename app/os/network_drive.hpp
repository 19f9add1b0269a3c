#pragma once
// Whether a folder lies on a network drive: its file system is one of the
// network kinds (NFS, SMB, CIFS, SMB2, AFS, Coda, 9P, Ceph), or a FUSE
// mount of sshfs or gvfs. Such a folder has no Trash of its own, so nothing
// may be deleted there through the Trash.
//
// It asks the system about the path, which can block on a drive that
// stopped answering: the interface thread calls it through the bounded
// check. Safe on any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plyfold::app::os {

// What a folder lies on: the device of its file system, statfs's type of
// it, and whether that is a network file system by the rule above.
struct FolderDevice {
  std::uint64_t device = 0;
  std::int64_t fs_type = 0;
  bool network = false;
  friend bool operator==(const FolderDevice&, const FolderDevice&) = default;
};

// Nothing when the system can't say (the path isn't there, or isn't ours
// to ask about).
std::optional<FolderDevice> folder_device(const std::filesystem::path& path);

bool is_network_filesystem(const std::filesystem::path& path);

// statfs's f_type of a network file system.
bool is_network_fs_type(std::int64_t type);
// A FUSE type of /proc/self/mountinfo that reaches another computer.
bool is_network_fuse_type(std::string_view type);

// The file-system type of the mount holding a device, from the text of
// /proc/self/mountinfo; empty when no line names the device.
std::string mount_type_of(std::string_view mountinfo, std::uint64_t device);

}  // namespace plyfold::app::os
