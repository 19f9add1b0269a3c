/*
 * Reads the identity in desk.txt and checks it; a missing file or invalid content leads to a new
 * one being hashed, written through safe_write_file and read back. desk_id takes the path from the
 * process environment and hands it to read_or_make_desk_id, whose longer form takes the file
 * operations to use. No state is kept between calls, so each call goes to the disk again.
 */
#include "app/store/files/desk_id.hpp"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

#include "app/os/app_folders.hpp"
#include "base/text.hpp"
#include "job/names_message.hpp"

namespace plyfold::app::store {
inline namespace files {

namespace {

// desk.txt holds a few bytes; anything far larger isn't an identity.
constexpr std::uint64_t desk_txt_limit = 64ull << 20;

bool is_id_byte(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

base::u128 now_nanoseconds() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
  // A clock set before 1970 counts as 0, since a negative count would turn into a huge unsigned
  // one.
  return ns < 0 ? 0 : static_cast<base::u128>(ns);
}

}  // namespace

std::filesystem::path desk_txt_path(const os::Env& env) {
  const std::filesystem::path folder = os::app_data_folder(env);
  return folder.empty() ? std::filesystem::path("desk.txt") : folder / "desk.txt";
}

std::optional<std::string> valid_desk_id(std::string_view text) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  while (text.starts_with(bom)) text.remove_prefix(bom.size());
  text = base::trim(text);
  if (text.size() < 6 || text.size() > 32) return std::nullopt;
  for (const char c : text) {
    if (!is_id_byte(c)) return std::nullopt;
  }
  return std::string(text);
}

std::string made_desk_id(base::SipKey key, base::u128 nanoseconds, std::uint32_t pid) {
  char bytes[20];
  for (int i = 0; i < 16; ++i) {
    bytes[i] = static_cast<char>(static_cast<unsigned char>(nanoseconds >> (8 * i)));
  }
  // The bytes are taken by shifting, lowest first, so the hashed input doesn't depend on the
  // machine's byte order: a pid of 258 gives 2, 1, 0, 0.
  for (int i = 0; i < 4; ++i) {
    bytes[16 + i] = static_cast<char>(static_cast<unsigned char>(pid >> (8 * i)));
  }
  const std::uint64_t h = base::siphash13(key, std::string_view(bytes, sizeof bytes));
  // Each hexadecimal digit carries 4 bits, so the low 40 bits of the hash fill the 10 digits.
  return base::low_hex_digits(h & 0xff'ffff'ffffull, 10);
}

std::expected<DeskIdentity, WriteOutcome> read_or_make_desk_id(os::FileOps& ops,
                                                               const std::filesystem::path& path) {
  std::optional<std::string> old_bytes;
  auto read = ops.read_all(path, desk_txt_limit);
  if (read) {
    if (auto id = valid_desk_id(job::lossy_utf8(*read))) return DeskIdentity{std::move(*id), false};
    old_bytes = std::move(*read);
  } else {
    const int number = read.error().number;
    // Only a missing file goes on to a new identity. After any other failure desk.txt may still
    // hold a valid one, which must not be replaced.
    if (number != ENOENT) {
      WriteReason reason = WriteReason::NotWritten;
      if (number == EBUSY || number == ETXTBSY) reason = WriteReason::InUse;
      if (number == EACCES || number == EPERM) reason = WriteReason::NoWriteAccess;
      return std::unexpected(WriteOutcome::failed(WriteStep::Create, reason));
    }
  }
  if (!path.parent_path().empty()) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
  }
  const std::string made = made_desk_id(base::random_sip_key(), now_nanoseconds(),
                                        static_cast<std::uint32_t>(::getpid()));
  // The old content is what the file is expected to hold, so it stays as
  // the spare: the unsaved work named after it can still be told apart.
  const std::optional<std::string_view> expected =
      old_bytes ? std::optional<std::string_view>(*old_bytes) : std::nullopt;
  const WriteOutcome outcome = safe_write_file(ops, path, made, expected, false, false);
  if (!outcome.is_done()) return std::unexpected(outcome);
  const bool replaced = old_bytes.has_value();
  // What the file holds now wins over the identity just made, so a valid one written by another
  // process in the meantime is taken over. The made one is returned when this second read fails or
  // gives nothing valid.
  if (auto again = ops.read_all(path, desk_txt_limit)) {
    if (auto id = valid_desk_id(job::lossy_utf8(*again))) return DeskIdentity{*id, replaced};
  }
  return DeskIdentity{made, replaced};
}

std::expected<DeskIdentity, WriteOutcome> read_or_make_desk_id(const std::filesystem::path& path) {
  return read_or_make_desk_id(os::real_file_ops(), path);
}

std::expected<DeskIdentity, WriteOutcome> desk_id() {
  return read_or_make_desk_id(desk_txt_path(os::process_env()));
}

}  // namespace files
}  // namespace plyfold::app::store
