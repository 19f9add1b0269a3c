/*
 * Takes a chosen picture through one straight run of steps: read its bytes, turn them into a PNG,
 * decode that PNG as a check, save it, and last put it in js.logo. Each step that fails shows its
 * reason as a toast and returns, so js.logo changes only once the steps before it have succeeded.
 */
#include "app/views/shop_logo.hpp"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

#include "app/screen/actions/job_commands.hpp"
#include "app/shop/logo_file.hpp"

namespace plyfold::app::views {

namespace {

// The whole file, when it is a regular file within the size cap.
std::optional<std::string> read_picture(const std::filesystem::path& path) {
  // The error_code overloads report a missing or unreachable path through ec instead of throwing,
  // so it ends as nullopt.
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::is_regular_file(status)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > largest_logo_file) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

void set_shop_logo(screen::JobScreen& js, shop::ShopStore* store,
                   const std::optional<std::filesystem::path>& settings_path,
                   const std::filesystem::path& picture) {
  const std::string unopened(shop::logo_unopened_text);
  const std::optional<std::string> bytes = read_picture(picture);
  if (!bytes) {
    screen::show_toast(js, unopened);
    return;
  }
  const auto png = shop::logo_png_from_picture(*bytes);
  if (!png) {
    screen::show_toast(js, png.error());
    return;
  }
  auto kept = std::make_shared<const std::string>(png->begin(), png->end());
  if (!shop::decode_picture(*kept)) {
    screen::show_toast(js, unopened);
    return;
  }
  if (store != nullptr) {
    // Set before the save, so a refused logo raises the request too.
    js.requests.store_changed = true;
    if (std::optional<std::string> refused = shop::update_shop_logo(*store, *kept)) {
      screen::show_toast(js, *refused);
      return;
    }
  } else if (settings_path) {
    // With neither a store nor a settings path nothing is saved, and the logo lives only in
    // js.logo.
    if (std::optional<std::string> failed =
            shop::write_logo(shop::containing_folder(*settings_path), *png)) {
      screen::show_toast(js, *failed);
      return;
    }
  }
  js.logo = std::move(kept);
}

}  // namespace plyfold::app::views
