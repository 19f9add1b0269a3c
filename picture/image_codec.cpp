/*
 * Converts between PNG or JPEG bytes and pixel buffers through stb. Decoding goes from cheap
 * checks to costly ones: the leading bytes, the length, the size in the header, and only then the
 * pixels. Encoding checks that the buffer matches the stated size, then collects what stb writes
 * in a vector. Each failure comes back as a value, and stb's own pixel buffer is freed before
 * decoding returns its image.
 */
#include "picture/image_codec.hpp"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <cstring>

namespace plyfold::picture {
namespace {

constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n";

// Drops the leading dot and lowers A to Z by hand, so the locale plays no part: "Photo.JPEG" gives
// "jpeg". A file named just ".png" has no extension to std::filesystem and gives an empty string.
std::string lower_ascii_extension(const std::filesystem::path& path) {
  std::string ext = path.extension().native();
  if (!ext.empty()) ext.erase(0, 1);
  for (char& c : ext) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return ext;
}

// The write callback for stb, with the output vector as its context. It appends because a writer
// may deliver one file over several calls.
void append_bytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// stb takes lengths, sizes and strides as int, so values are tested here before they are narrowed.
bool fits_int(std::uint64_t n) { return n <= static_cast<std::uint64_t>(INT_MAX); }

std::uint64_t big_endian_u32(std::string_view b, std::size_t at) {
  std::uint64_t v = 0;
  // The cast to an unsigned byte keeps values from 0x80 up from being sign-extended into the
  // higher bits. The caller must make sure that four bytes exist from `at`.
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

// The size a PNG's header claims, read here because the decoder refuses a
// large one without saying why.
bool png_claims_too_much(std::string_view bytes) {
  // The signature takes 8 bytes and the chunk length 4, so the chunk type is at 12, the width at
  // 16 and the height ends at 24. Shorter or differently ordered data is left for the decoder to
  // judge.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return false;
  const std::uint64_t w = big_endian_u32(bytes, 16);
  const std::uint64_t h = big_endian_u32(bytes, 20);
  return w * h * 4 > decode_limit;
}

}  // namespace

std::optional<PictureKind> kind_from_extension(const std::filesystem::path& path) {
  const std::string ext = lower_ascii_extension(path);
  if (ext == "png" || ext == "apng") return PictureKind::png;
  if (ext == "jpg" || ext == "jpeg" || ext == "jfif") return PictureKind::jpeg;
  return std::nullopt;
}

std::optional<PictureKind> kind_from_content(std::string_view bytes) {
  if (bytes.starts_with(png_signature)) return PictureKind::png;
  if (bytes.starts_with("\xFF\xD8\xFF")) return PictureKind::jpeg;
  return std::nullopt;
}

std::expected<RgbaImage, DecodeFailure> decode_rgba(std::string_view bytes,
                                                    std::optional<PictureKind> kind) {
  const std::optional<PictureKind> found = kind_from_content(bytes);
  // A stated kind has to match the content: PNG bytes passed as jpeg are refused, even though stb
  // could read them.
  if (!found || (kind && *kind != *found)) return std::unexpected(DecodeFailure::not_png_or_jpeg);
  if (!fits_int(bytes.size())) return std::unexpected(DecodeFailure::too_large);
  if (*found == PictureKind::png && png_claims_too_much(bytes)) {
    return std::unexpected(DecodeFailure::too_large);
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0;
  int h = 0;
  int channels = 0;
  if (stbi_info_from_memory(data, length, &w, &h, &channels) == 0 || w <= 0 || h <= 0) {
    return std::unexpected(DecodeFailure::damaged);
  }
  // The limit allows 134,217,728 pixels, so 16384 × 8192 just passes and one more row is too
  // large.
  if (static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) * 4 > decode_limit) {
    return std::unexpected(DecodeFailure::too_large);
  }
  int dw = 0;
  int dh = 0;
  // The final 4 makes stb deliver RGBA whatever the file holds; `channels` only receives the
  // file's own count.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &dw, &dh, &channels, 4);
  if (pixels == nullptr) return std::unexpected(DecodeFailure::damaged);
  // The copy below is sized from the header's w and h, so a decoded picture of another size must
  // not reach it.
  if (dw != w || dh != h) {
    stbi_image_free(pixels);
    return std::unexpected(DecodeFailure::damaged);
  }
  RgbaImage image;
  image.width = static_cast<std::uint32_t>(w);
  image.height = static_cast<std::uint32_t>(h);
  const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  image.pixels.assign(pixels, pixels + n);
  stbi_image_free(pixels);
  return image;
}

std::optional<std::vector<std::uint8_t>> encode_png(const RgbaImage& image) {
  const std::uint64_t stride = static_cast<std::uint64_t>(image.width) * 4;
  // stb gets a bare pointer with no length, so the buffer must be exactly stride × height: a 2 × 3
  // image has a stride of 8 and needs 24 bytes.
  if (image.width == 0 || image.height == 0 || !fits_int(stride) || !fits_int(image.height) ||
      image.pixels.size() != stride * image.height) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  if (stbi_write_png_to_func(append_bytes, &out, static_cast<int>(image.width),
                             static_cast<int>(image.height), 4, image.pixels.data(),
                             static_cast<int>(stride)) == 0) {
    return std::nullopt;
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> encode_jpeg(std::uint32_t width, std::uint32_t height,
                                                     const std::vector<std::uint8_t>& rgb,
                                                     int quality) {
  // The same guard for 3-byte pixels in rows without padding; transparency must already be dealt
  // with, as there is no alpha here.
  if (width == 0 || height == 0 || !fits_int(width) || !fits_int(height) ||
      rgb.size() != static_cast<std::uint64_t>(width) * height * 3) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  if (stbi_write_jpg_to_func(append_bytes, &out, static_cast<int>(width), static_cast<int>(height),
                             3, rgb.data(), quality) == 0) {
    return std::nullopt;
  }
  return out;
}

}  // namespace plyfold::picture
