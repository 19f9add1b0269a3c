/*
 * Copies one desk's products, shop settings and logo into a shared folder through
 * copy_shop_files_to, once per table row, and checks both the returned result and the files left
 * on disk. Each row gets its own Seed, alters the folder, the inputs or the file calls, and then
 * runs the copy. The result has three forms: a report when something was copied, nullopt when
 * there was nothing to do, and an unexpected text when the copy was refused or stopped partway.
 * Failures are aimed at the nth call of one file operation, so the rows depend on the order in
 * which the files are written.
 */
#include "app/shop/shop_seed.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/os/bounded_check.hpp"
#include "app/os/faulty_file_ops.hpp"
#include "app/os/temp_folder.hpp"
#include "app/shop/products_file.hpp"
#include "faulty_shop_io.hpp"

namespace plyfold::app::shop {
namespace {

using namespace std::chrono_literals;
using os::testing::FaultyFileOps;
using os::testing::file_bytes;
using os::testing::Op;
using os::testing::put_file;
using os::testing::TempFolder;
using testing::FaultyShopIo;

// The path shared is built from t by its initializer, so t has to stay declared before it.
struct Seed {
  TempFolder t;
  std::filesystem::path shared = t / "shared";
  std::shared_ptr<FaultyShopIo> io = std::make_shared<FaultyShopIo>();
  FaultyFileOps ops;
  // Nullopt means this desk has no product list at all, which one row tells apart from a list with
  // products in it.
  std::optional<std::vector<job::Product>> products = std::vector<job::Product>(1);
  ShopSettingsBundle settings{{}, {"Acme", "", "", ""}, std::nullopt};
  std::optional<std::string> logo = std::string("png");

