#pragma once
// Reasons why a job's own numbers give no plan, or why a saved choice is set
// aside. Each kind is a small record with the values its sentence needs; the
// variant's alternative index is the kind's number, which the solver and the
// screens rely on, so the order below must never change.
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "job/ref.hpp"
#include "job/sheet.hpp"
#include "units/length.hpp"

namespace plyfold::job {
inline namespace checks {

// The fixed word of a pattern repeat problem.
enum class RepeatWord : std::uint8_t { width = 0, length = 1 };

namespace problem {

using Text = std::string;
using Count = std::uint64_t;  // also positions, counted from 0
using Steps = std::uint32_t;
using Degrees = std::uint16_t;
using units::Length;
using units::LengthError;

// Measure sheet.
struct RoomNamedTwice {
  Text name;
  bool operator==(const RoomNamedTwice&) const = default;
};
struct MarkNamedTwice {
  Text section, name;
  bool operator==(const MarkNamedTwice&) const = default;
};
struct MarkOriginNotStart {
  Text section, mark, origin;
  bool operator==(const MarkOriginNotStart&) const = default;
};
struct UnknownMarkName {
  Text section, path, name;
  bool operator==(const UnknownMarkName&) const = default;
};
struct NoNumbersGiven {
  Text section, path;
  bool operator==(const NoNumbersGiven&) const = default;
};
struct WrongAxisMark {
  Text section, path, name;
  Axis mark_axis{};
  Axis wanted_axis{};
  bool operator==(const WrongAxisMark&) const = default;
};
struct WrongAxisWall {
  Text section, path;
  Axis wanted_axis{};
  Toward direction{};
  bool operator==(const WrongAxisWall&) const = default;
};
struct TransitionAsWall {
  Text section, path, name;
  bool operator==(const TransitionAsWall&) const = default;
};
struct SectionNumberNotLength {
  Text section, path, text;
  LengthError error{};
  bool operator==(const SectionNumberNotLength&) const = default;
};
struct TooFewCorners {
  Text section, path;
  Count count = 0;
  bool operator==(const TooFewCorners&) const = default;
};
// from and to are the wall's corner positions; corner_count is the room's.
struct NotARoomWall {
  Text section, path;
  Count from = 0, to = 0, corner_count = 0;
  bool operator==(const NotARoomWall&) const = default;
};
struct OnAndTransition {
  Text section, mark;
  bool operator==(const OnAndTransition&) const = default;
};
struct EdgeNotTransition {
  Text section, path, name;
  bool operator==(const EdgeNotTransition&) const = default;
};
struct EdgeNotMeasured {
  Text section, path;
  bool operator==(const EdgeNotMeasured&) const = default;
};
struct BifoldDoorCloset {
  Text section, path;
  bool operator==(const BifoldDoorCloset&) const = default;
};
struct OneDoorStub {
  Text section, path;
  bool operator==(const OneDoorStub&) const = default;
};
struct FilledWithoutReason {
  Text section, mark;
  bool operator==(const FilledWithoutReason&) const = default;
};
struct FilledTransition {
  Text section, mark;
  bool operator==(const FilledTransition&) const = default;
};
struct FilledOnMark {
  Text section, mark;
  bool operator==(const FilledOnMark&) const = default;
};
struct FlightNoSteps {
  Text section, flight;
  bool operator==(const FlightNoSteps&) const = default;
};
struct FlightTooManySteps {
  Text section, flight;
  Steps steps = 0;
  bool operator==(const FlightTooManySteps&) const = default;
};
struct FlightNamedTwice {
  Text flight;
  bool operator==(const FlightNamedTwice&) const = default;
};
struct RoomAndFlightName {
  Text name;
  bool operator==(const RoomAndFlightName&) const = default;
};

// Saved positions, and the solver's door kind.
struct SavedSectionMissing {
  Text section, path;
  bool operator==(const SavedSectionMissing&) const = default;
};
struct SavedStartMissing {
  Text origin, path, section;
  bool operator==(const SavedStartMissing&) const = default;
};
struct AnchorMoved {
  Text origin, section;
  bool operator==(const AnchorMoved&) const = default;
};
struct StartSavedTwice {
  Text origin, section;
  bool operator==(const StartSavedTwice&) const = default;
};
struct StartTurnNotQuarter {
  Text origin;
  Degrees degrees = 0;
  Text section;
  bool operator==(const StartTurnNotQuarter&) const = default;
};
struct SavedNumberNotLength {
  Text path, text;
  LengthError error{};
  bool operator==(const SavedNumberNotLength&) const = default;
};
struct SavedRoomMissing {
  Text room;
  bool operator==(const SavedRoomMissing&) const = default;
};
struct SavedDoorMissing {
  Text room;
  Count opening = 0;
  bool operator==(const SavedDoorMissing&) const = default;
};
struct RoomSavedTwice {
  Text room;
  bool operator==(const RoomSavedTwice&) const = default;
};
struct RoomTurnNotQuarter {
  Text room;
  Degrees degrees = 0;
  bool operator==(const RoomTurnNotQuarter&) const = default;
};
struct DoorSavedTwice {
  Text room;
  Count opening = 0;
  bool operator==(const DoorSavedTwice&) const = default;
};
struct DoorPastWallMoved {
  Text room;
  Count door = 0;
  Length from_corner{}, width{}, wall_length{};
  bool operator==(const DoorPastWallMoved&) const = default;
};

// Drawn rooms, merges, start corners, locked and redrawn lists, and the
// solver's room kinds.
struct DrawnTooFewCorners {
  Text room;
  Count count = 0;
  bool operator==(const DrawnTooFewCorners&) const = default;
};
struct DrawnNumberNotLength {
  Text path, text;
  LengthError error{};
  bool operator==(const DrawnNumberNotLength&) const = default;
};
// The corner positions of the two walls that cross: the first wall's start
// and end, then the second's. The sentence names only the room.
struct WallsCross {
  Text room;
  Count first_start = 0, first_end = 0, second_start = 0, second_end = 0;
  bool operator==(const WallsCross&) const = default;
};
struct NoFloorArea {
  Text room;
  bool operator==(const NoFloorArea&) const = default;
};
struct TooBigToWorkOut {
  Text room;
  bool operator==(const TooBigToWorkOut&) const = default;
};
struct StartRoomMissing {
  Text room;
  bool operator==(const StartRoomMissing&) const = default;
};
struct StartCornerMissing {
  Text room;
  Count corner = 0, count = 0;
  bool operator==(const StartCornerMissing&) const = default;
};
struct StartSetTwice {
  Text room;
  bool operator==(const StartSetTwice&) const = default;
};
// stairs: the start is on drawn stairs, rather than on a room that was not
// drawn.
struct BoxStartNotDrawn {
  Text room;
  Count corner = 0;
  bool stairs = false;
  bool operator==(const BoxStartNotDrawn&) const = default;
};
struct LockedMissing {
  Text name;
  bool operator==(const LockedMissing&) const = default;
};
struct LockedTwice {
  Text name;
  bool operator==(const LockedTwice&) const = default;
};
struct MergePartMissing {
  Text merge, part;
  bool operator==(const MergePartMissing&) const = default;
};
struct PartInTwoMerges {
  Text merge, part;
  bool operator==(const PartInTwoMerges&) const = default;
};
struct MergeStartNotPart {
  Text merge, part;
  bool operator==(const MergeStartNotPart&) const = default;
};
struct MergeStartCornerMissing {
  Text merge;
  Count corner = 0;
  Text part;
  Count count = 0;
  bool operator==(const MergeStartCornerMissing&) const = default;
};
struct HoleTooFewCorners {
  Text room;
  Count hole = 0, count = 0;
  bool operator==(const HoleTooFewCorners&) const = default;
};
struct HoleOutside {
  Text room;
  Count hole = 0;
  bool operator==(const HoleOutside&) const = default;
};
struct DrawnDoorNoWall {
  Text room;
  Count door = 0, corner_count = 0, wall = 0;
  bool operator==(const DrawnDoorNoWall&) const = default;
};
struct DoorPastWall {
  Text room;
  Count door = 0;
  Length from_corner{}, width{}, wall_length{};
  bool operator==(const DoorPastWall&) const = default;
};
struct RedrawnNotMeasured {
  Text name;
  bool operator==(const RedrawnNotMeasured&) const = default;
};
struct RedrawnTwice {
  Text name;
  bool operator==(const RedrawnTwice&) const = default;
};
struct MergePartRedrawn {
  Text merge, part;
  bool operator==(const MergePartRedrawn&) const = default;
};

// Carpet layout and products.
struct ProductNumberNotLength {
  Text path, text;
  LengthError error{};
  bool operator==(const ProductNumberNotLength&) const = default;
};
struct RollWidthOutOfRange {
  Length width{};
  bool operator==(const RollWidthOutOfRange&) const = default;
};
struct RepeatOutOfRange {
  Text label;
  RepeatWord word{};
  Length value{};
  bool operator==(const RepeatOutOfRange&) const = default;
};
struct MatchWithoutRepeat {
  Text label;
  bool operator==(const MatchWithoutRepeat&) const = default;
};
struct BadBoxSf {
  Text label, text;
  bool operator==(const BadBoxSf&) const = default;
};
struct BadWaste {
  Text label, text;
  bool operator==(const BadWaste&) const = default;
};
struct UnknownProductName {
  Text room, product;
  bool operator==(const UnknownProductName&) const = default;
};
struct ShiftNotWholeInches {
  Text room;
  Length value{};
  bool operator==(const ShiftNotWholeInches&) const = default;
};
struct LayoutRoomTwice {
  Text room;
  bool operator==(const LayoutRoomTwice&) const = default;
};
struct FillPieceCount {
  Text room;
  Count piece = 0, count = 0;
  bool operator==(const FillPieceCount&) const = default;
};
struct FillSetTwice {
  Text room;
  Count piece = 0;
  bool operator==(const FillSetTwice&) const = default;
};
struct BadSplit {
  Text room;
  std::vector<std::uint32_t> splits;
  bool operator==(const BadSplit&) const = default;
};

// Changed numbers and drawn stairs.
struct ChangedMarkMissing {
  Text mark, section;
  bool operator==(const ChangedMarkMissing&) const = default;
};
struct ChangedNumberNotLength {
  Text mark, text;
  LengthError error{};
  Text section;
  bool operator==(const ChangedNumberNotLength&) const = default;
};
struct ChangedTwice {
  Text mark, section;
  bool operator==(const ChangedTwice&) const = default;
};
struct StairsNoSteps {
  Text room;
  bool operator==(const StairsNoSteps&) const = default;
};
struct StairsTooManySteps {
  Text room;
  Steps steps = 0;
  bool operator==(const StairsTooManySteps&) const = default;
};
struct StairsNoTread {
  Text room;
  bool operator==(const StairsNoTread&) const = default;
};
struct StairsBoxMismatch {
  Text room;
  bool operator==(const StairsBoxMismatch&) const = default;
};
struct StairsMerged {
  Text merge, part;
  bool operator==(const StairsMerged&) const = default;
};

}  // namespace problem

// The alternatives are in kind order: index() is the kind's number, 0 to 76.
using JobProblemKind = std::variant<
    problem::RoomNamedTwice, problem::MarkNamedTwice, problem::MarkOriginNotStart,
    problem::UnknownMarkName, problem::NoNumbersGiven, problem::WrongAxisMark,
    problem::WrongAxisWall, problem::TransitionAsWall, problem::SectionNumberNotLength,
    problem::TooFewCorners, problem::NotARoomWall, problem::OnAndTransition,
    problem::EdgeNotTransition, problem::EdgeNotMeasured, problem::BifoldDoorCloset,
    problem::OneDoorStub, problem::FilledWithoutReason, problem::FilledTransition,
    problem::FilledOnMark, problem::FlightNoSteps, problem::FlightTooManySteps,
    problem::FlightNamedTwice, problem::RoomAndFlightName,
    // 23
    problem::SavedSectionMissing, problem::SavedStartMissing, problem::AnchorMoved,
    problem::StartSavedTwice, problem::StartTurnNotQuarter, problem::SavedNumberNotLength,
    problem::SavedRoomMissing, problem::SavedDoorMissing, problem::RoomSavedTwice,
    problem::RoomTurnNotQuarter, problem::DoorSavedTwice, problem::DoorPastWallMoved,
    // 35
    problem::DrawnTooFewCorners, problem::DrawnNumberNotLength, problem::WallsCross,
    problem::NoFloorArea, problem::TooBigToWorkOut, problem::StartRoomMissing,
    problem::StartCornerMissing, problem::StartSetTwice, problem::BoxStartNotDrawn,
    problem::LockedMissing, problem::LockedTwice, problem::MergePartMissing,
    problem::PartInTwoMerges, problem::MergeStartNotPart, problem::MergeStartCornerMissing,
    problem::HoleTooFewCorners, problem::HoleOutside, problem::DrawnDoorNoWall,
    problem::DoorPastWall, problem::RedrawnNotMeasured, problem::RedrawnTwice,
    problem::MergePartRedrawn,
    // 57
    problem::ProductNumberNotLength, problem::RollWidthOutOfRange, problem::RepeatOutOfRange,
    problem::MatchWithoutRepeat, problem::BadBoxSf, problem::BadWaste, problem::UnknownProductName,
    problem::ShiftNotWholeInches, problem::LayoutRoomTwice, problem::FillPieceCount,
    problem::FillSetTwice, problem::BadSplit,
    // 69
    problem::ChangedMarkMissing, problem::ChangedNumberNotLength, problem::ChangedTwice,
    problem::StairsNoSteps, problem::StairsTooManySteps, problem::StairsNoTread,
    problem::StairsBoxMismatch, problem::StairsMerged>;

inline constexpr std::size_t job_problem_kind_count = std::variant_size_v<JobProblemKind>;
static_assert(job_problem_kind_count == 77);

template <typename K, typename Kinds>
inline constexpr bool is_problem_kind_of = false;
template <typename K, typename... Kinds>
inline constexpr bool is_problem_kind_of<K, std::variant<Kinds...>> = (std::is_same_v<K, Kinds> ||
                                                                       ...);

// One of the kinds above.
template <typename K>
concept JobProblemKindRecord = is_problem_kind_of<K, JobProblemKind>;

// A problem of one of the kinds: the variant itself, so std::visit,
// std::get_if and index() work on it as they would on the variant. Its
// constructors, copies, moves and comparison are compiled once, in
// problems.cpp: generated inline, the 77-way variant cost every file that
// stores problems tens of seconds of compile and megabytes of code.
struct JobProblem : JobProblemKind {
  JobProblem();  // a RoomNamedTwice with empty texts, as the variant would
  template <JobProblemKindRecord K>
  JobProblem(K kind);  // NOLINT: a problem stands for its kind
  JobProblem(const JobProblem& other);
  JobProblem(JobProblem&& other) noexcept;
  JobProblem& operator=(const JobProblem& other);
  JobProblem& operator=(JobProblem&& other) noexcept;
  ~JobProblem();

  friend bool operator==(const JobProblem& a, const JobProblem& b);
};

// The kind's number, 0 to 76.
inline std::size_t job_problem_kind(const JobProblem& p) { return p.index(); }

// The one sentence shown to people for a problem; reads nothing but the
// problem itself.
std::string job_problem_text(const JobProblem& p);

}  // namespace checks
}  // namespace plyfold::job
