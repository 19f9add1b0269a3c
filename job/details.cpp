/*
 * Builds, copies and tidies the details noted for a room and turns their kinds into words and
 * back. Details live either in a RoomDetails or inside a PlacedDetails, and two functions move the
 * shared fields between them. Tidying works from the inside out: texts are trimmed, then empty
 * groups are dropped, and only then is the whole record tested for being empty.
 */
#include "job/details.hpp"

#include "base/text.hpp"

namespace plyfold::job {

namespace {

// The trimmed text, or nothing when it trims to nothing.
std::optional<std::string> trimmed_or_absent(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::string_view t = base::trim(*text);
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

template <typename Choice>
void trim_other(std::optional<Choice>& choice) {
  // Only the other choice carries typed text. The trimmed part is copied into a string of its own
  // before the choice it was read from is overwritten.
  if (choice && choice->is_other())
    *choice = Choice::other(std::string(base::trim(choice->text())));
}

void trim_names(std::vector<Named>& entries) {
  // Names that trim to nothing stay in the list, so a group holding just a blank name does not
  // count as empty.
  for (Named& entry : entries) entry.name = std::string(base::trim(entry.name));
}

// Every list empty and every optional field absent.
bool holds_nothing(const RoomDetails& d) {
  // Appliances and fixtures are judged by presence alone, so a group that is present but empty
  // must be reset before this is called, as tidy_details does.
  return d.vents.empty() && !d.appliances && !d.fixtures && !d.subfloor &&
         d.subfloor_problems.empty() && !d.wall_base && d.built_ins.empty() && !d.joists &&
         !d.planks;
}

}  // namespace

bool same_vent_size(const VentSize& a, const VentSize& b) {
  // Only the two measures are compared, so the same size under another label still matches.
  return a.across == b.across && a.long_side == b.long_side;
}

PlacedDetails new_room_details(std::string room) {
  PlacedDetails placed;
  placed.room = std::move(room);
  return placed;
}

// One vent; 64 and 160 are 4" and 10" in sixteenths, agreeing with the label.
Vent new_vent() { return Vent{1, VentSize{"4x10", 64, 160}}; }

std::optional<DetailCount> clamp_count(std::uint32_t n) {
  // Zero becomes absent, so there is one way to say there are none; flag_or_zero turns it back
  // into 0. Limiting the count before the cast keeps a large number from wrapping in the narrower
  // type.
  if (n == 0) return std::nullopt;
  return static_cast<DetailCount>(n > detail_count_max ? detail_count_max : n);
}

DetailCount flag_or_zero(std::optional<DetailCount> count) { return count.value_or(0); }

RoomDetails details_from_placed(const PlacedDetails& p) {
  // The values are matched by position, so their order must follow the fields of RoomDetails. A
  // field added there has to be carried here and in placed_from_details, or it is lost on the way
  // through.
  return RoomDetails{p.vents,     p.appliances, p.fixtures, p.subfloor, p.subfloor_problems,
                     p.wall_base, p.built_ins,  p.joists,   p.planks};
}

void placed_from_details(PlacedDetails& p, std::optional<RoomDetails> details) {
  // No details means blank ones, so each shared field is overwritten and nothing old is left
  // behind. The room and the tread thickness are not part of the details and keep their values.
  RoomDetails d = details ? std::move(*details) : RoomDetails{};
  p.vents = std::move(d.vents);
  p.appliances = std::move(d.appliances);
  p.fixtures = std::move(d.fixtures);
  p.subfloor = std::move(d.subfloor);
  p.subfloor_problems = std::move(d.subfloor_problems);
  p.wall_base = std::move(d.wall_base);
  p.built_ins = std::move(d.built_ins);
  p.joists = d.joists;
  p.planks = d.planks;
}

bool appliances_empty(const Appliances& a) {
  return !a.oven && !a.refrigerator && !a.washer && !a.dryer && !a.dishwasher && a.other.empty();
}

bool fixtures_empty(const Fixtures& f) {
  return !f.toilet && !f.pedestal_sink && !f.laundry_tub && !f.floor_drain && f.other.empty();
}

bool room_details_empty(const RoomDetails& d) {
  // Looks inside the two groups: appliances that are present with nothing in them count as empty
  // here.
  return d.vents.empty() && (!d.appliances || appliances_empty(*d.appliances)) &&
         (!d.fixtures || fixtures_empty(*d.fixtures)) && !d.subfloor &&
         d.subfloor_problems.empty() && !d.wall_base && d.built_ins.empty();
}

bool placed_details_empty(const PlacedDetails& p) {
  // A tread thickness alone keeps the entry from being empty. The groups count by presence, so an
  // empty one left in place does too.
  return !p.tread_thickness && p.vents.empty() && !p.appliances && !p.fixtures && !p.subfloor &&
         p.subfloor_problems.empty() && !p.wall_base && p.built_ins.empty() && !p.joists &&
         !p.planks;
}

std::optional<RoomDetails> tidy_details(RoomDetails d) {
  if (d.appliances) {
    trim_names(d.appliances->other);
    // Trimming cannot empty the list of names, so this drops groups that had nothing ticked and no
    // names to begin with.
    if (appliances_empty(*d.appliances)) d.appliances.reset();
  }
  if (d.fixtures) {
    trim_names(d.fixtures->other);
    if (fixtures_empty(*d.fixtures)) d.fixtures.reset();
  }
  // Problems are tidied but never removed: one whose place and words are both blank still keeps
  // the details from being empty.
  for (SubfloorProblem& problem : d.subfloor_problems)
    problem = tidy_subfloor_problem(std::move(problem));
  trim_other(d.subfloor);
  trim_other(d.wall_base);
  for (BuiltIn& built_in : d.built_ins) {
    // The kind of a built-in is not optional, so trim_other does not fit and the same step is
    // written out.
    if (built_in.what.is_other())
      built_in.what = BuiltInKind::other(std::string(base::trim(built_in.what.text())));
  }
  // Must stay last, since it relies on the empty groups having been reset above. Details with
  // nothing in them come back as nothing at all.
  if (holds_nothing(d)) return std::nullopt;
  return d;
}

SubfloorProblem tidy_subfloor_problem(SubfloorProblem problem) {
  // Blank text becomes absent, so a reader need not tell an empty string from a missing one.
  problem.where = trimmed_or_absent(problem.where);
  problem.words = trimmed_or_absent(problem.words);
  return problem;
}

Noted tidy_noted(Noted noted) {
  noted.words = trimmed_or_absent(noted.words);
  return noted;
}

std::string_view subfloor_word(SubfloorKind kind) { return enum_word(kind); }
// For an other choice this gives the word of the kind, not the text typed with it; a caller that
// wants the typed text has to read it from the choice. The wall base and built-in overloads below
// work the same way.
std::string_view subfloor_word(const Subfloor& subfloor) { return enum_word(subfloor.kind()); }
// The result is optional, so a caller reading stored words has to handle one that names no kind.
std::optional<SubfloorKind> subfloor_from_word(std::string_view word) {
  return enum_from_word<SubfloorKind>(word);
}

std::string_view wall_base_word(WallBaseKind kind) { return enum_word(kind); }
std::string_view wall_base_word(const WallBase& wall_base) { return enum_word(wall_base.kind()); }
std::optional<WallBaseKind> wall_base_from_word(std::string_view word) {
  return enum_from_word<WallBaseKind>(word);
}

std::string_view built_in_kind_word(BuiltInWhat what) { return enum_word(what); }
std::string_view built_in_kind_word(const BuiltInKind& kind) { return enum_word(kind.kind()); }
std::optional<BuiltInWhat> built_in_kind_from_word(std::string_view word) {
  return enum_from_word<BuiltInWhat>(word);
}

// Problem kinds, like the bases, joists and planks below, go straight to enum_word. They have no
// wrapping type with typed text, so one overload is enough.
std::string_view problem_kind_word(ProblemKind kind) { return enum_word(kind); }
std::optional<ProblemKind> problem_kind_from_word(std::string_view word) {
  return enum_from_word<ProblemKind>(word);
}

std::string_view built_in_base_word(BuiltInBase base) { return enum_word(base); }
std::optional<BuiltInBase> built_in_base_from_word(std::string_view word) {
  return enum_from_word<BuiltInBase>(word);
}

std::string_view joists_word(Joists joists) { return enum_word(joists); }
std::optional<Joists> joists_from_word(std::string_view word) {
  return enum_from_word<Joists>(word);
}

std::string_view planks_word(Planks planks) { return enum_word(planks); }
std::optional<Planks> planks_from_word(std::string_view word) {
  return enum_from_word<Planks>(word);
}

}  // namespace plyfold::job
