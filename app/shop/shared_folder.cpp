/*
 * Tests whether a shared folder answers, takes its mark and reads files from it, handing the calls
 * that may block to workers so that the caller waits no longer than the io's deadlines. The
 * overloads without an io use the one real io of the process. read_shared_file ties the parts
 * together: it tests the folder, reads, pauses after a failure, and tests the folder again before
 * it blames the file. The workers hold a pointer to the io and their own copy of the path, because
 * they can outlast the call that started them.
 */
#include "app/shop/shared_folder.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <thread>

#include "app/os/bounded_check.hpp"
#include "app/os/mount_table.hpp"
#include "app/os/product_name.hpp"
#include "app/shop/shop_file_io.hpp"
#include "app/store/files/safe_write.hpp"

namespace plyfold::app::shop {

namespace {

class RealShopIo final : public ShopIo {
 public:
  os::SysResult<std::string> read_all(const std::filesystem::path& path,
                                      std::uint64_t limit) override {
    return os::real_file_ops().read_all(path, limit);
  }
  bool is_dir(const std::filesystem::path& path) override {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }
  void sleep_ms(std::uint32_t ms) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
  std::optional<os::FolderDevice> folder_device(const std::filesystem::path& path) override {
    return os::folder_device(path);
  }
  std::string mount_table() override { return os::read_table_text("/proc/self/mounts"); }
  std::string fstab_table() override { return os::read_table_text("/etc/fstab"); }
};

bool is_refusal(int number) { return number == EACCES || number == EPERM; }

}  // namespace

std::optional<FolderMark> ShopIo::folder_mark(const std::filesystem::path& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FolderMark{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

std::optional<FolderMark> folder_mark_within(ShopIo& io, const std::filesystem::path& folder) {
  ShopIo* const held = &io;
  auto mark = os::run_bounded<std::optional<FolderMark>>(
      [held, folder] { return held->folder_mark(folder); }, io.deadline());
  // Two layers of nothing become one here: the outer is a worker that didn't answer in time, the
  // inner a folder that couldn't be asked. Callers can't tell the two apart.
  if (!mark) return std::nullopt;
  return *mark;
}

ShopIo& real_shop_io() {
  // Made once and never deleted, so a worker still stuck on a dead mount never finds the io
  // destroyed under it, even while the process exits.
  static RealShopIo* const io = new RealShopIo;
  return *io;
}

bool folder_reachable(const std::filesystem::path& path) {
  return folder_reachable(real_shop_io(), path);
}

bool folder_reachable(ShopIo& io, const std::filesystem::path& path) {
  ShopIo* const held = &io;
  return os::bounded_check(
      "reachable\n" + path.native(),
      [held, path] {
        // An unmounted share leaves its mount point behind as an empty
        // local folder, which must not pass for the share.
        return held->is_dir(path) &&
               !os::under_unmounted_entry(held->fstab_table(), held->mount_table(), path);
      },
      os::BoundedTimes{io.deadline(), io.remember_unreachable()});
}

SharedRead read_shared_file(const std::filesystem::path& folder, std::string_view name) {
  return read_shared_file(real_shop_io(), folder, name);
}

SharedRead read_shared_file(ShopIo& io, const std::filesystem::path& folder,
                            std::string_view name) {
  const std::filesystem::path path = folder / name;
  ShopIo* const held = &io;
  int last_error = 0;
  for (std::size_t tries = 0;; ++tries) {
    // Tested anew on each try, so a folder that drops between two reads ends the loop at once
    // instead of using up the remaining pauses.
    if (!folder_reachable(io, folder))
      return SharedRead::failed(store::SharedReadFailure::unreachable);
    auto read = os::run_bounded<os::SysResult<std::string>>(
        [held, path] { return held->read_all(path, shop_file_read_limit); }, io.read_deadline());
    // A read that doesn't come back in time is a folder that stopped
    // answering.
    if (!read) return SharedRead::failed(store::SharedReadFailure::unreachable);
    if (*read) return SharedRead::read(std::move(**read));
    last_error = read->error().number;
    if (last_error == ENOENT) {
      // The name is also absent when the share has just dropped, so the folder must still answer
      // before the file counts as missing. Either way there is no retry.
      return folder_reachable(io, folder)
                 ? SharedRead::missing()
                 : SharedRead::failed(store::SharedReadFailure::unreachable);
    }
    // The failures at tries 0, 1 and 2 are followed by pauses of 50, 150 and 250 ms; the fourth,
    // at tries 3, leaves here, which also keeps the index inside the array.
    if (tries == std::size(shared_read_pauses)) break;
    io.sleep_ms(shared_read_pauses[tries]);
  }
  // The folder may have gone during the last read. Only when it still answers is the last error
  // number used to tell a refusal from a file that kept failing.
  if (!folder_reachable(io, folder))
    return SharedRead::failed(store::SharedReadFailure::unreachable);
  return SharedRead::failed(is_refusal(last_error) ? store::SharedReadFailure::not_allowed
                                                   : store::SharedReadFailure::unreadable);
}

std::string shared_settings_busy_note(bool last_copy_in_use) {
  const std::string head = "The shared settings are open in another program. ";
  if (last_copy_in_use) return head + "Using the last copy read until it's free.";
  return head + "Using " + std::string(os::kProductName) + "'s built-in settings until it's " +
         "free.";
}

bool is_shop_file_name(const std::filesystem::path& relative) {
  // Only a name at the top: a file of that name in a sub-folder is no shop
  // file, nor is a temporary file there.
  auto it = relative.begin();
  // An empty path stops at the first test, and "sub/logo.png", with two components, at the second.
  if (it == relative.end() || std::next(it) != relative.end()) return false;
  const std::string& name = it->native();
  for (const std::string_view shop : shop_file_names) {
    if (name == shop) return true;
    // The exact length leaves no room between name and ending: "products.json.bak" is 13 + 4 = 17
    // characters and passes, while "products.json.old.bak" has 21 and doesn't.
    if (name.size() == shop.size() + 4 && name.starts_with(shop) && name.ends_with(".bak")) {
      return true;
    }
    if (name.size() == shop.size() + 5 && name.starts_with(shop) && name.ends_with(".lock")) {
      return true;
    }
    if (store::is_temp_of(name, shop)) return true;
  }
  return false;
}

}  // namespace plyfold::app::shop
