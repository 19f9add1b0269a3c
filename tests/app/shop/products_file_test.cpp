// The products file on the disk: read without changing it, written through
// the safe writer with its keys carried, and never written over when it is
// there but can't be read.
#include "app/shop/products_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/faulty_file_ops.hpp"
#include "app/os/temp_folder.hpp"
#include "app/shop/shop_file_io.hpp"
#include "app/store/files/safe_write.hpp"
#include "shop_file_fixtures.hpp"
#include "shop_values.hpp"

namespace plyfold::app::shop {
namespace {

using os::testing::file_bytes;
using os::testing::put_file;
using os::testing::TempFolder;
using testing::named;
using testing::refused;
using testing::seen;

const std::vector<job::Product> just_a{named("A")};
// The whole text stored for just_a when nothing is carried: two-space steps, a line end after the
// last brace, and only the name, since the product's other fields aren't set.
constexpr std::string_view plain_a =
    "{\n  \"products\": [\n    {\n      \"name\": \"A\"\n    }\n  ]\n}\n";

TEST(ProductsFileTest, UnreadableFilesAreNeverWrittenOver) {
  // Several of these are valid JSON of the wrong shape. In the sixth, entry A alone would be fine,
  // but the string "B" beside it refuses the whole file, so the list read is empty rather than
  // holding A.
  const std::vector<std::string_view> unreadable{
      "[]",
      R"("products")",
      "5",
      R"({"products": null})",
      R"({"products": {}})",
      R"({"products": [{"name": "A"}, "B"]})",
      R"({"products": [["A"]]})",
      R"({"products": [{"underlayment": {"separate": {"x": 1}}}]})",
      R"({"products": []} x)",
      "",
      "\xEF\xBB\xBF{}",
  };
  for (const std::string_view text : unreadable) {
    SCOPED_TRACE(text);
    TempFolder dir;
    const auto path = dir / "products.json";
    put_file(path, text);
    // The spare holds bytes of its own, so a write that moved the old file over it before giving
    // up would show.
    put_file(store::spare_name(path), "the spare");
    // Both are looked at before the read, so a change made by the read or by the write fails the
    // comparisons below.
    const auto file_before = seen(path);
    const auto spare_before = seen(store::spare_name(path));

    const ProductsRead read = read_products_file(path);
    EXPECT_TRUE(read.products.empty());
    EXPECT_EQ(read.note, "The product library file couldn't be read: it's left as it is.");
    EXPECT_EQ(write_products_file(path, just_a), std::unexpected(refused(path)));
    EXPECT_EQ(seen(path), file_before);
    EXPECT_EQ(seen(store::spare_name(path)), spare_before);

    // Mended by hand, the next write goes through and carries its keys.
    put_file(path, R"({"products": [{"name": "A", "desk": 2}], "shop": "kept"})");
    // Stored entry A equals the product being written, so its "desk" goes to that product, and the
    // file's own "shop" follows the list.
    EXPECT_EQ(write_products_file(path, just_a), (std::expected<void, std::string>{}));
    EXPECT_EQ(file_bytes(path),
              "{\n  \"products\": [\n    {\n      \"name\": \"A\",\n      \"desk\": 2\n    }\n"
              "  ],\n  \"shop\": \"kept\"\n}\n");
  }
}

TEST(ProductsFileTest, AFolderNamedWithControlCharactersIsShownSpelledOut) {
  TempFolder dir;
  // The last three bytes are U+2028, the line separator, in UTF-8.
  const auto path =
      testing::unreadable_file_in(dir.path(), "a\nb\x1b]0;x\x07\xe2\x80\xa8", "products.json");
  // The line end, escape, bell and line separator are each spelled out, while the printable "]0;x"
  // between them stays as it is. The message therefore keeps to one line and sends no control
  // codes to a terminal.
  EXPECT_EQ(write_products_file(path, just_a),
            std::unexpected(dir.path().native() +
                            "/a\\nb\\u001b]0;x\\u0007\\u2028/products.json couldn't be read, so "
                            "it wasn't changed: fix it or take it away."));
}

TEST(ProductsFileTest, AFifoIsNeverReadNorWrittenOver) {
  TempFolder dir;
  const auto path = dir / "products.json";
  // An ordinary open for reading waits on a fifo until something opens it for writing. Nothing
  // does here, so a reader that opened it that way would hang the test.
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  const ProductsRead read = read_products_file(path);
  EXPECT_TRUE(read.products.empty());
  EXPECT_EQ(read.note, products_unreadable_note);
  EXPECT_EQ(write_products_file(path, just_a), std::unexpected(refused(path)));
  struct stat st;
  // The path must still be the fifo itself: a file renamed over it would make this a regular file.
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_FALSE(std::filesystem::exists(store::spare_name(path)));
}

TEST(ProductsFileTest, AFileItsReaderMayNotOpenIsNeverWrittenOver) {
  TempFolder dir;
  const auto path = dir / "products.json";
  put_file(path, plain_a);
  put_file(store::spare_name(path), "the spare");
  // Mode 0 stops the file being read, but renaming another file over it needs only rights on the
  // folder. The refusal has to come from the failed read, as the system wouldn't stop the
  // replacement.
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  const auto file_before = seen(path);
  const auto spare_before = seen(store::spare_name(path));
  // The body reports through the text it returns: a fixed text if the file was read or written,
  // otherwise the write's own error, which is compared once below.
  const std::string answer = testing::where_unreadable(dir.path(), [&]() -> std::string {
    const ProductsRead read = read_products_file(path);
    if (!read.products.empty() || read.note != products_unreadable_note) return "it was read";
    const auto written = write_products_file(path, {named("B")});
    return written ? "it was written" : written.error();
  });
  // "skip: " is six characters long, so what is left is the reason.
  if (answer.starts_with("skip: ")) GTEST_SKIP() << answer.substr(6);
  EXPECT_EQ(answer, refused(path));
  EXPECT_EQ(seen(path), file_before);
  EXPECT_EQ(seen(store::spare_name(path)), spare_before);
}

TEST(ProductsFileTest, ReadingLeavesTheFileAsItIs) {
  TempFolder dir;
  const auto path = dir / "products.json";
  put_file(path, R"({"products": [{"roll": "12'0", "name": "A", "x": 1}], "y": 2})");
  // With an older time on the file, a rewrite would stand out even if it stored the same bytes.
  os::testing::backdate(path, 3'600);
  const auto before = seen(path);
  job::Product a = named("A");
  a.roll = "12'0";
  const ProductsRead read = read_products_file(path);
  // The extra keys "x" and "y" neither refuse the file nor cause a note, and the record's keys may
  // come in either order.
  EXPECT_EQ(read.products, std::vector<job::Product>{a});
  EXPECT_EQ(read.note, std::nullopt);
  EXPECT_EQ(seen(path), before);
  // Reading leaves no spare or working file beside the original.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"products.json"});
}

TEST(ProductsFileTest, MissingAndEmptyFiles) {
  TempFolder dir;
  const auto path = dir / "new" / "shop" / "products.json";
  // A missing file counts as an empty library, not as an unreadable one, so there is no note.
  EXPECT_EQ(read_products_file(path).note, std::nullopt);
  EXPECT_TRUE(read_products_file(path).products.empty());
  // The folder is made first; nothing was there to keep as the spare.
  EXPECT_TRUE(write_products_file(path, just_a).has_value());
  EXPECT_EQ(file_bytes(path), plain_a);
  EXPECT_FALSE(std::filesystem::exists(store::spare_name(path)));

  const auto empty_object = dir / "products.json";
  put_file(empty_object, "{}");
  EXPECT_EQ(read_products_file(empty_object).note, std::nullopt);
  EXPECT_TRUE(write_products_file(empty_object, just_a).has_value());
  EXPECT_EQ(file_bytes(empty_object), plain_a);
  // Here there was an old text, so it becomes the spare, byte for byte.
  EXPECT_EQ(file_bytes(store::spare_name(empty_object)), "{}");
}

TEST(ProductsFileTest, AFolderThatCantBeMadeGivesTheSystemsWords) {
  TempFolder dir;
  // A regular file stands where the folder is needed, so the folder can't be made.
  put_file(dir / "shop", "a file, not a folder");
  const auto written = write_products_file(dir / "shop" / "products.json", just_a);
  ASSERT_FALSE(written.has_value());
  // The system's message comes alone, without the path in front.
  EXPECT_EQ(written.error(), std::make_error_code(std::errc::not_a_directory).message());
}

TEST(ProductsFileTest, AFullDiskKeepsTheOldFile) {
  TempFolder dir;
  const auto path = dir / "products.json";
  put_file(path, "{}");
  os::testing::FaultyFileOps ops;
  // ENOSPC is the system's error for a full disk, given here to the step that writes the bytes.
  ops.fail(os::testing::Op::write_all_bytes, 1, ENOSPC);
  EXPECT_EQ(
      write_products_file(ops, path, just_a),
      std::unexpected(std::string("the disk is full: make room on the disk, then try again")));
  EXPECT_EQ(file_bytes(path), "{}");
  // The failed write leaves neither a half-written file nor a spare behind.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"products.json"});
}

}  // namespace
}  // namespace plyfold::app::shop
