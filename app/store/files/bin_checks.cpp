/*
 * Moves a job's files to the system's bin in stages: checks that change none of the job's files,
 * the move itself, then a look at the folder and the bin. A check returns nothing to go ahead or
 * the refusal's words, and the first refusal ends the run. What the move reports and what is found
 * afterwards are kept apart, since files can have left although an error came back. The functions
 * at the end turn those findings into sentences for the user.
 */
#include "app/store/files/bin_checks.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <system_error>

#include "app/os/bounded_check.hpp"
#include "app/os/canonical_path.hpp"
#include "app/os/held_open.hpp"
#include "app/os/network_drive.hpp"
#include "app/os/platform_words.hpp"
#include "app/os/product_name.hpp"
#include "app/store/files/parent_folder.hpp"
#include "app/store/files/reason_text.hpp"
#include "base/hash.hpp"
#include "base/int128.hpp"
#include "base/sentence.hpp"

namespace plyfold::app::store {
inline namespace files {

namespace {

using std::filesystem::path;
constexpr std::string_view check_prefix = ".plyfold-bin-check-";
constexpr std::string_view check_suffix = ".tmp";
constexpr std::int64_t leftover_seconds = 600;

std::int64_t now_seconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::vector<std::string> names_of(std::span<const path> paths) {
  std::vector<std::string> names;
  names.reserve(paths.size());
  for (const path& p : paths) names.push_back(shown_file_name(p));
  return names;
}

std::string_view bin_words() { return os::platform_words.bin; }

// Writes the lowest byte first and exactly the given number of bytes: 258 in two bytes becomes 02
// 01. The fixed widths keep neighbouring fields from running into each other in the hashed text.
void append_le(std::string& out, base::u128 value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out += static_cast<char>(static_cast<unsigned char>(value >> (8 * i)));
}

}  // namespace

std::string shown_file_name(const path& p) { return base::sentence_path(p.filename().native()); }

std::string bin_error_text(const os::BinError& error) {
  // Numbers that mean the same to the user share a sentence; the others fall back on the system's
  // own description.
  switch (error.number) {
    case ENOENT:
      return "one of its files isn't there any more";
    case EACCES:
    case EPERM:
      return "this computer doesn't allow it there";
    case EROFS:
      return "the drive can't be written to";
    case EBUSY:
    case ETXTBSY:
      return "another program has one of its files open";
    default:
      return "the system said no (" + in_sentence(error.description) + ")";
  }
}

// Goes by the spelling alone and asks the system nothing. Slashes are turned into backslashes
// first, so "//server/share" and "\\server\share" are judged alike.
bool is_network_path(std::string_view text) {
  std::string t(text);
  for (char& c : t) {
    if (c == '/') c = '\\';
  }
  if (t.size() >= 8 && t.starts_with("\\\\?\\")) {
    std::string unc = t.substr(4, 4);
    for (char& c : unc) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return unc == "UNC\\";
  }
  // Prefixed paths too short for the test above end here; otherwise their two leading backslashes
  // would make them network paths.
  if (t.starts_with("\\\\?\\")) return false;
  return t.starts_with("\\\\");
}

std::optional<std::string> check_not_network_drive(const path& folder) {
  const std::string refusal = "the jobs folder is on a network drive, which has no " +
                              std::string(os::platform_words.network_bin_what);
  // The spelling is tried first because it needs no answer from the drive.
  if (is_network_path(folder.native())) return refusal;
  // Asking the system can hang on a dead mount: an answer that doesn't come
  // in time refuses nothing.
  const bool network = os::bounded_check("network\n" + folder.native(), [folder] {
    // The lambda holds its own copy of the folder, so it doesn't lean on the caller's path should
    // it still be running when the wait is over.
    return os::is_network_filesystem(os::canonical_path(folder));
  });
  if (network) return refusal;
  return std::nullopt;
}

std::optional<std::string> check_files_not_open(std::span<const path> paths) {
  for (const path& p : paths) {
    if (os::held_open_by_other(p)) return "another program has " + shown_file_name(p) + " open";
  }
  return std::nullopt;
}

// Must stay strict, because the sweep deletes the files whose names pass. A name has 39
// characters: 19 of prefix, 16 hex digits and 4 of suffix; upper-case digits don't pass.
bool is_bin_check_name(std::string_view name) {
  if (name.size() != check_prefix.size() + 16 + check_suffix.size()) return false;
  if (!name.starts_with(check_prefix) || !name.ends_with(check_suffix)) return false;
  for (const char c : name.substr(check_prefix.size(), 16)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string bin_check_file_name() {
  // The key and the counter are static, so they last for the whole run and are shared by all
  // calls. The counter changes the hashed bytes even when two calls read the same clock time.
  static const base::SipKey key = base::random_sip_key();
  static std::atomic<std::uint64_t> counter{0};
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  std::string bytes;
  append_le(bytes, counter.fetch_add(1), 8);
  append_le(bytes, ns < 0 ? 0 : static_cast<base::u128>(ns), 16);
  append_le(bytes, static_cast<std::uint32_t>(::getpid()), 4);
  return std::string(check_prefix) + base::low_hex_digits(base::siphash13(key, bytes), 16) +
         std::string(check_suffix);
}

std::string bin_check_file_text() {
  return std::string(os::kProductName) + std::string(os::platform_words.bin_check_file_text) + "\n";
}

// Leaves no test file in the folder on purpose: each path after its creation moves it away or
// tries to remove it.
std::optional<std::string> check_bin_takes_files(const path& folder, RecycleBin& bin,
                                                 os::FileOps& ops) {
  const std::int64_t now = now_seconds();
  // The sweep is a courtesy: a folder that can't be listed, or a leftover that can't be removed,
  // doesn't refuse the move.
  if (auto entries = ops.list_folder(folder)) {
    for (const os::FolderEntry& e : *entries) {
      if (!e.info || e.info->kind != os::EntryKind::file || !is_bin_check_name(e.name)) continue;
      const std::int64_t written = e.info->modified.seconds;
      // A file dated in the future is left alone, and the first test keeps the difference from
      // going negative. At 600 s a file still stays; at 601 s it goes.
      if (written <= now && now - written > leftover_seconds)
        (void)ops.remove_file(folder / e.name);
    }
  }
  // A bin that can't be searched could not confirm the test file, so no test is made and nothing
  // is refused.
  if (!bin.can_find_and_purge()) return std::nullopt;

  const path test = folder / bin_check_file_name();
  const auto cant_write = [](int number) {
    return "the jobs folder can't be written to (" +
           in_sentence(std::generic_category().message(number)) + ")";
  };
  auto file = ops.create_new_file(test, std::nullopt);
  if (!file) return cant_write(file.error().number);
  auto wrote = ops.write_all_bytes(*file, bin_check_file_text());
  // Closed before either result is looked at, so a failed write doesn't leave the file open. A
  // failed close counts as a failed write, as the data may not have reached the drive.
  auto closed = ops.close_file(*file);
  if (!wrote || !closed) {
    (void)ops.remove_file(test);
    return cant_write(!wrote ? wrote.error().number : closed.error().number);
  }

  const path one[] = {test};
  const auto moved = bin.move_to_bin(one);
  // The folder decides, not the move's result. Once the test file has left, it is looked for and
  // purged even if the move reported an error, so that it doesn't pile up in the bin.
  if (!ops.file_exists(test)) {
    const auto found = bin.find_and_purge(test);
    if (!moved) return bin_error_text(moved.error());
    if (!found) {
      return std::string(bin_words()) + " couldn't be read (" +
             in_sentence(bin_error_text(found.error())) + ")";
    }
    // Found means the bin took it. A search that worked but found nothing means the file left the
    // folder without arriving, which refuses the move.
    if (*found) return std::nullopt;
    return std::string(os::platform_words.bin_off_refusal);
  }
  (void)ops.remove_file(test);
  // Here the file never left the folder: the move's error gives the reason if there is one, else a
  // general sentence does.
  if (!moved) return bin_error_text(moved.error());
  return std::string(bin_words()) + " didn't take a test file from this folder";
}

std::optional<std::string> check_job_not_network(const path& job_path) {
  return is_network_path(job_path.native()) ? check_not_network_drive(job_path)
                                            : check_not_network_drive(folder_of(job_path));
}

MovedAndChecked move_and_look(std::span<const path> paths, RecycleBin& bin, os::FileOps& ops) {
  MovedAndChecked out;
  // Taken before the move, so the moved files can't be older than the moment the bin is searched
  // from.
  const std::int64_t since = now_seconds();
  if (auto result = bin.move_to_bin(paths); !result) out.error = result.error();
  for (const path& p : paths) {
    if (!ops.file_exists(p)) out.moved.push_back(p);
  }
  out.check = BinCheck::unchecked();
  // With nothing moved, or a bin that can't list by time, the check stays unchecked rather than
  // claiming that the files were kept.
  if (!out.moved.empty() && bin.can_list_since()) {
    const auto missing = bin.missing_since(out.moved, since);
    if (!missing) {
      out.check = BinCheck::not_read(bin_error_text(missing.error()));
    } else if (!missing->empty()) {
      out.check = BinCheck::lost(*missing);
    } else {
      out.check = BinCheck::kept();
    }
  }
  return out;
}

// The test file comes last among the checks because it is the one that writes to the folder. A
// refusal returns an empty list of moved files, which tells the caller that the job is untouched.
BinMove move_files_to_bin(const path& job_path, std::span<const path> paths, RecycleBin& bin,
                          os::FileOps& ops) {
  std::optional<std::string> refusal = check_job_not_network(job_path);
  if (!refusal) refusal = check_files_not_open(paths);
  if (!refusal) refusal = check_bin_takes_files(folder_of(job_path), bin, ops);
  if (refusal) return BinMove{BinMove::Kind::Partly, BinCheck::unchecked(), *refusal, {}};

  MovedAndChecked done = move_and_look(paths, bin, ops);
  // An error gives Partly even when every file has left; the list of moved files then shows how
  // far it got.
  if (done.error) {
    return BinMove{BinMove::Kind::Partly, std::move(done.check), bin_error_text(*done.error),
                   std::move(done.moved)};
  }
  // No error and every path gone. The list stays empty here, as the caller's own paths already
  // name the files.
  if (done.moved.size() == paths.size()) {
    return BinMove{BinMove::Kind::Moved, std::move(done.check), {}, {}};
  }
  std::string reason =
      done.moved.empty() ? "it stayed where it was" : "some of it stayed where it was";
  return BinMove{BinMove::Kind::Partly, std::move(done.check), std::move(reason),
                 std::move(done.moved)};
}

std::string join_names(std::span<const std::string> names) {
  if (names.empty()) return {};
  std::string out = names[0];
  for (std::size_t i = 1; i < names.size(); ++i) {
    out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}

// The number is that of the lost files passed in, not of all files moved.
std::string not_kept_sentence(std::span<const path> paths, bool inside) {
  const std::vector<std::string> names = names_of(paths);
  return std::string(inside ? os::platform_words.bin_keeper
                            : os::platform_words.bin_keeper_capital) +
         " did not keep " + std::to_string(paths.size()) + " of its files in " +
         std::string(bin_words()) + ": " + join_names(names) + ". " +
         (paths.size() == 1 ? "It" : "They") + " can't be put back.";
}

namespace {

std::string not_read_sentence(std::string_view subject, bool one, std::string_view text) {
  return std::string(subject) + (one ? " was" : " were") + " moved, but " +
         std::string(bin_words()) + " couldn't be read after the move (" + in_sentence(text) +
         "), so it wasn't checked that " + std::string(os::platform_words.bin_keeper) + " kept " +
         (one ? "it" : "them") + " there.";
}

std::string in_bin_sentence(std::string_view names, bool one) {
  return std::string(names) + (one ? " is" : " are") + " in " + std::string(bin_words()) + ".";
}

}  // namespace

// The subject is left out when the file wasn't kept, because that sentence names the file itself.
// Kept and unchecked share the closing sentence.
std::string bin_check_note(const BinCheck& check, std::string_view subject) {
  switch (check.kind) {
    case BinCheck::Kind::NotKept:
      return not_kept_sentence(check.not_kept);
    case BinCheck::Kind::NotRead:
      return not_read_sentence(subject, true, check.text);
    case BinCheck::Kind::Kept:
    case BinCheck::Kind::Unchecked:
      break;
  }
  return in_bin_sentence(subject, true);
}

std::string moved_files_note(std::span<const path> moved, const BinCheck& check) {
  const std::vector<std::string> names = names_of(moved);
  switch (check.kind) {
    case BinCheck::Kind::NotKept: {
      std::string out = not_kept_sentence(check.not_kept);
      std::vector<path> kept;
      for (const path& p : moved) {
        // Compared as whole paths, since files of different folders can share a name. With a, b
        // and c moved and b lost, the note names b as not kept and then says "a and c are in" the
        // bin.
        if (std::find(check.not_kept.begin(), check.not_kept.end(), p) == check.not_kept.end()) {
          kept.push_back(p);
        }
      }
      if (!kept.empty()) out += " " + in_bin_sentence(join_names(names_of(kept)), kept.size() == 1);
      return out;
    }
    case BinCheck::Kind::NotRead:
      return not_read_sentence(join_names(names), moved.size() == 1, check.text);
    case BinCheck::Kind::Kept:
    case BinCheck::Kind::Unchecked:
      break;
  }
  return in_bin_sentence(join_names(names), moved.size() == 1);
}

}  // namespace files
}  // namespace plyfold::app::store
