/*
 * Loads a ShopStore from the shared folder, falls back to a last copy kept in another folder, and
 * builds the sentences shown for each state. A reload tests the folder and reads both JSON files
 * before it changes the store; then one step for each file turns the result into contents, a
 * loaded flag and notes, and the logo follows the settings. If either file turns out unreachable,
 * neither is taken, the message is set, and what the store holds stays unless the last copy may
 * replace it. A logo change goes to the shared folder first, then to the store, then to the last
 * copy.
 */
#include "app/shop/shop_store.hpp"

#include <cstdint>
#include <span>
#include <utility>

#include "app/os/bounded_check.hpp"
#include "app/os/product_name.hpp"
#include "app/shop/logo_file.hpp"
#include "app/shop/logo_path.hpp"
#include "app/shop/products_file.hpp"
#include "app/shop/settings_file.hpp"
#include "app/shop/shop_file_io.hpp"
#include "app/store/files/write_words.hpp"
#include "base/text.hpp"

namespace plyfold::app::shop {

namespace {

constexpr std::string_view logo_name = "logo.png";
constexpr std::string_view last_copy_in_use = "Using the last copy read.";

// Bytes that aren't valid UTF-8 and text that doesn't parse both give none, so callers treat them
// alike as a damaged file.
std::optional<std::vector<job::Product>> as_products(std::string_view bytes) {
  if (!base::is_valid_utf8(bytes)) return std::nullopt;
  return parse_products_text(bytes);
}

std::optional<ShopSettingsBundle> as_settings(std::string_view bytes) {
  if (!base::is_valid_utf8(bytes)) return std::nullopt;
  return parse_shop_settings_text(bytes);
}

// Only the contents move over. The logo, the notes and the loaded flag are left for the caller to
// set.
void take_bundle(ShopStore& store, ShopSettingsBundle bundle) {
  store.settings = std::move(bundle.settings);
  store.details = std::move(bundle.details);
  store.quoting_program = std::move(bundle.quoting_program);
}

void unset_settings(ShopStore& store) {
  store.settings = job::Settings{};
  store.quoting_program.reset();
  store.details = ShopDetails{};
}

std::string missing_text(std::string_view word, const ShopStore& store) {
  return "The shared " + std::string(word) + " are missing from " +
         shop_path_text(store.shared_folder) + ".";
}

std::optional<std::string> joined(const std::optional<std::string>& a,
                                  const std::optional<std::string>& b) {
  if (a && b) return *a + " " + *b;
  if (a) return a;
  return b;
}

bool is_failed(const SharedRead& read) { return read.kind == SharedRead::Kind::Failed; }
// The failure is looked at only for a Failed read; for the other kinds it says nothing.
bool is_unreachable(const SharedRead& read) {
  return is_failed(read) && read.failure == store::SharedReadFailure::unreachable;
}

// Missing keeps a list that was loaded before, or else tries the last copy. Read replaces the
// list, or empties it when the bytes are damaged. Failed changes nothing here, so the caller
// decides whether the last copy steps in.
void reload_products(ShopStore& store, const SharedRead& read) {
  if (read.kind == SharedRead::Kind::Missing) {
    store.products_note.reset();
    const std::string missing = missing_text("products", store);
    if (store.products_loaded) {
      store.products_missing_note = missing + " " + std::string(last_copy_in_use);
      return;
    }
    const std::optional<std::string> copy =
        read_last_copy_file(store.shared_folder, store.last_copy_folder, products_file_name);
    store.products.clear();
    // With no last copy there is nothing to show that the file ever existed, so the list stays
    // empty without a note.
    if (!copy) {
      store.products_missing_note.reset();
    } else if (auto list = as_products(*copy)) {
      store.products = std::move(*list);
      store.products_loaded = true;
      store.products_missing_note = missing + " " + std::string(last_copy_in_use);
    } else {
      store.products_missing_note = missing;
    }
    return;
  }
  if (read.kind != SharedRead::Kind::Read) return;
  if (auto list = as_products(read.bytes)) {
    store.products = std::move(*list);
    store.products_note.reset();
  } else {
    store.products.clear();
    store.products_note = shared_unreadable_note(shared_products_path(store));
  }
  // A damaged file is mirrored as it is: the copy never holds more than the
  // folder did.
  write_last_copy_file(store.shared_folder, store.last_copy_folder, products_file_name, read.bytes);
  // This relies on the note just set or cleared above. A damaged file gives false, so if the file
  // later goes missing, the last copy is tried instead of keeping the emptied list.
  store.products_loaded = !store.products_note.has_value();
  store.products_missing_note.reset();
}

// Works like the product step, with two additions: the logo can come from the last copy too, and a
// flag records when built-in settings stand in for a last copy that can't be understood.
void reload_settings(ShopStore& store, const SharedRead& read) {
  if (read.kind == SharedRead::Kind::Missing) {
    store.settings_note.reset();
    const std::string missing = missing_text("settings", store);
    if (store.settings_loaded) {
      store.settings_missing_note = missing + " " + std::string(last_copy_in_use);
      return;
    }
    unset_settings(store);
    const std::optional<std::string> copy =
        read_last_copy_file(store.shared_folder, store.last_copy_folder, settings_file_name);
    if (!copy) {
      store.settings_missing_note.reset();
    } else if (auto bundle = as_settings(*copy)) {
      take_bundle(store, std::move(*bundle));
      // The logo is fetched here because the later logo step leaves it alone when both the
      // settings file and the logo are missing.
      store.logo = read_last_copy_file(store.shared_folder, store.last_copy_folder, logo_name);
      store.settings_loaded = true;
      store.settings_missing_note = missing + " " + std::string(last_copy_in_use);
    } else {
      // With this flag set, settings and products loaded from a reached folder no longer count as
      // working from a copy, so the unreachable note speaks of built-in settings.
      store.settings_are_defaults = true;
      store.settings_missing_note = missing + " " + built_in_settings_sentence();
    }
    return;
  }
  if (read.kind != SharedRead::Kind::Read) return;
  if (auto bundle = as_settings(read.bytes)) {
    take_bundle(store, std::move(*bundle));
    store.settings_note.reset();
  } else {
    unset_settings(store);
    store.settings_note = shared_unreadable_note(shared_settings_path(store));
  }
  write_last_copy_file(store.shared_folder, store.last_copy_folder, settings_file_name, read.bytes);
  store.settings_loaded = !store.settings_note.has_value();
  store.settings_missing_note.reset();
  store.settings_are_defaults = false;
}

// A failed read keeps the present logo. A missing logo counts as removed only when the settings
// file isn't missing as well; if both are gone, the folder has more likely lost its files, and the
// logo is kept.
void reload_logo(ShopStore& store, bool settings_missing, ShopIo& io) {
  SharedRead read = read_shared_file(io, store.shared_folder, logo_name);
  if (is_failed(read)) return;
  const bool missing = read.kind == SharedRead::Kind::Missing;
  if (missing && settings_missing) return;
  std::optional<std::string> bytes;
  if (!missing) bytes = std::move(read.bytes);
  // The last copy is written before the move below, which would leave it only moved-from bytes.
  write_last_copy_logo(store.shared_folder, store.last_copy_folder, bytes);
  store.logo = std::move(bytes);
}

// What the folder lies on, asked on a worker: a dead mount can block the
// question for minutes. None when it didn't answer in time.
std::optional<std::optional<os::FolderDevice>> device_within(ShopIo& io,
                                                             const std::filesystem::path& folder) {
  // A worker that misses the deadline may still be running after this returns. The path is
  // therefore captured by value, while io is held by pointer and has to outlive the worker.
  ShopIo* const held = &io;
  return os::run_bounded<std::optional<os::FolderDevice>>(
      [held, folder] { return held->folder_device(folder); }, io.deadline());
}

// What the folder lies on now, kept beside the last copy for the next
// reload to compare with.
void record_device(const ShopStore& store, ShopIo& io) {
  if (!store.last_copy_folder) return;
  const auto device = device_within(io, store.shared_folder);
  // Both levels must hold a value: the outer one is empty when no answer came in time, the inner
  // one when the system said nothing. In either case the earlier record stays as it was.
  if (device && *device) {
    write_last_copy_device(store.shared_folder, store.last_copy_folder, **device);
  }
}

// The span only views the bytes, so the string behind it must outlive its use.
std::span<const std::uint8_t> as_byte_span(std::string_view bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

// Both folders are set before the reload because it reads them from the store. A store comes back
// even when the shared folder is out of reach, with its message set.
ShopStore open_shop_store(const std::filesystem::path& shared_folder,
                          const OptionalFolder& last_copy_folder, ShopIo& io) {
  ShopStore store;
  store.shared_folder = shared_folder;
  store.last_copy_folder = last_copy_folder;
  reload_shop_files(store, io);
  return store;
}

void reload_shop_files(ShopStore& store, ShopIo& io) {
  // Starting as unreachable sends a failed folder test down the same path as a read that finds the
  // folder gone.
  SharedRead products = SharedRead::failed(store::SharedReadFailure::unreachable);
  SharedRead settings = SharedRead::failed(store::SharedReadFailure::unreachable);
  if (shared_folder_reachable(store, io)) {
    products = read_shared_file(io, store.shared_folder, products_file_name);
    settings = read_shared_file(io, store.shared_folder, settings_file_name);
  }
  // One unreachable file is enough to stop. Taking the other one would mix a fresh file with old
  // contents from a folder that is dropping away.
  if (is_unreachable(products) || is_unreachable(settings)) {
    store.busy_note.reset();
    (void)take_last_copy(store, true, true);
    store.message = unreachable_note(store);
    return;
  }
  store.message.reset();
  const bool reached_before = store.shared_reached;
  reload_products(store, products);
  reload_settings(store, settings);
  refresh_missing_note(store);
  reload_logo(store, settings.kind == SharedRead::Kind::Missing, io);
  record_device(store, io);
  // The folder answered but a file didn't. Before the first full read, the last copy stands in for
  // just the files that failed; after it, what the store already holds is kept.
  if (is_failed(products) || is_failed(settings)) {
    if (!reached_before) {
      const bool taken = take_last_copy(store, is_failed(products), is_failed(settings));
      if (is_failed(settings) && settings.failure == store::SharedReadFailure::unreadable) {
        store.busy_note = shared_settings_busy_note(taken);
        return;
      }
    }
    // Settings that were read clear the busy note even when the products failed; settings that
    // failed leave an earlier note standing.
    if (!is_failed(settings)) store.busy_note.reset();
    return;
  }
  // Set only once neither file failed. A missing or damaged file still counts as reached, and from
  // here on the last copy no longer replaces what the store holds.
  store.shared_reached = true;
  store.busy_note.reset();
}

// Being a folder is not enough, since an unmounted share can leave an empty local folder at the
// same path. If the record says network and the folder now lies on a local disk, the answer is
// false. Without a record, or with a local one, the first test decides alone.
bool shared_folder_reachable(const ShopStore& store, ShopIo& io) {
  if (!folder_reachable(io, store.shared_folder)) return false;
  const std::optional<os::FolderDevice> recorded =
      read_last_copy_device(store.shared_folder, store.last_copy_folder);
  if (!recorded || !recorded->network) return true;
  const auto now = device_within(io, store.shared_folder);
  if (!now) return false;
  // A folder the system says nothing about was found a folder all the same.
  return !*now || (*now)->network;
}

// The result tells only whether settings were taken: it is false when just the products were. The
// contents are replaced only if they parse, so a damaged last copy leaves the store as it is.
bool take_last_copy(ShopStore& store, bool want_products, bool want_settings) {
  // After a full read the store is at least as fresh as the last copy, so taking the copy could
  // only bring back older contents.
  if (!store.last_copy_folder || store.shared_reached) return false;
  // The last copy may have been made from a different shared folder, whose products and settings
  // must not appear here.
  if (!last_copy_matches(store.shared_folder, *store.last_copy_folder)) return false;
  const auto read = [&](std::string_view name) -> std::optional<std::string> {
    ShopFileBytes file =
        read_shop_file_bytes(os::real_file_ops(), *store.last_copy_folder / std::string(name));
    if (file.state != ShopFileState::read) return std::nullopt;
    return std::move(file.bytes);
  };
  const std::optional<std::string> products_bytes = read(products_file_name);
  const std::optional<std::string> settings_bytes = read(settings_file_name);
  if (want_products && products_bytes) {
    if (auto list = as_products(*products_bytes)) {
      store.products = std::move(*list);
      store.from_last_copy = true;
      store.products_loaded = true;
    }
  }
  if (want_settings && settings_bytes) {
    if (auto bundle = as_settings(*settings_bytes)) {
      take_bundle(store, std::move(*bundle));
      store.logo = read(logo_name);
      store.from_last_copy = true;
      store.settings_loaded = true;
      return true;
    }
  }
  return false;
}

std::optional<std::string> shop_store_notes(const ShopStore& store) {
  return joined(store.busy_note, store.missing_note);
}

std::optional<std::string> shop_store_notice(const ShopStore& store) {
  if (store.message) return store.message;
  return shop_store_notes(store);
}

// The message serves only as a sign that the folder is out of reach; the short text is built anew
// from the store's state, without the path.
std::optional<std::string> shop_store_short_notice(const ShopStore& store) {
  if (store.message) return unreachable_short_note(store);
  return shop_store_notes(store);
}

namespace {

// True in two cases: this store reached the folder and still holds something it loaded, or it took
// its contents from the last copy.
bool working_from_copy(const ShopStore& store) {
  return (store.shared_reached && !store.settings_are_defaults &&
          (store.products_loaded || store.settings_loaded)) ||
         store.from_last_copy;
}

constexpr std::string_view working_from_copy_text =
    "Working from the last copy read: changes aren't saved until it's back.";

}  // namespace

std::string unreachable_note(const ShopStore& store) {
  const std::string head =
      "The shared folder can't be reached (" + shop_path_text(store.shared_folder) + "). ";
  if (working_from_copy(store)) return head + std::string(working_from_copy_text);
  return head + built_in_settings_sentence();
}

std::string unreachable_short_note(const ShopStore& store) {
  const std::string head = "The shared folder can't be reached. ";
  if (working_from_copy(store)) return head + std::string(working_from_copy_text);
  return head + built_in_settings_sentence();
}

// The joined note is derived from the two separate ones, so this has to run after either of them
// changes or the shown text goes stale.
void refresh_missing_note(ShopStore& store) {
  store.missing_note = joined(store.products_missing_note, store.settings_missing_note);
}

std::filesystem::path shared_products_path(const ShopStore& store) {
  return store.shared_folder / std::string(products_file_name);
}

std::filesystem::path shared_settings_path(const ShopStore& store) {
  return store.shared_folder / std::string(settings_file_name);
}

std::string shared_unreadable_note(const std::filesystem::path& file) {
  return "The shared file couldn't be read, so nothing is saved to it: fix it or take it away (" +
         shop_path_text(file) + ").";
}

std::string built_in_settings_sentence() {
  return "Using " + std::string(os::kProductName) + "'s built-in settings until it's back.";
}

std::string unreachable_refusal_text(const std::filesystem::path& shared_folder) {
  return "Not saved: the shared folder can't be reached (" + shop_path_text(shared_folder) +
         "). Nothing was changed. Make the change again when it's back.";
}

std::string read_refusal_text(std::string_view label, store::SharedReadFailure failure,
                              const std::filesystem::path& file) {
  return "Not saved: the shared " + std::string(label) +
         " file couldn't be read: " + std::string(read_failure_reason_text(failure)) + " (" +
         shop_path_text(file) + "). Nothing was changed. " +
         std::string(read_failure_hint(failure));
}

std::string unreadable_refusal_text(std::string_view note) {
  return "Not saved. " + std::string(note);
}

std::string write_refusal_text(std::string_view label, store::WriteOutcome outcome) {
  return "Not saved: the shared " + std::string(label) + " file couldn't be written (" +
         std::string(write_outcome_text(outcome)) + "). " +
         std::string(write_outcome_hint(outcome));
}

// The folder is tested again because a write can fail when the share drops. In that case the
// store's message is set too; otherwise only the failed write is reported and the store stays
// unchanged.
std::string save_refusal_text(ShopStore& store, std::string_view label, store::WriteOutcome outcome,
                              ShopIo& io) {
  if (!shared_folder_reachable(store, io)) {
    store.message = unreachable_note(store);
    return unreachable_refusal_text(store.shared_folder);
  }
  return write_refusal_text(label, outcome);
}

std::optional<std::string> update_shop_logo(ShopStore& store, const std::optional<std::string>& png,
                                            ShopIo& io, os::FileOps& ops) {
  const auto unreachable = [&] {
    store.message = unreachable_note(store);
    return unreachable_refusal_text(store.shared_folder);
  };
  if (!shared_folder_reachable(store, io)) return unreachable();
  // What the folder is at the start: a share dropped under its mount point
  // later would take the logo where no desk reads it.
  const std::optional<FolderMark> mark = folder_mark_within(io, store.shared_folder);
  if (!mark) return unreachable();
  bool moved = false;
  const auto same_folder = [&] {
    // Once a difference is seen it sticks, and later calls answer false without asking again. A
    // mark that can't be had in time also differs from the first one, so silence counts as a
    // changed folder.
    if (!moved && folder_mark_within(io, store.shared_folder) != mark) moved = true;
    return !moved;
  };
  store.message.reset();
  if (png) {
    std::optional<std::string> failed =
        write_logo(ops, store.shared_folder, as_byte_span(*png), same_folder);
    // This is checked before the write's own failure, so a folder that changed is reported as
    // unreachable whatever the write returned.
    if (moved) return unreachable();
    if (failed) return failed;
    store.logo = *png;
  } else {
    // Removal takes no check of its own, so the folder is compared once, right before the file is
    // taken away.
    if (!same_folder()) return unreachable();
    if (auto failed = remove_logo(store.shared_folder)) return failed;
    store.logo.reset();
  }
  // Reached only after the shared folder took the change, so a refused logo never gets into the
  // last copy. None is passed on for a removal.
  write_last_copy_logo(store.shared_folder, store.last_copy_folder, png);
  return std::nullopt;
}

}  // namespace plyfold::app::shop
