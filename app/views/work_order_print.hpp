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
// Threads: the interface thread.
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/os/env.hpp"
#include "app/os/file_ops.hpp"
#include "app/screen/job_screen.hpp"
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
};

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

// The document made now, on this thread, then printed or saved.
void print_work_order(screen::JobScreen& screen, const PrintSeams& seams);
void save_work_order_pdf(screen::JobScreen& screen, const PrintSeams& seams);

// The last steps alone, for a document made already (on the work-order
// thread): write it, open or offer it, and say so.
void print_made_work_order(screen::JobScreen& screen, const PrintSeams& seams, WorkOrderBytes made);
void save_made_work_order(screen::JobScreen& screen, const PrintSeams& seams, WorkOrderBytes made);

}  // namespace plyfold::app::views
