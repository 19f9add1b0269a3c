#pragma once
// The command line: an optional job file, an optional back end, and the two
// options the program passes to itself for its graphics check.
//
//   --renderer <word> | --renderer=<word>   the back end to start with
//   --probe-graphics                        run the graphics check and end
//   --probe-one <word>                      be the check's child window
//
// Everything else, unknown options and arguments that aren't text included,
// is a job argument, kept exactly as passed; a later option of a kind
// replaces an earlier one; the arguments are compared exactly. Pure.
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold::app::os {

struct CommandLine {
  std::vector<std::string> job_args;
  std::optional<std::string> renderer;
  std::optional<std::string> probe_one;
  bool probe_graphics = false;
  friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// The arguments after the program's own name; a refusal is one line
// ("--renderer takes a name: dx12, opengl, warp or auto").
std::expected<CommandLine, std::string> parse_command_line(std::span<const std::string> args);

// "usage: lathwork [--renderer dx12|opengl|warp|auto] [<job.json>]"
std::string usage_text();

}  // namespace plyfold::app::os
