// The roll strip's pure parts: its height, what it shows, its empty
// texts, its scale and ruler, and its status line.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/strip_rolls.hpp"
#include "app/views/roll_strip.hpp"
#include "job/derived/room_product.hpp"
#include "report/order_words.hpp"
#include "report/roll_rows.hpp"
#include "units/length.hpp"

namespace plyfold::app::views {

namespace {

// Also the whole strip's height when only its header shows.
constexpr float strip_header_height = 20;

// Rolls without cuts are left out, so they add no height to the strip.
std::size_t rolls_with_cuts_count(const screen::JobScreen& screen) {
  return static_cast<std::size_t>(std::ranges::count_if(
      screen.strip_rolls, [](const screen::StripRoll& roll) { return !roll.cuts.empty(); }));
}

// Both places are asked, because solved rooms can exist while the plan has no groups.
bool plan_has_no_rooms(const plan::PlanEditor& editor) {
  return editor.plan.groups.empty() && editor.solved.rooms.empty();
}

// The cut numbers as "1", "1 and 2", "1, 2 and 3".
std::string numbers_with_and(const std::vector<std::string>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // "and" goes before the last number only, so a lone number gets no separator.
    if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
    text += numbers[i];
  }
  return text;
}

// "<whole>.<two digits>" of hundredths.
std::string hundredths_text(unsigned __int128 hundredths) {
  const auto whole = static_cast<std::uint64_t>(hundredths / 100);
  const auto part = static_cast<unsigned>(hundredths % 100);
  // The padding zero keeps two digits: 1205 gives "12.05", and 7 gives "0.07".
  return std::to_string(whole) + "." + (part < 10 ? "0" : "") + std::to_string(part);
}

}  // namespace

// The strip is sized in whole rolls: 150 for none or one, else 170 and 134 more for each roll
// after the first. Three rolls want 438; with an allowance of 320 the steps 170 and 304 fit, so
// the answer is 304 and no roll is cut through. The half point of slack absorbs rounding in the
// allowance. When no step fits, the allowance itself is returned.
float roll_strip_height_for(bool header_only, std::size_t rolls, float allowance) {
  if (header_only) return strip_header_height;
  const float desired = rolls < 2 ? 150 : 170 + 134 * static_cast<float>(rolls - 1);
  if (desired <= allowance + 0.5f) return desired;
  std::optional<float> best;
  if (rolls <= 1) {
    if (150 <= allowance + 0.5f) best = 150;
  } else {
    for (std::size_t k = 0; k < rolls; ++k) {
      const float candidate = 170 + 134 * static_cast<float>(k);
      if (candidate > allowance + 0.5f) break;
      best = candidate;
    }
  }
  return best.value_or(allowance);
}

float roll_strip_height(const screen::JobScreen& screen, float allowance) {
  const bool header_only =
      screen.strip_collapsed || !screen.editor || screen::job_has_no_carpet(screen);
  return roll_strip_height_for(header_only, rolls_with_cuts_count(screen), allowance);
}

// Two fifths of the area within limits: 500 gives 200, below 350 it stays at 140 and above 900 at
// 360.
float cuts_band_height(float area_height) { return std::clamp(0.4f * area_height, 140.0f, 360.0f); }

// The checks run from the most basic reason to the least: no plan, no carpet, no rooms, then the
// state of the layout. The first that applies sets the message, so their order decides what the
// user reads. A current layout leaves the message empty, and the text functions below then look
// for the reason in the job.
StripState strip_state(const screen::JobScreen& screen) {
  StripState state;
  if (!screen.editor) {
    state.message = "No plan yet, so no roll to cut.";
    return state;
  }
  state.stale = !screen::carpet_layout_current(screen);
  if (screen::job_has_no_carpet(screen)) {
    state.message = "No carpet on this job: nothing to cut.";
    state.carpet_link = true;
    return state;
  }
  if (screen.editor->plan.groups.empty()) {
    state.no_rooms = true;
    if (plan_has_no_rooms(*screen.editor)) {
      state.message = "Each cut shows here, to scale on the roll, once the plan has rooms.";
      return state;
    }
    if (!state.stale) return state;
    // The flag is dropped while the layout is stale, since strip_empty_texts tests it first and
    // would otherwise head an update or a failure with "No cuts yet".
    state.no_rooms = false;
  }
  if (!state.stale) return state;
  // A failure is told even when older rolls are still there to show.
  if (const std::optional<std::string_view> failed = screen::carpet_layout_failure(screen)) {
    state.layout_failed = true;
    state.message = std::string(*failed);
  } else if (!screen.strip_rolls.empty()) {
    // The old pictures stay up with a note beside them, so no message is set.
    state.updating_note = true;
  } else {
    state.message = "Updating: laying out the carpet.";
  }
  return state;
}

