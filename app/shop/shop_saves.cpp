/*
 * Saves one change to the shared settings or products file while keeping what other desks wrote.
 * Each try reads the file afresh through SaveLoop, puts the change onto what it read, composes the
 * text and writes it on the condition that the file still holds the bytes read; a lost race leads
 * to another try. save_settings_change and save_product_change each run such a loop and leave the
 * limits, the lock and the folder's mark to SaveLoop. The ShopStore takes the new values, and the
 * last copy is written, only once the outcome is done.
 */
#include "app/shop/shop_saves.hpp"

#include <cstdio>
#include <random>
#include <utility>
#include <variant>

#include "app/os/product_name.hpp"
#include "app/shop/products_file.hpp"
#include "app/shop/settings_file.hpp"
#include "app/shop/shop_file_io.hpp"
#include "base/text.hpp"
#include "job/file/records/read_settings.hpp"
#include "job/file/values/to_value.hpp"

namespace plyfold::app::shop {

namespace {

// The state of one save across its tries. Call next_read first, since it takes the folder's mark
// that write compares with; then write, and after_failure when the write isn't done. Nothing from
// after_failure means go round again, and next_read is what ends the rounds. Make a new one for
// each save: the tries and the clock don't start over.
class SaveLoop {
 public:
  SaveLoop(ShopStore& store, const SharedSave& how, std::string_view name)
      : store_(store), how_(how), name_(name), start_(now()) {
    if (how_.lock) {
      // A copy, so that the holder can be filled in without touching the caller's SharedSave.
      lock_ = *how_.lock;
      if (lock_->holder.empty() && store_.desk) lock_->holder = store::lock_holder_of(*store_.desk);
    }
  }

  // Reads the file for the next try; the refusal when the loop must stop
  // before it (the budget or the tries spent, or a failed read).
  std::expected<SharedRead, std::string> next_read(std::string_view other_desks) {
    // Tested before the pause, so a save that has spent its tries is refused without another wait.
    if (tries_ == shared_save_tries) return std::unexpected(std::string(other_desks));
    if (tries_ > 0) how_.ops->sleep_ms(random_pause());
    ++tries_;
    // Measured after the pause, which therefore counts towards the budget. A read or write already
    // under way isn't cut short by it.
    if (now() - start_ > shared_save_budget) return unreachable();
    if (tries_ == 1) {
      // A local folder left where the share was would take the save and
      // lose it when the share comes back.
      if (!shared_folder_reachable(store_, *how_.io)) return unreachable();
      // What the folder is at the save's start: every later step of the
      // save must find the same folder there.
      mark_ = folder_mark_within(*how_.io, store_.shared_folder);
      if (!mark_) return unreachable();
    }
    SharedRead read = read_shared_file(*how_.io, store_.shared_folder, name_);
    if (read.kind == SharedRead::Kind::Failed) {
      if (read.failure == store::SharedReadFailure::unreachable) return unreachable();
      // The folder did answer, so a message left from an earlier failure to reach it no longer
      // holds.
      store_.message.reset();
      return std::unexpected(read_refusal_text(label(), read.failure, path()));
    }
    // The share dropped under its mount point since the start, or the file
    // read a moment ago in this save is gone: no desk will read what this
    // save would write.
    if (!same_folder()) return unreachable();
    // A missing file is fine as long as this save hasn't read it yet: the save then creates it. If
    // try 1 read the file and try 2 finds none, the save stops here instead of putting a new file
    // in its place.
    if (read.kind == SharedRead::Kind::Missing && file_seen_) return unreachable();
    if (read.kind == SharedRead::Kind::Read) file_seen_ = true;
    store_.message.reset();
    return read;
  }

  store::WriteOutcome write(std::string_view text, const std::optional<std::string>& expected) {
    // Nothing expected means the read found no file. Otherwise this is a view into the caller's
    // string, which must stay unchanged until the write returns.
    std::optional<std::string_view> seen;
    if (expected) seen = *expected;
    store::LockedWrite how;
    if (lock_) how.lock = &*lock_;
    // Lets the safe writer ask about the folder during the write. The answer is also kept in
    // folder_moved_, where after_failure finds it.
    how.folder_still = [this] { return same_folder(); };
    return safe_write_file(*how_.ops, path(), text, seen, false, how);
  }

