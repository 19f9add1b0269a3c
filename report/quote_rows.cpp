/*
 * Builds the quote's rows by running one group of helpers after another, all appending to the same
 * vector, so the order of the calls is the order of the list. The two entry points, for a carpet
 * that was laid out and for one that wasn't, share these helpers and differ only in the carpet
 * rows. A helper shows a value with its unit, derives the copy by taking the unit off again, or
 * puts a missing-value row in its place. Keys come from fixed words and product indexes, except
 * the room rows', which use the room's position, so both entry points give a row the same key.
 */
#include "report/quote_rows.hpp"

#include <algorithm>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

#include "base/arith.hpp"
#include "base/join.hpp"
#include "base/text.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/details_words.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/number_words.hpp"
#include "job/derived/room_product.hpp"
#include "report/carpet_words.hpp"
#include "report/held_counts.hpp"
#include "report/layout_product.hpp"
#include "report/order_words.hpp"
#include "report/quote_builders.hpp"
#include "report/quote_lines.hpp"
#include "units/length.hpp"

namespace plyfold::report {
namespace {

// Square feet in hundredths with their unit: "235.00 SF".
std::string sf_text(std::int64_t hundredths) { return hundredths_text(hundredths) + " SF"; }

// A summary figure shown with its unit, which the summary may leave off.
std::string with_unit(std::string text, std::string_view unit) {
  // Adds the unit only when the text doesn't end with it: with "SF", "120" becomes "120 SF" and
  // "120 SF" stays as it is.
  if (!text.ends_with(unit)) text += " " + std::string(unit);
  return text;
}

// Turns an empty text into no value, so a counted row without room words has no hint at all
// instead of a blank one.
std::optional<std::string> nonempty(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// Only exactly 1 takes the singular, so zero reads "0 rooms".
std::string plural_words(std::uint64_t n, std::string_view one, std::string_view many) {
  return n == 1 ? "1 " + std::string(one) : std::to_string(n) + " " + std::string(many);
}

// No product and a product with a blank name give the same answer, so name_row handles both as a
// missing name.
std::optional<std::string> product_name(const job::Product* product) {
  if (product == nullptr) return std::nullopt;
  const auto name = job::nonblank_text(product->name);
  if (!name) return std::nullopt;
  return std::string(*name);
}

// A figure row: shown with its unit, copied without it.
QuoteRow figure_row(std::string key, std::string label, std::string text, std::string_view unit,
                    QuoteSection section) {
  QuoteRow row;
  row.key = std::move(key);
  row.label = std::move(label);
  // The copy has to be made before the text is moved into the row on the next line. "235.00 SF"
  // with "SF" copies "235.00"; an empty text gives an empty copy, not an absent one, which
  // carpet_group_rows has to clear.
  row.copy = figure_value(text, unit);
  row.text = std::move(text);
  row.figure = true;
  row.section = section;
  return row;
}

// A product's name row: the trimmed name, copied as shown, or `missing`
// with its fix.
QuoteRow name_row(std::string key, const job::Product* product, std::string missing, QuoteFix fix,
                  QuoteSection section) {
  QuoteRow row;
  row.key = std::move(key);
  row.label = "Style and color";
  row.section = section;
  if (auto name = product_name(product)) {
    // Copied first and moved second: the other way round, the shown text would be taken from a
    // moved-from string.
    row.text = *name;
    row.copy = std::move(*name);
  } else {
    row.text = std::move(missing);
    row.fix = fix;
  }
  return row;
}

// Words made a sentence of their own after a blank: the summary's words
// may already end in a full stop, which must not be doubled.
void add_sentence(std::string& hint, std::string_view words) {
  while (words.ends_with('.')) words.remove_suffix(1);
  // With the trailing stops gone, "Waste 10%." and "Waste 10%" both add " Waste 10%." to the hint.
  hint += " " + std::string(words) + ".";
}

// "<roll width> wide." and the pattern words.
std::string roll_hint(const std::string& roll_width, const std::string& pattern_words) {
  std::string hint = roll_width + " wide.";
  if (!pattern_words.empty()) add_sentence(hint, pattern_words);
  return hint;
}

// Without waste words the hint is left as it was, with no stray blank or stop.
void add_waste_words(std::string& hint, const std::optional<std::string>& waste) {
  if (waste) add_sentence(hint, *waste);
}

// Adds the last name, first name and address rows in that order, whether or not they have values.
// A job without a customer is handled as one with blank fields, so all three rows still appear and
// offer the fix.
void customer_rows(std::vector<QuoteRow>& rows, const job::Job& job) {
  // Kept in a local because the name views taken below can point into its strings; viewing a
  // temporary would leave them dangling.
  const job::Customer customer = job.customer.value_or(job::Customer{});
  const std::optional<std::string_view> last = job::nonblank_text(customer.last_name);
  const std::optional<std::string_view> first = job::customer_first_name(customer);
  QuoteRow last_row = text_row("last", "Last name", last, true, "No last name yet");
  // The single name box is mentioned only when neither half of the name is known. Once either is
  // there, the hint would tell the user to split a name that is already split.
  if (!last && !first) {
    if (const auto box = job::nonblank_text(customer.name)) {
      last_row.hint =
          "The file has one name box: " + std::string(*box) + ". Edit the customer to split it.";
    }
  }
  rows.push_back(std::move(last_row));
  rows.push_back(text_row("first", "First name", first, true, "No first name yet"));
  // Holds the address text while text_row reads it through a view.
  const std::optional<std::string> address = job::customer_address_text(customer);
  rows.push_back(text_row("address", "Address",
                          address ? std::optional<std::string_view>(*address) : std::nullopt, false,
                          "No address yet"));
}

// A carpet group's carpet to order, when it was laid out.
struct CarpetOrder {
  std::string area_sy;
  // Says how the figure comes about: length, roll width and waste. The pattern words go on the
  // name row's hint instead.
  std::string hint;
};

// One carpet group's rows under keys beginning with `prefix` ("" for the
// job's one group, "roll <n> " for each of several): its name, its
// product's own rows and its carpet to order. Without an order (the carpet
// couldn't be laid out) that row shows no figure and copies nothing.
void carpet_group_rows(std::vector<QuoteRow>& rows, const std::string& prefix,
                       const job::Product* product, std::string missing, std::string name_hint,
                       const std::optional<CarpetOrder>& order,
                       const std::optional<std::string>& note) {
  // The fix's product number is 0 because pick_product doesn't read it.
  QuoteRow name = name_row(prefix + "product", product, std::move(missing),
                           QuoteFix{QuoteFixKind::pick_product, 0}, QuoteSection::carpet);
  name.hint = std::move(name_hint);
  rows.push_back(std::move(name));
  // The group's prefix goes in front of the usual carpet key, so with "roll 2 " the word "pad"
  // gives "roll 2 carpet pad", and with an empty prefix "carpet pad". Without the prefix, several
  // groups would share keys.
  product_rows(
      rows, product, [&prefix](std::string_view word) { return prefix + carpet_row_key(word); },
      QuoteSection::carpet);
  // Without an order the row is still added, with an empty text, so the list keeps its shape and
  // the key "sy" exists either way.
  QuoteRow sy = figure_row(prefix + "sy", "Carpet to order", order ? order->area_sy : "", "SY",
                           QuoteSection::carpet);
  if (order) {
    sy.hint = order->hint;
    sy.note = note;
  } else {
    // figure_row made an empty copy from the empty text; clearing it marks the row as having
    // nothing to copy.
    sy.copy.reset();
  }
  rows.push_back(std::move(sy));
}

// Ends in a blank because the callers append the word directly: "roll 2 " and "sy" make "roll 2
// sy".
std::string roll_prefix(std::uint64_t n) { return "roll " + std::to_string(n) + " "; }

// One set of carpet rows per roll in the summary. The number in the keys is the group's product
// index, not the roll's place in the list, which is also what not_laid_carpet_rows uses, so a row
// keeps its key when the carpet goes from not laid to laid. The same note goes under each roll's
// order.
void several_rolls_rows(std::vector<QuoteRow>& rows, const job::Job& job, const JobSummary& summary,
                        const std::optional<std::string>& note) {
  for (const SummaryRoll& roll : summary.rolls) {
    std::string hint = roll.name + ": " + roll.length_to_order + " off a " + roll.roll_width +
                       " roll, " + roll.cuts + ".";
    add_waste_words(hint, roll.waste);
    carpet_group_rows(rows, roll_prefix(roll.group.value_or(0)), product_at(job, roll.group),
                      roll.name + ": no name yet", roll_hint(roll.roll_width, roll.pattern_words),
                      CarpetOrder{roll.area_sy, std::move(hint)}, note);
  }
}

// The product of the summary's figures: its one carpet group's, not merely
// the job's first carpet.
const job::Product* single_carpet_product(const job::Job& job, const JobSummary& summary) {
  // Tries the product index recorded in the summary first, then the first roll product of the
  // job's layout; with neither it returns null, which leads to the "No product picked yet" row.
  return summary.carpet_product ? product_at(job, summary.carpet_product)
         : job.layout           ? job::first_roll_product(*job.layout)
                                : nullptr;
}

// Uses the summary's own length, width and waste, and an empty prefix, so the keys are plain
// "product" and "sy".
void one_roll_rows(std::vector<QuoteRow>& rows, const job::Job& job, const JobSummary& summary,
                   const std::optional<std::string>& note) {
  std::string hint = summary.length_to_order + " off a " + summary.roll_width + " roll.";
  add_waste_words(hint, summary.waste);
  carpet_group_rows(rows, "", single_carpet_product(job, summary), "No product picked yet",
                    roll_hint(summary.roll_width, summary.pattern_words),
                    CarpetOrder{summary.area_sy, std::move(hint)}, note);
}

// The carpet's rows when it couldn't be laid out, group by group as a
// layout would give them, each without its order's figure.
void not_laid_carpet_rows(std::vector<QuoteRow>& rows, const job::Job& job,
                          const JobSummary& summary, std::span<const layout::RollLayout> rolls) {
  // None or one group takes the unprefixed keys of one_roll_rows, so the rows are keyed as they
  // would be once laid out.
  if (rolls.size() < 2) {
    carpet_group_rows(rows, "", single_carpet_product(job, summary), "No product picked yet",
                      roll_hint(summary.roll_width, summary.pattern_words), std::nullopt,
                      std::nullopt);
    return;
  }
  for (const layout::RollLayout& roll : rolls) {
    const job::Product* product = product_at(job, roll.product);
    // With several groups the width and pattern words are worked out from each group's own rules
    // and product, since the summary's single set can't describe them all.
    const units::Length width = roll.layout.rules.roll;
    carpet_group_rows(
        rows, roll_prefix(roll.product.value_or(0)), product,
        carpet_name(job, roll.product ? std::optional<std::size_t>(*roll.product) : std::nullopt) +
            ": no name yet",
        roll_hint(units::length_text_whole_inches(width), pattern_match_text(product, width)),
        std::nullopt, std::nullopt);
  }
}

// Any lay that is neither diagonal nor herringbone reads "Straight".
std::string_view laid_word(const HardOrderLine& line) {
  return line.lay == lay_diagonal      ? "Diagonal"
         : line.lay == lay_herringbone ? "Herringbone"
                                       : "Straight";
}

// Chooses between three cases, in this order: one waste shared by the whole line shows as a
// percentage; a herringbone line without a shared one but with a waste sum shows "By floor";
// anything else shows "NOT SET" with the fix. Testing the shared waste first lets a herringbone
// line with a single percentage show it.
QuoteRow hard_waste_row(const HardOrderLine& line, std::uint64_t n) {
  QuoteRow row;
  row.key = hard_row_key(n, "waste");
  row.label = "Waste";
  row.section = QuoteSection::hard_surface;
  if (const auto tenths = shared_waste_tenths(line)) {
    row.text = job::tenths_as_percent(*tenths);
    // The copy leaves the percent sign off: "12.5%" copies "12.5".
    row.copy = figure_value(row.text, "%");
    row.hint = waste_wording(line) + ".";
  } else if (line.waste_source == waste_from_herringbone && line.waste_sum) {
    // No copy is set, as there is no single percentage to type, and no fix is offered, as the
    // waste is known.
    row.text = "By floor";
    row.hint = waste_wording(line) + ".";
  } else {
    row.text = "NOT SET";
    row.hint = "Waste not set.";
    row.fix = QuoteFix{QuoteFixKind::set_waste_and_carton, n};
  }
  return row;
}

// Adds one hard surface's rows: name, product description, cartons, square feet ordered, pieces,
// square feet with waste, waste, and floor. Ordered and pieces are left out when their inputs are
// missing, while cartons and square feet with waste turn into "NOT SET" rows. The product index is
// in each key, so several lines don't clash.
void hard_line_rows(std::vector<QuoteRow>& rows, const job::Job& job, const HardOrderLine& line) {
  const std::uint64_t n = line.product_index;
  const job::Product* product = product_at(job, n);
  const QuoteSection section = QuoteSection::hard_surface;
  // Absent when there is no area with waste to give; both the cartons row and the "SF with waste"
  // row below depend on it.
  const std::optional<std::int64_t> with_waste = area_with_waste_hundredths(line);

  // A missing name here offers the waste and carton fix for this product, unlike a carpet's, which
  // offers to pick a product.
  QuoteRow name = name_row(hard_row_key(n, "name"), product, "No product picked yet",
                           QuoteFix{QuoteFixKind::set_waste_and_carton, n}, section);
  // A known plank size replaces the general words, which otherwise read, say, "Hard surface,
  // Diagonal."
  std::string hint = line.plank ? plank_size_text(line) + "."
                                : "Hard surface, " + std::string(laid_word(line)) + ".";
  if (const auto carton = carton_size_text(line)) hint += " " + *carton + ".";
  name.hint = std::move(hint);
  rows.push_back(std::move(name));
  product_rows(
      rows, product, [n](std::string_view word) { return hard_row_key(n, word); }, section);

  // The count comes from the line ready made; the carton size and the area with waste are needed
  // for the hint that explains it. If any of the three is absent, the row says "NOT SET".
  if (line.carton_sf && line.cartons && with_waste) {
    QuoteRow cartons;
    cartons.key = hard_row_key(n, "cartons");
    cartons.label = "Cartons";
    cartons.text = cartons_text(line);
    // Digits alone, without the words cartons_text may put around the number.
    cartons.copy = std::to_string(*line.cartons);
    cartons.hint = sf_text(*with_waste) + " over " + job::hundredths_decimal_text(*line.carton_sf) +
                   " SF a carton, rounded up to a whole carton.";
    cartons.figure = true;
    cartons.section = section;
    rows.push_back(std::move(cartons));
  } else {
    // Each missing input becomes its own sentence: "A" and "B" give "A. B." An empty list gives an
    // empty hint, not a lone full stop.
    const std::vector<std::string> missing = missing_carton_inputs(line);
    rows.push_back(
        not_set_row(n, "cartons", "Cartons",
                    missing.empty() ? std::string() : base::joined(missing, ". ") + "."));
  }

  // What is bought, in whole cartons, so it can exceed the area with waste. Both factors are
  // integers, the size in hundredths: 12 cartons of 2350 make 28200, shown as "282.00 SF". The
  // product is held at the integer limit instead of overflowing.
  if (line.cartons && line.carton_sf) {
    const std::int64_t ordered = base::saturating_mul(*line.cartons, *line.carton_sf);
    QuoteRow row =
        figure_row(hard_row_key(n, "ordered"), "SF ordered", sf_text(ordered), "SF", section);
    row.hint = cartons_count_text(*line.cartons) + " x " +
               job::hundredths_decimal_text(*line.carton_sf) + " SF a carton.";
    rows.push_back(std::move(row));
  }

  // Left out without a "NOT SET" row when the pieces per carton are unknown, or when pieces_text
  // has no words for them.
  if (line.cartons && line.pieces) {
    if (auto pieces = pieces_text(line)) {
      QuoteRow row;
      row.key = hard_row_key(n, "pieces");
      row.label = "Pieces";
      row.text = std::move(*pieces);
      // 12 cartons of 8 pieces copy "96"; a huge product is held at the limit.
      row.copy = std::to_string(
          base::saturating_mul(*line.cartons, static_cast<std::int64_t>(*line.pieces)));
      row.hint = cartons_count_text(*line.cartons) + " x " + std::to_string(*line.pieces) +
                 " pieces a carton.";
      row.section = section;
      rows.push_back(std::move(row));
    }
  }

  if (with_waste) {
    QuoteRow row =
        figure_row(hard_row_key(n, "with"), "SF with waste", sf_text(*with_waste), "SF", section);
    // Keeps the copy without unit that figure_row made, but the row isn't marked as a figure.
    row.figure = false;
    row.hint = with_unit(total_area_text(line), "SF") + " + " + waste_wording(line) + ".";
    rows.push_back(std::move(row));
  } else {
    rows.push_back(not_set_row(n, "with", "SF with waste", "Waste not set."));
  }

  rows.push_back(hard_waste_row(line, n));

  // Present for each line, even when waste and carton size are not set, because the plain area
  // needs neither.
  QuoteRow floor = figure_row(hard_row_key(n, "sf"), "Floor, no waste",
                              with_unit(total_area_text(line), "SF"), "SF", section);
  std::string rooms_hint;
  if (!line.rooms.empty()) rooms_hint = product_room_names(line) + ".";
  // Steps are worded apart from the rooms, with a blank between the two only when there are rooms;
  // with neither, the hint is empty.
  if (const auto steps = stairs_steps_text(line)) {
    if (!rooms_hint.empty()) rooms_hint += " ";
    rooms_hint += *steps + ", ordered by the step.";
  }
  floor.hint = std::move(rooms_hint);
  rows.push_back(std::move(floor));
}

// The number comes from stairs_steps, the hint from the fuller stairs records when there are any.
// Otherwise the hint lists the flights as "Front has 13, Back has 5." The caller adds this row
// only when stairs_steps has entries, so that list isn't empty.
QuoteRow stairs_row(const JobSummary& summary) {
  std::uint32_t steps = 0;
  for (const auto& flight : summary.stairs_steps) {
    // Compares with the room left before adding, so the sum stops at count_max instead of wrapping
    // round to a small number.
    steps = flight.second > count_max - steps ? count_max : steps + flight.second;
  }
  std::vector<std::string> lines;
  std::string hint;
  if (!summary.stairs.empty()) {
    stairs_quote_lines(summary.stairs, lines);
    // Each line is already a sentence with its own full stop, so a blank is enough between them.
    hint = base::joined(lines, " ");
  } else {
    for (const auto& [name, k] : summary.stairs_steps)
      lines.push_back(name + " has " + std::to_string(k));
    hint = base::joined(lines, ", ") + ".";
  }
  return counted_row("steps", "Stairs", steps, "step", "steps", std::move(hint));
}

// False when the summary has no room details. It takes a plain function pointer, so a lambda
// passed here can't capture anything.
bool some_room(const JobSummary& summary, bool (*notes)(const job::RoomDetails&)) {
  return std::ranges::any_of(summary.room_details,
                             [&](const RoomDetailsRow& room) { return notes(room.details); });
}

// Also called with k at zero, when a dishwasher is noted but no appliance is counted. The
// dishwasher sentence follows the rooms' words and names every room that notes one.
QuoteRow appliances_row(const JobSummary& summary, std::uint32_t k) {
  std::vector<std::string> dishwasher_rooms;
  for (const RoomDetailsRow& room : summary.room_details) {
    if (room.details.appliances && room.details.appliances->dishwasher) {
      dishwasher_rooms.push_back(room.room);
    }
  }
  std::string hint = rooms_extras_note(summary.room_details, room_appliances_words);
  if (!dishwasher_rooms.empty()) {
    if (!hint.empty()) hint += " ";
    hint += "Dishwasher noted in " + base::joined(dishwasher_rooms, ", ") +
            ". Built in: the floor goes just under the kick plate. The installer doesn't move it.";
  }
  QuoteRow row =
      counted_row("appliances", "Appliances", k, "appliance", "appliances", nonempty(hint));
  // Replaces the "0 appliances" that counted_row would show.
  if (k == 0) row.text = "None to move";
  return row;
}

// Adds the rows counted over the whole job. A row whose count is zero is left out, with two
// exceptions: appliances when a dishwasher is noted, and subfloor when it is noted without
// problems. The wall base length and the floor area close the list whatever the counts are.
void counted_rows(std::vector<QuoteRow>& rows, const JobSummary& summary) {
  const std::span<const RoomDetailsRow> rooms = summary.room_details;
  if (!summary.rooms_without_product.empty()) {
    QuoteRow row;
    row.key = "no product";
    row.label = "No product yet";
    row.text = base::joined(summary.rooms_without_product, ", ");
    // What the note says after naming the rooms; a name that holds ". "
    // itself must not cut it short.
    const std::string said = no_product_note(summary.rooms_without_product);
    const std::string naming = "No product yet: " + row.text + ". ";
    // The row's text already names the rooms, so the naming is cut from the front: for "Hall, Den"
    // that is "No product yet: Hall, Den. ". If the note doesn't begin that way, it is kept whole.
    row.note = "In no total. " + (said.starts_with(naming) ? said.substr(naming.size()) : said);
    row.section = QuoteSection::counted;
    rows.push_back(std::move(row));
  }
  if (!summary.stairs_steps.empty()) rows.push_back(stairs_row(summary));

  if (const std::uint32_t k = rooms_count_sum(rooms, job::total_vents); k > 0) {
    rows.push_back(counted_row("vents", "Heat vents", k, "vent", "vents",
                               nonempty(rooms_extras_note(rooms, room_vents_words))));
  }
  const std::uint32_t appliances = rooms_count_sum(rooms, job::total_appliances);
  if (appliances > 0 || some_room(summary, [](const job::RoomDetails& d) {
        return d.appliances && d.appliances->dishwasher;
      })) {
    rows.push_back(appliances_row(summary, appliances));
  }
  if (const std::uint32_t k = rooms_count_sum(rooms, job::total_fixtures); k > 0) {
    rows.push_back(counted_row("fixtures", "Plumbing fixtures", k, "fixture", "fixtures",
                               nonempty(rooms_extras_note(rooms, room_fixtures_words))));
  }
  // A subfloor noted without problems is still worth a row, so the test is on the note and not on
  // the count.
  if (some_room(summary, [](const job::RoomDetails& d) {
        return d.subfloor.has_value() || !d.subfloor_problems.empty();
      })) {
    // The size is capped before it is narrowed to 32 bits; narrowing first could turn a huge size
    // into a small count.
    const std::uint32_t k = rooms_count_sum(rooms, [](const job::RoomDetails& d) {
      return static_cast<std::uint32_t>(
          std::min<std::size_t>(d.subfloor_problems.size(), count_max));
    });
    QuoteRow row = counted_row("subfloor", "Subfloor", k, "problem", "problems",
                               nonempty(rooms_extras_note(rooms, room_subfloor_words)));
    if (k == 0) {
      row.text = "No problems";
      // The text now holds no number, so the zero from counted_row isn't offered for copying.
      row.copy.reset();
    }
    rows.push_back(std::move(row));
  }
  // A room adds one at most, so the count is of rooms with a wall base, not of lengths or pieces.
  if (const std::uint32_t k =
          rooms_count_sum(rooms, [](const job::RoomDetails& d) { return d.wall_base ? 1u : 0u; });
      k > 0) {
    rows.push_back(counted_row("wall-base", "Wall base", k, "room", "rooms",
                               nonempty(rooms_extras_note(rooms, room_wall_base_words))));
  }
  if (const std::uint32_t k = rooms_count_sum(rooms, job::total_built_ins); k > 0) {
    rows.push_back(counted_row("built-ins", "Built-ins", k, "built-in", "built-ins",
                               nonempty(rooms_extras_note(rooms, room_built_ins_words))));
  }

  // Tack strip is named only when the job has carpet. The second text of the pair is the figure;
  // the first is used in the hint.
  QuoteRow base_row = figure_row("lf", summary.has_carpet ? "Tack strip and base" : "Base",
                                 summary.wall_after_doors.second, "LF", QuoteSection::counted);
  base_row.hint =
      summary.wall.first + " of wall, " + summary.wall_after_doors.first + " after the doors.";
  rows.push_back(std::move(base_row));

  QuoteRow floor =
      figure_row("sf", "Floor", with_unit(summary.total_area, "SF"), "SF", QuoteSection::counted);
  const std::size_t areas = summary.room_rows.size();
  const std::size_t flights = summary.stairs_steps.size();
  // The area rows include the stairs, so flights are taken off to count rooms: 7 rows with 2
  // flights read "5 rooms and 2 flights." The comparison keeps the unsigned subtraction from
  // wrapping when there are fewer rows than flights.
  const std::size_t r = areas > flights ? std::min<std::size_t>(areas - flights, count_max) : 0;
  std::string hint = plural_words(r, "room", "rooms");
  if (flights > 0) hint += " and " + plural_words(flights, "flight", "flights");
  hint += ".";
  if (summary.carpet_off_areas) {
    hint += " Carpet " + with_unit(summary.carpet_off_areas->first, "SF") + ", no carpet " +
            with_unit(summary.carpet_off_areas->second, "SF") + ".";
  }
  floor.hint = std::move(hint);
  rows.push_back(std::move(floor));
}

// Keys use the position in the summary, so two rooms with the same label still differ, but
// reordering the rooms moves their keys. The rows aren't marked as figures.
void room_rows(std::vector<QuoteRow>& rows, const JobSummary& summary) {
  for (std::size_t i = 0; i < summary.room_rows.size(); ++i) {
    const SummaryRoomRow& room = summary.room_rows[i];
    QuoteRow row =
        figure_row("room " + std::to_string(i), room.label, room.area, "SF", QuoteSection::rooms);
    row.figure = false;
    rows.push_back(std::move(row));
  }
}

}  // namespace

std::string quote_title_text(const std::optional<std::string>& program) {
  if (const auto name = job::nonblank_text(program)) {
    return "Type these into " + std::string(*name);
  }
  return "Type these into your quote";
}

std::string figure_value(std::string_view text, std::string_view unit) {
  // Dropping the unit leaves the blank before it, which the trim below removes. The unit is
  // matched exactly, so text with a blank after the unit keeps both number and unit.
  if (text.size() >= 2 && !unit.empty() && text.ends_with(unit)) {
    text.remove_suffix(unit.size());
  }
  return std::string(base::trim(text));
}

std::vector<QuoteRow> build_quote_rows(const job::Job& job, const JobSummary& summary,
                                       std::optional<std::string> note) {
  std::vector<QuoteRow> rows;
  customer_rows(rows, job);
  if (summary.has_carpet) {
    // The per-roll list is filled only for several groups; when it is empty, the summary's own
    // carpet fields describe the one group.
    if (!summary.rolls.empty()) {
      several_rolls_rows(rows, job, summary, note);
    } else {
      one_roll_rows(rows, job, summary, note);
    }
  }
  for (const HardOrderLine& line : summary.hard_lines) hard_line_rows(rows, job, line);
  counted_rows(rows, summary);
  room_rows(rows, summary);
  return rows;
}

// Takes no note, since a note is about carpet figures and there are none here.
std::vector<QuoteRow> quote_rows_needing_no_layout(const job::Job& job, const JobSummary& summary,
                                                   std::span<const layout::RollLayout> rolls) {
  std::vector<QuoteRow> rows;
  customer_rows(rows, job);
  if (summary.has_carpet) not_laid_carpet_rows(rows, job, summary, rolls);
  for (const HardOrderLine& line : summary.hard_lines) hard_line_rows(rows, job, line);
  counted_rows(rows, summary);
  room_rows(rows, summary);
  return rows;
}

}  // namespace plyfold::report
