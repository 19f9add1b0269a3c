#include "app/shop/last_copy.hpp"

#include <system_error>

#include "app/os/bounded_check.hpp"
#include "app/shop/logo_path.hpp"
#include "app/shop/shared_folder.hpp"
#include "app/shop/shop_file_io.hpp"
#include "app/store/safe_write.hpp"
#include "base/text.hpp"
#include "job/names_message.hpp"

namespace plyfold::app::shop {

namespace {

constexpr std::string_view folder_txt_name = "folder.txt";

}  // namespace

std::string folder_txt_text(const std::filesystem::path& shared_folder) {
  // The path as it is, not as a sentence spells it: read back below and
  // compared byte for byte.
  return job::lossy_utf8(shared_folder.native()) + "\n";
}

bool last_copy_matches(const std::filesystem::path& shared_folder,
                       const std::filesystem::path& last_copy_folder) {
  const ShopFileBytes read =
      read_shop_file_bytes(os::real_file_ops(), last_copy_folder / folder_txt_name);
  if (read.state != ShopFileState::read || !base::is_valid_utf8(read.bytes)) return false;
  std::string_view named = read.bytes;
  while (!named.empty() && (named.back() == '\r' || named.back() == '\n')) named.remove_suffix(1);
  if (named == job::lossy_utf8(shared_folder.native())) return true;
  return os::same_folder_within(std::filesystem::path(std::string(named)), shared_folder);
}

std::optional<std::string> read_last_copy_file(const std::filesystem::path& shared_folder,
                                               const OptionalFolder& last_copy_folder,
                                               std::string_view name) {
  if (!last_copy_folder) return std::nullopt;
  ShopFileBytes read = read_shop_file_bytes(os::real_file_ops(), *last_copy_folder / name);
  if (read.state != ShopFileState::read) return std::nullopt;
  // Checked only after reading: the bytes read belong to the copy that
  // folder.txt then names.
  if (!last_copy_matches(shared_folder, *last_copy_folder)) return std::nullopt;
  return std::move(read.bytes);
}

bool prepare_last_copy(const std::filesystem::path& shared_folder,
                       const std::filesystem::path& last_copy_folder, os::FileOps& ops) {
  std::error_code ec;
  std::filesystem::create_directories(last_copy_folder, ec);
  if (ec) return false;
  if (last_copy_matches(shared_folder, last_copy_folder)) return true;
  for (const std::string_view name : shop_file_names) {
    (void)ops.remove_file(last_copy_folder / name);
  }
  const store::WriteOutcome outcome =
      store::safe_write_file(ops, last_copy_folder / folder_txt_name,
                             folder_txt_text(shared_folder), std::nullopt, false, false);
  return outcome.is_done();
}

void write_last_copy_file(const std::filesystem::path& shared_folder,
                          const OptionalFolder& last_copy_folder, std::string_view name,
                          std::string_view bytes, os::FileOps& ops) {
  if (!last_copy_folder || !prepare_last_copy(shared_folder, *last_copy_folder, ops)) return;
  (void)store::safe_write_file(ops, *last_copy_folder / name, bytes, std::nullopt, false, false);
}

void write_last_copy_logo(const std::filesystem::path& shared_folder,
                          const OptionalFolder& last_copy_folder,
                          const std::optional<std::string>& bytes, os::FileOps& ops) {
  if (!last_copy_folder || !prepare_last_copy(shared_folder, *last_copy_folder, ops)) return;
  if (bytes) {
    (void)store::safe_write_file(ops, logo_path(*last_copy_folder), *bytes, std::nullopt, false,
                                 false);
  } else {
    (void)remove_logo(*last_copy_folder);
  }
}

}  // namespace plyfold::app::shop
