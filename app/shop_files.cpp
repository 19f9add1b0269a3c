/*
 * Shop data flows one way here: from an opened store into the App, then from the App into the job
 * screens. Loading calls applying, and applying calls refreshing, so entering at an earlier stage
 * also runs the later ones. The App's fields are the shared state in between, which is why they
 * are filled before the screens are refreshed.
 */
#include "app/shop_files.hpp"

#include <memory>
#include <optional>
#include <utility>

namespace plyfold::app {

void load_shop_files(App& app, const std::filesystem::path& shared_folder, shop::ShopIo& io) {
  shop::OptionalFolder copy_folder;
  if (app.folders_file && app.folders_file->has_parent_path()) {
    copy_folder = app.folders_file->parent_path() / "shared-copy";
  }
  shop::ShopStore opened = shop::open_shop_store(shared_folder, copy_folder, io);
  // Asked before the store is moved into the App, since the local one can't be relied on
  // afterwards.
  std::optional<std::string> notice = shop::shop_store_notice(opened);
  app.store = std::move(opened);
  apply_shop_files(app);
  if (notice) app.jobs_message = std::move(notice);
}

void apply_shop_files(App& app) {
  if (app.store) {
    const shop::ShopStore& s = *app.store;
    app.products = s.products;
    app.products_unreadable = s.products_note.has_value();
    app.shop_settings = s.settings;
    app.quoting_program = s.quoting_program;
    app.shop_details = s.details;
    // The same picture stays shared; other bytes replace it.
    if (!s.logo) {
      app.logo = nullptr;
    } else if (!app.logo || *app.logo != *s.logo) {
      app.logo = std::make_shared<const std::string>(*s.logo);
    }
  }
  // Runs without a store too, so the screens still get what the App already holds.
  refresh_job_screens_from_shop(app);
}

void refresh_job_screens_from_shop(App& app) {
  for (screen::JobScreen* js : {app.job_screen.get(), app.parked_job_screen.get()}) {
    if (js == nullptr) continue;
    js->jobs_folder = app.jobs_folder;
    js->products = app.products;
    js->products_unreadable = app.products_unreadable;
    js->quoting_program = app.quoting_program;
    js->shop_details = app.shop_details;
    js->logo = app.logo;
  }
}

}  // namespace plyfold::app
