/*
 * Decides from its file-system type whether a path lies on a network drive. folder_device asks
 * statfs for the type and stat for the device; for FUSE, whose one type number covers many file
 * systems, it looks the device up in mountinfo through mount_type_of and judges the name found. A
 * failed question gives no device, which is_network_filesystem turns into false.
 */
#include "app/os/network_drive.hpp"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

#include <charconv>
#include <string>

#include "app/os/mount_table.hpp"

namespace plyfold::app::os {

bool is_network_fs_type(std::int64_t type) {
  // The cast drops a sign extension: a type held as a negative 32-bit value, such as 0xFF534D42,
  // would otherwise not match its case.
  switch (static_cast<std::uint32_t>(type)) {
    case 0x6969u:      // NFS
    case 0x517Bu:      // SMB
    case 0xFF534D42u:  // CIFS
    case 0xFE534D42u:  // SMB2
    case 0x5346414Fu:  // AFS
    case 0x73757245u:  // Coda
    case 0x01021997u:  // 9P
    case 0x00C36400u:  // Ceph
      return true;
    default:
      return false;
  }
}

bool is_network_fuse_type(std::string_view type) {
  return type == "fuse.sshfs" || type == "fuse.gvfsd-fuse";
}

std::string mount_type_of(std::string_view mountinfo, std::uint64_t device) {
  const unsigned want_major = major(device);
  const unsigned want_minor = minor(device);
  std::string found;
  while (!mountinfo.empty()) {
    const std::size_t end = mountinfo.find('\n');
    std::string_view line = mountinfo.substr(0, end);
    mountinfo = end == std::string_view::npos ? std::string_view() : mountinfo.substr(end + 1);
    // "<id> <parent> <major>:<minor> <root> <mount point> … - <type> <source> …"
    std::string_view fields = line;
    // In "36 25 0:41 / /mnt/x rw - fuse.sshfs host rw" this drops 36 and 25, leaving 0:41 in
    // front; colon is then 1 and blank 4, which gives major 0 and minor 41.
    for (int skip = 0; skip < 2; ++skip) {
      const std::size_t blank = fields.find(' ');
      if (blank == std::string_view::npos) break;
      fields.remove_prefix(blank + 1);
    }
    const std::size_t colon = fields.find(':');
    const std::size_t blank = fields.find(' ');
    if (colon == std::string_view::npos || blank == std::string_view::npos || colon > blank)
      continue;
    unsigned maj = 0, min = 0;
    if (std::from_chars(fields.data(), fields.data() + colon, maj).ec != std::errc()) continue;
    if (std::from_chars(fields.data() + colon + 1, fields.data() + blank, min).ec != std::errc()) {
      continue;
    }
    if (maj != want_major || min != want_minor) continue;
    // The number of fields before the dash varies, so the separator is searched for rather than
    // counted to.
    const std::size_t dash = line.find(" - ");
    if (dash == std::string_view::npos) continue;
    std::string_view type = line.substr(dash + 3);
    type = type.substr(0, type.find(' '));
    // The last line for a device is the mount on top.
    found = std::string(type);
  }
  return found;
}

std::optional<FolderDevice> folder_device(const std::filesystem::path& path) {
  struct statfs fs;
  if (::statfs(path.c_str(), &fs) != 0) return std::nullopt;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  FolderDevice out;
  out.device = static_cast<std::uint64_t>(st.st_dev);
  out.fs_type = static_cast<std::int64_t>(fs.f_type);
  constexpr std::int64_t fuse_magic = 0x65735546;
  // The table is read only for FUSE; when it can't be read, its text and so the type are empty,
  // and the answer is not network.
  out.network =
      is_network_fs_type(out.fs_type) ||
      (out.fs_type == fuse_magic &&
       is_network_fuse_type(mount_type_of(read_table_text("/proc/self/mountinfo"), out.device)));
  return out;
}

bool is_network_filesystem(const std::filesystem::path& path) {
  const std::optional<FolderDevice> device = folder_device(path);
  return device && device->network;
}

}  // namespace plyfold::app::os
