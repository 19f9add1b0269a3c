/*
 * Opens a shop store on a shared folder, reloads it and saves into it, while the tests take away,
 * break or swap the folder underneath. open_shop_store reads the shared files, mirrors them into a
 * last copy when one is given, and falls back on that copy when the folder can't be reached;
 * reload_shop_files repeats the read on the same store. The notices, flags and notes of the store
 * then tell where its values came from. Saves look at the folder again and are refused when it's
 * gone, leaving the store and the copy as they were. The fixture's io supplies injected failures,
 * folder marks, devices and mount tables, so it has to be set up before the call it is meant to
 * affect.
 */
#include "app/shop/shop_store.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/os/bounded_check.hpp"
#include "app/os/faulty_file_ops.hpp"
#include "app/os/temp_folder.hpp"
#include "app/shop/last_copy.hpp"
#include "app/shop/shop_saves.hpp"
#include "faulty_shop_io.hpp"

namespace plyfold::app::shop {
namespace {

using namespace std::chrono_literals;
using os::testing::file_bytes;
using os::testing::put_file;
using os::testing::TempFolder;
using testing::FaultyShopIo;

constexpr std::string_view products_a = R"({"products": [{"name": "A"}]})";
constexpr std::string_view products_b = R"({"products": [{"name": "B"}]})";
constexpr std::string_view settings_acme = R"({"shop_name": "Acme", "shop_phone": "555"})";
constexpr std::string_view settings_copy = R"({"shop_name": "Copy"})";

// The members are public because table rows reach them through a ShopStoreTest reference from
// inside a derived test class, where protected access wouldn't compile.
class ShopStoreTest : public ::testing::Test {
 public:
  void SetUp() override {
    workers = os::bounded_workers_alive();
    // The real second: a loaded machine may take longer than the wrapper's 50 ms.
    io->set_deadline(1000ms);
    std::filesystem::create_directory(shared());
  }
  // Waits for the live workers to come back to the count taken in SetUp, so a slow check from one
  // test doesn't run into the next. The table test also calls this by hand between rows.
  void TearDown() override { testing::wait_for_bounded_workers(workers); }
  std::filesystem::path shared() const { return t / "shared"; }
  std::filesystem::path copy() const { return t / "copy"; }
  std::string shared_text() const { return shared().native(); }
  // A last copy of the shared folder holding these files.
  void copy_holds(std::string_view products, std::string_view settings,
                  std::optional<std::string> logo = std::nullopt) {
    // Ties the copy to this shared folder; a copy prepared for another folder isn't used. A failed
    // assertion leaves this helper but not the row that called it.
    ASSERT_TRUE(prepare_last_copy(shared(), copy()));
    put_file(copy() / "products.json", products);
    put_file(copy() / "settings.json", settings);
    if (logo) put_file(copy() / "logo.png", *logo);
  }
  // Without a copy the store has just the shared folder and its own memory to work from, which is
  // how rows tell the two fallbacks apart.
  ShopStore open(bool with_copy = true) {
    return open_shop_store(shared(), with_copy ? OptionalFolder(copy()) : std::nullopt, *io);
  }
  // The same words are expected whether the values come from the copy on disk or from what the
  // store read earlier.
  std::string working_from_copy() const {
    return "The shared folder can't be reached (" + shared_text() +
           "). Working from the last copy read: changes aren't saved until it's back.";
  }

