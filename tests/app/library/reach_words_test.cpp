/*
 * Checks the sentences that say how many rooms and flights a product change reaches. Tables of
 * closures and expected words go through one shared loop, and named counts stand for the cases
 * that change the grammar: nothing, exactly one, and more. Many texts also take the number of
 * rooms with no carpet, which adds a remark in brackets and can drop a sentence. A last test takes
 * the count to the top of its integer range.
 */
#include "app/library/reach_words.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace plyfold::app::library {
namespace {

// The first number is rooms and the second flights. No room at all is worded as a plural, "all 0
// rooms", not as a case of its own in most texts.
constexpr RoomsAndFlights none{0, 0};
constexpr RoomsAndFlights one_room{1, 0};
// One flight alone counts as the singular case just as one room does: "the 1 flight on it
// changes".
constexpr RoomsAndFlights one_flight{0, 1};
constexpr RoomsAndFlights two_and_one{2, 1};
constexpr RoomsAndFlights three_and_one{3, 1};
constexpr RoomsAndFlights five{5, 0};

// The text is computed when the loop reaches the row, so a failure is reported under that row's
// name.
struct WordsRow {
  std::string_view name;
  std::function<std::string()> text;
  std::string_view want;
};

// Taking the array by reference lets N be deduced and keeps the array from decaying to a pointer,
// which a range-based for could not walk.
template <std::size_t N>
void check(const WordsRow (&rows)[N]) {
  for (const WordsRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.text(), row.want);
  }
}

// A total of one drops "all" and takes the singular verb. The suffix is the exception for no room:
// it is empty, and otherwise it begins with a blank, so a caller can append it straight to a
// sentence.
TEST(ReachWords, ScopeAllAndChangedTable) {
  const WordsRow rows[] = {
      {"scope, no room", [] { return product_change_scope_text(none); },
       "all 0 rooms on it change"},
      {"scope, one", [] { return product_change_scope_text(one_flight); },
       "the 1 flight on it changes"},
      {"scope, more",
       [] {
         return product_change_scope_text({2, 0});
       },
       "all 2 rooms on it change"},
      {"W, no room", [] { return rooms_or_all_text(none); }, "all 0 rooms"},
      {"W, one", [] { return rooms_or_all_text(one_room); }, "1 room"},
      {"W, more", [] { return rooms_or_all_text(two_and_one); }, "all 2 rooms and 1 flight"},
      {"suffix, no room", [] { return rooms_changed_suffix(none); }, ""},
      {"suffix, one", [] { return rooms_changed_suffix(one_room); }, " The 1 room on it changed."},
      {"suffix, more", [] { return rooms_changed_suffix(three_and_one); },
       " All 3 rooms and 1 flight on it changed."},
      {"use for, one", [] { return use_for_rooms_text(one_room); }, "Use for 1 room"},
      {"use for, more",
       [] {
         // A part that is zero is left out when the other is not: no rooms and two flights give
         // "all 2 flights".
         return use_for_rooms_text({0, 2});
       },
       "Use for all 2 flights"},
  };
  check(rows);
}

