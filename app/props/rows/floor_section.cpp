/*
 * Works out what the picked rooms are floored with, shows it as a product row with a list, a plank
 * direction row, notes and a pattern row, and turns a click into an answer for the caller. Each
 * part runs in the same order: a view is computed from the layout without drawing, the widgets are
 * drawn from that view, and a click function reads the chosen index against the same view. The
 * list's entries and their meanings are two parallel vectors, so an index into one has to fit the
 * other. The layout is only read; changes leave as a floor action or a carpet switch.
 */
#include "app/props/rows/floor_section.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>

#include "app/ui/core/contrast.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/controls.hpp"
#include "job/derived/product_words.hpp"
#include "job/derived/room_product.hpp"
#include "job/products/job_products.hpp"

namespace plyfold::app::props {
inline namespace rows {
namespace {

using Meaning = FloorEntryMeaning;

// The reason shown on the "No carpet" entry while it is disabled.
constexpr std::string_view carpet_off_for_job =
    "Carpet is off for the whole job. Turn it on in the job's panel first.";

// Hard here means sold boxed; every other kind is treated as carpet.
bool is_hard(const job::Product& p) { return p.kind == job::ProductKind::boxed; }

ui::Color palette_colour(const ui::ThemeColors& colors, std::size_t k) {
  // Products beyond the end of the palette share the plain room fill.
  return k < colors.palette.size() ? colors.palette[k] : colors.room_fill;
}

// The product's swatch: the hard surface's fill for the first hard
// surface, else its palette colour; none past the list.
std::optional<ui::Color> product_swatch(const ui::ThemeColors& colors,
                                        const std::vector<job::Product>& products,
                                        std::optional<std::size_t> first_hard, std::size_t k) {
  // For carpet, boxed, boxed: index 0 takes palette colour 0, index 1 the hard fill, index 2 its
  // own product fill, and index 3 has no swatch.
  if (k >= products.size()) return std::nullopt;
  if (!is_hard(products[k])) return palette_colour(colors, k);
  return first_hard == k ? colors.room_fill_hard : ui::product_room_fill(colors, k);
}

plan::RoomsAndFlights counts_at(std::span<const plan::RoomsAndFlights> counts, std::size_t k) {
  // The counts may be shorter than the product list; a product without one gets an empty record.
  return k < counts.size() ? counts[k] : plan::RoomsAndFlights{};
}

std::string pick_another_label(std::uint64_t rooms, std::uint64_t flights) {
  const std::string start = "A different product for ";
  // Nothing counted at all also reads "this room...". 3 rooms read "these 3 rooms...", 2 flights
  // "these 2 flights...", and only a mix of both reaches the last line.
  if (flights == 0 && rooms <= 1) return start + "this room...";
  if (flights == 0) return start + "these " + std::to_string(rooms) + " rooms...";
  if (rooms == 0 && flights == 1) return start + "this flight...";
  if (rooms == 0) return start + "these " + std::to_string(flights) + " flights...";
  return start + "the " + plan::rooms_and_flights_text(rooms, flights) + "...";
}

std::vector<std::string> ids_of(std::span<const std::string> picked) {
  // A copy, because the span only borrows the ids while the action is handed on to the caller.
  return {picked.begin(), picked.end()};
}

// A wrapping label in `small` and `muted`, drawn as typed.
void muted_note(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                const ui::ThemeColors& colors, ui::UiId id, std::string_view text) {
  ui::wrapped_text(ctx, look, theme, ui::StyleName::small, colors.muted, text, id);
}

}  // namespace

// Settles the facts first, then the entries, the row's value and the notes, each step reading the
// facts before it. The step for a job without products may empty the list again, so the entries
// are final only after it.
FloorView floor_view(const ui::ThemeColors& colors, const std::optional<job::Layout>& layout,
                     std::span<const std::string> picked, const plan::PickedRoomsSummary& summary,
                     const RoomCarpetState& state, std::span<const plan::RoomsAndFlights> counts) {
  FloorView view;
  if (picked.empty()) return view;
  view.shown = true;
  // Static, so the reference below has an empty list to refer to when there is no layout.
  static const std::vector<job::Product> none;
  const std::vector<job::Product>& products = layout ? layout->products : none;
  const bool one = picked.size() == 1;

  // The facts.
  std::vector<bool> left(picked.size(), false);
  for (std::size_t i = 0; i < picked.size(); ++i) {
    // Kept per pick, in the order of `picked`, so an index here also finds the name and flight
    // flag in the summary.
    left[i] = layout && job::room_left_without_product(*layout, picked[i]);
  }
  const std::size_t left_count = static_cast<std::size_t>(std::ranges::count(left, true));
  view.some_left = left_count > 0;
  view.no_products = products.empty();
  std::optional<std::size_t> common;
  bool same = layout.has_value();
  for (const std::string& id : picked) {
    const std::optional<std::size_t> k =
        layout ? job::room_product_index(*layout, id) : std::nullopt;
    // The first pick without a product, or with another one than those before it, ends the search.
    // Indexes 1, 1, 1 give a common product 1; 1, 2 give none.
    if (!k || (common && *common != *k)) {
      same = false;
      break;
    }
    common = k;
  }
  view.same = same && common.has_value();
  // 0 is also what stands here when the picks differ, so `common` means something only together
  // with `same`.
  view.common = view.same ? *common : 0;
  // Checked against the list before it is used as an index, since the stored product could lie
  // past its end.
  const bool common_inside = view.same && view.common < products.size();
  view.common_hard = common_inside && is_hard(products[view.common]);
  std::optional<std::size_t> first_hard;
  for (std::size_t k = 0; k < products.size() && !first_hard; ++k) {
    if (is_hard(products[k])) first_hard = k;
  }
  // Carpet can be switched off only for a single item that has a product and for which the switch
  // applies (job_carpet 0 or 1).
  const bool blocked = !one || view.some_left || state.job_carpet > 1;
  // Needs the job's carpet to be on. With it off for the whole job the room is not shown as left
  // off by itself, and the entry below is disabled with a reason instead.
  view.room_off = !blocked && state.job_carpet == 1 && !state.carpet_not_off;
  const std::string suffix = one ? " (only this one changes)" : " (only the picked rooms change)";

  // The entries.
  const auto add = [&](FloorEntry entry, Meaning meaning) {
    // Pushed together, which keeps the two vectors the same length and in the same order;
    // floor_click depends on that.
    view.entries.push_back(std::move(entry));
    view.meanings.push_back(meaning);
  };
  // With no products in the job there is still one carpet entry, meaning product 0. It outlives
  // the clearing further down only when a picked room has its carpet off.
  if (products.empty() && !view.some_left) {
    const plan::RoomsAndFlights n = counts_at(counts, 0);
    add({"Carpet", "Floor this with that carpet" + suffix,
         plan::rooms_flights_list_text(n.rooms, n.flights), palette_colour(colors, 0), std::nullopt,
         !view.room_off, false},
        {Meaning::Kind::product, 0, false});
  }
  for (std::size_t k = 0; k < products.size(); ++k) {
    const plan::RoomsAndFlights n = counts_at(counts, k);
    const std::string tip = is_hard(products[k])
                                ? "Floor this with that hard floor (sold by the carton, no seams)"
                                : "Floor this with that carpet";
    // When the room's carpet is off its product is not marked as chosen; the "No carpet" entry is
    // marked in its place.
    add({job::products::job_product_name(products, k), tip + suffix,
         plan::rooms_flights_list_text(n.rooms, n.flights),
         product_swatch(colors, products, first_hard, k), std::nullopt,
         view.same && k == view.common && !view.room_off, false},
        {Meaning::Kind::product, k, false});
  }
  // Rooms without a product are also offered the kinds the job does not have yet. A job with only
  // carpet adds "Hard surface", one with both adds nothing, and an empty one adds both.
  if (view.some_left) {
    const bool has_roll = std::ranges::any_of(products, [](const auto& p) { return !is_hard(p); });
    if (!has_roll) {
      add({"Carpet", "Floor this with carpet: a 12'0 roll until you set the product", std::nullopt,
           palette_colour(colors, 0), std::nullopt, false, false},
          {Meaning::Kind::new_product, 0, false});
    }
    if (!first_hard) {
      add({"Hard surface",
           "Floor this with hard surface: a 7 1/2\" x 48\" plank, 22.5 SF and 9 pieces a carton, "
           "until you set the product",
           std::nullopt, colors.room_fill_hard, std::nullopt, false, false},
          {Meaning::Kind::new_product, 0, true});
    }
  }
  // The last value is worked out before this entry is pushed, so it tells whether other entries
  // come before it.
  add({pick_another_label(summary.rooms, summary.flights),
       one ? "Pick another product from your products or the Starter ones: only this one goes on it"
           : "Pick another product from your products or the Starter ones: only these rooms go "
             "on it",
       std::nullopt, std::nullopt, std::nullopt, false, !view.entries.empty()},
      {Meaning::Kind::pick_another, 0, false});
  const std::string no_carpet = "No carpet in this " + state.noun;
  if (!blocked) {
    add({no_carpet, no_carpet + ": left off the roll. Its SF still counts.", std::nullopt,
         std::nullopt,
         state.job_carpet == 0 ? std::optional<std::string>(carpet_off_for_job) : std::nullopt,
         view.room_off, true},
        {Meaning::Kind::no_carpet, 0, false});
  }

  // The value.
  ProductRow& row = view.row;
  row.label = "Product";
  const std::string both = plan::rooms_and_flights_text(summary.rooms, summary.flights);
  const std::optional<ui::Color> first_colour = palette_colour(colors, 0);
  const auto name_of = [&](std::size_t i) {
    // Names may be missing or empty; the sentence still needs a subject.
    return i < summary.names.size() && !summary.names[i].empty() ? summary.names[i]
                                                                 : std::string("A room");
  };
  // The first case that fits wins, so the order matters. A room with its carpet off says so even
  // though it has a product, and the cases after a single pick without a product can speak of
  // several rooms.
  if (view.room_off) {
    row.value = no_carpet;
  } else if (one && view.some_left) {
    row.value = "No product yet";
    row.muted = true;
  } else if (view.same) {
    const std::string name = job::products::job_product_name(products, view.common);
    row.value = one ? name : both + ": " + name;
    row.swatch = product_swatch(colors, products, first_hard, view.common);
  } else if (products.empty() && !view.some_left) {
    row.value = one ? "Carpet" : both + ": Carpet";
    row.swatch = first_colour;
  } else if (left_count == picked.size()) {
    row.value = both + ": No product yet";
    row.muted = true;
  } else if (left_count == 0) {
    row.value = both + " on different products";
    row.muted = true;
  } else if (left_count == 1) {
    // Exactly one flag is set here, so the search finds it.
    const std::size_t at = static_cast<std::size_t>(std::ranges::find(left, true) - left.begin());
    row.value = name_of(at) + " has no product yet";
    row.muted = true;
  } else {
    std::uint64_t flights = 0;
    for (std::size_t i = 0; i < picked.size(); ++i) {
      // A pick without a flight flag counts as a room. With 3 left and 1 of them a flight, the
      // text is made from 2 rooms and 1 flight.
      if (left[i] && i < summary.flight_flags.size() && summary.flight_flags[i]) ++flights;
    }
    row.value =
        plan::rooms_and_flights_text(left_count - flights, flights) + " have no product yet";
    row.muted = true;
  }
  row.open_list = view.some_left;
  row.tip = one ? "What this is floored with. Click to put it on another product: only it changes"
                : "What these rooms are floored with. Click to put them on another product: only "
                  "they change";
  const bool some_carpet_off = layout && std::ranges::any_of(picked, [&](const std::string& id) {
                                 const job::RoomLayout* entry =
                                     job::find_room_layout(layout->rooms, id);
                                 // A room without an entry in the layout does not count as having
                                 // its carpet off.
                                 return entry && entry->carpet == false;
                               });
  // Without products there is nothing to list, so the row becomes one that only opens the library,
  // and entries and meanings are emptied together. A room with its carpet off keeps the list,
  // because choosing "Carpet" in it is how the carpet is turned on again.
  if (!layout || (products.empty() && !some_carpet_off)) {
    row.click_only = true;
    row.open_list = false;
    row.tip = "No product picked yet. Click to pick one from your products or the Starter ones";
    view.entries.clear();
    view.meanings.clear();
  }

  // Planks run, for one floating hard-surface room.
  const bool one_flight = summary.rooms == 0 && summary.flights == 1;
  if (view.common_hard && one && !one_flight && layout &&
      !job::room_nailed_install(*layout, picked.front())) {
    const job::RoomLayout* entry = job::find_room_layout(layout->rooms, picked.front());
    std::uint8_t lay = 2;
    // 0 is along x, 1 any other axis, 2 not set. The numbers are also the positions of the
    // segments in floor_properties and the option planks_run_click takes, so all three have to
    // change together.
    if (entry && entry->lay) lay = *entry->lay == job::Axis::x ? 0 : 1;
    view.planks_run = lay;
  }

  // The notes.
  if (view.common_hard) {
    // A single flight has its own wording because steps are counted there. The flag after the text
    // selects which of two label styles floor_properties draws.
    view.notes.push_back({one_flight
                              ? "Hard surface: counted as steps, not SF."
                              : "Hard surface: off the roll; its SF counts toward its boxes.",
                          false});
  }
  if (view.some_left) view.notes.push_back({"No product yet. Pick one above.", true});
  if (view.room_off) view.notes.push_back({"Left off the roll. Its SF still counts.", false});
  return view;
}

// Turns an index in the list, or no index for the row itself, into at most one answer. An empty
// answer means nothing is to change.
FloorAnswer floor_click(const FloorView& view, std::span<const std::string> picked,
                        std::optional<std::size_t> entry) {
  FloorAnswer answer;
  if (!view.shown || picked.empty()) return answer;
  if (!entry) {
    // A click on the row itself acts only when there is no list to choose from.
    if (view.row.click_only)
      answer.action = screen::floor_action::PickFromLibrary{false, ids_of(picked)};
    return answer;
  }
  // Also guards the use of `entries` further down, which has the same length.
  if (*entry >= view.meanings.size()) return answer;
  const Meaning& meaning = view.meanings[*entry];
  switch (meaning.kind) {
    case Meaning::Kind::product: {
      const bool on_it = view.same && meaning.product == view.common;
      // With the carpet off, choosing the room's own product means turning the carpet back on, not
      // setting the product again. Choosing a different product goes on to SetProduct.
      if (view.room_off && (on_it || view.no_products)) {
        // The first id is enough: room_off is set only for a single pick.
        answer.carpet = screen::RoomCarpetSwitch{picked.front(), true};
      } else if ((on_it && !view.some_left) || (view.no_products && !view.some_left)) {
        // Already floored with it: nothing changes.
      } else {
        answer.action = screen::floor_action::SetProduct{meaning.product, ids_of(picked)};
      }
      break;
    }
    case Meaning::Kind::new_product:
      answer.action = screen::floor_action::NewProduct{meaning.hard_surface, ids_of(picked)};
      break;
    case Meaning::Kind::pick_another:
      answer.action =
          screen::floor_action::PickFromLibrary{view.same && view.common_hard, ids_of(picked)};
      break;
    case Meaning::Kind::no_carpet:
      // Already off, or disabled by the job's setting, gives an empty answer.
      if (!view.room_off && !view.entries[*entry].disabled) {
        answer.carpet = screen::RoomCarpetSwitch{picked.front(), false};
      }
      break;
  }
  return answer;
}

FloorAnswer planks_run_click(const FloorView& view, std::span<const std::string> picked,
                             std::uint8_t option) {
  FloorAnswer answer;
  // Picking the direction already shown is no change. From 2 (not set), option 0 makes an action
  // and option 2 does not. Only the first id is sent, since the plank row exists only for one
  // room.
  if (!view.planks_run || picked.empty() || option > 2 || option == *view.planks_run) {
    return answer;
  }
  answer.action = screen::floor_action::PlankDirection{option, picked.front()};
  return answer;
}

FloorAnswer floor_properties(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                             const ui::ThemeColors& colors, ui::UiId area,
                             const std::optional<job::Layout>& layout,
                             std::span<const std::string> picked,
                             const plan::PickedRoomsSummary& summary, const RoomCarpetState& state,
                             std::span<const plan::RoomsAndFlights> counts) {
  const FloorView view = floor_view(colors, layout, picked, summary, state, counts);
  FloorAnswer answer;
  if (!view.shown) return answer;
  // The row's id goes with the first picked item, so an open list stays
  // with its own pick.
  const ui::UiId row = ui::id("product-row", picked.front(), picked.size());
  const ProductPick pick =
      room_product_pick(ctx, look, theme, colors, area, row, view.row, view.entries);
  if (pick.chosen) {
    // A row that only clicks has no entries, so the index is dropped and floor_click takes its
    // path for the row itself.
    answer =
        floor_click(view, picked, view.row.click_only ? std::nullopt : std::optional(pick.index));
  }
  if (view.planks_run) {
    const std::array<ui::SegmentItem, 3> items{
        ui::SegmentItem{"Across", {}, "Run the planks left to right on the plan", {}, true},
        ui::SegmentItem{"Up and down", {}, "Run the planks top to bottom on the plan", {}, true},
        ui::SegmentItem{
            "Not set", {}, "Leave the plank direction open: the plan shows a grid", {}, true}};
    const std::optional<std::size_t> chosen = ui::segmented_choice_row(
        ctx, look, theme, colors, area, ui::id("planks-run", picked.front()), "Planks run",
        std::nullopt, items, *view.planks_run);
    if (chosen) {
      const FloorAnswer planks = planks_run_click(view, picked, static_cast<std::uint8_t>(*chosen));
      // Overwrites only the action, and only when the direction changed, so a carpet switch from
      // the row above is kept.
      if (planks.action) answer.action = planks.action;
    }
  }
  for (std::size_t i = 0; i < view.notes.size(); ++i) {
    const FloorNote& note = view.notes[i];
    if (note.note_label) {
      ui::note_label(ctx, look, colors, theme.style(ui::StyleName::small).font, note.text);
    } else {
      // The index goes into the id so that two notes do not share one.
      muted_note(ctx, look, theme, colors, area.with("floor note").with(std::to_string(i)),
                 note.text);
    }
  }
  return answer;
}

// Decides whether the pattern row is shown, which option is marked and what the note under it
// says, from the rooms' own flags and from how many of them have no room to line up with.
PatternView pattern_view(const std::optional<job::Layout>& layout,
                         std::span<const report::PatternRoom> pattern_plan,
                         std::span<const std::string> picked) {
  PatternView view;
  if (!layout || picked.empty()) return view;
  std::size_t alone = 0;
  for (const std::string& id : picked) {
    const auto entry = std::ranges::find(pattern_plan, id, &report::PatternRoom::room);
    // One pick without an entry in the pattern plan hides the row for the whole selection.
    if (entry == pattern_plan.end()) return view;
    if (entry->unshared) ++alone;
  }
  view.shown = true;
  const bool first = job::room_pattern_flag(*layout, picked.front());
  // 0 is lined up with its group, 1 on its own, 2 a mix of both. 0 and 1 are the segments'
  // positions too, and all three index the sentences below.
  view.state = first ? 1 : 0;
  for (const std::string& id : picked) {
    if (job::room_pattern_flag(*layout, id) != first) view.state = 2;
  }
  // A mix marks neither segment.
  if (view.state < 2) view.selected = view.state;
  const std::size_t n = picked.size();
  view.lined_up_tip = alone == n ? "Line the pattern up with the rooms next door once they're on "
                                   "this carpet (uses more roll)"
                                 : "Line the pattern up across the doorways with the rooms next "
                                   "door (uses more roll)";
  std::string words;
  // Only the first pick's product is described, and a product without a pattern text adds no
  // words.
  if (const job::Product* product = job::room_product(*layout, picked.front())) {
    if (std::optional<std::string> pattern = job::pattern_text(*product)) words = *pattern + ". ";
  }
  const std::string by_state[3] = {
      "Lined up with its group: the pattern runs on across doorways (uses more roll). Every seam "
      "in the room matches.",
      "On its own: the pattern starts where the room uses the least carpet. Every seam in the room "
      "matches.",
      "Every seam in a room matches. Lined up with its group, the pattern runs on across doorways "
      "too."};
  std::string note;
  // Chosen by how many picks have nothing to line up with. Of 3 picks, 0 such rooms give the plain
  // sentence, 3 the one for all of them, and 1 or 2 the plain sentence with an addition.
  if (alone == 0) {
    note = by_state[view.state];
  } else if (alone == 1 && n == 1) {
    note =
        "No other room on this carpet to line up with: it starts its pattern where it uses the "
        "least carpet. Every seam in the room matches.";
  } else if (alone == n) {
    note =
        "No other room on their carpet to line up with: each starts its pattern where it uses "
        "the least carpet. Every seam in a room matches.";
  } else {
    note = by_state[view.state] +
           " A room with no other room on its carpet to line up with starts its pattern where it "
           "uses the least carpet.";
  }
  view.paragraph = words + note;
  return view;
}

std::optional<screen::FloorAction> pattern_click(const PatternView& view,
                                                 std::span<const std::string> picked,
                                                 std::size_t option) {
  // The option already in force is no change, but with a mix (2) either option is accepted and
  // brings all the picks to the same setting.
  if (!view.shown || option > 1 || (view.state < 2 && view.state == option)) return std::nullopt;
  return screen::floor_action::PatternStart{static_cast<std::uint8_t>(option), ids_of(picked)};
}

std::optional<screen::FloorAction> pattern_line_up_choice(
    ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
    const ui::ThemeColors& colors, ui::UiId area, const std::optional<job::Layout>& layout,
    std::span<const report::PatternRoom> pattern_plan, std::span<const std::string> picked) {
  const PatternView view = pattern_view(layout, pattern_plan, picked);
  // Has to come before the ids below: a shown view guarantees at least one pick, which
  // picked.front() needs.
  if (!view.shown) return std::nullopt;
  const std::array<ui::SegmentItem, 2> items{
      ui::SegmentItem{"Lined up with its group", {}, view.lined_up_tip, {}, true},
      ui::SegmentItem{
          "On its own", {}, "Start the pattern where this room uses the least carpet", {}, true}};
  const std::optional<std::size_t> chosen = ui::segmented_choice_row(
      ctx, look, theme, colors, area, ui::id("pattern-row", picked.front()), "Pattern",
      std::nullopt, items, view.selected);
  muted_note(ctx, look, theme, colors, area.with("pattern note"), view.paragraph);
  return chosen ? pattern_click(view, picked, *chosen) : std::nullopt;
}

}  // namespace rows
}  // namespace plyfold::app::props
