// Several desks saving one shared folder at once. `shop_desk desk` is one
// desk with its own last copy: it waits for a start file, runs seeded
// operations (its own settings keys and detail field, the shared quoting
// program, and adding, changing and deleting its own products "D<i>-<n>")
// with 0-5 ms between them and a reload every few, and logs one JSON line
// per operation. `shop_desk drive` seeds a shared folder, starts the desks,
// reads both files in a loop on a thread of its own (never meeting a torn
// or unparsable file), and checks at the end that no desk's saved change
// was lost: every owned key holds its owner's last saved value (absent when
// that was the default), the quoting program is one of the saved ones, each
// desk's products are its adds minus its deletes in their latest versions,
// the seeded keys no desk owns are unchanged, the only refusals are the two
// other-desks texts, and no temporary or lock file is left.
//
// With --dead-locks the driver also plays a desk that died holding the save
// lock: whenever no desk holds a file's lock, it plants one of its own
// there, stamped an hour ahead, half a minute back or now, which nobody
// ever lets go. The desks must break each one, all of them at about the
// same moment, without two of them ever being inside at once; the refusals
// may then also be the two stopped-desk texts. So that a run breaks many
// such locks, the desks watch locks on a steady clock that runs four times
// fast (a lock stands for 2.5 s before it is broken, not 10 s). Not faster:
// a desk stalled inside its lock for half the stale time may be judged
// stopped by the others, and at ten times that was 0.5 s, which a busy
// machine's scheduler now and then takes from a desk (two desks were then
// inside at once, and one's save was lost). And the
// desks save as over a slow share: one look in three at a lock's metadata
// answers up to 60 ms late (it tells what was there when it was asked), and
// one read in three of a shop file takes up to 40 ms more, so that a desk
// breaking a dead lock often does so after another desk broke it and took
// its own. A lock that a desk moved aside to break it and couldn't put back
// (it was another desk's live lock after all, and the name was taken
// meanwhile) is left beside the file, to be cleaned a minute later like a
// temporary file; the run counts those instead of failing on them.
//
// With --windows the desks are windows of the program on one computer
// with no shared folder: each keeps its own view of this computer's
// settings.json and products.json (as last saved or read) and saves only
// its one change onto what the file holds, under the files' save locks
// named after one desk identity. The same checks hold.
//
// With --one-image the desks are computers set up from one disk image:
// every desk has the same holder text (one desk identity, one computer
// name), and each runs in a process space of its own (a user and pid
// namespace), where its process id differs from the others' and names no
// process of theirs. A desk must never take another's live lock for its
// own dead one. Where the machine can't make such a space, the run is
// skipped (exit 77).
//
//   shop_desk drive <desks> <operations> [--no-lock] [--dead-locks] [--windows] [--one-image]
//   shop_desk desk <shared> <copy> <index> <operations> <seed> <start> <log> [--no-lock]
//       [--dead-locks] [--windows]
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/shop/products_file.hpp"
#include "app/shop/settings_file.hpp"
#include "app/shop/shop_saves.hpp"
#include "app/shop/shop_store.hpp"
#include "base/json_parse.hpp"
#include "base/json_value.hpp"
#include "job/settings.hpp"

extern char** environ;

