/*
 * Maps an errno to the coarse kind a caller can word, with every number not listed, 0 included,
 * falling to the last kind.
 */
#include "app/os/errno_kind.hpp"

#include <cerrno>

namespace plyfold::app::os {

ErrnoKind errno_kind(int number) {
  switch (number) {
    case ENOENT:
    case ENOTDIR:
      return ErrnoKind::not_found;
    case EACCES:
    case EPERM:
      return ErrnoKind::access_denied;
    case EROFS:
      return ErrnoKind::read_only_disk;
    case ENOSPC:
    case EDQUOT:
      return ErrnoKind::disk_full;
    case EBUSY:
    case ETXTBSY:
      return ErrnoKind::busy;
    default:
      return ErrnoKind::other;
  }
}

}  // namespace plyfold::app::os
