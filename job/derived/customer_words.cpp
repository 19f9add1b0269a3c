/*
 * Turns an optional customer record into the words shown for it, leaving out blank parts so that
 * no stray separator appears. Texts pass through trimmed, which folds missing and blank into
 * nullopt, and joined then writes a separator only between two parts that are both there. The
 * title line and the summary take their name from customer_display_name, so the two always agree
 * on it.
 */
#include "job/derived/customer_words.hpp"

#include <string_view>

#include "base/text.hpp"

namespace plyfold::job {
inline namespace derived {

namespace {

std::optional<std::string> trimmed(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::string_view t = base::trim(*text);
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

// Both joined by the separator, either alone, or none.
std::optional<std::string> joined(const std::optional<std::string>& a,
                                  const std::optional<std::string>& b, std::string_view separator) {
  if (a && b) return *a + std::string(separator) + *b;
  if (a) return a;
  return b;
}

}  // namespace

std::optional<std::string> customer_display_name(const std::optional<Customer>& customer) {
  if (!customer) return std::nullopt;
  // The single name box is read only when first and last are both blank: first "Ann" with a blank
  // last gives "Ann", whatever the name box holds.
  if (std::optional<std::string> name =
          joined(trimmed(customer->first_name), trimmed(customer->last_name), " ")) {
    return name;
  }
  return trimmed(customer->name);
}

std::optional<std::string> customer_title_line(const std::optional<Customer>& customer) {
  if (!customer) return std::nullopt;
  return joined(customer_display_name(customer), trimmed(customer->address), ", ");
}

std::vector<std::string> customer_summary_text(const std::optional<Customer>& customer) {
  std::vector<std::string> lines;
  if (!customer) return lines;
  if (std::optional<std::string> name = customer_display_name(customer)) lines.push_back(*name);
  if (std::optional<std::string> place =
          joined(trimmed(customer->address), trimmed(customer->city), ", ")) {
    lines.push_back(*place);
  }
  if (std::optional<std::string> code = trimmed(customer->entry_code)) {
    lines.push_back("Entry code " + *code + ", prints for the installer");
  }
  return lines;
}

}  // namespace derived
}  // namespace plyfold::job
