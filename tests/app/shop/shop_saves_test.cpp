#include "app/shop/shop_saves.hpp"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/os/bounded_check.hpp"
#include "app/os/faulty_file_ops.hpp"
#include "app/os/fork_alone.hpp"
#include "app/os/temp_folder.hpp"
#include "app/shop/products_file.hpp"
#include "app/shop/shop_file_io.hpp"
#include "app/store/files/desk_watch.hpp"
#include "faulty_shop_io.hpp"
#include "shop_values.hpp"

namespace plyfold::app::shop {
namespace {

using testing::named;
using testing::with;
using namespace std::chrono_literals;
using os::testing::backdate;
using os::testing::FaultyFileOps;
using os::testing::file_bytes;
using os::testing::Op;
using os::testing::Point;
using os::testing::put_file;
using os::testing::put_file_making_folders;
using os::testing::TempFolder;
using store::testing::DeskWatch;
using testing::FaultyShopIo;

std::int64_t wall_seconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Waits, at most 10 s, until `done` answers true.
template <class Done>
void wait_until(Done done) {
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (!done() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
}

bool any_temp_in(const std::filesystem::path& folder) {
  for (const std::string& n : os::testing::sorted_names(folder)) {
    if (n.ends_with(".saving")) return true;
  }
  return false;
}

constexpr std::string_view dead_desks_line = "desk-gone 4242 0123456789abcdef 1700000000\n";

// Two desks on one shared folder, each with its own store. Desk A's reads
// and writes go through wrappers the test can act through; B's are real.
class SharedSaves : public ::testing::Test {
 public:
  void SetUp() override {
    workers = os::bounded_workers_alive();
    // The real second: a loaded machine may take longer than the wrapper's 50 ms.
    io->set_deadline(1000ms);
    std::filesystem::create_directory(shared());
  }
  void TearDown() override { testing::wait_for_bounded_workers(workers); }
  std::filesystem::path shared() const { return t / "shared"; }
  std::filesystem::path settings_path() const { return shared() / "settings.json"; }
  std::filesystem::path products_path() const { return shared() / "products.json"; }
  ShopStore open() { return open_shop_store(shared(), std::nullopt, *io); }
  SharedSave a_way() {
    SharedSave how;
    how.io = io.get();
    how.ops = ops.get();
    how.lock = a_desk.lock("desk-a");
    return how;
  }
  std::filesystem::path settings_lock() const { return store::lock_name(settings_path()); }
  std::filesystem::path products_lock() const { return store::lock_name(products_path()); }
  ShopSettingsBundle file_settings() const {
    return parse_shop_settings_text(file_bytes(settings_path()).value_or(""))
        .value_or(ShopSettingsBundle{});
  }
  // Desks A and B (as "desk-b", watching through `b_desk`) both meet the
  // lock at the name and watch it for ten seconds; their saves are refused.
  void watch_the_dead_lock(ShopStore& a, ShopStore& b, DeskWatch& b_desk) {
    SCOPED_TRACE("both desks watch the dead lock");
    ShopDetails never = a.details;
    never.shop_web = "never";
    ASSERT_EQ(save_shop_details(a, never, a_way()), other_desks_settings_text);
    SharedSave watch = a_way();
    watch.lock = b_desk.lock("desk-b");
    ASSERT_EQ(save_shop_details(b, never, watch), other_desks_settings_text);
    a_desk.pass(10s);
    b_desk.pass(10s);
  }
  std::vector<job::Product> file_products() const {
    return parse_products_text(file_bytes(products_path()).value_or(""))
        .value_or(std::vector<job::Product>{});
  }

  TempFolder t;
  std::shared_ptr<FaultyShopIo> io = std::make_shared<FaultyShopIo>();
  std::shared_ptr<FaultyFileOps> ops = std::make_shared<FaultyFileOps>();
  DeskWatch a_desk;
  std::size_t workers = 0;
};

TEST_F(SharedSaves, TwoDesksDetailsAndDefaultsBothLand) {
  for (const bool a_first : {true, false}) {
    SCOPED_TRACE(a_first ? "A saves first" : "B saves first");
    put_file(settings_path(), R"({"shop_name": "Acme", "shop_phone": "555", "door": "3'0"})");
    ShopStore a = open();
    ShopStore b = open();
    ShopDetails phone = a.details;
    phone.shop_phone = "111";
    ShopDetails name = b.details;
    name.shop_name = "Bob's";
    const auto save_a = [&] { EXPECT_EQ(save_shop_details(a, phone, a_way()), std::nullopt); };
    const auto save_b = [&] { EXPECT_EQ(save_shop_details(b, name), std::nullopt); };
    if (a_first) {
      save_a();
      save_b();
    } else {
      save_b();
      save_a();
    }
    EXPECT_EQ(file_settings().details.shop_phone, "111");
    EXPECT_EQ(file_settings().details.shop_name, "Bob's");

    // The door default at one desk, the roll default at the other.
    const job::Settings door = with(a.settings, job::SettingKey::door, units::Length{600});
    const job::Settings roll = with(b.settings, job::SettingKey::roll, units::Length{2400});
    EXPECT_EQ(save_shop_settings(a, door, a_way()), std::nullopt);
    EXPECT_EQ(save_shop_settings(b, roll), std::nullopt);
    const job::Settings saved = file_settings().settings;
    EXPECT_EQ(job::numbered_setting_value(saved, job::SettingKey::door),
              job::SettingValue(units::Length{600}));
    EXPECT_EQ(job::numbered_setting_value(saved, job::SettingKey::roll),
              job::SettingValue(units::Length{2400}));
    EXPECT_EQ(b.settings, saved);  // the store holds both desks' changes
  }
}

TEST_F(SharedSaves, ASettingSetBackToItsDefaultLeavesTheFile) {
  put_file(settings_path(), R"({"door": "50'0"})");
  ShopStore a = open();
  ShopStore b = open();
  ASSERT_EQ(save_shop_settings(b, with(b.settings, job::SettingKey::door, units::Length{700})),
            std::nullopt);
  const job::Settings back = with(a.settings, job::SettingKey::door, job::default_settings.door);
  EXPECT_EQ(job::numbered_setting_value(back, job::SettingKey::door), std::nullopt);
  EXPECT_EQ(save_shop_settings(a, back, a_way()), std::nullopt);
  EXPECT_EQ(file_bytes(settings_path())->find("door"), std::string::npos);
}

TEST_F(SharedSaves, SetShopSettingStoresOnlyValuesInRangeAndNotTheDefault) {
  const job::Settings none;
  const std::uint8_t door = static_cast<std::uint8_t>(job::SettingKey::door);
  const std::uint8_t steps = static_cast<std::uint8_t>(job::SettingKey::stair_steps);
  EXPECT_EQ(job::numbered_setting_value(set_shop_setting(none, door, units::Length{600}),
                                        job::SettingKey::door),
            job::SettingValue(units::Length{600}));
  EXPECT_EQ(set_shop_setting(none, steps, std::uint32_t{13}), none);  // the built-in value
  EXPECT_EQ(set_shop_setting(none, door, true), none);                // the wrong kind
  EXPECT_EQ(set_shop_setting(none, 24, true), none);                  // no such setting
  const job::Settings set = set_shop_setting(none, door, units::Length{600});
  EXPECT_EQ(set_shop_setting(set, door, std::nullopt), none);
  EXPECT_EQ(resolve_shop_settings(set).door, 600);
  EXPECT_EQ(resolve_shop_settings(none), job::default_settings);
}

TEST_F(SharedSaves, QuotingProgramAndMissingFile) {
  put_file(settings_path(), R"({"shop_name": "Acme", "quoting_program": "Q"})");
  ShopStore a = open();
  EXPECT_EQ(save_quoting_program(a, std::string("   "), a_way()), std::nullopt);
  EXPECT_EQ(a.quoting_program, std::nullopt);
  EXPECT_EQ(file_settings().quoting_program, std::nullopt);
  EXPECT_EQ(file_settings().details.shop_name, "Acme");

  // Gone from the folder: written afresh from what the store holds.
  std::filesystem::remove(settings_path());
  EXPECT_EQ(save_quoting_program(a, std::string(" Quick "), a_way()), std::nullopt);
  EXPECT_EQ(file_settings().quoting_program, "Quick");
  EXPECT_EQ(file_settings().details.shop_name, "Acme");

  // A store that never held settings writes the defaults and the change.
  std::filesystem::remove(settings_path());
  ShopStore fresh = open();
  ShopDetails details;
  details.shop_web = "w";
  EXPECT_EQ(save_shop_details(fresh, details, a_way()), std::nullopt);
  EXPECT_EQ(file_settings().details, details);
  EXPECT_EQ(file_settings().settings, job::Settings{});
}

TEST_F(SharedSaves, ADeskRewritingBetweenEveryReadAndWriteWinsAfterFiveTries) {
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  ShopStore a = open();
  ShopStore b = open();
  int rewrites = 0;
  io->files.at(Point::after_read, [&](const std::filesystem::path& p) {
    if (p != settings_path()) return;
    ++rewrites;
    ShopDetails name = b.details;
    name.shop_name = "B" + std::to_string(rewrites);
    EXPECT_EQ(save_shop_details(b, name), std::nullopt);
  });
  ShopDetails phone = a.details;
  phone.shop_phone = "1";
  EXPECT_EQ(save_shop_details(a, phone, a_way()), other_desks_settings_text);
  EXPECT_EQ(rewrites, 5);
  EXPECT_EQ(file_settings().details.shop_name, "B5");
  EXPECT_EQ(file_settings().details.shop_phone, "");
  // A random pause before each try after the first.
  const std::vector<std::uint32_t> pauses = ops->sleeps();
  ASSERT_EQ(pauses.size(), 4u);
  for (const std::uint32_t ms : pauses) {
    EXPECT_GE(ms, shared_save_pause_min_ms);
    EXPECT_LE(ms, shared_save_pause_max_ms);
  }
}

TEST_F(SharedSaves, ADeskRewritingTheProductsBetweenEveryReadAndWriteWinsAfterFiveTries) {
  put_file(products_path(), R"({"products": [{"name": "A"}]})");
  ShopStore a = open();
  ShopStore b = open();
  int rewrites = 0;
  io->files.at(Point::after_read, [&](const std::filesystem::path& p) {
    if (p != products_path()) return;
    ++rewrites;
    EXPECT_TRUE(save_products(b, {named("B" + std::to_string(rewrites))}).has_value());
  });
  std::vector<job::Product> added = a.products;
  added.push_back(named("C"));
  EXPECT_EQ(save_products(a, added, a_way()),
            ProductSave(std::unexpected(std::string(other_desks_products_text))));
  EXPECT_EQ(rewrites, 5);
  EXPECT_EQ(file_products(), std::vector{named("B5")});
  EXPECT_EQ(a.products, std::vector{named("A")});
}

TEST_F(SharedSaves, ASaveStopsOnceItsTenSecondsAreSpent) {
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  ShopStore a = open();
  int rewrites = 0;
  io->files.at(Point::after_read, [&](const std::filesystem::path& p) {
    if (p != settings_path()) return;
    put_file(settings_path(), R"({"shop_name": "B)" + std::to_string(++rewrites) + "\"}");
  });
  SharedSave how = a_way();
  auto now = std::make_shared<std::chrono::steady_clock::time_point>();
  how.clock = [now] {
    const auto at = *now;
    *now += 4s;  // each try takes four seconds
    return at;
  };
  ShopDetails d = a.details;
  d.shop_phone = "1";
  EXPECT_EQ(save_shop_details(a, d, how),
            "Not saved: the shared folder can't be reached (" + shared().native() +
                "). Nothing was changed. Make the change again when it's back.");
  EXPECT_EQ(rewrites, 2);  // the third try never began
}

TEST_F(SharedSaves, AFileThatIsntAnObjectRefusesEverySaveAndStaysUntouched) {
  put_file(settings_path(), "[1, 2]");
  ShopStore a = open();
  const std::string note = shared_unreadable_note(settings_path());
  ShopDetails d;
  d.shop_name = "X";
  EXPECT_EQ(save_shop_details(a, d, a_way()), "Not saved. " + note);
  EXPECT_EQ(save_quoting_program(a, std::string("Q"), a_way()), "Not saved. " + note);
  EXPECT_EQ(
      save_shop_settings(a, with(a.settings, job::SettingKey::door, units::Length{600}), a_way()),
      "Not saved. " + note);
  EXPECT_EQ(a.settings_note, note);
  EXPECT_EQ(file_bytes(settings_path()), "[1, 2]");
  EXPECT_EQ(ops->calls(Op::create_new_file), 0);
}

// A change whose text can't be composed (not UTF-8) is refused with the
// couldn't-be-read words; the store's note and the file stay as they were.
TEST_F(SharedSaves, AChangeThatCantBeComposedIsRefusedAndTheFileKept) {
  const std::string text = R"({"shop_name": "Acme"})";
  put_file(settings_path(), text);
  ShopStore a = open();
  const std::string refusal = "Not saved. " + shared_unreadable_note(settings_path());
  ShopDetails d = a.details;
  d.shop_name = "\xff";
  EXPECT_EQ(save_shop_details(a, d, a_way()), refusal);
  EXPECT_EQ(save_quoting_program(a, std::string("\xff"), a_way()), refusal);
  EXPECT_EQ(a.settings_note, std::nullopt);
  EXPECT_EQ(a.details.shop_name, "Acme");
  EXPECT_EQ(file_bytes(settings_path()), text);
  EXPECT_EQ(ops->calls(Op::create_new_file), 0);
}

TEST_F(SharedSaves, ANegativeLengthIsLeftOutAndAMergeThatDoesntReadBackIsRefused) {
  put_file(settings_path(), "{}");
  ShopStore a = open();
  job::Settings odd;
  job::set_numbered_setting(odd, job::SettingKey::door, units::Length{-5});
  odd = with(odd, job::SettingKey::roll, units::Length{2400});
  EXPECT_EQ(save_shop_settings(a, odd, a_way()), std::nullopt);
  EXPECT_EQ(job::numbered_setting_value(file_settings().settings, job::SettingKey::door),
            std::nullopt);
  EXPECT_EQ(job::numbered_setting_value(file_settings().settings, job::SettingKey::roll),
            job::SettingValue(units::Length{2400}));

  const std::string before = *file_bytes(settings_path());
  SharedSave how = a_way();
  how.after_merge = [](base::JsonObject& o) { o.push_back({"door", base::JsonValue(true)}); };
  EXPECT_EQ(save_shop_settings(a, with(a.settings, job::SettingKey::wall, units::Length{80}), how),
            settings_read_back_refusal);
  EXPECT_EQ(file_bytes(settings_path()), before);
}

TEST_F(SharedSaves, InterleavingsAtTheWritersNamedPoints) {
  const auto phone_and_name = [&](ShopStore& a, ShopStore& b) {
    ShopDetails phone = a.details;
    phone.shop_phone = "111";
    ShopDetails name = b.details;
    name.shop_name = "Bob's";
    return std::pair{phone, name};
  };
  {
    SCOPED_TRACE("B saves a whole change at A's after_read");
    put_file(settings_path(), R"({"shop_name": "Acme"})");
    ShopStore a = open();
    ShopStore b = open();
    auto [phone, name] = phone_and_name(a, b);
    bool once = false;
    io->files.at(Point::after_read, [&](const std::filesystem::path&) {
      if (std::exchange(once, true)) return;
      EXPECT_EQ(save_shop_details(b, name), std::nullopt);
    });
    EXPECT_EQ(save_shop_details(a, phone, a_way()), std::nullopt);
    EXPECT_EQ(file_settings().details.shop_name, "Bob's");
    EXPECT_EQ(file_settings().details.shop_phone, "111");
    io->files.clear();
  }
  {
    SCOPED_TRACE("B saves at A's after_last_check: it meets A's lock, then starts over");
    put_file(settings_path(), R"({"shop_name": "Acme"})");
    ShopStore a = open();
    ShopStore b = open();
    auto [phone, name] = phone_and_name(a, b);
    std::thread desk_b;
    std::optional<std::string> b_result = "not run";
    bool once = false;
    ops->at(Point::after_last_check, [&](const std::filesystem::path& p) {
      if (p != settings_path() || std::exchange(once, true)) return;
      EXPECT_TRUE(std::filesystem::exists(store::lock_name(settings_path())));
      desk_b = std::thread([&] { b_result = save_shop_details(b, name); });
      // B reads the old text and makes its temporary file while A still
      // holds the lock.
      const auto until = std::chrono::steady_clock::now() + 10s;
      while (std::chrono::steady_clock::now() < until) {
        int temps = 0;
        for (const auto& n : os::testing::sorted_names(shared())) {
          if (n.ends_with(".saving")) ++temps;
        }
        if (temps >= 2) break;
        std::this_thread::sleep_for(1ms);
      }
    });
    EXPECT_EQ(save_shop_details(a, phone, a_way()), std::nullopt);
    desk_b.join();
    EXPECT_EQ(b_result, std::nullopt);
    EXPECT_EQ(file_settings().details.shop_name, "Bob's");
    EXPECT_EQ(file_settings().details.shop_phone, "111");
    EXPECT_FALSE(std::filesystem::exists(store::lock_name(settings_path())));
    ops->clear();
  }
  {
    SCOPED_TRACE("B makes the missing file at A's after_read");
    std::filesystem::remove(settings_path());
    ShopStore a = open();
    ShopStore b = open();
    auto [phone, name] = phone_and_name(a, b);
    bool once = false;
    io->files.at(Point::after_read, [&](const std::filesystem::path&) {
      if (std::exchange(once, true)) return;
      EXPECT_EQ(save_shop_details(b, name), std::nullopt);
    });
    EXPECT_EQ(save_shop_details(a, phone, a_way()), std::nullopt);
    EXPECT_EQ(file_settings().details.shop_name, "Bob's");
    EXPECT_EQ(file_settings().details.shop_phone, "111");
    io->files.clear();
  }
  {
    // A file read a moment ago in this save and gone now is a share that
    // isn't answering as it did: nothing is written anew.
    SCOPED_TRACE("the file vanishes at A's after_read");
    put_file(settings_path(), R"({"shop_name": "Acme"})");
    ShopStore a = open();
    auto [phone, name] = phone_and_name(a, a);
    bool once = false;
    io->files.at(Point::after_read, [&](const std::filesystem::path&) {
      if (!std::exchange(once, true)) std::filesystem::remove(settings_path());
    });
    EXPECT_EQ(save_shop_details(a, phone, a_way()), unreachable_refusal_text(shared()));
    EXPECT_EQ(a.message, unreachable_note(a));
    EXPECT_FALSE(std::filesystem::exists(settings_path()));
    EXPECT_EQ(a.details.shop_phone, "");
    io->files.clear();
  }
  {
    SCOPED_TRACE("the folder renamed away at A's before_rename");
    put_file(settings_path(), R"({"shop_name": "Acme"})");
    ShopStore a = open();
    auto [phone, name] = phone_and_name(a, a);
    ops->at(Point::before_rename, [&](const std::filesystem::path& p) {
      if (p == settings_path()) std::filesystem::rename(shared(), t / "moved");
    });
    EXPECT_EQ(save_shop_details(a, phone, a_way()),
              "Not saved: the shared folder can't be reached (" + shared().native() +
                  "). Nothing was changed. Make the change again when it's back.");
    EXPECT_EQ(a.message, unreachable_note(a));
    EXPECT_EQ(file_bytes(t / "moved" / "settings.json"), R"({"shop_name": "Acme"})");
    ops->clear();
    std::filesystem::rename(t / "moved", shared());
  }
}

TEST_F(SharedSaves, AFreshLockIsWaitedForAndAStaleOneBroken) {
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  ShopStore a = open();
  ShopDetails d = a.details;

  // A fresh lock: waited for in 20 ms steps until its desk lets it go.
  put_file(settings_lock(), "desk-b 1 00000000000000b1 0\n");
  ops->before(Op::sleep_ms, 3, [&] { std::filesystem::remove(settings_lock()); });
  d.shop_phone = "2";
  EXPECT_EQ(save_shop_details(a, d, a_way()), std::nullopt);
  EXPECT_EQ(ops->sleeps(), (std::vector<std::uint32_t>{20, 20, 20}));
  EXPECT_EQ(file_settings().details.shop_phone, "2");

  // Held past the wait: the try counts as changed, and after five the
  // other-desks refusal; the file is untouched.
  ops->clear();
  put_file(settings_lock(), "desk-b 1 00000000000000b2 0\n");
  d.shop_phone = "3";
  EXPECT_EQ(save_shop_details(a, d, a_way()), other_desks_settings_text);
  EXPECT_EQ(file_settings().details.shop_phone, "2");

  // The same lock, broken once this desk has seen it unchanged for ten
  // seconds (a desk killed while it held it).
  a_desk.pass(10s);
  EXPECT_EQ(save_shop_details(a, d, a_way()), std::nullopt);
  EXPECT_EQ(file_settings().details.shop_phone, "3");
  EXPECT_FALSE(std::filesystem::exists(settings_lock()));
  EXPECT_FALSE(any_temp_in(shared()));
}

// Desk A's clock runs 11 s ahead of the file server's while desk B holds
// the lock across a slow read (B's read of settings.json inside the lock
// takes 100 ms): A waits for B, is never inside with it, and both changes
// end up in the file.
TEST_F(SharedSaves, ADeskWhoseClockRunsAheadNeverBreaksALiveLock) {
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  ShopStore a = open();
  ShopStore b = open();
  ShopDetails phone = a.details;
  phone.shop_phone = "111";
  ShopDetails name = b.details;
  name.shop_name = "Bob's";

  auto a_ops = std::make_shared<FaultyFileOps>();
  a_ops->sleep_for_real(true);  // A really waits for B
  SharedSave a_how = a_way();
  a_how.ops = a_ops.get();
  a_how.lock->now = [] { return wall_seconds() + 11; };
  std::atomic<int> a_checks{0};
  std::atomic<bool> b_inside{false};
  std::atomic<bool> together{false};
  a_ops->at(Point::before_check, [&](const std::filesystem::path& p) {
    if (p != settings_path()) return;
    // A's second check of the file is the one inside the lock.
    if (a_checks.fetch_add(1) >= 1 && b_inside.load()) together = true;
  });

  DeskWatch b_desk;
  SharedSave b_how = a_way();
  b_how.lock = b_desk.lock("desk-b");
  int b_reads = 0;
  std::thread desk_a;
  std::optional<std::string> a_result = "not run";
  ops->at(Point::after_read, [&](const std::filesystem::path& p) {
    if (p != settings_path() || ++b_reads != 2) return;  // B's check inside its lock
    b_inside = true;
    desk_a = std::thread([&] { a_result = save_shop_details(a, phone, a_how); });
    // A has made its temporary file and checked it: it meets B's lock next.
    wait_until([&] { return a_checks.load() >= 1; });
    std::this_thread::sleep_for(100ms);
  });
  ops->at(Point::after_rename, [&](const std::filesystem::path& p) {
    if (p == settings_path()) b_inside = false;
  });
  EXPECT_EQ(save_shop_details(b, name, b_how), std::nullopt);
  if (desk_a.joinable()) desk_a.join();
  EXPECT_EQ(a_result, std::nullopt);
  EXPECT_FALSE(together.load()) << "A was inside the lock with B";
  EXPECT_EQ(file_settings().details.shop_name, "Bob's");
  EXPECT_EQ(file_settings().details.shop_phone, "111");
  EXPECT_FALSE(std::filesystem::exists(settings_lock()));
}

// A dead desk's lock whose time lies an hour ahead: broken once this desk
// has seen it unchanged for ten seconds of its own clock.
TEST_F(SharedSaves, ADeadDesksLockStampedAheadIsBrokenAfterTenSecondsUnchanged) {
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  ShopStore a = open();
  put_file(settings_lock(), dead_desks_line);
  backdate(settings_lock(), -3600);
  ShopDetails d = a.details;
  d.shop_phone = "1";
  EXPECT_EQ(save_shop_details(a, d, a_way()), other_desks_settings_text);
  a_desk.pass(9s);
  EXPECT_EQ(save_shop_details(a, d, a_way()), stopped_desk_settings_text);
  EXPECT_EQ(file_bytes(settings_lock()), dead_desks_line);
  a_desk.pass(1s);
  EXPECT_EQ(save_shop_details(a, d, a_way()), std::nullopt);
  EXPECT_EQ(file_settings().details.shop_phone, "1");
  EXPECT_FALSE(std::filesystem::exists(settings_lock()));
  EXPECT_FALSE(any_temp_in(shared()));
}

// A lock last written 30 s ago is not broken at first sight: its ten
// seconds start when this desk first sees it.
TEST_F(SharedSaves, ALockStampedInThePastIsNotBrokenBeforeThisDeskWatchedItForTenSeconds) {
  const std::string text = R"({"shop_name": "Acme"})";
  put_file(settings_path(), text);
  ShopStore a = open();
  put_file(settings_lock(), dead_desks_line);
  backdate(settings_lock(), 30);
  ShopDetails d = a.details;
  d.shop_phone = "1";
  EXPECT_EQ(save_shop_details(a, d, a_way()), other_desks_settings_text);
  a_desk.pass(9900ms);
  EXPECT_EQ(save_shop_details(a, d, a_way()), stopped_desk_settings_text);
  EXPECT_EQ(file_bytes(settings_path()), text);
  EXPECT_EQ(file_bytes(settings_lock()), dead_desks_line);
  a_desk.pass(100ms);
  EXPECT_EQ(save_shop_details(a, d, a_way()), std::nullopt);
  EXPECT_EQ(file_settings().details.shop_phone, "1");
}

// Two desks have both watched a dead desk's lock for ten seconds. A breaks
// it and takes its own; B's look at the lock answers 50 ms late, after A
// took its own, and A's reads inside the lock take 100 ms. B moves A's lock
// aside, finds it isn't the lock it judged and puts it back: both changes
// are kept, and both desks are told the truth.
TEST_F(SharedSaves, TwoDesksBreakingOneStaleLockBothKeepTheirChanges) {
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  put_file(settings_lock(), dead_desks_line);
  backdate(settings_lock(), 11);
  ShopStore a = open();
  ShopStore b = open();
  ShopDetails phone = a.details;
  phone.shop_phone = "111";
  ShopDetails name = b.details;
  name.shop_name = "Bob's";
  DeskWatch b_desk;
  watch_the_dead_lock(a, b, b_desk);
  if (HasFatalFailure()) return;
  auto a_ops = std::make_shared<FaultyFileOps>();
  a_ops->sleep_for_real(true);
  SharedSave a_how = a_way();
  a_how.ops = a_ops.get();
  auto b_ops = std::make_shared<FaultyFileOps>();
  b_ops->sleep_for_real(true);
  SharedSave b_how = a_way();
  b_how.ops = b_ops.get();
  b_how.lock = b_desk.lock("desk-b");

  std::atomic<bool> a_inside{false};
  int a_checks = 0;
  a_ops->at(Point::after_read, [&](const std::filesystem::path& p) {
    if (p != settings_path() || ++a_checks != 2) return;  // A's check inside its lock
    a_inside = true;
    std::this_thread::sleep_for(100ms);
  });
  std::thread desk_a;
  std::optional<std::string> a_result = "not run";
  bool once = false;
  b_ops->at(Point::after_info, [&](const std::filesystem::path& p) {
    if (p != settings_lock() || std::exchange(once, true)) return;
    // B has looked at the dead lock; its answer comes back only after A
    // broke it and took its own.
    desk_a = std::thread([&] { a_result = save_shop_details(a, phone, a_how); });
    wait_until([&] { return a_inside.load(); });
    std::this_thread::sleep_for(50ms);
  });
  EXPECT_EQ(save_shop_details(b, name, b_how), std::nullopt);
  if (desk_a.joinable()) desk_a.join();
  EXPECT_EQ(a_result, std::nullopt);
  EXPECT_EQ(file_settings().details.shop_name, "Bob's");
  EXPECT_EQ(file_settings().details.shop_phone, "111");
  EXPECT_EQ(file_settings().details.shop_web, "");
  // A's lock linked aside and left at its name, then B's own let go after
  // each of its two tries, the same way; no lock's name was ever moved.
  EXPECT_EQ(b_ops->calls(Op::hard_link), 3);
  EXPECT_EQ(b_ops->calls(Op::rename_new), 0);
  EXPECT_FALSE(std::filesystem::exists(settings_lock()));
  EXPECT_FALSE(any_temp_in(shared()));
}

// A lock that has stood unchanged for more than three seconds refuses a
// save at once, without waiting or trying again, in its own words; a lock
// that keeps changing (desks saving) keeps the other-desks words.
TEST_F(SharedSaves, AStoppedDesksLockIsSaidAsSuch) {
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  put_file(products_path(), R"({"products": [{"name": "A"}]})");
  ShopStore a = open();
  std::vector<job::Product> added = a.products;
  added.push_back(named("B"));
  ShopDetails d = a.details;
  d.shop_phone = "1";
  put_file(settings_lock(), dead_desks_line);
  put_file(products_lock(), dead_desks_line);
  EXPECT_EQ(save_products(a, added, a_way()),
            ProductSave(std::unexpected(std::string(other_desks_products_text))));
  EXPECT_EQ(save_shop_details(a, d, a_way()), other_desks_settings_text);

  a_desk.pass(3500ms);
  const std::size_t slept = ops->sleeps().size();
  const int reads = io->files.calls(Op::read_all);
  EXPECT_EQ(save_products(a, added, a_way()),
            ProductSave(std::unexpected(std::string(stopped_desk_products_text))));
  EXPECT_EQ(save_shop_details(a, d, a_way()), stopped_desk_settings_text);
  EXPECT_EQ(ops->sleeps().size(), slept);
  EXPECT_EQ(io->files.calls(Op::read_all), reads + 2);  // one try each

  // Another lock at the name: watched afresh.
  std::filesystem::remove(settings_lock());
  put_file(settings_lock(), "desk-b 1 00000000000000b1 0\n");
  EXPECT_EQ(save_shop_details(a, d, a_way()), other_desks_settings_text);
  a_desk.pass(3500ms);
  EXPECT_EQ(save_shop_details(a, d, a_way()), stopped_desk_settings_text);
  EXPECT_EQ(a.details.shop_phone, "");
  EXPECT_EQ(a.products.size(), 1u);
}

TEST_F(SharedSaves, ADeskKilledHoldingTheLockLeavesTheOldFileAndALockTheOthersBreak) {
  const std::string old_text = R"({"shop_name": "Acme"})";
  put_file(settings_path(), old_text);
  // Forked here, so the child saves into this test's folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        ShopStore a = open();
        ops->at(Point::after_last_check, [this](const std::filesystem::path& p) {
          if (p == settings_path()) ::raise(SIGKILL);
        });
        ShopDetails d = a.details;
        d.shop_phone = "1";
        (void)save_shop_details(a, d, a_way());
      },
      ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(file_bytes(settings_path()), old_text);
  ASSERT_TRUE(std::filesystem::exists(settings_lock()));

  // Another desk watches the lock: stopped after 3 s, broken after 10 s.
  ShopStore b = open();
  DeskWatch b_desk;
  SharedSave b_how = a_way();
  b_how.lock = b_desk.lock("desk-b");
  ShopDetails d = b.details;
  d.shop_web = "w";
  EXPECT_EQ(save_shop_details(b, d, b_how), other_desks_settings_text);
  b_desk.pass(4s);
  EXPECT_EQ(save_shop_details(b, d, b_how), stopped_desk_settings_text);
  const std::string lock_left = *file_bytes(settings_lock());

  // The killed desk itself, started again: its own lock of a process that
  // no longer runs is broken at first sight.
  ShopStore a = open();
  ShopDetails mine = a.details;
  mine.shop_phone = "2";
  EXPECT_EQ(save_shop_details(a, mine, a_way()), std::nullopt);
  EXPECT_EQ(file_settings().details.shop_phone, "2");
  EXPECT_FALSE(std::filesystem::exists(settings_lock()));

  put_file(settings_lock(), lock_left);
  b_desk.pass(10s);
  EXPECT_EQ(save_shop_details(b, d, b_how), other_desks_settings_text);  // a new lock to watch
  b_desk.pass(10s);
  EXPECT_EQ(save_shop_details(b, d, b_how), std::nullopt);
  EXPECT_EQ(file_settings().details.shop_web, "w");
  EXPECT_FALSE(std::filesystem::exists(settings_lock()));
}

// A save whose read of the shared file fails writes nothing: a busy or
// refused file is named with its reason and hint and clears the store's
// message; a folder that can't be reached gives that refusal and message.
TEST_F(SharedSaves, AFailedReadRefusesBothSavers) {
  struct Row {
    const char* name;
    std::function<void(FaultyShopIo&)> fault;
    std::string reason;  // empty: the folder can't be reached
    std::string hint;
  };
  const auto fail_reads = [](int error) {
    return [error](FaultyShopIo& io) {
      io.files.fail_from(Op::read_all, io.files.calls(Op::read_all) + 1, error);
    };
  };
  const Row rows[] = {
      {"held by another program", fail_reads(EIO), "another program has the file open",
       "It may be a virus scanner, a sync tool or another desk. Wait a moment, then try again."},
      {"not allowed", fail_reads(EACCES), "this computer isn't allowed to open the file",
       "Check you can change files in that folder, then try again."},
      {"the folder can't be reached",
       [](FaultyShopIo& io) {
         io.answer_is_dir([](const std::filesystem::path&) { return false; });
       },
       "", ""},
  };
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  put_file(products_path(), R"({"products": [{"name": "A"}]})");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    io->files.clear();
    io->answer_is_dir(nullptr);
    ShopStore a = open();
    row.fault(*io);
    const auto refusal = [&](std::string_view label, const std::filesystem::path& file) {
      if (row.reason.empty()) return unreachable_refusal_text(shared());
      return "Not saved: the shared " + std::string(label) +
             " file couldn't be read: " + row.reason + " (" + file.native() +
             "). Nothing was changed. " + row.hint;
    };
    const auto message = [&]() -> std::optional<std::string> {
      if (row.reason.empty()) return unreachable_note(a);
      return std::nullopt;
    };
    a.message = "an older message";
    ShopDetails d = a.details;
    d.shop_phone = "111";
    EXPECT_EQ(save_shop_details(a, d, a_way()), refusal("settings", settings_path()));
    EXPECT_EQ(a.message, message());
    a.message = "an older message";
    std::vector<job::Product> added = a.products;
    added.push_back(named("B"));
    EXPECT_EQ(save_products(a, added, a_way()),
              ProductSave(std::unexpected(refusal("products", products_path()))));
    EXPECT_EQ(a.message, message());
    EXPECT_EQ(a.details.shop_phone, "");
    EXPECT_EQ(a.products.size(), 1u);
    EXPECT_EQ(ops->calls(Op::create_new_file), 0);
  }
  EXPECT_EQ(file_bytes(settings_path()), R"({"shop_name": "Acme"})");
}

// A write that fails for any reason but another desk's save is refused at
// once with the writer's words; the file held by another program at the
// last check (the replace step, class 1) is not tried again either.
TEST_F(SharedSaves, AFailedWriteIsRefusedWithoutTryingAgain) {
  struct Row {
    const char* name;
    Op op;
    int error;
    std::string words;
  };
  const Row rows[] = {
      {"the disk is full", Op::create_new_file, ENOSPC,
       "(the disk is full). Make room on the disk, then try again."},
      {"held at the last check", Op::read_all, EIO,
       "(another program has the file open). It may be a virus scanner, a sync tool or another "
       "desk. Wait a moment, then try again."},
  };
  const std::string settings_text = R"({"shop_name": "Acme"})";
  const std::string products_text = R"({"products": [{"name": "A"}]})";
  put_file(settings_path(), settings_text);
  put_file(products_path(), products_text);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShopStore a = open();
    ops->clear();
    ops->fail_from(row.op, 1, row.error);
    const int reads = io->files.calls(Op::read_all);
    EXPECT_EQ(save_quoting_program(a, std::string("Q"), a_way()),
              "Not saved: the shared settings file couldn't be written " + row.words);
    std::vector<job::Product> added = a.products;
    added.push_back(named("B"));
    EXPECT_EQ(save_products(a, added, a_way()),
              ProductSave(std::unexpected(
                  "Not saved: the shared products file couldn't be written " + row.words)));
    EXPECT_EQ(io->files.calls(Op::read_all), reads + 2);  // one read each
    EXPECT_EQ(a.quoting_program, std::nullopt);
    EXPECT_EQ(a.products.size(), 1u);
    EXPECT_EQ(file_bytes(settings_path()), settings_text);
    EXPECT_EQ(file_bytes(products_path()), products_text);
  }
}

TEST_F(SharedSaves, ProductSaves) {
  {
    SCOPED_TRACE("an equal list touches nothing");
    put_file(products_path(), R"({"products": [{"name": "A"}]})");
    ShopStore a = open();
    const int reads = io->files.calls(Op::read_all);
    EXPECT_EQ(save_products(a, a.products, a_way()), ProductSave(AppliedChange{}));
    EXPECT_EQ(io->files.calls(Op::read_all), reads);
    EXPECT_EQ(ops->calls(Op::create_new_file), 0);
  }
  {
    SCOPED_TRACE("two changes at once");
    put_file(products_path(), R"({"products": [{"name": "A"}, {"name": "B"}]})");
    ShopStore a = open();
    EXPECT_EQ(save_products(a, {named("A2"), named("B2")}, a_way()),
              ProductSave(std::unexpected(std::string(more_than_one_change_refusal))));
  }
  {
    SCOPED_TRACE("A adds while B changes another");
    put_file(products_path(), R"({"products": [{"name": "A"}, {"name": "B"}]})");
    ShopStore a = open();
    ShopStore b = open();
    std::vector<job::Product> added = a.products;
    added.push_back(named("C"));
    std::vector<job::Product> changed = b.products;
    changed[0] = named("A2");
    ASSERT_TRUE(save_products(b, changed).has_value());
    const ProductSave saved = save_products(a, added, a_way());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(file_products(), (std::vector{named("A2"), named("B"), named("C")}));
    EXPECT_EQ(a.products, file_products());
  }
  {
    SCOPED_TRACE("A changes a product B deleted");
    put_file(products_path(), R"({"products": [{"name": "A"}, {"name": "B"}]})");
    ShopStore a = open();
    ShopStore b = open();
    ASSERT_TRUE(save_products(b, {named("A")}).has_value());
    std::vector<job::Product> changed = a.products;
    changed[1] = named("B2");
    const ProductChange change = *product_list_change(a.products, changed);
    std::vector<job::Product> expected_list{named("A")};
    const AppliedChange expected = apply_product_change(expected_list, change, a.products);
    EXPECT_EQ(save_product_change(a, change, a_way()), ProductSave(expected));
    EXPECT_EQ(file_products(), expected_list);
  }
  {
    SCOPED_TRACE("A deletes a product B deleted: nothing is written");
    put_file(products_path(), R"({"products": [{"name": "A"}, {"name": "B"}]})");
    ShopStore a = open();
    ShopStore b = open();
    ASSERT_TRUE(save_products(b, {named("A")}).has_value());
    const std::string before = *file_bytes(products_path());
    const int made = ops->calls(Op::create_new_file);
    const ProductChange change = *product_list_change(a.products, {named("A")});
    std::vector<job::Product> expected_list{named("A")};
    const AppliedChange expected = apply_product_change(expected_list, change, a.products);
    EXPECT_EQ(save_product_change(a, change, a_way()), ProductSave(expected));
    EXPECT_EQ(ops->calls(Op::create_new_file), made);
    EXPECT_EQ(file_bytes(products_path()), before);
    EXPECT_EQ(a.products, std::vector{named("A")});
  }
  {
    SCOPED_TRACE("no products.json and no list in hand");
    std::filesystem::remove(products_path());
    ShopStore a = open();
    const ProductSave saved = save_products(a, {named("N")}, a_way());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->index, 0u);
    EXPECT_EQ(file_products(), std::vector{named("N")});
  }
  {
    SCOPED_TRACE("a products.json that can't be parsed");
    put_file(products_path(), "{bad");
    ShopStore a = open();
    const std::string note = shared_unreadable_note(products_path());
    EXPECT_EQ(save_products(a, {named("N")}, a_way()),
              ProductSave(std::unexpected("Not saved. " + note)));
    EXPECT_EQ(a.products_note, note);
    EXPECT_EQ(file_bytes(products_path()), "{bad");
  }
}

