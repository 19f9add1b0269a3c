/*
 * Loads the shop's files into the App, works out which jobs the Jobs screen shows and which is
 * selected, and switches between screens. The job helpers share one order, made by visible_jobs
 * from the list and the search text, so moving the selection follows what is on screen. Screen
 * changes drop the open job screen before changing app.screen, and clear the window title so that
 * it is sent again.
 */
#include "app/home_host/app.hpp"

#include <algorithm>
#include <utility>

#include "app/home_host/jobs_reload.hpp"
#include "app/home_host/shop_files.hpp"
#include "app/jobs/jobs_list_panel.hpp"
#include "app/os/file_ops.hpp"
#include "app/shop/products_file.hpp"
#include "app/shop/shop_file_io.hpp"
#include "app/shop/view_file.hpp"
#include "app/store/work/create_job.hpp"
#include "app/ui/fields/text_size.hpp"
#include "app/views/shop_logo.hpp"

namespace plyfold::app {
inline namespace home_host {

namespace {

// logo.png beside the settings file, when there is one that reads.
screen::SharedLogo read_logo(const std::filesystem::path& settings_path) {
  std::filesystem::path logo = settings_path;
  logo.replace_filename("logo.png");
  shop::ShopFileBytes read = shop::read_shop_file_bytes(os::real_file_ops(), logo);
  // A null logo stands for both a missing and an unreadable file.
  if (read.state != shop::ShopFileState::read) return nullptr;
  return std::make_shared<const std::string>(std::move(read.bytes));
}

}  // namespace

// Every value is replaced from the file, and the list is reloaded last, so the reload sees the new
// settings, path and message.
void apply_settings_file(App& app, const std::filesystem::path& settings_path) {
  shop::ShopSettingsRead read = shop::read_shop_settings(settings_path);
  // Compared before the move below, which would leave the old settings gone and nothing to compare
  // with.
  const bool changed = read.settings != app.shop_settings;
  app.shop_settings = std::move(read.settings);
  app.quoting_program = shop::read_quoting_program(settings_path);
  app.shop_details = shop::read_shop_details(settings_path);
  app.logo = read_logo(settings_path);
  app.check_for_updates = shop::read_check_for_updates(settings_path);
  app.text_size = shop::read_text_size(settings_path);
  const std::optional<bool> folded = shop::read_ribbon_folded(settings_path);
  // Three states, since a file that says nothing about the ribbon must stay distinct from one that
  // says it is shown.
  app.ribbon = !folded   ? screen::RibbonFold::not_set
               : *folded ? screen::RibbonFold::folded
                         : screen::RibbonFold::shown;
  app.settings_path = settings_path;
  app.view_folder = settings_path.parent_path();
  // Without a note, a message already showing is left in place.
  if (read.note) app.jobs_message = *read.note;
  if (changed && app.jobs_list_read) reload_jobs_list(app);
}

void apply_products_file(App& app, const std::filesystem::path& products_path) {
  shop::ProductsRead read = shop::read_products_file(products_path);
  app.products = std::move(read.products);
  // A note is the sign that the file could not be read, which tells an unreadable library from an
  // empty one.
  app.products_unreadable = read.note.has_value();
  app.products_path = products_path;
  if (read.note) app.jobs_message = *read.note;
}

// The pointers lead into app.jobs_list, so they must not be kept past a change to that list.
std::vector<const store::JobListEntry*> visible_jobs(const App& app) {
  jobs::StatusGroups groups = jobs::split_jobs_by_status(app.jobs_list, app.jobs_search);
  std::vector<const store::JobListEntry*> shown = std::move(groups.needs_you);
  shown.insert(shown.end(), groups.others.begin(), groups.others.end());
  return shown;
}

std::vector<std::filesystem::path> visible_job_paths(const App& app) {
  std::vector<std::filesystem::path> paths;
  for (const store::JobListEntry* entry : visible_jobs(app)) paths.push_back(entry->path);
  return paths;
}

// The paths of one list are made alike: the same job's path is the same
// text, so the frame's lookups compare text, not components.
const store::JobListEntry* shown_job(std::span<const store::JobListEntry* const> shown,
                                     const std::filesystem::path& path) {
  const std::string& text = path.native();
  const auto found = std::find_if(shown.begin(), shown.end(), [&](const store::JobListEntry* e) {
    return e->path.native() == text;
  });
  return found == shown.end() ? nullptr : *found;
}

bool job_shown(std::span<const store::JobListEntry* const> shown,
               const std::filesystem::path& path) {
  return shown_job(shown, path) != nullptr;
}

void move_job_selection(App& app, std::ptrdiff_t step) {
  move_job_selection(app, step, visible_jobs(app));
}

// A listed selection moves by step and is clamped: from the fourth of five jobs, a step of 10 ends
// on the fifth and -10 on the first. With no listed selection, step is ignored and the first job
// is taken.
void move_job_selection(App& app, std::ptrdiff_t step,
                        std::span<const store::JobListEntry* const> shown) {
  if (shown.empty()) return;
  std::ptrdiff_t index = 0;
  if (app.selected_job) {
    const std::string& picked = app.selected_job->native();
    const auto found = std::find_if(shown.begin(), shown.end(), [&](const store::JobListEntry* e) {
      return e->path.native() == picked;
    });
    if (found != shown.end()) {
      const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(shown.size()) - 1;
      index = std::clamp<std::ptrdiff_t>((found - shown.begin()) + step, 0, last);
    }
  }
  const std::filesystem::path& to = shown[static_cast<std::size_t>(index)]->path;
  // Assigned only when the path differs, which spares a path copy when the selection is already at
  // the end.
  if (!app.selected_job || app.selected_job->native() != to.native()) app.selected_job = to;
}

// Looks through the whole list and not the shown jobs, so a picked job that the search hides still
// counts.
bool picked_job_listed(const App& app) {
  if (!app.selected_job) return false;
  return std::any_of(app.jobs_list.begin(), app.jobs_list.end(),
                     [&](const store::JobListEntry& e) { return e.path == *app.selected_job; });
}

// Unfinished customer and New job forms are discarded here. The job screen is reset only when it
// is the current screen; a parked one is untouched.
void open_product_library(App& app) {
  app.customer_edit.reset();
  app.new_job_dialog.reset();
  app.library_page = LibraryPage{};
  if (app.screen == Screen::Job) app.job_screen.reset();
  app.screen = Screen::Library;
  app.window_title.clear();
  // The page edits the shop's own products, so it starts from the shared
  // folder as it is now, not as it was when the App last read it.
  if (app.store) {
    // The store must reread the folder before its files are applied to the App, or the page would
    // start from the older copy.
    shop::reload_shop_files(*app.store);
    apply_shop_files(app);
  }
}

// Also works from the library, where there is no job screen to drop. The reload comes last, once
// the Jobs screen is current.
void close_job_screen(App& app) {
  if (app.screen == Screen::Job) app.job_screen.reset();
  app.screen = Screen::Jobs;
  app.window_title.clear();
  reload_jobs_list(app);
}

}  // namespace home_host
}  // namespace plyfold::app
