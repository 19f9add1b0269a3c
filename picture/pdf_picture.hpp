#pragma once
// A picture ready for a PDF page: RGB pixels, optionally with an alpha
// plane and with the same picture as a JPEG file, which a page embeds in
// place of the pixels. Its buffers are shared by reference, so a copy is
// cheap and a document, its page records and the screen may all hold one;
// the buffers are never changed once made.
//
// Threads: a PdfPicture may be read from any thread; the functions are
// pure.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace plyfold::picture {

using SharedBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

struct PdfPicture {
  SharedBytes pixels;  // 3 bytes a pixel (red, green, blue), rows from the top
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  SharedBytes file_bytes;  // the same picture as a JPEG file; null: none
  SharedBytes alpha;       // 1 byte a pixel, in the order of `pixels`; null: none
};

// Nothing when width × height is 0 or the buffer isn't exactly width ×
// height × 3 bytes; otherwise the buffer becomes the pixels.
std::optional<PdfPicture> picture_from_rgb(std::uint32_t width, std::uint32_t height,
                                           std::vector<std::uint8_t> rgb);
// Nothing when 4 × width × height is 0 or differs from the buffer's length;
// otherwise the first three bytes of each pixel are the pixels and the
// fourth the alpha.
std::optional<PdfPicture> picture_from_rgba(std::uint32_t width, std::uint32_t height,
                                            std::span<const std::uint8_t> rgba);
// The picture with `bytes` (a JPEG file of the same pixels) as its file
// bytes, in place of any it had.
PdfPicture picture_with_file_bytes(PdfPicture picture, std::vector<std::uint8_t> bytes);

}  // namespace plyfold::picture
