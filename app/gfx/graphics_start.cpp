/*
 * Opens the window with the chosen back end and, when that fails before a frame was painted, hands
 * over to a new process. A process tries one back end: start_graphics adds its failure to the
 * tries it was given, next_untried_renderer picks another, and restart_request packs both into
 * arguments and environment. The chain ends because a tried back end isn't picked again. When none
 * is left, or the restart itself fails, the tries are logged first and graphics_failure_text then
 * words the message by whether that worked.
 */
#include "app/gfx/graphics_start.hpp"

#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "app/os/env.hpp"
#include "app/os/product_name.hpp"
#include "app/os/start_log.hpp"
#include "app/shop/attempt_list.hpp"
#include "base/text.hpp"

namespace plyfold::app::gfx {

namespace {

constexpr std::size_t kBoxAttemptCharacters = 800;

// The first `n` characters (code points) of a UTF-8 text.
std::string first_characters(std::string_view text, std::size_t n) {
  std::size_t pos = 0;
  // Moves by whole decoded characters, so the cut can't split one: for "né" and n = 2, pos goes 0,
  // 1, 3.
  for (std::size_t count = 0; count < n && pos < text.size(); ++count) {
    pos += base::decode_utf8_at(text, pos).size;
  }
  return std::string(text.substr(0, pos));
}

std::string display_name(os::Renderer r) { return std::string(os::renderer_display_name(r)); }

}  // namespace

std::optional<os::Renderer> next_untried_renderer(std::span<const os::Renderer> order,
                                                  bool no_fallback,
                                                  std::span<const os::Attempt> tried) {
  if (no_fallback) return std::nullopt;
  // Goes by the order, not by where the last try stood: if only the third back end has been tried,
  // the first is next.
  for (os::Renderer r : order) {
    if (!os::was_tried(tried, r)) return r;
  }
  return std::nullopt;
}

std::vector<std::string> restart_arguments(os::Renderer renderer,
                                           std::span<const std::string> job_args) {
  std::vector<std::string> args{"--renderer", std::string(os::renderer_word(renderer))};
  args.insert(args.end(), job_args.begin(), job_args.end());
  return args;
}

os::SpawnRequest restart_request(const std::filesystem::path& executable, os::Renderer next,
                                 std::span<const std::string> job_args,
                                 std::span<const os::Attempt> attempts) {
  os::SpawnRequest request;
  request.program = executable;
  request.args = restart_arguments(next, job_args);
  // kTriedVar is removed here and set again just below. The set value has to win, or the new
  // process would start without the tries and could repeat them.
  request.env_remove = {std::string(os::kTriedVar), std::string(os::kTriedVarOld),
                        std::string(os::kRendererVar), std::string(os::kRendererVarOld)};
  request.env_set = {{std::string(os::kTriedVar), shop::attempts_json(attempts)}};
  request.output = os::ChildOutput::discard;
  request.group = os::ChildGroup::new_session;
  return request;
}

std::expected<void, std::string> remove_file_if_present(const std::filesystem::path& path) {
  // With an error_code a failed removal is returned as text instead of thrown.
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) return std::unexpected(ec.message());
  return {};
}

std::string graphics_failure_text(const std::filesystem::path& start_log_path, bool log_written,
                                  std::span<const os::Attempt> attempts) {
  const std::string product(os::kProductName);
  const std::string log = start_log_path.string();
  if (log_written) {
    return product + " couldn't start its graphics on this PC.\n\nThe details are in:\n" + log +
           "\n\nSend that file to whoever set " + product + " up.";
  }
  std::string lines;
  for (const std::string& line : os::attempt_lines(attempts)) {
    if (!lines.empty()) lines += '\n';
    lines += line;
  }
  // The limit holds for all lines together: of two lines of 500 characters, the second keeps 299,
  // after the newline between them.
  return product + " couldn't start its graphics on this PC, and couldn't write the details to " +
         log + ".\n\n" + first_characters(lines, kBoxAttemptCharacters) + "\n\nTell whoever set " +
         product + " up.";
}

