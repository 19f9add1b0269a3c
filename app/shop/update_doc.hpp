#pragma once
// The update document: the small JSON text on the download page that names
// the newest version and, per platform, the installer to fetch. What is done
// with it (which entry is looked at, the address test, the comparison of
// versions) is the update check's.
//
// The text comes from the network: it is read only up to 1 MiB and 128
// levels of nesting, in time linear in its length, and a text past either
// limit is refused like any other that doesn't read. A refusal means no
// update; its message is the reader's own and is never shown.
//
// Plain functions without state; safe on any thread.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_value.hpp"

namespace plyfold::app::shop {

inline constexpr std::size_t kUpdateDocumentLimit = std::size_t{1} << 20;

// The whole document. The platform entries are kept as trees and read as an
// Installer only when asked for, so a malformed entry of one platform never
// spoils the other. A null entry is no entry.
struct Manifest {
  std::string version;
  std::optional<base::JsonValue> windows;
  std::optional<base::JsonValue> mac;
  friend bool operator==(const Manifest&, const Manifest&) = default;
};

// One platform's entry.
struct Installer {
  std::string file;
  std::string url;
  std::uint64_t size = 0;
  std::string sha256;
  friend bool operator==(const Installer&, const Installer&) = default;
};

// Object form: keys in any order, compared exactly; `version`, `windows` or
// `mac` written twice fails, other keys are skipped (they may repeat).
// Array form: version, then windows and mac when present. Inside an entry
// a key written twice keeps its first place and its last value. Blanks may
// stand around the document, nothing else.
std::expected<Manifest, std::string> parse_update_manifest(std::string_view text);

// An entry as an object (other keys skipped) or as an array of exactly four
// values in the order file, url, size, sha256. `size` is a whole number from
// 0 to 2^64 - 1; a fraction, an exponent or a sign fails.
std::expected<Installer, std::string> installer_from_value(const base::JsonValue& entry);
std::expected<Installer, std::string> installer_from_value_map(const base::JsonObject& entry);
std::expected<Installer, std::string> installer_from_value_array(const base::JsonArray& entry);

}  // namespace plyfold::app::shop
