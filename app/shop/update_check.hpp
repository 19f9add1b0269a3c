#pragma once
// What the update document says to this program: the newer version of this
// edition for this platform, or nothing. The installer entry must point
// under the shop's installer address, with no ".", ".." or "test" part on
// the way and a file name of this edition; versions are three whole
// numbers compared major first. Every failure is simply no notice.
//
// Pure functions; any thread.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plyfold::app::shop {

// The maker's shop; only the paths under it are fixed.
#ifndef PLYFOLD_UPDATE_HOST
#define PLYFOLD_UPDATE_HOST "shop.plyfold.example"
#endif
inline constexpr std::string_view update_document_address =
    "https://" PLYFOLD_UPDATE_HOST "/shop/pro.json";
inline constexpr std::string_view download_page_address =
    "https://" PLYFOLD_UPDATE_HOST "/shop/#pro";
inline constexpr std::string_view installer_base_address = "https://" PLYFOLD_UPDATE_HOST "/shop/";

inline constexpr std::string_view running_version = "1.0.0";

// Which entry of the document counts: 0 Windows, 1 Mac, 2 none (no check).
enum class UpdatePlatform : std::uint8_t { windows = 0, mac = 1, none = 2 };

// "Plyfold-Pro-": the product's name, its blank as "-", then "-".
std::string installer_name_prefix();

// (major, minor, patch) from "1.2.3" with blanks around it; a part may have
// one "+" in front and must fit 64 bits.
std::optional<std::array<std::uint64_t, 3>> parse_version(std::string_view text);

// The document's version, trimmed, when it is newer than `running` and the
// platform's installer entry looks right; else nothing.
std::optional<std::string> check_update_document(std::string_view text, std::string_view running,
                                                 UpdatePlatform platform);

}  // namespace plyfold::app::shop
