/*
 * Builds picture records from raw pixel buffers, checking each buffer's length against the stated
 * size before anything is wrapped. The finished buffers go behind shared pointers to const, so
 * copies of a picture share them.
 */
#include "picture/pdf_picture.hpp"

namespace plyfold::picture {
namespace {

// width × height × n, or nothing when it doesn't fit a size.
std::optional<std::uint64_t> byte_count(std::uint32_t width, std::uint32_t height, unsigned n) {
  // The product is taken in 128 bits because two 32-bit sides times 4 can pass 64 bits.
  const unsigned __int128 count = static_cast<unsigned __int128>(width) * height * n;
  if (count > SIZE_MAX) return std::nullopt;
  return static_cast<std::uint64_t>(count);
}

}  // namespace

std::optional<PdfPicture> picture_from_rgb(std::uint32_t width, std::uint32_t height,
                                           std::vector<std::uint8_t> rgb) {
  const auto count = byte_count(width, height, 3);
  if (!count || *count == 0 || rgb.size() != *count) return std::nullopt;
  PdfPicture picture;
  // The buffer is moved, not copied, and alpha stays null.
  picture.pixels = std::make_shared<const std::vector<std::uint8_t>>(std::move(rgb));
  picture.width = width;
  picture.height = height;
  return picture;
}

std::optional<PdfPicture> picture_from_rgba(std::uint32_t width, std::uint32_t height,
                                            std::span<const std::uint8_t> rgba) {
  const auto count = byte_count(width, height, 4);
  if (!count || *count == 0 || rgba.size() != *count) return std::nullopt;
  // The length check above makes this division exact.
  const std::size_t n = rgba.size() / 4;
  std::vector<std::uint8_t> rgb(n * 3);
  std::vector<std::uint8_t> alpha(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Pixel 1, for example, reads bytes 4 to 7 and fills rgb 3 to 5 and alpha 1. The alpha plane
    // is made even when every pixel is opaque.
    rgb[3 * i] = rgba[4 * i];
    rgb[3 * i + 1] = rgba[4 * i + 1];
    rgb[3 * i + 2] = rgba[4 * i + 2];
    alpha[i] = rgba[4 * i + 3];
  }
  PdfPicture picture;
  picture.pixels = std::make_shared<const std::vector<std::uint8_t>>(std::move(rgb));
  picture.alpha = std::make_shared<const std::vector<std::uint8_t>>(std::move(alpha));
  picture.width = width;
  picture.height = height;
  return picture;
}

PdfPicture picture_with_file_bytes(PdfPicture picture, std::vector<std::uint8_t> bytes) {
  // Only this copy's pointer is replaced; the caller's other copies keep their file bytes. The
  // bytes aren't compared with the pixels, so the caller must pass a matching JPEG.
  picture.file_bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  return picture;
}

}  // namespace plyfold::picture