// The button and its help join the counts with a comma, "2 rooms, 1 flight", while the prompt and
// the source job text use "and". With no room the button loses its count and the help loses its
// second sentence and its full stop. The number with no carpet appears in brackets when it isn't
// zero.
TEST(ReachWords, LibraryButtonsTable) {
  const WordsRow rows[] = {
      {"button, no room", [] { return change_for_rooms_text(none); }, "From the library"},
      {"button, one", [] { return change_for_rooms_text(one_room); }, "Change for 1 room..."},
      {"button, more", [] { return change_for_rooms_text(two_and_one); },
       "Change for all 2 rooms, 1 flight..."},
      {"button, a room and a flight",
       [] {
         // One of each is a case of its own: two things in total, yet neither "all" nor a number
         // suits them.
         return change_for_rooms_text({1, 1});
       },
       "Change for the room and the flight..."},
      {"help, a room and a flight",
       [] {
         return pick_other_product_text({1, 1});
       },
       "Pick a different product from the shop's list for the room and the flight on it. To "
       "change one room, pick the room and use its Product row."},
      {"help, no room", [] { return pick_other_product_text(none); },
       "Pick a different product from the shop's list"},
      {"help, one", [] { return pick_other_product_text(one_flight); },
       "Pick a different product from the shop's list for the 1 flight on it. To change one "
       "room, pick the room and use its Product row."},
      {"help, more", [] { return pick_other_product_text(two_and_one); },
       "Pick a different product from the shop's list for all 2 rooms, 1 flight on it. To change "
       "one room, pick the room and use its Product row."},
      {"for, more with no carpet", [] { return library_pick_for_text(five, 2); },
       "For all 5 rooms (2 with no carpet)"},
      {"for, one", [] { return library_pick_for_text(one_room, 0); }, "For 1 room"},
      {"for, no room", [] { return library_pick_for_text(none, 0); }, "For all 0 rooms"},
      {"prompt, one with no carpet", [] { return library_pick_prompt_text(one_room, 1); },
       "Click one to use it for 1 room (1 with no carpet)."},
      {"prompt, more", [] { return library_pick_prompt_text(two_and_one, 0); },
       "Click one to use it for all 2 rooms and 1 flight."},
      {"source job, in the place of Carpet", [] { return use_on_source_job_text(five, 0, true); },
       "Use this for all 5 rooms on the job you came from, in the place of Carpet."},
      {"source job, one with no carpet", [] { return use_on_source_job_text(one_room, 1, false); },
       "Use this for 1 room (1 with no carpet) on the job you came from."},
      {"source job, no room", [] { return use_on_source_job_text(none, 0, false); },
       "Use this for all 0 rooms on the job you came from."},
  };
  check(rows);
}

// The verb and the pronouns follow the total: "is" and "Its" for one, "are" and "Their" otherwise,
// zero included. The sentence about the carton stays singular, as it speaks of the product. Going
// to carpet, the remark in brackets turns to the future, "will have no carpet".
TEST(ReachWords, RemovedAndKindSwitchTable) {
  const WordsRow rows[] = {
      {"removed, on the carpet", [] { return product_removed_text("Oak strip", "the carpet"); },
       "Oak strip taken off the job. Its rooms are on the carpet now."},
      {"removed, no fallback", [] { return product_removed_text("Oak strip", std::nullopt); },
       "Oak strip taken off the job. Its rooms have no product now: pick one for each (Needs a "
       "look lists them)."},
      {"to hard, every room without carpet",
       [] { return kind_switch_effect_text(one_room, 1, true); },
       "1 room is on it (1 with no carpet). It will be ordered by the carton."},
      {"to hard, more all without carpet",
       [] {
         // Three on it and three with no carpet leaves no layout to lose, so that sentence is
         // dropped. With one of four lacking carpet it stays, and it also stays when nothing is on
         // the product.
         return kind_switch_effect_text({2, 1}, 3, true);
       },
       "2 rooms and 1 flight are on it (3 with no carpet). It will be ordered by the carton."},
      {"to hard, one", [] { return kind_switch_effect_text(one_flight, 0, true); },
       "1 flight is on it. Its layout, seams and cuts go. It will be ordered by the carton."},
      {"to hard, more, some without carpet",
       [] { return kind_switch_effect_text(three_and_one, 1, true); },
       "3 rooms and 1 flight are on it (1 with no carpet). Their layout, seams and cuts go. It "
       "will be ordered by the carton."},
      {"to hard, no room", [] { return kind_switch_effect_text(none, 0, true); },
       "0 rooms are on it. Their layout, seams and cuts go. It will be ordered by the carton."},
      {"to carpet, more", [] { return kind_switch_effect_text(two_and_one, 0, false); },
       "2 rooms and 1 flight are on it. They will be laid out and seamed off a roll."},
      {"to carpet, one without carpet", [] { return kind_switch_effect_text(one_room, 1, false); },
       "1 room is on it (1 will have no carpet). It will be laid out and seamed off a roll."},
      {"to carpet, no room", [] { return kind_switch_effect_text(none, 0, false); },
       "0 rooms are on it. They will be laid out and seamed off a roll."},
  };
  check(rows);
}

// Adding the one flight to this many rooms would wrap round to 0 in 64 bits. A total formed that
// way would pass for no room and give an empty suffix, so the choice of wording has to hold
// without it.
TEST(ReachWords, CountsAtTheTopOfTheRangeAreMore) {
  constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
  EXPECT_EQ(rooms_changed_suffix({top, 1}),
            " All " + std::to_string(top) + " rooms and 1 flight on it changed.");
}

}  // namespace
}  // namespace plyfold::app::library
