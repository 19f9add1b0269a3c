#pragma once
// Seeding a shared folder with this computer's shop files when the shop
// starts using it: the product list, the shop settings and the logo, each
// only when the folder lacks it. A file that is there, or that another desk
// makes there while the copy runs, is never replaced (every write makes the
// file only while its name is free), and this computer's own files are
// never changed. The result is a short report, or the message of a copy
// that stopped; what was written before a stop stays.
//
// Threads: the caller's; the only thread started is the folder test's.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/os/file_ops.hpp"
#include "app/shop/settings_file.hpp"
#include "app/shop/shared_folder.hpp"
#include "app/store/files/safe_write.hpp"
#include "job/product.hpp"

namespace plyfold::app::shop {

// The report (none when nothing was copied), or the message of a copy that
// stopped.
using SeedResult = std::expected<std::optional<std::string>, std::string>;

// `products` is none when this computer's products file can't be read.
SeedResult copy_shop_files_to_shared(const std::filesystem::path& shared_folder,
                                     const std::optional<std::vector<job::Product>>& products,
                                     const ShopSettingsBundle& settings,
                                     const std::optional<std::string>& logo);
SeedResult copy_shop_files_to(os::FileOps& ops, ShopIo& io,
                              const std::filesystem::path& shared_folder,
                              const std::optional<std::vector<job::Product>>& products,
                              const ShopSettingsBundle& settings,
                              const std::optional<std::string>& logo);

// The message of a failed write, by whether something was copied already.
std::string copy_failure_text(bool copied_already, store::WriteOutcome failure);

}  // namespace plyfold::app::shop
