#pragma once
// The small builders the quote rows are made with: a row from a customer
// text, a row counting things noted in the rooms, a "NOT SET" row of a hard
// surface, and the rows that describe a product (who makes it, its style
// number and colour name, its thickness and its pad or underlayment); with
// the keys they take and the per-room words of the counted rows' hints.
// build_quote_rows (report/quote_rows.hpp) decides which rows are asked
// for and in which order. Pure; any thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/details.hpp"
#include "job/product.hpp"
#include "report/quote_rows.hpp"
#include "report/summary_rows.hpp"

namespace plyfold::report {

// A row keyed "<prefix> <word>" or the like: how product_rows keys its rows.
using QuoteKeyMaker = std::function<std::string(std::string_view word)>;

std::string carpet_row_key(std::string_view word);                 // "carpet <word>"
std::string roll_row_key(std::uint64_t n, std::string_view word);  // "roll <n> carpet <word>"
std::string hard_row_key(std::uint64_t n, std::string_view word);  // "hard <n> <word>"

std::string not_measured_text();  // "NOT MEASURED"

// A Customer row: with a value, shows and copies it; without one shows
// `missing`, copies nothing, offers to add the customer and is no figure.
QuoteRow text_row(std::string key, std::string label, std::optional<std::string_view> value,
                  bool figure, std::string missing);

// A Counted from the plan row: "1 <singular>" or "<n> <plural>", copying n.
QuoteRow counted_row(std::string key, std::string label, std::uint32_t n, std::string_view singular,
                     std::string_view plural, std::optional<std::string> hint);

// A Hard surface row keyed "hard <n> <word>" showing "NOT SET", offering to
// set waste and carton size for product n.
QuoteRow not_set_row(std::uint64_t n, std::string_view word, std::string label, std::string hint);

// Appends the product's description rows to `rows`: Manufacturer, Style
// number and Color name when not blank; then, unless the product has
// neither a thickness nor a pad choice, Thickness and Pad (Underlayment for
// a hard surface). Nothing without a product.
void product_rows(std::vector<QuoteRow>& rows, const job::Product* product,
                  const QuoteKeyMaker& key, QuoteSection section);

// One room's words for a counted row's hint; nothing when the room notes
// nothing of the kind.
using RoomWords = std::optional<std::string> (*)(const job::RoomDetails& details);
std::optional<std::string> room_vents_words(const job::RoomDetails& details);
std::optional<std::string> room_appliances_words(const job::RoomDetails& details);
std::optional<std::string> room_fixtures_words(const job::RoomDetails& details);
std::optional<std::string> room_subfloor_words(const job::RoomDetails& details);
std::optional<std::string> room_wall_base_words(const job::RoomDetails& details);
std::optional<std::string> room_built_ins_words(const job::RoomDetails& details);

// "<room>: <words>." for each room whose words exist, in order, joined by
// single blanks; empty when no room has any.
std::string rooms_extras_note(std::span<const RoomDetailsRow> rooms, RoomWords words);

// The rooms' counts added up, held at 4,294,967,295 instead of wrapping.
using RoomCount = std::uint32_t (*)(const job::RoomDetails& details);
std::uint32_t rooms_count_sum(std::span<const RoomDetailsRow> rooms, RoomCount count);

}  // namespace plyfold::report
