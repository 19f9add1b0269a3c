/*
 * Keeps a mirror of one shared folder's files on disk, with folder.txt as the label that says
 * whose files they are. Reads take a file's bytes first and check the label afterwards; writes
 * first go through prepare_last_copy, which clears and relabels a copy that belongs to another
 * folder. device.txt takes the same two paths, so its record is bound to the label like the other
 * files. Nothing is held in memory between calls: the label is read again each time.
 */
#include "app/shop/last_copy.hpp"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <system_error>

#include "app/os/bounded_check.hpp"
#include "app/shop/logo_path.hpp"
#include "app/shop/shared_folder.hpp"
#include "app/shop/shop_file_io.hpp"
#include "app/store/files/safe_write.hpp"
#include "base/text.hpp"
#include "job/names_message.hpp"

namespace plyfold::app::shop {

namespace {

constexpr std::string_view folder_txt_name = "folder.txt";
constexpr std::string_view device_txt_name = "device.txt";

// The whole text must be a number: "12a" stops early and gives nothing, as do an empty text and a
// value too large for T. With the unsigned types used here a minus sign is refused too.
template <class T>
std::optional<T> whole_number(std::string_view text, int base) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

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
  // A label that is missing, can't be read or isn't UTF-8 matches no folder, so reads give nothing
  // and the next write prepares the copy afresh.
  if (read.state != ShopFileState::read || !base::is_valid_utf8(read.bytes)) return false;
  std::string_view named = read.bytes;
  while (!named.empty() && (named.back() == '\r' || named.back() == '\n')) named.remove_suffix(1);
  // The text comparison settles the usual case without touching the shared folder. Another
  // spelling, such as "/mnt/shop/" for "/mnt/shop", goes on to the folder check below.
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
  // The bytes are a member of `read`, not a local of their own, so without the move they would be
  // copied.
  return std::move(read.bytes);
}

bool prepare_last_copy(const std::filesystem::path& shared_folder,
                       const std::filesystem::path& last_copy_folder, os::FileOps& ops) {
  std::error_code ec;
  std::filesystem::create_directories(last_copy_folder, ec);
  if (ec) return false;
  if (last_copy_matches(shared_folder, last_copy_folder)) return true;
  // The old files go before the new label is written. If the run stops in between, folder.txt
  // still doesn't name the new folder and the next call clears again; in the other order a stop
  // would leave the old folder's files under the new name.
  for (const std::string_view name : shop_file_names) {
    (void)ops.remove_file(last_copy_folder / name);
  }
  (void)ops.remove_file(last_copy_folder / device_txt_name);
  const store::WriteOutcome outcome =
      store::safe_write_file(ops, last_copy_folder / folder_txt_name,
                             folder_txt_text(shared_folder), std::nullopt, false, false);
  // False when the label couldn't be written, and the writers then store nothing: a file without a
  // matching label would never be read back.
  return outcome.is_done();
}

void write_last_copy_file(const std::filesystem::path& shared_folder,
                          const OptionalFolder& last_copy_folder, std::string_view name,
                          std::string_view bytes, os::FileOps& ops) {
  // Preparing before each write is cheap once the label matches. After a change of folder the
  // first write empties the copy, and the later ones add to it.
  if (!last_copy_folder || !prepare_last_copy(shared_folder, *last_copy_folder, ops)) return;
  (void)store::safe_write_file(ops, *last_copy_folder / name, bytes, std::nullopt, false, false);
}

void write_last_copy_logo(const std::filesystem::path& shared_folder,
                          const OptionalFolder& last_copy_folder,
                          const std::optional<std::string>& bytes, os::FileOps& ops) {
  if (!last_copy_folder || !prepare_last_copy(shared_folder, *last_copy_folder, ops)) return;
  // Tests whether there is a logo, not whether it has bytes: an empty string is still written as a
  // file, and only nullopt removes the logo.
  if (bytes) {
    (void)store::safe_write_file(ops, logo_path(*last_copy_folder), *bytes, std::nullopt, false,
                                 false);
  } else {
    (void)remove_logo(*last_copy_folder);
  }
}

std::string device_txt_text(const os::FolderDevice& device) {
  // A 64-bit value has at most 16 hex digits, so it fits and the error code can be dropped. The
  // cast to unsigned keeps a negative type free of a minus sign: -1 is written as sixteen f's.
  char type[24];
  const auto [end, ec] = std::to_chars(std::begin(type), std::end(type),
                                       static_cast<std::uint64_t>(device.fs_type), 16);
  (void)ec;
  return std::to_string(device.device) + " 0x" + std::string(std::begin(type), end) +
         (device.network ? " network\n" : " local\n");
}

std::optional<os::FolderDevice> parse_device_txt(std::string_view text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  const std::size_t first = text.find(' ');
  // In "66 0xef53 local" the spaces are at 2 and 9, which gives "66", "0xef53" and "local". With
  // no first space this search starts at npos and finds nothing, so one test below covers both.
  const std::size_t second = text.find(' ', first == std::string_view::npos ? first : first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view kind = text.substr(second + 1);
  const std::string_view type = text.substr(first + 1, second - first - 1);
  // The kind is all that follows the second space, so a text with a fourth field is refused here.
  if (kind != "network" && kind != "local") return std::nullopt;
  if (!type.starts_with("0x")) return std::nullopt;
  const auto device = whole_number<std::uint64_t>(text.substr(0, first), 10);
  const auto fs_type = whole_number<std::uint64_t>(type.substr(2), 16);
  if (!device || !fs_type) return std::nullopt;
  // The cast back to signed undoes the one in device_txt_text, so a negative type survives the
  // round trip.
  return os::FolderDevice{*device, static_cast<std::int64_t>(*fs_type), kind == "network"};
}

std::optional<os::FolderDevice> read_last_copy_device(const std::filesystem::path& shared_folder,
                                                      const OptionalFolder& last_copy_folder) {
  const std::optional<std::string> text =
      read_last_copy_file(shared_folder, last_copy_folder, device_txt_name);
  if (!text) return std::nullopt;
  return parse_device_txt(*text);
}

void write_last_copy_device(const std::filesystem::path& shared_folder,
                            const OptionalFolder& last_copy_folder, const os::FolderDevice& device,
                            os::FileOps& ops) {
  if (!last_copy_folder) return;
  const std::string text = device_txt_text(device);
  // Most reloads find the folder where it was: no write for those.
  const ShopFileBytes held = read_shop_file_bytes(ops, *last_copy_folder / device_txt_name);
  // The same text alone isn't enough: two shared folders on one device have equal records, and the
  // label must name this one before the write can be skipped.
  if (held.state == ShopFileState::read && held.bytes == text &&
      last_copy_matches(shared_folder, *last_copy_folder)) {
    return;
  }
  write_last_copy_file(shared_folder, last_copy_folder, device_txt_name, text, ops);
}

}  // namespace plyfold::app::shop
