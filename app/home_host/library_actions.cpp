/*
 * Joins the product library page to the App: each frame draws the page, then commits the field
 * that lost the focus, then carries out at most one action. The page's state is in
 * app.library_page, the shop's products are in app.products, and the job the page was opened from
 * waits in app.parked_job_screen. Putting a product on that job and closing the page both end in
 * refresh_open_job_from_shop, which moves the parked screen back into app.job_screen. Commits come
 * before actions because a commit may replace the product list that an action's index points into.
 */
#include "app/home_host/library_actions.hpp"

#include <utility>

#include "app/home_host/shop_files.hpp"
#include "app/library/library_form.hpp"
#include "app/library/library_picker.hpp"
#include "app/library/library_saving.hpp"
#include "app/shop/shop_saves.hpp"
#include "app/shop/starter_products.hpp"
#include "app/store/files/title_text.hpp"

namespace plyfold::app {
inline namespace home_host {

namespace {

using library::LibraryAction;
using library::LibraryActionKind;

// The actions that name one of the shop's own products by its index.
bool names_own_product(LibraryActionKind kind) {
  return kind == LibraryActionKind::AskDelete || kind == LibraryActionKind::Delete ||
         kind == LibraryActionKind::UseOnJob || kind == LibraryActionKind::UseOnPickedRooms;
}

// Needs a parked job, since the pointer is read unchecked; both callers return first when there is
// none. The product comes by value, so the job gets its own copy.
void use_on_parked_job(App& app, job::Product product, bool picked_rooms_only) {
  screen::JobScreen& js = *app.parked_job_screen;
  if (picked_rooms_only) {
    // The ids are taken out before the pick is emptied, since the call below still needs them.
    std::vector<std::string> ids = std::exchange(js.picked_rooms.ids, {});
    js.picked_rooms = {};
    library::use_product_on_picked_rooms(js, std::move(product), std::move(ids));
  } else {
    library::use_library_product(js, std::move(product));
  }
  // Has to come last: it moves the parked screen away, and app.parked_job_screen is null
  // afterwards.
  refresh_open_job_from_shop(app);
}

}  // namespace

// Made afresh for each use, so that the parked job's pointer (null when none is parked) and the
// thickness unit are the current ones.
library::LibraryShop library_shop(App& app) {
  return library::LibraryShop{app.products,
                              app.products_unreadable,
                              app.store,
                              app.products_path,
                              app.parked_job_screen.get(),
                              app.library_page,
                              shop::resolve_shop_settings(app.shop_settings).thickness_unit,
                              app.desk_id};
}

bool refresh_open_job_from_shop(App& app) {
  if (!app.parked_job_screen) return false;
  // Runs while the job is still parked; the move below empties app.parked_job_screen, so a second
  // call returns false.
  refresh_job_screens_from_shop(app);
  app.job_screen = std::move(app.parked_job_screen);
  screen::JobScreen& js = *app.job_screen;
  // What was asked of the library when the job was parked is answered.
  js.library_search.clear();
  js.product_window.reset();
  js.picked_rooms = {};
  js.library_picker = screen::LibraryPicker::closed;
  js.text_size = app.text_size;
  js.ribbon_folded = app.ribbon;
  js.sent_window_title.clear();
  app.screen = Screen::Job;
  // library_page_frame compares its title with this one, so an empty text makes the page send its
  // title again when it is next shown.
  app.window_title.clear();
  return true;
}

void close_library_page(App& app) {
  // Pending text is committed while the job is still parked and before the screens change, so that
  // the job comes back to products that include it.
  library::commit_pending_library_fields(library_shop(app));
  if (refresh_open_job_from_shop(app)) return;
  close_job_screen(app);
}

void duplicate_library_product(App& app, std::size_t index, bool picked_rooms_only) {
  library::commit_pending_library_fields(library_shop(app));
  // The index is checked after the commit, against the list as it now stands: with three products
  // 2 passes and 3 does nothing.
  if (index >= app.products.size() || !app.parked_job_screen) return;
  use_on_parked_job(app, app.products[index], picked_rooms_only);
}

void copy_starter_product(App& app, std::size_t index, bool picked_rooms_only) {
  // This list belongs to the call, so the chosen starter can be moved out of it, where a shop
  // product has to be copied.
  std::vector<job::Product> starters = shop::starter_products();
  if (index >= starters.size() || !app.parked_job_screen) return;
  use_on_parked_job(app, std::move(starters[index]), picked_rooms_only);
}

void apply_library_action(App& app, const LibraryAction& action) {
  const library::LibraryShop shop = library_shop(app);
  // There is no default: a kind without a case does nothing.
  switch (action.kind) {
    case LibraryActionKind::Close:
      close_library_page(app);
      return;
    case LibraryActionKind::ShowTab:
      // False and 0 name no own product; OpenOwn passes true with its index.
      library::open_library_form(shop, false, 0);
      app.library_page.tab = action.tab;
      return;
    case LibraryActionKind::Add:
      library::add_library_product(shop);
      return;
    case LibraryActionKind::OpenOwn:
      library::open_library_form(shop, true, action.index);
      return;
    case LibraryActionKind::SetMatch:
      library::set_library_match(shop, action.match);
      return;
    case LibraryActionKind::Duplicate:
      library::duplicate_open_product(shop);
      return;
    case LibraryActionKind::AskDelete:
      // Only notes which product is asked about. The removal takes a second action, Delete, and
      // KeepIt drops the question.
      app.library_page.delete_asked = action.index;
      return;
    case LibraryActionKind::Delete:
      library::delete_library_product(shop, action.index);
      return;
    case LibraryActionKind::KeepIt:
      app.library_page.delete_asked.reset();
      return;
    case LibraryActionKind::UseOnJob:
    case LibraryActionKind::UseOnPickedRooms:
      duplicate_library_product(app, action.index,
                                action.kind == LibraryActionKind::UseOnPickedRooms);
      return;
    case LibraryActionKind::OpenStarter:
      library::open_library_form(shop, false, 0);
      app.library_page.open_starter = action.index;
      return;
    case LibraryActionKind::UseStarterOnJob:
    case LibraryActionKind::UseStarterOnPickedRooms:
      copy_starter_product(app, action.index,
                           action.kind == LibraryActionKind::UseStarterOnPickedRooms);
      return;
    case LibraryActionKind::CopyStarter:
      library::copy_starter_to_products(shop, action.index);
      return;
  }
}

void finish_library_frame(App& app, std::optional<LibraryAction> action) {
  LibraryPage& page = app.library_page;
  const std::uint8_t commit = std::exchange(page.commit_field, library::no_library_field);
  std::optional<job::Product> before;
  bool was_open = false;
  // The product is copied, and whether it is open noted, before the commit below can change
  // either. An index past the end leaves `before` empty, and the action goes on with its index as
  // it came.
  if (action && names_own_product(action->kind) && action->index < app.products.size()) {
    before = app.products[action->index];
    was_open = page.open_product == action->index;
  }
  if (const auto field = library::library_field_of(commit))
    library::commit_library_field(library_shop(app), *field);
  // Tested after the commit, so a field that lost the focus is committed even in a frame without
  // an action.
  if (!action) return;
  if (before) {
    const auto found = library::find_action_product(app.products, *before, action->index, was_open,
                                                    page.open_product);
    // A product that isn't found again drops the action, which could otherwise delete or use
    // whichever product now has that index. If the one at 2 is found at 3, the action goes on with
    // 3.
    if (!found) return;
    action->index = *found;
  }
  apply_library_action(app, *action);
}

void library_page_frame(App& app, ui::FrameContext& ctx, library::LibraryFormBody form_body) {
  // The window's title, sent only when it changes.
  const std::string title = store::product_title_text() + " Products";
  if (app.window_title != title) {
    ctx.out.title = title;
    app.window_title = title;
  }
  if (ctx.close_requested) library::commit_pending_library_fields(library_shop(app));
  library::refill_library_form(app.library_page, app.products);
  const ui::ThemeColors& colors =
      app.theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  const library::RowLook rl{app.look, app.theme, colors};
  library::LibraryActionSlot slot;
  library::library_page_windows(ctx, rl, library_shop(app), ctx.screen,
                                form_body ? form_body : library::library_form_body, slot);
  // The action waits until the windows are drawn, because it may move away the parked job or
  // change the products they were drawn from.
  finish_library_frame(app, slot.get());
}

}  // namespace home_host
}  // namespace plyfold::app