// The share drops (its mount point left as an empty local folder) at each
// step of a save in turn: before the read, before the temporary file,
// before the spare, before the lock and before the move. Every save is
// refused as the folder can't be reached, and nothing is written in the
// local folder left behind; the share keeps its files.
TEST_F(SharedSaves, AShareThatDropsInsideASaveIsRefusedAtEachStep) {
  const std::string settings_text = R"({"shop_name": "Acme"})";
  const std::string products_text = R"({"products": [{"name": "A"}]})";
  const std::filesystem::path share = t / "share";
  struct Step {
    const char* name;
    std::function<void(FaultyShopIo&, FaultyFileOps&, const std::filesystem::path& file,
                       std::function<void()> drop)>
        at;
  };
  const auto first = [](std::function<void()> drop) {
    return [drop, once = std::make_shared<bool>(false)](const std::filesystem::path&) {
      if (!std::exchange(*once, true)) drop();
    };
  };
  const auto only = [](const std::filesystem::path& file, auto fn) {
    return [file, fn](const std::filesystem::path& p) mutable {
      if (p == file) fn(p);
    };
  };
  const Step steps[] = {
      {"before the read",
       [&](FaultyShopIo& i, FaultyFileOps&, const std::filesystem::path& file, auto drop) {
         i.files.at(Point::before_check, only(file, first(drop)));
       }},
      {"before the temporary file",
       [&](FaultyShopIo& i, FaultyFileOps&, const std::filesystem::path& file, auto drop) {
         i.files.at(Point::after_read, only(file, first(drop)));
       }},
      {"before the spare", [&](FaultyShopIo&, FaultyFileOps& o, const std::filesystem::path& file,
                               auto drop) { o.at(Point::after_read, only(file, first(drop))); }},
      {"before the lock",
       [&](FaultyShopIo&, FaultyFileOps& o, const std::filesystem::path& file, auto drop) {
         o.at(Point::after_rename, only(store::spare_name(file), first(drop)));
       }},
      {"before the move",
       [&](FaultyShopIo&, FaultyFileOps& o, const std::filesystem::path& file, auto drop) {
         o.at(Point::after_read, only(store::lock_name(file), first(drop)));
       }},
  };
  for (const Step& step : steps) {
    for (const bool products : {false, true}) {
      SCOPED_TRACE(std::string(step.name) + (products ? ", products" : ", settings"));
      std::filesystem::remove_all(share);
      std::filesystem::remove_all(shared());
      std::filesystem::create_directory(shared());
      put_file(settings_path(), settings_text);
      put_file(products_path(), products_text);
      ShopStore a = open();
      const std::filesystem::path file = products ? products_path() : settings_path();
      step.at(*io, *ops, file, [&] {
        std::filesystem::rename(shared(), share);
        std::filesystem::create_directory(shared());
      });
      std::optional<std::string> refused;
      if (products) {
        std::vector<job::Product> added = a.products;
        added.push_back(named("B"));
        const ProductSave saved = save_products(a, added, a_way());
        if (!saved) refused = saved.error();
      } else {
        ShopDetails d = a.details;
        d.shop_phone = "1";
        refused = save_shop_details(a, d, a_way());
      }
      EXPECT_EQ(refused, unreachable_refusal_text(shared()));
      EXPECT_EQ(a.message, unreachable_note(a));
      EXPECT_EQ(os::testing::sorted_names(shared()), std::vector<std::string>{});
      EXPECT_EQ(file_bytes(share / "settings.json"), settings_text);
      EXPECT_EQ(file_bytes(share / "products.json"), products_text);
      EXPECT_EQ(a.details.shop_phone, "");
      EXPECT_EQ(a.products.size(), 1u);
      io->files.clear();
      ops->clear();
    }
  }
}

