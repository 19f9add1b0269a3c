#pragma once
// The product library page's requests carried out for the App: the frame's
// step after the page is drawn (the field that lost the focus committed
// first, then the one action), leaving the page for the parked job or the
// Jobs screen, and putting a shop or starter product on the parked job.
//
// The page's own list changes are in app/library/library_saving.hpp; what
// here changes screens lives beside open_product_library.
//
// Interface thread only.
#include <cstddef>
#include <optional>

#include "app/home_host/app.hpp"
#include "app/library/library_page.hpp"
#include "app/library/library_windows.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app {
inline namespace home_host {

// The App's fields the page works on.
library::LibraryShop library_shop(App& app);

// The job parked behind the product library shown again, with the App's
// products, unreadable flag, store copies, text size and ribbon as they are
// now, its product window closed and its pick emptied; false when no job
// was parked.
bool refresh_open_job_from_shop(App& app);

// Commits every pending field, then back to the parked job, or to the
// Jobs screen with the jobs folder read again.
void close_library_page(App& app);

// A copy of the shop's product (or the starter) put on the parked job, on
// every room it goes to or only the picked rooms, then back to that job.
// Nothing with no parked job or an index past the end.
void duplicate_library_product(App& app, std::size_t index, bool picked_rooms_only);
void copy_starter_product(App& app, std::size_t index, bool picked_rooms_only);

// Carries out one action.
void apply_library_action(App& app, const library::LibraryAction& action);

// After the page is drawn: the field named by commit_field committed (the
// slot cleared first), then the action, its product found again when that
// commit's save replaced the list.
void finish_library_frame(App& app, std::optional<library::LibraryAction> action);

// One frame of the page while it shows: the form refilled from the open
// product, the areas drawn, then finish_library_frame. A close of the
// window asked this frame commits every pending field first.
void library_page_frame(App& app, ui::FrameContext& ctx,
                        library::LibraryFormBody form_body = nullptr);

}  // namespace home_host
}  // namespace plyfold::app
