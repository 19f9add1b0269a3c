/*
 * Turns a job problem into English text. Each problem kind is a small record held in a variant;
 * job_problem_text visits it with Body, whose overload for that kind builds the words, then passes
 * the result through sentence_path and closes it with a full stop. The helpers ahead of Body keep
 * positions, lengths and shared phrases worded alike. The rest gives JobProblem its special
 * members and instantiates its constructor for every kind, so a new kind needs both a Body
 * overload and a line in that list.
 */
#include "job/checks/problems.hpp"

#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/sentence.hpp"

namespace plyfold::job {
inline namespace checks {
namespace {

using namespace problem;

// For counts and for numbers shown just as they are stored; positions that count from 0 go through
// nth instead.
std::string num(std::uint64_t n) { return std::to_string(n); }
// Positions count from 0 in the file and from 1 in sentences; the largest
// position has no 64-bit successor, so its text is written out whole.
std::string nth(std::uint64_t position) {
  // Position 0 gives "1" and 4 gives "5". Without the test the largest position would wrap round
  // and read as "0".
  if (position != std::numeric_limits<std::uint64_t>::max()) return std::to_string(position + 1);
  return "18446744073709551616";
}
std::string len(Length v) { return units::length_text(v); }
// Any axis other than x reads as "up-down".
std::string axis_sense_word(Axis a) { return a == Axis::x ? "left-right" : "up-down"; }

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new direction. The return after it covers a value outside the enumerators, which would otherwise
// run off the end of the function.
std::string direction_word(Toward t) {
  switch (t) {
    case Toward::left:
      return "left";
    case Toward::right:
      return "right";
    case Toward::up:
      return "up";
    case Toward::down:
      return "down";
  }
  return "left";
}

// The sentence shared by every number that does not read as a length.
std::string not_a_length(std::string_view lead, const std::string& text, LengthError e) {
  // The lead says where the number stands and the text is quoted as it was typed. Lead "Your
  // number for A" with text "abc" gives: Your number for A: "abc" isn't a length (reason).
  std::string s(lead);
  s += ": \"";
  s += text;
  s += "\" isn't a length (";
  s += units::length_error_text(e);
  s += ")";
  return s;
}

// The separator goes before each number but the first, so {3, 7} gives "3, 7", {3} gives "3" and
// an empty list gives an empty string.
std::string joined_splits(const std::vector<std::uint32_t>& splits) {
  std::string s;
  for (std::size_t i = 0; i < splits.size(); ++i) {
    if (i) s += ", ";
    s += std::to_string(splits[i]);
  }
  return s;
}

// Every sentence but its closing full stop. A name that itself ends in a
// full stop must not leave two at the end, so the stop is added afterwards.
struct Body {
  // The overloads leave off the closing stop, and the field texts go in unchanged: control
  // characters are dealt with once, in job_problem_text.
  std::string operator()(const RoomNamedTwice& p) const {
    return "Two rooms are both called " + p.name;
  }
  std::string operator()(const MarkNamedTwice& p) const {
    return "Section " + p.section + ": two marks are both called " + p.name;
  }
  std::string operator()(const MarkOriginNotStart& p) const {
    return "Section " + p.section + ": mark " + p.mark + " counts from " + p.origin +
           ", which isn't a start point";
  }
  std::string operator()(const UnknownMarkName& p) const {
    return "Section " + p.section + ", " + p.path + ": " + p.name + " isn't a mark or start point";
  }
  std::string operator()(const NoNumbersGiven& p) const {
    return "Section " + p.section + ", " + p.path + ": no numbers given";
  }
  // The mark's own axis is named first and the axis the place calls for second; swapping the two
  // would turn the advice round.
  std::string operator()(const WrongAxisMark& p) const {
    return "Section " + p.section + ", " + p.path + ": " + p.name + " is a " +
           axis_sense_word(p.mark_axis) + " number, but this needs a " +
           axis_sense_word(p.wanted_axis) + " one";
  }
  std::string operator()(const WrongAxisWall& p) const {
    return "Section " + p.section + ", " + p.path + ": a " + axis_sense_word(p.wanted_axis) +
           " wall can't run " + direction_word(p.direction);
  }
  std::string operator()(const TransitionAsWall& p) const {
    return "Section " + p.section + ", " + p.path + ": " + p.name +
           " is a transition, and transitions never make a room's walls";
  }
  // The lead carries section and path, so the shared wording starts right after them.
  std::string operator()(const SectionNumberNotLength& p) const {
    return not_a_length("Section " + p.section + ", " + p.path, p.text, p.error);
  }
  // The 4 is fixed text and must agree with whatever check raises this kind. Drawn rooms have
  // their own kind below, whose limit is 3.
  std::string operator()(const TooFewCorners& p) const {
    return "Section " + p.section + ", " + p.path + ": only " + num(p.count) +
           " corners; a room needs 4 or more";
  }
  std::string operator()(const NotARoomWall& p) const {
    return "Section " + p.section + ", " + p.path + ": that wall isn't one of the room's walls";
  }
  std::string operator()(const OnAndTransition& p) const {
    return "Section " + p.section + ": " + p.mark +
           " is marked both on (over nose) and as a transition";
  }
  std::string operator()(const EdgeNotTransition& p) const {
    return "Section " + p.section + ", " + p.path + ": the carpet edge " + p.name +
           " isn't a transition";
  }
  std::string operator()(const EdgeNotMeasured& p) const {
    return "Section " + p.section + ", " + p.path +
           ": a carpet edge must be one of the measured transition numbers";
  }
  std::string operator()(const BifoldDoorCloset& p) const {
    return "Section " + p.section + ", " + p.path +
           ": a closet can't be both bifold and a door closet";
  }
  std::string operator()(const OneDoorStub& p) const {
    return "Section " + p.section + ", " + p.path +
           ": the closet door has one stub number; give both, or neither for a 3'0 door";
  }
  std::string operator()(const FilledWithoutReason& p) const {
    return "Section " + p.section + ": " + p.mark + " was filled in with no reason given";
  }
  std::string operator()(const FilledTransition& p) const {
    return "Section " + p.section + ": " + p.mark +
           " is a transition; only a measure gives those, it can't be filled in";
  }
  std::string operator()(const FilledOnMark& p) const {
    return "Section " + p.section + ": " + p.mark +
           " is an on mark; only a measure gives those, it can't be filled in";
  }
  std::string operator()(const FlightNoSteps& p) const {
    return "Section " + p.section + ": stairs " + p.flight + " have no steps";
  }
  // The limit of 99 is also written out in the StairsTooManySteps sentence, so a changed limit has
  // to be changed in both.
  std::string operator()(const FlightTooManySteps& p) const {
    return "Section " + p.section + ": stairs " + p.flight + " have " + num(p.steps) +
           " steps; a flight has 99 at most";
  }
  std::string operator()(const FlightNamedTwice& p) const {
    return "Two flights of stairs are both called " + p.flight;
  }
  std::string operator()(const RoomAndFlightName& p) const {
    return p.name + " is the name of both a room and a flight of stairs";
  }

  // find_saved_start_point also stores the path of the entry in this kind and the next, but
  // neither sentence shows it; a reader of the text can't tell a bad frame from a bad start point
  // entry.
  std::string operator()(const SavedSectionMissing& p) const {
    return "A saved position names section " + p.section + ", which isn't in the job";
  }
  std::string operator()(const SavedStartMissing& p) const {
    return "A saved position names start point " + p.origin + ", which isn't in the job";
  }
  // read_origins leaves such an entry out of the usable list, so the anchor stays where it is.
  std::string operator()(const AnchorMoved& p) const {
    return "Start point " + p.origin + " is the plan's anchor; it can't be moved";
  }
  std::string operator()(const StartSavedTwice& p) const {
    return "Start point " + p.origin + " has two saved positions; the first is used";
  }
  // The escape is the degree sign, so 45 reads as "is turned 45°". The stored number is shown as
  // it is, not brought into the range of one turn.
  std::string operator()(const StartTurnNotQuarter& p) const {
    return "Start point " + p.origin + " is turned " + num(p.degrees) +
           "\u00B0; only quarter turns work";
  }
  // For a start point or a room the path already ends in the axis, as in "placement room Hall y",
  // so nothing is added to it here.
  std::string operator()(const SavedNumberNotLength& p) const {
    return not_a_length(p.path, p.text, p.error);
  }
  std::string operator()(const SavedRoomMissing& p) const {
    return "A saved spot names room " + p.room + ", which isn't a measured room in the job";
  }
  // A saved opening of 2 in a room with two openings reads "has no door 3", since the stored
  // position counts from 0.
  std::string operator()(const SavedDoorMissing& p) const {
    return p.room + " has no door " + nth(p.opening);
  }
  std::string operator()(const RoomSavedTwice& p) const {
    return p.room + ": two saved spots; the first is used";
  }
  std::string operator()(const RoomTurnNotQuarter& p) const {
    return p.room + ": a turn of " + num(p.degrees) + "\u00B0 isn't a quarter turn";
  }
  std::string operator()(const DoorSavedTwice& p) const {
    return p.room + ", door " + nth(p.opening) + ": two saved spots; the first is used";
  }
  // The shared door sentence comes back without its stop, which is why one is added here before
  // the second sentence. The stop after "spot" comes from job_problem_text.
  std::string operator()(const DoorPastWallMoved& p) const {
    return door_past_wall(p.room, p.door, p.from_corner, p.width, p.wall_length) +
           ". It's back at its default spot";
  }

  // The minimum here is 3, against 4 for a measured room.
  std::string operator()(const DrawnTooFewCorners& p) const {
    return p.room + ": only " + num(p.count) + " corners; a room needs 3 or more";
  }
  std::string operator()(const DrawnNumberNotLength& p) const {
    return not_a_length(p.path, p.text, p.error);
  }
  std::string operator()(const WallsCross& p) const { return p.room + ": two of its walls cross"; }
  std::string operator()(const NoFloorArea& p) const { return p.room + ": it has no floor area"; }
  std::string operator()(const TooBigToWorkOut& p) const {
    return p.room + ": too big to work out";
  }
  std::string operator()(const StartRoomMissing& p) const {
    return "A start corner is set for " + p.room + ", which isn't in the job";
  }
  // The corner is a position and the count is a number, so they take different helpers: corner 4
  // in a room with 4 corners reads "start corner 5 but the room has 4 corners".
  std::string operator()(const StartCornerMissing& p) const {
    return p.room + ": start corner " + nth(p.corner) + " but the room has " + num(p.count) +
           " corners";
  }
  std::string operator()(const StartSetTwice& p) const {
    return p.room + " has two start corners; the first is used";
  }
  // One kind serves two cases. For stairs the start is simply not used; for other rooms the corner
  // is named as well, because the start's numbers then count from it.
  std::string operator()(const BoxStartNotDrawn& p) const {
    if (p.stairs)
      return p.room + ": a start outside the room is for rooms, not stairs; it isn't used";
    return p.room +
           ": a start outside the room is for rooms you drew; its numbers count from its corner " +
           nth(p.corner);
  }
  std::string operator()(const LockedMissing& p) const {
    return p.name + " is locked but isn't in the job";
  }
  std::string operator()(const LockedTwice& p) const { return p.name + " is locked twice"; }
  std::string operator()(const MergePartMissing& p) const {
    return p.merge + ": part " + p.part + " isn't in the job";
  }
  std::string operator()(const PartInTwoMerges& p) const {
    return p.merge + ": " + p.part + " is in more than one merge; the first counts";
  }
  std::string operator()(const MergeStartNotPart& p) const {
    return p.merge + ": its start corner is on " + p.part + ", which isn't one of its parts";
  }
  // The count belongs to the part, not to the merge as a whole, so the sentence names the part
  // right before it.
  std::string operator()(const MergeStartCornerMissing& p) const {
    return p.merge + ": start corner " + nth(p.corner) + " on " + p.part + ", which has " +
           num(p.count) + " corners";
  }
  // The hole is a position and goes through nth: the first hole, stored as 0, reads "hole 1".
  std::string operator()(const HoleTooFewCorners& p) const {
    return p.room + ", hole " + nth(p.hole) + ": only " + num(p.count) +
           " corners; a hole needs 3 or more";
  }
  std::string operator()(const HoleOutside& p) const {
    return p.room + ", hole " + nth(p.hole) +
           ": it isn't inside the room, or it touches a wall or another hole";
  }
  // The corner count stands in for the number of walls, because a closed outline has as many walls
  // as corners: 4 corners, 4 walls.
  std::string operator()(const DrawnDoorNoWall& p) const {
    return p.room + ", door " + nth(p.door) + ": it's on a wall the room doesn't have (it has " +
           num(p.corner_count) + " walls)";
  }
  // Same words as DoorPastWallMoved without the note about the default spot.
  std::string operator()(const DoorPastWall& p) const {
    return door_past_wall(p.room, p.door, p.from_corner, p.width, p.wall_length);
  }
  std::string operator()(const RedrawnNotMeasured& p) const {
    return p.name + " is marked as redrawn but isn't a measured room";
  }
  std::string operator()(const RedrawnTwice& p) const {
    return p.name + " is marked as redrawn twice";
  }
  std::string operator()(const MergePartRedrawn& p) const {
    return p.merge + ": part " + p.part +
           " was redrawn, so it isn't on the plan as a measured room";
  }

  std::string operator()(const ProductNumberNotLength& p) const {
    return not_a_length(p.path, p.text, p.error);
  }
  // The width goes through len, but the range and the 12'0 fallback are fixed text; they have to
  // follow the layout's own limits when those change.
  std::string operator()(const RollWidthOutOfRange& p) const {
    return "A " + len(p.width) +
           " roll can't be laid out (2'3 to 30'0): the carpet is laid out on 12'0 until it's fixed";
  }
  // word picks which of the two repeats is named. Anything other than width reads as a length
  // repeat.
  std::string operator()(const RepeatOutOfRange& p) const {
    return p.label + ": a " + (p.word == RepeatWord::width ? "width" : "length") + " repeat of " +
           len(p.value) +
           " can't be (over 0, up to 12'0): it's laid out as plain carpet until it's fixed";
  }
  std::string operator()(const MatchWithoutRepeat& p) const {
    return p.label +
           ": a pattern match with no length repeat: it's laid out as plain carpet until one is "
           "typed";
  }
  // Here and in BadWaste the text is quoted as typed, not as a number, since it may not read as
  // one at all.
  std::string operator()(const BadBoxSf& p) const {
    return p.label + ": \"" + p.text +
           "\" isn't SF on a box (over 0, up to 1000): boxes are NOT SET until it's fixed";
  }
  std::string operator()(const BadWaste& p) const {
    return p.label + ": \"" + p.text +
           "\" isn't a waste percent (0 to 100): the waste is NOT SET until it's fixed";
  }
  // The product name is in quotes so that an empty name or one with spaces at its ends can still
  // be seen.
  std::string operator()(const UnknownProductName& p) const {
    return p.room + ": the job has no product named \"" + p.product +
           "\": it takes the job's first product";
  }
  std::string operator()(const ShiftNotWholeInches& p) const {
    return p.room + ": seam shift " + len(p.value) + " isn't whole inches";
  }
  std::string operator()(const LayoutRoomTwice& p) const {
    return p.room + " has two layout entries; the first counts";
  }
  // The piece is shown as stored, through num and not nth, unlike doors, holes and corners.
  std::string operator()(const FillPieceCount& p) const {
    return p.room + ", fill " + num(p.piece) + ": " + num(p.count) + " pieces can't be: 1 to 5";
  }
  std::string operator()(const FillSetTwice& p) const {
    return p.room + ", fill " + num(p.piece) + ": set twice; the first counts";
  }
  // The whole list is shown, not just the offending number: {5, 2} reads "split after step 5, 2
  // can't be", where the order is what is wrong.
  std::string operator()(const BadSplit& p) const {
    return p.room + ": split after step " + joined_splits(p.splits) +
           " can't be: up to 2 splits, low to high, after step 1 or more. The draft's is used";
  }

  // The section is given in brackets because the mark's name alone may not tell which section is
  // meant.
  std::string operator()(const ChangedMarkMissing& p) const {
    return "A changed number names " + p.mark + " (section " + p.section +
           "), which isn't in the job";
  }
  std::string operator()(const ChangedNumberNotLength& p) const {
    return not_a_length("Your number for " + p.mark, p.text, p.error);
  }
  std::string operator()(const ChangedTwice& p) const {
    return p.mark + " was changed twice; the first counts";
  }
  // These stairs are named by their room field and without a section, whereas the FlightNoSteps
  // sentence leads with the section.
  std::string operator()(const StairsNoSteps& p) const {
    return "Stairs " + p.room + " have no steps";
  }
  std::string operator()(const StairsTooManySteps& p) const {
    return "Stairs " + p.room + " have " + num(p.steps) + " steps; a flight has 99 at most";
  }
  std::string operator()(const StairsNoTread& p) const {
    return "Stairs " + p.room + " have no tread depth";
  }
  std::string operator()(const StairsBoxMismatch& p) const {
    return "Stairs " + p.room + ": the box doesn't match the steps x tread";
  }
  // The merge leads the sentence and the stairs follow as its part, as in the other merge
  // sentences.
  std::string operator()(const StairsMerged& p) const {
    return p.merge + ": " + p.part + " is stairs; stairs aren't merged";
  }

 private:
  // The three lengths are given so the reader can add them up: a door 36 wide standing 24 from the
  // corner reaches 60, which is past a wall of 48. The overloads above can call this although it
  // is declared after them, because member bodies see the whole class.
  static std::string door_past_wall(const std::string& room, Count door, Length from, Length width,
                                    Length wall) {
    return room + ", door " + nth(door) + ": runs past its wall (" + len(from) +
           " from the corner + " + len(width) + " wide on a " + len(wall) + " wall)";
  }
};

}  // namespace

// A default-made problem holds the first kind in the variant with its default values, never an
// empty state.
JobProblem::JobProblem() = default;
// in_place_type builds exactly the kind that was passed, with no choice among the variant's
// alternatives. The record is taken by value and moved in, so a temporary's strings aren't copied.
// Callers rely on the implicit conversion when they push a bare kind onto a list of problems.
template <JobProblemKindRecord K>
JobProblem::JobProblem(K kind) : JobProblemKind(std::in_place_type<K>, std::move(kind)) {}
JobProblem::JobProblem(const JobProblem& other) = default;
// noexcept lets std::vector move the problems when it grows; without it, it would copy them and
// their strings wherever a copy is possible.
JobProblem::JobProblem(JobProblem&& other) noexcept = default;
JobProblem& JobProblem::operator=(const JobProblem& other) = default;
JobProblem& JobProblem::operator=(JobProblem&& other) noexcept = default;
JobProblem::~JobProblem() = default;

// The casts choose the variant's own comparison; comparing a and b directly would call this
// operator again without end. Two problems are equal when they hold the same kind with equal
// fields.
bool operator==(const JobProblem& a, const JobProblem& b) {
  return static_cast<const JobProblemKind&>(a) == static_cast<const JobProblemKind&>(b);
}

// Every kind's constructor, in kind order; the header only declares them.
template JobProblem::JobProblem(problem::RoomNamedTwice);
// The constructor's body is visible in this file only. A kind left out of this list still compiles
// elsewhere, but linking fails where another file builds a JobProblem from it.
template JobProblem::JobProblem(problem::MarkNamedTwice);
template JobProblem::JobProblem(problem::MarkOriginNotStart);
template JobProblem::JobProblem(problem::UnknownMarkName);
template JobProblem::JobProblem(problem::NoNumbersGiven);
template JobProblem::JobProblem(problem::WrongAxisMark);
template JobProblem::JobProblem(problem::WrongAxisWall);
template JobProblem::JobProblem(problem::TransitionAsWall);
template JobProblem::JobProblem(problem::SectionNumberNotLength);
template JobProblem::JobProblem(problem::TooFewCorners);
template JobProblem::JobProblem(problem::NotARoomWall);
template JobProblem::JobProblem(problem::OnAndTransition);
template JobProblem::JobProblem(problem::EdgeNotTransition);
template JobProblem::JobProblem(problem::EdgeNotMeasured);
template JobProblem::JobProblem(problem::BifoldDoorCloset);
template JobProblem::JobProblem(problem::OneDoorStub);
template JobProblem::JobProblem(problem::FilledWithoutReason);
template JobProblem::JobProblem(problem::FilledTransition);
template JobProblem::JobProblem(problem::FilledOnMark);
template JobProblem::JobProblem(problem::FlightNoSteps);
template JobProblem::JobProblem(problem::FlightTooManySteps);
template JobProblem::JobProblem(problem::FlightNamedTwice);
template JobProblem::JobProblem(problem::RoomAndFlightName);
// From here to DoorSavedTwice are the kinds read_placement adds; its push_back calls need these
// instantiations to link.
template JobProblem::JobProblem(problem::SavedSectionMissing);
template JobProblem::JobProblem(problem::SavedStartMissing);
template JobProblem::JobProblem(problem::AnchorMoved);
template JobProblem::JobProblem(problem::StartSavedTwice);
template JobProblem::JobProblem(problem::StartTurnNotQuarter);
template JobProblem::JobProblem(problem::SavedNumberNotLength);
template JobProblem::JobProblem(problem::SavedRoomMissing);
template JobProblem::JobProblem(problem::SavedDoorMissing);
template JobProblem::JobProblem(problem::RoomSavedTwice);
template JobProblem::JobProblem(problem::RoomTurnNotQuarter);
template JobProblem::JobProblem(problem::DoorSavedTwice);
template JobProblem::JobProblem(problem::DoorPastWallMoved);
template JobProblem::JobProblem(problem::DrawnTooFewCorners);
template JobProblem::JobProblem(problem::DrawnNumberNotLength);
template JobProblem::JobProblem(problem::WallsCross);
template JobProblem::JobProblem(problem::NoFloorArea);
template JobProblem::JobProblem(problem::TooBigToWorkOut);
template JobProblem::JobProblem(problem::StartRoomMissing);
template JobProblem::JobProblem(problem::StartCornerMissing);
template JobProblem::JobProblem(problem::StartSetTwice);
template JobProblem::JobProblem(problem::BoxStartNotDrawn);
template JobProblem::JobProblem(problem::LockedMissing);
template JobProblem::JobProblem(problem::LockedTwice);
template JobProblem::JobProblem(problem::MergePartMissing);
template JobProblem::JobProblem(problem::PartInTwoMerges);
template JobProblem::JobProblem(problem::MergeStartNotPart);
template JobProblem::JobProblem(problem::MergeStartCornerMissing);
template JobProblem::JobProblem(problem::HoleTooFewCorners);
template JobProblem::JobProblem(problem::HoleOutside);
template JobProblem::JobProblem(problem::DrawnDoorNoWall);
template JobProblem::JobProblem(problem::DoorPastWall);
template JobProblem::JobProblem(problem::RedrawnNotMeasured);
template JobProblem::JobProblem(problem::RedrawnTwice);
template JobProblem::JobProblem(problem::MergePartRedrawn);
template JobProblem::JobProblem(problem::ProductNumberNotLength);
template JobProblem::JobProblem(problem::RollWidthOutOfRange);
template JobProblem::JobProblem(problem::RepeatOutOfRange);
template JobProblem::JobProblem(problem::MatchWithoutRepeat);
template JobProblem::JobProblem(problem::BadBoxSf);
template JobProblem::JobProblem(problem::BadWaste);
template JobProblem::JobProblem(problem::UnknownProductName);
template JobProblem::JobProblem(problem::ShiftNotWholeInches);
template JobProblem::JobProblem(problem::LayoutRoomTwice);
template JobProblem::JobProblem(problem::FillPieceCount);
template JobProblem::JobProblem(problem::FillSetTwice);
template JobProblem::JobProblem(problem::BadSplit);
template JobProblem::JobProblem(problem::ChangedMarkMissing);
template JobProblem::JobProblem(problem::ChangedNumberNotLength);
template JobProblem::JobProblem(problem::ChangedTwice);
template JobProblem::JobProblem(problem::StairsNoSteps);
template JobProblem::JobProblem(problem::StairsTooManySteps);
template JobProblem::JobProblem(problem::StairsNoTread);
template JobProblem::JobProblem(problem::StairsBoxMismatch);
// Body needs a matching overload for each kind as well; std::visit doesn't compile if one of the
// variant's kinds has none.
template JobProblem::JobProblem(problem::StairsMerged);

std::string job_problem_text(const JobProblem& p) {
  // Every name in these sentences comes from the job file: its control
  // characters are spelled out (the sentences' own words have none).
  std::string s = base::sentence_path(std::visit(Body{}, p));
  // A room called "Apt. B." already ends the sentence with its own stop and gets no second one,
  // while "Bath" gets one. The empty test comes first because back() on an empty string is
  // undefined.
  if (s.empty() || s.back() != '.') s += '.';
  return s;
}

}  // namespace checks
}  // namespace plyfold::job