// The folder's device and inode as the ShopIo gives them change after the
// save's first look: the save is refused before it writes anything.
TEST_F(SharedSaves, AFolderWhoseMarkChangesIsRefused) {
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  ShopStore a = open();
  for (const int from : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(from);
    const int base = io->mark_calls();
    io->answer_mark([&, from](const std::filesystem::path& p) -> std::optional<FolderMark> {
      auto mark = real_shop_io().folder_mark(p);
      if (mark && io->mark_calls() - base > from) mark->device += 1;
      return mark;
    });
    ShopDetails d = a.details;
    d.shop_phone = "1";
    EXPECT_EQ(save_shop_details(a, d, a_way()), unreachable_refusal_text(shared()));
    EXPECT_EQ(file_bytes(settings_path()), R"({"shop_name": "Acme"})");
    EXPECT_FALSE(std::filesystem::exists(settings_lock()));
    EXPECT_FALSE(any_temp_in(shared()));
    io->answer_mark(nullptr);
  }
  ShopDetails d = a.details;
  d.shop_phone = "2";
  EXPECT_EQ(save_shop_details(a, d, a_way()), std::nullopt);
}

// The first save after this desk's program was killed inside the lock: the
// lock names this desk, this boot and a process that no longer runs, so it
// is broken at once, neither waited for nor called another desk's. Any
// other lock of that process id keeps the watching rule: another desk's,
// this desk's from before the computer was started again (another boot),
// one from a computer copied from the same disk image (another boot too),
// and one in the older form that names no boot.
TEST_F(SharedSaves, ALockLeftByThisDesksKilledProgramIsBrokenAtOnce) {
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  ShopStore a = open();
  a.desk = "deska1";
  const pid_t child = os::testing::fork_alone();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  SharedSave how = a_way();
  how.lock->holder.clear();  // named after the store's desk
  how.lock->boot = "7058e60b-92dd-4ad6-ad50-0667ea5e1e69/4026531836";
  const std::string mine = store::lock_holder_of("deska1");
  const std::string pid = std::to_string(child);
  const std::string tail = " 0123456789abcdef 1700000000\n";
  struct Row {
    const char* what;
    std::string line;
    bool at_once;
  };
  const Row rows[] = {
      {"this desk, this boot", mine + " " + pid + "@" + *how.lock->boot + tail, true},
      {"another desk", "deskb2@elsewhere " + pid + "@" + *how.lock->boot + tail, false},
      {"this desk before a restart",
       mine + " " + pid + "@0b7a5d0e-0000-4000-8000-000000000001/4026531836" + tail, false},
      {"this desk in another process space",
       mine + " " + pid + "@7058e60b-92dd-4ad6-ad50-0667ea5e1e69/4026532999" + tail, false},
      {"this desk, the older form without a boot", mine + " " + pid + tail, false},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    put_file(settings_lock(), row.line);
    ShopDetails d = a.details;
    d.shop_phone = std::to_string(++n);
    const std::size_t slept = ops->sleeps().size();
    if (row.at_once) {
      EXPECT_EQ(save_shop_details(a, d, how), std::nullopt);
      EXPECT_EQ(file_settings().details.shop_phone, d.shop_phone);
      EXPECT_EQ(ops->sleeps().size(), slept);
      EXPECT_FALSE(std::filesystem::exists(settings_lock()));
    } else {
      EXPECT_EQ(save_shop_details(a, d, how), other_desks_settings_text);
      a_desk.pass(3500ms);
      EXPECT_EQ(save_shop_details(a, d, how), stopped_desk_settings_text);
      EXPECT_EQ(file_bytes(settings_lock()), row.line);
      std::filesystem::remove(settings_lock());
    }
  }
}

