/*
 * Tests the picture code from both ends: building PDF pictures from raw pixels, fitting them to a
 * sheet, telling PNG from JPEG, decoding, turning and resizing. The codec tests make their own
 * files, encoding a small image in memory and then decoding it whole, cut short or with its header
 * bytes overwritten. The resize tests compare the Lanczos resizer with a slow reference written
 * here, and allow a difference of one per channel for rounding. Pixels are four interleaved bytes
 * in row order, so pixel (x, y) starts at (y * width + x) * 4.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "picture/image_codec.hpp"
#include "picture/pdf_picture.hpp"
#include "picture/picture_fit.hpp"
#include "picture/resize.hpp"

namespace plyfold::picture {
namespace {

std::string as_text(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// The channel argument is a plain function pointer, so a lambda passed here must capture nothing.
// Widening to size_t before multiplying keeps the buffer size and the index from wrapping at 32
// bits.
RgbaImage filled(std::uint32_t w, std::uint32_t h,
                 std::uint8_t (*channel)(std::uint32_t x, std::uint32_t y, int c)) {
  RgbaImage image{w, h, std::vector<std::uint8_t>(std::size_t{w} * h * 4)};
  for (std::uint32_t y = 0; y < h; ++y) {
    for (std::uint32_t x = 0; x < w; ++x) {
      for (int c = 0; c < 4; ++c) image.pixels[(std::size_t{y} * w + x) * 4 + c] = channel(x, y, c);
    }
  }
  return image;
}

TEST(PdfPicture, RgbNeedsExactlyThreeBytesAPixel) {
  // An empty buffer is exactly the 0 * 5 * 3 bytes asked for, so it is the zero width itself that
  // must be refused. The next line is one byte short of 2 * 2 * 3 = 12.
  EXPECT_FALSE(picture_from_rgb(0, 5, {}));
  EXPECT_FALSE(picture_from_rgb(2, 2, std::vector<std::uint8_t>(11)));
  const auto p = picture_from_rgb(2, 2, std::vector<std::uint8_t>(12, 7));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->pixels->size(), 12u);
  EXPECT_FALSE(p->alpha);
  EXPECT_FALSE(p->file_bytes);
  const PdfPicture with = picture_with_file_bytes(*p, {1, 2, 3});
  EXPECT_EQ(*with.file_bytes, (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(with.pixels, p->pixels);  // shared, not copied
}

TEST(PdfPicture, RgbaSplitsColourAndAlpha) {
  const std::vector<std::uint8_t> rgba{1, 2, 3, 4, 5, 6, 7, 8};
  const auto p = picture_from_rgba(2, 1, rgba);
  ASSERT_TRUE(p);
  EXPECT_EQ(*p->pixels, (std::vector<std::uint8_t>{1, 2, 3, 5, 6, 7}));
  EXPECT_EQ(*p->alpha, (std::vector<std::uint8_t>{4, 8}));
  EXPECT_FALSE(picture_from_rgba(0, 1, {}));
  // Seven bytes is one short of 2 * 1 * 4.
  EXPECT_FALSE(picture_from_rgba(2, 1, std::span(rgba).first(7)));
}

// The portrait results imply a box 744 wide and 848 high. A 3000 by 4000 picture is limited by
// height, giving 848 * 3 / 4 = 636 wide, while a 4000 by 3000 one is limited by width, giving 744
// * 3 / 4 = 558 high. The spare space is halved on both sides.
TEST(FitPictureInBox, FitsAndCentres) {
  EXPECT_EQ(fit_picture_in_box(sheet_box_portrait, 3000, 4000), (UnitBox{90, 134, 636, 848}));
  EXPECT_EQ(fit_picture_in_box(sheet_box_landscape, 3000, 4000).width, 456);
  EXPECT_EQ(fit_picture_in_box(sheet_box_portrait, 4000, 3000), (UnitBox{36, 279, 744, 558}));
  EXPECT_EQ(fit_picture_in_box(sheet_box_landscape, 4000, 3000), (UnitBox{122, 134, 811, 608}));
  // A picture without a size is fitted as a square, here 744 by 744, instead of dividing by zero.
  EXPECT_EQ(fit_picture_in_box(sheet_box_portrait, 0, 0), (UnitBox{36, 186, 744, 744}));
  // The true width is far below one unit, so it is held at 1. The 9 units left over halve to an x
  // of 4.
  EXPECT_EQ(fit_picture_in_box({0, 0, 10, 10}, 1, 4000000000u), (UnitBox{4, 0, 1, 10}));
}

struct PixelCase {
  std::uint32_t w, h, want_w, want_h;
};

class SheetPixelSize : public ::testing::TestWithParam<PixelCase> {};

TEST_P(SheetPixelSize, KeepsWhatThePrintShows) {
  const PixelCase& c = GetParam();
  EXPECT_EQ(sheet_picture_pixel_size(c.w, c.h), (PixelSize{c.want_w, c.want_h}));
}

// The large pictures come down to about 2.08 pixels per unit of the sheet box that shows them
// larger: 1266 for a height of 608 and 1766 for 848. A small picture such as 600 by 450 is not
// enlarged, and no side falls below 1, even for 0 by 0.
INSTANTIATE_TEST_SUITE_P(Cases, SheetPixelSize,
                         ::testing::Values(PixelCase{4000, 3000, 1688, 1266},
                                           PixelCase{3000, 4000, 1325, 1766},
                                           PixelCase{600, 450, 600, 450}, PixelCase{0, 0, 1, 1},
                                           PixelCase{4000000000u, 1, 2050, 1}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them unique, so two cases may not share the same
                           // source size.
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// Extensions match in any letter case, and a bare "png" without a dot has none. Content is judged
// by its leading signature bytes alone, so text after the PNG signature does no harm.
TEST(ImageCodec, KindsByExtensionAndContent) {
  EXPECT_EQ(kind_from_extension("a/B.PNG"), PictureKind::png);
  EXPECT_EQ(kind_from_extension("x.apng"), PictureKind::png);
  EXPECT_EQ(kind_from_extension("x.JfIf"), PictureKind::jpeg);
  EXPECT_EQ(kind_from_extension("x.jpeg"), PictureKind::jpeg);
  EXPECT_EQ(kind_from_extension("x.gif"), std::nullopt);
  EXPECT_EQ(kind_from_extension("png"), std::nullopt);
  EXPECT_EQ(kind_from_content("\x89PNG\r\n\x1a\n..."), PictureKind::png);
  EXPECT_EQ(kind_from_content("\xFF\xD8\xFF\xE0"), PictureKind::jpeg);
  EXPECT_EQ(kind_from_content("GIF89a"), std::nullopt);
}

TEST(ImageCodec, PngRoundTripsAndAJpegIsNoPng) {
  const RgbaImage image = filled(5, 3, [](std::uint32_t x, std::uint32_t y, int c) {
    // The sum reaches 160 + 14 + 150 = 324, which the cast wraps to 68. Alpha varies as well, so
    // the round trip must also keep partly transparent pixels exactly.
    return static_cast<std::uint8_t>(x * 40 + y * 7 + c * 50);
  });
  const auto png = encode_png(image);
  ASSERT_TRUE(png);
  EXPECT_EQ(decode_rgba(as_text(*png), PictureKind::png), image);
  // With no kind given, the bytes alone have to identify the format.
  EXPECT_EQ(decode_rgba(as_text(*png), std::nullopt), image);

  std::vector<std::uint8_t> rgb(5 * 3 * 3, 90);
  const auto jpeg = encode_jpeg(5, 3, rgb, 85);
  ASSERT_TRUE(jpeg);
  const auto decoded = decode_rgba(as_text(*jpeg), PictureKind::jpeg);
  ASSERT_TRUE(decoded);
  // JPEG is lossy, so the size is compared and not the pixels.
  EXPECT_EQ(decoded->width, 5u);
  // A kind that is given is binding: the decoder must not fall back to the JPEG it could
  // recognise.
  EXPECT_EQ(decode_rgba(as_text(*jpeg), PictureKind::png).error(), DecodeFailure::not_png_or_jpeg);
  // Half the file still holds the PNG signature, so the failure is damage and not an unknown
  // format.
  std::string cut = as_text(*png);
  cut.resize(cut.size() / 2);
  EXPECT_EQ(decode_rgba(cut, PictureKind::png).error(), DecodeFailure::damaged);
}

// Writes the most significant byte first: 30000 is 0x7530, so with n = 2 the bytes are 0x75 and
// 0x30. The string must already reach at + n, and n may not exceed 4, the width of the value.
void put_be(std::string& s, std::size_t at, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) s[at + i] = static_cast<char>((v >> (8 * (n - 1 - i))) & 0xFF);
}

// Headers that claim more than the limit are refused before the decoder
// allocates anything for them; one just under it is not refused for size.
TEST(ImageCodec, RefusesAClaimedSizeOverTheLimit) {
  const std::string png = as_text(*encode_png(RgbaImage{1, 1, {1, 2, 3, 4}}));
  for (const auto& [w, h] :
       {std::pair{20000u, 20000u}, std::pair{11586u, 11586u}, std::pair{4000000000u, 1u}}) {
    std::string big = png;
    // In a PNG the width sits at byte 16 and the height at 20, after the signature and the length
    // and type of the IHDR chunk. The chunk's checksum is left stale, yet the answer must still be
    // too_large.
    put_be(big, 16, w, 4);
    put_be(big, 20, h, 4);
    EXPECT_EQ(decode_rgba(big, PictureKind::png).error(), DecodeFailure::too_large) << w;
  }
  std::string jpeg = as_text(*encode_jpeg(2, 2, std::vector<std::uint8_t>(12, 50), 85));
  const std::size_t sof = jpeg.find("\xFF\xC0");
  // Without this stop, a missing marker would make the writes below land at a meaningless offset.
  // From the baseline frame marker, the height is 5 bytes on and the width 7.
  ASSERT_NE(sof, std::string::npos);
  put_be(jpeg, sof + 5, 30000, 2);
  put_be(jpeg, sof + 7, 30000, 2);
  EXPECT_EQ(decode_rgba(jpeg, PictureKind::jpeg).error(), DecodeFailure::too_large);
}

TEST(Resize, TurnsByQuarterTurnsClockwise) {
  // 3 × 2, pixels numbered 1 to 6 row by row.
  const RgbaImage image = filled(3, 2, [](std::uint32_t x, std::uint32_t y, int) {
    return static_cast<std::uint8_t>(1 + y * 3 + x);
  });
  const auto reds = [](const RgbaImage& i) {
    std::vector<int> out;
    for (std::size_t p = 0; p < i.pixels.size(); p += 4) out.push_back(i.pixels[p]);
    return out;
  };
  const RgbaImage one = turn_clockwise(image, 1);
  EXPECT_EQ(one.width, 2u);
  EXPECT_EQ(one.height, 3u);
  // The rows 1 2 3 and 4 5 6 become 4 1, 5 2 and 6 3: the left column, read from the bottom up, is
  // the new top row.
  EXPECT_EQ(reds(one), (std::vector<int>{4, 1, 5, 2, 6, 3}));
  EXPECT_EQ(reds(turn_clockwise(image, 2)), (std::vector<int>{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(reds(turn_clockwise(image, 3)), (std::vector<int>{3, 6, 2, 5, 1, 4}));
  EXPECT_EQ(turn_clockwise(image, 0), image);
  // The count is not taken modulo 4: five turns leave the image as it is, not turned once.
  EXPECT_EQ(turn_clockwise(image, 5), image);
}

// The Lanczos filter computed directly in two dimensions, in double.
RgbaImage slow_lanczos(const RgbaImage& in, std::uint32_t w, std::uint32_t h) {
  // The windowed sinc has the limit 1 at zero, where the formula would divide 0 by 0, and is cut
  // to nothing from distance 3 on.
  const auto kernel = [](double x) {
    if (x == 0) return 1.0;
    if (std::abs(x) >= 3) return 0.0;
    const double p = std::numbers::pi * x;
    return std::sin(p) / p * std::sin(p / 3) / (p / 3);
  };
  const double sx = double(in.width) / w;
  const double sy = double(in.height) / h;
  // When shrinking, the kernel is stretched by the scale so that all source pixels contribute.
  // From 64 to 21 the scale is about 3.05, giving a reach of about 9 source pixels each way. When
  // growing it keeps its own width.
  const double fx = std::max(sx, 1.0);
  const double fy = std::max(sy, 1.0);
  RgbaImage out{w, h, std::vector<std::uint8_t>(std::size_t{w} * h * 4)};
  for (std::uint32_t oy = 0; oy < h; ++oy) {
    for (std::uint32_t ox = 0; ox < w; ++ox) {
      // Maps pixel centres, not corners: at a scale of 3, output pixel 0 is centred on source
      // position 1, the middle of pixels 0 to 2.
      const double cx = (ox + 0.5) * sx - 0.5;
      const double cy = (oy + 0.5) * sy - 0.5;
      double sum[4] = {0, 0, 0, 0};
      double total = 0;
      for (std::uint32_t iy = 0; iy < in.height; ++iy) {
        for (std::uint32_t ix = 0; ix < in.width; ++ix) {
          const double k = kernel((ix - cx) / fx) * kernel((iy - cy) / fy);
          if (k == 0) continue;
          total += k;
          for (int c = 0; c < 4; ++c) {
            sum[c] += k * in.pixels[(std::size_t{iy} * in.width + ix) * 4 + c];
          }
        }
      }
      for (int c = 0; c < 4; ++c) {
        // Dividing by the total corrects for weights lost beyond the image edge. The kernel's
        // negative lobes can push a value outside 0 to 255, so it is clamped before the cast.
        const double v = std::round(sum[c] / total);
        out.pixels[(std::size_t{oy} * w + ox) * 4 + c] =
            static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
      }
    }
  }
  return out;
}

// A failed ASSERT leaves only this helper, not the calling test. The sizes are compared first
// because the loop indexes both buffers with one counter.
void expect_within_one(const RgbaImage& got, const RgbaImage& want) {
  ASSERT_EQ(got.width, want.width);
  ASSERT_EQ(got.height, want.height);
  int worst = 0;
  for (std::size_t i = 0; i < got.pixels.size(); ++i) {
    worst = std::max(worst, std::abs(int(got.pixels[i]) - int(want.pixels[i])));
  }
  EXPECT_LE(worst, 1);
}

TEST(Resize, LanczosMatchesAReferenceOnACheckerboard) {
  const RgbaImage board = filled(64, 64, [](std::uint32_t x, std::uint32_t y, int c) {
    // Hard edges every 4 pixels with a ratio that is not whole provoke overshoot and uneven
    // weights.
    const bool dark = ((x / 4) + (y / 4)) % 2 == 0;
    return static_cast<std::uint8_t>(dark ? 10 + c * 20 : 250 - c * 30);
  });
  const auto got = resize_lanczos3(board, 21, 21);
  ASSERT_TRUE(got);
  expect_within_one(*got, slow_lanczos(board, 21, 21));
}

TEST(Resize, LanczosMatchesAReferenceOnAGradient) {
  const RgbaImage ramp = filled(96, 48, [](std::uint32_t x, std::uint32_t y, int c) {
    return static_cast<std::uint8_t>(c == 3 ? 255 - y * 5 : (x * 255 / 95 + c * y) % 256);
  });
  const auto got = resize_lanczos3(ramp, 32, 16);
  ASSERT_TRUE(got);
  expect_within_one(*got, slow_lanczos(ramp, 32, 16));
  // Growing one side and keeping the other.
  const auto wide = resize_lanczos3(ramp, 200, 48);
  ASSERT_TRUE(wide);
  expect_within_one(*wide, slow_lanczos(ramp, 200, 48));
}

TEST(Resize, StbFiltersGiveTheSizeAsked) {
  const RgbaImage image = filled(
      40, 30, [](std::uint32_t x, std::uint32_t, int) { return static_cast<std::uint8_t>(x * 6); });
  for (const ResizeFilter f : {ResizeFilter::catmull_rom, ResizeFilter::triangle}) {
    const auto got = resize_rgba(image, 8, 6, f);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->pixels.size(), 8u * 6 * 4);
  }
  // A zero target side and an empty source are both reported as failures.
  EXPECT_FALSE(resize_rgba(image, 0, 6, ResizeFilter::triangle));
  EXPECT_FALSE(resize_rgba(RgbaImage{}, 1, 1, ResizeFilter::triangle));
}

}  // namespace
}  // namespace plyfold::picture
