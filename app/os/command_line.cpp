/*
 * Sorts the arguments into options and job arguments in one pass from left to right, stopping at
 * the first option that lacks its value.
 */
#include "app/os/command_line.hpp"

#include "app/os/renderer.hpp"
#include "base/text.hpp"

namespace plyfold::app::os {

std::expected<CommandLine, std::string> parse_command_line(std::span<const std::string> args) {
  CommandLine out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!base::is_valid_utf8(arg)) {
      out.job_args.push_back(arg);
    } else if (arg == "--probe-graphics") {
      out.probe_graphics = true;
    } else if (arg == "--probe-one") {
      if (i + 1 == args.size()) return std::unexpected("--probe-one takes a name");
      // The next argument is consumed as the value whatever it looks like: "--probe-one
      // --renderer" stores "--renderer" as the name.
      out.probe_one = args[++i];
    } else if (arg == "--renderer") {
      if (i + 1 == args.size()) {
        return std::unexpected("--renderer takes a name: " + renderer_words_text());
      }
      out.renderer = args[++i];
    } else if (arg.starts_with("--renderer=")) {
      // "--renderer=" with nothing after it gives a renderer that is set but empty, not an absent
      // one; the word isn't checked here.
      out.renderer = arg.substr(std::string_view("--renderer=").size());
    } else {
      out.job_args.push_back(arg);
    }
  }
  return out;
}

std::string usage_text() {
  std::string out = "usage: lathwork [--renderer ";
  for (std::size_t i = 0; i < kRendererWords.size(); ++i) {
    if (i > 0) out += '|';
    out += kRendererWords[i];
  }
  out += "] [<job.json>]";
  return out;
}

}  // namespace plyfold::app::os