// This desk's own lock line names the process and this boot, and a lock
// this program made is never judged this desk's dead process by itself.
TEST_F(SharedSaves, TheLockLineNamesTheProcessAndThisBoot) {
  const std::string boot = store::this_boot();
  if (std::filesystem::exists("/proc/sys/kernel/random/boot_id")) {
    EXPECT_TRUE(boot.starts_with(
        *file_bytes("/proc/sys/kernel/random/boot_id").transform([](std::string b) {
          while (!b.empty() && b.back() == '\n') b.pop_back();
          return b;
        })))
        << boot;
  }
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  ShopStore a = open();
  std::optional<std::string> line;
  ops->at(Point::after_last_check, [&](const std::filesystem::path& p) {
    if (p == settings_path()) line = file_bytes(settings_lock());
  });
  ShopDetails d = a.details;
  d.shop_phone = "1";
  SharedSave how = a_way();
  how.lock->boot.reset();
  ASSERT_EQ(save_shop_details(a, d, how), std::nullopt);
  ASSERT_TRUE(line.has_value());
  const std::string process = std::to_string(::getpid()) + (boot.empty() ? "" : "@" + boot);
  EXPECT_TRUE(line->starts_with("desk-a " + process + " ")) << *line;
}

// Two computers set up from one disk image: the same desk identity and
// computer name, each with processes of its own. Desk B (here in a process
// space of its own) takes the lock, and its share stalls 1.5 s in the final
// move; desk A, on which B's process id names no process, saves meanwhile.
// A waits for B's lock as for any other desk's, and both changes land.
TEST_F(SharedSaves, TwoComputersFromOneDiskImageKeepEachOthersChanges) {
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  const std::string holder = "desk-7@vm";
  const std::filesystem::path moving = t / "b-moving";
  ShopStore a = open();
  ShopStore b = open();
  const pid_t child = os::testing::fork_alone();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) ::_exit(77);
    const pid_t desk_b = os::testing::fork_alone();
    if (desk_b == 0) {
      FaultyFileOps b_ops;
      b_ops.sleep_for_real(true);
      b_ops.at(Point::before_rename, [&](const std::filesystem::path& p) {
        if (p != settings_path()) return;
        put_file(moving, "");
        std::this_thread::sleep_for(1500ms);
      });
      DeskWatch b_desk;
      SharedSave how = a_way();
      how.ops = &b_ops;
      how.lock = b_desk.lock(holder);
      ShopDetails d = b.details;
      d.shop_name = "Bob's";
      ::_exit(save_shop_details(b, d, how) == std::nullopt ? 0 : 1);
    }
    int status = 0;
    if (desk_b < 0 || ::waitpid(desk_b, &status, 0) != desk_b) ::_exit(2);
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 3);
  }
  int status = 0;
  bool ended = false;
  wait_until([&] {
    ended = ::waitpid(child, &status, WNOHANG) == child;
    return ended || std::filesystem::exists(moving);
  });
  if (ended && WIFEXITED(status) && WEXITSTATUS(status) == 77) {
    GTEST_SKIP() << "this machine can't give a process a process space of its own";
  }
  ASSERT_TRUE(std::filesystem::exists(moving)) << "desk B never reached its move";

  auto a_ops = std::make_shared<FaultyFileOps>();
  a_ops->sleep_for_real(true);
  SharedSave a_how = a_way();
  a_how.ops = a_ops.get();
  a_how.lock->holder = holder;
  a_how.lock->process_running = [](std::int64_t) { return false; };
  ShopDetails phone = a.details;
  phone.shop_phone = "111";
  EXPECT_EQ(save_shop_details(a, phone, a_how), std::nullopt);
  if (!ended) {
    ASSERT_EQ(::waitpid(child, &status, 0), child);
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "desk B's save";
  EXPECT_EQ(file_settings().details.shop_name, "Bob's");
  EXPECT_EQ(file_settings().details.shop_phone, "111");
  EXPECT_FALSE(std::filesystem::exists(settings_lock()));
}

