/*
 * Wraps the steps that saves and reads of the shop's files have in common: it sorts a read into
 * three states, words paths and refusals, and supplies the lock, the pause and the new folder that
 * a save needs.
 */
#include "app/shop/shop_file_io.hpp"

#include <cerrno>
#include <random>
#include <system_error>

#include "base/sentence.hpp"

namespace plyfold::app::shop {

ShopFileBytes read_shop_file_bytes(os::FileOps& ops, const std::filesystem::path& path) {
  auto bytes = ops.read_all(path, shop_file_read_limit);
  if (bytes) return ShopFileBytes{ShopFileState::read, std::move(*bytes)};
  // A name under something that isn't a folder can't be there either.
  const int number = bytes.error().number;
  if (number == ENOENT || number == ENOTDIR) return ShopFileBytes{ShopFileState::missing, {}};
  return ShopFileBytes{ShopFileState::unreadable, {}};
}

std::string shop_path_text(const std::filesystem::path& path) {
  return base::sentence_path(path.native());
}

std::string shop_file_refused_text(const std::filesystem::path& path) {
  return shop_path_text(path) + " couldn't be read, so it wasn't changed: fix it or take it away.";
}

std::optional<store::SaveLock> local_save_lock(const LocalSave& how) {
  std::optional<store::SaveLock> lock = how.lock;
  // Works on a copy, so `how` stays as it was. A holder already named is kept, and no lock stays
  // no lock.
  if (lock && lock->holder.empty() && how.desk) lock->holder = store::lock_holder_of(*how.desk);
  return lock;
}

std::uint32_t local_save_pause() {
  // One generator for each thread, so callers on different threads need no lock around it.
  thread_local std::mt19937 rng{std::random_device{}()};
  return std::uniform_int_distribution<std::uint32_t>(10, 60)(rng);
}

bool another_window_wrote(store::WriteOutcome outcome) {
  return outcome.step == store::WriteStep::Changed && outcome.detail == store::changed_differs;
}

std::optional<std::string> make_shop_folder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  // A bare name such as "settings.json" has no parent, so there is nothing to make.
  if (folder.empty()) return std::nullopt;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // A folder that already exists is no error and gives nothing back.
  if (ec) return ec.message();
  return std::nullopt;
}

}  // namespace plyfold::app::shop
