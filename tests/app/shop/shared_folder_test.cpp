/*
 * Checks how one file is read from a shared folder that may refuse, hang or vanish, and the names
 * and notes that go with it. Most reads go through a FaultyShopIo, which makes chosen reads or
 * folder tests fail and records the pauses and folder tests, so the retry rule can be checked
 * exactly. The FIFO and the hanging folder test measure real time instead. A folder test runs on a
 * bounded worker that can outlive the call, so a test that blocks one must release it and wait for
 * it before its io goes.
 */
#include "app/shop/shared_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "app/os/bounded_check.hpp"
#include "app/os/temp_folder.hpp"
#include "faulty_shop_io.hpp"

namespace plyfold::app::shop {
namespace {

using namespace std::chrono_literals;
using os::testing::Op;
using os::testing::TempFolder;
using testing::FaultyShopIo;

TEST(SharedFolder, ReadOutcomesWithThePausesRecorded) {
  TempFolder t;
  os::testing::put_file(t / "settings.json", "{}");
  os::testing::put_file(t / "a-file", "x");
  struct Case {
    const char* name;
    std::filesystem::path folder;
    std::string file;
    std::function<void(FaultyShopIo&)> arrange;
    SharedRead want;
    std::vector<std::uint32_t> pauses;
    int folder_tests;
  };
  // The counts follow from the order of steps: each try tests the folder and then reads, a failure
  // is followed by a pause of 50, 150 or 250 ms, and one more folder test follows the fourth
  // failure. Refused four times thus gives 4 + 1 = 5 tests and three pauses. An absent file also
  // takes a second test before it counts as missing.
  const Case cases[] = {
      {"folder there, file absent",
       t.path(),
       "products.json",
       nullptr,
       SharedRead::missing(),
       {},
       2},
      {"the path names a file",
       t / "a-file",
       "settings.json",
       nullptr,
       SharedRead::failed(store::SharedReadFailure::unreachable),
       {},
       1},
      {"refused four times",
       t.path(),
       "settings.json",
       [](FaultyShopIo& io) { io.files.fail_from(Op::read_all, 1, EACCES); },
       SharedRead::failed(store::SharedReadFailure::not_allowed),
       {50, 150, 250},
       5},
      {"refused once, then read",
       t.path(),
       "settings.json",
       [](FaultyShopIo& io) { io.files.fail(Op::read_all, 1, EPERM); },
       SharedRead::read("{}"),
       {50},
       2},
      {"failing reads other than a refusal",
       t.path(),
       "settings.json",
       [](FaultyShopIo& io) { io.files.fail_from(Op::read_all, 1, EIO); },
       SharedRead::failed(store::SharedReadFailure::unreadable),
       {50, 150, 250},
       5},
      {"the folder stops answering after a failed read",
       t.path(),
       "settings.json",
       [](FaultyShopIo& io) {
         io.files.fail_from(Op::read_all, 1, ESTALE);
         // The count is in a shared_ptr so that copies of the callable share it. Calls 1 and 2
         // answer true and call 3, after the 150 ms pause, answers false, so the third try never
         // reads.
         io.answer_is_dir(
             [n = std::make_shared<int>(0)](const std::filesystem::path&) { return ++*n < 3; });
       },
       SharedRead::failed(store::SharedReadFailure::unreachable),
       {50, 150},
       3},
      {"read at once", t.path(), "settings.json", nullptr, SharedRead::read("{}"), {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FaultyShopIo io;
    // Quick answers only: a long wait keeps a loaded machine from timing out.
    io.set_deadline(2000ms);
    if (c.arrange) c.arrange(io);
    EXPECT_EQ(read_shared_file(io, c.folder, c.file), c.want);
    EXPECT_EQ(io.sleeps(), c.pauses);
    EXPECT_EQ(io.is_dir_calls(), c.folder_tests);
  }
}

TEST(SharedFolder, AFifoNeverFreezesTheRead) {
  TempFolder t;
  // Opening a FIFO to read normally blocks until a writer opens it, and none does here.
  ASSERT_EQ(::mkfifo((t / "products.json").c_str(), 0600), 0);
  const auto start = std::chrono::steady_clock::now();
  const SharedRead read = read_shared_file(t.path(), "products.json");
  EXPECT_EQ(read, SharedRead::failed(store::SharedReadFailure::unreadable));
  // Within the read deadline, retries included.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST(SharedFolder, AFolderTestThatHangsIsUnreachable) {
  TempFolder t;
  // The count from before the stuck worker starts is what the last line waits to get back to.
  const std::size_t workers = os::bounded_workers_alive();
  auto io = std::make_shared<FaultyShopIo>();
  auto gate = std::make_shared<std::atomic<bool>>(false);
  io->answer_is_dir([gate](const std::filesystem::path&) {
    while (!gate->load()) std::this_thread::sleep_for(1ms);
    return true;
  });
  // The real deadline: no answer after one second.
  io->set_deadline(1000ms);
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(folder_reachable(*io, t.path()));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, 800ms);
  EXPECT_LE(took, 1200ms);
  // A read asks the same stuck worker and gives up within its own wait.
  io->set_deadline(50ms);
  start = std::chrono::steady_clock::now();
  EXPECT_EQ(read_shared_file(*io, t.path(), "products.json"),
            SharedRead::failed(store::SharedReadFailure::unreachable));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
  // The gate must open before the wait below, as the worker loops until it does.
  gate->store(true);
  // The worker uses the io; let it end before the io goes.
  testing::wait_for_bounded_workers(workers);
}

TEST(SharedFolder, ShopFileNames) {
  struct Case {
    const char* path;
    bool shop;
  };
  // A name counts only when it stands alone, without / or \, and starts with one of the shop's
  // file names in full: products.jsonx.saving fails since an x follows the name. A .bak counts, a
  // .bak.1 doesn't, and view.json.lock is out because view.json is no shop file.
  const Case cases[] = {
      {"products.json", true},
      {"settings.json", true},
      {"logo.png", true},
      {"settings.json.bak", true},
      {"logo.png.2-1-1.saving", true},
      {"products.json.bak.1-2-3.saving", true},
      {"settings.json.bak.1", false},
      {"jobs/settings.json", false},
      {"jobs/products.json.1-2-3.saving", false},
      {"jobs\\settings.json", false},
      {"view.json", false},
      {"products.json.saving", true},
      {"settings.json.lock", true},
      {"settings.json.lock.1-2-3.saving", true},
      {"view.json.lock", false},
      {"products.jsonx.saving", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(is_shop_file_name(c.path), c.shop);
  }
}

TEST(SharedFolder, BusyNotes) {
  EXPECT_EQ(shared_settings_busy_note(true),
            "The shared settings are open in another program. Using the last copy read until "
            "it's free.");
  EXPECT_EQ(shared_settings_busy_note(false),
            "The shared settings are open in another program. Using Plyfold Pro's built-in "
            "settings until it's free.");
}

}  // namespace
}  // namespace plyfold::app::shop
