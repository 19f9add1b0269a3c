// The customer's words: display name, title line and summary lines, each
// built from trimmed texts with blank ones left out.
#include "job/derived/customer_words.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace plyfold::job {
namespace {

Customer full() {
  Customer c;
  c.first_name = " Ada ";
  c.last_name = "Baker";
  c.address = "12 Elm St";
  c.city = "Dayton ";
  c.entry_code = " 4411";
  return c;
}

TEST(CustomerWords, EachCaseGivesItsNameTitleAndSummary) {
  struct Case {
    std::string what;
    std::optional<Customer> customer;
    std::optional<std::string> name;
    std::optional<std::string> title;
    std::vector<std::string> summary;
  };
  // With only a city set, the summary still gets a line while name and title stay unset, because
  // the title is built from name and address alone.
  Customer city_only;
  city_only.city = "Dayton";
  Customer one_box;
  // The last name of spaces must count as blank. Otherwise it would win over the one name box and
  // "Old Style Name" would not show.
  one_box.name = "  Old Style Name ";
  one_box.last_name = "   ";
  Customer last_and_address;
  last_and_address.last_name = "O'Brien 50%";
  last_and_address.address = "1 Main";
  // A missing customer gives an empty summary list, not an unset one, so the last column is a
  // plain vector while name and title are optional. The entry code line carries its own reminder
  // that it prints for the installer.
  const std::vector<Case> cases = {
      {"no customer", std::nullopt, std::nullopt, std::nullopt, {}},
      {"only a city", city_only, std::nullopt, std::nullopt, {"Dayton"}},
      {"everything",
       full(),
       "Ada Baker",
       "Ada Baker, 12 Elm St",
       {"Ada Baker", "12 Elm St, Dayton", "Entry code 4411, prints for the installer"}},
      {"the one name box", one_box, "Old Style Name", "Old Style Name", {"Old Style Name"}},
      {"a last name and address as typed",
       last_and_address,
       "O'Brien 50%",
       "O'Brien 50%, 1 Main",
       {"O'Brien 50%", "1 Main"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(customer_display_name(c.customer), c.name) << c.what;
    EXPECT_EQ(customer_title_line(c.customer), c.title) << c.what;
    EXPECT_EQ(customer_summary_text(c.customer), c.summary) << c.what;
  }
}

TEST(CustomerWords, ANameWinsOverTheOneNameBoxAndTheAddressStandsAlone) {
  Customer c;
  c.name = "Box";
  c.first_name = "Ada";
  EXPECT_EQ(customer_display_name(c), "Ada");
  // With no name, the title must open with the address itself, without the comma that would
  // otherwise join the two.
  Customer address;
  address.address = " 9 Oak ";
  EXPECT_EQ(customer_title_line(address), "9 Oak");
  EXPECT_EQ(customer_summary_text(address), std::vector<std::string>{"9 Oak"});
}

}  // namespace
}  // namespace plyfold::job
