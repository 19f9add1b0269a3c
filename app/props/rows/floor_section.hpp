#pragma once
// The floor rows of the picked rooms and flights: the "Product" row with
// the list of the job's products, the two new-product defaults, the entry
// that opens the product picker and the one for no carpet; "Planks run"
// for one floating hard-surface room; the notes under them; and the
// "Pattern" row with its paragraph for rooms on a patterned carpet.
//
// Nothing here edits the job: a click answers a floor action and a carpet
// switch, which the panel carries out after drawing. A change reaches the
// picked items only, and the tips say so. What is shown is worked out
// afresh each frame by floor_view and pattern_view, which are pure and
// check every index (a product past the list shows no swatch and no
// "Planks run", past the counts it counts (0, 0), a name missing from the
// summary reads "A room"); floor_properties and pattern_line_up_choice
// draw them.
//
// Interface thread only for the drawing; the views and clicks are pure.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/props/rows/product_row.hpp"
#include "app/screen/actions/carpet_commands.hpp"
#include "app/screen/session/floor_action.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "job/product.hpp"
#include "plan/rebuild/room_counts.hpp"
#include "report/pattern_plan.hpp"

namespace plyfold::app::props {
inline namespace rows {

// The carpet facts of the pick, from the caller.
struct RoomCarpetState {
  std::string noun = "room";    // "room" or "flight"
  bool carpet_not_off = true;   // false: the plan lists its carpet as off
  std::uint8_t job_carpet = 2;  // the job's switch: 0 off, 1 on, 2 not applicable
};

// What an entry of the list stands for.
struct FloorEntryMeaning {
  enum class Kind : std::uint8_t { product, new_product, pick_another, no_carpet };
  Kind kind = Kind::product;
  std::size_t product = 0;    // for a product: its index in the job's products
  bool hard_surface = false;  // for a new product: its kind
  friend bool operator==(const FloorEntryMeaning&, const FloorEntryMeaning&) = default;
};

struct FloorNote {
  std::string text;
  bool note_label = false;  // in the note colour; else wrapped in `muted`
  friend bool operator==(const FloorNote&, const FloorNote&) = default;
};

struct FloorView {
  bool shown = false;  // false when nothing is picked
  ProductRow row;      // "Product", its value, swatch, tip and list form
  std::vector<FloorEntry> entries;
  std::vector<FloorEntryMeaning> meanings;  // one per entry
  std::optional<std::uint8_t> planks_run;   // the row's selection when shown
  std::vector<FloorNote> notes;
  // The facts the clicks go by.
  bool some_left = false;
  bool same = false;
  std::size_t common = 0;  // the index they are all on, when same
  bool common_hard = false;
  bool room_off = false;
  bool no_products = true;
};

// Carpet on or off for the one picked room, or nothing.
struct FloorAnswer {
  std::optional<screen::FloorAction> action;
  screen::CarpetSwitch carpet;
  friend bool operator==(const FloorAnswer&, const FloorAnswer&) = default;
};

// `counts` per job product in list order; `colors` gives the palette.
FloorView floor_view(const ui::ThemeColors& colors, const std::optional<job::Layout>& layout,
                     std::span<const std::string> picked, const plan::PickedRoomsSummary& summary,
                     const RoomCarpetState& state, std::span<const plan::RoomsAndFlights> counts);

// The answer of a click on the entry at the index, or on the click-only
// row (no index).
FloorAnswer floor_click(const FloorView& view, std::span<const std::string> picked,
                        std::optional<std::size_t> entry);

// "Planks run" options: 0 "Across", 1 "Up and down", 2 "Not set". A
// click on the one already set answers nothing.
FloorAnswer planks_run_click(const FloorView& view, std::span<const std::string> picked,
                             std::uint8_t option);

FloorAnswer floor_properties(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                             const ui::ThemeColors& colors, ui::UiId area,
                             const std::optional<job::Layout>& layout,
                             std::span<const std::string> picked,
                             const plan::PickedRoomsSummary& summary, const RoomCarpetState& state,
                             std::span<const plan::RoomsAndFlights> counts);

// The Pattern row: lined up with its group (0) or on its own (1).
struct PatternView {
  bool shown = false;      // false when a picked id is missing from the plan
  std::uint8_t state = 0;  // 0 all lined up, 1 all on their own, 2 mixed
  std::optional<std::size_t> selected;
  std::string lined_up_tip;
  std::string paragraph;
};

PatternView pattern_view(const std::optional<job::Layout>& layout,
                         std::span<const report::PatternRoom> pattern_plan,
                         std::span<const std::string> picked);
// A click on option 0 or 1: the pattern start for every picked id, or
// nothing when that option is already the state.
std::optional<screen::FloorAction> pattern_click(const PatternView& view,
                                                 std::span<const std::string> picked,
                                                 std::size_t option);

std::optional<screen::FloorAction> pattern_line_up_choice(
    ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
    const ui::ThemeColors& colors, ui::UiId area, const std::optional<job::Layout>& layout,
    std::span<const report::PatternRoom> pattern_plan, std::span<const std::string> picked);

}  // namespace rows
}  // namespace plyfold::app::props