  TempFolder t;
  // Held by pointer so that each table row can start with a new one, free of the failures set by
  // the row before.
  std::shared_ptr<FaultyShopIo> io = std::make_shared<FaultyShopIo>();
  std::size_t workers = 0;
};

struct StoreCase {
  const char* name;
  std::function<void(ShopStoreTest&)> run;
};

TEST_F(ShopStoreTest, EdgeCases) {
  const StoreCase cases[] = {
      {"unreachable at start with a last copy: works from it until the folder is back",
       [](ShopStoreTest& f) {
         f.copy_holds(products_a, settings_copy, "png");
         // The folder is still empty here, as filesystem::remove requires; the copy lies beside it
         // and stays.
         std::filesystem::remove(f.shared());
         ShopStore s = f.open();
         EXPECT_EQ(s.message, f.working_from_copy());
         EXPECT_EQ(s.products.size(), 1u);
         EXPECT_EQ(s.details.shop_name, "Copy");
         EXPECT_EQ(s.logo, "png");
         EXPECT_TRUE(s.from_last_copy);
         EXPECT_FALSE(s.shared_reached);
         EXPECT_EQ(shop_store_notice(s), f.working_from_copy());
         // The short form is the same sentence without the folder's path.
         EXPECT_EQ(shop_store_short_notice(s),
                   "The shared folder can't be reached. Working from the last copy read: "
                   "changes aren't saved until it's back.");
         std::filesystem::create_directory(f.shared());
         put_file(f.shared() / "settings.json", settings_acme);
         // One reload is enough to leave the copy behind: the message goes and the shop name
         // changes from "Copy" to "Acme".
         reload_shop_files(s, *f.io);
         EXPECT_EQ(s.message, std::nullopt);
         EXPECT_TRUE(s.shared_reached);
         EXPECT_EQ(s.details.shop_name, "Acme");
       }},
      {"unreachable at start without a last copy: the built-in settings",
       [](ShopStoreTest& f) {
         std::filesystem::remove(f.shared());
         ShopStore s = f.open(false);
         EXPECT_EQ(s.message, "The shared folder can't be reached (" + f.shared_text() +
                                  "). Using Plyfold Pro's built-in settings until it's back.");
         EXPECT_EQ(shop_store_short_notice(s),
                   "The shared folder can't be reached. Using Plyfold Pro's built-in settings "
                   "until it's back.");
         EXPECT_EQ(s.settings, job::Settings{});
         EXPECT_TRUE(s.products.empty());
         // Tells built-in settings apart from settings that were read and happen to be equal to
         // them.
         EXPECT_FALSE(s.settings_loaded);
       }},
      {"reached once and then dropped: what was read stays",
       [](ShopStoreTest& f) {
         put_file(f.shared() / "products.json", products_a);
         put_file(f.shared() / "settings.json", settings_acme);
         ShopStore s = f.open(false);
         ASSERT_TRUE(s.shared_reached);
         // Moving the folder away makes its path vanish in one step, with both files still in it,
         // as when a share drops.
         std::filesystem::rename(f.shared(), f.t / "gone");
         reload_shop_files(s, *f.io);
         // No copy was given to this store, so "the last copy read" is what it still holds in
         // memory.
         EXPECT_EQ(s.message, f.working_from_copy());
         EXPECT_EQ(s.products.size(), 1u);
         EXPECT_EQ(s.details.shop_name, "Acme");
       }},
      {"products.json deleted while a list is held: the list stays",
       [](ShopStoreTest& f) {
         put_file(f.shared() / "products.json", products_a);
         put_file(f.shared() / "settings.json", settings_acme);
         ShopStore s = f.open();
         std::filesystem::remove(f.shared() / "products.json");
         reload_shop_files(s, *f.io);
         EXPECT_EQ(s.products.size(), 1u);
         // The folder itself is still there, so this is a note about one missing file and not the
         // can't-be-reached message.
         EXPECT_EQ(shop_store_notice(s), "The shared products are missing from " + f.shared_text() +
                                             ". Using the last copy read.");
       }},
      {"a new empty folder without a last copy: nothing, and reached",
       [](ShopStoreTest& f) {
         ShopStore s = f.open(false);
         EXPECT_TRUE(s.products.empty());
         EXPECT_EQ(s.settings, job::Settings{});
         // With nothing held before and no copy to fall back on, absent files are an ordinary new
         // folder and give no note.
         EXPECT_EQ(shop_store_notice(s), std::nullopt);
         EXPECT_EQ(s.message, std::nullopt);
         EXPECT_EQ(s.products_note, std::nullopt);
         EXPECT_EQ(s.settings_note, std::nullopt);
         EXPECT_TRUE(s.shared_reached);
       }},
      {"settings.json that isn't JSON: unset, noted, and still mirrored",
       [](ShopStoreTest& f) {
         f.copy_holds(products_a, settings_copy);
         // The copy holds good settings, but a shared file that is there and broken isn't replaced
         // by them: the store shows the defaults and says why.
         put_file(f.shared() / "settings.json", "{not json");
         ShopStore s = f.open();
         EXPECT_EQ(s.settings, job::Settings{});
         EXPECT_EQ(s.details, ShopDetails{});
         EXPECT_FALSE(s.settings_loaded);
         EXPECT_EQ(s.settings_note,
                   "The shared file couldn't be read, so nothing is saved to it: fix it or take "
                   "it away (" +
                       (f.shared() / "settings.json").native() + ").");
         // The bytes are mirrored whether or not they parse, so the copy's earlier good settings
         // are overwritten here.
         EXPECT_EQ(file_bytes(f.copy() / "settings.json"), "{not json");
       }},
      {"settings.json and logo.png missing in one reload: the logo stays",
       [](ShopStoreTest& f) {
         put_file(f.shared() / "settings.json", settings_acme);
         put_file(f.shared() / "logo.png", "png");
         ShopStore s = f.open();
         ASSERT_EQ(s.logo, "png");
         // Both files go before a single reload, so the missing logo is seen together with the
         // missing settings and isn't taken as a logo removed on purpose.
         std::filesystem::remove(f.shared() / "settings.json");
         std::filesystem::remove(f.shared() / "logo.png");
         reload_shop_files(s, *f.io);
         EXPECT_EQ(s.logo, "png");
         EXPECT_EQ(file_bytes(f.copy() / "logo.png"), "png");
         EXPECT_EQ(s.settings_missing_note, "The shared settings are missing from " +
                                                f.shared_text() + ". Using the last copy read.");
       }},
      {"settings.json busy at the first reload: the last copy's, with the busy note",
       [](ShopStoreTest& f) {
         f.copy_holds(products_a, settings_copy);
         put_file(f.shared() / "products.json", products_b);
         put_file(f.shared() / "settings.json", settings_acme);
         // The first read gives products.json its "B"; the second, for settings.json, and those
         // after it fail, so the two files come from different places in one reload.
         f.io->files.fail_from(os::testing::Op::read_all, 2, EIO);  // products read first
         ShopStore s = f.open();
         EXPECT_EQ(s.details.shop_name, "Copy");
         EXPECT_EQ(shop_store_notice(s),
                   "The shared settings are open in another program. Using the last copy read "
                   "until it's free.");
         // The products were read, but the flag stays false as long as the settings couldn't be.
         EXPECT_FALSE(s.shared_reached);
         EXPECT_EQ(s.products.front().name,
                   std::optional<std::string>("B"));  // read from the folder, not the copy
       }},
      {"settings.json missing and a last copy that can't be read: the built-in settings",
       [](ShopStoreTest& f) {
         // Both copies are broken, so the settings have no fallback but the built-in ones, while
         // the products come from the folder.
         f.copy_holds("{bad", "{bad");
         put_file(f.shared() / "products.json", products_a);
         ShopStore s = f.open();
         EXPECT_TRUE(s.products_loaded);
         // This flag outlives the reload: it decides which of the two can't-be-reached messages
         // appears once the folder drops.
         EXPECT_TRUE(s.settings_are_defaults);
         EXPECT_FALSE(s.settings_loaded);
         EXPECT_TRUE(s.shared_reached);
         const std::string missing = "The shared settings are missing from " + f.shared_text() +
                                     ". Using Plyfold Pro's built-in settings until it's back.";
         EXPECT_EQ(shop_store_notice(s), missing);
         // Products in hand, but the settings are the built-in ones: the
         // message says so when the folder drops.
         std::filesystem::remove_all(f.shared());
         reload_shop_files(s, *f.io);
         EXPECT_EQ(s.message, "The shared folder can't be reached (" + f.shared_text() +
                                  "). Using Plyfold Pro's built-in settings until it's back.");
         std::filesystem::create_directory(f.shared());
         put_file(f.shared() / "settings.json", settings_acme);
         // Reading real settings clears the defaults flag and the missing note together, so
         // neither can describe an earlier state.
         reload_shop_files(s, *f.io);
         EXPECT_FALSE(s.settings_are_defaults);
         EXPECT_EQ(s.settings_missing_note, std::nullopt);
         EXPECT_EQ(s.details.shop_name, "Acme");
       }},
      {"products.json missing and a last copy that can't be read: no list, the bare note",
       [](ShopStoreTest& f) {
         // The broken products copy leaves no list to use, so the note below ends after the path,
         // without the "Using the last copy read" sentence.
         f.copy_holds("{bad", settings_copy);
         put_file(f.shared() / "settings.json", settings_acme);
         ShopStore s = f.open();
         EXPECT_TRUE(s.products.empty());
         EXPECT_FALSE(s.products_loaded);
         EXPECT_EQ(shop_store_notice(s),
                   "The shared products are missing from " + f.shared_text() + ".");
       }},
      {"settings.json busy after the folder was reached: what was read stays, no copy taken",
       [](ShopStoreTest& f) {
         put_file(f.shared() / "products.json", products_a);
         put_file(f.shared() / "settings.json", settings_acme);
         ShopStore s = f.open();
         ASSERT_TRUE(s.shared_reached);
         // A copy that differs from what is in hand: taking it would show.
         put_file(f.copy() / "settings.json", settings_copy);
         put_file(f.shared() / "products.json", products_b);
         // Counts the reads made so far, so the failure can be placed relative to the reload:
         // after 5 reads, the 6th would be products.json and the 7th, settings.json, would fail.
         const int reads = f.io->files.calls(os::testing::Op::read_all);
         f.io->files.fail_from(os::testing::Op::read_all, reads + 2, EIO);  // after products
         reload_shop_files(s, *f.io);
         EXPECT_EQ(s.details.shop_name, "Acme");
         // Unlike a busy file at the first reload, this one finds settings already in hand, so the
         // copy isn't consulted and no busy note is shown.
         EXPECT_FALSE(s.from_last_copy);
         EXPECT_EQ(s.products.front().name, std::optional<std::string>("B"));
         EXPECT_EQ(s.busy_note, std::nullopt);
         EXPECT_EQ(shop_store_notice(s), std::nullopt);
         EXPECT_TRUE(s.shared_reached);
       }},
      {"a last copy of another folder is never taken",
       [](ShopStoreTest& f) {
         // The copy is marked as belonging to another folder. Its settings are readable, yet the
         // store starts with empty details instead of another shop's name.
         ASSERT_TRUE(prepare_last_copy(f.t / "elsewhere", f.copy()));
         put_file(f.copy() / "settings.json", settings_copy);
         std::filesystem::remove(f.shared());
         ShopStore s = f.open();
         EXPECT_EQ(s.details, ShopDetails{});
         EXPECT_FALSE(s.from_last_copy);
       }},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Lets the workers of the row before finish first, since the folders they may be looking at
    // are deleted next and their io is replaced.
    TearDown();
    std::filesystem::remove_all(shared());
    std::filesystem::remove_all(copy());
    // Left behind by the row that moves the shared folder away; a later rename to the same name
    // needs it gone.
    std::filesystem::remove_all(t / "gone");
    std::filesystem::create_directory(shared());
    // A new io starts without the failures and call counts of the row before, so "the second read"
    // means the second of this row.
    io = std::make_shared<FaultyShopIo>();
    io->set_deadline(1000ms);
    c.run(*this);
  }
}

TEST_F(ShopStoreTest, NotesJoinTheBusyAndMissingNotesWithOneBlank) {
  ShopStore s;
  EXPECT_EQ(shop_store_notes(s), std::nullopt);
  s.busy_note = "Busy.";
  EXPECT_EQ(shop_store_notes(s), "Busy.");
  s.products_missing_note = "P.";
  s.settings_missing_note = "S.";
  // The joined note is rebuilt from its two parts by this call, "P." and "S." giving "P. S.", so
  // it has to follow a change to either part.
  refresh_missing_note(s);
  EXPECT_EQ(s.missing_note, "P. S.");
  EXPECT_EQ(shop_store_notes(s), "Busy. P. S.");
  s.busy_note.reset();
  s.products_missing_note.reset();
  refresh_missing_note(s);
  EXPECT_EQ(shop_store_notes(s), "S.");
  s.message = "M";
  // The message wins over the notes: "S." is still set here but isn't shown.
  EXPECT_EQ(shop_store_notice(s), "M");
  EXPECT_EQ(shared_products_path(s), s.shared_folder / "products.json");
}

TEST_F(ShopStoreTest, AFolderTestThatBlocksNeverHangsTheReload) {
  // Static because the blocked worker can still be reading it after the reload has given up; a
  // local would be gone by the time the test returned.
  static std::atomic<bool> released{false};
  // Kept for the life of the process: the stuck worker holds it.
  static FaultyShopIo* const stuck = new FaultyShopIo;
  // Stands for a folder check that hangs, as on a dead network mount. It ends when released is set
  // at the end of the test.
  stuck->answer_is_dir([](const std::filesystem::path&) {
    while (!released.load()) std::this_thread::sleep_for(1ms);
    return true;
  });
  stuck->set_deadline(1000ms);
  const auto start = std::chrono::steady_clock::now();
  ShopStore s = open_shop_store(shared(), std::nullopt, *stuck);
  // The deadline for one check is a second; the wider limit leaves room for several checks and a
  // loaded machine, while a real hang would still fail.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 7s);
  EXPECT_TRUE(s.message.has_value());
  EXPECT_FALSE(s.shared_reached);
  // Has to run before TearDown, which waits for this worker. The checks above are EXPECTs, which
  // carry on after a failure, so a failed one doesn't skip this line.
  released.store(true);
}

TEST_F(ShopStoreTest, AFifoForProductsNeverHangsTheReload) {
  // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
  // here does.
  ASSERT_EQ(::mkfifo((shared() / "products.json").c_str(), 0600), 0);
  put_file(shared() / "settings.json", settings_acme);
  const auto start = std::chrono::steady_clock::now();
  ShopStore s = open_shop_store(shared(), std::nullopt);  // the real waits
  EXPECT_LT(std::chrono::steady_clock::now() - start, 7s);
  // Not a file that can be read: nothing taken from it, nothing written over.
  EXPECT_TRUE(s.products.empty());
  EXPECT_FALSE(s.products_loaded);
  EXPECT_FALSE(s.shared_reached);
  // The unreadable products don't stop the settings from being read in the same pass.
  EXPECT_EQ(s.details.shop_name, "Acme");
}

TEST_F(ShopStoreTest, RefusalsOfASaveIntoTheSharedFolder) {
  ShopStore s = open(false);
  // Pairs the outcome of a write with the whole refusal shown for it; the text also serves as the
  // trace label.
  struct Row {
    store::WriteOutcome outcome;
    const char* text;
  };
  using S = store::WriteStep;
  using R = store::WriteReason;
  // The outcome alone picks the words while the folder is there. For Changed, the number matters
  // too: 1 reads as a file open in another program, 0 and 6 as a file saved elsewhere at the same
  // moment.
  const Row rows[] = {
      {{S::Changed, 6},
       "Not saved: the shared settings file couldn't be written (the file was saved somewhere "
       "else at the same moment). Open it again, or save yours under another name."},
      {{S::Changed, 1},
       "Not saved: the shared settings file couldn't be written (another program has the file "
       "open). It may be a virus scanner, a sync tool or another desk. Wait a moment, then try "
       "again."},
      {{S::Changed, 0},
       "Not saved: the shared settings file couldn't be written (the file was saved somewhere "
       "else at the same moment). Open it again, or save yours under another name."},
      {{S::KeepSpare, 4},
       "Not saved: the shared settings file couldn't be written (the file that's there now "
       "couldn't be kept as a spare). Try again, or save yours under another name."},
      {store::WriteOutcome::failed(S::Create, R::DiskFull),
       "Not saved: the shared settings file couldn't be written (the disk is full). Make room on "
       "the disk, then try again."},
      {store::WriteOutcome::failed(S::Write, R::InUse),
       "Not saved: the shared settings file couldn't be written (another program has the file "
       "open). It may be a virus scanner, a sync tool or another desk. Wait a moment, then try "
       "again."},
      {store::WriteOutcome::failed(S::Rename, R::ReadOnly),
       "Not saved: the shared settings file couldn't be written (the file is marked read-only). "
       "Make the file writable in its permissions, then try again."},
      {store::WriteOutcome::failed(S::Create, R::NoWriteAccess),
       "Not saved: the shared settings file couldn't be written (the computer doesn't allow "
       "writing in that folder). Check you can change files in that folder, then try again."},
      {store::WriteOutcome::failed(S::Flush, R::NoFolder),
       "Not saved: the shared settings file couldn't be written (the folder isn't there). Check "
       "the folder or the network drive is there, then try again."},
      {store::WriteOutcome::failed(S::Create, R::NoOpenAccess),
       "Not saved: the shared settings file couldn't be written (this computer isn't allowed to "
       "open the file). Check you can change files in that folder, then try again."},
      {store::WriteOutcome::failed(S::Rename, R::NotWritten),
       "Not saved: the shared settings file couldn't be written (the file couldn't be written). "
       "Check the disk, then try again."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(save_refusal_text(s, "settings", row.outcome, *io), row.text);
    // A refusal with the folder still in place is about one file, so the store's can't-be-reached
    // message stays unset.
    EXPECT_EQ(s.message, std::nullopt);
  }
  EXPECT_EQ(
      read_refusal_text("products", store::SharedReadFailure::unreadable, shared_products_path(s)),
      "Not saved: the shared products file couldn't be read: another program has the file "
      "open (" +
          shared_products_path(s).native() +
          "). Nothing was changed. It may be a virus scanner, a sync tool or another desk. "
          "Wait a moment, then try again.");
  // The refusal is the store's own note with "Not saved." put in front, so the path and the advice
  // match what the notice says.
  EXPECT_EQ(unreadable_refusal_text(shared_unreadable_note(shared_settings_path(s))),
            "Not saved. The shared file couldn't be read, so nothing is saved to it: fix it or "
            "take it away (" +
                shared_settings_path(s).native() + ").");

  // The folder went away: the can't-be-reached refusal, and the message.
  std::filesystem::remove(shared());
  // NoFolder gave "the folder isn't there" in the table above. With the folder really gone, the
  // function's own look at it takes over from the write's outcome, and the message is set on the
  // store as well.
  EXPECT_EQ(
      save_refusal_text(s, "settings", store::WriteOutcome::failed(S::Create, R::NoFolder), *io),
      "Not saved: the shared folder can't be reached (" + shared_text() +
          "). Nothing was changed. Make the change again when it's back.");
  EXPECT_EQ(s.message, unreachable_note(s));
}

TEST_F(ShopStoreTest, TheLogo) {
  // Taken away when the folder has none: done.
  ShopStore s = open();
  s.logo = "old";
  // Nullopt as the logo means take it away, and a returned nullopt means it was done. No file had
  // to be removed, but the old logo in the store still goes.
  EXPECT_EQ(update_shop_logo(s, std::nullopt, *io), std::nullopt);
  EXPECT_EQ(s.logo, std::nullopt);

  // Set: the next reload reads the same bytes back into the store and the copy.
  const std::string png = "\x89PNG\r\n\x1a\nbytes";
  EXPECT_EQ(update_shop_logo(s, png, *io), std::nullopt);
  EXPECT_EQ(file_bytes(shared() / "logo.png"), png);
  EXPECT_EQ(file_bytes(copy() / "logo.png"), png);
  // Clears the store alone, so the logo seen after the reload must have been read again.
  s.logo.reset();
  reload_shop_files(s, *io);
  EXPECT_EQ(s.logo, png);
  EXPECT_EQ(file_bytes(copy() / "logo.png"), png);

  // Refused while the folder can't be reached: nothing changes anywhere.
  io->answer_is_dir([](const std::filesystem::path&) { return false; });
  EXPECT_EQ(update_shop_logo(s, std::string("new"), *io),
            "Not saved: the shared folder can't be reached (" + shared_text() +
                "). Nothing was changed. Make the change again when it's back.");
  EXPECT_EQ(s.logo, png);
  EXPECT_EQ(file_bytes(shared() / "logo.png"), png);
  EXPECT_EQ(file_bytes(copy() / "logo.png"), png);
  EXPECT_EQ(s.message, unreachable_note(s));
}

// The folder's device and inode change after the logo save's first look at
// them (a share dropped under its mount point, or another folder put in its
// place), at each later look in turn: before the temporary file and before
// the move of a new logo, before the removal of the old one. Each save is
// refused in the other saves' words, and neither the folder, the store nor
// the last copy changes.
TEST_F(ShopStoreTest, ALogoSaveWhoseFolderMarkChangesIsRefused) {
  put_file(shared() / "logo.png", "old");
  ShopStore s = open();
  ASSERT_EQ(s.logo, "old");
  const std::string refusal = "Not saved: the shared folder can't be reached (" + shared_text() +
                              "). Nothing was changed. Make the change again when it's back.";
  struct Row {
    const char* what;
    std::optional<std::string> png;
    // With 1, the first look sees the real folder and the second sees a changed one. Setting a
    // logo takes one more look than taking it away, hence the row with 2.
    int looks_before;  // looks that still see the folder of the start
  };
  const Row rows[] = {
      {"set, before the temporary file", "new", 1},
      {"set, before the move", "new", 2},
      {"taken away, before the removal", std::nullopt, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The io keeps counting across rows and the opening of the store, so looks are counted from
    // here.
    const int base = io->mark_calls();
    io->answer_mark([&](const std::filesystem::path& p) -> std::optional<FolderMark> {
      auto mark = real_shop_io().folder_mark(p);
      // The count already includes the look being answered: with looks_before 1, the first gives 1
      // > 1, unchanged, and the second 2 > 1, changed.
      if (mark && io->mark_calls() - base > row.looks_before) mark->device += 1;
      return mark;
    });
    EXPECT_EQ(update_shop_logo(s, row.png, *io), refusal);
    // Ends the altered answers before the next row; the answer also refers to this row's locals.
    io->answer_mark(nullptr);
    EXPECT_EQ(s.message, unreachable_note(s));
    EXPECT_EQ(file_bytes(shared() / "logo.png"), "old");
    EXPECT_EQ(s.logo, "old");
    EXPECT_EQ(file_bytes(copy() / "logo.png"), "old");
    // The row refused before the move had already made its temporary file, so this checks that it
    // was removed as well.
    EXPECT_EQ(os::testing::sorted_names(shared()), std::vector<std::string>{"logo.png"});
  }
  // Once the mark holds still, the same store saves normally and its message clears, so the
  // refusals left nothing behind that blocks later saves.
  EXPECT_EQ(update_shop_logo(s, std::string("new"), *io), std::nullopt);
  EXPECT_EQ(file_bytes(shared() / "logo.png"), "new");
  EXPECT_EQ(s.message, std::nullopt);
}

// The share really drops (its mount point left as an empty local folder)
// at each step of a logo save in turn: after the first look, after the
// temporary file is made, and at each later look at the folder. Every save
// is refused as the folder can't be reached, nothing is written into the
// local folder left behind, and the share, the store and the last copy keep
// the old logo.
TEST_F(ShopStoreTest, AShareThatDropsInsideALogoSaveIsRefusedAtEachStep) {
  const std::filesystem::path share = t / "share";
  const auto drop = [&] {
    std::filesystem::rename(shared(), share);
    std::filesystem::create_directory(shared());
  };
  struct Row {
    const char* what;
    std::optional<std::string> png;
    std::function<void(os::testing::FaultyFileOps&)> at;
    // Looks are counted from 1 within the save, so 2 is the second one.
    int at_look;  // drop just before this look at the folder (0: not by look)
  };
  using os::testing::Op;
  const Row rows[] = {
      {"set, before the temporary file", "new",
       [&](os::testing::FaultyFileOps& o) { o.before(Op::create_new_file, 1, drop); }, 0},
      {"set, after the temporary file", "new",
       [&](os::testing::FaultyFileOps& o) { o.before(Op::close_file, 1, drop); }, 0},
      {"set, at the look before the temporary file", "new", nullptr, 2},
      {"set, at the look before the move", "new", nullptr, 3},
      {"taken away, at the look before the removal", std::nullopt, nullptr, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The row before left the real folder under this name. Renaming onto a folder that isn't empty
    // fails, so it has to go first.
    std::filesystem::remove_all(share);
    std::filesystem::remove_all(shared());
    std::filesystem::create_directory(shared());
    put_file(shared() / "logo.png", "old");
    ShopStore s = open();
    ASSERT_EQ(s.logo, "old");
    // Passed to the save by itself and new for each row, so call 1 of an operation is the first
    // one this save makes.
    os::testing::FaultyFileOps ops;
    if (row.at) row.at(ops);
    const int base = io->mark_calls();
    if (row.at_look > 0) {
      io->answer_mark([&](const std::filesystem::path& p) -> std::optional<FolderMark> {
        if (io->mark_calls() - base == row.at_look) drop();
        return real_shop_io().folder_mark(p);
      });
    }
    EXPECT_EQ(update_shop_logo(s, row.png, *io, ops), unreachable_refusal_text(shared()));
    io->answer_mark(nullptr);
    EXPECT_EQ(s.message, unreachable_note(s));
    EXPECT_EQ(os::testing::sorted_names(shared()), std::vector<std::string>{});
    EXPECT_EQ(file_bytes(share / "logo.png"), "old");
    EXPECT_EQ(s.logo, "old");
    EXPECT_EQ(file_bytes(copy() / "logo.png"), "old");
  }
}

// A logo that can't be written or taken away: the writer's words with the
// file's path, and the store and the last copy keep the old logo.
TEST_F(ShopStoreTest, ALogoThatFailsChangesNothing) {
  put_file(shared() / "logo.png", "old");
  ShopStore s = open();
  ASSERT_EQ(s.logo, "old");
  const std::filesystem::path logo = shared() / "logo.png";
  std::filesystem::remove(logo);
  std::filesystem::create_directory(logo);  // neither written over nor removed
  // Makes the folder non-empty, so it can't be removed the way an empty one could, and a file
  // can't be renamed over it either.
  put_file(logo / "inside", "x");
  for (const std::optional<std::string>& png :
       {std::optional<std::string>("new"), std::optional<std::string>()}) {
    SCOPED_TRACE(png ? "set" : "taken away");
    const std::optional<std::string> refused = update_shop_logo(s, png, *io);
    ASSERT_TRUE(refused.has_value());
    // Pins the path in front and leaves the system's own wording after it open; the whole text is
    // printed if this fails.
    EXPECT_TRUE(refused->starts_with(logo.native() + ": ")) << *refused;
    EXPECT_EQ(s.logo, "old");
    EXPECT_EQ(file_bytes(copy() / "logo.png"), "old");
  }
}

// With no record of what the share lay on and no fstab entry for it, an
// empty local folder can't be told from an emptied share: the files read as
// missing, and a logo set lands in the folder.
TEST_F(ShopStoreTest, AnUnmountedShareReadsAsMissingUntilTheFolderDeviceIsRecorded) {
  copy_holds(products_a, settings_copy);
  ShopStore s = open();
  // The empty folder passes as reached, so there is no message, just notes about missing files
  // with the copy's values in use.
  EXPECT_EQ(s.message, std::nullopt);
  EXPECT_EQ(s.details.shop_name, "Copy");
  EXPECT_EQ(s.settings_missing_note, "The shared settings are missing from " + shared_text() +
                                         ". Using the last copy read.");
  EXPECT_EQ(update_shop_logo(s, std::string("png"), *io), std::nullopt);
  EXPECT_EQ(file_bytes(shared() / "logo.png"), "png");
}

// An unmounted share leaves an empty local folder at its mount point. Once
// a read recorded that the share lay on a network file system, a local one
// there is the share gone: the store works from what it read, and neither a
// logo nor a settings save lands in the stand-in.
TEST_F(ShopStoreTest, ALocalFolderWhereTheShareWasReadIsUnreachable) {
  // The fields are the device number, the file system type and whether it is a network one, in the
  // order in which device.txt shows them.
  const os::FolderDevice nfs{2049, 0x6969, true};
  const os::FolderDevice ext4{64769, 0xEF53, false};
  const std::string refusal = "Not saved: the shared folder can't be reached (" + shared_text() +
                              "). Nothing was changed. Make the change again when it's back.";
  put_file(shared() / "products.json", products_a);
  put_file(shared() / "settings.json", settings_acme);
  io->set_device(nfs);
  ShopStore s = open();
  EXPECT_EQ(s.message, std::nullopt);
  // Written by the read that reached the share; later looks at the folder are judged against this
  // line.
  EXPECT_EQ(file_bytes(copy() / "device.txt"), "2049 0x6969 network\n");

  std::filesystem::remove(shared() / "products.json");
  std::filesystem::remove(shared() / "settings.json");
  // The emptied folder and the local device together play the bare mount point; the directory
  // itself is the same one throughout.
  io->set_device(ext4);
  reload_shop_files(s, *io);
  EXPECT_EQ(s.message, working_from_copy());
  EXPECT_EQ(s.details.shop_name, "Acme");
  ASSERT_EQ(s.products.size(), 1u);
  // The folder is ruled out before its files are looked for, so their absence isn't reported as
  // files missing from the share.
  EXPECT_EQ(s.missing_note, std::nullopt);
  EXPECT_EQ(update_shop_logo(s, std::string("png"), *io), refusal);
  SharedSave how;
  // A borrowed pointer: the fixture's io has to stay in place until the save below returns.
  how.io = io.get();
  EXPECT_EQ(save_shop_details(s, ShopDetails{"New name", "", "", ""}, how), refusal);
  EXPECT_TRUE(std::filesystem::is_empty(shared())) << "nothing written into the stand-in";
  EXPECT_EQ(file_bytes(copy() / "device.txt"), "2049 0x6969 network\n");

  // A desk that starts while the share is away works from the last copy.
  const ShopStore later = open();
  EXPECT_EQ(later.message, working_from_copy());
  EXPECT_EQ(later.details.shop_name, "Acme");

  // The share back, on another device after the remount.
  put_file(shared() / "products.json", products_b);
  // The device number differs from the recorded 2049, but both are network file systems, so the
  // folder counts as the share again and the record is renewed.
  io->set_device(os::FolderDevice{2050, 0x6969, true});
  reload_shop_files(s, *io);
  EXPECT_EQ(s.message, std::nullopt);
  ASSERT_EQ(s.products.size(), 1u);
  EXPECT_EQ(s.products[0].name, "B");
  EXPECT_EQ(file_bytes(copy() / "device.txt"), "2050 0x6969 network\n");
}

// A local folder where a share was recorded local too (a shared folder on
// this computer's own disk) is the folder itself.
TEST_F(ShopStoreTest, ALocalShareStaysReachable) {
  put_file(shared() / "products.json", products_a);
  io->set_device(os::FolderDevice{64769, 0xEF53, false});
  ShopStore s = open();
  // Another device number, local as before: a new number alone doesn't make the folder
  // unreachable, and the record follows it.
  io->set_device(os::FolderDevice{64770, 0xEF53, false});
  reload_shop_files(s, *io);
  EXPECT_EQ(s.message, std::nullopt);
  EXPECT_EQ(file_bytes(copy() / "device.txt"), "64770 0xef53 local\n");
}

// The bare mount point of a share that /etc/fstab lists and that isn't
// mounted is no shared folder, with or without a record.
TEST_F(ShopStoreTest, TheMountPointOfAnUnmountedFstabShareIsUnreachable) {
  copy_holds(products_a, settings_copy);
  // The shared folder's path is a mount point in this table but has no line in the table of
  // current mounts below, which is what marks it as not mounted.
  const std::string fstab = "UUID=1 / ext4 defaults 0 1\n//nas/shop " + shared_text() +
                            " cifs noauto,credentials=/etc/nas 0 0\n";
  const std::string local = "/dev/sda1 / ext4 rw 0 0\n";
  io->set_mount_tables(fstab, local);
  ShopStore s = open();
  // The folder exists and can be opened, so this message comes from the two tables and not from a
  // failed look at the path.
  EXPECT_EQ(s.message, working_from_copy());
  EXPECT_EQ(s.details.shop_name, "Copy");
  EXPECT_EQ(update_shop_logo(s, std::string("png"), *io),
            "Not saved: the shared folder can't be reached (" + shared_text() +
                "). Nothing was changed. Make the change again when it's back.");
  EXPECT_TRUE(std::filesystem::is_empty(shared()));

  // Adds the share to the current mounts and leaves fstab as it was; that alone makes the same
  // folder count as reached.
  io->set_mount_tables(fstab, local + "//nas/shop " + shared_text() + " cifs rw 0 0\n");
  reload_shop_files(s, *io);
  EXPECT_EQ(s.message, std::nullopt);
}

}  // namespace
}  // namespace plyfold::app::shop