namespace {

using namespace plyfold;
using namespace plyfold::app::store;
using namespace plyfold::app::shop;
namespace fs = std::filesystem;

// Two numbered settings and one detail field per desk (at most four).
constexpr job::SettingKey owned_keys[4][2] = {
    {job::SettingKey::door, job::SettingKey::wall},
    {job::SettingKey::roll, job::SettingKey::trim},
    {job::SettingKey::doorway, job::SettingKey::cut_step},
    {job::SettingKey::min_piece, job::SettingKey::gap_size},
};

std::string* detail_field(ShopDetails& d, int desk) {
  switch (desk) {
    case 0:
      return &d.shop_name;
    case 1:
      return &d.shop_phone;
    case 2:
      return &d.shop_address;
    default:
      return &d.shop_web;
  }
}

std::optional<std::string> bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string json_text(std::string_view s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}

// "D<i>-<n> v<m>": the product's identity is the part before " v".
std::string identity(const std::string& name) { return name.substr(0, name.find(" v")); }

std::uint64_t names_hash(const std::vector<job::Product>& list) {
  std::uint64_t h = 1469598103934665603ull;
  for (const job::Product& p : list) {
    for (const char c : p.name.value_or(""))
      h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    h = (h ^ 0xff) * 1099511628211ull;
  }
  return h;
}

// How fast the desks' lock-watching clock runs in a run with dead locks.
constexpr int dead_lock_clock_speed = 4;

// The real file system as a slow share would answer.
class SlowShare final : public app::os::FileOps {
 public:
  explicit SlowShare(std::uint64_t seed) : random_(seed) {}
  app::os::SysResult<app::os::OpenFile> create_new_file(
      const fs::path& path, std::optional<std::uint32_t> mode) override {
    return real_.create_new_file(path, mode);
  }
  app::os::SysResult<void> write_all_bytes(app::os::OpenFile file,
                                           std::string_view bytes) override {
    return real_.write_all_bytes(file, bytes);
  }
  app::os::SysResult<void> flush_file(app::os::OpenFile file) override {
    return real_.flush_file(file);
  }
  app::os::SysResult<void> close_file(app::os::OpenFile file) override {
    return real_.close_file(file);
  }
  app::os::SysResult<void> rename_over(const fs::path& from, const fs::path& to) override {
    return real_.rename_over(from, to);
  }
  app::os::SysResult<void> rename_new(const fs::path& from, const fs::path& to) override {
    return real_.rename_new(from, to);
  }
  void sleep_ms(std::uint32_t ms) override { real_.sleep_ms(ms); }
  app::os::SysResult<void> remove_file(const fs::path& path) override {
    return real_.remove_file(path);
  }
  bool file_exists(const fs::path& path) override { return real_.file_exists(path); }
  app::os::SysResult<void> hard_link(const fs::path& existing, const fs::path& link) override {
    return real_.hard_link(existing, link);
  }
  app::os::SysResult<std::string> read_all(const fs::path& path, std::uint64_t limit) override {
    auto read = real_.read_all(path, limit);
    if (path.extension() == ".json") late(40);
    return read;
  }
  app::os::SysResult<std::vector<app::os::FolderEntry>> list_folder(
      const fs::path& folder) override {
    return real_.list_folder(folder);
  }
  app::os::SysResult<app::os::FileInfo> file_info(const fs::path& path) override {
    auto info = real_.file_info(path);
    if (path.extension() == ".lock") late(60);
    return info;
  }
  app::os::SysResult<void> fsync_folder(const fs::path& folder) override {
    return real_.fsync_folder(folder);
  }

 private:
  // One time in three up to `most` ms late, else at once.
  void late(std::uint32_t most) {
    const std::uint64_t pick = random_() % (3 * (most + 1));
    if (pick <= most) std::this_thread::sleep_for(std::chrono::milliseconds(pick));
  }
  app::os::FileOps& real_ = app::os::real_file_ops();
  std::mt19937_64 random_;
};

struct Flags {
  bool lock = true;
  bool dead_locks = false;
  bool windows = false;
  bool one_image = false;
};

// The holder text of every desk of a run with --one-image.
constexpr std::string_view one_image_holder = "desk-7@vm";

// Runs `argv` in a process space of its own: a user and pid namespace in
// which the process starting it is the first, and `before` short-lived
// processes come before it, so that desks of one run have different ids.
// The exit status is the program's; 77 when no space can be made.
int in_own_space(int before, char** argv) {
  if (::unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) return 77;
  const pid_t first = ::fork();
  if (first < 0) return 2;
  if (first == 0) {
    for (int i = 0; i < before; ++i) {
      const pid_t gone = ::fork();
      if (gone == 0) ::_exit(0);
      if (gone > 0) ::waitpid(gone, nullptr, 0);
    }
    const pid_t program = ::fork();
    if (program == 0) {
      ::execv(argv[0], argv);
      ::_exit(2);
    }
    int status = 0;
    if (program < 0 || ::waitpid(program, &status, 0) != program) ::_exit(2);
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 2);
  }
  int status = 0;
  if (::waitpid(first, &status, 0) != first) return 2;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

// A refusal a run may meet: other desks (or windows) saving at the same
// moment, or a stopped desk's lock in a run with dead locks.
bool expected_refusal(const std::string& result, const Flags& flags) {
  const bool stopped_desk =
      result == stopped_desk_settings_text || result == stopped_desk_products_text;
  return result == other_desks_settings_text || result == other_desks_products_text ||
         (flags.dead_locks && stopped_desk) ||
         (flags.windows &&
          result.find("saved somewhere else at the same moment") != std::string::npos);
}

// One window of the program on this computer: its view of the shop's files.
struct WindowView {
  job::Settings settings;
  ShopDetails details;
  std::vector<job::Product> products;

