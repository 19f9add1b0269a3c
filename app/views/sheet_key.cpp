/*
 * Turns a photo file's metadata, its path and the job's turn into a key, compares two such keys,
 * and makes the screen's picture cache on first use.
 */
#include "app/views/sheet_key.hpp"

#include <sys/stat.h>

namespace plyfold::app::views {

std::optional<FileMetadata> read_file_metadata(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  FileMetadata m;
  m.stamp.modified_seconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
  m.stamp.modified_nanoseconds = static_cast<std::uint32_t>(st.st_mtim.tv_nsec);
  m.stamp.changed_seconds = static_cast<std::int64_t>(st.st_ctim.tv_sec);
  m.stamp.changed_nanoseconds = static_cast<std::uint32_t>(st.st_ctim.tv_nsec);
  m.stamp.device = static_cast<std::uint64_t>(st.st_dev);
  m.stamp.inode = static_cast<std::uint64_t>(st.st_ino);
  // st_size is signed, so a negative length becomes 0 here; cast directly, -1 would turn into the
  // largest 64-bit number.
  m.size = st.st_size < 0 ? 0 : static_cast<std::uint64_t>(st.st_size);
  return m;
}

bool sheet_key_matches(const SheetPageKey& cached, const SheetPageKey& wanted) {
  // Presence is tested before the values because two empty optionals compare equal: with a plain
  // == two keys of an unreadable file would match.
  return cached.path == wanted.path && cached.turns == wanted.turns && cached.modified &&
         wanted.modified && *cached.modified == *wanted.modified && cached.size && wanted.size &&
         *cached.size == *wanted.size;
}

std::optional<SheetPageKey> sheet_page_key(const screen::JobScreen& screen,
                                           const std::optional<std::string>& unavailable_reason) {
  if (!screen.measure_sheet_page || unavailable_reason || !screen.sheet.path || !screen.editor) {
    return std::nullopt;
  }
  SheetPageKey key;
  key.path = screen.sheet.path->string();
  // When the metadata can't be read the key still goes out, with path and turn but no stamp or
  // size, which sheet_key_matches refuses.
  if (const std::optional<FileMetadata> m = read_file_metadata(key.path)) {
    key.modified = m->stamp;
    key.size = m->size;
  }
  key.turns = static_cast<std::uint8_t>(screen.editor->job.turn);
  return key;
}

}  // namespace plyfold::app::views

namespace plyfold::app::screen {

std::shared_ptr<SheetPictureCache> sheet_picture_cache(JobScreen& screen) {
  if (!screen.sheet_cache) screen.sheet_cache = std::make_shared<SheetPictureCache>();
  return screen.sheet_cache;
}

}  // namespace plyfold::app::screen
