/*
 * Moves files into the desktop's trash, finds and purges them there, and tells which of some paths
 * did not arrive. Each operation first asks trash_for_folder which trash serves the path's folder,
 * and that call also makes the trash when it is missing. A move claims a name by creating the info
 * file, fills it, and then renames the file into place; the two searches read those info files
 * back through list_items. Low-level helpers report failure through errno, so it has to be turned
 * into a BinError before another system call can overwrite it.
 */
#include "app/os/trash.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>
#include <set>
#include <system_error>

namespace plyfold::app::os {

namespace {

using std::filesystem::path;

constexpr std::string_view info_ending = ".trashinfo";

BinError last_bin_error() { return bin_error_of(errno); }

// Makes the folder for us alone when it is missing; an existing one must be
// a real folder (not a link) that we own.
bool make_own_folder(const path& folder) {
  // Making first and accepting EEXIST leaves no gap between a check and the making. What exists is
  // then examined with lstat, which does not follow a link.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st;
  if (::lstat(folder.c_str(), &st) != 0) return false;
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
    // lstat succeeded, so errno says nothing useful yet; callers read the reason from it.
    errno = EACCES;
    return false;
  }
  return true;
}

bool make_trash_halves(const path& trash) {
  // The trash comes first because mkdir makes one level at a time. The chain stops at the first
  // failure and leaves that errno standing.
  return make_own_folder(trash) && make_own_folder(trash / "files") &&
         make_own_folder(trash / "info");
}

std::optional<path> home_trash(const Env& env) {
  // A relative XDG_DATA_HOME is passed over and HOME is used instead.
  if (auto data = env.non_empty("XDG_DATA_HOME"); data && path(*data).is_absolute()) {
    return path(*data) / "Trash";
  }
  if (auto home = env.non_empty("HOME")) return path(*home) / ".local" / "share" / "Trash";
  return std::nullopt;
}

// The topmost folder above `folder` on the same device: the mount point.
path top_folder(const path& folder, dev_t device) {
  path top = folder;
  // With a disk mounted at /mnt/usb, /mnt/usb/a/b climbs to /mnt/usb and stops, since /mnt is on
  // another device. At the root the parent equals the folder itself, which ends the loop.
  for (;;) {
    const path up = top.parent_path();
    if (up.empty() || up == top) return top;
    struct stat st;
    if (::stat(up.c_str(), &st) != 0 || st.st_dev != device) return top;
    top = up;
  }
}

std::string local_time_text(std::time_t t) {
  std::tm tm{};
  ::localtime_r(&t, &tm);
  char out[32];
  std::strftime(out, sizeof out, "%Y-%m-%dT%H:%M:%S", &tm);
  return out;
}

bool write_all(int fd, std::string_view bytes) {
  // write may take just part of the bytes, so the rest is offered again. A signal is retried, and
  // a result of 0 counts as failure rather than looping forever.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Gets a folder's new names to the disk. This is best effort: the move has already happened by
// then, so a failure here is not reported.
void fsync_folder(const path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

struct Item {
  std::string name;                  // the last component of the original path
  std::optional<std::int64_t> time;  // deletion time
  std::string stored;                // the name in files/
};

// Gives one item for each info file that can be opened, and passes over the others. A missing Path
// line leaves the name empty, and a missing or unreadable date leaves the time empty.
BinResult<std::vector<Item>> list_items(const path& trash) {
  std::vector<Item> items;
  const path info = trash / "info";
  DIR* dir = ::opendir(info.c_str());
  if (dir == nullptr) return std::unexpected(last_bin_error());
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view file = e->d_name;
    // A file named just ".trashinfo" has no stored name in front of the ending, so it is no item.
    if (file.size() <= info_ending.size() || !file.ends_with(info_ending)) continue;
    // O_NONBLOCK keeps the open from waiting for a writer if the name turns out to be a pipe.
    const int fd = ::openat(::dirfd(dir), e->d_name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) continue;
    std::string text;
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      // The size is tested before appending, so a text holds at most 64 KiB plus one buffer of 4
      // KiB. A read error keeps what was read so far.
      if (n <= 0 || text.size() > (64u << 10)) break;
      text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    Item item;
    item.stored = std::string(file.substr(0, file.size() - info_ending.size()));
    std::string_view rest = text;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      std::string_view line = rest.substr(0, end);
      // The last line may lack its line break; an empty rest then ends the loop.
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      if (line.ends_with('\r')) line.remove_suffix(1);
      if (line.starts_with("Path=")) {
        // "Path=/home/a/My%20job" gives "My job". Decoding comes before the split into components,
        // and the folders are dropped.
        item.name = path(percent_decode(line.substr(5))).filename().native();
      } else if (line.starts_with("DeletionDate=")) {
        item.time = read_deletion_date(line.substr(13));
      }
    }
    items.push_back(std::move(item));
  }
  ::closedir(dir);
  return items;
}

// Checks no bounds: the caller makes sure that two characters exist at `at`. read_deletion_date
// does so by asking for 19, as its last call starts at 17.
bool two_digits(std::string_view s, std::size_t at, int& out) {
  return std::from_chars(s.data() + at, s.data() + at + 2, out).ec == std::errc();
}

}  // namespace

