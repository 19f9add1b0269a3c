#pragma once
// Reading a picture file the user picked or dropped: the file is opened
// without waiting, checked to be a regular file no larger than the
// decoding limit, and decoded as the kind its extension names (its first
// bytes must agree). The failure is kept as a kind, worded by
// picture_read_words for the sentences that hold it.
//
// Threads: any thread; nothing is kept between calls.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>

#include "picture/image_codec.hpp"

namespace plyfold::app::store {
inline namespace files {

struct PictureReadFailure {
  enum class Why : std::uint8_t { not_png_or_jpeg, too_large, unreadable, damaged };
  Why why = Why::damaged;
  int number = 0;  // the errno, for unreadable
  friend bool operator==(const PictureReadFailure&, const PictureReadFailure&) = default;
};

std::expected<picture::RgbaImage, PictureReadFailure> read_picture_file(
    const std::filesystem::path& path, picture::PictureKind kind);

// "the file isn't a PNG or JPEG inside", "it is too large to open", "it
// can't be read (<the system's words>)", "it is damaged".
std::string picture_read_words(const PictureReadFailure& failure);

}  // namespace files
}  // namespace plyfold::app::store
