/*
 * Picks where each flight of stairs is divided so that the whole carpet nests into the least roll
 * length. choose_flight_splits takes the flights in turn, recuts each one in place for every
 * candidate split and measures all rooms together, so splits settled for earlier flights count
 * when later ones are judged. The outline and width of a flight are read once, before its pieces
 * are first replaced, and every recut starts from them.
 */
#include "layout/drafts/flight_splits.hpp"

#include <algorithm>
#include <unordered_set>

#include "base/int128.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/memo_key.hpp"

namespace plyfold::layout {
inline namespace drafts {

namespace {

// Summed in 128 bits, so two large coordinates cannot overflow; an odd sum is cut towards zero.
Length half_sum(Length a, Length b) {
  return static_cast<Length>((static_cast<base::i128>(a) + b) / 2);
}

// The pieces' cut lengths, shortest first: two splits that give the same
// are the same arrangement to the nesting.
MemoKey piece_length_key(const LaidRoom& room) {
  MemoKey key;
  key.reserve(room.pieces.size());
  for (const LaidPiece& piece : room.pieces)
    key.push_back(static_cast<std::uint64_t>(piece.cut_length));
  std::sort(key.begin(), key.end(), [](std::uint64_t a, std::uint64_t b) {
    return static_cast<std::int64_t>(a) < static_cast<std::int64_t>(b);
  });
  return key;
}

}  // namespace

// The pair compares by number of splits first, then by the gap between the longest and shortest
// run. For 13 steps, a split at 4 gives runs of 4 and 9, so (1, 8 - 3 = 5), and a split at 6 gives
// (1, 1).
std::pair<std::size_t, std::int64_t> flight_split_balance(std::uint32_t step_count,
                                                          std::span<const std::uint32_t> splits) {
  const std::vector<std::uint32_t> at = chained_positions(0, splits, step_count);
  std::int64_t longest = 0;
  std::int64_t shortest = 0;
  for (std::size_t k = 0; k + 1 < at.size(); ++k) {
    const std::int64_t run = std::int64_t{at[k + 1]} - std::int64_t{at[k]};
    if (k == 0 || run > longest) longest = run;
    if (k == 0 || run < shortest) shortest = run;
  }
  return {splits.size(), longest - shortest};
}

// Lists at most two splits, however large most_parts is. For 4 steps in up to 3 parts the order is
// {2}, {1}, {3}, then the pairs; the stable sort leaves equally balanced splits with the lower
// position first.
std::vector<std::vector<std::uint32_t>> flight_split_candidates(
    std::uint32_t step_count, std::uint64_t most_parts, std::span<const std::uint32_t> current) {
  std::vector<std::vector<std::uint32_t>> out;
  if (most_parts > 1) {
    for (std::uint32_t i = 1; i < step_count; ++i) out.push_back({i});
  }
  if (most_parts > 2) {
    for (std::uint32_t i = 1; i < step_count; ++i) {
      for (std::uint32_t k = i + 1; k < step_count; ++k) out.push_back({i, k});
    }
  }
  std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) {
    return flight_split_balance(step_count, a) < flight_split_balance(step_count, b);
  });
  // The undivided flight goes in front, but is left out when it is the current state, which the
  // caller measures anyway.
  if (!current.empty()) out.insert(out.begin(), std::vector<std::uint32_t>{});
  return out;
}

std::optional<FlightFloor> flight_outline(const LaidRoom& room) {
  if (std::any_of(room.pieces.begin(), room.pieces.end(),
                  [](const LaidPiece& piece) { return !piece.shape; })) {
    return std::nullopt;
  }
  const bool unsplit = !room.stairs || room.stairs->splits.empty();
  // Undivided, the first piece's shape stands for the whole flight. After a split it covers just
  // one part, so the outline then comes from the step lines.
  if (unsplit && !room.pieces.empty() && room.pieces.front().spot) {
    return FlightFloor{*room.pieces.front().shape, *room.pieces.front().spot};
  }
  return step_line_outline(room);
}

std::optional<FlightFloor> step_line_outline(const LaidRoom& room) {
  if (std::any_of(room.pieces.begin(), room.pieces.end(),
                  [](const LaidPiece& piece) { return !piece.shape; })) {
    return std::nullopt;
  }
  if (!room.stairs || room.stairs->step_lines.empty()) return std::nullopt;
  const SeamLine& first = room.stairs->step_lines.front();
  const SeamLine& last = room.stairs->step_lines.back();
  // The last line is walked backwards so that the outline does not cross itself. The spot is the
  // middle of the diagonal.
  const PlanPoint corners[] = {
      {first.x1, first.y1}, {first.x2, first.y2}, {last.x2, last.y2}, {last.x1, last.y1}};
  return FlightFloor{geom::shape_from_outline(corners),
                     {half_sum(first.x1, last.x2), half_sum(first.y1, last.y2)}};
}

void set_flight_splits(std::vector<LaidRoom>& rooms, std::size_t room,
                       std::span<const std::uint32_t> splits,
                       const std::optional<FlightFloor>& outline, Length width,
                       const LayoutRules& rules) {
  LaidRoom& flight = rooms[room];
  if (!flight.stairs) return;
  // splits must not view this same vector, as assign would then read the elements it is
  // overwriting; choose_flight_splits passes its own copies.
  flight.stairs->splits.assign(splits.begin(), splits.end());
  cut_flight_into_parts(flight, outline, width, rules);
}

void choose_flight_splits(std::vector<LaidRoom>& rooms, const LayoutRules& rules, bool try_core,
                          bool stairs_option) {
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    if (!rooms[r].stairs || rooms[r].stairs->split_kept) continue;
    const std::optional<FlightFloor> outline = flight_outline(rooms[r]);
    // Taken now, because the recut below replaces the pieces.
    const Length width = rooms[r].pieces.empty() ? 0 : rooms[r].pieces.front().width;
    std::vector<std::uint32_t> best = rooms[r].stairs->splits;
    const std::vector<std::vector<std::uint32_t>> candidates =
        flight_split_candidates(rooms[r].stairs->step_count, rooms[r].stairs->most_parts, best);

    set_flight_splits(rooms, r, best, outline, width, rules);
    Length best_length = nested_roll_length(rooms, rules, try_core, stairs_option);
    std::unordered_set<MemoKey, MemoKeyHash> seen{piece_length_key(rooms[r])};
    for (const std::vector<std::uint32_t>& splits : candidates) {
      set_flight_splits(rooms, r, splits, outline, width, rules);
      // A split whose pieces have the same cut lengths as an earlier one is not nested again. Of
      // equal roll lengths the earlier split stays, the current one first of all.
      if (!seen.insert(piece_length_key(rooms[r])).second) continue;
      const Length length = nested_roll_length(rooms, rules, try_core, stairs_option);
      if (length < best_length) {
        best_length = length;
        best = splits;
      }
    }
    // The flight still carries the last candidate tried, so the winner is cut again before the
    // next flight is measured.
    set_flight_splits(rooms, r, best, outline, width, rules);
  }
}

}  // namespace drafts
}  // namespace plyfold::layout
