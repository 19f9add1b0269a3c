#pragma once
// The shop's files of a shared folder taken into the App: the store opened
// on the folder (or on its last copies when the folder can't be reached),
// its settings, products, details, quoting program and logo made the App's
// working copies, and those handed on to the job screens. Without a store
// the App keeps this computer's files as it read them.
//
// It shows nothing itself: a store's notice at start becomes the Jobs
// home's message. The store's own reads are bounded in time, so a folder
// that doesn't answer never hangs the start.
//
// Interface thread only.
#include <filesystem>

#include "app/app.hpp"
#include "app/shop/shop_store.hpp"

namespace plyfold::app {

// At start, when folders.json names a shared folder. The last copies live
// in "shared-copy" beside folders.json.
void load_shop_files(App& app, const std::filesystem::path& shared_folder,
                     shop::ShopIo& io = shop::real_shop_io());

// The store's files (when there is a store) into the App, then on to the
// job screens.
void apply_shop_files(App& app);

// The App's shop files on to the open job's screen, then the parked one.
// The shop's settings are not handed on here: a job screen takes new shop
// defaults only through its own step that applies them to the open job.
void refresh_job_screens_from_shop(App& app);

}  // namespace plyfold::app
