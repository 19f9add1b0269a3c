#pragma once
// The measure-sheet photo, loaded twice over: for the panel on screen,
// scaled down to what the graphics can hold as one texture and turned by
// quarter turns; and for the work order's measure-sheet page, scaled to the
// print size, turned, flattened onto white and, for a JPEG photo, given a
// JPEG form of quality 85. Only PNG and JPEG files load. The failures are
// reasons that the panel and the print step put into their own sentences.
//
// Threads: any thread; nothing is kept between calls.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>

#include "picture/image_codec.hpp"
#include "picture/pdf_picture.hpp"
#include "picture/picture_fit.hpp"

namespace plyfold::app::store {
inline namespace files {

struct SheetPicture {
  picture::RgbaImage pixels;        // after scaling and turning
  picture::PixelSize picture_size;  // as decoded
  picture::PixelSize loaded_size;   // after scaling, before turning
  std::uint8_t turns = 0;           // 0 to 3, clockwise
  friend bool operator==(const SheetPicture&, const SheetPicture&) = default;
};

// Scaled (Catmull-Rom) so that its longer side is at most `longest_side`
// (0 counts as 1), then turned; a turn value other than 1 to 3 is 0.
// Reasons: "photo type not supported yet", "photo won't load: <words>".
std::expected<SheetPicture, std::string> load_sheet_picture(const std::filesystem::path& path,
                                                            std::uint32_t turns,
                                                            std::uint32_t longest_side);

// Scaled (triangle) to sheet_picture_pixel_size of its size as it stands
// on the page, turned, each pixel laid on white. Reasons: "not a JPG or
// PNG", "it won't read: <words>", "it has no pixels", "it won't write:
// <words>".
std::expected<picture::PdfPicture, std::string> sheet_picture_for_pdf(
    const std::filesystem::path& path, std::uint32_t turns);

// The RGB bytes of RGBA pixels laid on white:
// (c × a + (255 − a) × 255 + 127) / 255 for each colour.
std::vector<std::uint8_t> flatten_onto_white(const std::vector<std::uint8_t>& rgba);

}  // namespace files
}  // namespace plyfold::app::store
