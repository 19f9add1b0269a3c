/*
 * Decides whether the update document offers this platform something newer, as a chain of tests in
 * which the first failure ends with no notice. The document is read first, then only the wanted
 * platform's entry is read as an installer, then its address and file name are tested, and the
 * versions are compared last. The small text helpers work on views, so the texts they look at must
 * outlive the parts they return.
 */
#include "app/shop/update_check.hpp"

#include <charconv>
#include <vector>

#include "app/os/product_name.hpp"
#include "app/shop/update_doc.hpp"

namespace plyfold::app::shop {

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Gives at least one part, and an empty one wherever two separators meet or one stands at an end:
// "1.2." gives "1", "2" and "". Callers may therefore take the last part without asking whether
// there is one.
std::vector<std::string_view> split(std::string_view s, char at) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t i = s.find(at);
    parts.push_back(s.substr(0, i));
    if (i == std::string_view::npos) return parts;
    s.remove_prefix(i + 1);
  }
}

// The sign is taken off by hand because from_chars accepts no "+". The digit test then refuses
// "-1", "++1" and a lone "+", while "007" reads as 7.
std::optional<std::uint64_t> whole_number(std::string_view part) {
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  if (part.empty()) return std::nullopt;
  for (const char c : part) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  // A number past 2^64 - 1 passes the digit test and is refused here through the error code.
  if (ec != std::errc{} || end != part.data() + part.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string installer_name_prefix() {
  std::string prefix(os::kProductName);
  for (char& c : prefix) {
    if (c == ' ') c = '-';
  }
  return prefix + "-";
}

std::optional<std::array<std::uint64_t, 3>> parse_version(std::string_view text) {
  // Only the outer blanks are dropped: " 1.2.3 " reads, "1. 2.3" fails at its second part.
  const std::vector<std::string_view> parts = split(trimmed(text), '.');
  if (parts.size() != 3) return std::nullopt;
  std::array<std::uint64_t, 3> version{};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<std::uint64_t> n = whole_number(parts[i]);
    if (!n) return std::nullopt;
    version[i] = *n;
  }
  return version;
}

std::optional<std::string> check_update_document(std::string_view text, std::string_view running,
                                                 UpdatePlatform platform) {
  const auto manifest = parse_update_manifest(text);
  if (!manifest) return std::nullopt;
  // Stays null when the platform is none, which the test below treats like an entry the document
  // doesn't have.
  const std::optional<base::JsonValue>* entry = nullptr;
  if (platform == UpdatePlatform::windows) entry = &manifest->windows;
  if (platform == UpdatePlatform::mac) entry = &manifest->mac;
  if (entry == nullptr || !entry->has_value()) return std::nullopt;
  const auto installer = installer_from_value(**entry);
  if (!installer) return std::nullopt;

  const std::string_view url = installer->url;
  // An address equal to the base names no file, so it must be longer than the base.
  if (!url.starts_with(installer_base_address) || url.size() <= installer_base_address.size()) {
    return std::nullopt;
  }
  const std::vector<std::string_view> parts = split(url.substr(installer_base_address.size()), '/');
  for (const std::string_view part : parts) {
    // Whole parts are compared, so "TEST" is refused but "testing" is not.
    if (part == "." || part == ".." || same_ignoring_case(part, "test")) return std::nullopt;
  }
  const std::string_view file = parts.back();
  const std::string prefix = installer_name_prefix();
  // An address ending in "/" has an empty last part and stops here. The length is compared before
  // the start is cut out, so a name shorter than the prefix is refused outright.
  if (file.empty() || file.size() < prefix.size() ||
      !same_ignoring_case(file.substr(0, prefix.size()), prefix)) {
    return std::nullopt;
  }

  const auto offered = parse_version(manifest->version);
  const auto current = parse_version(running);
  // The arrays compare as numbers from the left, so 1.10.0 is newer than 1.9.9. An equal version
  // gives no notice, and neither does a running version that can't be read.
  if (!offered || !current || *offered <= *current) return std::nullopt;
  return std::string(trimmed(manifest->version));
}

}  // namespace plyfold::app::shop
