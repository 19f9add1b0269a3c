#pragma once
// The shop's product library file, products.json: one object whose
// "products" member is the list, written first. Reading is tolerant: keys
// an entry holds that the Product record doesn't have, and top-level keys
// other than "products", are set aside and carried into the next file, each
// entry's keys to the product it became. A list with nothing to carry is
// written in the plain form, printed straight from the records.
//
// A products.json that is there but can't be read is never written over:
// the write is refused and the file stays as it is, for the user to mend.
//
// Plain functions without state; they run on the caller's thread. Nothing
// here keeps two writers apart (the safe writer's check does, for the
// shared folder).
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/file_ops.hpp"
#include "app/shop/product_change.hpp"
#include "app/shop/shop_file_io.hpp"
#include "base/json_value.hpp"
#include "job/file/job_writer.hpp"
#include "job/product.hpp"

namespace plyfold::app::shop {

// What the tolerant reader gives.
struct ProductsFileContent {
  std::vector<job::Product> products;
  // Per product: its entry's keys the record doesn't have, in the order
  // they were set aside.
  std::vector<base::JsonObject> entry_keys;
  // Every top-level key but "products", in file order.
  base::JsonObject file_keys;

  bool operator==(const ProductsFileContent&) const = default;
};

inline constexpr std::string_view products_file_name = "products.json";
inline constexpr std::string_view products_unreadable_note =
    "The product library file couldn't be read: it's left as it is.";

// products.json beside the given file (bare when it has no folder part).
// Given a folder, it answers the parent's file: a caller that holds the shop
// folder asks shop_file_in(folder, products_file_name).
std::filesystem::path products_file_path(const std::filesystem::path& beside);

// Strict JSON (a key given twice keeps its first place and its last value;
// only blanks, tabs and line ends after it), one object, "products" an
// array of objects each read as a Product once its unknown keys are set
// aside. Anything else is unreadable: nothing, and no words (each caller
// has its own).
std::optional<ProductsFileContent> read_products_content(std::string_view text);
// Its products only.
std::optional<std::vector<job::Product>> parse_products_text(std::string_view text);

// {"products": [...]} as a value tree, one object per product.
base::JsonValue library_value_tree(const std::vector<job::Product>& products);

// The file's text with no carried keys, ended by a line feed. Fails only
// for a record the readers wouldn't take back (a text that isn't UTF-8),
// which is then never stored.
std::expected<std::string, job::WriteFailure> plain_products_text(
    const std::vector<job::Product>& products);

// The text to store over `current` (the file's bytes now, if any): the
// plain form when there is nothing readable to carry; else the list with
// each stored entry's extra keys carried to the product equal to it
// nearest its place (or, for the one product changed between the lists,
// to the product it was changed into) and the file's other keys after
// "products".
std::expected<std::string, job::WriteFailure> products_file_text(
    const std::vector<job::Product>& products, const std::optional<std::string_view>& current);

struct ProductsRead {
  std::vector<job::Product> products;
  std::optional<std::string> note;  // the file is there but can't be read
};

// The library in the file: none and no note when there is no file; none
// and products_unreadable_note when it is there but can't be read. The
// carried keys are dropped here (the writer reads the file afresh). Never
// changes the file.
ProductsRead read_products_file(const std::filesystem::path& path);
ProductsRead read_products_file(os::FileOps& ops, const std::filesystem::path& path);

// Stores the list as the file, making its folder when missing, through the
// safe writer with what the file held just before kept as the spare. A file
// that is there but can't be read is refused (shop_file_refused_text) and
// left byte for byte, its spare too. A failed write gives the writer's
// reason and its hint ("the disk is full: make room on the disk, then try
// again"); a folder that can't be made, the system's words.
std::expected<void, std::string> write_products_file(const std::filesystem::path& path,
                                                     const std::vector<job::Product>& products);
std::expected<void, std::string> write_products_file(os::FileOps& ops,
                                                     const std::filesystem::path& path,
                                                     const std::vector<job::Product>& products);

// This computer's products.json saved the way two windows keep each
// other's products (LocalSave): the one change between `started_from` (the
// list this window last stored or read) and `edited` is put on the list
// the file holds now and written over exactly those bytes under the file's
// save lock, started over when another window wrote in between; with no
// file yet, onto `started_from`. Equal lists write nothing. Gives where the
// product went and the file's list as saved, for the window to take; or
// the reason for "Not saved: the library file couldn't be written
// (<reason>)." (as write_products_file words them; two_changes_reason for
// lists that differ by more than one change).
struct LocalProductsSave {
  AppliedChange applied;
  std::vector<job::Product> products;
};
inline constexpr std::string_view two_changes_reason =
    "more than one change at once: make it again";
std::expected<LocalProductsSave, std::string> save_local_products(
    const std::filesystem::path& path, const std::vector<job::Product>& started_from,
    const std::vector<job::Product>& edited, const LocalSave& how = {});

}  // namespace plyfold::app::shop
