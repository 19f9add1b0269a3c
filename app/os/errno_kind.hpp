#pragma once
// The kinds of failure that the program's file code tells apart, from the
// errno of a failed call. Callers word a kind; they never word an errno.
// Pure and free of state: safe on any thread.
#include <cstdint>

namespace plyfold::app::os {

enum class ErrnoKind : std::uint8_t {
  not_found,       // ENOENT, ENOTDIR: the file or a folder on its way isn't there
  access_denied,   // EACCES, EPERM
  read_only_disk,  // EROFS
  disk_full,       // ENOSPC, EDQUOT
  busy,            // EBUSY, ETXTBSY: held by someone else for now
  other,
};

ErrnoKind errno_kind(int number);

}  // namespace plyfold::app::os
