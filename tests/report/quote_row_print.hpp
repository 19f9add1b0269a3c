#pragma once
// Quote rows for the quote tests: one made field by field, and a readable
// print of a row so a failed comparison names the field that differs.
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "report/quote_rows.hpp"

namespace plyfold::report {

inline void PrintTo(const QuoteRow& row, std::ostream* os) {
  const auto opt = [](const std::optional<std::string>& s) {
    return s ? "\"" + *s + "\"" : std::string("none");
  };
  *os << "{fix " << static_cast<int>(row.fix.kind) << "/" << row.fix.product << ", key \""
      << row.key << "\", label \"" << row.label << "\", text \"" << row.text << "\", copy "
      << opt(row.copy) << ", hint " << opt(row.hint) << ", note " << opt(row.note) << ", figure "
      << row.figure << ", section " << static_cast<int>(row.section) << "}";
}

namespace quote_fixtures {

inline constexpr QuoteSection carpet_section = QuoteSection::carpet;
inline constexpr QuoteSection hard_section = QuoteSection::hard_surface;
inline constexpr QuoteFix no_fix{};
inline constexpr QuoteFix add_customer{QuoteFixKind::add_customer, 0};
inline constexpr QuoteFix pick_product{QuoteFixKind::pick_product, 0};
inline QuoteFix set_waste(std::uint64_t n) { return {QuoteFixKind::set_waste_and_carton, n}; }

inline const std::optional<std::string> none;

// The row with that key, or nothing.
inline std::optional<QuoteRow> row_keyed(std::span<const QuoteRow> rows, std::string_view key) {
  for (const QuoteRow& row : rows) {
    if (row.key == key) return row;
  }
  return std::nullopt;
}

inline std::vector<std::string> keys_of(std::span<const QuoteRow> rows, QuoteSection section) {
  std::vector<std::string> keys;
  for (const QuoteRow& row : rows) {
    if (row.section == section) keys.push_back(row.key);
  }
  return keys;
}

}  // namespace quote_fixtures
}  // namespace plyfold::report