  // After a write that didn't land: start over, or the refusal.
  std::optional<std::string> after_failure(store::WriteOutcome outcome) {
    // Comes first because a changed folder makes the outcome's own reason beside the point, and a
    // new try would compare with the same old mark and fail as well.
    if (folder_moved_) return unreachable().error();
    if (outcome.step == store::WriteStep::Changed && outcome.detail == store::changed_lock_stood) {
      // No retry against a lock that stands still: it clears at 10 s.
      return std::string(name_ == settings_file_name ? stopped_desk_settings_text
                                                     : stopped_desk_products_text);
    }
    if (outcome.step == store::WriteStep::Changed && outcome.detail == store::changed_lock_stuck) {
      return stuck_lock_refusal_text(label(), store::lock_name(path()));
    }
    // The file changed since it was read, so nothing is returned and the caller starts over from a
    // fresh read. A file that changed into one that can't be read isn't worth another try and gets
    // a refusal below, as do failures at other steps.
    if (outcome.step == store::WriteStep::Changed && outcome.detail != store::changed_unreadable) {
      return std::nullopt;
    }
    return save_refusal_text(store_, label(), outcome, *how_.io);
  }

  std::filesystem::path path() const { return store_.shared_folder / std::string(name_); }
  std::string_view label() const { return name_ == settings_file_name ? "settings" : "products"; }

 private:
  std::chrono::steady_clock::time_point now() const {
    return how_.clock ? how_.clock() : std::chrono::steady_clock::now();
  }
  bool same_folder() {
    // Once set, the flag stays set: a share that drops and comes back during a save still ends it.
    // A folder that doesn't answer in time gives no mark, which differs from mark_ and so counts
    // as moved too.
    if (!folder_moved_ && folder_mark_within(*how_.io, store_.shared_folder) != mark_)
      folder_moved_ = true;
    return !folder_moved_;
  }
  std::unexpected<std::string> unreachable() {
    // Sets the store's lasting message and returns the refusal for this one save; they are two
    // different texts.
    store_.message = unreachable_note(store_);
    return std::unexpected(unreachable_refusal_text(store_.shared_folder));
  }
  // Desks that lost a race to each other don't start over in step.
  std::uint32_t random_pause() {
    std::uniform_int_distribution<std::uint32_t> pick(shared_save_pause_min_ms,
                                                      shared_save_pause_max_ms);
    return pick(rng_);
  }

