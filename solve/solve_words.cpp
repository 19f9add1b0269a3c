/*
 * Puts the solver's problems into English, one sentence each. solve_problem_text hands a problem
 * to Sentence, whose overloads build the text from the problem's own fields through the shared
 * helpers for walls, closets, lengths and readings. Problems hold places in lists counted from 0,
 * and each one is shown through shown_number so that it reads from 1. A problem inside a closet
 * goes through solve_problem_text a second time.
 */
#include "solve/solve_words.hpp"

#include <algorithm>
#include <string_view>

#include "solve/axis.hpp"

namespace plyfold::solve {

namespace {

// The separator goes between parts only: three parts a, b and c with ", " give "a, b, c", one part
// stands alone, and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i != 0) out += sep;
    out += parts[i];
  }
  return out;
}

std::string axis_words(job::Axis axis) { return is_x(axis) ? "left-right" : "up-down"; }

// Both corners are passed in because the wall that closes a ring can't be named by adding 1: in a
// ring of four, from 3 and to 0 read "the wall from corner 4 to 1".
std::string wall_words(std::uint64_t from, std::uint64_t to) {
  return "the wall from corner " + shown_number(from) + " to " + shown_number(to);
}

// Ends in a colon and a space, so callers add the rest of the sentence directly, starting in lower
// case.
std::string closet_head(const std::string& room, std::uint64_t closet) {
  return room + ", closet " + shown_number(closet) + ": ";
}

// There is no catch-all overload, so a new kind of problem stops the build at std::visit until it
// is given a sentence here.
struct Sentence {
  // The job check's text is passed on whole, with no room or closet put in front.
  std::string operator()(const problem::FromJobCheck& p) const {
    return job::job_problem_text(p.problem);
  }
  std::string operator()(const problem::CornerMismatch& p) const {
    return p.room + ", corner " + shown_number(p.corner) + ": the measured numbers don't meet " +
           axis_words(p.axis) + ": " + readings_text(p.readings) + ".";
  }
  std::string operator()(const problem::ManyStartPoints& p) const {
    return p.room + ": its numbers count from more than one start point (" + joined(p.ids, ", ") +
           ").";
  }
  std::string operator()(const problem::WallsCross& p) const {
    return p.room + ": two walls cross (" + wall_words(p.first_from, p.first_to) + " and " +
           wall_words(p.second_from, p.second_to) + ").";
  }
  std::string operator()(const problem::NoFloorArea& p) const {
    return p.room + ": it has no floor area.";
  }
  std::string operator()(const problem::DoorWiderThanWall& p) const {
    return p.room + ", door " + shown_number(p.door) + ": " + length_words(p.width) +
           " wide on a " + length_words(p.wall_length) + " wall.";
  }
  std::string operator()(const problem::DoorsOverfillWall& p) const {
    return p.room + ": the doors on " + wall_words(p.from_corner, p.to_corner) + " add up to " +
           length_words(p.total) + ", more than the wall's " + length_words(p.wall_length) + ".";
  }
  // Recurses into the problem found while working the closet out and puts the closet's number
  // before its sentence. p.problem must point at a problem, since it is read without a test.
  std::string operator()(const problem::InCloset& p) const {
    return "Closet " + shown_number(p.closet) + ": " + solve_problem_text(*p.problem);
  }
  std::string operator()(const problem::ClosetNoThickness& p) const {
    return closet_head(p.room, p.closet) + "no wall thickness written where it opens.";
  }
  // Unlike readings_text, this lists the thicknesses as they come, repeats included, so they need
  // to be distinct before they get here.
  std::string operator()(const problem::ClosetThicknesses& p) const {
    return closet_head(p.room, p.closet) + "the wall it opens through is " +
           joined(lengths_words(p.thicknesses), " or ") +
           " thick, depending on which number you take.";
  }
  std::string operator()(const problem::ClosetAngledWall& p) const {
    return closet_head(p.room, p.closet) +
           "it opens through an angled wall; only square walls are worked out.";
  }
  std::string operator()(const problem::ClosetOverlapsRoom& p) const {
    return closet_head(p.room, p.closet) + "it overlaps the room.";
  }
  std::string operator()(const problem::ClosetsOverlap& p) const {
    return p.room + ", closets " + shown_number(p.first) + " and " + shown_number(p.second) +
           ": they overlap, so their floor would count twice.";
  }
  std::string operator()(const problem::ClosetNearSide& p) const {
    return closet_head(p.room, p.closet) + "its near side is at " + length_words(p.near_side) +
           ", but the wall puts it at " + length_words(p.wall_puts) + ".";
  }
  std::string operator()(const problem::ClosetOpeningPastWall& p) const {
    return closet_head(p.room, p.closet) + "its opening runs past the end of the room's wall.";
  }
  std::string operator()(const problem::ClosetDoorPastCloset& p) const {
    return closet_head(p.room, p.closet) + "its door runs past the closet.";
  }
  // p.side goes into the sentence as it stands, so whatever builds the problem must give a word
  // that reads well before "side".
  std::string operator()(const problem::ClosetDoorWrongAxis& p) const {
    return closet_head(p.room, p.closet) + "the door's " + p.side +
           " side uses a number on the wrong axis.";
  }
  std::string operator()(const problem::DoorSideMismatch& p) const {
    return p.room + ": the door's " + p.side + " side doesn't meet " + axis_words(p.axis) + ": " +
           readings_text(p.readings) + ".";
  }
  std::string operator()(const problem::EdgeOnAngledWall& p) const {
    return p.room + ", door " + shown_number(p.door) +
           ": a carpet edge on an angled wall isn't worked out yet.";
  }
  std::string operator()(const problem::EdgeAlongWall& p) const {
    return p.room + ", door " + shown_number(p.door) +
           ": the carpet edge number runs along the wall, not across it.";
  }
  std::string operator()(const problem::EdgeInsideRoom& p) const {
    return p.room + ", door " + shown_number(p.door) +
           ": the carpet edge is inside the room; it must be on the wall or past it.";
  }
  std::string operator()(const problem::OnMarkOffWall& p) const {
    return p.room + ": the on mark " + p.mark + " isn't on a whole wall.";
  }
  std::string operator()(const problem::ClosetUnruled& p) const {
    return closet_head(p.room, p.closet) +
           "neither bifold nor a door closet; how to draw it isn't ruled yet.";
  }
  std::string operator()(const problem::TooBig& p) const {
    return p.room + ": too big to work out.";
  }
};

}  // namespace

