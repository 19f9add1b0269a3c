#pragma once
// The system's version for start.log's "System: …" line: the distribution's
// PRETTY_NAME from /etc/os-release and the kernel's name and release, e.g.
// "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64". Any thread.
#include <optional>
#include <string>
#include <string_view>

namespace plyfold::app::gfx {

// The PRETTY_NAME of an os-release text, its quotes and escapes undone;
// none when it has none or it is empty.
std::optional<std::string> os_release_pretty_name(std::string_view text);

// Both parts joined by ", ", whichever is there; none with neither.
std::optional<std::string> system_version_text(const std::optional<std::string>& pretty_name,
                                               const std::optional<std::string>& kernel);

// The version of this system, or none when neither part can be read.
std::optional<std::string> windows_version();

}  // namespace plyfold::app::gfx