  ShopStore& store_;
  // Held by reference, so the SharedSave must outlive the loop. It must also stay declared above
  // start_: members are initialized in this order, and start_ calls now(), which reads how_.
  const SharedSave& how_;
  std::string_view name_;
  std::chrono::steady_clock::time_point start_;
  std::optional<store::SaveLock> lock_;
  std::optional<FolderMark> mark_;
  bool folder_moved_ = false;
  bool file_seen_ = false;
  int tries_ = 0;
  std::mt19937 rng_{std::random_device{}()};
};

ShopSettingsBundle bundle_of(const ShopStore& store) {
  return {store.settings, store.details, store.quoting_program};
}

using SettingsChange =
    std::function<std::expected<ShopSettingsBundle, std::string>(ShopSettingsBundle)>;

// Runs `change` once for each try, on the bundle just read, so it must give the right result when
// called repeatedly and must not count on what an earlier try saw. Returns nothing when saved,
// otherwise the refusal to show.
std::optional<std::string> save_settings_change(ShopStore& store, const SharedSave& how,
                                                const SettingsChange& change) {
  SaveLoop loop(store, how, settings_file_name);
  for (;;) {
    std::expected<SharedRead, std::string> read = loop.next_read(other_desks_settings_text);
    if (!read) return read.error();
    const std::string note = shared_unreadable_note(loop.path());
    ShopSettingsBundle base;
    std::optional<std::string> base_text;
    if (read->kind == SharedRead::Kind::Read) {
      std::optional<ShopSettingsBundle> parsed;
      if (base::is_valid_utf8(read->bytes)) parsed = parse_shop_settings_text(read->bytes);
      if (!parsed) {
        // Stops before any write, so a file that can't be understood is left as it is for someone
        // to repair.
        store.settings_note = note;
        return unreadable_refusal_text(note);
      }
      base = std::move(*parsed);
      base_text = std::move(read->bytes);
    } else if (store.settings_loaded) {
      // With no file there, the settings this desk already loaded are the base, so the new file
      // holds them as well as the one change. A desk that never loaded any starts from an empty
      // bundle.
      base = bundle_of(store);
    }
    std::expected<ShopSettingsBundle, std::string> changed = change(std::move(base));
    if (!changed) return changed.error();
    std::optional<std::string_view> existing;
    if (base_text) existing = *base_text;
    const std::optional<std::string> text = compose_settings_text(existing, *changed);
    if (!text) return unreadable_refusal_text(note);
    // base_text is the exact text the change was built on. If another desk has saved since, the
    // write fails as changed and that desk's work isn't overwritten.
    const store::WriteOutcome outcome = loop.write(*text, base_text);
    if (outcome.is_done()) {
      // Takes the whole merged bundle, so changes by other desks that came in with the read show
      // up here too.
      store.settings = std::move(changed->settings);
      store.details = std::move(changed->details);
      store.quoting_program = std::move(changed->quoting_program);
      store.settings_note.reset();
      store.busy_note.reset();
      store.settings_loaded = true;
      store.shared_reached = true;
      store.settings_missing_note.reset();
      store.settings_are_defaults = false;
      refresh_missing_note(store);
      write_last_copy_file(store.shared_folder, store.last_copy_folder, settings_file_name, *text);
      return std::nullopt;
    }
    if (auto refused = loop.after_failure(outcome)) return refused;
  }
}

// "  abc " becomes "abc"; a text of blanks alone becomes nothing, the same as no program at all.
std::optional<std::string> trimmed_program(const std::optional<std::string>& program) {
  if (!program) return std::nullopt;
  const std::string_view trimmed = base::trim(*program);
  if (trimmed.empty()) return std::nullopt;
  return std::string(trimmed);
}

}  // namespace

std::string stuck_lock_refusal_text(std::string_view label, const std::filesystem::path& lock) {
  return "Not saved: the lock on the shared " + std::string(label) + " can't be cleared by " +
         std::string(os::kProductName) + ": " + shop_path_text(lock) +
         ". If no desk is saving, delete that file.";
}

std::optional<std::string> save_shop_details(ShopStore& store, const ShopDetails& details,
                                             const SharedSave& how) {
  // What this desk held before the edit. Each try hands it over with the new details and the
  // details just read, so that the edit can be told apart from values the desk merely had on show.
  const ShopDetails before = store.details;
  return save_settings_change(
      store, how, [&](ShopSettingsBundle base) -> std::expected<ShopSettingsBundle, std::string> {
        base.details = changed_details(std::move(base.details), before, details);
        return base;
      });
}

std::optional<std::string> save_quoting_program(ShopStore& store,
                                                const std::optional<std::string>& program,
                                                const SharedSave& how) {
  const std::optional<std::string> value = trimmed_program(program);
  return save_settings_change(
      store, how, [&](ShopSettingsBundle base) -> std::expected<ShopSettingsBundle, std::string> {
        base.quoting_program = value;
        return base;
      });
}

std::optional<std::string> save_shop_settings(ShopStore& store, const job::Settings& settings,
                                              const SharedSave& how) {
  // Both sides are prepared the same way and only once: the edit stays fixed while the file it is
  // merged into may differ from try to try.
  const base::JsonObject before = settings_object(without_negative_lengths(store.settings));
  const base::JsonObject after = settings_object(without_negative_lengths(settings));
  return save_settings_change(
      store, how, [&](ShopSettingsBundle base) -> std::expected<ShopSettingsBundle, std::string> {
        base::JsonObject file = settings_object(base.settings);
        merge_settings_keys(file, before, after);
        // Runs before the read back, so whatever it alters in the object goes through the same
        // check.
        if (how.after_merge) how.after_merge(file);
        // The merged keys come from two sources, so they must read back as settings before
        // anything is written. A failure ends the save with a general refusal; the detail goes to
        // stderr.
        auto read = job::settings_from_object(file);
        if (!read) {
          std::fprintf(stderr, "shop settings: the merged settings didn't read back: %s\n",
                       read.error().message.c_str());
          return std::unexpected(std::string(settings_read_back_refusal));
        }
        base.settings = std::move(*read);
        return base;
      });
}

job::Settings set_shop_setting(job::Settings settings, std::uint8_t number,
                               const std::optional<job::SettingValue>& value) {
  const std::optional<job::SettingKey> key = job::setting_key_from_number(number);
  if (!key) return settings;
  std::optional<job::SettingValue> stored;
  // The kinds are compared first, so the later tests only see a value of the right kind. A value
  // equal to the default is passed on as nothing, and so is one of the wrong kind or out of range.
  // A number that names no setting has already returned the settings unchanged.
  if (value && job::setting_value_kind(*value) == job::setting_kind(*key) &&
      *value != job::resolved_setting_value(job::default_settings, *key) &&
      job::setting_value_in_range(*key, *value)) {
    stored = value;
  }
  job::set_numbered_setting(settings, *key, stored);
  return settings;
}

job::ResolvedSettings resolve_shop_settings(const job::Settings& settings) {
  return job::resolve_settings(std::nullopt, settings);
}

ProductSave save_products(ShopStore& store, const std::vector<job::Product>& edited,
                          const SharedSave& how) {
  const std::optional<ProductChange> change = product_list_change(store.products, edited);
  if (!change) {
    // No single change can mean two things: equal lists, which succeed without touching the
    // folder, or several edits at once, which are refused.
    if (edited == store.products) return AppliedChange{};
    return std::unexpected(std::string(more_than_one_change_refusal));
  }
  return save_product_change(store, *change, how);
}

ProductSave save_product_change(ShopStore& store, const ProductChange& change,
                                const SharedSave& how) {
  SaveLoop loop(store, how, products_file_name);
  for (;;) {
    std::expected<SharedRead, std::string> read = loop.next_read(other_desks_products_text);
    if (!read) return std::unexpected(std::move(read.error()));
    std::vector<job::Product> list;
    std::optional<std::string> base_text;
    if (read->kind == SharedRead::Kind::Read) {
      std::optional<std::vector<job::Product>> parsed;
      if (base::is_valid_utf8(read->bytes)) parsed = parse_products_text(read->bytes);
      if (!parsed) {
        const std::string note = shared_unreadable_note(loop.path());
        store.products_note = note;
        return std::unexpected(unreadable_refusal_text(note));
      }
      list = std::move(*parsed);
      base_text = std::move(read->bytes);
    } else if (store.products_loaded) {
      list = store.products;
    }
    // Changes the list just read, not the store's own, so products that other desks saved
    // meanwhile stay. The store's list goes along as what this desk last knew.
    AppliedChange applied = apply_product_change(list, change, store.products);
    std::optional<std::string_view> current;
    if (base_text) current = *base_text;
    const auto text = products_file_text(list, current);
    if (!text) {
      // Only a text that isn't UTF-8 fails, and the readers would never
      // take it back: nothing is stored.
      return std::unexpected(write_refusal_text(
          "products",
          store::WriteOutcome::failed(store::WriteStep::Write, store::WriteReason::NotWritten)));
    }
    // A delete that found the product gone already changes nothing: the
    // file isn't written again.
    const bool same = base_text && *text == *base_text;
    // An unchanged text counts as done without a write, yet still runs the steps below, so the
    // store picks up the list as it was read.
    const store::WriteOutcome outcome =
        same ? store::WriteOutcome::done(false) : loop.write(*text, base_text);
    if (outcome.is_done()) {
      store.products = std::move(list);
      store.products_note.reset();
      store.shared_reached = true;
      store.products_loaded = true;
      store.products_missing_note.reset();
      refresh_missing_note(store);
      write_last_copy_file(store.shared_folder, store.last_copy_folder, products_file_name, *text);
      return applied;
    }
    // `list` and `applied` belong to the failed try and are dropped; the next one applies the
    // change to a fresh read.
    if (auto refused = loop.after_failure(outcome)) return std::unexpected(std::move(*refused));
  }
}

}  // namespace plyfold::app::shop
