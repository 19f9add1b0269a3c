/*
 * Builds the rows of a quote and the room notes beside them. Small helpers fill a row's key,
 * label, shown text and copy text, and the larger builders choose among them by what the job has
 * recorded. A row whose value is missing still appears with a text saying so but without copy
 * text, so a placeholder is not pasted as a value. The room wordings share one shape, details in
 * and optional text out, which lets a single function run any of them over a list of rooms.
 */
#include "report/quote_builders.hpp"

#include <limits>
#include <utility>

#include "base/join.hpp"
#include "base/text.hpp"
#include "job/derived/details_words.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/palette.hpp"
#include "report/held_counts.hpp"

namespace plyfold::report {
namespace {

// Blank text is treated like no text, so callers test one condition. The result is an own string
// and does not depend on the product staying alive.
std::optional<std::string> trimmed_value(const std::optional<std::string>& text) {
  const auto value = job::nonblank_text(text);
  if (!value) return std::nullopt;
  return std::string(*value);
}

// A described fact of the product: shown and copied the same.
QuoteRow product_row(std::string key, std::string label, std::string value, QuoteSection section) {
  QuoteRow row;
  row.key = std::move(key);
  row.label = std::move(label);
  row.text = value;
  row.copy = std::move(value);
  row.section = section;
  return row;
}

// `copy` is left at its default here, and a caller with something worth copying fills it
// afterwards, as the pad row does.
QuoteRow unmeasured_row(std::string key, std::string label, std::string text,
                        QuoteSection section) {
  QuoteRow row;
  row.key = std::move(key);
  row.label = std::move(label);
  row.text = std::move(text);
  row.section = section;
  return row;
}

// The pad row of a product whose pad has been chosen or is still to be.
QuoteRow pad_row(const job::Product& product, const QuoteKeyMaker& key, QuoteSection section) {
  const std::string word = job::is_hard_surface(product) ? "underlayment" : "pad";
  const std::string label = base::upper_first(word);
  // No underlayment recorded means the question is still open, which is different from a recorded
  // "none" that gives "No pad" as a real answer.
  if (!product.underlayment) {
    return unmeasured_row(key("pad"), label, not_measured_text(), section);
  }
  switch (product.underlayment->kind()) {
    case job::UnderlaymentKind::none:
      return product_row(key("pad"), label, "No " + word, section);
    case job::UnderlaymentKind::attached:
      return product_row(key("pad"), label, "Attached", section);
    case job::UnderlaymentKind::separate:
      break;
  }
  // Reached for a separate pad only, since the other kinds have returned above.
  const job::Pad& pad = product.underlayment->pad();
  std::vector<std::string> parts;
  const std::optional<std::string> name = trimmed_value(pad.name);
  if (name) parts.push_back(*name);
  if (pad.thickness) parts.push_back(pad.thickness->text);
  // With name "Foam" and a thickness, shown and copied text are both "Foam, " and the thickness.
  // With the name alone the row shows "Foam, thickness NOT MEASURED" but copies just "Foam". With
  // neither it shows "Separate, thickness NOT MEASURED" and copies nothing.
  QuoteRow row = unmeasured_row(key("pad"), label, "", section);
  if (pad.thickness) {
    row.text = base::joined(parts, ", ");
  } else if (name) {
    row.text = *name + ", thickness " + not_measured_text();
  } else {
    row.text = "Separate, thickness " + not_measured_text();
  }
  if (!parts.empty()) row.copy = base::joined(parts, ", ");
  return row;
}

}  // namespace

std::string carpet_row_key(std::string_view word) { return "carpet " + std::string(word); }

// The number keeps rows of several rolls apart: roll 2 with the word "maker" gives "roll 2 carpet
// maker".
std::string roll_row_key(std::uint64_t n, std::string_view word) {
  return "roll " + std::to_string(n) + " carpet " + std::string(word);
}

std::string hard_row_key(std::uint64_t n, std::string_view word) {
  return "hard " + std::to_string(n) + " " + std::string(word);
}

std::string not_measured_text() { return "NOT MEASURED"; }

QuoteRow text_row(std::string key, std::string label, std::optional<std::string_view> value,
                  bool figure, std::string missing) {
  QuoteRow row;
  row.key = std::move(key);
  row.label = std::move(label);
  row.section = QuoteSection::customer;
  // Only a present value can be marked as a figure; a missing one instead carries the fix that
  // asks for the customer, whatever `figure` was passed.
  if (value) {
    row.text = std::string(*value);
    row.copy = std::string(*value);
    row.figure = figure;
  } else {
    row.text = std::move(missing);
    row.fix = QuoteFix{QuoteFixKind::add_customer, 0};
  }
  return row;
}

QuoteRow counted_row(std::string key, std::string label, std::uint32_t n, std::string_view singular,
                     std::string_view plural, std::optional<std::string> hint) {
  QuoteRow row;
  row.key = std::move(key);
  row.label = std::move(label);
  // Zero takes the plural, so counts read "0 doors", "1 door", "2 doors". The copied text is the
  // bare number without the noun.
  row.text = n == 1 ? "1 " + std::string(singular) : std::to_string(n) + " " + std::string(plural);
  row.copy = std::to_string(n);
  row.hint = std::move(hint);
  row.figure = true;
  row.section = QuoteSection::counted;
  return row;
}

QuoteRow not_set_row(std::uint64_t n, std::string_view word, std::string label, std::string hint) {
  QuoteRow row;
  // The same `n` goes into the fix and into the key, so the row and the setting it opens refer to
  // the same hard surface.
  row.fix = QuoteFix{QuoteFixKind::set_waste_and_carton, n};
  row.key = hard_row_key(n, word);
  row.label = std::move(label);
  row.text = "NOT SET";
  row.hint = std::move(hint);
  row.figure = true;
  row.section = QuoteSection::hard_surface;
  return row;
}

void product_rows(std::vector<QuoteRow>& rows, const job::Product* product,
                  const QuoteKeyMaker& key, QuoteSection section) {
  if (product == nullptr) return;
  // The `field` members are references into the product, so the table must not outlive this call.
  const struct {
    std::string_view word;
    std::string_view label;
    const std::optional<std::string>& field;
  } described[] = {
      {"maker", "Manufacturer", product->manufacturer},
      {"style", "Style number", product->style_number},
      {"color name", "Color name", product->color_name},
  };
  for (const auto& d : described) {
    if (auto value = trimmed_value(d.field)) {
      rows.push_back(product_row(key(d.word), std::string(d.label), std::move(*value), section));
    }
  }
  // Neither thickness nor pad recorded adds no row for either. As soon as one is known both rows
  // are added, so a product with a pad but no thickness shows the thickness as NOT MEASURED
  // instead of leaving it out.
  if (!product->thickness && !product->underlayment) return;
  if (product->thickness) {
    rows.push_back(product_row(key("thickness"), "Thickness", product->thickness->text, section));
  } else {
    rows.push_back(unmeasured_row(key("thickness"), "Thickness", not_measured_text(), section));
  }
  rows.push_back(pad_row(*product, key, section));
}

std::optional<std::string> room_vents_words(const job::RoomDetails& details) {
  return job::vents_text(details);
}

std::optional<std::string> room_appliances_words(const job::RoomDetails& details) {
  if (!details.appliances) return std::nullopt;
  return job::appliances_text(*details.appliances);
}

std::optional<std::string> room_fixtures_words(const job::RoomDetails& details) {
  if (!details.fixtures) return std::nullopt;
  return job::fixtures_text(*details.fixtures);
}

std::optional<std::string> room_subfloor_words(const job::RoomDetails& details) {
  // Problems alone are enough for a text. The subfloor's own wording comes first even then, and
  // the problems follow it after semicolons.
  if (!details.subfloor && details.subfloor_problems.empty()) return std::nullopt;
  std::vector<std::string> parts{job::subfloor_text(details)};
  for (const job::SubfloorProblem& problem : details.subfloor_problems) {
    parts.push_back(job::subfloor_problem_text(problem));
  }
  return base::joined(parts, "; ");
}

std::optional<std::string> room_wall_base_words(const job::RoomDetails& details) {
  if (!details.wall_base) return std::nullopt;
  return job::wall_base_label(*details.wall_base);
}

std::optional<std::string> room_built_ins_words(const job::RoomDetails& details) {
  if (details.built_ins.empty()) return std::nullopt;
  std::vector<std::string> parts;
  for (const job::BuiltIn& built_in : details.built_ins)
    parts.push_back(job::built_in_text(built_in));
  return base::joined(parts, "; ");
}

// Rooms with nothing to say are skipped and leave no gap: Den with "2 vents", Hall with none and
// Bath with "1 vent" give "Den: 2 vents. Bath: 1 vent." An empty result means no room had
// anything.
std::string rooms_extras_note(std::span<const RoomDetailsRow> rooms, RoomWords words) {
  std::string out;
  for (const RoomDetailsRow& room : rooms) {
    const std::optional<std::string> said = words(room.details);
    if (!said) continue;
    if (!out.empty()) out += ' ';
    out += room.room + ": " + *said + ".";
  }
  return out;
}

std::uint32_t rooms_count_sum(std::span<const RoomDetailsRow> rooms, RoomCount count) {
  std::uint32_t sum = 0;
  // The sum goes through `add_held` at each step instead of a plain `+`; an empty list gives 0.
  for (const RoomDetailsRow& room : rooms) sum = add_held(sum, count(room.details));
  return sum;
}

}  // namespace plyfold::report
