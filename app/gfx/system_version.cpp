/*
 * Reads the os-release file and asks uname, then joins whatever the two gave into one text. Each
 * source fails on its own: an unreadable file, or text that isn't valid UTF-8, drops only that
 * part. Parsing and joining work on plain values, apart from the system calls.
 */
#include "app/gfx/system_version.hpp"

#include <sys/utsname.h>

#include <fstream>

#include "base/text.hpp"

namespace plyfold::app::gfx {

namespace {

constexpr std::size_t kOsReleaseLimit = 64 * 1024;

// A shell-style value: double or single quotes, with backslash escapes
// inside double quotes.
std::string unquote(std::string_view value) {
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
    return std::string(value.substr(1, value.size() - 2));
  }
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    std::string out;
    const std::string_view inner = value.substr(1, value.size() - 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
      // The backslash gives way to the character after it, so a\"b becomes a"b; one at the very
      // end stays.
      if (inner[i] == '\\' && i + 1 < inner.size()) ++i;
      out += inner[i];
    }
    return out;
  }
  return std::string(value);
}

}  // namespace

std::optional<std::string> os_release_pretty_name(std::string_view text) {
  std::optional<std::string> found;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = base::trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    constexpr std::string_view key = "PRETTY_NAME=";
    // A later assignment replaces an earlier one, as in a shell, so an empty last one gives none.
    if (line.starts_with(key)) found = unquote(base::trim(line.substr(key.size())));
  }
  if (found && base::trim(*found).empty()) return std::nullopt;
  return found;
}

std::optional<std::string> system_version_text(const std::optional<std::string>& pretty_name,
                                               const std::optional<std::string>& kernel) {
  if (pretty_name && kernel) return *pretty_name + ", " + *kernel;
  if (pretty_name) return pretty_name;
  return kernel;
}

std::optional<std::string> windows_version() {
  std::optional<std::string> pretty;
  std::ifstream in("/etc/os-release", std::ios::binary);
  if (in) {
    std::string text(kOsReleaseLimit, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer fails the read, yet gcount still tells how many bytes came.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (base::is_valid_utf8(text)) pretty = os_release_pretty_name(text);
  }
  std::optional<std::string> kernel;
  struct utsname u {};
  if (::uname(&u) == 0) {
    std::string k = std::string(u.sysname) + " " + u.release;
    if (base::is_valid_utf8(k)) kernel = std::move(k);
  }
  return system_version_text(pretty, kernel);
}

}  // namespace plyfold::app::gfx
