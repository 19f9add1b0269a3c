/*
 * Runs set_shop_logo on small picture files and looks at what it leaves in the job screen and on
 * disk. A good picture is scaled to fit 1500 by 600 and saved as logo.png beside the settings
 * file, and a refused one leaves a message and the old logo. With no settings path, the logo lives
 * in the screen alone.
 */
#include "app/views/shop_logo.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/os/temp_folder.hpp"
#include "app/shop/logo_file.hpp"
#include "picture/image_codec.hpp"

namespace plyfold::app::views {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own, so that runs side by side never share it.
fs::path scratch(const os::testing::TempFolder& temp) {
  fs::create_directories(temp / "shop");
  return temp.path();
}

void write_bytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> png(std::uint32_t w, std::uint32_t h) {
  picture::RgbaImage image{w, h, std::vector<std::uint8_t>(std::size_t{w} * h * 4, 90)};
  return picture::encode_png(image).value();
}

std::vector<std::uint8_t> jpeg(std::uint32_t w, std::uint32_t h) {
  return picture::encode_jpeg(w, h, std::vector<std::uint8_t>(std::size_t{w} * h * 3, 90), 85)
      .value();
}

// Reads the saved logo back through the decoder, so the size is that of the real file. Bytes that
// don't decode give 0 by 0, which no case wants, so the failure shows as a wrong size.
std::array<std::uint32_t, 2> saved_size(const fs::path& folder) {
  std::ifstream in(folder / "logo.png", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto decoded = picture::decode_rgba(bytes, std::nullopt);
  if (!decoded) return {0, 0};
  return {decoded->width, decoded->height};
}

TEST(ShopLogo, PicturesAreScaledIntoTheLogoBox) {
  const os::testing::TempFolder temp;
  const fs::path dir = scratch(temp);
  const std::optional<fs::path> settings = dir / "shop" / "settings.json";
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::array<std::uint32_t, 2> want;
  };
  // 3000 by 600 is halved by its width and 600 by 1200 by its height. 10000 by 1 would shrink to a
  // height of 0.15 and is held at 1. The 40 by 20 picture is not enlarged, and its JPEG bytes pass
  // under a .png name. Neighbouring cases want different sizes, so a logo left by the case before
  // can't pass.
  const std::vector<Case> cases{
      {"wide.png", png(3000, 600), {1500, 300}},   {"tall.jpg", jpeg(600, 1200), {300, 600}},
      {"exact.png", png(1500, 600), {1500, 600}},  {"line.png", png(10000, 1), {1500, 1}},
      {"jpeg inside.png", jpeg(40, 20), {40, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen::JobScreen js;
    write_bytes(dir / c.name, c.bytes);
    set_shop_logo(js, nullptr, settings, dir / c.name);
    EXPECT_FALSE(js.message_text);
    ASSERT_TRUE(js.logo);
    EXPECT_EQ(saved_size(dir / "shop"), c.want);
  }
}

TEST(ShopLogo, OtherFilesAreRefusedAndTheOldLogoStays) {
  const os::testing::TempFolder temp;
  const fs::path dir = scratch(temp);
  const std::optional<fs::path> settings = dir / "shop" / "settings.json";
  write_bytes(dir / "a.gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0});
  write_bytes(dir / "a.bmp", {'B', 'M', 30, 0, 0, 0, 0, 0, 0, 0, 26, 0, 0, 0});
  // A pipe with a picture's name. Opening one to read normally waits for a writer, and there is
  // none here, so the refusal has to come without that wait.
  ASSERT_EQ(::mkfifo((dir / "a.png").c_str(), 0600), 0);
  for (const char* name : {"a.gif", "a.bmp", "a.png", "missing.png"}) {
    SCOPED_TRACE(name);
    screen::JobScreen js;
    const screen::SharedLogo old = std::make_shared<const std::string>("old logo");
    js.logo = old;
    set_shop_logo(js, nullptr, settings, dir / name);
    EXPECT_EQ(js.message_text, "That picture couldn't be opened. Try a PNG or JPG.");
    EXPECT_TRUE(js.message_stays);
    // Compares the shared pointers, so an equal copy of the text would not pass.
    EXPECT_EQ(js.logo, old);
    EXPECT_FALSE(fs::exists(dir / "shop" / "logo.png"));
  }
}

TEST(ShopLogo, WithoutASettingsFileTheLogoIsOnlyKept) {
  const os::testing::TempFolder temp;
  const fs::path dir = scratch(temp);
  write_bytes(dir / "a.png", png(20, 10));
  screen::JobScreen js;
  set_shop_logo(js, nullptr, std::nullopt, dir / "a.png");
  ASSERT_TRUE(js.logo);
  EXPECT_TRUE(shop::decode_picture(*js.logo));
  // With no place to save it, the new logo must not ask for the store to be written.
  EXPECT_FALSE(js.requests.store_changed);
}

}  // namespace
}  // namespace plyfold::app::views
