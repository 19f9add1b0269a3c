/*
 * Runs the window where a job picks a product from the library, and applies the pick to the job.
 * Each frame library_picker_window gathers the inputs, draws the picker, and acts on its report
 * after the dialog has ended. A pick goes to use_library_product, which decides between all rooms,
 * the picked rooms and a single product of the job, or straight to use_product_on_picked_rooms.
 * These work on the shared JobScreen: they edit the plan, point the product editor at the result,
 * close the picker and leave a message. Closing clears the picked rooms and the product window, so
 * whatever is needed from them must be read before that.
 */
#include "app/library/library_picker.hpp"

#include <imgui.h>

#include <algorithm>
#include <utility>

#include "app/library/library_use_words.hpp"
#include "app/library/library_windows.hpp"
#include "app/library/product_commit.hpp"
#include "app/library/product_editor.hpp"
#include "app/library/product_picker.hpp"
#include "app/library/product_rows.hpp"
#include "app/library/reach_words.hpp"
#include "app/shop/product_list.hpp"
#include "app/ui/widgets/dialogs.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/room_product.hpp"
#include "job/products/job_products.hpp"
#include "plan/edit/facts/product_edits.hpp"
#include "plan/rebuild/room_counts.hpp"

namespace plyfold::app::library {

namespace {

using job::ProductKind;
using screen::LibraryPicker;

// Every value but hard_surface gives carpet, closed included; library_picker_window returns before
// asking for a closed picker.
ProductKind picker_kind(LibraryPicker picker) {
  return picker == LibraryPicker::hard_surface ? ProductKind::boxed : ProductKind::roll;
}

// Returns a copy, empty without an editor or a layout. It doesn't follow later edits, so code that
// needs the result of an edit calls it again.
std::vector<job::Product> job_products(const screen::JobScreen& js) {
  if (!js.editor || !js.editor->job.layout) return {};
  return js.editor->job.layout->products;
}

void close_picker(screen::JobScreen& js) {
  js.library_picker = LibraryPicker::closed;
  plan::walls::clear_picked_rooms(js.picked_rooms);
  js.product_window.reset();
}

std::string label_for(const job::Product& product) {
  return shop::product_display_name(product) + " from the library";
}

std::string used_message(const job::Product& product, plan::RoomsAndFlights counts) {
  return shop::product_display_name(product) + " from the library." + rooms_changed_suffix(counts) +
         " The job keeps its own copy.";
}

// The shown product clamped to the list, a fresh carpet with no products.
std::pair<std::size_t, job::Product> shown_clamped(const screen::JobScreen& js) {
  const std::vector<job::Product> list = job_products(js);
  // Reads the editor without a test, so the caller must have checked that there is one.
  if (list.empty()) return {0, job::products::new_carpet_product(js.editor->job.layout)};
  // The product window's index goes before the editor's. With no window, shown_index 5 and three
  // products, this gives 2. The empty list has returned above, so size() - 1 can't wrap round.
  const std::size_t i =
      std::min(js.product_window.value_or(js.product_editor.shown_index), list.size() - 1);
  return {i, list[i]};
}

}  // namespace

// Says which rooms a pick would reach. The cases are tried in order: picked rooms alone, picked
// rooms with a choice of all rooms, a pick for all rooms, and last the rooms of the product to be
// filled. The line is left out when none applies or no room would be reached.
std::optional<std::string> picker_subtitle(const screen::JobScreen& js, ProductKind kind) {
  if (!js.editor) return std::nullopt;
  const bool picked = !js.picked_rooms.ids.empty();
  const plan::RoomFlightCount counted = counted_rooms_for_kind(js, kind);
  const plan::RoomsAndFlights pair{counted.rooms, counted.flights};
  const bool by_pick = all_rooms_for_picked_rooms(js);
  if (picked && !by_pick)
    return "For " + picked_rooms_text(*js.editor, js.picked_rooms.ids) + " only";
  if (by_pick) return library_pick_prompt_text(pair, counted.carpet_off);
  if (!picked && pick_covers_all_rooms_case(js, kind))
    return library_pick_for_text(pair, counted.carpet_off);
  const FillTarget target = pick_fill_target(js, kind);
  const std::vector<job::Product> list = job_products(js);
  // Goes on without a product to fill in one case: a carpet picked for a job that has no products
  // yet, which is then called "Carpet".
  if (!target.fills && !(list.empty() && kind == ProductKind::roll)) return std::nullopt;
  const plan::RoomsAndFlights on = fill_target_room_counts(js, kind);
  if (on.rooms + on.flights == 0) return std::nullopt;
  std::string name = "Carpet";
  if (!list.empty())
    name = job::products::job_product_name(
        list, target.fills ? std::min(target.index, list.size() - 1) : 0);
  const std::string rooms = plan::rooms_flights_list_text(on.rooms, on.flights);
  // One room or one flight in all reads "For the"; two rooms and a flight make three, so "For
  // all".
  return (on.rooms + on.flights == 1 ? "For the " : "For all ") + rooms + " on " + name;
}

// Warns that the pick will be added beside the product in the open window, when that product is of
// the other kind. With the same kind there is no note.
std::optional<std::string> picker_joins_note(const screen::JobScreen& js, ProductKind kind) {
  // With the product window open only the short form's rooms without a
  // product make the pick one for every room.
  if (!js.product_window || !js.editor || pick_covers_all_rooms_case(js, kind)) return std::nullopt;
  std::vector<job::Product> list = job_products(js);
  std::size_t at = *js.product_window;
  // An index past the list stands for a fresh carpet. It becomes a list of one, so the name lookup
  // below has an entry at 0.
  if (at >= list.size()) {
    list = {job::products::new_carpet_product(js.editor->job.layout)};
    at = 0;
  }
  if (library_kind_of(list[at]) == kind) return std::nullopt;
  return std::string(kind == ProductKind::boxed ? "A hard surface" : "A carpet") +
         " picked here joins the job beside the others; it doesn't take " +
         job::products::job_product_name(list, at) + "'s place.";
}

void use_product_on_picked_rooms(screen::JobScreen& js, job::Product product,
                                 std::vector<std::string> ids) {
  if (!js.editor) {
    close_picker(js);
    return;
  }
  const std::string list_name = shop::product_display_name(product);
  const auto& layout = js.editor->job.layout;
  // True when a room outside ids still counts as having a product. With rooms A, B and C and ids A
  // and B, it is false if C is marked as having no product and true otherwise. Empty ids make it
  // true from the start.
  bool others_keep = ids.empty();
  for (const plan::PlanItem& item : plan::plan_room_list(*js.editor)) {
    if (std::ranges::find(ids, item.id) != ids.end()) continue;
    if (layout && job::room_says_no_product(layout->rooms, item.id)) continue;
    others_keep = true;
  }
  std::size_t index = 0;
  plan::edit::use_library_product_in_rooms(*js.editor, list_name + " from the library", product,
                                           ids, others_keep, index);
  // The message uses the name the product has in the job after the edit, so the list is fetched
  // again. The library's name stays if the index isn't in the list.
  std::string name = list_name;
  const std::vector<job::Product> list = job_products(js);
  if (index < list.size()) {
    const auto own = job::nonblank_text(list[index].name);
    name = own ? std::string(*own) : shop::product_display_name(list[index]);
  }
  js.product_editor.shown_index = index;
  reset_product_texts(js.product_editor);
  close_picker(js);
  js.message_text = picked_rooms_text(*js.editor, ids) + (ids.size() == 1 ? " is" : " are") +
                    " now on " + name + ". No other room changed.";
}

// Applies a pick where the picker didn't settle the rooms itself. The order of the tests matters:
// a name clash stops everything before the plan is edited, and a pick that covers all rooms goes
// before picked rooms.
void use_library_product(screen::JobScreen& js, job::Product product) {
  if (!js.editor) {
    close_picker(js);
    return;
  }
  const ProductKind kind = library_kind_of(product);
  if (pick_name_clashes(js, product)) {
    close_picker(js);
    js.message_text = "Not used: another product on this job already has the name \"" +
                      std::string(job::nonblank_text(product.name).value_or("")) + "\".";
    return;
  }
  if (pick_covers_all_rooms_case(js, kind)) {
    // Counted before the edit, so the message tells of the rooms the pick was about to change.
    const plan::RoomFlightCount counted = counted_rooms_for_kind(js, kind);
    plan::edit::adopt_library_product(*js.editor, label_for(product), product);
    js.product_editor.shown_index = 0;
    reset_product_texts(js.product_editor);
    close_picker(js);
    js.message_text = used_message(product, {counted.rooms, counted.flights});
    return;
  }
  if (!js.picked_rooms.ids.empty()) {
    // The ids are moved out before clear_picked_rooms, which would otherwise leave nothing to pass
    // on.
    std::vector<std::string> ids = std::exchange(js.picked_rooms.ids, {});
    plan::walls::clear_picked_rooms(js.picked_rooms);
    use_product_on_picked_rooms(js, std::move(product), std::move(ids));
    return;
  }
  // The target, the counts and t are all read before product_window is reset and the plan is
  // edited, since they depend on that state.
  const FillTarget target = pick_fill_target(js, kind);
  const plan::RoomsAndFlights counts = fill_target_room_counts(js, kind);
  const bool window_open = js.product_window.has_value();
  const std::size_t t = js.product_window.value_or(js.product_editor.shown_index);
  js.product_window.reset();
  const std::vector<job::Product> list = job_products(js);
  // False when t is past the list, and then no old name is passed and no product is replaced by
  // index.
  const bool exists = t < list.size();
  std::optional<std::string> old_name;
  if (exists) {
    if (const auto n = job::nonblank_text(list[t].name)) old_name = std::string(*n);
  }
  const std::string label = label_for(product);
  std::size_t index = 0;
  // A hard surface is given t to replace only when target.fills; otherwise it goes in without an
  // index.
  if (kind == ProductKind::boxed) {
    plan::edit::replace_hard_surface_from_library(*js.editor, label, product,
                                                  target.fills ? std::optional(t) : std::nullopt,
                                                  old_name, index);
  } else if (window_open && exists && job::is_hard_surface(list[t])) {
    // A carpet picked while the window shows a hard surface is added and doesn't take that
    // product's place.
    plan::edit::add_library_carpet(*js.editor, label, product, index);
  } else if (exists && !job::is_hard_surface(list[t])) {
    plan::edit::replace_carpet_from_library(*js.editor, label, product, t, old_name, index);
  } else {
    // Reached when there is no product at t, or when it is a hard surface and no product window
    // was open. Neither an index nor an old name is given.
    plan::edit::replace_carpet_from_library(*js.editor, label, product, std::nullopt, std::nullopt,
                                            index);
  }
  js.product_editor.shown_index = index;
  reset_product_texts(js.product_editor);
  close_picker(js);
  js.message_text = used_message(product, counts);
}

// Draws the picker for one frame and carries out at most one of the things it reports. With the
// picker closed it just drops the product window.
void library_picker_window(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                           const ui::Theme& theme, ui::ThemeKind theme_kind,
                           commands::CommandHost& host) {
  if (js.library_picker == LibraryPicker::closed) {
    js.product_window.reset();
    return;
  }
  const ProductKind kind = picker_kind(js.library_picker);
  const bool picked = !js.picked_rooms.ids.empty();

  // Typing by hand is offered when no rooms are picked and the shown product is of the picker's
  // kind. edit_index keeps that product for the jump after the picker has closed.
  bool edit_offer = false;
  std::size_t edit_index = 0;
  if (js.editor && !picked) {
    const auto [at, shown] = shown_clamped(js);
    edit_offer = library_kind_of(shown) == kind;
    edit_index = at;
  }

  PickerInputs in;
  in.kind = kind;
  in.rooms_line = picker_subtitle(js, kind);
  in.joins_line = picker_joins_note(js, kind);
  in.offer_hand_typing = edit_offer;
  // The choice between the picked rooms and all rooms is offered only when rooms are picked and
  // the pick could reach them all.
  if (picked && all_rooms_for_picked_rooms(js)) {
    in.choice.present = true;
    in.choice.box = picked_rooms_only_texts(js, kind, true);
  }
  // Holds js by reference, which works because the inputs don't outlive this call.
  in.clashes = [&js](const job::Product& p) { return pick_name_clashes(js, p); };

  const ui::ThemeColors& colors = theme.colors(theme_kind);
  const RowLook rl{look, theme, colors};
  const ui::DialogFrame frame = ui::dialog_frame(colors);
  // The margin is added on both sides, so the content keeps the full picker_width.
  const ui::ModalDialog modal =
      ui::modal_window(ctx, colors, "library picker", picker_width + 2 * frame.margin);
  PickerReport report;
  product_picker(
      ctx, rl,
      PickerSearch{js.library_search, js.focus_library_search, js.products, js.products_unreadable},
      in, report);
  ui::end_modal_dialog();

  const bool chosen = report.picked || report.picked_for_rooms;
  // A close request from the dialog itself is ignored in a frame that also picked a product. The
  // branches below try the pick before the close as well.
  const bool close = report.close_asked || (modal.close_asked && !chosen);
  // The first branch that applies wins, in this order: tab change, pick for the picked rooms,
  // pick, typing by hand, opening the library, closing. A tab change keeps the picker open and
  // puts the focus back in the search.
  if (report.tab_asked) {
    js.library_picker = *report.tab_asked == ProductKind::boxed ? LibraryPicker::hard_surface
                                                                : LibraryPicker::carpet;
    js.focus_library_search = true;
  } else if (report.picked_for_rooms) {
    std::vector<std::string> ids = std::exchange(js.picked_rooms.ids, {});
    plan::walls::clear_picked_rooms(js.picked_rooms);
    use_product_on_picked_rooms(js, std::move(*report.picked_for_rooms), std::move(ids));
  } else if (report.picked) {
    use_library_product(js, std::move(*report.picked));
  } else if (report.hand_typing_asked && edit_offer) {
    close_picker(js);
    go_to_job_product(js, host, edit_index);
  } else if (!report.library_asked) {
    if (close) close_picker(js);
  } else {
    // Asks for the full library on the tab of the same kind, 1 for hard surface and 0 for carpet.
    // The picker isn't closed here.
    js.requests.library_request = true;
    js.requests.library_tab = kind == ProductKind::boxed ? 1 : 0;
  }
  if (js.library_picker == LibraryPicker::closed) js.product_window.reset();
  // The dialog has already been drawn from the old state, so another frame is needed to show the
  // change.
  if (chosen || report.tab_asked || close) ctx.request_repaint();
}

}  // namespace plyfold::app::library
