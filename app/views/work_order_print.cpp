/*
 * Splits a run into three stages so that the middle one can leave the interface thread. The first
 * copies what the run needs out of the screen, the second makes, writes and (for Print) opens the
 * PDF from those copies alone, and the last puts the result on the screen. Failures travel as
 * fields of the outcome, which the reports test in the order the run fills them, so the first
 * failure picks the message.
 */
#include "app/views/work_order_print.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "app/screen/actions/job_commands.hpp"
#include "app/store/files/bin_checks.hpp"
#include "app/store/files/job_file.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/work/create_job.hpp"
#include "app/store/work/job_progress.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "app/views/work_order_document.hpp"
#include "base/sentence.hpp"

namespace plyfold::app::views {

namespace {

// The sentence alone as a plain status; with a notice, both to stay.
void report_done(screen::JobScreen& screen, std::string sentence,
                 const std::optional<std::string>& notice) {
  if (notice) {
    screen::show_toast(screen, sentence + " " + *notice);
  } else {
    plain_status(screen, std::move(sentence));
  }
}

// A mark of blanks is no mark: the job's progress reads them trimmed.
void offer_handed_off(screen::JobScreen& screen) {
  if (!screen.editor) return;
  // Read from the job as it is when the outcome is reported, not from the run's copies, so a
  // hand-off marked meanwhile suppresses the offer.
  const store::JobProgress progress = store::job_progress(screen.editor->job);
  if (progress.quoted && !progress.handed_off) {
    screen.pending_step_mark = screen::StepMarkOffer{1, 1};
  }
}

bool write_pdf(os::FileOps* given, const std::filesystem::path& path,
               const std::vector<std::byte>& bytes) {
  os::FileOps& ops = given ? *given : os::real_file_ops();
  // The view borrows the bytes without copying them, so the vector has to stay alive until the
  // write returns.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // No spare: a PDF can always be made again.
  return store::safe_write_file(ops, path, text, std::nullopt, false, false).is_done();
}

std::string reason_in_sentence(std::string_view head, const std::string& reason) {
  return std::string(head) + std::string(base::without_final_stops(reason)) + ".";
}

}  // namespace

void plain_status(screen::JobScreen& screen, std::string text) {
  screen.message_text = std::move(text);
  screen.message_stays = false;
  screen.toast.reset();
}

std::filesystem::path job_pdf_path(const screen::JobScreen& screen, const os::Env& env) {
  std::filesystem::path path(screen.file_path);
  // Swaps just the last extension, so "oak.v2.job" gives "oak.v2.pdf"; a name without one gets
  // ".pdf" added.
  path.replace_extension("pdf");
  if (path.has_filename() && store::is_testdata_path(path)) {
    const std::filesystem::path folder =
        screen.jobs_folder.empty() ? store::jobs_folder_path(env) : screen.jobs_folder;
    return folder / path.filename();
  }
  return path;
}

std::expected<std::filesystem::path, std::string> private_print_folder(const os::Env& env) {
  const std::filesystem::path root(env.non_empty("TMPDIR").value_or("/tmp"));
  const std::filesystem::path folder = root / ("plyfold-" + std::to_string(::getuid()));
  // EEXIST is let through because the folder usually remains from an earlier print; the checks
  // below then decide whether it can be used. A missing parent folder still fails here, since
  // mkdir makes one level.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return std::unexpected(base::sentence_path(folder.native()) + ": " + std::strerror(errno));
  }
  struct stat st {};
  // lstat looks at the name itself. With stat, a link to one of this user's folders would pass the
  // next check.
  if (::lstat(folder.c_str(), &st) != 0) {
    return std::unexpected(base::sentence_path(folder.native()) + ": " + std::strerror(errno));
  }
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
    return std::unexpected(base::sentence_path(folder.native()) + ": not a folder of this user's");
  }
  // Tests the group and other bits: 0755 & 077 is 055, so the mode is reset, while 0700 gives 0
  // and skips the chmod. Ownership is checked first, so another user's folder never gets this far.
  if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
    return std::unexpected(base::sentence_path(folder.native()) + ": " + std::strerror(errno));
  }
  return folder;
}

std::string saved_pdf_text(const std::filesystem::path& pdf,
                           const std::filesystem::path& job_file) {
  // The folders are compared as text, without touching the disk: the same folder reached through a
  // symbolic link counts as a different one.
  const std::string name = store::shown_file_name(pdf);
  // Compared part by part, so "a//b" and "a/b" are one folder.
  const bool beside = std::ranges::equal(pdf.parent_path().lexically_normal(),
                                         job_file.parent_path().lexically_normal());
  return beside ? "Saved " + name + ", next to the job." : "Saved " + name + " in the jobs folder.";
}

