/*
 * Turns the stored bytes into a Settings record plus a ShopFile, and those two back into text.
 * Reading splits the object with parse_shop_file_text and then reads the Settings from the part
 * left over; file_now joins both steps into one answer with a state. Writing has two routes:
 * write_shop_file replaces the whole content, while update_shop_file loops over read, change and
 * write, and the setters and save_local functions are callbacks handed to it. Both routes check
 * the state first, so an unreadable file is refused before a folder is made. Between the two
 * texts, the ShopFile is what carries the unknown keys.
 */
#include "app/shop/settings_file.hpp"

#include <utility>
#include <variant>

#include "app/shop/document_text.hpp"
#include "app/shop/set_aside.hpp"
#include "app/shop/shop_file_io.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/files/shop_file_path.hpp"
#include "app/store/files/write_words.hpp"
#include "base/json_parse.hpp"
#include "base/text.hpp"
#include "job/file/job_writer.hpp"
#include "job/file/records/read_settings.hpp"
#include "job/file/values/to_value.hpp"

namespace plyfold::app::shop {

namespace {

// Blank and absent count as the same: "  Quote " gives "Quote", while "   " gives nothing. The
// trimmed view points into the caller's text, so the result is copied.
std::optional<std::string> trimmed_or_none(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::string_view t = base::trim(*text);
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

// The value is handed over and the object's last member moves into the gap, so each successful
// call can change the order of what is left.
std::optional<base::JsonValue> take(base::JsonObject& object, std::string_view key) {
  return base::json_swap_remove(object, key);
}

std::optional<std::string> as_text(const std::optional<base::JsonValue>& v) {
  if (!v || !v->is_string()) return std::nullopt;
  return *v->if_string();
}

// A number or a text in a flag's place gives nothing and leaves the choice to the caller's
// value_or: a stored 1 isn't taken for true.
std::optional<bool> as_flag(const std::optional<base::JsonValue>& v) {
  if (!v || !v->is_bool()) return std::nullopt;
  return *v->if_bool();
}

// An absent key, a value that isn't text and a blank text all come out as the empty string, which
// is how ShopDetails marks unset.
std::string trimmed_text(const std::optional<base::JsonValue>& v) {
  const auto text = as_text(v);
  return text ? std::string(base::trim(*text)) : std::string();
}

void add(base::JsonObject& object, std::string_view key, base::JsonValue value) {
  object.push_back(base::JsonMember{std::string(key), std::move(value)});
}

// The counterpart of trimmed_text: a blank detail writes no key, and so reads back as empty.
void add_detail(base::JsonObject& object, std::string_view key, const std::string& text) {
  const std::string_view t = base::trim(text);
  if (!t.empty()) add(object, key, base::JsonValue(t));
}

// A file as it stands on the disk now.
struct ShopFileNow {
  ShopFileState state = ShopFileState::missing;
  job::Settings settings;
  ShopFile file;
};

// Any state but read is passed on with default contents. Callers can therefore use the settings
// and file in every case, but must look at the state before they write.
ShopFileNow file_now(const ShopFileBytes& bytes) {
  if (bytes.state != ShopFileState::read) return ShopFileNow{bytes.state, {}, {}};
  auto split = parse_shop_file_text(bytes.bytes);
  if (!split) return ShopFileNow{ShopFileState::unreadable, {}, {}};
  auto settings = job::settings_from_object(split->settings_part);
  // One setting the record refuses makes the whole file unreadable, even when the shop's own keys
  // were fine. Otherwise default Settings could be stored over the user's.
  if (!settings) return ShopFileNow{ShopFileState::unreadable, {}, {}};
  return ShopFileNow{ShopFileState::read, std::move(*settings), std::move(split->file)};
}

ShopFileNow read_now(os::FileOps& ops, const std::filesystem::path& path) {
  return file_now(read_shop_file_bytes(ops, path));
}

// The steps of a write after the file was found readable or missing.
std::optional<std::string> store(os::FileOps& ops, const std::filesystem::path& path,
                                 const job::Settings& settings, const ShopFile& file) {
  if (auto failed = make_shop_folder(path)) {
    return shop_path_text(path.parent_path()) + ": " + *failed;
  }
  const auto text = settings_file_text(settings, file);
  if (!text) return text.error();
  // The empty fourth argument ties this write to no earlier content, unlike the one in
  // update_shop_file.
  const store::WriteOutcome outcome =
      store::safe_write_file(ops, path, *text, std::nullopt, false, false);
  if (outcome.is_done()) return std::nullopt;
  return shop_path_text(path) + ": " + std::string(write_outcome_text(outcome));
}

// The settings file's callers take the failure as its words alone.
std::expected<std::string, std::string> with_message(
    std::expected<std::string, job::WriteFailure> text) {
  if (!text) return std::unexpected(std::move(text.error().message));
  return std::move(*text);
}

}  // namespace

std::filesystem::path settings_file_path(const std::filesystem::path& beside) {
  return store::shop_file_beside(beside, settings_file_name);
}

std::string shop_settings_unreadable_note(const std::filesystem::path& path) {
  return "The shop settings file couldn't be read: using the defaults. Shop settings changed now "
         "aren't saved until it's fixed or taken away (" +
         shop_path_text(path) + ").";
}

std::optional<ShopFileSplit> parse_shop_file_text(std::string_view text) {
  // For a repeated key the last value counts: {"shop_name":"A","shop_name":"B"} gives B.
  auto tree = base::parse_json(text, base::JsonRepeats::last_wins);
  if (!tree) return std::nullopt;
  base::JsonObject* object = tree->if_object();
  if (object == nullptr) return std::nullopt;

  ShopFileSplit split;
  ShopFile& file = split.file;
  // In this order, each by swap removal: the order the other keys are
  // written back in depends on it.
  file.quoting_program = as_text(take(*object, "quoting_program"));
  // Absent or not a flag reads as true, so only a stored false turns it off. The two seen flags
  // below fall back to false instead.
  file.check_for_updates = as_flag(take(*object, "check_for_updates")).value_or(true);
  if (const auto width = take(*object, "trace_sheet_width")) {
    const std::uint64_t* n = width->if_unsigned();
    // A width above 4294967295 is dropped, as the cast would turn 4294967296 into 0. The key has
    // left the object by now, so it isn't carried in other_keys either.
    if (n != nullptr && *n <= UINT32_MAX) file.trace_sheet_width = static_cast<std::uint32_t>(*n);
  }
  file.getting_started_seen = as_flag(take(*object, "getting_started_seen")).value_or(false);
  file.old_folder_note_seen = as_flag(take(*object, "old_folder_note_seen")).value_or(false);
  file.details.shop_name = trimmed_text(take(*object, "shop_name"));
  file.details.shop_phone = trimmed_text(take(*object, "shop_phone"));
  file.details.shop_address = trimmed_text(take(*object, "shop_address"));
  file.details.shop_web = trimmed_text(take(*object, "shop_web"));

  // Only the keys are sorted here; whether the Settings read is the caller's.
  static_cast<void>(read_setting_aside(*object, file.other_keys, job::settings_from_object));
  // The swaps show in the order of other_keys: with unknown keys a and b, [quoting_program, a, b]
  // becomes [b, a] once the program is taken, and they are set aside as b, a. A bad setting can
  // end the setting aside early, with unknown keys still in the object; the same read then fails
  // for the caller too, so such a split isn't used for a rewrite.
  split.settings_part = std::move(*object);
  return split;
}

std::optional<SettingsAndQuoting> parse_settings_and_quoting(std::string_view text) {
  auto split = parse_shop_file_text(text);
  if (!split) return std::nullopt;
  // A split alone doesn't prove the file readable: a setting with a bad value shows up only here.
  auto settings = job::settings_from_object(split->settings_part);
  if (!settings) return std::nullopt;
  return SettingsAndQuoting{std::move(*settings), trimmed_or_none(split->file.quoting_program)};
}

// The flags, the trace width and the other keys are dropped here, so a bundle can't rebuild the
// file by itself; compose_settings_text takes them from the existing text.
std::optional<ShopSettingsBundle> parse_shop_settings_text(std::string_view text) {
  auto split = parse_shop_file_text(text);
  if (!split) return std::nullopt;
  auto settings = job::settings_from_object(split->settings_part);
  if (!settings) return std::nullopt;
  return ShopSettingsBundle{std::move(*settings), std::move(split->file.details),
                            trimmed_or_none(split->file.quoting_program)};
}

std::expected<std::string, std::string> settings_file_text(const job::Settings& settings,
                                                           const ShopFile& file) {
  // The comparison covers every member, so one unknown key, or a stored program name that is
  // empty, is enough to leave the plain form.
  if (file == ShopFile{}) {
    return with_message(
        document_text([&](job::JobWriter& w) { job::write_settings_pretty(settings, w); }));
  }
  // The Settings members are in the tree first and the rest is appended, which gives the file its
  // order. `object` refers into the tree, so the tree must outlive the additions.
  base::JsonValue tree = job::settings_to_value(settings);
  base::JsonObject& object = *tree.if_object();
  if (file.quoting_program) add(object, "quoting_program", base::JsonValue(*file.quoting_program));
  // A flag is written only when it differs from its default, because its absence reads back as
  // that default.
  if (!file.check_for_updates) add(object, "check_for_updates", base::JsonValue(false));
  if (file.trace_sheet_width) add(object, "trace_sheet_width", *file.trace_sheet_width);
  if (file.getting_started_seen) add(object, "getting_started_seen", base::JsonValue(true));
  if (file.old_folder_note_seen) add(object, "old_folder_note_seen", base::JsonValue(true));
  add_detail(object, "shop_name", file.details.shop_name);
  add_detail(object, "shop_phone", file.details.shop_phone);
  add_detail(object, "shop_address", file.details.shop_address);
  add_detail(object, "shop_web", file.details.shop_web);
  // Carried keys come last and give way to a key already there, so they can't print a key a second
  // time.
  for (const base::JsonMember& m : file.other_keys) {
    if (base::json_find(object, m.key) == nullptr) object.push_back(m);
  }
  return with_message(document_text([&](job::JobWriter& w) { w.json(tree); }));
}

std::optional<std::string> compose_settings_text(const std::optional<std::string_view>& existing,
                                                 const ShopSettingsBundle& bundle) {
  ShopFile file;
  if (existing) {
    auto split = parse_shop_file_text(*existing);
    // The stored Settings are read only as a test, since the bundle's replace them. Without it, a
    // text with a refused setting would be composed over.
    if (!split || !job::settings_from_object(split->settings_part)) return std::nullopt;
    file = std::move(split->file);
  }
  // The bundle decides these two outright: a blank program name or detail takes the stored one out
  // rather than keeping it.
  file.quoting_program = trimmed_or_none(bundle.quoting_program);
  file.details = trimmed_shop_details(bundle.details);
  auto text = settings_file_text(bundle.settings, file);
  if (!text) return std::nullopt;
  return std::move(*text);
}

ShopFile read_shop_file(const std::filesystem::path& path) {
  // The state is dropped, so a default answer can also mean a missing or unreadable file. The
  // write functions read the state again for themselves.
  return read_now(os::real_file_ops(), path).file;
}

ShopSettingsRead read_shop_settings(const std::filesystem::path& path) {
  return read_shop_settings(os::real_file_ops(), path);
}

ShopSettingsRead read_shop_settings(os::FileOps& ops, const std::filesystem::path& path) {
  ShopFileNow now = read_now(ops, path);
  // A missing file takes the return below instead: Settings with nothing set, and no note.
  if (now.state == ShopFileState::unreadable) return {{}, shop_settings_unreadable_note(path)};
  return {std::move(now.settings), std::nullopt};
}

ShopDetails read_shop_details(const std::filesystem::path& path) {
  return read_shop_file(path).details;
}

std::optional<std::string> read_quoting_program(const std::filesystem::path& path) {
  return trimmed_or_none(read_shop_file(path).quoting_program);
}

bool read_check_for_updates(const std::filesystem::path& path) {
  // True as well when the file is missing or unreadable, from the ShopFile default.
  return read_shop_file(path).check_for_updates;
}

bool read_getting_started_seen(const std::filesystem::path& path) {
  return read_shop_file(path).getting_started_seen;
}

std::optional<std::string> write_shop_file(const std::filesystem::path& path,
                                           const job::Settings& settings, const ShopFile& file) {
  return write_shop_file(os::real_file_ops(), path, settings, file);
}

std::optional<std::string> write_shop_file(os::FileOps& ops, const std::filesystem::path& path,
                                           const job::Settings& settings, const ShopFile& file) {
  // This read only decides whether to refuse; nothing from it is merged. Details or unknown keys
  // absent from the given ShopFile disappear from the disk, so a caller that wants them kept must
  // pass them in.
  if (read_now(ops, path).state == ShopFileState::unreadable) return shop_file_refused_text(path);
  return store(ops, path, settings, file);
}

std::expected<ShopFileWritten, std::string> update_shop_file(const std::filesystem::path& path,
                                                             const ShopFileChange& change,
                                                             const LocalSave& how) {
  // how.ops is used unchecked, so it must not be null.
  os::FileOps& ops = *how.ops;
  // Declared outside the loop so that one lock serves every try. It can be empty, and the write
  // then goes ahead without it.
  const std::optional<store::SaveLock> lock = local_save_lock(how);
  for (int tries = 1;; ++tries) {
    // `expected` below is a view into these bytes, so they have to live until the write returns.
    const ShopFileBytes bytes = read_shop_file_bytes(ops, path);
    ShopFileNow now = file_now(bytes);
    if (now.state == ShopFileState::unreadable)
      return std::unexpected(shop_file_refused_text(path));
    // The callback runs once per try, on newly read values, so it must set things and not add up
    // state of its own. It comes before the folder is made: a change that stops the save makes no
    // folder.
    if (auto stopped = change(now.settings, now.file)) return std::unexpected(std::move(*stopped));
    if (auto failed = make_shop_folder(path)) {
      return std::unexpected(shop_path_text(path.parent_path()) + ": " + *failed);
    }
    const auto text = settings_file_text(now.settings, now.file);
    if (!text) return std::unexpected(text.error());
    std::optional<std::string_view> expected;
    // Ties the write to what this try read. A missing file has no bytes to compare, so `expected`
    // stays empty.
    if (bytes.state == ShopFileState::read) expected = bytes.bytes;
    // No spare: this file never had one, and the check needs none.
    store::LockedWrite write;
    if (lock) write.lock = &*lock;
    write.keep_spare = false;
    const store::WriteOutcome outcome =
        store::safe_write_file(ops, path, *text, expected, false, write);
    if (outcome.is_done()) return ShopFileWritten{std::move(now.settings), std::move(now.file)};
    // Only a clash with another window earns a new try; any other failure ends the save at once.
    // The limit is checked before the pause, so a limit of 3 would mean three writes and two
    // pauses.
    if (!another_window_wrote(outcome) || tries == local_save_tries) {
      return std::unexpected(shop_path_text(path) + ": " +
                             std::string(write_outcome_text(outcome)));
    }
    ops.sleep_ms(local_save_pause());
  }
}

namespace {

// Reads the file, refuses one that can't be read, changes it and stores it.
std::optional<std::string> change_file(const std::filesystem::path& path, const LocalSave& how,
                                       auto change) {
  // `change` can't stop the save, and it may run again on a new try, so it has to give the same
  // result each time.
  auto written = update_shop_file(
      path,
      [&](job::Settings& settings, ShopFile& file) -> std::optional<std::string> {
        change(settings, file);
        return std::nullopt;
      },
      how);
  if (!written) return std::move(written.error());
  return std::nullopt;
}

}  // namespace

std::optional<std::string> write_settings_to_file(const std::filesystem::path& path,
                                                  const job::Settings& settings,
                                                  const LocalSave& how) {
  // The whole record is replaced, including settings another window stored; save_local_settings is
  // the one that merges.
  return change_file(path, how, [&](job::Settings& s, ShopFile&) { s = settings; });
}

std::optional<std::string> set_shop_details(const std::filesystem::path& path,
                                            const ShopDetails& details, const LocalSave& how) {
  return change_file(
      path, how, [&](job::Settings&, ShopFile& f) { f.details = trimmed_shop_details(details); });
}

std::optional<std::string> set_quoting_program(const std::filesystem::path& path,
                                               const std::optional<std::string>& name,
                                               const LocalSave& how) {
  return change_file(
      path, how, [&](job::Settings&, ShopFile& f) { f.quoting_program = trimmed_or_none(name); });
}

std::optional<std::string> set_check_for_updates(const std::filesystem::path& path, bool check,
                                                 const LocalSave& how) {
  return change_file(path, how, [&](job::Settings&, ShopFile& f) { f.check_for_updates = check; });
}

std::optional<std::string> mark_getting_started_seen(const std::filesystem::path& path,
                                                     const LocalSave& how) {
  return change_file(path, how, [](job::Settings&, ShopFile& f) { f.getting_started_seen = true; });
}

std::expected<job::Settings, std::string> save_local_settings(const std::filesystem::path& path,
                                                              const job::Settings& before,
                                                              const job::Settings& after,
                                                              const LocalSave& how) {
  // Both sides lose their negative lengths before they are compared. A length going from 5 to -1
  // is in `was` but not in `now`, so its key is taken out of the file; one that is negative on
  // both sides is in neither, and the file's value stays.
  const base::JsonObject was = settings_object(without_negative_lengths(before));
  const base::JsonObject now = settings_object(without_negative_lengths(after));
  auto written = update_shop_file(
      path,
      [&](job::Settings& settings, ShopFile&) -> std::optional<std::string> {
        // The base is what this try read, so keys changed by another window are still there after
        // the merge.
        base::JsonObject file = settings_object(settings);
        merge_settings_keys(file, was, now);
        // The merged object passes through the reader a later load will use, before anything is
        // written. One that is refused stops the save and the file stays as it was.
        auto read = job::settings_from_object(file);
        if (!read) return std::string(settings_read_back_refusal);
        settings = std::move(*read);
        return std::nullopt;
      },
      how);
  if (!written) return std::unexpected(std::move(written.error()));
  return std::move(written->settings);
}

std::expected<ShopDetails, std::string> save_local_details(const std::filesystem::path& path,
                                                           const ShopDetails& before,
                                                           const ShopDetails& after,
                                                           const LocalSave& how) {
  auto written = update_shop_file(
      path,
      [&](job::Settings&, ShopFile& file) -> std::optional<std::string> {
        // A phone number stored by another window survives when this window changed only the name.
        file.details = changed_details(file.details, before, after);
        return std::nullopt;
      },
      how);
  if (!written) return std::unexpected(std::move(written.error()));
  return std::move(written->file.details);
}

// With "A" before and " A " after, the trimmed texts are equal and the file's name stays, whatever
// it is. With "A" before and "" after they differ, so the name is cleared.
ShopDetails changed_details(ShopDetails file, const ShopDetails& before, const ShopDetails& after) {
  const ShopDetails was = trimmed_shop_details(before);
  const ShopDetails now = trimmed_shop_details(after);
  const auto take = [](std::string& into, const std::string& a, const std::string& b) {
    if (a != b) into = b;
  };
  take(file.shop_name, was.shop_name, now.shop_name);
  take(file.shop_phone, was.shop_phone, now.shop_phone);
  take(file.shop_address, was.shop_address, now.shop_address);
  take(file.shop_web, was.shop_web, now.shop_web);
  // The file's texts come from the caller and may carry blanks, so the kept ones are trimmed here
  // too.
  return trimmed_shop_details(file);
}

// A negative length can't be read back from the file: such a setting is
// left out of the save.
job::Settings without_negative_lengths(job::Settings settings) {
  // Works on its own copy, so the caller's record is unchanged. Every number below
  // setting_key_count must have a key, as the result is dereferenced unchecked, and the count must
  // stay below 256 or n would wrap round and the loop never end.
  for (std::uint8_t n = 0; n < job::setting_key_count; ++n) {
    const job::SettingKey key = *job::setting_key_from_number(n);
    const std::optional<job::SettingValue> value = job::numbered_setting_value(settings, key);
    // An unset setting gives no value, and the type is tested before std::get, which throws on any
    // other type. A length of zero is kept.
    if (value && std::holds_alternative<units::Length>(*value) &&
        std::get<units::Length>(*value) < 0) {
      job::set_numbered_setting(settings, key, std::nullopt);
    }
  }
  return settings;
}

base::JsonObject settings_object(const job::Settings& settings) {
  const base::JsonValue value = job::settings_to_value(settings);
  if (const base::JsonObject* object = value.if_object()) return *object;
  return {};
}

// The file's object takes this desk's changes from `before` to `after`, key
// by key; keys this desk left alone keep what the file holds.
void merge_settings_keys(base::JsonObject& file, const base::JsonObject& before,
                         const base::JsonObject& after) {
  // With before {a:1, b:2}, after {a:1, b:3, c:4} and a file of {a:9, b:2}, the file ends as {a:9,
  // b:3, c:4}: a is unchanged here and keeps the other window's 9.
  const auto visit = [&](const std::string& key) {
    const base::JsonValue* was = base::json_find(before, key);
    const base::JsonValue* now = base::json_find(after, key);
    if (was && now && *was == *now) return;
    // The key was set before and isn't now, so this window cleared it. The swap removal may
    // reorder the object, which save_local_settings evens out by reading it back into a record.
    if (!now) {
      (void)base::json_swap_remove(file, key);
      return;
    }
    if (base::JsonValue* there = base::json_find(file, key)) {
      *there = *now;
    } else {
      file.push_back(base::JsonMember{key, *now});
    }
  };
  // The first pass finds cleared keys, the second new ones. A changed key is visited in both, and
  // the second visit just stores the same value again.
  for (const base::JsonMember& m : before) visit(m.key);
  for (const base::JsonMember& m : after) visit(m.key);
}

ShopDetails trimmed_shop_details(const ShopDetails& d) {
  return ShopDetails{std::string(base::trim(d.shop_name)), std::string(base::trim(d.shop_phone)),
                     std::string(base::trim(d.shop_address)), std::string(base::trim(d.shop_web))};
}

bool shop_details_blank(const ShopDetails& d) { return trimmed_shop_details(d) == ShopDetails{}; }

PageShopDetails shop_details_for_pages(const ShopDetails& details,
                                       std::shared_ptr<const picture::PdfPicture> logo) {
  // The logo is shared through its pointer, so the picture itself isn't copied.
  return PageShopDetails{trimmed_shop_details(details), std::move(logo)};
}

}  // namespace plyfold::app::shop
