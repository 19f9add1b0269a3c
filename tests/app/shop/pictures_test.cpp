/*
 * Follows pictures from file bytes to what is shown or printed: a shop logo is shrunk to fit,
 * written, read back and removed, and sheet photos are loaded for the screen and for PDF pages.
 * The helpers build most pictures in memory, so expected sizes and pixels follow from their
 * arguments. Files go into temporary folders, and the tests that need a large photo share one that
 * is encoded once for their suite. Refusals are compared as whole sentences, so a change of
 * wording fails here.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "app/os/faulty_file_ops.hpp"
#include "app/os/temp_folder.hpp"
#include "app/shop/logo_file.hpp"
#include "app/store/files/app_icon.hpp"
#include "app/store/files/sheet_picture.hpp"
#include "assets/embedded.hpp"
#include "picture/image_codec.hpp"

namespace plyfold::app::shop {
namespace {

using os::testing::file_bytes;
using os::testing::put_file;
using os::testing::TempFolder;
using picture::PixelSize;
using picture::RgbaImage;

std::string as_text(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Opaque vertical bands 16 pixels wide, each channel offset by 40: at x = 16 green is 30 + 40 =
// 70. Values past 255 wrap in the cast.
RgbaImage pattern(std::uint32_t w, std::uint32_t h) {
  RgbaImage image{w, h, std::vector<std::uint8_t>(std::size_t{w} * h * 4)};
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const std::size_t p = i / 4;
    image.pixels[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>((p % w) / 16 * 30 + i % 4 * 40);
  }
  return image;
}

std::string png_of(const RgbaImage& image) { return as_text(picture::encode_png(image).value()); }

// Grey bands 8 pixels wide, since a pixel's three bytes share one value. Widening w to size_t
// keeps the product from being cut to 32 bits.
std::string jpeg_of(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint8_t> rgb(std::size_t{w} * h * 3);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>((i / 3 % w) / 8);
  return as_text(picture::encode_jpeg(w, h, rgb, 90).value());
}

// The CRC-32 that PNG chunks carry, taken bit by bit. The cast to an unsigned byte stops a
// negative char from setting the upper 24 bits, and 0 - (crc & 1) is all ones exactly when the low
// bit is set.
std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : bytes) {
    crc ^= static_cast<std::uint8_t>(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Writes big-endian, as PNG stores its numbers: 20000 becomes 00 00 4E 20. The four bytes must
// already exist in s.
void put_u32(std::string& s, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

// A real 1 × 1 PNG whose header claims another size, its checksum right.
std::string png_claiming(std::uint32_t w, std::uint32_t h) {
  std::string png = png_of(pattern(1, 1));
  // After the 8-byte signature come the chunk's length, its type at 12, the width at 16, the
  // height at 20 and the checksum at 29. The checksum covers the type and 13 data bytes, 17 in
  // all, so it has to be taken after both sizes are written.
  put_u32(png, 16, w);
  put_u32(png, 20, h);
  put_u32(png, 29, crc32(std::string_view(png).substr(12, 17)));
  return png;
}

// The length is given because the bytes include zeros; without it the string would end at the
// first one.
const std::string gif_1x1(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
    "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    43);

// 14 bytes of file header, 40 of picture header and one row of 3 bytes padded to 4 make the 58
// written first. The comma operator keeps the fields in order.
std::string bmp_1x1() {
  std::string b = "BM";
  const auto le = [&](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  le(58, 4), le(0, 4), le(54, 4), le(40, 4), le(1, 4), le(1, 4), le(1, 2), le(24, 2);
  le(0, 4), le(4, 4), le(2835, 4), le(2835, 4), le(0, 4), le(0, 4);
  b += std::string("\x10\x20\x30\x00", 4);
  return b;
}

// The size given and the size expected after fitting.
struct LogoCase {
  std::uint32_t w, h, want_w, want_h;
};

class LogoPng : public ::testing::TestWithParam<LogoCase> {};

// One factor serves both sides and never enlarges: 2000 × 800 shrinks by 0.75 to 1500 × 600, and
// 100 × 5000 by 0.12 to 12 × 600. For 4000 × 1 the height would be 0.375, but a side stays at
// least 1.
TEST_P(LogoPng, FitsInsideFifteenHundredBySixHundred) {
  const LogoCase& c = GetParam();
  const RgbaImage given = pattern(c.w, c.h);
  const auto png = logo_png_from_picture(png_of(given));
  ASSERT_TRUE(png) << png.error();
  const std::string bytes = as_text(*png);
  EXPECT_EQ(bytes[24], 8) << "bit depth";
  EXPECT_EQ(bytes[25], 6) << "colour type RGBA";
  const auto back = picture::decode_rgba(bytes, picture::PictureKind::png);
  ASSERT_TRUE(back);
  EXPECT_EQ(PixelSize(back->width, back->height), PixelSize(c.want_w, c.want_h));
  // PNG loses nothing, so a picture that already fits must come back pixel for pixel; a scaled one
  // is checked by size only.
  if (c.w == c.want_w && c.h == c.want_h) {
    EXPECT_EQ(*back, given);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogoPng,
    ::testing::Values(LogoCase{3000, 600, 1500, 300}, LogoCase{1600, 1600, 600, 600},
                      LogoCase{2000, 800, 1500, 600}, LogoCase{100, 5000, 12, 600},
                      LogoCase{1500, 600, 1500, 600}, LogoCase{4000, 1, 1500, 1}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in these names, hence the x between
      // the sizes.
      return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
    });

// Other formats, a header with a zero side and plain text all get the same sentence.
TEST(LogoPng, TakesAJpegAndRefusesWhatIsNoPngOrJpeg) {
  const auto from_jpeg = logo_png_from_picture(jpeg_of(20, 10));
  ASSERT_TRUE(from_jpeg);
  EXPECT_EQ(picture::decode_rgba(as_text(*from_jpeg), picture::PictureKind::png)->width, 20u);
  for (const std::string& bad :
       {gif_1x1, bmp_1x1(), png_claiming(0, 1), png_claiming(5, 0), std::string("not a picture")}) {
    EXPECT_EQ(logo_png_from_picture(bad).error(),
              "That picture couldn't be opened. Try a PNG or JPG.");
  }
}

TEST(LogoFile, WrittenRemovedAndReadBack) {
  TempFolder dir;
  // Neither folder exists yet: reading finds no logo, and writing has to make both. The writers
  // return an error text, so nullopt means success.
  const auto shop = dir / "shop" / "here";
  const std::vector<std::uint8_t> png = picture::encode_png(pattern(30, 20)).value();
  EXPECT_EQ(read_logo_picture(shop), std::nullopt);
  EXPECT_EQ(write_logo(shop, png), std::nullopt);
  EXPECT_EQ(file_bytes(shop / "logo.png"), as_text(png));
  const auto logo = read_logo_picture(shop);
  ASSERT_TRUE(logo);
  EXPECT_EQ(PixelSize(logo->width, logo->height), PixelSize(30, 20));
  EXPECT_TRUE(logo->alpha);

  os::testing::FaultyFileOps ops;
  // With the creation of a new file failing for lack of space, the logo already there must keep
  // its old bytes.
  ops.fail(os::testing::Op::create_new_file, 1, ENOSPC);
  EXPECT_EQ(write_logo(ops, shop, std::vector<std::uint8_t>{1, 2}),
            (shop / "logo.png").string() + ": the disk is full");
  EXPECT_EQ(file_bytes(shop / "logo.png"), as_text(png));

  EXPECT_EQ(remove_logo(shop), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(shop / "logo.png"));
  // Removing is no error when the logo, or even its folder, isn't there.
  EXPECT_EQ(remove_logo(shop), std::nullopt);
  EXPECT_EQ(remove_logo(dir / "never"), std::nullopt);
}

// A bare file name and the root both give the current folder.
TEST(LogoFile, ContainingFolder) {
  EXPECT_EQ(containing_folder("logo.png"), ".");
  EXPECT_EQ(containing_folder("/shop/logo.png"), "/shop");
  EXPECT_EQ(containing_folder("/"), ".");
  EXPECT_EQ(logo_path("/shop"), "/shop/logo.png");
}

TEST(DecodePicture, GivesRgbaAsAPdfPicture) {
  const auto p = decode_picture(png_of(pattern(3, 2)));
  ASSERT_TRUE(p);
  // 3 × 2 pixels at 3 colour bytes each; alpha isn't among them.
  EXPECT_EQ(p->pixels->size(), 18u);
  EXPECT_FALSE(decode_picture(gif_1x1));
}

TEST(AppIcon, IsA256SquareAndIconImagesAreOpaque) {
  const auto icon = store::app_icon();
  ASSERT_TRUE(icon);
  EXPECT_EQ(PixelSize(icon->width, icon->height), PixelSize(256, 256));
  EXPECT_EQ(icon->pixels.size(), 256u * 256 * 4);
  EXPECT_EQ(icon->pixels[3], 0) << "the icon's corner is clear";
  const std::span<const std::byte> png = assets::app_icon_png();
  const auto opaque =
      store::icon_image(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  ASSERT_TRUE(opaque);
  EXPECT_EQ(opaque->width, 256u);
  // Every fourth byte from index 3 is an alpha. The clear corner becomes opaque while its red
  // stays as it was, so that corner isn't blended with a background.
  for (std::size_t i = 3; i < opaque->pixels.size(); i += 4) ASSERT_EQ(opaque->pixels[i], 255);
  EXPECT_EQ(opaque->pixels[0], icon->pixels[0]);
  EXPECT_FALSE(store::icon_image("nothing"));
}

// One photo of 4000 × 3000, shared by the tests that need a large one.
class BigPhoto : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Held by pointer so that the folder lives from suite set-up to suite tear-down, not until the
    // program's statics are destroyed.
    folder_ = new TempFolder;
    put_file(*folder_ / "big.jpg", jpeg_of(4000, 3000));
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static std::filesystem::path photo() { return *folder_ / "big.jpg"; }
  static TempFolder* folder_;
};
TempFolder* BigPhoto::folder_ = nullptr;

// The scale is 2048 / 4000 = 0.512, giving 2048 × 1536. Both reported sizes are those before the
// turn; only the pixels have their sides swapped.
TEST_F(BigPhoto, LoadsScaledToTheLongestSideThenTurned) {
  const auto sheet = store::load_sheet_picture(photo(), 1, 2048);
  ASSERT_TRUE(sheet) << sheet.error();
  EXPECT_EQ(sheet->picture_size, PixelSize(4000, 3000));
  EXPECT_EQ(sheet->loaded_size, PixelSize(2048, 1536));
  EXPECT_EQ(sheet->turns, 1);
  EXPECT_EQ(PixelSize(sheet->pixels.width, sheet->pixels.height), PixelSize(1536, 2048));
  EXPECT_EQ(sheet->pixels.pixels.size(), 1536u * 2048 * 4);
}

// The turned result isn't the upright one with its sides swapped (1266 × 1688), so the fit depends
// on the turned shape. Its width is 1766 × 3/4 = 1324.5, rounded up.
TEST_F(BigPhoto, PrintsAtThePixelSizeOfThePage) {
  const auto upright = store::sheet_picture_for_pdf(photo(), 0);
  ASSERT_TRUE(upright) << upright.error();
  EXPECT_EQ(PixelSize(upright->width, upright->height), PixelSize(1688, 1266));
  const auto turned = store::sheet_picture_for_pdf(photo(), 3);
  ASSERT_TRUE(turned) << turned.error();
  EXPECT_EQ(PixelSize(turned->width, turned->height), PixelSize(1325, 1766));
  EXPECT_EQ(turned->pixels->size(), 1325u * 1766 * 3);
}

// Five turns count as none, not as 5 mod 4 = 1, and an upper case extension is accepted. A longest
// side of 0 still leaves one pixel.
TEST(SheetPicture, SmallPhotosKeepTheirSizeAndOddTurnsAreNone) {
  TempFolder dir;
  const RgbaImage small = pattern(300, 200);
  put_file(dir / "s.PNG", png_of(small));
  const auto kept = store::load_sheet_picture(dir / "s.PNG", 5, 2048);
  ASSERT_TRUE(kept) << kept.error();
  EXPECT_EQ(kept->turns, 0);
  EXPECT_EQ(kept->loaded_size, PixelSize(300, 200));
  EXPECT_EQ(kept->pixels, small);
  const auto tiny = store::load_sheet_picture(dir / "s.PNG", 2, 0);
  ASSERT_TRUE(tiny);
  EXPECT_EQ(tiny->loaded_size, PixelSize(1, 1));
}

// A clear pixel turns white whatever its colour. At alpha 128, red 200 gives 200 × 128/255 + 127 =
// 227.4, stored as 227.
TEST(SheetPicture, PaperLaysEachPixelOnWhite) {
  TempFolder dir;
  RgbaImage two{2, 1, {10, 20, 30, 0, 200, 100, 0, 128}};
  put_file(dir / "t.png", png_of(two));
  const auto p = store::sheet_picture_for_pdf(dir / "t.png", 0);
  ASSERT_TRUE(p) << p.error();
  EXPECT_EQ(*p->pixels, (std::vector<std::uint8_t>{255, 255, 255, 227, 177, 127}));
  EXPECT_FALSE(p->file_bytes);
  EXPECT_FALSE(p->alpha);
  EXPECT_EQ(store::flatten_onto_white({0, 255, 9, 255, 0, 0, 0, 0}),
            (std::vector<std::uint8_t>{0, 255, 9, 255, 255, 255}));
}

TEST(SheetPicture, AJpegPrintsWithItsJpegFormOfQuality85) {
  TempFolder dir;
  put_file(dir / "p.jpeg", jpeg_of(600, 450));
  const auto p = store::sheet_picture_for_pdf(dir / "p.jpeg", 0);
  ASSERT_TRUE(p) << p.error();
  EXPECT_EQ(PixelSize(p->width, p->height), PixelSize(600, 450));
  ASSERT_TRUE(p->file_bytes);
  // The JPEG carried along is encoded anew from the pixels to be printed; it isn't the quality 90
  // file on disk.
  EXPECT_EQ(*p->file_bytes, picture::encode_jpeg(600, 450, *p->pixels, 85).value());
}

// One unusable photo and its two refusals; the label becomes the test's name.
struct RefusalCase {
  std::string label;
  std::string name;
  std::string bytes;
  std::string screen;
  std::string paper;
};

class SheetRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SheetRefusal, GivesTheReasonOnScreenAndOnPaper) {
  const RefusalCase& c = GetParam();
  TempFolder dir;
  // Empty bytes mean that no file is written, which makes the missing case.
  if (!c.bytes.empty()) put_file(dir / c.name, c.bytes);
  EXPECT_EQ(store::load_sheet_picture(dir / c.name, 0, 2048).error(), c.screen);
  EXPECT_EQ(store::sheet_picture_for_pdf(dir / c.name, 0).error(), c.paper);
}

// The extension and the content must agree. The 20000 × 20000 claim is refused as too large
// although the file holds one pixel, and the JPEG cut at 40 bytes keeps its opening, so it is
// called damaged rather than not a picture.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetRefusal,
    ::testing::Values(
        RefusalCase{"jpeg_named_png", "s.png", jpeg_of(8, 8),
                    "photo won't load: the file isn't a PNG or JPEG inside",
                    "it won't read: the file isn't a PNG or JPEG inside"},
        RefusalCase{"header_too_large", "s.png", png_claiming(20000, 20000),
                    "photo won't load: it is too large to open",
                    "it won't read: it is too large to open"},
        RefusalCase{"damaged", "s.jpg", jpeg_of(8, 8).substr(0, 40),
                    "photo won't load: it is damaged", "it won't read: it is damaged"},
        RefusalCase{"missing", "s.jpg", "",
                    "photo won't load: it can't be read (No such file or directory)",
                    "it won't read: it can't be read (No such file or directory)"},
        RefusalCase{"gif", "s.gif", gif_1x1, "photo type not supported yet", "not a JPG or PNG"}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace plyfold::app::shop