std::expected<std::filesystem::path, std::string> own_executable() {
  std::error_code ec;
  // The kernel keeps this link pointing at the running program, so the result depends neither on
  // the name it was called by nor on the working directory.
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::unexpected(ec.message());
  return path;
}

int start_graphics(const os::RendererChoice& choice, std::span<const std::string> job_args,
                   const WindowOptions& window, const StartPaths& paths,
                   const AppCreator& create_app, const GraphicsStartOps& ops) {
  // These messages don't stop the start; choice.renderer is tried all the same.
  if (!choice.messages.empty()) {
    (void)os::log_start_entry(paths.start_log, "Graphics asked for that it can't use",
                              choice.messages);
  }

  GraphicsFacts facts;
  // Only the tries made before this process; its own failure is not known yet.
  facts.attempts = choice.tried;
  facts.start_log = paths.start_log;
  facts.graphics_txt = paths.graphics_txt;
  facts.renderer = choice.renderer;
  facts.no_fallback = choice.no_fallback;
  facts.remembered = paths.remembered;
  // Puts the facts into the context before create_app runs, so the app has them from its
  // construction. It captures by reference and must not be called after this function returns.
  const AppCreator creator = [&](CreationContext& cc) {
    cc.graphics = facts;
    return create_app(cc);
  };
  const std::expected<void, std::string> ran = ops.run_window(choice.renderer, window, creator);
  if (ran) return 0;

  const std::string& error = ran.error();
  ops.write_error(error);
  if (ops.painted()) {
    // The choice rests on how the error begins, so rewording that text would change what goes into
    // start.log.
    if (!error.starts_with("panicked")) {
      const std::vector<std::string> lines{error};
      (void)os::log_start_entry(paths.start_log, "Stopped", lines);
    }
    return 1;
  }

  std::vector<os::Attempt> attempts = choice.tried;
  // Must come before the next back end is picked: without it the one that just failed would count
  // as untried and the program could restart with it for ever. The log lines below also rely on
  // this try being the last.
  attempts.push_back(os::Attempt{choice.renderer, error});
  std::optional<std::string> restart_line;
  if (const std::optional<os::Renderer> next =
          next_untried_renderer(os::kFallbackOrder, choice.no_fallback, attempts)) {
    const std::expected<std::filesystem::path, std::string> exe = ops.own_executable();
    // A missing executable and a failed spawn end in the same error, so both lead to the final
    // report.
    const std::expected<void, std::string> started =
        exe ? ops.spawn_detached(restart_request(*exe, *next, job_args, attempts))
            : std::unexpected(exe.error());
    if (started) {
      // Names only this process's failure; the full list is written once the chain ends.
      const std::vector<std::string> lines{os::attempt_line(attempts.back()),
                                           "Trying " + os::renderer_log_name(*next) + " next."};
      (void)os::log_start_entry(paths.start_log, display_name(choice.renderer) + " didn't start",
                                lines);
      return 0;
    }
    // No further back end is tried after a failed restart; this line tells in the log why the
    // chain ended early.
    restart_line = std::string(os::kProductName) + " couldn't start itself again with " +
                   display_name(*next) + ": " + started.error();
  }

  // The remembered back end is forgotten only if it failed itself. If another one was asked for
  // with no fallback and failed, graphics.txt stays.
  if (paths.remembered && os::was_tried(attempts, *paths.remembered)) {
    (void)remove_file_if_present(paths.graphics_txt);
  }
  const std::optional<std::string> version = ops.system_version();
  std::vector<std::string> lines = os::attempt_lines(attempts);
  if (restart_line) lines.push_back(*restart_line);
  lines.push_back("System: " + version.value_or("not known"));
  const bool written =
      os::log_start_entry(paths.start_log, "Couldn't start its graphics", lines).has_value();
  const std::string text = graphics_failure_text(paths.start_log, written, attempts);
  if (error.starts_with(kVideoStartFailed)) {
    ops.write_error(text);
  } else {
    ops.show_failure(text);
  }
  // show_failure returns when its box is closed, so the cards are looked up only after the user
  // has had the message.
  ops.log_graphics_cards(paths.start_log);
  return 1;
}

}  // namespace plyfold::app::gfx
