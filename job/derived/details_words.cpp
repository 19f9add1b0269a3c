/*
 * Builds the labels, counts and note sentences for a room's details, from subfloor to vents. Fixed
 * choices become words through arrays indexed by the enum's value or through switches, while a
 * choice in the user's own words uses its trimmed text, or a stock word when that is blank. List
 * texts grow piece by piece in one string and end as nullopt when nothing was added. Totals run
 * through add_count, which caps instead of wrapping. room_details_notes calls the single-note
 * functions in a fixed order and holds the conditions for each.
 */
#include "job/derived/details_words.hpp"

#include <array>
#include <limits>

#include "base/text.hpp"

namespace plyfold::job {
inline namespace derived {
namespace {

// Indexed by the value of the subfloor kind, as is subfloor_phrases below, so both must keep the
// enum's order: a swapped entry would still compile and name the wrong floor. Own-word choices
// need no entry, since is_other() is tested before either array is read.
constexpr std::array<std::string_view, 6> subfloor_labels{
    "Concrete", "Plywood", "OSB", "Plank boards", "Particleboard", "Existing floor stays"};
constexpr std::array<std::string_view, 6> subfloor_phrases{
    "a concrete subfloor",    "a plywood subfloor",       "an OSB subfloor",
    "a plank board subfloor", "a particleboard subfloor", "an existing floor that stays"};
constexpr std::array<std::string_view, 4> wall_base_labels{"Wood", "Vinyl or rubber cove",
                                                           "Ceramic tile", "None"};
constexpr std::array<std::string_view, 3> built_in_labels{"Vanity", "Kitchen island", "Cabinets"};
constexpr std::array<std::string_view, 4> install_labels{"Floating", "Nail-down", "Staple-down",
                                                         "Glue-down"};

// The is_other() test must come first, because only the fixed kinds have a place in labels. at()
// throws on a kind past the end of the array instead of reading beyond it.
template <typename Choice, std::size_t N>
std::string label_or_own(const Choice& choice, const std::array<std::string_view, N>& labels,
                         std::string_view blank) {
  if (!choice.is_other()) return std::string(labels.at(static_cast<std::size_t>(choice.kind())));
  const std::string_view own = base::trim(choice.text());
  return std::string(own.empty() ? blank : own);
}

// Trimmed, with every full stop at the end removed: the sentences put
// their own punctuation after it.
std::string_view without_end_stops(std::string_view text) {
  // The result is a view into the caller's text, so it must be used while that text lives.
  // "hall.." gives "hall", and "..." gives an empty view, which the callers treat as absent.
  std::string_view t = base::trim(text);
  while (!t.empty() && t.back() == '.') t.remove_suffix(1);
  return t;
}

// The addition is done in 64 bits so that passing the 32-bit top can be seen and capped:
// 4294967290 plus 10 gives 4294967295, where 32-bit arithmetic would wrap to 4.
std::uint32_t add_count(std::uint32_t sum, std::uint64_t count) {
  const std::uint64_t total = std::uint64_t{sum} + count;
  constexpr std::uint64_t top = std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(total > top ? top : total);
}

std::string count_text(std::uint64_t n) { return std::to_string(n); }

void add_piece(std::string& out, std::string_view piece) {
  if (!out.empty()) out += ", ";
  out += piece;
}

// The test is for presence, not for zero: a count that is set is written whatever its value.
void add_counted(std::string& out, std::optional<DetailCount> count, std::string_view label) {
  if (!count) return;
  add_piece(out, count_text(*count) + " " + std::string(label));
}

// A blank name still gets its piece, as "Other", so its count is not lost from the text. Entries
// with equal names are not merged.
void add_own(std::string& out, const std::vector<Named>& own) {
  for (const Named& n : own) {
    const std::string_view name = base::trim(n.name);
    add_piece(out, count_text(n.count) + " " + std::string(name.empty() ? "Other" : name));
  }
}

std::optional<std::string> nothing_if_empty(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

std::uint32_t own_count(const std::vector<Named>& own) {
  std::uint32_t sum = 0;
  for (const Named& n : own) sum = add_count(sum, n.count);
  return sum;
}

std::uint32_t optional_count(std::optional<DetailCount> count) { return count.value_or(0); }

}  // namespace

std::string subfloor_label(const Subfloor& subfloor) {
  return label_or_own(subfloor, subfloor_labels, "Other");
}

// Each phrase carries its own article because floor_drain_note puts it straight after "floor drain
// on". Own text "cork" gives "a cork subfloor".
std::string subfloor_phrase(const Subfloor& subfloor) {
  if (!subfloor.is_other())
    return std::string(subfloor_phrases.at(static_cast<std::size_t>(subfloor.kind())));
  const std::string_view own = base::trim(subfloor.text());
  if (own.empty()) return "a subfloor noted as Other";
  return "a " + std::string(own) + " subfloor";
}

std::string wall_base_label(const WallBase& wall_base) {
  return label_or_own(wall_base, wall_base_labels, "Other");
}

std::string built_in_label(const BuiltInKind& kind) {
  return label_or_own(kind, built_in_labels, "Built-in");
}

std::string_view problem_kind_label(ProblemKind kind) {
  static constexpr std::array<std::string_view, 7> labels{
      "Cracks",  "Uneven, needs leveling", "Moisture",
      "Squeaks", "Soft spots or rot",      "Old adhesive or paint",
      "Other"};
  return labels.at(static_cast<std::size_t>(kind));
}

// A suffix that brings its own leading comma. It counts entries, not items: one entry of three
// vanities without a base counts once. A lone entry gives ", base not noted", while one out of
// several gives ", 1 base not noted".
std::optional<std::string> built_ins_count_text(const RoomDetails& details) {
  std::size_t k = 0;
  for (const BuiltIn& b : details.built_ins)
    if (!b.base) ++k;
  if (k == 0) return std::nullopt;
  if (k == 1) return details.built_ins.size() == 1 ? ", base not noted" : ", 1 base not noted";
  return ", " + std::to_string(k) + " bases not noted";
}

std::string_view install_label(Install install) {
  return install_labels.at(static_cast<std::size_t>(install));
}

std::string subfloor_text(const RoomDetails& details) { return subfloor_text(details.subfloor); }

// No subfloor at all reads "Not known", which stays distinct from an own-word subfloor left blank,
// which reads "Other".
std::string subfloor_text(const std::optional<Subfloor>& subfloor) {
  if (!subfloor) return "Not known";
  return subfloor_label(*subfloor);
}

// The place carries its own leading space, so a missing one leaves no gap. Uneven with place "by
// the sink." and words "low spot." gives "subfloor uneven by the sink, needs leveling (low spot)".
// No full stop is put at the end here; subfloor_problem_note adds it.
std::string subfloor_problem_text(const SubfloorProblem& problem) {
  std::string where;
  if (problem.where) {
    // A place of nothing but full stops says no more than a blank one.
    const std::string_view w = without_end_stops(*problem.where);
    if (!w.empty()) where = " " + std::string(w);
  }
  std::string text;
  switch (problem.kind) {
    case ProblemKind::cracks:
      text = "subfloor cracks" + where;
      break;
    case ProblemKind::uneven:
      text = "subfloor uneven" + where + ", needs leveling";
      break;
    case ProblemKind::moisture:
      text = "subfloor moisture" + where;
      break;
    case ProblemKind::squeaks:
      text = "subfloor squeaks" + where;
      break;
    case ProblemKind::soft_spots:
      text = "subfloor soft spot or rot" + where;
      break;
    case ProblemKind::old_adhesive:
      text = "old adhesive or paint on the subfloor" + where;
      break;
    case ProblemKind::other:
      text = "subfloor problem" + where;
      break;
  }
  if (problem.words) {
    const std::string_view words = without_end_stops(*problem.words);
    if (!words.empty()) text += " (" + std::string(words) + ")";
  }
  return text;
}

std::string subfloor_problem_note(std::string_view room, const SubfloorProblem& problem) {
  return std::string(room) + ": " + subfloor_problem_text(problem) + ".";
}

std::string built_in_text(const BuiltIn& built_in) {
  std::string name = built_in_label(built_in.what);
  if (built_in.count != 1) name += " (" + count_text(built_in.count) + ")";
  if (!built_in.base) return name + ": base not noted";
  switch (*built_in.base) {
    case BuiltInBase::cabinet:
      return name + ": cabinet base, takes shoe molding";
    case BuiltInBase::furniture:
      return name + ": furniture style, no shoe molding";
  }
  // Reached only if the base holds a value outside the two cases above; it then reads like a base
  // that was not noted.
  return name + ": base not noted";
}

// Each phrase has to run on into " cabinet base or furniture style?", so the singular ones end in
// "a" and the plural ones do not. Cabinets are worded as a plural whatever the count.
std::string built_in_base_question(std::string_view room, const BuiltIn& built_in) {
  const bool one = built_in.count == 1;
  const std::string count = count_text(built_in.count);
  std::string phrase;
  switch (built_in.what.kind()) {
    case BuiltInWhat::vanity:
      phrase = one ? "is the vanity a" : "are the " + count + " vanities";
      break;
    case BuiltInWhat::kitchen_island:
      phrase = one ? "is the island a" : "are the " + count + " islands";
      break;
    case BuiltInWhat::cabinets:
      phrase = "are the cabinets";
      break;
    // Own words have no known plural, so a count other than 1 asks about "each": three of "Wine
    // rack" give "is each wine rack a".
    case BuiltInWhat::other: {
      const std::string label = base::to_lower(built_in_label(built_in.what));
      phrase = (one ? "is the " : "is each ") + label + " a";
      break;
    }
  }
  return std::string(room) + ": " + phrase + " cabinet base or furniture style?";
}

std::string floor_drain_note(std::string_view room, const Subfloor& subfloor) {
  return std::string(room) + ": floor drain on " + subfloor_phrase(subfloor) +
         ". Check the subfloor type.";
}

std::string ceramic_base_note(std::string_view room) {
  return std::string(room) + ": ceramic tile wall base. Plan how the floor meets it.";
}

// Does not check the install kind itself; room_details_notes calls it only for nail-down and
// staple-down.
std::string joist_question_note(std::string_view room, Install install) {
  return std::string(room) + ": which way do the joists run? " +
         std::string(install_label(install)) + " hardwood goes across them.";
}

// The fixed kinds come first in this order, then the own entries: an oven, two washers and one
// unnamed item give "1 Oven (range), 2 Washer, 1 Other".
std::optional<std::string> appliances_text(const Appliances& appliances) {
  std::string out;
  add_counted(out, appliances.oven, "Oven (range)");
  add_counted(out, appliances.refrigerator, "Refrigerator");
  add_counted(out, appliances.washer, "Washer");
  add_counted(out, appliances.dryer, "Dryer");
  add_own(out, appliances.other);
  return nothing_if_empty(std::move(out));
}

std::optional<std::string> fixtures_text(const Fixtures& fixtures) {
  std::string out;
  add_counted(out, fixtures.toilet, "Toilet");
  add_counted(out, fixtures.pedestal_sink, "Pedestal sink");
  add_counted(out, fixtures.laundry_tub, "Laundry tub");
  add_counted(out, fixtures.floor_drain, "Floor drain");
  add_own(out, fixtures.other);
  return nothing_if_empty(std::move(out));
}

// Vents of the same size are merged, and sizes keep the order in which they first appear. Entries
// of 2 at "4x10", 1 at "2x12" and 1 at "4x10" give "4 vents: 3 at 4x10, 1 at 2x12".
std::optional<std::string> vents_text(const RoomDetails& details) {
  struct Group {
    // Points into details.vents, which stays unchanged while the groups are in use. The first vent
    // of a group supplies the size text shown for all of it.
    const VentSize* size;
    std::uint32_t count;
  };
  std::vector<Group> groups;
  std::uint32_t total = 0;
  for (const Vent& v : details.vents) {
    total = add_count(total, v.count);
    bool found = false;
    for (Group& g : groups) {
      if (same_vent_size(*g.size, v.size)) {
        g.count = add_count(g.count, v.count);
        found = true;
        break;
      }
    }
    // Starting through add_count puts the first count under the same cap as the later ones.
    if (!found) groups.push_back({&v.size, add_count(0, v.count)});
  }
  if (groups.empty()) return std::nullopt;
  std::string out = count_text(total) + (total == 1 ? " vent" : " vents");
  // With a single size the group's count would only repeat the total, so it is left out: "4 vents
  // at 4x10".
  if (groups.size() == 1) return out + " at " + groups.front().size->text;
  out += ": ";
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (i > 0) out += ", ";
    out += count_text(groups[i].count) + " at " + groups[i].size->text;
  }
  return out;
}

// Adds up items, not entries, and an absent count adds nothing. The cap applies at every step, so
// the order of adding does not change the result.
std::uint32_t group_item_count(const Appliances& appliances) {
  std::uint32_t sum = own_count(appliances.other);
  for (const auto& c :
       {appliances.oven, appliances.refrigerator, appliances.washer, appliances.dryer}) {
    sum = add_count(sum, optional_count(c));
  }
  return sum;
}

std::uint32_t group_item_count(const Fixtures& fixtures) {
  std::uint32_t sum = own_count(fixtures.other);
  for (const auto& c :
       {fixtures.toilet, fixtures.pedestal_sink, fixtures.laundry_tub, fixtures.floor_drain}) {
    sum = add_count(sum, optional_count(c));
  }
  return sum;
}

std::uint32_t total_vents(const RoomDetails& details) {
  std::uint32_t sum = 0;
  for (const Vent& v : details.vents) sum = add_count(sum, v.count);
  return sum;
}

std::uint32_t total_appliances(const RoomDetails& details) {
  return details.appliances ? group_item_count(*details.appliances) : 0;
}

std::uint32_t total_fixtures(const RoomDetails& details) {
  return details.fixtures ? group_item_count(*details.fixtures) : 0;
}

// Sums the items in each entry, unlike built_ins_count_text, which counts entries.
std::uint32_t total_built_ins(const RoomDetails& details) {
  std::uint32_t sum = 0;
  for (const BuiltIn& b : details.built_ins) sum = add_count(sum, b.count);
  return sum;
}

// The notes come out in a fixed order: subfloor problems, ceramic wall base, built-in bases, floor
// drain, joists. Problems and built-ins can give several notes each, the others at most one.
std::vector<std::string> room_details_notes(std::string_view room, const RoomDetails& details,
                                            std::optional<Install> install) {
  std::vector<std::string> notes;
  for (const SubfloorProblem& p : details.subfloor_problems)
    notes.push_back(subfloor_problem_note(room, p));
  if (details.wall_base && details.wall_base->kind() == WallBaseKind::ceramic_tile) {
    notes.push_back(ceramic_base_note(room));
  }
  for (const BuiltIn& b : details.built_ins) {
    if (!b.base) notes.push_back(built_in_base_question(room, b));
  }
  const bool drain = details.fixtures && details.fixtures->floor_drain;
  // A subfloor that is not noted gives no drain note; only one noted as something other than
  // concrete does.
  if (drain && details.subfloor && details.subfloor->kind() != SubfloorKind::concrete) {
    notes.push_back(floor_drain_note(room, *details.subfloor));
  }
  const bool nailed =
      install && (*install == Install::nail_down || *install == Install::staple_down);
  // Joists never filled in and joists marked unknown ask the same question.
  const bool joists_unknown = !details.joists || *details.joists == Joists::unknown;
  // nailed is true only when install holds a value, which is what makes reading *install valid
  // here.
  if (nailed && joists_unknown) notes.push_back(joist_question_note(room, *install));
  return notes;
}

}  // namespace derived
}  // namespace plyfold::job
