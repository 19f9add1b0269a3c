#pragma once
// The shop store: while a shared folder is in use, the shop's settings,
// product list, details, quoting program and logo as last read from it,
// with a byte copy of each kept in the last copy on this computer, and the
// notes and message that tell the user when the folder can't be reached, a
// file there can't be read, is busy or is missing. Without a shared folder
// there is no store: the app reads this computer's shop folder directly.
// It holds no view settings.
//
// Also here: the refusal sentences of every save into the shared folder,
// and setting or taking away the shop's logo there.
//
// A local folder standing where the share should be mounted (its mount
// point while it isn't) counts as a folder that can't be reached, so that
// nothing is read from it as the shop's or written into it.
//
// Nothing here fails or throws: every problem becomes store state and a
// note. Every question asked of the folder is bounded (a folder test waits
// at most the io's deadline, a read at most its read deadline and three
// retries), so a reload ends within a few seconds and never hangs.
//
// Threads: a plain struct and free functions for the interface thread. The
// ShopIo handed in must live as long as the process (the folder tests run
// on workers that hold it); the real one does.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shop/last_copy.hpp"
#include "app/shop/settings_file.hpp"
#include "app/shop/shared_folder.hpp"
#include "app/store/files/safe_write.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"

namespace plyfold::app::shop {

struct ShopStore {
  std::filesystem::path shared_folder;
  OptionalFolder last_copy_folder;
  job::Settings settings;  // an unset setting is the built-in default
  std::vector<job::Product> products;
  ShopDetails details;
  std::optional<std::string> quoting_program;
  std::optional<std::string> logo;  // logo.png's bytes as read
  std::optional<std::string> message;
  std::optional<std::string> products_note;
  std::optional<std::string> settings_note;
  std::optional<std::string> busy_note;
  std::optional<std::string> products_missing_note;
  std::optional<std::string> settings_missing_note;
  std::optional<std::string> missing_note;
  bool products_loaded = false;
  bool settings_loaded = false;
  bool shared_reached = false;  // never turns false again
  bool settings_are_defaults = false;
  bool from_last_copy = false;  // never turns false again
  // This desk's identity, named in the save locks it takes; none: "-".
  std::optional<std::string> desk;
};

// A new store on the folder, reloaded once.
ShopStore open_shop_store(const std::filesystem::path& shared_folder,
                          const OptionalFolder& last_copy_folder, ShopIo& io = real_shop_io());

// Reads the shared folder again (on opening a job and on coming back to the
// Jobs home).
void reload_shop_files(ShopStore& store, ShopIo& io = real_shop_io());

// Whether the shared folder is there to read and write: reachable, and not a
// local folder standing where the share lay at the last successful read
// (the record said a network file system, the folder now lies on a local
// one). A folder whose file system doesn't answer in time isn't there.
bool shared_folder_reachable(const ShopStore& store, ShopIo& io = real_shop_io());

// Fills the store from the last copy, never after this run reached the
// folder; true when settings were taken.
bool take_last_copy(ShopStore& store, bool want_products, bool want_settings);

// The message when set, else the notes.
std::optional<std::string> shop_store_notice(const ShopStore& store);
// The short unreachable text when a message is set, else the notes (the
// Settings page).
std::optional<std::string> shop_store_short_notice(const ShopStore& store);
// The busy and missing notes joined by one blank.
std::optional<std::string> shop_store_notes(const ShopStore& store);

std::string unreachable_note(const ShopStore& store);
std::string unreachable_short_note(const ShopStore& store);
// missing_note := the products and settings missing notes joined.
void refresh_missing_note(ShopStore& store);

std::filesystem::path shared_products_path(const ShopStore& store);
std::filesystem::path shared_settings_path(const ShopStore& store);

// "The shared file couldn't be read, so nothing is saved to it: fix it or
// take it away (<path>)."
std::string shared_unreadable_note(const std::filesystem::path& file);
// "Using Plyfold Pro's built-in settings until it's back."
std::string built_in_settings_sentence();

// The refusals of the saves into the shared folder. The file label is
// "settings" or "products".
inline constexpr std::string_view other_desks_settings_text =
    "Not saved: other desks were saving the shared settings at the same moment. Try again.";
inline constexpr std::string_view other_desks_products_text =
    "Not saved: other desks were saving the shared products at the same moment. Try again.";
std::string unreachable_refusal_text(const std::filesystem::path& shared_folder);
std::string read_refusal_text(std::string_view label, store::SharedReadFailure failure,
                              const std::filesystem::path& file);
// "Not saved. " and the couldn't-be-read note.
std::string unreadable_refusal_text(std::string_view note);
std::string write_refusal_text(std::string_view label, store::WriteOutcome outcome);

// A failed write into the shared folder, worded: first asks whether the
// folder is still there (a failed write there is most often a folder that
// went away), which also sets the store's message.
std::string save_refusal_text(ShopStore& store, std::string_view label, store::WriteOutcome outcome,
                              ShopIo& io = real_shop_io());

// Sets the shop's logo in the shared folder (PNG bytes), or takes it away
// (none): nothing when done, else the refusal. The last logo set wins. Like
// the other saves, it takes the folder's mark at its start and finds the
// same folder there before the temporary file, the move and the removal;
// a folder that changed meanwhile is refused as one that can't be reached.
std::optional<std::string> update_shop_logo(ShopStore& store, const std::optional<std::string>& png,
                                            ShopIo& io = real_shop_io(),
                                            os::FileOps& ops = os::real_file_ops());

}  // namespace plyfold::app::shop
