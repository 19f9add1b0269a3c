#pragma once
// The shop's settings file, settings.json: one object holding the shop's
// default Settings (first, in the record's order), the shop's own keys
// (details for the pages, the quoting program's name, a few flags) and any
// key the program doesn't know, which every rewrite carries over after all
// the known ones. Only what differs from the defaults is written.
//
// A missing file reads as the defaults and is made by the first write. A
// file that is there but can't be read (not UTF-8, not a JSON object, a
// Settings member the record refuses, not a regular file, too big) reads
// as the defaults with a note, and every write to it is refused, so the
// user can mend it by hand: no operation here can replace such a file.
//
// Plain functions without state; each call reads the file afresh on the
// caller's thread. Keeping several desks' writes apart is the shop store's
// business, not this file's.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/os/file_ops.hpp"
#include "app/shop/shop_file_io.hpp"
#include "base/json_value.hpp"
#include "job/settings.hpp"
#include "picture/pdf_picture.hpp"

namespace plyfold::app::shop {

// The shop's own details for the printed pages; empty is unset.
struct ShopDetails {
  std::string shop_name;
  std::string shop_phone;
  std::string shop_address;
  std::string shop_web;

  bool operator==(const ShopDetails&) const = default;
};

// The file as kept for rewriting; a fresh one is the default file.
struct ShopFile {
  ShopDetails details;                         // each text trimmed
  base::JsonObject other_keys;                 // keys the program doesn't know, as read
  std::optional<std::string> quoting_program;  // as stored, not trimmed
  std::optional<std::uint32_t> trace_sheet_width;
  bool check_for_updates = true;
  bool getting_started_seen = false;
  bool old_folder_note_seen = false;

  bool operator==(const ShopFile&) const = default;
};

// The shop settings as they travel between a text and the shop store.
struct ShopSettingsBundle {
  job::Settings settings;
  ShopDetails details;
  std::optional<std::string> quoting_program;  // trimmed; none when blank

