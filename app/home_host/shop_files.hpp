#pragma once
// The shop's files of a shared folder taken into the App: the store opened
// on the folder (or on its last copies when the folder can't be reached),
// its settings, products, details, quoting program and logo made the App's
// working copies, and those handed on to the job screens. Without a store
// the App keeps this computer's files as it read them. Also this
// computer's own values and details, whatever folder is in use, and the
// logo row's two buttons of the Settings panel.
//
// It shows nothing itself: a store's notice at start becomes the Jobs
// home's message. The store's own reads are bounded in time, so a folder
// that doesn't answer never hangs the start.
//
// Interface thread only.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/home_host/app.hpp"
#include "app/shop/settings_file.hpp"
#include "app/shop/shop_store.hpp"
#include "app/ui/core/frame_context.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"

namespace plyfold::app {
inline namespace home_host {

// At start, when folders.json names a shared folder. The last copies live
// in "shared-copy" beside folders.json.
void load_shop_files(App& app, const std::filesystem::path& shared_folder,
                     shop::ShopIo& io = shop::real_shop_io());

// The store's files (when there is a store) into the App, then on to the
// job screens. Logo bytes that don't decode as a picture leave no logo.
void apply_shop_files(App& app);

// The App's shop files on to the open job's screen, then the parked one:
// each gets its own copy of the store and this computer's settings path,
// the one shared logo, and last the shop's defaults, taken into its job.
void refresh_job_screens_from_shop(App& app);

// This computer's own shop values, never the shared folder's.
struct OwnShopValues {
  job::Settings settings;
  std::vector<job::Product> products;
  std::optional<std::string> quoting_program;
};

// This computer's own details, and its logo.png's bytes when it reads.
struct OwnShopDetails {
  shop::ShopDetails details;
  std::optional<std::string> logo_bytes;
};

// Read from this computer's files when their paths are known; else the
// App's copies while no shared folder is in use; else nothing.
OwnShopValues own_shop_values(const App& app);
OwnShopDetails own_shop_details(const App& app);

// The Settings panel's logo row: "Pick a picture..." always, "Remove
// logo" only with a logo set.
struct LogoRowClicks {
  bool pick = false;
  bool remove = false;
};
LogoRowClicks logo_row_buttons(ui::FrameContext& ctx, const ui::UiLook& look, bool logo_set);

}  // namespace home_host
}  // namespace plyfold::app