std::string shown_number(std::uint64_t index) { return std::to_string(index + 1); }

std::string length_words(units::Length length) {
  // 192 is one foot, which makes a unit a sixteenth of an inch. Both bounds are strict: 191 and
  // -191 are written by fmt_length, while 192, -192 and 0 go to length_text.
  const bool under_a_foot = length > -192 && length < 192;
  if (length != 0 && under_a_foot) return units::fmt_length(length);
  return units::length_text(length);
}

// Gives one text per length, in the same order and with repeats kept; readings_text removes
// repeats before it calls this.
std::vector<std::string> lengths_words(const std::vector<units::Length>& lengths) {
  std::vector<std::string> out;
  out.reserve(lengths.size());
  for (const units::Length length : lengths) out.push_back(length_words(length));
  return out;
}

// Repeats are found by comparing values, not their texts. Readings of 100, 96 and 100 leave 100
// and 96, so two lengths are shown with one " vs " between them; readings that all agree give a
// single length. The plain search keeps the order in which values were first met, which sorting
// would lose.
std::string readings_text(const std::vector<Reading>& readings) {
  std::vector<units::Length> distinct;
  for (const Reading& reading : readings) {
    if (std::find(distinct.begin(), distinct.end(), reading.value) == distinct.end()) {
      distinct.push_back(reading.value);
    }
  }
  return joined(lengths_words(distinct), " vs ");
}

std::string solve_problem_text(const SolveProblem& problem) {
  return std::visit(Sentence{}, problem.value);
}

}  // namespace plyfold::solve
