#pragma once
// Saving the shop's settings and product list into the shared folder, where
// other desks save the same files at about the same moment. A save never
// writes this desk's whole state: it re-reads the file, puts only this
// desk's change onto what the file holds now, and writes only over the
// exact bytes it read, holding the file's save lock across the last check
// and the move; when another desk wrote in between it starts over after a
// short random pause, at most five times and within ten seconds in all. A
// lock that has stood unchanged for more than 3 s (a desk that stopped
// while it held it) refuses the save at once, and one that stays past ten
// seconds because it can't be broken is named, with what to do.
// A file whose content can't be read is never written over.
//
// Also here: storing one numbered setting into a record, and the settings
// in force for the shop, which the Settings page uses whatever folder the
// shop lives in.
//
// Nothing here throws; every refusal is the sentence to show. The store
// changes only on a save, and on the refusals that set its message or a
// couldn't-be-read note.
//
// Threads: the interface thread's, like the store.
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/file_ops.hpp"
#include "app/shop/product_change.hpp"
#include "app/shop/shop_store.hpp"
#include "app/store/files/safe_write.hpp"
#include "base/json_value.hpp"
#include "job/settings.hpp"

namespace plyfold::app::shop {

// How a save reaches the shared folder; tests replace the parts.
struct SharedSave {
  ShopIo* io = &real_shop_io();             // reads and folder tests
  os::FileOps* ops = &os::real_file_ops();  // writes and the pauses between tries
  std::optional<store::SaveLock> lock = store::SaveLock{};
  // The clock of the ten-second budget; the steady clock when empty.
  std::function<std::chrono::steady_clock::time_point()> clock;
  // Called on the merged settings object before it is read back (tests).
  std::function<void(base::JsonObject&)> after_merge;
};

inline constexpr int shared_save_tries = 5;
inline constexpr auto shared_save_budget = std::chrono::seconds(10);
inline constexpr std::uint32_t shared_save_pause_min_ms = 10;
inline constexpr std::uint32_t shared_save_pause_max_ms = 60;

inline constexpr std::string_view more_than_one_change_refusal =
    "Not saved: more than one change at once. Make it again.";
// A save lock seen unchanged for more than 3 s stops the save at once with
// these (worded like the other-desks refusals); a lock that changes keeps the
// other-desks words.
inline constexpr std::string_view stopped_desk_settings_text =
    "Not saved: a desk seems to have stopped while saving the shared settings. It clears by "
    "itself within ten seconds: try again then.";
inline constexpr std::string_view stopped_desk_products_text =
    "Not saved: a desk seems to have stopped while saving the shared products. It clears by "
    "itself within ten seconds: try again then.";

// A save lock that stayed past the ten seconds of the watch and can't be
// broken: "Not saved: the lock on the shared <label> can't be cleared by
// Plyfold Pro: <lock>. If no desk is saving, delete that file."
std::string stuck_lock_refusal_text(std::string_view label, const std::filesystem::path& lock);

// Each gives nothing when saved, else the refusal. Texts the user didn't
// change keep what the file holds now.
std::optional<std::string> save_shop_details(ShopStore& store, const ShopDetails& details,
                                             const SharedSave& how = {});
// A blank text, or none, saves as no quoting program.
std::optional<std::string> save_quoting_program(ShopStore& store,
                                                const std::optional<std::string>& program,
                                                const SharedSave& how = {});
// Merged key by key with what the file holds now: only the settings this
// desk changed since the store's settings are written or taken out. A
// negative length is dropped first.
std::optional<std::string> save_shop_settings(ShopStore& store, const job::Settings& settings,
                                              const SharedSave& how = {});

// The setting stored, or unset when there is no value, when it equals the
// built-in default, or when it is of the wrong kind or out of range.
job::Settings set_shop_setting(job::Settings settings, std::uint8_t number,
                               const std::optional<job::SettingValue>& value);
job::ResolvedSettings resolve_shop_settings(const job::Settings& settings);

// A saved product change: where the product stands now, and a note.
using ProductSave = std::expected<AppliedChange, std::string>;

// The one change between the store's list and the edited list, saved; an
// equal list is saved without touching the folder.
ProductSave save_products(ShopStore& store, const std::vector<job::Product>& edited,
                          const SharedSave& how = {});
ProductSave save_product_change(ShopStore& store, const ProductChange& change,
                                const SharedSave& how = {});

}  // namespace plyfold::app::shop