WorkOrderTask work_order_task(screen::JobScreen& screen, WorkOrderGoal goal,
                              const PrintSeams& seams) {
  WorkOrderTask task;
  task.goal = goal;
  task.inputs = work_order_inputs(screen, sheet_page_key(screen, seams.sheet_unavailable));
  const std::filesystem::path pdf = job_pdf_path(screen, seams.env);
  if (goal == WorkOrderGoal::save) {
    task.target = pdf;
  } else {
    task.target = pdf.has_filename() ? pdf.filename() : std::filesystem::path(print_file_fallback);
  }
  task.env = seams.env;
  task.ops = seams.ops;
  // Copied out of the screen so that the run can call it without touching the screen from another
  // thread.
  task.open_file = screen.shell.open_file;
  task.build = seams.build;
  return task;
}

WorkOrderOutcome work_order_outcome(const WorkOrderTask& task) {
  WorkOrderBytes made =
      document_bytes(task.build ? task.build(task.inputs) : build_work_order_document(task.inputs));
  WorkOrderOutcome out{std::move(made.bytes), std::move(made.sheet_notice), false, std::nullopt};
  if (!out.bytes) return out;
  if (task.goal == WorkOrderGoal::save) {
    // A bare name such as "oak.pdf" has an empty parent, which becomes "." so that make_folder
    // gets a real folder name.
    const std::filesystem::path folder =
        task.target.parent_path().empty() ? std::filesystem::path(".") : task.target.parent_path();
    // The write is tried only when make_folder returns nothing; otherwise written stays false.
    out.written = !store::make_folder(folder) && write_pdf(task.ops, task.target, *out.bytes);
    return out;
  }
  const auto folder = private_print_folder(task.env);
  out.written = folder && write_pdf(task.ops, *folder / task.target, *out.bytes);
  // Leaves before the viewer is involved, so it isn't handed a file that failed to write. Past
  // this point the folder is known to hold a path.
  if (!out.written) return out;
  // The launcher is waited for (at most 1.5 s): one more reason this runs
  // away from the frame.
  out.not_opened = task.open_file ? task.open_file(*folder / task.target)
                                  : std::optional<std::string>("no viewer");
  return out;
}

void report_print_outcome(screen::JobScreen& screen, WorkOrderOutcome outcome) {
  if (!outcome.bytes) {
    screen::show_toast(screen, reason_in_sentence("Nothing to print: ", outcome.bytes.error()));
    return;
  }
  if (!outcome.written) {
    screen::show_toast(screen, std::string(print_not_written_text));
    return;
  }
  // The opener's own reason isn't shown; its presence alone selects the fixed text.
  if (outcome.not_opened) {
    screen::show_toast(screen, std::string(viewer_failed_text));
    return;
  }
  report_done(screen, std::string(printed_text), outcome.sheet_notice);
  offer_handed_off(screen);
}

void report_save_outcome(screen::JobScreen& screen, const std::filesystem::path& target,
                         WorkOrderOutcome outcome) {
  if (!outcome.bytes) {
    screen::show_toast(screen, reason_in_sentence("No PDF: ", outcome.bytes.error()));
    return;
  }
  if (!outcome.written) {
    screen::show_toast(screen, std::string(save_not_written_text));
    return;
  }
  // The target was fixed when the run began, but the job's path is read now, so the wording
  // compares the PDF's folder with where the job is at this moment.
  report_done(screen, saved_pdf_text(target, std::filesystem::path(screen.file_path)),
              outcome.sheet_notice);
  screen.pending_message_file = target;
  offer_handed_off(screen);
}

void print_work_order(screen::JobScreen& screen, const PrintSeams& seams) {
  report_print_outcome(screen,
                       work_order_outcome(work_order_task(screen, WorkOrderGoal::print, seams)));
}

void save_work_order_pdf(screen::JobScreen& screen, const PrintSeams& seams) {
  // The task is kept in a variable because its target is needed again for the message after the
  // run.
  const WorkOrderTask task = work_order_task(screen, WorkOrderGoal::save, seams);
  report_save_outcome(screen, task.target, work_order_outcome(task));
}

}  // namespace plyfold::app::views
