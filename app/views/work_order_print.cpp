#include "app/views/work_order_print.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "app/screen/job_commands.hpp"
#include "app/store/bin_checks.hpp"
#include "app/store/create_job.hpp"
#include "app/store/job_file.hpp"
#include "app/store/jobs_scan.hpp"
#include "app/store/safe_write.hpp"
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

void offer_handed_off(screen::JobScreen& screen) {
  if (!screen.editor) return;
  const job::Job& job = screen.editor->job;
  if (job.quoted && !job.handed_off) screen.pending_step_mark = screen::StepMarkOffer{1, 1};
}

bool write_pdf(const PrintSeams& seams, const std::filesystem::path& path,
               const std::vector<std::byte>& bytes) {
  os::FileOps& ops = seams.ops ? *seams.ops : os::real_file_ops();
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
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return std::unexpected(base::sentence_path(folder.native()) + ": " + std::strerror(errno));
  }
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) {
    return std::unexpected(base::sentence_path(folder.native()) + ": " + std::strerror(errno));
  }
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
    return std::unexpected(base::sentence_path(folder.native()) + ": not a folder of this user's");
  }
  if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
    return std::unexpected(base::sentence_path(folder.native()) + ": " + std::strerror(errno));
  }
  return folder;
}

std::string saved_pdf_text(const std::filesystem::path& pdf,
                           const std::filesystem::path& job_file) {
  const std::string name = store::shown_file_name(pdf);
  // Compared part by part, so "a//b" and "a/b" are one folder.
  const bool beside = std::ranges::equal(pdf.parent_path().lexically_normal(),
                                         job_file.parent_path().lexically_normal());
  return beside ? "Saved " + name + ", next to the job." : "Saved " + name + " in the jobs folder.";
}

void print_made_work_order(screen::JobScreen& screen, const PrintSeams& seams,
                           WorkOrderBytes made) {
  const std::filesystem::path target = job_pdf_path(screen, seams.env);
  const std::filesystem::path name =
      target.has_filename() ? target.filename() : std::filesystem::path(print_file_fallback);
  if (!made.bytes) {
    screen::show_toast(screen, reason_in_sentence("Nothing to print: ", made.bytes.error()));
    return;
  }
  const auto folder = private_print_folder(seams.env);
  if (!folder || !write_pdf(seams, *folder / name, *made.bytes)) {
    screen::show_toast(screen, std::string(print_not_written_text));
    return;
  }
  const std::optional<std::string> not_opened = screen.shell.open_file
                                                    ? screen.shell.open_file(*folder / name)
                                                    : std::optional<std::string>("no viewer");
  if (not_opened) {
    screen::show_toast(screen, std::string(viewer_failed_text));
    return;
  }
  report_done(screen, std::string(printed_text), made.sheet_notice);
  offer_handed_off(screen);
}

void save_made_work_order(screen::JobScreen& screen, const PrintSeams& seams, WorkOrderBytes made) {
  const std::filesystem::path target = job_pdf_path(screen, seams.env);
  if (!made.bytes) {
    screen::show_toast(screen, reason_in_sentence("No PDF: ", made.bytes.error()));
    return;
  }
  const std::filesystem::path folder =
      target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  if (store::make_folder(folder) || !write_pdf(seams, target, *made.bytes)) {
    screen::show_toast(screen, std::string(save_not_written_text));
    return;
  }
  report_done(screen, saved_pdf_text(target, std::filesystem::path(screen.file_path)),
              made.sheet_notice);
  screen.pending_message_file = target;
  offer_handed_off(screen);
}

void print_work_order(screen::JobScreen& screen, const PrintSeams& seams) {
  print_made_work_order(screen, seams, work_order_pdf_bytes(screen, seams.sheet_unavailable));
}

void save_work_order_pdf(screen::JobScreen& screen, const PrintSeams& seams) {
  save_made_work_order(screen, seams, work_order_pdf_bytes(screen, seams.sheet_unavailable));
}

}  // namespace plyfold::app::views
