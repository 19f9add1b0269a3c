#pragma once
// The product library page's state, the one request its windows hand the
// frame each frame, and its list body: the shop's own products of the tab
// that match the search, then the built-in starters that match, each as a
// framed row to open.
//
// The page keeps the form's typed texts apart from the products they edit:
// `typed` holds what each field shows, `pending` the fields typed into since
// their last commit, and `shown` the product the texts were last filled
// from. refill_library_form refills every field not pending from the open
// product whenever that product changed under the form (a save, another
// desk's merge, a first open).
//
// The list never changes a product and never saves: it only reports one
// LibraryAction through the slot. Product names and maker texts are drawn
// as typed, never as format strings or ids.
//
// The matching helpers are pure; the body draws with Dear ImGui on the
// interface thread, inside a window.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/library/product_rows.hpp"
#include "app/library/product_values.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/shop/product_list.hpp"
#include "app/shop/shop_store.hpp"
#include "app/shop/starter_products.hpp"
#include "app/ui/core/frame_context.hpp"
#include "job/product.hpp"
#include "units/thick.hpp"

namespace plyfold::app::library {

// The byte a one-byte field option holds for "none".
inline constexpr std::uint8_t no_library_field = 255;

// The product, with its index, that the form's texts were last filled from.
struct ShownProduct {
  std::size_t index = 0;
  job::Product product;
  friend bool operator==(const ShownProduct&, const ShownProduct&) = default;
};

struct LibraryPage {
  std::optional<std::size_t> open_product;  // into the shop's list
  std::optional<std::size_t> delete_asked;  // into the shop's list
  std::optional<std::size_t> open_starter;  // into the whole starter table
  std::string search;
  std::optional<std::string> note;
  std::optional<ShownProduct> shown;
  std::map<LibraryField, std::string> typed;
  std::set<LibraryField> pending;
  std::map<LibraryField, std::string> messages;
  job::ProductKind tab = job::ProductKind::roll;
  bool select_name = false;
  std::uint8_t focus_field = no_library_field;   // takes the focus next frame
  std::uint8_t commit_field = no_library_field;  // committed after the page is drawn
};

// A field option's byte; none for 255 or a byte past the fields.
std::optional<LibraryField> library_field_of(std::uint8_t byte);
std::uint8_t library_field_byte(LibraryField field);

// What a library window asks for, by the byte the frame reads.
enum class LibraryActionKind : std::uint8_t {
  Close = 0,
  ShowTab = 1,
  Add = 2,
  OpenOwn = 3,
  SetMatch = 4,
  Duplicate = 5,
  AskDelete = 6,
  Delete = 7,
  KeepIt = 8,
  UseOnJob = 9,
  UseOnPickedRooms = 10,
  OpenStarter = 11,
  UseStarterOnJob = 12,
  UseStarterOnPickedRooms = 13,
  CopyStarter = 14,
};

// One request with what it carries: an index (into the shop's list or the
// starter table, by kind), a tab, or a match.
struct LibraryAction {
  LibraryActionKind kind = LibraryActionKind::Close;
  std::size_t index = 0;
  job::ProductKind tab = job::ProductKind::roll;
  job::Match match = job::Match::straight;
  friend bool operator==(const LibraryAction&, const LibraryAction&) = default;
};

// The frame's one action slot: 255 while empty; a later put replaces an
// earlier one.
struct LibraryActionSlot {
  std::uint8_t code = 255;
  LibraryAction action;
  void put(LibraryAction a) {
    code = static_cast<std::uint8_t>(a.kind);
    action = a;
  }
  std::optional<LibraryAction> get() const {
    if (code == 255) return std::nullopt;
    return action;
  }
};

// The App's fields the page reads and changes, by reference (the page
// never sees the App itself).
struct LibraryShop {
  std::vector<job::Product>& products;
  bool& products_unreadable;
  std::optional<shop::ShopStore>& store;
  const std::optional<std::filesystem::path>& products_path;
  screen::JobScreen* parked;  // none: opened from the Jobs screen
  LibraryPage& page;
  // The shop's thickness unit, for the form's floor height.
  units::ThicknessUnit thickness_unit = units::ThicknessUnit::inches;
  // This desk's identity, named in the products file's save lock.
  std::optional<std::string> desk = std::nullopt;
};

// A list entry: the product's index in the shop's list (or the starter
// table) and a copy of it.
struct LibraryEntry {
  std::size_t index = 0;
  job::Product product;
  friend bool operator==(const LibraryEntry&, const LibraryEntry&) = default;
};

// The search trimmed and lower-cased (full Unicode mapping).
std::string library_search_needle(std::string_view search);
// An empty needle matches all; else a plain substring of the display name
// lower-cased, failing that of the details text lower-cased.
bool library_search_matches(std::string_view needle, const job::Product& product);
std::vector<LibraryEntry> matching_own_products(const std::vector<shop::ListedProduct>& entries,
                                                std::string_view needle);
std::vector<LibraryEntry> matching_starter_products(
    const std::vector<shop::StarterProduct>& entries, std::string_view needle);
// For the job's library picker: the starters whose words match its search.
std::vector<job::Product> collect_matching_starters(
    const std::vector<shop::StarterProduct>& entries, std::string_view search);

// Before the page is drawn: an open index past the list closes the form;
// a product that differs from `shown` refills every field of its kind that
// is not pending and becomes `shown`.
void refill_library_form(LibraryPage& page, const std::vector<job::Product>& products);

// The read-error note for an unreadable products file.
std::string library_unreadable_note(const std::optional<shop::ShopStore>& store,
                                    const std::optional<std::filesystem::path>& products_path);

// The list body inside the list's scroll area: the tab row, the empty state
// or the no-match line, the own rows, then the starter section.
void show_library_list(ui::FrameContext& ctx, const RowLook& rl, const LibraryShop& shop,
                       LibraryActionSlot& slot);

}  // namespace plyfold::app::library
