// This computer's shop files saved by two windows of the program at once:
// each window puts only its own change on what the file holds now, so
// neither loses the other's products, settings or details.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/os/faulty_file_ops.hpp"
#include "app/os/temp_folder.hpp"
#include "app/shop/products_file.hpp"
#include "app/shop/settings_file.hpp"
#include "app/shop/shop_saves.hpp"
#include "shop_values.hpp"

namespace plyfold::app::shop {
namespace {

using os::testing::FaultyFileOps;
using os::testing::file_bytes;
using os::testing::Point;
using os::testing::put_file;
using os::testing::TempFolder;
using testing::named;
using testing::with;

std::vector<std::string> names(const std::vector<job::Product>& list) {
  std::vector<std::string> out;
  for (const job::Product& p : list) out.push_back(p.name.value_or(""));
  return out;
}

// One window: its view of the list, as last stored or read.
struct Window {
  std::vector<job::Product> products;
  LocalSave how;

  void save(const std::filesystem::path& file, std::vector<job::Product> edited) {
    auto saved = save_local_products(file, products, edited, how);
    ASSERT_TRUE(saved.has_value()) << saved.error();
    products = std::move(saved->products);
  }
};

TEST(LocalSaves, TwoWindowsAddEditAndDeleteWithoutLosingTheOthersProducts) {
  TempFolder t;
  const std::filesystem::path file = t / "products.json";
  Window a;
  Window b;
  for (int i = 0; i < 10; ++i) {
    std::vector<job::Product> next = a.products;
    next.push_back(named("A" + std::to_string(i)));
    a.save(file, next);
    next = b.products;
    next.push_back(named("B" + std::to_string(i)));
    b.save(file, next);
  }
  // A renames one of B's products, B deletes one of A's, each from a view
  // that lacks the other's last change.
  std::vector<job::Product> renamed = a.products;
  renamed[1] = named("B0 renamed");
  ASSERT_EQ(names(a.products)[1], "B0");
  a.save(file, renamed);
  std::vector<job::Product> deleted = b.products;
  ASSERT_EQ(names(deleted)[0], "A0");
  deleted.erase(deleted.begin());
  b.save(file, deleted);

  const std::vector<job::Product> in_file = read_products_file(file).products;
  std::vector<std::string> expected;
  for (int i = 0; i < 10; ++i) {
    if (i > 0) expected.push_back("A" + std::to_string(i));
    expected.push_back(i == 0 ? "B0 renamed" : "B" + std::to_string(i));
  }
  EXPECT_EQ(names(in_file), expected);
  EXPECT_EQ(b.products, in_file);  // the window's view is brought up to the file's
}

// The other window saves a whole change between this window's read and
// its move: this window's write meets a file that changed and starts over
// on what it holds then.
TEST(LocalSaves, AWriteBetweenTheReadAndTheMoveStartsTheSaveOver) {
  TempFolder t;
  const std::filesystem::path file = t / "products.json";
  put_file(file, R"({"products": [{"name": "X"}]})");
  Window a;
  Window b;
  a.products = b.products = {named("X")};
  auto ops = std::make_shared<FaultyFileOps>();
  a.how.ops = ops.get();
  bool once = false;
  ops->at(Point::after_read, [&](const std::filesystem::path& p) {
    if (p != file || std::exchange(once, true)) return;
    b.save(file, {named("X"), named("B")});
  });
  a.save(file, {named("X"), named("A")});
  EXPECT_EQ(names(read_products_file(file).products), (std::vector<std::string>{"X", "B", "A"}));
  EXPECT_EQ(ops->sleeps().size(), 1u);  // the pause before the second try
  EXPECT_FALSE(std::filesystem::exists(store::lock_name(file)));
}

TEST(LocalSaves, AnUnreadableFileOrTwoChangesAtOnceAreRefusedAndTheFileKept) {
  TempFolder t;
  const std::filesystem::path file = t / "products.json";
  put_file(file, "{bad");
  EXPECT_EQ(save_local_products(file, {}, {named("N")}),
            std::unexpected(shop_file_refused_text(file)));
  EXPECT_EQ(file_bytes(file), "{bad");
  EXPECT_EQ(save_local_products(file, {}, {named("N"), named("M")}),
            std::unexpected(std::string(two_changes_reason)));
  EXPECT_EQ(file_bytes(file), "{bad");
}

TEST(LocalSaves, TwoWindowsKeepEachOthersSettingsAndDetails) {
  TempFolder t;
  const std::filesystem::path file = t / "shop" / "settings.json";
  const job::Settings none;
  auto door =
      save_local_settings(file, none, with(none, job::SettingKey::door, units::Length{600}));
  ASSERT_TRUE(door.has_value()) << door.error();
  // The second window still sees no setting at all.
  auto roll =
      save_local_settings(file, none, with(none, job::SettingKey::roll, units::Length{2400}));
  ASSERT_TRUE(roll.has_value()) << roll.error();
  const job::Settings saved = read_shop_settings(file).settings;
  EXPECT_EQ(job::numbered_setting_value(saved, job::SettingKey::door),
            job::SettingValue(units::Length{600}));
  EXPECT_EQ(job::numbered_setting_value(saved, job::SettingKey::roll),
            job::SettingValue(units::Length{2400}));
  EXPECT_EQ(*roll, saved);

  ShopDetails phone;
  phone.shop_phone = "555";
  ASSERT_TRUE(save_local_details(file, {}, phone).has_value());
  ShopDetails name;
  name.shop_name = " Acme ";
  auto details = save_local_details(file, {}, name);
  ASSERT_TRUE(details.has_value());
  EXPECT_EQ(details->shop_phone, "555");
  EXPECT_EQ(details->shop_name, "Acme");
  EXPECT_EQ(read_shop_details(file), *details);
  EXPECT_EQ(read_shop_settings(file).settings, saved);  // the settings stay
  EXPECT_FALSE(std::filesystem::exists(store::lock_name(file)));
  EXPECT_FALSE(std::filesystem::exists(store::spare_name(file)));
}

TEST(LocalSaves, ASettingsFileThatCantBeReadIsNeverWrittenOver) {
  TempFolder t;
  const std::filesystem::path file = t / "settings.json";
  put_file(file, "[1]");
  const job::Settings none;
  EXPECT_EQ(save_local_settings(file, none, with(none, job::SettingKey::door, units::Length{600})),
            std::unexpected(shop_file_refused_text(file)));
  EXPECT_EQ(set_quoting_program(file, std::string("Q")), shop_file_refused_text(file));
  EXPECT_EQ(file_bytes(file), "[1]");
}

}  // namespace
}  // namespace plyfold::app::shop
