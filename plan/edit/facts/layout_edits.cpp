/*
 * Edits the job's layout: the product rooms are on, the direction they are laid, their pattern
 * start and seam shift, and how pieces are split and filled. Each setter builds a change to the
 * layout, passes it through one labelled commit and returns that commit's answer. Per-room
 * settings sit in the room's own entry, where an unset direction follows the layout's.
 */
#include "plan/edit/facts/layout_edits.hpp"

#include <algorithm>
#include <utility>

#include "job/derived/palette.hpp"
#include "job/derived/room_product.hpp"
#include "job/products/job_products.hpp"
#include "job/products/rooms_on_product.hpp"
#include "plan/rebuild/layout_commit.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::plan::edit {
inline namespace facts {
namespace {

bool commit_labelled(PlanEditor& editor, std::string_view label, const LayoutEdit& edit) {
  return with_undo_label(editor, label,
                         [&] { return commit_layout_edit(editor, std::nullopt, edit); });
}

// Makes the room's entry when it has none, even for a change that only clears a field.
bool edit_room_entry(PlanEditor& editor, std::string_view label, std::string_view room,
                     const std::function<void(job::RoomLayout&)>& change) {
  return commit_labelled(editor, label, [&](job::Layout& layout) {
    change(job::find_or_add_room_layout(layout.rooms, room));
  });
}

// The first product of the kind, added when the job has none.
std::size_t product_of_kind(job::Layout& layout, bool hard_surface) {
  const std::vector<job::Product>& list = layout.products;
  // Asking for carpet in a layout with no products answers 0 and adds nothing. With products
  // carpet, hard, hard, the hard one is 1; with only a hard one, a carpet product is added.
  if (!hard_surface && list.empty()) return 0;
  const auto it = std::ranges::find_if(
      list, [&](const job::Product& p) { return job::is_hard_surface(p) == hard_surface; });
  if (it != list.end()) return static_cast<std::size_t>(it - list.begin());
  return hard_surface ? job::products::add_hard_surface_product(layout)
                      : job::products::add_carpet_product(layout);
}

}  // namespace

bool set_rooms_product(PlanEditor& editor, std::string_view label,
                       std::span<const std::string> rooms, std::size_t index,
                       std::string& product_words) {
  return commit_labelled(editor, label, [&](job::Layout& layout) {
    product_words = job::products::put_rooms_on_product(layout, rooms, index);
  });
}

bool set_rooms_floor_kind(PlanEditor& editor, std::string_view label,
                          std::span<const std::string> rooms, bool hard_surface,
                          std::string& product_words) {
  return commit_labelled(editor, label, [&](job::Layout& layout) {
    // Finding or adding the product belongs to the same edit as the move, so one undo takes back
    // both.
    const std::size_t index = product_of_kind(layout, hard_surface);
    product_words = job::products::put_rooms_on_product(layout, rooms, index);
  });
}

bool set_room_plank_direction(PlanEditor& editor, std::string_view label, std::string_view room,
                              std::optional<job::Axis> direction) {
  return edit_room_entry(editor, label, room,
                         [&](job::RoomLayout& entry) { entry.lay = direction; });
}

bool set_rooms_pattern_start(PlanEditor& editor, std::string_view label,
                             std::span<const std::string> rooms,
                             std::optional<job::GridFrom> start) {
  return commit_labelled(editor, label, [&](job::Layout& layout) {
    for (const std::string& room : rooms) {
      const bool has_entry = job::find_room_layout(layout.rooms, room) != nullptr;
      // Clearing the start of a room with no entry does nothing, so no blank entry is made for it.
      if (has_entry || start) job::find_or_add_room_layout(layout.rooms, room).pattern = start;
    }
  });
}

bool set_room_pieces(PlanEditor& editor, std::string_view label, std::string_view room,
                     std::optional<std::vector<std::uint32_t>> split) {
  return edit_room_entry(editor, label, room,
                         [&](job::RoomLayout& entry) { entry.split = std::move(split); });
}

bool reset_room_pieces(PlanEditor& editor, std::string_view label, std::string_view room) {
  return set_room_pieces(editor, label, room, std::nullopt);
}

bool reset_room_lay(PlanEditor& editor, std::string_view label, std::string_view room) {
  return commit_labelled(editor, label, [&](job::Layout& layout) {
    // Goes over the entries already there, so none is added. Direction, shift and fills go; the
    // split and the pattern start stay.
    for (job::RoomLayout& entry : layout.rooms) {
      if (entry.room != room) continue;
      entry.lay.reset();
      entry.shift.reset();
      entry.fills.clear();
    }
  });
}

bool store_room_fill_edit(PlanEditor& editor, std::string_view label, std::string_view room,
                          std::uint64_t piece, std::uint64_t count,
                          std::span<const units::Length> at, std::optional<job::Axis> lay_in_use) {
  job::FillEdit fill{piece, count, {}};
  for (const units::Length cut : at) fill.at.push_back(units::length_text(cut));
  return edit_room_entry(editor, label, room, [&](job::RoomLayout& entry) {
    // Earlier edits of this piece go first, so the new one replaces them. Saving piece 1 beside 0
    // and 2 then sorts to 0, 1, 2.
    job::drop_piece_fill_edits(entry.fills, piece);
    entry.fills.push_back(fill);
    std::ranges::stable_sort(entry.fills, {}, &job::FillEdit::piece);
    // Pins the direction in use, so a later change of the layout's own direction does not turn the
    // room under its stored cuts.
    if (!entry.lay) entry.lay = lay_in_use;
  });
}

bool store_room_lay_flip(PlanEditor& editor, std::string_view label, std::string_view room,
                         job::Axis direction, std::optional<job::Axis> layout_own) {
  return edit_room_entry(editor, label, room, [&](job::RoomLayout& entry) {
    // With x as the layout's own, asking for x stores none, so the room goes on following the
    // layout, and asking for y stores y. With no own direction, either is stored.
    entry.lay = direction == layout_own ? std::nullopt : std::optional(direction);
  });
}

bool store_room_seam_shift(PlanEditor& editor, std::string_view label, std::string_view room,
                           units::Length shift, std::optional<job::Axis> lay_in_use,
                           bool explicit_zero) {
  return edit_room_entry(editor, label, room, [&](job::RoomLayout& entry) {
    // A written zero and no shift are kept apart. The flag wins, so zero is written whatever shift
    // holds; without it, a shift of 0 clears the field.
    if (explicit_zero) {
      entry.shift = units::length_text(0);
    } else if (shift != 0) {
      entry.shift = units::length_text(shift);
    } else {
      entry.shift.reset();
    }
    if (!entry.lay) entry.lay = lay_in_use;
  });
}

}  // namespace facts
}  // namespace plyfold::plan::edit
