#pragma once
// Which measure-sheet photo the printed pages would carry, and the one
// decoded copy of it that a job screen keeps so that printing again with an
// unchanged photo doesn't decode it again.
//
// A photo is known unchanged only by its file's metadata: the same path and
// turn, and the same last-write time, change time, file identity and length.
// Change time and identity are there because a photo replaced by another of
// the same size within the file system's time step would otherwise pass as
// the old one. A key whose metadata couldn't be read never matches, so such
// a file is read every time.
//
// Threads: `sheet_page_key` reads the job screen on the interface thread;
// the cache is taken under its own lock and may be used from any thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/screen/session/job_screen.hpp"
#include "picture/pdf_picture.hpp"

namespace plyfold::app::views {

// What changes whenever the file is written again or replaced.
struct FileStamp {
  std::int64_t modified_seconds = 0;
  std::uint32_t modified_nanoseconds = 0;
  std::int64_t changed_seconds = 0;
  std::uint32_t changed_nanoseconds = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct SheetPageKey {
  std::string path;
  std::optional<FileStamp> modified;  // none: the metadata couldn't be read
  std::uint8_t turns = 0;             // the job's quarter turns of its sheet
  std::optional<std::uint64_t> size;  // none: the metadata couldn't be read
  friend bool operator==(const SheetPageKey&, const SheetPageKey&) = default;
};

// The file's stamp and length, or none when its metadata can't be read.
struct FileMetadata {
  FileStamp stamp;
  std::uint64_t size = 0;
};
std::optional<FileMetadata> read_file_metadata(const std::string& path);

// The cached picture may stand for the wanted one: same path and turns, and
// both keys carry equal stamps and equal sizes.
bool sheet_key_matches(const SheetPageKey& cached, const SheetPageKey& wanted);

// The key of the measure-sheet page, or none when that page isn't wanted
// (the measure-sheet option is off), can't be had (`unavailable_reason`),
// the screen holds no sheet photo, or the job's file didn't open. Reads the
// file's metadata on every call.
std::optional<SheetPageKey> sheet_page_key(const screen::JobScreen& screen,
                                           const std::optional<std::string>& unavailable_reason);

}  // namespace plyfold::app::views

namespace plyfold::app::screen {

// At most one decoded photo, with the key it was made from.
struct SheetPictureCache {
  std::mutex lock;
  std::optional<views::SheetPageKey> key;
  std::shared_ptr<const picture::PdfPicture> picture;
};

// The screen's cache, made on first use.
std::shared_ptr<SheetPictureCache> sheet_picture_cache(JobScreen& screen);

}  // namespace plyfold::app::screen