// Desk A stalls 12 s inside its final move. Desk B's saves are refused
// until B has watched A's lock for ten seconds; at 10.5 s B breaks it and
// lands. A's stalled move then comes to nothing, and A starts over on what
// B wrote: both changes are in the file.
TEST_F(SharedSaves, AHolderStalledInItsMovePastTheStaleTimeNeverLandsOverALaterSave) {
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  ShopStore a = open();
  ShopStore b = open();
  ShopDetails name = b.details;
  name.shop_name = "Bob's";
  auto b_ops = std::make_shared<FaultyFileOps>();
  DeskWatch b_desk;
  SharedSave b_how = a_way();
  b_how.ops = b_ops.get();
  b_how.lock = b_desk.lock("desk-b");
  std::vector<std::optional<std::string>> b_results;
  bool once = false;
  ops->at(Point::before_rename, [&](const std::filesystem::path& p) {
    if (p != settings_path() || std::exchange(once, true)) return;
    b_results.push_back(save_shop_details(b, name, b_how));
    b_desk.pass(4s);
    b_results.push_back(save_shop_details(b, name, b_how));
    b_desk.pass(6500ms);
    b_results.push_back(save_shop_details(b, name, b_how));
    a_desk.pass(12s);
  });
  ShopDetails phone = a.details;
  phone.shop_phone = "111";
  EXPECT_EQ(save_shop_details(a, phone, a_way()), std::nullopt);
  EXPECT_EQ(b_results, (std::vector<std::optional<std::string>>{
                           std::string(other_desks_settings_text),
                           std::string(stopped_desk_settings_text), std::nullopt}));
  EXPECT_EQ(file_settings().details.shop_name, "Bob's");
  EXPECT_EQ(file_settings().details.shop_phone, "111");
  EXPECT_FALSE(std::filesystem::exists(settings_lock()));
  EXPECT_FALSE(any_temp_in(shared()));
}

