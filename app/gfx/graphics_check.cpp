/*
 * Runs the graphics check from both of its sides. In the parent, probe_and_report calls
 * probe_graphics, which walks os::kFallbackOrder, runs a child for a back end through
 * ops.run_child and lets judge_probe turn what it left into an adapter name or an error. The first
 * pass ends the walk; failures gather in check.attempts, which feeds the log entry and the failure
 * text. The child runs first_paint_watchdog, whose exit code, standard output and standard error
 * are what judge_probe reads, so the two must change together.
 */
#include "app/gfx/graphics_check.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <thread>

#include "app/gfx/graphics_start.hpp"
#include "app/os/env.hpp"
#include "app/os/graphics_record.hpp"
#include "app/os/graphics_state.hpp"
#include "app/os/panic_hook.hpp"
#include "app/os/product_name.hpp"
#include "app/os/start_log.hpp"
#include "base/text.hpp"

namespace plyfold::app::gfx {

namespace {

// Bytes that aren't UTF-8 become U+FFFD.
std::string lossy_text(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // The loop moves by the size the decoder reports, so a bad sequence becomes one U+FFFD and
  // reading goes on right behind it.
  for (std::size_t pos = 0; pos < bytes.size();) {
    const base::Decoded d = base::decode_utf8_at(bytes, pos);
    base::append_utf8(out, d.cp.value_or(U'\uFFFD'));
    pos += d.size;
  }
  return out;
}

// The last `n` characters of a UTF-8 text.
std::string_view last_characters(std::string_view text, std::size_t n) {
  std::size_t count = 0;
  std::size_t pos = text.size();
  // Each round steps back one byte and then over continuation bytes, so the cut falls on the start
  // of a character. For "aé" (3 bytes) and n = 1, pos goes 3, 2, 1 and both bytes of é are kept. A
  // text shorter than n comes back whole.
  while (pos > 0 && count < n) {
    --pos;
    while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
    ++count;
  }
  return text.substr(pos);
}

}  // namespace

std::expected<std::optional<std::string>, std::string> judge_probe(const ProbeRun& run) {
  // An empty status means the child was killed at the limit. This must be asked first, as the
  // lines below dereference the status.
  if (!run.status) {
    return std::unexpected("it didn't open a window and paint within " +
                           std::to_string(kCheckLimit.count()) + " s");
  }
  if (!run.status->success()) {
    const std::string status = os::exit_status_text(*run.status);
    const std::string error = lossy_text(run.error_output);
    // A view into `error`, which has to live until the message is built from it.
    const std::string_view said = last_characters(base::trim(error), kCheckErrorCharacters);
    if (said.empty()) return std::unexpected("it stopped (" + status + ") without a word");
    return std::unexpected(std::string(said) + " (" + status + ")");
  }
  const std::string output = lossy_text(run.output);
  const std::string_view name = base::trim(output);
  // Still a pass: a child that knows no adapter name prints a blank line, and the empty inner
  // optional tells that apart from a failure.
  if (name.empty()) return std::optional<std::string>{};
  return std::optional<std::string>{std::string(name)};
}

std::expected<ProbeRun, std::string> run_probe_child(const std::filesystem::path& executable,
                                                     os::Renderer renderer) {
  os::SpawnRequest request;
  request.program = executable;
  request.args = {"--probe-one", std::string(os::renderer_word(renderer))};
  // The child learns its back end from the argument alone; what this process was given in these
  // variables must not reach it.
  request.env_remove = {std::string(os::kTriedVar), std::string(os::kTriedVarOld),
                        std::string(os::kRendererVar), std::string(os::kRendererVarOld)};
  request.output = os::ChildOutput::pipe;
  request.group = os::ChildGroup::own;
  // 64 × 1024 = 65536 bytes, well above the 6000 that 1500 UTF-8 characters can take at most.
  request.output_cap = std::size_t{64} << 10;
  std::expected<os::Process, os::SpawnError> child = os::Process::spawn(request);
  if (!child) return std::unexpected("the check couldn't start: " + child.error().text);
  ProbeRun run;
  // Polls every 50 ms for up to 5000 ms. An empty status can mean the limit or a refused wait, so
  // wait_failure is asked before the child is killed for being late.
  run.status = child->wait_for(std::chrono::duration_cast<std::chrono::milliseconds>(kCheckLimit),
                               kCheckPoll);
  // A wait the system refuses leaves the readers to finish by themselves.
  if (const std::optional<std::string> failed = child->wait_failure()) {
    return std::unexpected("the check couldn't be waited on: " + *failed);
  }
  if (!run.status) {
    // The status of the wait after the kill is dropped on purpose: run.status stays empty, and
    // judge_probe then reports the time limit rather than the kill.
    child->kill();
    (void)child->wait();
  }
  (void)child->join_output(std::chrono::seconds(1));
  // Read after the join, which gives text still on its way up to a second to arrive.
  run.output = child->output();
  run.error_output = child->error_output();
  return run;
}

GraphicsCheckOps real_graphics_check_ops() {
  // Two functions are copied from the start's own set, so the check and start_graphics describe
  // the system and the cards in the same way.
  GraphicsStartOps start = real_graphics_start_ops();
  return GraphicsCheckOps{
      .own_executable = [] { return own_executable(); },
      .run_child = run_probe_child,
      .system_version = start.system_version,
      .log_graphics_cards = start.log_graphics_cards,
  };
}

GraphicsCheck probe_graphics(const std::filesystem::path& graphics_txt_path,
                             const std::filesystem::path& start_log_path,
                             const GraphicsCheckOps& ops) {
  GraphicsCheck check;
  const std::expected<std::filesystem::path, std::string> exe = ops.own_executable();
  if (!exe) {
    // This error belongs to no single back end: without the executable no child can run, and the
    // one attempt carries the reason into the log and the failure text.
    check.attempts.push_back(os::Attempt{
        os::Renderer::dx12,
        std::string(os::kProductName) + " couldn't find itself to check: " + exe.error()});
  } else {
    for (os::Renderer renderer : os::kFallbackOrder) {
      const std::expected<ProbeRun, std::string> run = ops.run_child(*exe, renderer);
      // A child that couldn't be run and one that ran and failed end as the same kind of error, so
      // the walk goes on to the next back end in both cases.
      const std::expected<std::optional<std::string>, std::string> judged =
          run ? judge_probe(*run) : std::unexpected(run.error());
      if (!judged) {
        check.attempts.push_back(os::Attempt{renderer, judged.error()});
        continue;
      }
      (void)os::write_remembered_renderer(graphics_txt_path, renderer);
      os::GraphicsInfo info;
      info.adapter = *judged;
      info.renderer = renderer;
      // Failures of back ends tried earlier come first, then the one that started. A log that
      // can't be written doesn't undo the pass; it only leaves log_written false.
      std::vector<std::string> lines = os::attempt_lines(check.attempts);
      lines.push_back(os::graphics_line(info));
      check.log_written =
          os::log_start_entry(
              start_log_path,
              "Graphics check: " + std::string(os::renderer_display_name(renderer)) + " starts",
              lines)
              .has_value();
      check.passed = renderer;
      return check;
    }
  }
  (void)remove_file_if_present(graphics_txt_path);
  std::vector<std::string> lines = os::attempt_lines(check.attempts);
  lines.push_back("System: " + ops.system_version().value_or("not known"));
  check.log_written =
      os::log_start_entry(start_log_path, "Graphics check: none started", lines).has_value();
  // Comes after the check's own entry, so that a slow search for cards can't hold back the
  // reasons.
  ops.log_graphics_cards(start_log_path);
  return check;
}

ProbeReport probe_and_report(const std::filesystem::path& graphics_txt_path,
                             const std::filesystem::path& start_log_path,
                             const GraphicsCheckOps& ops,
                             const std::function<void(const std::string&)>& show_failure,
                             const std::function<void(std::string_view)>& write_error) {
  const GraphicsCheck check = probe_graphics(graphics_txt_path, start_log_path, ops);
  if (check.passed) return ProbeReport{.must_end = false, .renderer = check.passed};
  const std::string text = graphics_failure_text(start_log_path, check.log_written, check.attempts);
  // The test for empty is needed because all_of is true for no attempts at all, which would send
  // the text past the message box.
  const bool no_display =
      !check.attempts.empty() && std::ranges::all_of(check.attempts, [](const os::Attempt& a) {
        // Searches the whole error, since the child may have written other text before this phrase
        // and judge_probe adds the status behind it.
        return a.error.find(kVideoStartFailed) != std::string::npos;
      });
  if (no_display) {
    write_error(text);
  } else {
    show_failure(text);
  }
  return ProbeReport{.must_end = true, .renderer = std::nullopt};
}

namespace {

// The check window's application: it draws nothing, and once a frame has
// been painted it marks it and closes the window.
class CheckApp final : public WindowApp {
 public:
  void frame(ui::FrameContext& ctx) override {
    // The mark waits for a later frame, when the first has been through painting. Frame 1
    // therefore has to ask for another, or the window could sit idle until the watchdog ends it.
    if (ctx.frame > 1) {
      os::mark_first_frame_painted();
      ctx.out.close = true;
    } else {
      ctx.request_repaint();
    }
  }
};

void write_line(std::FILE* to, std::string_view text) {
  // Text and newline go out in one write and are flushed at once: the watchdog leaves through
  // _exit, which doesn't flush stdio, so buffered text would be lost.
  std::string line(text);
  line += '\n';
  (void)std::fwrite(line.data(), 1, line.size(), to);
  (void)std::fflush(to);
}

}  // namespace

int first_paint_watchdog(std::string_view renderer_word, const RunWindow& run_window) {
  const std::optional<os::Renderer> renderer = os::parse_renderer(renderer_word);
  if (!renderer) {
    write_line(stderr, "not a renderer: " + std::string(renderer_word));
    return 2;
  }
  // Started before the window, so that a hang while opening it is covered too. At 7 s against the
  // parent's 5 s, it matters when no parent is left to kill the child.
  os::start_thread_or_stop("check-watchdog", [] {
    std::this_thread::sleep_for(kCheckWatchdog);
    write_line(stderr, "it didn't open a window and paint in time");
    ::_exit(1);
  });

  // Guards `answer`, which the creator fills and the end of this function reads; both take the
  // lock, so it doesn't matter on which thread run_window calls the creator.
  std::mutex answer_lock;
  std::string answer;  // the adapter's name, once the window exists
  WindowOptions options;
  options.title = std::string(os::kProductName) + " graphics check";
  options.width = 64;
  options.height = 64;
  options.min_width = 64;
  options.min_height = 64;
  options.maximized = false;
  options.x = -30000;
  options.y = -30000;
  options.accept_drops = false;
  options.inconspicuous = true;
  const AppCreator creator = [&](CreationContext& cc) -> std::unique_ptr<WindowApp> {
    const std::lock_guard lock(answer_lock);
    answer = cc.adapter_name.value_or("");
    return std::make_unique<CheckApp>();
  };
  const std::expected<void, std::string> ran = run_window(*renderer, options, creator);
  if (!ran) {
    write_line(stderr, ran.error());
    return 1;
  }
  // A window that ran without an error isn't proof enough: it may have been closed during frame 1,
  // before CheckApp set the mark.
  if (!os::first_frame_painted()) {
    write_line(stderr, "the window closed before it painted");
    return 1;
  }
  const std::lock_guard lock(answer_lock);
  write_line(stdout, answer);
  return 0;
}

}  // namespace plyfold::app::gfx
