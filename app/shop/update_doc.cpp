/*
 * Reads the update document in two steps: the text becomes a manifest whose platform entries stay
 * JSON trees, and a tree becomes an installer when a caller asks. Each step takes an object or an
 * array and leads both forms to the same record. Inside the text reader a failure travels as a
 * read error, and the public functions turn it into a plain message.
 */
#include "app/shop/update_doc.hpp"

#include <array>
#include <limits>
#include <utility>

#include "base/json_parse.hpp"
#include "job/file/values/names_value.hpp"
#include "job/file/values/read_text.hpp"
#include "job/file/values/read_value.hpp"
#include "job/names_message.hpp"

namespace plyfold::app::shop {

namespace {

using job::JobTextReader;
using job::TextRead;

constexpr std::string_view kManifest = "Manifest";
constexpr std::string_view kInstaller = "Installer";

// A platform entry: null is none, anything else the whole tree, a key
// written twice inside it keeping its first place and last value.
TextRead<std::optional<base::JsonValue>> entry_from_text(JobTextReader& reader) {
  // The tree gets the depth the reader has left, not a fresh allowance, so an entry can't nest
  // deeper than the rest of the document permits.
  auto value =
      base::read_json_value(reader.cursor(), reader.depth_left(), base::JsonRepeats::last_wins);
  if (!value) return std::unexpected(job::from_json_error(std::move(value.error())));
  // The entry is unset as if the key were absent, yet in the object form the key still counts as
  // met: "mac": null followed by another "mac" fails as a duplicate.
  if (value->is_null()) return std::optional<base::JsonValue>{};
  return std::optional<base::JsonValue>(std::move(*value));
}

// A member nobody reads: well-formed JSON, read and dropped.
TextRead<void> skip_value(JobTextReader& reader) {
  // The value is parsed in full, since the reader must end up behind it and a malformed one has to
  // fail the document even under an unknown key.
  auto value =
      base::read_json_value(reader.cursor(), reader.depth_left(), base::JsonRepeats::last_wins);
  if (!value) return std::unexpected(job::from_json_error(std::move(value.error())));
  return {};
}

// Reads the members up to the end of the object, in whatever order they come. The three flags
// catch repeats and, after the loop, a version that never came.
TextRead<void> manifest_members(JobTextReader& reader, Manifest& out) {
  bool seen_version = false, seen_windows = false, seen_mac = false;
  for (bool first = true;; first = false) {
    auto more = job::next_member(reader, first);
    if (!more) return std::unexpected(std::move(more.error()));
    if (!*more) break;
    auto key = reader.cursor().read_string();
    if (!key) return std::unexpected(job::from_json_error(std::move(key.error())));
    // The pointer does two jobs: it leads to the flag of a known key and tells below which field
    // to fill. Null means a key that is not ours, which is skipped and may repeat.
    bool* seen = *key == "version"   ? &seen_version
                 : *key == "windows" ? &seen_windows
                 : *key == "mac"     ? &seen_mac
                                     : nullptr;
    // Tested before the colon and the value are read, so a repeat fails whatever its value is.
    if (seen != nullptr && *seen) return job::unplaced_failure(job::duplicate_field_message(*key));
    if (auto colon = job::read_colon(reader); !colon) return colon;
    if (seen == nullptr) {
      if (auto skipped = skip_value(reader); !skipped) return skipped;
      continue;
    }
    *seen = true;
    if (seen == &seen_version) {
      auto version = job::string_from_text(reader);
      if (!version) return std::unexpected(std::move(version.error()));
      out.version = std::move(*version);
    } else {
      auto entry = entry_from_text(reader);
      if (!entry) return std::unexpected(std::move(entry.error()));
      (seen == &seen_windows ? out.windows : out.mac) = std::move(*entry);
    }
  }
  // The version alone is required: {"version": "1.2.3"} reads well, with both platforms unset.
  if (!seen_version) return job::unplaced_failure(job::missing_field_message("version"));
  return {};
}

// Reads the same record by position. As places can't be skipped, a Mac entry without a Windows one
// needs a null between: ["1.2.3", null, {...}].
TextRead<void> manifest_elements(JobTextReader& reader, Manifest& out) {
  auto more = job::next_element(reader, true);
  if (!more) return std::unexpected(std::move(more.error()));
  // An empty array has no version, so it is refused with its length of 0.
  if (!*more) {
    return job::unplaced_failure(
        job::invalid_length_message(0, job::struct_elements_expected(kManifest, 3)));
  }
  auto version = job::string_from_text(reader);
  if (!version) return std::unexpected(std::move(version.error()));
  out.version = std::move(*version);
  for (std::optional<base::JsonValue>* entry : {&out.windows, &out.mac}) {
    more = job::next_element(reader, false);
    if (!more) return std::unexpected(std::move(more.error()));
    // The array may end after the version or after the Windows entry; what wasn't given stays
    // unset.
    if (!*more) return {};
    auto value = entry_from_text(reader);
    if (!value) return std::unexpected(std::move(value.error()));
    *entry = std::move(*value);
  }
  // A fourth element is left for the closing step, which refuses it.
  return {};
}

// The first character that isn't blank picks the object or the array form; any other kind of value
// is refused as not being a manifest.
TextRead<Manifest> manifest_from_text(JobTextReader& reader) {
  const std::optional<char> c = reader.skip_blanks();
  // An empty text, or one of blanks alone, ends here.
  if (!c) return reader.fail_next("EOF while parsing a value");
  if (*c != '{' && *c != '[') {
    return std::unexpected(job::wrong_kind(reader, job::struct_expected(kManifest)));
  }
  Manifest out;
  const bool object = *c == '{';
  // The members are read inside the brackets helper, which sees to the closing one. The record is
  // filled by reference on the way and handed on only if the whole bracket read well, so a
  // half-filled one never gets out.
  auto done = job::in_brackets(reader, object ? job::Closing::object : job::Closing::array, [&] {
    return object ? manifest_members(reader, out) : manifest_elements(reader, out);
  });
  if (!done) return std::unexpected(std::move(done.error()));
  return out;
}

std::unexpected<std::string> failure(job::ReadError e) {
  return std::unexpected(std::move(e.message));
}

// One of the four fields, by its position in the record.
std::expected<void, std::string> installer_field(Installer& out, std::size_t index,
                                                 const base::JsonValue& value) {
  // Position 2 is the size, the one number among the four; the others are texts.
  if (index == 2) {
    auto size = job::unsigned_width_from_value(value, std::numeric_limits<std::uint64_t>::max(),
                                               job::expect_u64);
    if (!size) return failure(std::move(size.error()));
    out.size = *size;
    return {};
  }
  auto text = job::text_from_value(value);
  if (!text) return failure(std::move(text.error()));
  (index == 0 ? out.file : index == 1 ? out.url : out.sha256) = std::move(*text);
  return {};
}

// The order is a rule: a key's place here is the index installer_field goes by and the place of
// its value in the array form. Changing one means changing all three.
constexpr std::array<std::string_view, 4> kInstallerKeys{"file", "url", "size", "sha256"};

}  // namespace

std::expected<Manifest, std::string> parse_update_manifest(std::string_view text) {
  // Tested before any parsing, so an oversized text costs no reading. Exactly 1048576 bytes still
  // pass; one more is refused.
  if (text.size() > kUpdateDocumentLimit) {
    return std::unexpected("the update document is larger than 1 MiB");
  }
  auto manifest = job::read_whole_text(text, manifest_from_text);
  if (!manifest) return std::unexpected(job::text_read_error_text(manifest.error()));
  return std::move(*manifest);
}

// Goes through the members once and marks each of the four keys it meets. A value of the wrong
// kind fails at once, even if another key is missing too. Were a key to stand twice in an object
// handed in, the later value would overwrite the earlier.
std::expected<Installer, std::string> installer_from_value_map(const base::JsonObject& entry) {
  Installer out;
  std::array<bool, 4> met{};
  for (const base::JsonMember& member : entry) {
    for (std::size_t i = 0; i < kInstallerKeys.size(); ++i) {
      if (member.key != kInstallerKeys[i]) continue;
      if (auto field = installer_field(out, i, member.value); !field) {
        return std::unexpected(std::move(field.error()));
      }
      met[i] = true;
    }
  }
  // Asked only after all members were seen, because they may come in any order. The first gap in
  // list order is the one named: an entry holding just "url" is refused for "file".
  for (std::size_t i = 0; i < kInstallerKeys.size(); ++i) {
    if (!met[i]) return std::unexpected(job::missing_field_message(kInstallerKeys[i]));
  }
  return out;
}

// The count is settled before any value is read, so the loop can use each position as a field
// index. Three values are refused as too few and five as too many, each with its own message.
std::expected<Installer, std::string> installer_from_value_array(const base::JsonArray& entry) {
  if (entry.size() < kInstallerKeys.size()) {
    return std::unexpected(job::invalid_length_message(
        entry.size(), job::struct_elements_expected(kInstaller, kInstallerKeys.size())));
  }
  if (entry.size() > kInstallerKeys.size()) {
    return std::unexpected(job::invalid_length_message(entry.size(), job::expect_fewer_elements));
  }
  Installer out;
  for (std::size_t i = 0; i < entry.size(); ++i) {
    if (auto field = installer_field(out, i, entry[i]); !field) {
      return std::unexpected(std::move(field.error()));
    }
  }
  return out;
}

// A null from the document never arrives here, since the manifest keeps it as unset; one passed in
// directly is refused like a number or a text.
std::expected<Installer, std::string> installer_from_value(const base::JsonValue& entry) {
  if (const base::JsonObject* members = entry.if_object())
    return installer_from_value_map(*members);
  if (const base::JsonArray* items = entry.if_array()) return installer_from_value_array(*items);
  return std::unexpected(
      job::invalid_type_message(job::found_of_value(entry), job::struct_expected(kInstaller)));
}

}  // namespace plyfold::app::shop
