#pragma once
// The product editor's "Save to library": the job product shown, copied
// into the shop's own product list (products.json on this computer or in
// the shared folder) so that other jobs can pick it. The library goes by
// kind and name: a product of the same kind whose trimmed name is the
// same is replaced, anything else is added. A product named like one of
// the built-in starters goes in under a name of its own ("Starter carpet
// 12' A" as "Carpet 12' A"), the job's product keeping its name.
//
// A library file that didn't open is never written from here, and a failed
// local write leaves the library as it was. With the shared folder's store
// the job screen's library copy follows the store after every save, taken
// or refused, and requests.library_changed and requests.store_changed hand
// both to the App. With neither a store nor a products.json path the
// change is kept for this run only.
//
// Interface thread only; a save into the shared folder may wait for the
// store's own bounded retries.
#include <optional>
#include <string>
#include <string_view>

#include "app/screen/session/job_screen.hpp"
#include "app/shop/shop_saves.hpp"

namespace plyfold::app::library {

inline constexpr std::string_view unnamed_save_text =
    "Name the product first: the library goes by name.";

// "<name> saved to the library." or "<name> updated in the library.", the
// store's sentence after one blank when it gave one.
std::string library_save_message(std::string_view name, bool replaced,
                                 const std::optional<std::string>& store_note);

// Saves the product at the editor's shown index (see the header comment);
// the outcome goes to the message strip, a refusal to a toast. `how` is
// how a save reaches the shared folder.
void save_to_library(screen::JobScreen& js, const shop::SharedSave& how = {});

}  // namespace plyfold::app::library
