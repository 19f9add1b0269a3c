/*
 * Turns picked picture bytes into the PNG kept as a shop's logo, and turns a stored logo back into
 * a picture for a PDF. logo_png_from_picture works in memory alone, so a picture that doesn't
 * decode or encode is refused before the folder is touched; its result is what write_logo expects
 * as `png`. The two sides answer in opposite ways: an empty optional from write_logo means
 * success, while one from the reading functions means there is no picture.
 */
#include "app/shop/logo_file.hpp"

#include "app/os/file_ops.hpp"
#include "app/os/path_text.hpp"
#include "app/shop/shop_file_io.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/files/write_words.hpp"
#include "app/store/work/create_job.hpp"
#include "picture/image_codec.hpp"
#include "picture/resize.hpp"

namespace plyfold::app::shop {
namespace {

std::unexpected<std::string> unopened() { return std::unexpected(std::string(logo_unopened_text)); }

}  // namespace

std::expected<std::vector<std::uint8_t>, std::string> logo_png_from_picture(
    std::string_view bytes) {
  auto image = picture::decode_rgba(bytes, std::nullopt);
  if (!image || image->width == 0 || image->height == 0) return unopened();
  // Widened to 64 bits so that the products below don't wrap at 32.
  const std::uint64_t w = image->width;
  const std::uint64_t h = image->height;
  if (w > logo_max_width || h > logo_max_height) {
    std::uint64_t nw = logo_max_width;
    std::uint64_t nh = logo_max_height;
    // Cross-multiplying compares the two shapes without fractions. The side that reaches its limit
    // first keeps that limit, and the other is rounded to the nearest pixel. For 3000 × 1000,
    // 1,800,000 > 1,500,000, so the width stays 1500 and the height is (1,500,000 + 1500) / 3000 =
    // 500.
    if (w * logo_max_height > h * logo_max_width) {
      nh = (h * logo_max_width + w / 2) / w;
    } else {
      nw = (w * logo_max_height + h / 2) / h;
    }
    // A very thin picture can round down to nothing: 10000 × 2 gives a height of (3000 + 5000) /
    // 10000 = 0, which is raised to 1.
    auto scaled =
        picture::resize_lanczos3(*image, static_cast<std::uint32_t>(std::max<std::uint64_t>(nw, 1)),
                                 static_cast<std::uint32_t>(std::max<std::uint64_t>(nh, 1)));
    if (!scaled) return unopened();
    image = std::move(*scaled);
  }
  auto png = picture::encode_png(*image);
  if (!png) return unopened();
  return std::move(*png);
}

std::optional<std::string> write_logo(const std::filesystem::path& folder,
                                      std::span<const std::uint8_t> png) {
  return write_logo(os::real_file_ops(), folder, png);
}

std::optional<std::string> write_logo(os::FileOps& ops, const std::filesystem::path& folder,
                                      std::span<const std::uint8_t> png,
                                      const std::function<bool()>& folder_still) {
  if (!folder_still) {
    if (auto failed = store::make_folder(folder)) return failed;
  }
  const std::filesystem::path path = logo_path(folder);
  // A view of the caller's bytes, not a copy.
  const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  store::LockedWrite how;
  how.check = false;  // written whole: the last logo set wins
  how.folder_still = folder_still;
  const store::WriteOutcome outcome =
      store::safe_write_file(ops, path, bytes, std::nullopt, false, how);
  if (outcome.is_done()) return std::nullopt;
  return shop_path_text(path) + ": " + std::string(write_outcome_text(outcome));
}

std::optional<picture::PdfPicture> decode_picture(std::string_view bytes) {
  const auto image = picture::decode_rgba(bytes, std::nullopt);
  if (!image) return std::nullopt;
  return picture::picture_from_rgba(image->width, image->height, image->pixels);
}

std::optional<picture::PdfPicture> read_logo_picture(const std::filesystem::path& folder) {
  const auto bytes = os::real_file_ops().read_all(logo_path(folder), picture::decode_limit);
  if (!bytes) return std::nullopt;
  return decode_picture(*bytes);
}

std::filesystem::path containing_folder(const std::filesystem::path& path) {
  std::filesystem::path parent = os::parent_or_empty(path);
  return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace plyfold::app::shop
