#pragma once
// Print and Save as PDF of the open job's work order. Print writes the
// document into this user's own print folder and opens it with the
// desktop's PDF viewer (the user prints from there); Save as PDF writes it
// next to the job's file (a test job's into the jobs folder). Both say what
// happened in the message strip and, for a quoted job not yet handed off,
// offer to mark it handed off.
//
// Every PDF goes through the safe writer: a crash or a full disk never
// leaves a half-written PDF where a good one was. The print folder is
// `plyfold-<uid>` in the system's temporary folder, made private (0700) and
// refused when it is a link or another user's, so no other user can plant
// a file or a link where the program writes.
//
// Nothing here changes the job. Side-panel edits still being typed are the
// caller's to commit first.
//
// Threads: the messages on the interface thread; `work_order_outcome` on
// any thread, over its task's copies.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/env.hpp"
#include "app/os/file_ops.hpp"
#include "app/screen/session/carpet_records.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/views/work_order_document.hpp"

namespace plyfold::app::views {

inline constexpr std::string_view print_file_fallback = "lathwork.pdf";
inline constexpr std::string_view printed_text =
    "The work order is open in your PDF viewer: Print it from there.";
inline constexpr std::string_view print_not_written_text =
    "Not printed: the PDF couldn't be written. Use Save as PDF and print it from the jobs folder.";
inline constexpr std::string_view viewer_failed_text =
    "The PDF viewer didn't open. Use Save as PDF and open the PDF from the jobs folder to print.";
inline constexpr std::string_view save_not_written_text =
    "No PDF: it couldn't be written next to the job. Check the disk has room, then try again.";

// What the step needs besides the screen.
struct PrintSeams {
  std::optional<std::string> sheet_unavailable;  // why the sheet page can't be had, if so
  os::FileOps* ops = nullptr;                    // the real file system when null
  os::Env env;                                   // for the jobs and temporary folders
  // Stand-ins for tests: the thread starter (a detached thread when empty)
  // and the document's maker (build_work_order_document when empty).
  screen::ThreadStarter start_thread;
  WorkOrderBuilder build;
};

enum class WorkOrderGoal : std::uint8_t { print = 0, save = 1 };

// What one run did.
struct WorkOrderOutcome {
  std::expected<std::vector<std::byte>, std::string> bytes;  // the PDF, or why there is none
  std::optional<std::string> sheet_notice;
  bool written = false;                   // the PDF is whole in its file
  std::optional<std::string> not_opened;  // Print: the opener's reason; none once opened
};

// Everything one run needs, copied on the interface thread.
struct WorkOrderTask {
  WorkOrderGoal goal = WorkOrderGoal::print;
  WorkOrderInputs inputs;
  std::filesystem::path target;  // Save: the PDF's path; Print: the file's name
  os::Env env;                   // for the temporary folder
  os::FileOps* ops = nullptr;    // must outlive the run; the real file system when null
  std::function<std::optional<std::string>(const std::filesystem::path&)> open_file;
  WorkOrderBuilder build;  // build_work_order_document when empty
};

// The run for the goal, copied from the screen now: Print's target is the
// file's name alone, Save's the PDF's path.
WorkOrderTask work_order_task(screen::JobScreen& screen, WorkOrderGoal goal,
                              const PrintSeams& seams);

// The whole run on the calling thread: the document, then for Save the
// PDF beside the job, for Print the file in the private print folder and
// the viewer. Stops at the first step that fails.
WorkOrderOutcome work_order_outcome(const WorkOrderTask& task);

// The outcome in the message strip, in the step's order of messages.
void report_print_outcome(screen::JobScreen& screen, WorkOrderOutcome outcome);
void report_save_outcome(screen::JobScreen& screen, const std::filesystem::path& target,
                         WorkOrderOutcome outcome);

// The text as a plain status, which fades, in place of any message.
void plain_status(screen::JobScreen& screen, std::string text);

// The job file's path with the extension "pdf"; a test job's PDF goes into
// the jobs folder (the screen's, else the configured one) under that name.
std::filesystem::path job_pdf_path(const screen::JobScreen& screen, const os::Env& env);

// `plyfold-<uid>` in TMPDIR (else /tmp), made when missing and kept at
// 0700; a reason when it is a link, not a folder, or not this user's.
std::expected<std::filesystem::path, std::string> private_print_folder(const os::Env& env);

// "Saved <name>, next to the job." when the PDF's folder is the job file's,
// else "Saved <name> in the jobs folder.".
std::string saved_pdf_text(const std::filesystem::path& pdf, const std::filesystem::path& job_file);

// The whole step on the calling thread, then its messages (tools and
// tests; the window goes through the work-order thread).
void print_work_order(screen::JobScreen& screen, const PrintSeams& seams);
void save_work_order_pdf(screen::JobScreen& screen, const PrintSeams& seams);

}  // namespace plyfold::app::views
