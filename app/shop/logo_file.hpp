#pragma once
// The shop's logo: whatever PNG or JPEG the user picks becomes `logo.png`
// in the shop folder, an 8-bit RGBA PNG no larger than 1500 × 600 (a larger
// picture is scaled down with a Lanczos filter, keeping its shape), written
// through the safe writer so that a failed write leaves the old logo; and
// the logo read back as a PDF picture for the work order.
//
// Threads: any thread; nothing is kept between calls.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/file_ops.hpp"
#include "app/shop/logo_path.hpp"
#include "picture/pdf_picture.hpp"

namespace plyfold::app::shop {

inline constexpr std::uint32_t logo_max_width = 1500;
inline constexpr std::uint32_t logo_max_height = 600;

inline constexpr std::string_view logo_unopened_text =
    "That picture couldn't be opened. Try a PNG or JPG.";

// The bytes to store as `logo.png`, or logo_unopened_text.
std::expected<std::vector<std::uint8_t>, std::string> logo_png_from_picture(std::string_view bytes);

// Makes the folder (and its parents) and writes `logo.png` there: nothing,
// or "<folder>: <the system's words>" / "<path>: <the writer's words>".
// With `folder_still` (a shared folder, which may drop under its mount
// point), no folder is made: the temporary file and the move are each made
// only while it answers true, and a false answer stops the write with the
// words of a folder that isn't there; the caller, which asked, says why.
std::optional<std::string> write_logo(os::FileOps& ops, const std::filesystem::path& folder,
                                      std::span<const std::uint8_t> png,
                                      const std::function<bool()>& folder_still = {});
std::optional<std::string> write_logo(const std::filesystem::path& folder,
                                      std::span<const std::uint8_t> png);

// The logo of the folder, or nothing when it is missing, unreadable or not
// a picture.
std::optional<picture::PdfPicture> read_logo_picture(const std::filesystem::path& folder);

// A PNG or JPEG (by its content) as a PDF picture; nothing when it doesn't
// decode.
std::optional<picture::PdfPicture> decode_picture(std::string_view bytes);

// The folder that holds the path; "." when it has none.
std::filesystem::path containing_folder(const std::filesystem::path& path);

}  // namespace plyfold::app::shop
