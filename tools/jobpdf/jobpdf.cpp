/*
 * Turns a job file into a PDF in one straight pass: arguments, job, optional sheet picture,
 * solution, plan, document, write. Reading, layout and write failures return early through
 * `failed`, and the output path is used only by the last step, so an earlier failure leaves it
 * alone. The helpers share no state; results pass through the locals of `run_jobpdf`.
 */
#include "tools/jobpdf/jobpdf.hpp"

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "app/os/file_ops.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/files/write_words.hpp"
#include "job/file/records/file.hpp"
#include "job/file/values/file_error.hpp"
#include "picture/image_codec.hpp"
#include "picture/pdf_picture.hpp"
#include "plan/rebuild/recompute.hpp"
#include "report/pdf/pages/make_job_pdf.hpp"
#include "solve/solve_job.hpp"

namespace plyfold::tools {

namespace {

// The job record keeps no label choice of its own; the plan prints its
// wall lengths.
constexpr std::uint8_t wall_lengths = 1;

constexpr std::string_view usage =
    "usage: jobpdf <job.json> <out.pdf> [--room-plan-only] [--sheet photo.jpg] --printed "
    "YYYY-MM-DD\n";

struct Options {
  std::string job_path;
  std::string out_path;
  std::optional<std::string> sheet_path;
  std::string printed;
  bool room_plan_only = false;
};

// Checks the shape, not the calendar: ten characters, dashes at 4 and 7, digits elsewhere. The
// size test comes first so that both indexes are in range.
bool is_date(std::string_view d) {
  if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (i != 4 && i != 7 && (d[i] < '0' || d[i] > '9')) return false;
  }
  return true;
}

// Flags and file names may come in any order; nullopt means the usage text. A repeated flag keeps
// its last value.
std::optional<Options> parse(std::span<const std::string> args) {
  Options o;
  std::vector<std::string> files;
  bool printed = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--room-plan-only") {
      o.room_plan_only = true;
    } else if (a == "--sheet" && i + 1 < args.size()) {
      // The extra step of `i` takes the value along with its flag, so it isn't counted as a file
      // name. As the last argument `--sheet` has no value, falls through to the "--" branch and is
      // refused.
      o.sheet_path = args[++i];
    } else if (a == "--printed" && i + 1 < args.size()) {
      o.printed = args[++i];
      printed = true;
    } else if (a.starts_with("--")) {
      return std::nullopt;
    } else {
      files.push_back(a);
    }
  }
  // The first bare argument is the job, the second the PDF; `a.json b.pdf` without `--printed` is
  // refused.
  if (files.size() != 2 || !printed || !is_date(o.printed)) return std::nullopt;
  o.job_path = files[0];
  o.out_path = files[1];
  return o;
}

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file gives an empty string, not nullopt: copying no characters marks `text` as
  // failed, not `in`.
  if (in.bad()) return std::nullopt;
  return text.str();
}

JobPdfRun failed(std::string text) { return JobPdfRun{1, "jobpdf: " + text + "\n"}; }

// The measure sheet as the page embeds it: its pixels, and its JPEG file
// unchanged.
std::expected<std::shared_ptr<const report::pdf::PdfPicture>, std::string> read_sheet(
    const std::string& path) {
  const std::optional<std::string> bytes = read_file(path);
  if (!bytes) return std::unexpected(path + ": can't be read");
  auto image = picture::decode_rgba(*bytes, std::nullopt);
  if (!image) return std::unexpected(path + ": isn't a picture that reads");
  auto pic = picture::picture_from_rgba(image->width, image->height, std::move(image->pixels));
  if (!pic) return std::unexpected(path + ": isn't a picture that reads");
  // Judged by the file's bytes, not its name, so a JPEG under another extension is still embedded
  // as it is.
  if (picture::kind_from_content(*bytes) == picture::PictureKind::jpeg) {
    *pic = picture::picture_with_file_bytes(
        std::move(*pic), std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
  }
  return std::make_shared<const report::pdf::PdfPicture>(std::move(*pic));
}

}  // namespace

JobPdfRun run_jobpdf(std::span<const std::string> args) {
  const std::optional<Options> o = parse(args);
  if (!o) return JobPdfRun{2, std::string(usage)};
  const std::optional<std::string> text = read_file(o->job_path);
  if (!text) return failed(o->job_path + ": can't be read");
  auto read = job::read_job_text(*text);
  if (!read) return failed(o->job_path + ": " + job::load_error_text(read.error()));
  const job::Job& job = *read;
  // Stays null without `--sheet`, and is passed on that way.
  std::shared_ptr<const report::pdf::PdfPicture> sheet;
  if (o->sheet_path) {
    auto made = read_sheet(*o->sheet_path);
    if (!made) return failed(made.error());
    sheet = std::move(*made);
  }

  const job::ResolvedSettings settings = job::effective_settings(job.settings, job::Settings{});
  const solve::SolvedJob solved = solve::solve_job(job, settings);
  // A job without a solution doesn't stop the run: the plan is then made from this empty success.
  // It is a named local because `success` may refer to it until the PDF is made.
  const solve::SolveSuccess none;
  const solve::SolveSuccess& success = solved.success() ? *solved.success() : none;
  const plan::Plan plan = plan::recompute_plan(job, success, std::nullopt, settings);
  auto pdf = report::pdf::make_job_pdf(job, plan, success.flights, wall_lengths, o->printed,
                                       o->room_plan_only ? 1 : 0, settings, sheet, std::nullopt);
  if (!pdf) return failed(pdf.error());
  // The same writer as the program's own saves: a PDF that fails half-way
  // never replaces one already under the name.
  const std::string_view bytes(reinterpret_cast<const char*>(pdf->bytes.data()), pdf->bytes.size());
  // `bytes` only views the buffer in `pdf`, which must stay unchanged until this returns.
  const app::store::WriteOutcome wrote = app::store::safe_write_file(
      app::os::real_file_ops(), o->out_path, bytes, std::nullopt, false, false);
  if (!wrote.is_done())
    return failed(o->out_path +
                  ": can't be written: " + std::string(app::store::write_outcome_text(wrote)));
  return JobPdfRun{};
}

}  // namespace plyfold::tools
