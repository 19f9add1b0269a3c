/*
 * Makes the work order PDF in two stages: a copy of the screen's state is taken, then the document
 * is built from that copy alone. The sheet picture's cache is the one thing the copy still shares
 * with the screen, so it has its own lock. Failures travel as values: a missing plan replaces the
 * document with a reason, while an unreadable sheet only adds a notice.
 */
#include "app/views/work_order_document.hpp"

#include <filesystem>
#include <mutex>
#include <utility>

#include "app/screen/actions/carpet_layout.hpp"
#include "app/store/files/bin_checks.hpp"
#include "app/store/files/date_text.hpp"
#include "app/store/files/sheet_picture.hpp"
#include "base/text.hpp"
#include "layout/trials/rolls.hpp"
#include "picture/image_codec.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "plan/rebuild/editor.hpp"
#include "report/pdf/pages/make_job_pdf.hpp"

namespace plyfold::app::views {

namespace {

std::shared_ptr<const picture::PdfPicture> logo_picture(const screen::SharedLogo& logo) {
  // Each failure here gives null, so a logo that can't be read leaves the header without one and
  // doesn't stop the document.
  if (!logo || logo->empty()) return nullptr;
  auto image = picture::decode_rgba(*logo, std::nullopt);
  if (!image) return nullptr;
  auto pic = picture::picture_from_rgba(image->width, image->height, image->pixels);
  if (!pic) return nullptr;
  return std::make_shared<const picture::PdfPicture>(std::move(*pic));
}

// The decoded photo for the key: the cached one when the file is
// unchanged, else read afresh. A failed read empties the cache.
std::expected<std::shared_ptr<const picture::PdfPicture>, std::string> sheet_picture(
    screen::SheetPictureCache& cache, const SheetPageKey& key) {
  // Held through the reading and decoding too, so a second thread wanting the same sheet waits and
  // then finds it cached.
  const std::scoped_lock hold(cache.lock);
  if (cache.key && cache.picture && sheet_key_matches(*cache.key, key)) return cache.picture;
  auto made = store::sheet_picture_for_pdf(key.path, key.turns);
  if (!made) {
    // Key and picture are cleared together, so the next request reads the file again.
    cache.key.reset();
    cache.picture.reset();
    return std::unexpected(sheet_left_out_text(key.path));
  }
  cache.key = key;
  // A new shared picture replaces the old one; documents still holding the old one keep it alive.
  cache.picture = std::make_shared<const picture::PdfPicture>(std::move(*made));
  return cache.picture;
}

}  // namespace

report::pdf::ShopHeader shop_details_for_pdf(const screen::JobScreen& screen) {
  const shop::ShopDetails& d = screen.shop_details;
  report::pdf::ShopHeader h;
  h.shop_name = std::string(base::trim(d.shop_name));
  h.shop_phone = std::string(base::trim(d.shop_phone));
  h.shop_address = std::string(base::trim(d.shop_address));
  h.shop_web = std::string(base::trim(d.shop_web));
  h.logo = logo_picture(screen.logo);
  return h;
}

std::string sheet_left_out_text(const std::string& path) {
  const std::string name = store::shown_file_name(std::filesystem::path(path));
  return "The measure sheet is left out of the pages: " + name +
         " can't be read now. It may have been moved or damaged: " + std::string(sheet_advice);
}

// The copy is made in full here because the builder may run while the user edits. Without an
// editor only the cache is filled in, and `opened` stays false for the builder to report.
WorkOrderInputs work_order_inputs(screen::JobScreen& screen,
                                  const std::optional<SheetPageKey>& key) {
  WorkOrderInputs in;
  in.cache = screen::sheet_picture_cache(screen);
  if (!screen.editor) return in;
  const plan::PlanEditor& editor = *screen.editor;
  in.opened = true;
  in.job = editor.job;
  in.plan = plan::edit::plan_for_output(editor);
  in.flights = editor.solved.flights;
  in.plan_labels = screen.numbers_mode;
  in.printed_date = store::today_date_text();
  in.room_plan_only = screen.room_plan_only;
  in.settings = plan::editor_settings_in_force(editor);
  in.sheet_key = key;
  in.shop = shop_details_for_pdf(screen);
  if (const screen::LayoutRun* run = screen::fitting_layout_run(screen)) {
    // Left empty when no run fits the job as it stands, which makes the builder lay out the carpet
    // itself.
    in.prepared_layout = run->result;
  }
  in.lay_out = screen.layout_hooks.lay_out;
  return in;
}

WorkOrderDocument build_work_order_document(const WorkOrderInputs& in) {
  if (!in.opened) return {std::unexpected(std::string(no_plan_reason)), std::nullopt};
  std::shared_ptr<const picture::PdfPicture> sheet;
  std::optional<std::string> notice;
  // No key or no cache means no sheet page and no notice.
  if (in.sheet_key && in.cache) {
    auto got = sheet_picture(*in.cache, *in.sheet_key);
    if (got) {
      sheet = std::move(*got);
    } else {
      notice = std::move(got.error());
    }
  }
  // Declared outside the branch because `laid` below refers into it until the PDF is made.
  std::optional<layout::JobCarpetLayout> laid_here;
  if (!in.prepared_layout) {
    const screen::LayoutInputs what{in.plan, in.flights, in.job.layout, in.settings};
    // An empty function falls back to the real layout.
    laid_here = in.lay_out
                    ? in.lay_out(what)
                    : layout::lay_out_carpets(what.plan, what.flights, what.layout, what.settings);
  }
  const layout::JobCarpetLayout& laid = in.prepared_layout ? *in.prepared_layout : *laid_here;
  return {report::pdf::make_job_pdf(in.job, in.plan, in.flights, in.plan_labels, in.printed_date,
                                    in.room_plan_only ? 1 : 0, in.settings, std::move(sheet),
                                    in.shop, &laid),
          std::move(notice)};
}

WorkOrderDocument build_work_order_document(screen::JobScreen& screen,
                                            const std::optional<SheetPageKey>& key) {
  return build_work_order_document(work_order_inputs(screen, key));
}

// Takes the document by value so that its bytes can be moved out, not copied. The sheet's notice
// is passed on with an error as well.
WorkOrderBytes document_bytes(WorkOrderDocument made) {
  if (!made.document) return {std::unexpected(std::move(made.document.error())), made.sheet_notice};
  return {std::move(made.document->bytes), std::move(made.sheet_notice)};
}

// Runs both stages on the calling thread, so it returns only when the PDF is finished.
WorkOrderBytes work_order_pdf_bytes(screen::JobScreen& screen,
                                    const std::optional<std::string>& sheet_unavailable) {
  return document_bytes(
      build_work_order_document(screen, sheet_page_key(screen, sheet_unavailable)));
}

}  // namespace plyfold::app::views
