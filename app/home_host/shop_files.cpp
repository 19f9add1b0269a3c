/*
 * Moves the shop's values one way: from the store into the App, and from the App into the open and
 * the parked job screen. Loading opens the store and then uses the same apply step as a later
 * reload, so both end with the screens refreshed. The own-value readers go round the store and
 * read this computer's files, falling back on the App's copies when no store is in use.
 */
#include "app/home_host/shop_files.hpp"

#include <imgui.h>

#include <memory>
#include <optional>
#include <utility>

#include "app/os/file_ops.hpp"
#include "app/settings/setting_values.hpp"
#include "app/shop/logo_file.hpp"
#include "app/shop/products_file.hpp"
#include "app/ui/widgets/button.hpp"

namespace plyfold::app {
inline namespace home_host {

namespace {

// Far above any logo the pages can take, so a wrong file never fills memory.
constexpr std::uint64_t logo_read_limit = 64ull << 20;

}  // namespace

void load_shop_files(App& app, const std::filesystem::path& shared_folder, shop::ShopIo& io) {
  // Stays empty when there is no folders file or its path has no parent; the store is then opened
  // without a place for copies.
  shop::OptionalFolder copy_folder;
  if (app.folders_file && app.folders_file->has_parent_path()) {
    copy_folder = app.folders_file->parent_path() / "shared-copy";
  }
  shop::ShopStore opened = shop::open_shop_store(shared_folder, copy_folder, io);
  opened.desk = app.desk_id;
  // The notice is taken before opened is moved into the App on the next line.
  std::optional<std::string> notice = shop::shop_store_notice(opened);
  app.store = std::move(opened);
  apply_shop_files(app);
  // An earlier message survives when the store has nothing to say.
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
    // The same picture stays shared; other bytes replace it, and bytes
    // that aren't a picture leave no logo.
    if (!s.logo || !shop::decode_picture(*s.logo)) {
      app.logo = nullptr;
    } else if (!app.logo || *app.logo != *s.logo) {
      app.logo = std::make_shared<const std::string>(*s.logo);
    }
  }
  // Runs without a store as well, so the screens still get the App's own values.
  refresh_job_screens_from_shop(app);
}

void refresh_job_screens_from_shop(App& app) {
  for (screen::JobScreen* js : {app.job_screen.get(), app.parked_job_screen.get()}) {
    if (js == nullptr) continue;
    js->jobs_folder = app.jobs_folder;
    js->store = app.store;
    js->local_settings_path = app.settings_path;
    js->products = app.products;
    js->products_unreadable = app.products_unreadable;
    js->quoting_program = app.quoting_program;
    js->shop_details = app.shop_details;
    js->logo = app.logo;
    settings::take_in_shop_defaults(*js, app.shop_settings, settings::live_setting_hooks());
  }
}

OwnShopValues own_shop_values(const App& app) {
  OwnShopValues own;
  // With a store in use and no path known, the values stay empty: the App's copies then hold the
  // shared folder's values, which must not pass for this computer's own.
  if (app.products_path) {
    own.products = shop::read_products_file(*app.products_path).products;
  } else if (!app.store) {
    own.products = app.products;
  }
  if (app.settings_path) {
    own.settings = shop::read_shop_settings(*app.settings_path).settings;
    own.quoting_program = shop::read_quoting_program(*app.settings_path);
  } else if (!app.store) {
    own.settings = app.shop_settings;
    own.quoting_program = app.quoting_program;
  }
  return own;
}

OwnShopDetails own_shop_details(const App& app) {
  OwnShopDetails own;
  if (app.settings_path) {
    own.details = shop::read_shop_details(*app.settings_path);
    const std::filesystem::path logo = shop::logo_path(shop::containing_folder(*app.settings_path));
    // A logo that can't be read within the limit leaves logo_bytes empty, while the details are
    // kept.
    if (auto bytes = os::real_file_ops().read_all(logo, logo_read_limit)) {
      own.logo_bytes = std::move(*bytes);
    }
  } else if (!app.store) {
    own.details = app.shop_details;
  }
  return own;
}

LogoRowClicks logo_row_buttons(ui::FrameContext& ctx, const ui::UiLook& look, bool logo_set) {
  LogoRowClicks clicks;
  clicks.pick =
      ui::text_button(ctx, look, ui::id("settings logo pick"), "Pick a picture...").clicked;
  if (logo_set) {
    ImGui::SameLine();  // the item spacing
    clicks.remove =
        ui::text_button(ctx, look, ui::id("settings logo remove"), "Remove logo").clicked;
  }
  return clicks;
}

}  // namespace home_host
}  // namespace plyfold::app
