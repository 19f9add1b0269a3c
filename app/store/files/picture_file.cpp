/*
 * Turns a path into pixels in two stages, a bounded read and then a decode, and folds the errors
 * of both into one small value. That value can be stored or compared first and worded later, as a
 * clause without a final stop.
 */
#include "app/store/files/picture_file.hpp"

#include <cerrno>
#include <system_error>

#include "app/os/file_ops.hpp"

namespace plyfold::app::store {
inline namespace files {

std::expected<picture::RgbaImage, PictureReadFailure> read_picture_file(
    const std::filesystem::path& path, picture::PictureKind kind) {
  using Why = PictureReadFailure::Why;
  const auto bytes = os::real_file_ops().read_all(path, picture::decode_limit);
  if (!bytes) {
    // The number stays 0 here, so this failure compares equal to the one for a picture the decoder
    // finds too large.
    if (bytes.error().number == EFBIG) return std::unexpected(PictureReadFailure{Why::too_large});
    return std::unexpected(PictureReadFailure{Why::unreadable, bytes.error().number});
  }
  auto image = picture::decode_rgba(*bytes, kind);
  if (!image) {
    switch (image.error()) {
      case picture::DecodeFailure::not_png_or_jpeg:
        return std::unexpected(PictureReadFailure{Why::not_png_or_jpeg});
      case picture::DecodeFailure::too_large:
        return std::unexpected(PictureReadFailure{Why::too_large});
      case picture::DecodeFailure::damaged:
        break;
    }
    return std::unexpected(PictureReadFailure{Why::damaged});
  }
  // The result has another error type than image, so the picture is moved out; a plain *image
  // would copy it.
  return std::move(*image);
}

std::string picture_read_words(const PictureReadFailure& failure) {
  using Why = PictureReadFailure::Why;
  switch (failure.why) {
    case Why::not_png_or_jpeg:
      return "the file isn't a PNG or JPEG inside";
    case Why::too_large:
      return "it is too large to open";
    case Why::unreadable:
      // With EACCES, for example, the brackets hold "Permission denied" on Linux.
      return "it can't be read (" + std::generic_category().message(failure.number) + ")";
    case Why::damaged:
      break;
  }
  return "it is damaged";
}

}  // namespace files
}  // namespace plyfold::app::store
