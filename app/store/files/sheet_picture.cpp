/*
 * Turns a picture file into upright pixels for a measure sheet, along two separate paths: one
 * keeps RGBA within a caller's side limit, the other makes an RGB or JPEG picture for a PDF. Both
 * read the file, resize where needed, and only then turn it, so sizes handed to the resizer are
 * those of the unturned picture. Failures come back as words, and no state is kept between calls.
 */
#include "app/store/files/sheet_picture.hpp"

#include <algorithm>

#include "app/store/files/picture_file.hpp"
#include "picture/resize.hpp"

namespace plyfold::app::store {
inline namespace files {
namespace {

// Other counts become 0 and aren't wrapped: 5 gives no turn, not one.
std::uint8_t turns_stored(std::uint32_t turns) {
  return turns >= 1 && turns <= 3 ? static_cast<std::uint8_t>(turns) : 0;
}

// w × longest / longer, rounded, at least 1 and at most the longest side.
std::uint32_t scaled_side(std::uint64_t side, std::uint64_t longest, std::uint64_t longer) {
  // Adding half the divisor rounds to nearest: side 5, longest 100, longer 300 gives 650 / 300 =
  // 2. longer must not be 0; the caller scales only when it exceeds longest.
  const unsigned __int128 v =
      (static_cast<unsigned __int128>(side) * longest + longer / 2) / longer;
  // A 10000 × 3 picture limited to 1000 would otherwise get a height of 0.
  if (v < 1) return 1;
  if (v > UINT32_MAX) return static_cast<std::uint32_t>(longest);
  return static_cast<std::uint32_t>(v);
}

constexpr int sheet_jpeg_quality = 85;

}  // namespace

std::vector<std::uint8_t> flatten_onto_white(const std::vector<std::uint8_t>& rgba) {
  const std::size_t n = rgba.size() / 4;
  std::vector<std::uint8_t> rgb(n * 3);
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned a = rgba[4 * i + 3];
    for (int c = 0; c < 3; ++c) {
      // 127 rounds the division by 255. Opaque pixels keep their value, clear ones become 255, and
      // black at alpha 128 gives 32512 / 255 = 127.
      const unsigned v = (rgba[4 * i + c] * a + (255 - a) * 255 + 127) / 255;
      rgb[3 * i + c] = static_cast<std::uint8_t>(std::min(v, 255u));
    }
  }
  return rgb;
}

std::expected<SheetPicture, std::string> load_sheet_picture(const std::filesystem::path& path,
                                                            std::uint32_t turns,
                                                            std::uint32_t longest_side) {
  const auto kind = picture::kind_from_extension(path);
  if (!kind) return std::unexpected(std::string("photo type not supported yet"));
  auto image = read_picture_file(path, *kind);
  if (!image) return std::unexpected("photo won't load: " + picture_read_words(image.error()));

  SheetPicture sheet;
  // Taken before the shrink, while loaded_size is taken after it and before the turn: 4000 × 3000
  // limited to 1000 gives 4000 × 3000 and 1000 × 750, whatever the turns.
  sheet.picture_size = {image->width, image->height};
  const std::uint64_t longest = std::max<std::uint32_t>(longest_side, 1);
  const std::uint64_t longer = std::max(image->width, image->height);
  if (longer > longest) {
    const std::uint32_t w = scaled_side(image->width, longest, longer);
    const std::uint32_t h = scaled_side(image->height, longest, longer);
    auto scaled = picture::resize_rgba(*image, w, h, picture::ResizeFilter::catmull_rom);
    if (!scaled) {
      return std::unexpected("photo won't load: " +
                             picture_read_words({PictureReadFailure::Why::too_large}));
    }
    image = std::move(*scaled);
  }
  sheet.loaded_size = {image->width, image->height};
  sheet.turns = turns_stored(turns);
  sheet.pixels = picture::turn_clockwise(*image, sheet.turns);
  return sheet;
}

std::expected<picture::PdfPicture, std::string> sheet_picture_for_pdf(
    const std::filesystem::path& path, std::uint32_t turns) {
  const auto kind = picture::kind_from_extension(path);
  if (!kind) return std::unexpected(std::string("not a JPG or PNG"));
  auto image = read_picture_file(path, *kind);
  if (!image) return std::unexpected("it won't read: " + picture_read_words(image.error()));

  const std::uint8_t turn = turns_stored(turns);
  const bool sideways = turn % 2 == 1;
  const picture::PixelSize standing = sideways ? picture::PixelSize{image->height, image->width}
                                               : picture::PixelSize{image->width, image->height};
  // The target is worked out for the picture as it will stand, then swapped back for the resize.
  // With one turn, 4000 × 3000 stands as 3000 × 4000; a target of 1500 × 2000 means resizing to
  // 2000 × 1500.
  const picture::PixelSize target =
      picture::sheet_picture_pixel_size(standing.width, standing.height);
  if (target != standing) {
    const picture::PixelSize own =
        sideways ? picture::PixelSize{target.height, target.width} : target;
    auto scaled =
        picture::resize_rgba(*image, own.width, own.height, picture::ResizeFilter::triangle);
    if (!scaled) {
      return std::unexpected("it won't read: " +
                             picture_read_words({PictureReadFailure::Why::too_large}));
    }
    image = std::move(*scaled);
  }
  const picture::RgbaImage turned = picture::turn_clockwise(*image, turn);
  auto made =
      picture::picture_from_rgb(turned.width, turned.height, flatten_onto_white(turned.pixels));
  if (!made) return std::unexpected(std::string("it has no pixels"));
  // Other kinds leave here as plain pixels, without JPEG loss.
  if (*kind != picture::PictureKind::jpeg) return std::move(*made);
  // Encoded from the resized, turned pixels, and before made is moved from below.
  auto jpeg = picture::encode_jpeg(made->width, made->height, *made->pixels, sheet_jpeg_quality);
  if (!jpeg) return std::unexpected(std::string("it won't write: the JPEG writer failed"));
  return picture::picture_with_file_bytes(std::move(*made), std::move(*jpeg));
}

}  // namespace files
}  // namespace plyfold::app::store
