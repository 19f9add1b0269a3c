#pragma once
// The image reader and writer: PNG and JPEG bytes into 8-bit RGBA pixels
// and back. The decoder (stb) is not hardened against hostile files and
// guesses the kind from the content, taking GIF, PSD and others too: so
// the bytes must begin the way the expected kind begins, and the picture's
// size is read from its header and checked against the decoding limit
// before a single pixel is decoded. Only files the user picked or dropped
// are given to it.
//
// Threads: any thread; nothing here holds state.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace plyfold::picture {

enum class PictureKind : std::uint8_t { png, jpeg };

// The most memory one picture may take while it is decoded, 4 bytes a pixel.
inline constexpr std::uint64_t decode_limit = 536'870'912;

// Pixels 4 bytes each (red, green, blue, alpha), rows from the top.
struct RgbaImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> pixels;
  friend bool operator==(const RgbaImage&, const RgbaImage&) = default;
};

enum class DecodeFailure : std::uint8_t {
  not_png_or_jpeg,  // the bytes don't begin like the kind
  too_large,        // over the decoding limit
  damaged,          // the decoder refused them
};

// png or apng; jpg, jpeg or jfif; in any letter case.
std::optional<PictureKind> kind_from_extension(const std::filesystem::path& path);
// A PNG's eight signature bytes, or a JPEG's FF D8 FF.
std::optional<PictureKind> kind_from_content(std::string_view bytes);

// Decodes bytes that must be of `kind`, or of the kind their content shows
// (PNG or JPEG only) when none is given.
std::expected<RgbaImage, DecodeFailure> decode_rgba(std::string_view bytes,
                                                    std::optional<PictureKind> kind);

// An 8-bit RGBA PNG in memory; nothing when the writer fails.
std::optional<std::vector<std::uint8_t>> encode_png(const RgbaImage& image);
// A JPEG of 3-byte pixels at the quality given (1 to 100); nothing when the
// writer fails.
std::optional<std::vector<std::uint8_t>> encode_jpeg(std::uint32_t width, std::uint32_t height,
                                                     const std::vector<std::uint8_t>& rgb,
                                                     int quality);

}  // namespace plyfold::picture
