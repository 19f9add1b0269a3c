#pragma once
// A picture made the shop's logo: read (only a regular file of at most
// 512 MiB), turned into a PNG of at most 1500 × 600, saved as logo.png in
// the shop's folder (through the shop store when the App has one, else
// beside the shop's settings.json) and kept on the job screen for the
// pages. Any failure leaves the old logo and says why in the message strip, to stay until
// dismissed.
//
// Interface thread only (the job screen's); the picture is read in the call.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/screen/session/job_screen.hpp"
#include "app/shop/shop_store.hpp"

namespace plyfold::app::views {

inline constexpr std::uintmax_t largest_logo_file = 536'870'912;

void set_shop_logo(screen::JobScreen& js, shop::ShopStore* store,
                   const std::optional<std::filesystem::path>& settings_path,
                   const std::filesystem::path& picture);

}  // namespace plyfold::app::views
