/*
 * Turns the summary's source rows into wrapped table rows. Each table function gives each_row a
 * lambda that lists one row's cell texts, has wrapped_row wrap them by that table's spec, and in
 * three of the four tables appends notes through add_note. Texts meet their columns by position
 * alone, so the order of each texts array has to follow the order of the widths in its spec.
 * Nothing is kept between calls.
 */
#include "report/pdf/pages/summary_tables.hpp"

#include <cstddef>
#include <optional>
#include <string_view>

#include "job/derived/details_words.hpp"

namespace plyfold::report::pdf {
inline namespace pages {
namespace {

// The texts one a column, each wrapped to its column of the table.
TableRow wrapped_row(const PaperContext& context, const TableSpec& spec,
                     std::span<const std::string> texts, float width) {
  TableRow row;
  row.cells.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // A text past the last listed width gets the fraction 0, which avoids reading past the end but
    // leaves a wrap width of -8. In a table 600 wide, a column of 0.25 wraps at 142.
    float fraction = i < spec.widths.size() ? spec.widths[i] : 0.0f;
    row.cells.push_back(
        wrap_text_lines(context, texts[i], context.theme.paper_small, width * fraction - 8.0f));
  }
  return row;
}

void add_note(const PaperContext& context, TableRow& row, std::string_view text, float width) {
  auto lines = wrap_text_lines(context, text, context.theme.paper_small, width - 16.0f);
  // Appends rather than replaces, so several notes on one row gather in a single list in the order
  // they were added.
  row.note.insert(row.note.end(), lines.begin(), lines.end());
}

constexpr std::string_view kDishwasher =
    "Dishwasher noted. Built in: the floor goes just under the kick plate. The installer "
    "doesn't move it.";

// One table row made from each source row, in order.
template <class Source, class Make>
std::vector<TableRow> each_row(std::span<const Source> rows, Make make) {
  // The lambda runs once a row and is done before this returns, so callers can capture their
  // context and width by reference. Source is deduced from the argument, which must therefore be a
  // std::span already; a vector would not convert.
  std::vector<TableRow> out;
  out.reserve(rows.size());
  for (const auto& source : rows) out.push_back(make(source));
  return out;
}

}  // namespace

std::vector<TableRow> threshold_table_rows(const PaperContext& context,
                                           std::span<const ThresholdRow> rows, float width) {
  return each_row(rows, [&](const ThresholdRow& source) {
    const std::string texts[] = {source.door, source.sill, source.rise, source.door_bottom};
    auto row = wrapped_row(context, thresholds_table_spec(), texts, width);
    // The note exists only when the source has a transition; otherwise the row is left with its
    // cells alone.
    if (source.transition) add_note(context, row, "Transition: " + *source.transition, width);
    return row;
  });
}

std::vector<TableRow> transition_table_rows(const PaperContext& context,
                                            std::span<const DoorwayLevelRow> rows, float width) {
  return each_row(rows, [&](const DoorwayLevelRow& source) {
    const std::string texts[] = {source.doorway, source.this_side, source.other_side,
                                 source.difference, source.molding};
    auto row = wrapped_row(context, transitions_table_spec(), texts, width);
    if (source.there_now) add_note(context, row, "There now: " + *source.there_now, width);
    return row;
  });
}

std::string subfloor_cell_text(const job::RoomDetails& details) {
  std::string text = job::subfloor_text(details);
  std::size_t problems = details.subfloor_problems.size();
  // One problem has its own branch for the singular, and a count of 0 leaves the subfloor's text
  // bare.
  if (problems == 1) {
    text += ", 1 problem";
  } else if (problems > 1) {
    text += ", " + std::to_string(problems) + " problems";
  }
  return text;
}

// The order here is the order of the notes under the room's row, since room_detail_table_rows adds
// them one by one. Details that aren't set give no note, so the list can be empty.
std::vector<std::string> room_detail_notes(const job::RoomDetails& details) {
  std::vector<std::string> notes;
  if (details.wall_base)
    notes.push_back("Wall base: " + job::wall_base_label(*details.wall_base) + ".");
  for (const auto& built_in : details.built_ins)
    notes.push_back(job::built_in_text(built_in) + ".");
  // The appliances are tested before their dishwasher mark is read. The fixed sentence brings its
  // own full stop, unlike the texts above.
  if (details.appliances && details.appliances->dishwasher) notes.emplace_back(kDishwasher);
  return notes;
}

std::vector<TableRow> room_detail_table_rows(const PaperContext& context,
                                             std::span<const RoomDetailsRow> rows, float width) {
  return each_row(rows, [&](const RoomDetailsRow& source) {
    const auto& details = source.details;
    // Stays unset when the room has no appliance details, so that the cell reads "None" instead of
    // being blank; the fixtures work the same way.
    std::optional<std::string> appliances;
    if (details.appliances) appliances = job::appliances_text(*details.appliances);
    std::optional<std::string> fixtures;
    if (details.fixtures) fixtures = job::fixtures_text(*details.fixtures);
    const std::string texts[] = {source.room, subfloor_cell_text(details),
                                 job::vents_text(details).value_or("None"),
                                 appliances.value_or("None"), fixtures.value_or("None")};
    auto row = wrapped_row(context, room_details_table_spec(), texts, width);
    for (const auto& note : room_detail_notes(details)) add_note(context, row, note, width);
    return row;
  });
}

std::vector<TableRow> stairs_table_rows(const PaperContext& context,
                                        std::span<const StairsRow> rows, float width) {
  return each_row(rows, [&](const StairsRow& source) {
    const std::string texts[] = {source.label, source.product, std::to_string(source.steps),
                                 source.size, source.tread_thickness};
    return wrapped_row(context, stairs_table_spec(), texts, width);
  });
}

}  // namespace pages
}  // namespace plyfold::report::pdf
