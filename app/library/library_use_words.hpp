#pragma once
// What putting a library product on the open job does, and the words that
// say so before the click: which job product a pick fills, how many rooms
// that product is on, whether the name would clash, whether it goes on
// every room, and the texts of the buttons and the rooms-only choice built
// from those same rules, so what a button says is what the use does.
//
// The shown product is the one the picker was opened over (the product
// window) when that is open, else the one the products tab shows; a job
// with no products shows a fresh carpet. Picked ids that the plan holds
// stairs for are flights; the rest are rooms.
//
// Read-only over the job screen; interface thread only, like the editor.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "job/product.hpp"
#include "plan/rebuild/room_counts.hpp"

namespace plyfold::app::library {

// Which job product a pick of a kind would write over, if any: `index` is
// the product taken (or the shown one when nothing is filled).
struct FillTarget {
  bool fills = false;
  std::size_t index = 0;
  friend bool operator==(const FillTarget&, const FillTarget&) = default;
};

// A button's or a choice's words: its label and its hover help.
struct UseTexts {
  std::string label;
  std::string hover;
  friend bool operator==(const UseTexts&, const UseTexts&) = default;
};

// The picked rooms in words: the one room's name, else their counts
// ("2 rooms and 1 flight").
std::string picked_rooms_text(const plan::PlanEditor& editor, const std::vector<std::string>& ids);

// The rooms and flights a pick of the kind counts: a carpet leaves out the
// rooms whose carpet is turned off, a hard surface counts them (and says
// how many in `carpet_off`).
plan::RoomFlightCount counted_rooms_for_kind(const screen::JobScreen& js, job::ProductKind kind);

// The pick goes on every room: either rooms are picked on a job that has
// no products yet (and no picked room has its carpet turned off), or no
// rooms are picked and the short form's rooms left without a product are
// the ones this kind would reach (all of them for a hard surface, any for
// a carpet). Never with no job open.
bool pick_covers_all_rooms_case(const screen::JobScreen& js, job::ProductKind kind);
// The first of those: rooms picked, no product window, and a job with no
// products whose picked rooms all have carpet.
bool all_rooms_for_picked_rooms(const screen::JobScreen& js);

// No job open: (false, 0).
FillTarget pick_fill_target(const screen::JobScreen& js, job::ProductKind kind);

// The rooms and flights on the product the pick fills; (0, 0) with rooms
// picked, or when the pick fills nothing (except a carpet on a job with
// no products, which counts the main carpet's rooms).
plan::RoomsAndFlights fill_target_room_counts(const screen::JobScreen& js, job::ProductKind kind);

// Using the product would give the job two products of one name. With
// rooms picked only a same-named product of the other kind clashes: one
// of the same kind is the product those rooms are put on.
bool pick_name_clashes(const screen::JobScreen& js, const job::Product& product);

// The picked rooms' own choice: "Kitchen only" / "Use for Kitchen only",
// "These 2 rooms only", "The 1 room and 1 flight only" ("the" when the
// rooms text holds " and "). Nothing with no job open, no rooms picked,
// or when the pick covers every counted room and flight of the kind.
std::optional<UseTexts> picked_rooms_only_texts(const screen::JobScreen& js, job::ProductKind kind,
                                                bool capitalised);

// The main button of a library product on the job you came from.
UseTexts job_use_button_texts(const screen::JobScreen& js, const job::Product& product);

// "Use for all" when the pick covers every room and the name is free, else
// "Use in this job".
std::string job_use_list_label(const screen::JobScreen& js, const job::Product& product);

}  // namespace plyfold::app::library