// Three desks round one dead desk's lock, all of which have watched it for
// ten seconds. Just as B takes the dead lock's name away, A breaks it, takes
// its own and passes its last check, then stalls in its move; B and then C
// save while A's move is on its way. No desk told "saved" loses its change,
// and each saves again once A is through.
TEST_F(SharedSaves, ThreeDesksRoundOneDeadLockLoseNoSavedChange) {
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  put_file(settings_lock(), dead_desks_line);
  backdate(settings_lock(), 11);
  ShopStore a = open();
  ShopStore b = open();
  ShopStore c = open();
  DeskWatch b_desk;
  DeskWatch c_desk;
  watch_the_dead_lock(a, b, b_desk);
  if (HasFatalFailure()) return;
  auto a_ops = std::make_shared<FaultyFileOps>();
  SharedSave a_how = a_way();
  a_how.ops = a_ops.get();
  auto b_ops = std::make_shared<FaultyFileOps>();
  SharedSave b_how = a_way();
  b_how.ops = b_ops.get();
  b_how.lock = b_desk.lock("desk-b");
  auto c_ops = std::make_shared<FaultyFileOps>();
  SharedSave c_how = a_way();
  c_how.ops = c_ops.get();
  c_how.lock = c_desk.lock("desk-c");

  std::atomic<bool> a_moving{false};
  std::atomic<bool> a_go{false};
  a_ops->at(Point::before_rename, [&](const std::filesystem::path& p) {
    if (p != settings_path() || a_moving.exchange(true)) return;
    while (!a_go.load()) std::this_thread::sleep_for(1ms);
  });
  std::thread desk_a;
  std::optional<std::string> a_result = "not run";
  ShopDetails phone = a.details;
  phone.shop_phone = "111";
  bool once = false;
  b_ops->at(Point::before_unname, [&](const std::filesystem::path& p) {
    if (p != settings_lock() || std::exchange(once, true)) return;
    desk_a = std::thread([&] { a_result = save_shop_details(a, phone, a_how); });
    wait_until([&] { return a_moving.load(); });
  });
  ShopDetails name = b.details;
  name.shop_name = "Bob's";
  const std::optional<std::string> b_result = save_shop_details(b, name, b_how);
  ASSERT_TRUE(a_moving.load()) << "A never reached its move";
  ShopDetails web = c.details;
  web.shop_web = "c.example";
  const std::optional<std::string> c_result = save_shop_details(c, web, c_how);
  a_go = true;
  desk_a.join();
  EXPECT_EQ(a_result, std::nullopt);
  const ShopDetails held = file_settings().details;
  EXPECT_EQ(held.shop_phone, "111");
  if (!b_result) {
    EXPECT_EQ(held.shop_name, "Bob's") << "B was told saved";
  }
  if (!c_result) {
    EXPECT_EQ(held.shop_web, "c.example") << "C was told saved";
  }
  ASSERT_EQ(save_shop_details(b, name, b_how), std::nullopt);
  ASSERT_EQ(save_shop_details(c, web, c_how), std::nullopt);
  EXPECT_EQ(file_settings().details, (ShopDetails{"Bob's", "111", "", "c.example"}));
  EXPECT_FALSE(std::filesystem::exists(settings_lock()));
  EXPECT_FALSE(any_temp_in(shared()));
}