  bool operator==(const ShopSettingsBundle&) const = default;
};

// A text split into the object the Settings are read from and the rest.
struct ShopFileSplit {
  base::JsonObject settings_part;
  ShopFile file;
};

struct SettingsAndQuoting {
  job::Settings settings;
  std::optional<std::string> quoting_program;  // trimmed; none when blank
};

struct ShopSettingsRead {
  job::Settings settings;
  std::optional<std::string> note;  // the file is there but can't be read
};

// What the printed pages take: the trimmed details and the logo, shared.
struct PageShopDetails {
  ShopDetails details;
  std::shared_ptr<const picture::PdfPicture> logo;
};

inline constexpr std::string_view settings_file_name = "settings.json";

// settings.json in the folder holding the given file (bare when it has no
// folder part). Given a folder, it answers the parent's file: a caller that
// holds the shop folder asks shop_file_in(folder, settings_file_name).
std::filesystem::path settings_file_path(const std::filesystem::path& beside);

// "The shop settings file couldn't be read: using the defaults. …(<path>)."
std::string shop_settings_unreadable_note(const std::filesystem::path& path);

// Takes the shop's keys out (each by swap removal; a value of the wrong
// type reads as absent), then sets aside the keys the Settings record
// doesn't have. Nothing when the text isn't a JSON object.
std::optional<ShopFileSplit> parse_shop_file_text(std::string_view text);
// Nothing also when the Settings part doesn't read.
std::optional<SettingsAndQuoting> parse_settings_and_quoting(std::string_view text);
std::optional<ShopSettingsBundle> parse_shop_settings_text(std::string_view text);

// The whole file text, ended by a line feed; the writer's words when a
// text can't be stored (one that isn't UTF-8).
std::expected<std::string, std::string> settings_file_text(const job::Settings& settings,
                                                           const ShopFile& file);
// The bundle put into the existing text (its flags, trace width and other
// keys kept) or into a fresh file; nothing when the existing text can't be
// read.
std::optional<std::string> compose_settings_text(const std::optional<std::string_view>& existing,
                                                 const ShopSettingsBundle& bundle);

// Reading one file; each call reads it afresh and leaves it as it is.
// The file as kept for rewriting: the default file when it is missing or
// can't be read.
ShopFile read_shop_file(const std::filesystem::path& path);
// The shop's Settings; none set when the file is missing, and none set with
// the note when it is there but can't be read.
ShopSettingsRead read_shop_settings(const std::filesystem::path& path);
ShopSettingsRead read_shop_settings(os::FileOps& ops, const std::filesystem::path& path);
ShopDetails read_shop_details(const std::filesystem::path& path);
// Trimmed; nothing when unset or blank.
std::optional<std::string> read_quoting_program(const std::filesystem::path& path);
bool read_check_for_updates(const std::filesystem::path& path);
bool read_getting_started_seen(const std::filesystem::path& path);

// Writing one file: nothing when it was written, else the sentence for the
// user. A file that is there but can't be read is refused with
// shop_file_refused_text and left as it is; the folder is made when it is
// missing; the text goes through the safe writer with nothing expected.
std::optional<std::string> write_shop_file(const std::filesystem::path& path,
                                           const job::Settings& settings, const ShopFile& file);
std::optional<std::string> write_shop_file(os::FileOps& ops, const std::filesystem::path& path,
                                           const job::Settings& settings, const ShopFile& file);
// This computer's file changed the way two windows keep each other's
// changes (LocalSave): read afresh, `change` put on what it holds now
// (its message stops the save), written over exactly the bytes read under
// the file's save lock, started over when another window wrote in between.
// No spare is kept. Gives what was written, or the sentence for the user:
// shop_file_refused_text for a file that can't be read, else "<path>:
// <reason>".
struct ShopFileWritten {
  job::Settings settings;
  ShopFile file;
};
using ShopFileChange = std::function<std::optional<std::string>(job::Settings&, ShopFile&)>;
std::expected<ShopFileWritten, std::string> update_shop_file(const std::filesystem::path& path,
                                                             const ShopFileChange& change,
                                                             const LocalSave& how = {});

// Each changes one thing and keeps the rest of the file, as it is then.
std::optional<std::string> write_settings_to_file(const std::filesystem::path& path,
                                                  const job::Settings& settings,
                                                  const LocalSave& how = {});
std::optional<std::string> set_shop_details(const std::filesystem::path& path,
                                            const ShopDetails& details, const LocalSave& how = {});
// Trimmed; none, or a blank name, takes the key out.
std::optional<std::string> set_quoting_program(const std::filesystem::path& path,
                                               const std::optional<std::string>& name,
                                               const LocalSave& how = {});
std::optional<std::string> set_check_for_updates(const std::filesystem::path& path, bool check,
                                                 const LocalSave& how = {});
std::optional<std::string> mark_getting_started_seen(const std::filesystem::path& path,
                                                     const LocalSave& how = {});

inline constexpr std::string_view settings_read_back_refusal =
    "Not saved: the shop settings didn't read back as written: the change would be lost.";

// Only this window's changes from `before` to `after` put on the file:
// settings key by key (a negative length dropped first), details text by
// text. Each gives what the file holds once saved, for the window to take.
std::expected<job::Settings, std::string> save_local_settings(const std::filesystem::path& path,
                                                              const job::Settings& before,
                                                              const job::Settings& after,
                                                              const LocalSave& how = {});
std::expected<ShopDetails, std::string> save_local_details(const std::filesystem::path& path,
                                                           const ShopDetails& before,
                                                           const ShopDetails& after,
                                                           const LocalSave& how = {});

// The file's details with each text that differs between the trimmed
// `before` and `after` taken from `after`; the others keep the file's.
ShopDetails changed_details(ShopDetails file, const ShopDetails& before, const ShopDetails& after);

// The record without its negative lengths, which can't be read back.
job::Settings without_negative_lengths(job::Settings settings);
// The JSON object of the set settings, in field order.
base::JsonObject settings_object(const job::Settings& settings);
// The file's object takes the changes from `before` to `after`, key by
// key; keys left alone keep what the file holds.
void merge_settings_keys(base::JsonObject& file, const base::JsonObject& before,
                         const base::JsonObject& after);

ShopDetails trimmed_shop_details(const ShopDetails& details);
bool shop_details_blank(const ShopDetails& details);
PageShopDetails shop_details_for_pages(const ShopDetails& details,
                                       std::shared_ptr<const picture::PdfPicture> logo);

}  // namespace plyfold::app::shop