  Seed() {
    io->set_deadline(1000ms);
    (*products)[0].name = "Here";
    std::filesystem::create_directory(shared);
  }
  // Reads the members at the time of the call, so a row must make its changes before calling this.
  SeedResult run() { return copy_shop_files_to(ops, *io, shared, products, settings, logo); }
  // Builds the report expected on success; what is the middle of the sentence, such as "products
  // and shop settings".
  std::string report(std::string_view what) const {
    return "This computer's " + std::string(what) + " were copied to " + shared.native() +
           ": it had none.";
  }
};

struct SeedCase {
  const char* name;
  std::function<void(Seed&)> run;
};

TEST(ShopSeed, EdgeCases) {
  // Taken before the first case, so that the wait after each one has a count to come back to.
  const std::size_t workers = os::bounded_workers_alive();
  const SeedCase cases[] = {
      {"an empty folder gets all three",
       [](Seed& s) {
         EXPECT_EQ(s.run(), SeedResult(s.report("products and shop settings")));
         // Compares what the written file parses to, so the layout of the JSON text isn't pinned.
         EXPECT_EQ(parse_products_text(*file_bytes(s.shared / "products.json")), s.products);
         EXPECT_EQ(parse_shop_settings_text(*file_bytes(s.shared / "settings.json")), s.settings);
         EXPECT_EQ(file_bytes(s.shared / "logo.png"), "png");
       }},
      {"products.json there: settings and logo",
       [](Seed& s) {
         put_file(s.shared / "products.json", "theirs");
         EXPECT_EQ(s.run(), SeedResult(s.report("shop settings")));
         EXPECT_EQ(file_bytes(s.shared / "products.json"), "theirs");
         EXPECT_EQ(file_bytes(s.shared / "logo.png"), "png");
       }},
      {"settings.json there: products only, no logo",
       [](Seed& s) {
         put_file(s.shared / "settings.json", "theirs");
         EXPECT_EQ(s.run(), SeedResult(s.report("products")));
         // The folder has no logo, yet none is copied: the logo goes along with the settings, and
         // those were already there.
         EXPECT_FALSE(std::filesystem::exists(s.shared / "logo.png"));
         EXPECT_EQ(file_bytes(s.shared / "settings.json"), "theirs");
       }},
      {"both there: nothing written, no report",
       [](Seed& s) {
         put_file(s.shared / "settings.json", "theirs");
         put_file(s.shared / "products.json", "theirs");
         EXPECT_EQ(s.run(), SeedResult(std::nullopt));
         // Looks beside the shared folder as well as inside it, so a stray temporary file in
         // either place would fail the row.
         EXPECT_EQ(s.t.names(), std::vector<std::string>{"shared"});
         EXPECT_EQ(os::testing::sorted_names(s.shared),
                   (std::vector<std::string>{"products.json", "settings.json"}));
       }},
      {"no product list and an empty folder: settings and logo",
       [](Seed& s) {
         s.products.reset();
         EXPECT_EQ(s.run(), SeedResult(s.report("shop settings")));
         EXPECT_FALSE(std::filesystem::exists(s.shared / "products.json"));
         EXPECT_EQ(file_bytes(s.shared / "logo.png"), "png");
       }},
      {"the settings write fails after the products",
       [](Seed& s) {
         s.logo.reset();
         // With the logo gone, the second file created belongs to the settings; the first, for the
         // products, succeeds and stays.
         s.ops.fail(Op::create_new_file, 2, ENOSPC);
         EXPECT_EQ(s.run(), SeedResult(std::unexpected(
                                "Products were copied to the shared folder; shop settings "
                                "weren't (the disk is full). This computer's own are kept as "
                                "they were.")));
         EXPECT_TRUE(std::filesystem::exists(s.shared / "products.json"));
         EXPECT_FALSE(std::filesystem::exists(s.shared / "settings.json"));
       }},
      {"the first write fails: nothing copied",
       [](Seed& s) {
         s.ops.fail(Op::create_new_file, 1, EACCES);
         EXPECT_EQ(s.run(), SeedResult(std::unexpected(
                                "Nothing was copied to the shared folder: the computer doesn't "
                                "allow writing in that folder. Check you can change files in "
                                "that folder, then try again.")));
       }},
      {"settings that can't be composed: no settings.json, and not in the report",
       [](Seed& s) {
         // The byte 0xFF can't occur in UTF-8, so this name can't be put into JSON text.
         s.settings.details.shop_name = "\xff";
         EXPECT_EQ(s.run(), SeedResult(s.report("products")));
         EXPECT_FALSE(std::filesystem::exists(s.shared / "settings.json"));
       }},
      {"a folder that doesn't exist",
       [](Seed& s) {
         std::filesystem::remove(s.shared);
         EXPECT_EQ(s.run(), SeedResult(std::unexpected("That folder can't be reached (" +
                                                       s.shared.native() + "). Nothing changed.")));
       }},
      {"a presence that can't be told",
       [](Seed& s) {
         // EIO doesn't say that the file is absent, so the copy stops before its first write
         // instead of guessing.
         s.ops.fail(Op::file_info, 2, EIO);
         EXPECT_EQ(s.run(), SeedResult(std::unexpected("That folder can't be reached (" +
                                                       s.shared.native() + "). Nothing changed.")));
         EXPECT_TRUE(os::testing::sorted_names(s.shared).empty());
       }},
      {"a file made by another desk between the test and the write is left alone",
       [](Seed& s) {
         // The hook runs after the presence tests have found no settings.json. A hard link fails
         // on a name that already exists, which is what keeps the other desk's file.
         s.ops.before(Op::hard_link, 3, [&s] { put_file(s.shared / "settings.json", "theirs"); });
         EXPECT_EQ(s.run(), SeedResult(s.report("products")));
         EXPECT_EQ(file_bytes(s.shared / "settings.json"), "theirs");
       }},
  };
  for (const SeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Seed s;
    c.run(s);
    // Runs while s is still alive, so workers started by this case are done before the next case
    // begins.
    testing::wait_for_bounded_workers(workers);
  }
}

}  // namespace
}  // namespace plyfold::app::shop