// A desk that stalls inside the lock for more than half the stale time
// lets the lock go and starts the save over, which then lands.
TEST_F(SharedSaves, AHolderPastHalfTheStaleTimeStartsOver) {
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  ShopStore a = open();
  bool once = false;
  ops->at(Point::after_read, [&](const std::filesystem::path& p) {
    if (p == settings_lock() && !std::exchange(once, true)) a_desk.pass(6s);
  });
  const int moves = ops->calls(Op::rename_over);
  ShopDetails d = a.details;
  d.shop_phone = "1";
  EXPECT_EQ(save_shop_details(a, d, a_way()), std::nullopt);
  EXPECT_EQ(file_settings().details.shop_phone, "1");
  EXPECT_EQ(ops->sleeps().size(), 1u);  // the pause before the second try
  // A spare each try, the file once, and the lock moved off its name as it
  // is let go after each try.
  EXPECT_EQ(ops->calls(Op::rename_over), moves + 5);
}

// A lock of this desk and this boot whose process is gone, naming a
// temporary its holder can't have made: a name longer than a folder entry
// can hold, or a folder standing at the name. Neither could land a move,
// so neither holds the lock: saves made every 0.25 s for 20 s all land, the
// first breaking the lock, and the folder is left where it stands.
TEST_F(SharedSaves, ALockWhoseTemporaryCantBeAFileIsBrokenAtOnce) {
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  ShopStore a = open();
  SharedSave how = a_way();
  how.lock->holder = "desk-7@vm";
  how.lock->boot = "7058e60b-92dd-4ad6-ad50-0667ea5e1e69/4026531836";
  how.lock->process_running = [](std::int64_t) { return false; };
  struct Row {
    const char* what;
    std::string temp;
    bool folder;
  };
  const Row rows[] = {
      {"a name too long to exist", "settings.json." + std::string(238, 'x') + ".saving", false},
      {"a folder at the name", "settings.json.4242-1767000000000000000-1.saving", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::filesystem::path temp = shared() / row.temp;
    if (row.folder) put_file_making_folders(temp / "inside", "theirs");
    put_file(settings_lock(), "desk-7@vm 4242@" + *how.lock->boot +
                                  " 0123456789abcdef 1767000000 " + row.temp + "\n");
    for (int quarter = 0; quarter < 80; ++quarter) {
      ShopDetails d = a.details;
      d.shop_phone = std::to_string(quarter);
      const std::optional<std::string> said = save_shop_details(a, d, how);
      EXPECT_EQ(said, std::nullopt) << "at " << quarter * 250 << " ms";
      if (said) break;
      a_desk.pass(250ms);
    }
    EXPECT_EQ(file_settings().details.shop_phone, "79");
    EXPECT_FALSE(std::filesystem::exists(settings_lock()));
    std::filesystem::remove(settings_lock());
    if (row.folder) {
      EXPECT_EQ(file_bytes(temp / "inside"), "theirs");
    }
  }
}

// Another desk's lock that this desk's file system won't let it take away
// (a shared folder where only a file's owner may unlink or move it): its
// refusals say at first that other desks are saving, from 3 s that a desk
// seems to have stopped, and once it has stood past the ten seconds of the
// watch that the program can't clear it, where it is and what to do.
TEST_F(SharedSaves, ALockThatStaysPastTheWatchIsSaidAsOneThatWontClear) {
  put_file(settings_path(), R"({"shop_name": "Acme"})");
  put_file(products_path(), R"({"products": [{"name": "A"}]})");
  ShopStore a = open();
  const std::string line = "desk-b 1 00000000000000b1 0\n";
  put_file(settings_lock(), line);
  ops->fail_from(Op::hard_link, 1, EPERM);
  ops->fail_from(Op::rename_new, 1, EPERM);
  const std::string wont_clear =
      "Not saved: the lock on the shared settings can't be cleared by Plyfold Pro: " +
      shop_path_text(settings_lock()) + ". If no desk is saving, delete that file.";
  for (int quarter = 0; quarter < 80; ++quarter) {
    SCOPED_TRACE(std::to_string(quarter * 250) + " ms");
    ShopDetails d = a.details;
    d.shop_phone = std::to_string(quarter);
    const std::optional<std::string> said = save_shop_details(a, d, a_way());
    if (quarter * 250 <= 3000) {
      EXPECT_EQ(said, other_desks_settings_text);
    } else if (quarter * 250 < 10000) {
      EXPECT_EQ(said, stopped_desk_settings_text);
    } else {
      EXPECT_EQ(said, wont_clear);
    }
    a_desk.pass(250ms);
  }
  EXPECT_EQ(file_bytes(settings_lock()), line);
  EXPECT_EQ(file_settings().details.shop_phone, "");

  std::vector<job::Product> added = a.products;
  added.push_back(named("B"));
  put_file(products_lock(), line);
  EXPECT_EQ(save_products(a, added, a_way()),
            ProductSave(std::unexpected(std::string(other_desks_products_text))));
  a_desk.pass(10s);
  EXPECT_EQ(save_products(a, added, a_way()),
            ProductSave(std::unexpected(
                "Not saved: the lock on the shared products can't be cleared by Plyfold Pro: " +
                shop_path_text(products_lock()) + ". If no desk is saving, delete that file.")));
  EXPECT_EQ(file_products().size(), 1u);
}

}  // namespace
}  // namespace plyfold::app::shop
