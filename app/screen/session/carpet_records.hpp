#pragma once
// The records the open job's carpet layout leaves on the job screen: what
// one background run lays out and hands back, the run waited for, each
// roll's waste record, the carpet commands waiting for the next layout,
// and the rolls, cuts and pieces the carpet views read.
//
// Plain values. A run's inputs are its own deep copies, shared with
// nothing on the screen; only the channel's two ends cross threads.
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/channel.hpp"
#include "geom/shape.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"
#include "report/roll_rows.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"

namespace plyfold::app::screen {
inline namespace session {

// What one layout run lays out. The plan is the plan printing and the
// quote use, so that a layout made while a merged room is open by its
// parts still fits them.
struct LayoutInputs {
  plan::Plan plan;
  std::vector<solve::SolvedFlight> flights;
  std::optional<job::Layout> layout;
  job::ResolvedSettings settings;
  friend bool operator==(const LayoutInputs&, const LayoutInputs&) = default;
};

// One finished run: the layout and what it was made from.
struct LayoutRun {
  layout::JobCarpetLayout result;
  LayoutInputs inputs;
  friend bool operator==(const LayoutRun&, const LayoutRun&) = default;
};

// What a run sends back: its layout, or the sentence that says why there
// is none ("The carpet couldn't be laid out: …").
using LayoutAnswer = std::expected<LayoutRun, std::string>;

// A run that ended without a layout: the plan revision and settings it was
// for, and the sentence the views show for it.
struct LayoutFailure {
  std::uint64_t revision = 0;
  job::ResolvedSettings settings;
  std::string words;
  friend bool operator==(const LayoutFailure&, const LayoutFailure&) = default;
};

// The run the screen waits for, with the settings and plan revision it
// started under. Dropping it closes the channel (once no copy of the
// screen holds it): the worker's answer is then thrown away.
struct PendingLayout {
  std::shared_ptr<base::Receiver<LayoutAnswer>> receiver;
  job::ResolvedSettings settings;
  std::uint64_t revision = 0;
};

// A carpet-and-roll group: kind 1 is the job's product at `index`, any
// other kind the carpet rooms without a product of their own.
struct GroupKey {
  std::uint8_t kind = 0;
  std::uint64_t index = 0;
  friend bool operator==(const GroupKey&, const GroupKey&) = default;
};
inline constexpr std::uint8_t product_group = 1;

// A waste figure: its text ("Waste 12.0%") and tenths of a percent.
struct WasteFigure {
  std::string text;
  std::int64_t tenths = 0;
  friend bool operator==(const WasteFigure&, const WasteFigure&) = default;
};

// One group's waste now, and what it was in the latest earlier layout
// whose waste differed from the one after it.
struct WasteChange {
  GroupKey group;
  std::optional<WasteFigure> now;
  std::optional<WasteFigure> before;
  friend bool operator==(const WasteChange&, const WasteChange&) = default;
};

// A carpet command given for a room whose layout was still pending.
struct QueuedTurn {
  std::string room_id;
  friend bool operator==(const QueuedTurn&, const QueuedTurn&) = default;
};
struct QueuedShift {
  std::string room_id;
  std::int64_t amount = 0;  // sixteenths
  std::uint8_t axis = 0;    // 0 Left or Right, 1 Up or Down
  friend bool operator==(const QueuedShift&, const QueuedShift&) = default;
};
using QueuedCarpetAction = std::variant<QueuedTurn, QueuedShift>;

// A cut off a strip roll: its size text (`length_text`), the job-wide
// indexes of the laid rooms it covers (`room_indexes`), their names and
// labels (`room_labels`, which the covers texts print), its number on its
// roll from 1, and where it starts (`position`) and how long it is
// (`cut_length`) along the roll.
using StripCut = report::RollRow;

// One piece as it lies on a roll, x across and y along it.
struct StripPiece {
  std::string label;
  std::string room;  // the laid room's id
  std::string size;  // "<a> x <b>"
  geom::Shape shape;
  std::uint64_t cut = 0;         // within its carpet, from 0
  std::uint64_t room_index = 0;  // into its carpet layout's rooms
  std::uint64_t piece_index = 0;
  units::Length x0 = 0;
  units::Length x1 = 0;
  units::Length y0 = 0;
  units::Length y1 = 0;
  std::uint8_t from_leftover = 0;
  friend bool operator==(const StripPiece&, const StripPiece&) = default;
};

// One roll of the applied layout, in the layout's group order.
struct StripRoll {
  GroupKey group;
  layout::CarpetLayout layout;
  std::vector<StripCut> cuts;
  units::Length roll_width = 0;
  units::Length length = 0;  // to order
  std::vector<StripPiece> pieces;
  std::uint64_t room_offset = 0;  // laid rooms of all rolls before this one
  friend bool operator==(const StripRoll&, const StripRoll&) = default;
};

// The first strip roll's cuts, roll width and length to order.
struct FirstRollSummary {
  std::vector<StripCut> cuts;
  units::Length roll_width = 0;
  units::Length length = 0;
  friend bool operator==(const FirstRollSummary&, const FirstRollSummary&) = default;
};

// A product as it stood at an apply: its name and kind (0 roll, 1 boxed).
struct ProductStamp {
  std::optional<std::string> name;
  std::uint8_t kind = 0;
  friend bool operator==(const ProductStamp&, const ProductStamp&) = default;
};

// How a run is laid out and how its thread starts: the real layout and a
// detached named thread unless a test hands in its own. A starter gives
// false when no thread could start.
using LayOutFunction = std::function<layout::JobCarpetLayout(const LayoutInputs&)>;
using ThreadStarter = std::function<bool(std::string name, std::function<void()> body)>;
struct LayoutHooks {
  LayOutFunction lay_out;
  ThreadStarter start_thread;
};

}  // namespace session
}  // namespace plyfold::app::screen