// Gives a heading and a sentence. With a message the flags choose the heading, and their order
// matters because a failed layout is stale too. Without one the layout is current, and the job is
// asked why nothing was cut.
StripEmptyTexts strip_empty_texts(const screen::JobScreen& screen, const StripState& state) {
  if (state.message) {
    if (state.no_rooms) return {"No cuts yet", *state.message};
    if (state.layout_failed) return {"Not laid out", *state.message};
    if (state.stale) return {"Updating", "Laying out the carpet."};
    return {"Nothing to cut yet", *state.message};
  }
  const job::Job* job = screen.editor ? &screen.editor->job : nullptr;
  // True when products exist but none is sold off a roll, which needs other advice than rooms
  // still waiting for a product.
  const bool products_but_no_carpet = job != nullptr && job->layout &&
                                      !job->layout->products.empty() &&
                                      job::first_roll_product(*job->layout) == nullptr;
  if (products_but_no_carpet) {
    return {"No room has carpet",
            "This job has no carpet product. Add one in the panel to lay it out."};
  }
  if (job != nullptr && !report::rooms_without_product(*job, screen.editor->plan).empty()) {
    return {"No product yet", "Nothing to cut yet. Click a room, then its Product line."};
  }
  return {"No room has carpet", "Carpet on in a room's panel puts its cuts on the roll."};
}

// The one-line form of strip_empty_texts. It makes the same job checks in the same order, so a
// change to one belongs in the other as well.
std::string compact_strip_sentence(const screen::JobScreen& screen, const StripState& state) {
  if (state.message) return *state.message;
  const job::Job* job = screen.editor ? &screen.editor->job : nullptr;
  if (job != nullptr && job->layout && !job->layout->products.empty() &&
      job::first_roll_product(*job->layout) == nullptr) {
    return "This job has no carpet product. Add one in the panel to lay it out.";
  }
  if (job != nullptr && !report::rooms_without_product(*job, screen.editor->plan).empty()) {
    return "Nothing to cut yet: no room has a product yet.";
  }
  return "Nothing to cut yet: no room has carpet.";
}

// Maps the longest roll onto the content width at 192 length units to the foot. A 60 ft roll is
// 11,520 units, so 960 points of width give 16 points a foot. Both minimums of 1 keep the division
// from meeting zero.
StripScale strip_scale(float content_left, float content_right, units::Length longest) {
  StripScale scale;
  scale.left = content_left;
  scale.width = std::max(content_right - content_left, 1.0f);
  scale.length = static_cast<double>(std::max<units::Length>(longest, 1));
  scale.pixels_per_foot = 192.0 * scale.width / scale.length;
  return scale;
}

std::vector<RulerMark> strip_ruler_marks(
    const StripScale& scale, std::int64_t step, float right,
    const std::function<float(const std::string&)>& label_width) {
  std::vector<RulerMark> marks;
  // Whole feet only; a part foot at the roll's end gets no tick.
  const auto last_foot = static_cast<std::int64_t>(scale.length) / 192;
  const bool roomy = scale.pixels_per_foot >= 3;
  // Feet between ticks: one while a foot is roomy, else 5, or coarser
  // while ticks would come closer than a point.
  std::int64_t every = roomy ? 1 : 5;
  // At 0.15 points a foot, ticks every 5 feet would be 0.75 points apart, so the step becomes 50.
  // The second condition stops the growth before the multiplication could overflow.
  while (static_cast<double>(every) * scale.pixels_per_foot < 1 &&
         every < std::numeric_limits<std::int64_t>::max() / 10) {
    every *= 10;
  }
  // An upper bound on the list: ticks at least a point apart can't outnumber the points of width
  // by more than the ends.
  const auto cap = static_cast<std::size_t>(std::ceil(scale.width)) + 2;
  std::optional<float> before;
  for (std::int64_t foot = 0; foot <= last_foot && marks.size() < cap; foot += every) {
    const double along = static_cast<double>(foot) * 192.0;
    const float x =
        std::round(scale.left + static_cast<float>(scale.width * along / scale.length)) + 0.5f;
    // Rounding can put neighbouring ticks on the same point; the later one is dropped, along with
    // any label it would have had.
    if (before && x - *before < 1) continue;
    before = x;
    // Tens, fives and single feet make heights of 9, 6 and 3.
    const int kind = foot % 10 == 0 ? 2 : foot % 5 == 0 ? 1 : 0;
    RulerMark mark;
    mark.foot = foot;
    mark.x = x;
    mark.height = static_cast<float>(3 * (kind + 1));
    mark.lead = roomy && kind == 0;
    // Foot 0 is never labelled, and a step of 0 or less turns labels off.
    if (foot >= 1 && step > 0 && foot % step == 0) {
      std::string label = report::roll_ruler_label(foot);
      // A label that would pass the right edge is left off, but its tick stays.
      if (x + 2 + label_width(label) <= right) mark.label = std::move(label);
    }
    marks.push_back(std::move(mark));
    // Stops when the next tick would pass the last foot, before the loop's addition, which could
    // overflow with a very large step.
    if (foot > last_foot - every) break;
  }
  return marks;
}