BinError bin_error_of(int number) {
  return BinError{number, std::generic_category().message(number)};
}

std::string percent_encode_path(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // Works on bytes, not characters: a space becomes %20 and a UTF-8 "é" becomes %C3%A9. The
    // unsigned cast keeps bytes above 127 from giving a negative index into hex.
    const auto b = static_cast<unsigned char>(c);
    const bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
                       b == '-' || b == '_' || b == '.' || b == '~' || b == '/';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += hex[b >> 4];
      out += hex[b & 0xf];
    }
  }
  return out;
}

std::string percent_decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned value = 0;
    if (text[i] == '%' && i + 2 < text.size()) {
      const char* first = text.data() + i + 1;
      const auto [end, ec] = std::from_chars(first, first + 2, value, 16);
      // Both characters must be hex digits, else the "%" is copied as it stands: "%41" gives "A",
      // while "%4x" and a "%" at the end stay unchanged.
      if (ec == std::errc() && end == first + 2) {
        out += static_cast<char>(value);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::optional<std::int64_t> read_deletion_date(std::string_view text) {
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (std::from_chars(text.data(), text.data() + 4, year).ec != std::errc() ||
      !two_digits(text, 5, month) || !two_digits(text, 8, day) || !two_digits(text, 11, hour) ||
      !two_digits(text, 14, minute) || !two_digits(text, 17, second)) {
    return std::nullopt;
  }
  const auto reading = [&](int dst) -> std::optional<std::int64_t> {
    // mktime rewrites the structure it is given, so each reading fills a fresh one.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = dst;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    if (dst < 0) return static_cast<std::int64_t>(t);
    // A reading counts only when it shows the same wall clock again.
    std::tm back{};
    ::localtime_r(&t, &back);
    // A flag that is wrong for the date shows up here: a summer 12:00 read as standard time comes
    // back as 13:00 and is dropped.
    if (back.tm_hour != hour || back.tm_min != minute || back.tm_mday != day) return std::nullopt;
    return static_cast<std::int64_t>(t);
  };
  std::optional<std::int64_t> best = reading(-1);
  // Where clocks go back from 03:00 to 02:00, 02:30 happens twice. The reading as standard time is
  // an hour later than the one as summer time, and it is kept. For an hour skipped in spring both
  // readings drop out, and the system's own choice stands.
  for (const int dst : {0, 1}) {
    if (auto t = reading(dst); t && (!best || *t > *best)) best = t;
  }
  return best;
}

FreedesktopTrash::FreedesktopTrash(Env env) : env_(std::move(env)) {}

// The folder must exist, since its device decides the trash. The home trash is tried first, then
// the disk's shared .Trash, then our own folder at its top; a failure of the first two just leads
// to the next.
BinResult<path> FreedesktopTrash::trash_for_folder(const path& folder) const {
  std::error_code ec;
  const path full = std::filesystem::absolute(folder, ec);
  if (ec) return std::unexpected(bin_error_of(ec.value()));
  struct stat st;
  if (::stat(full.c_str(), &st) != 0) return std::unexpected(last_bin_error());
  if (const auto home = home_trash(env_)) {
    std::filesystem::create_directories(home->parent_path(), ec);
    struct stat trash_st;
    // The home trash has to be made before its device can be compared. The devices must match
    // because a rename cannot cross file systems.
    if (make_trash_halves(*home) && ::stat(home->c_str(), &trash_st) == 0 &&
        trash_st.st_dev == st.st_dev) {
      return *home;
    }
  }
  const path top = top_folder(full, st.st_dev);
  const std::string uid = std::to_string(::getuid());
  struct stat shared;
  const path shared_trash = top / ".Trash";
  // lstat refuses a .Trash that is a link. The sticky bit keeps users of a shared folder from
  // renaming or removing each other's entries.
  if (::lstat(shared_trash.c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) &&
      (shared.st_mode & S_ISVTX) != 0 && make_trash_halves(shared_trash / uid)) {
    return shared_trash / uid;
  }
  const path own = top / (".Trash-" + uid);
  if (!make_trash_halves(own)) return std::unexpected(last_bin_error());
  return own;
}

// Handles the paths in order and stops at the first failure; those moved before it stay in the
// trash.
BinResult<void> FreedesktopTrash::move_to_bin(std::span<const path> paths) {
  for (const path& given : paths) {
    std::error_code ec;
    const path full = std::filesystem::absolute(given, ec).lexically_normal();
    if (ec) return std::unexpected(bin_error_of(ec.value()));
    struct stat st;
    // lstat looks at a link itself, which is what the rename will move, and reports a missing file
    // before any info file is made.
    if (::lstat(full.c_str(), &st) != 0) return std::unexpected(last_bin_error());
    auto trash = trash_for_folder(full.parent_path());
    if (!trash) return std::unexpected(trash.error());
    const auto home = home_trash(env_);
    // The home trash keeps the full path; a disk's own trash the path from
    // its top folder.
    std::string original = full.native();
    if (!home || *trash != *home) {
      // The top folder is one level above .Trash-<uid> but two above .Trash/<uid>. For
      // /mnt/usb/.Trash-1000, the file /mnt/usb/jobs/a is recorded as "jobs/a".
      const path top = trash->filename().native().starts_with(".Trash-")
                           ? trash->parent_path()
                           : trash->parent_path().parent_path();
      original = full.lexically_relative(top).native();
    }
    const std::string name = full.filename().native();
    std::string stored;
    int fd = -1;
    for (int k = 1; k < 100000 && fd < 0; ++k) {
      // Tries "plan", then "plan.2", "plan.3" and so on. O_EXCL makes creating the info file the
      // claim on the name, so two processes cannot both get it.
      stored = k == 1 ? name : name + "." + std::to_string(k);
      const path info = *trash / "info" / (stored + std::string(info_ending));
      fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd < 0) {
        if (errno != EEXIST) return std::unexpected(last_bin_error());
        continue;
      }
      struct stat taken;
      // files/ can hold a name that has no info file. The rename could replace that entry, so the
      // claim is given up and the next name tried.
      if (::lstat((*trash / "files" / stored).c_str(), &taken) == 0) {
        ::close(fd);
        ::unlink(info.c_str());
        fd = -1;
      }
    }
    if (fd < 0) return std::unexpected(bin_error_of(EEXIST));
    const path info = *trash / "info" / (stored + std::string(info_ending));
    const std::string text = "[Trash Info]\nPath=" + percent_encode_path(original) +
                             "\nDeletionDate=" + local_time_text(std::time(nullptr)) + "\n";
    const bool written = write_all(fd, text) && ::fsync(fd) == 0;
    // Kept because close may change errno.
    const int write_errno = errno;
    if (::close(fd) != 0 || !written) {
      ::unlink(info.c_str());
      return std::unexpected(bin_error_of(written ? errno : write_errno));
    }
    if (::rename(full.c_str(), (*trash / "files" / stored).c_str()) != 0) {
      const BinError failed = last_bin_error();
      ::unlink(info.c_str());
      return std::unexpected(failed);
    }
    fsync_folder(*trash / "files");
    fsync_folder(*trash / "info");
  }
  return {};
}

// An item matches by its full name or by the name without its last extension: for "Smith.job" both
// "Smith.job" and "Smith" are purged, however many there are. The result says whether an item
// matched.
BinResult<bool> FreedesktopTrash::find_and_purge(const path& given) {
  std::error_code ec;
  const path full = std::filesystem::absolute(given, ec);
  if (ec) return std::unexpected(bin_error_of(ec.value()));
  auto trash = trash_for_folder(full.parent_path());
  if (!trash) return std::unexpected(trash.error());
  auto items = list_items(*trash);
  if (!items) return std::unexpected(items.error());
  const std::string name = full.filename().native();
  const std::string stem = full.stem().native();
  bool found = false;
  for (const Item& item : *items) {
    if (item.name != name && item.name != stem) continue;
    found = true;
    std::filesystem::remove_all(*trash / "files" / item.stored, ec);
    std::filesystem::remove(*trash / "info" / (item.stored + std::string(info_ending)), ec);
  }
  return found;
}

BinResult<std::vector<path>> FreedesktopTrash::missing_since(std::span<const path> paths,
                                                             std::int64_t since) {
  // A set, so paths that share a trash have it listed once.
  std::set<path> trashes;
  for (const path& given : paths) {
    std::error_code ec;
    const path full = std::filesystem::absolute(given, ec);
    if (ec) return std::unexpected(bin_error_of(ec.value()));
    auto trash = trash_for_folder(full.parent_path());
    if (!trash) return std::unexpected(trash.error());
    trashes.insert(*trash);
  }
  std::set<std::string> recent;
  for (const path& trash : trashes) {
    auto items = list_items(trash);
    if (!items) return std::unexpected(items.error());
    for (const Item& item : *items) {
      // An item stamped up to two seconds before `since` still counts: with 1000, a stamp of 998
      // does and 997 does not.
      if (item.time && *item.time >= since - 2) recent.insert(item.name);
    }
  }
  std::vector<path> missing;
  for (const path& p : paths) {
    const std::string name = p.filename().native();
    // Paths come back as they were given and in their order. One without a last component cannot
    // be matched and counts as missing.
    if (name.empty() || !recent.contains(name)) missing.push_back(p);
  }
  return missing;
}

}  // namespace plyfold::app::os