  void read(const fs::path& folder) {
    settings = read_shop_settings(folder / "settings.json").settings;
    details = read_shop_details(folder / "settings.json");
    products = read_products_file(folder / "products.json").products;
  }
};

// The window's save of its one change: nothing when saved, else the
// refusal; the view takes what the file holds once saved.
template <class Saved>
std::optional<std::string> taken(Saved saved, auto take) {
  if (!saved) return std::move(saved.error());
  take(std::move(*saved));
  return std::nullopt;
}

int desk(const fs::path& shared, const fs::path& copy, int index, int operations,
         std::uint64_t seed, const fs::path& start, const fs::path& log_path, Flags flags) {
  std::ofstream log(log_path);
  std::mt19937_64 random(seed);
  while (!fs::exists(start)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Windows on one computer keep no store: they read this computer's files.
  ShopStore store = flags.windows ? ShopStore{} : open_shop_store(shared, copy);
  SlowShare slow(seed ^ 0x5105);
  SharedSave how;
  if (flags.dead_locks) how.ops = &slow;
  if (!flags.lock) how.lock.reset();
  if (how.lock) {
    how.lock->holder =
        flags.one_image ? std::string(one_image_holder) : "desk" + std::to_string(index);
  }
  if (how.lock && flags.dead_locks) {
    how.lock->clock = [] {
      return std::chrono::steady_clock::time_point(
          std::chrono::steady_clock::now().time_since_epoch() * dead_lock_clock_speed);
    };
  }
  LocalSave local;
  local.desk = "windowsdesk";
  if (!flags.lock) local.lock.reset();
  WindowView view;
  if (flags.windows) view.read(shared);
  const fs::path settings_file = shared / "settings.json";
  const fs::path products_file = shared / "products.json";
  int made = 0;
  int version = 0;
  for (int n = 0; n < operations; ++n) {
    if (n % 7 == 6) {
      if (flags.windows) {
        view.read(shared);
      } else {
        reload_shop_files(store);
      }
    }
    const job::Settings& settings_now = flags.windows ? view.settings : store.settings;
    const ShopDetails& details_now = flags.windows ? view.details : store.details;
    const std::vector<job::Product>& products_now = flags.windows ? view.products : store.products;
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
    std::string op;
    std::string value;
    std::optional<std::string> refusal;
    const std::uint64_t pick = random() % 10;
    if (pick < 3) {
      const job::SettingKey key = owned_keys[index][random() % 2];
      op = "setting " + std::string(job::setting_key_name(key));
      // Now and then the built-in value, which takes the key out.
      std::optional<job::SettingValue> v;
      if (random() % 5 == 0) {
        v = job::resolved_setting_value(job::default_settings, key);
        value = "";
      } else {
        const units::Length length = 16 * static_cast<units::Length>(1 + random() % 200);
        v = length;
        value = std::to_string(length);
      }
      const job::Settings next = set_shop_setting(settings_now, static_cast<std::uint8_t>(key), v);
      // What was stored: out of range and the default both unset it.
      const auto stored = job::numbered_setting_value(next, key);
      value = stored ? std::to_string(std::get<units::Length>(*stored)) : "";
      if (flags.windows) {
        refusal = taken(save_local_settings(settings_file, view.settings, next, local),
                        [&](job::Settings s) { view.settings = std::move(s); });
      } else {
        refusal = save_shop_settings(store, next, how);
      }
    } else if (pick < 5) {
      op = "detail";
      ShopDetails d = details_now;
      value = "d" + std::to_string(index) + "-" + std::to_string(n);
      *detail_field(d, index) = value;
      if (flags.windows) {
        refusal = taken(save_local_details(settings_file, view.details, d, local),
                        [&](ShopDetails saved) { view.details = std::move(saved); });
      } else {
        refusal = save_shop_details(store, d, how);
      }
    } else if (pick < 6) {
      op = "quoting";
      value = "Q" + std::to_string(index) + "-" + std::to_string(n);
      refusal = flags.windows ? set_quoting_program(settings_file, value, local)
                              : save_quoting_program(store, value, how);
    } else {
      // Own products: add one, or change or delete one already there.
      std::vector<std::size_t> own;
      const std::string prefix = "D" + std::to_string(index) + "-";
      for (std::size_t i = 0; i < products_now.size(); ++i) {
        if (products_now[i].name.value_or("").starts_with(prefix)) own.push_back(i);
      }
      std::vector<job::Product> edited = products_now;
      const std::uint64_t kind = own.empty() ? 0 : random() % 3;
      if (kind == 0) {
        op = "add";
        job::Product p;
        p.name = prefix + std::to_string(made++) + " v0";
        value = *p.name;
        edited.push_back(p);
      } else {
        const std::size_t at = own[random() % own.size()];
        if (kind == 1) {
          op = "change";
          edited[at].name = identity(*edited[at].name) + " v" + std::to_string(++version);
          value = *edited[at].name;
        } else {
          op = "delete";
          value = *edited[at].name;
          edited.erase(edited.begin() + static_cast<std::ptrdiff_t>(at));
        }
      }
      if (flags.windows) {
        refusal =
            taken(save_local_products(products_file, view.products, edited, local),
                  [&](LocalProductsSave saved) { view.products = std::move(saved.products); });
      } else {
        const ProductSave saved = save_products(store, edited, how);
        if (!saved) refusal = saved.error();
      }
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    log << "{\"op\": " << json_text(op) << ", \"value\": " << json_text(value)
        << ", \"result\": " << json_text(refusal.value_or("saved")) << ", \"time\": " << ms
        << ", \"hash\": " << names_hash(products_now) << "}\n";
    log.flush();
  }
  return 0;
}

struct Logged {
  std::string op;
  std::string value;
  std::string result;
};

std::vector<Logged> read_log(const fs::path& path) {
  std::vector<Logged> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const auto value = base::parse_json(line);
    if (!value) continue;
    const base::JsonObject* o = value->if_object();
    if (!o) continue;
    const auto text = [&](std::string_view key) {
      const base::JsonValue* v = base::json_find(*o, key);
      const std::string* s = v ? v->if_string() : nullptr;
      return s ? *s : std::string();
    };
    out.push_back({text("op"), text("value"), text("result")});
  }
  return out;
}

constexpr std::string_view seeded_settings =
    "{\n  \"shop_name\": \"Seed\",\n  \"trace_sheet_width\": 1200,\n"
    "  \"check_for_updates\": false,\n  \"seed_file_key\": \"kept\",\n"
    "  \"stair_steps\": 15\n}\n";
constexpr std::string_view seeded_products =
    "{\n  \"products\": [\n    {\n      \"name\": \"Seeded\",\n      \"extra\": \"kept\"\n"
    "    }\n  ],\n  \"other\": 1\n}\n";

// The dead desk of a run with --dead-locks: whenever a file's lock is
// free, it takes it and never lets it go.
class DeadDesk {
 public:
  explicit DeadDesk(const fs::path& shared) {
    locks_ = {lock_name(shared / "settings.json"), lock_name(shared / "products.json")};
  }
  void start() {
    thread_ = std::thread([this] { run(); });
  }
  // Stops planting and takes away a lock of its own still standing: a lock
  // left after that is a desk's, which the check of leftovers reports.
  void stop() {
    done_.store(true);
    thread_.join();
    for (const fs::path& lock : locks_) {
      const auto there = bytes_of(lock);
      if (there && lines_.contains(*there)) fs::remove(lock);
    }
  }
  int planted() const { return static_cast<int>(lines_.size()); }

 private:
  void run() {
    std::mt19937_64 random(static_cast<std::uint64_t>(::getpid()));
    while (!done_.load()) {
      for (const fs::path& lock : locks_) {
        const int fd = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) continue;  // held: by a desk, or still by this one
        std::string line =
            "deaddesk " + std::to_string(::getpid()) + " " + std::to_string(random()) + " 0\n";
        (void)::write(fd, line.data(), line.size());
        // Its time says nothing: an hour ahead, half a minute back, or now.
        const std::int64_t shift[] = {3600, -30, 0};
        struct timespec times[2];
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec += shift[random() % 3];
        times[1] = times[0];
        (void)::futimens(fd, times);
        ::close(fd);
        lines_.insert(std::move(line));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::vector<fs::path> locks_;
  std::set<std::string> lines_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

int drive(int desks, int operations, Flags flags) {
  const bool lock = flags.lock;
  if (desks < 1 || desks > 4) return 2;
  std::string pattern = (fs::temp_directory_path() / "shop-desk-XXXXXX").native();
  if (::mkdtemp(pattern.data()) == nullptr) return 2;
  const fs::path root = pattern;
  const fs::path shared = root / "shared";
  fs::create_directory(shared);
  std::ofstream(shared / "settings.json") << seeded_settings;
  std::ofstream(shared / "products.json") << seeded_products;
  const fs::path start = root / "start";
  const std::string self = fs::read_symlink("/proc/self/exe").native();
  const std::uint64_t seed =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::printf("shop_desk %d %s x %d operations, seed %llu%s%s\n", desks,
              flags.windows     ? "windows on one computer"
              : flags.one_image ? "desks of one disk image, each in its own process space"
                                : "desks",
              operations, static_cast<unsigned long long>(seed), lock ? "" : ", without the lock",
              flags.dead_locks ? ", with dead desks' locks" : "");
  std::fflush(stdout);

  if (flags.one_image) {
    std::vector<std::string> args = {self, "space", "0", self, "probe"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    int status = 0;
    if (::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0 ||
        ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::printf("skipped: this machine can't give a desk a process space of its own\n");
      fs::remove_all(root);
      return 77;
    }
  }
  std::vector<pid_t> pids;
  for (int i = 0; i < desks; ++i) {
    std::vector<std::string> args = {self,
                                     "desk",
                                     shared.native(),
                                     (root / ("copy" + std::to_string(i))).native(),
                                     std::to_string(i),
                                     std::to_string(operations),
                                     std::to_string(seed + static_cast<std::uint64_t>(i)),
                                     start.native(),
                                     (root / ("log" + std::to_string(i))).native()};
    if (!lock) args.push_back("--no-lock");
    if (flags.dead_locks) args.push_back("--dead-locks");
    if (flags.windows) args.push_back("--windows");
    if (flags.one_image) {
      args.push_back("--one-image");
      args.insert(args.begin() + 1, {"space", std::to_string(i), self});
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return 2;
    pids.push_back(pid);
  }
  std::atomic<bool> done{false};
  std::atomic<int> torn{0};
  std::thread reader([&] {
    while (!done.load()) {
      const auto s = bytes_of(shared / "settings.json");
      const auto p = bytes_of(shared / "products.json");
      if (!s || !parse_shop_settings_text(*s)) torn.fetch_add(1);
      if (!p || !parse_products_text(*p)) torn.fetch_add(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  DeadDesk dead(shared);
  if (flags.dead_locks) dead.start();
  std::ofstream(start) << "go";
  bool ended_well = true;
  for (const pid_t pid : pids) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ended_well = false;
  }
  done.store(true);
  reader.join();
  if (flags.dead_locks) dead.stop();

  std::vector<std::string> problems;
  if (!ended_well) problems.push_back("a desk didn't end well");
  if (torn.load() != 0) problems.push_back(std::to_string(torn.load()) + " torn reads");
  const ShopSettingsBundle end =
      parse_shop_settings_text(bytes_of(shared / "settings.json").value_or(""))
          .value_or(ShopSettingsBundle{});
  const auto end_products = parse_products_text(bytes_of(shared / "products.json").value_or(""))
                                .value_or(std::vector<job::Product>{});
  std::set<std::string> quoting{""};
  int lost = 0;
  int saved = 0;
  int refused = 0;
  int refused_stopped = 0;
  for (int i = 0; i < desks; ++i) {
    const std::vector<Logged> log = read_log(root / ("log" + std::to_string(i)));
    std::map<std::string, std::string> last_setting;
    std::optional<std::string> last_detail;
    std::map<std::string, std::string> products;  // identity -> latest name
    for (const Logged& l : log) {
      if (l.result != "saved") {
        ++refused;
        if (l.result == stopped_desk_settings_text || l.result == stopped_desk_products_text) {
          ++refused_stopped;
        }
        if (!expected_refusal(l.result, flags)) {
          problems.push_back("desk " + std::to_string(i) + " refused: " + l.result);
        }
        continue;
      }
      ++saved;
      if (l.op.starts_with("setting ")) last_setting[l.op.substr(8)] = l.value;
      if (l.op == "detail") last_detail = l.value;
      if (l.op == "quoting") quoting.insert(l.value);
      if (l.op == "add" || l.op == "change") products[identity(l.value)] = l.value;
      if (l.op == "delete") products.erase(identity(l.value));
    }
    for (const auto& [key, value] : last_setting) {
      std::optional<job::SettingKey> k;
      for (std::uint8_t n = 0; n < job::setting_key_count; ++n) {
        if (job::setting_key_name(*job::setting_key_from_number(n)) == key) {
          k = job::setting_key_from_number(n);
        }
      }
      const auto now = job::numbered_setting_value(end.settings, *k);
      const std::string held = now ? std::to_string(std::get<units::Length>(*now)) : "";
      if (held != value) {
        ++lost;
        problems.push_back("desk " + std::to_string(i) + " lost " + key + " = " + value +
                           " (the file holds " + held + ")");
      }
    }
    ShopDetails end_details = end.details;
    if (last_detail && *detail_field(end_details, i) != *last_detail) {
      ++lost;
      problems.push_back("desk " + std::to_string(i) + " lost its detail " + *last_detail);
    }
    std::map<std::string, std::string> found;
    const std::string prefix = "D" + std::to_string(i) + "-";
    for (const job::Product& p : end_products) {
      const std::string name = p.name.value_or("");
      if (name.starts_with(prefix)) found[identity(name)] = name;
    }
    if (found != products) {
      ++lost;
      problems.push_back("desk " + std::to_string(i) + "'s products aren't its saved ones");
    }
  }
  if (!quoting.contains(end.quoting_program.value_or(""))) {
    problems.push_back("the quoting program was never saved");
  }
  const std::string settings_text = bytes_of(shared / "settings.json").value_or("");
  for (const std::string_view kept : {"\"trace_sheet_width\": 1200", "\"check_for_updates\": false",
                                      "\"seed_file_key\": \"kept\"", "\"stair_steps\": 15"}) {
    if (settings_text.find(kept) == std::string::npos) {
      problems.push_back("settings.json lost " + std::string(kept));
    }
  }
  const std::string products_text = bytes_of(shared / "products.json").value_or("");
  if (products_text.find("\"extra\": \"kept\"") == std::string::npos ||
      products_text.find("\"other\": 1") == std::string::npos) {
    problems.push_back("products.json lost a seeded key");
  }
  int set_aside = 0;
  for (const auto& e : fs::directory_iterator(shared)) {
    const std::string name = e.path().filename().native();
    const bool lock_aside = name.find(".json.lock.") != std::string::npos;
    if (flags.dead_locks && lock_aside && name.ends_with(".saving")) {
      ++set_aside;
    } else if (name.ends_with(".saving") || name.ends_with(".lock")) {
      problems.push_back("left over: " + name);
    }
    if (name.ends_with(".bak")) {
      const auto bak = bytes_of(e.path()).value_or("");
      const bool reads = name.starts_with("settings") ? parse_shop_settings_text(bak).has_value()
                                                      : parse_products_text(bak).has_value();
      if (!reads) problems.push_back(name + " doesn't parse");
    }
  }
  std::printf("%d saved, %d refused (%d as a stopped desk's)", saved, refused, refused_stopped);
  if (flags.dead_locks) {
    std::printf(", %d dead desks' locks planted, %d locks left aside", dead.planted(), set_aside);
  }
  std::printf("\n");
  for (const std::string& p : problems) std::printf("%s\n", p.c_str());
  if (!lock) {
    // The run without the lock only reports what it finds.
    std::printf("without the lock: %d lost changes found\n", lost);
    fs::remove_all(root);
    return 0;
  }
  if (problems.empty()) {
    std::printf("ok\n");
    fs::remove_all(root);
    return 0;
  }
  std::printf("FAIL (folder kept: %s)\n", root.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Flags flags;
  std::erase_if(args, [&](const std::string& a) {
    if (a == "--no-lock") {
      flags.lock = false;
      return true;
    }
    if (a == "--dead-locks") {
      flags.dead_locks = true;
      return true;
    }
    if (a == "--windows") {
      flags.windows = true;
      return true;
    }
    if (a == "--one-image") {
      flags.one_image = true;
      return true;
    }
    return false;
  });
  if (argc >= 4 && std::string_view(argv[1]) == "space") {
    return in_own_space(std::stoi(argv[2]), argv + 3);
  }
  if (args.size() == 1 && args[0] == "probe") return 0;
  if (args.size() == 3 && args[0] == "drive") {
    return drive(std::stoi(args[1]), std::stoi(args[2]), flags);
  }
  if (args.size() == 8 && args[0] == "desk") {
    return desk(args[1], args[2], std::stoi(args[3]), std::stoi(args[4]), std::stoull(args[5]),
                args[6], args[7], flags);
  }
  std::fprintf(stderr,
               "usage: shop_desk drive <desks> <operations> [--no-lock] [--dead-locks] [--windows] "
               "[--one-image]\n"
               "       shop_desk desk <shared> <copy> <index> <operations> <seed> <start> <log> "
               "[--no-lock] [--dead-locks] [--windows] [--one-image]\n");
  return 2;
}