// Describes the most specific thing under the pointer: a piece, then a cut, then a plan room, and
// failing those the totals of the drawn rolls. A hover that matches nothing drawn falls through to
// the next case. Each answer is a lead and the rest of the sentence, to be joined as they are.
StripStatus strip_status_text(const screen::JobScreen& screen,
                              std::span<const screen::StripRoll> drawn,
                              std::span<const std::string> names) {
  // A hovered piece.
  if (const auto& hovered = screen.strip_hovered_piece) {
    for (const screen::StripRoll& roll : drawn) {
      // The hovered piece is a triple: the roll's room offset, the room's index within that roll,
      // and the piece's index.
      if (roll.room_offset != (*hovered)[0]) continue;
      for (const screen::StripPiece& piece : roll.pieces) {
        if (piece.room_index != (*hovered)[1] || piece.piece_index != (*hovered)[2]) continue;
        const std::string room = piece.room_index < roll.layout.rooms.size()
                                     ? report::laid_room_label(roll.layout.rooms[piece.room_index])
                                     : piece.room;
        return {room + " " + piece.label, ", " + piece.size};
      }
    }
  }
  // One row per cut across the drawn rolls; cut positions below index this joined list, not a
  // single roll.
  const auto rows = screen::strip_cut_rows(drawn);
  // A hovered cut, in the pictures or the cuts table.
  const std::optional<std::uint64_t> cut =
      screen.strip_hovered_cut ? screen.strip_hovered_cut : screen.table_hovered_cut;
  if (cut && *cut < rows.size()) {
    const auto& [roll, row] = rows[*cut];
    const std::string head = "Cut " + std::to_string(row.number) + ", " + row.length_text;
    const std::string covers = report::cut_covers_text(row);
    // The covers text is cut by the head's length without comparing words, so the head must be
    // worded like its opening. The minimum keeps substr from throwing when the text is shorter.
    const std::string rest = covers.substr(std::min(head.size(), covers.size()));
    if (drawn.size() == 1) return {head, rest};
    const std::string name = roll < names.size() ? names[roll] : std::string();
    return {name + " cut " + std::to_string(row.number) + ", " + row.length_text, rest};
  }
  // A plan room with cuts.
  if (const auto& room = screen.hovered_plan_room; room && screen.editor) {
    const plan::Plan& plan = screen.editor->plan;
    if (room->group < plan.groups.size() && room->room < plan.groups[room->group].rooms.size()) {
      const std::string& name = plan.groups[room->group].rooms[room->room].name;
      const std::vector<std::uint64_t> cuts =
          screen::cuts_of_plan_room(screen, room->group, room->room);
      if (!name.empty() && !cuts.empty()) {
        std::vector<std::string> numbers;
        std::optional<std::size_t> first_roll;
        for (const std::uint64_t position : cuts) {
          // Positions outside the drawn rolls' rows are skipped; if none remain, the room's name
          // stands alone.
          if (position >= rows.size()) continue;
          if (!first_roll) first_roll = rows[position].first;
          numbers.push_back(std::to_string(rows[position].second.number));
        }
        if (numbers.empty()) return {name, ""};
        std::string roll_name;
        // The roll is named only when several are drawn. Reading first_roll is sound here, since a
        // number was added only after it was set.
        if (drawn.size() > 1 && *first_roll < names.size()) roll_name = " " + names[*first_roll];
        return {name, " is on" + roll_name + (numbers.size() == 1 ? " cut " : " cuts ") +
                          numbers_with_and(numbers)};
      }
    }
  }
  if (drawn.size() > 1) {
    unsigned __int128 hundredths = 0;
    for (const screen::StripRoll& roll : drawn) {
      const auto area =
          static_cast<unsigned __int128>(std::max<units::Length>(roll.roll_width, 0)) *
          static_cast<unsigned __int128>(std::max<units::Length>(roll.length, 0));
      // 331,776 square units make a square yard (576 by 576), and adding half of that rounds to
      // the nearest hundredth. A 12 ft by 60 ft roll is 2,304 by 11,520 units, giving 8,000
      // hundredths, or "80.00 SY". Each roll is rounded before it is added, so the total matches
      // the sum of the rolls' rounded areas.
      hundredths += (area * 100 + 165'888) / 331'776;
    }
    return {
        hundredths_text(hundredths) + " SY",
        " on " + std::to_string(drawn.size()) + " rolls, " + std::to_string(rows.size()) + " cuts"};
  }
  if (drawn.size() == 1) {
    const screen::StripRoll& roll = drawn.front();
    const std::size_t n = roll.cuts.size();
    return {units::length_text_whole_inches(roll.length),
            " off a " + units::length_text_whole_inches(roll.roll_width) + " roll, " +
                std::to_string(n) + (n == 1 ? " cut" : " cuts")};
  }
  // Nothing drawn and nothing hovered leaves both parts empty.
  return {};
}

}  // namespace plyfold::app::views
