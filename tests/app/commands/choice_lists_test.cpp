/*
 * Checks the option lists offered for joist direction, door sill, install method and strip piece
 * count. Each test asks for a list with some current answer, flattens it with a shared helper and
 * compares order, wording and mark in one go, then may look at the values by index. Joists, sills
 * and install methods are also asked with no answer, and then no option may come out marked.
 */
#include "app/commands/choice_lists.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plyfold::app::commands {
namespace {

// Words, hover and chosen of each choice, in order.
struct Shown {
  std::string label;
  std::string help;
  bool chosen = false;
  friend bool operator==(const Shown&, const Shown&) = default;
};

// Leaves out value, whose type changes with the list, so lists of different types compare as the
// same plain rows.
template <class T>
std::vector<Shown> shown(const std::vector<ui::ChoiceOption<T>>& choices) {
  std::vector<Shown> out;
  for (const auto& c : choices) out.push_back({c.label, c.help, c.chosen});
  return out;
}

TEST(ChoiceLists, TheJoistDirectionsAcrossThenUpAndDown) {
  const auto choices = joist_direction_choices(job::Joists::y);
  EXPECT_EQ(shown(choices),
            (std::vector<Shown>{{"The joists run across the plan", "", false},
                                {"The joists run up and down the plan", "", true}}));
  EXPECT_EQ(choices[0].value, job::Joists::x);
  EXPECT_EQ(choices[1].value, job::Joists::y);
  // An answer of unknown is treated like no answer at all: neither direction is marked.
  for (const auto& c : joist_direction_choices(job::Joists::unknown)) EXPECT_FALSE(c.chosen);
  for (const auto& c : joist_direction_choices(std::nullopt)) EXPECT_FALSE(c.chosen);
}

TEST(ChoiceLists, TheDoorSillsWithTheirHoverAndTheDoorsOwnOtherWords) {
  const job::Sill back_step = job::Sill::other("Back step slab");
  const auto choices = door_sill_choices(back_step);
  EXPECT_EQ(shown(choices),
            (std::vector<Shown>{{"No sill", "The sill plate: No sill", false},
                                {"Wood", "The sill plate: Wood", false},
                                {"Metal", "The sill plate: Metal", false},
                                {"Aluminum track", "The sill plate: Aluminum track", false},
                                {"Other", "The sill plate: Other", true}}));
  // Choosing Other again keeps what the door's sill says.
  EXPECT_EQ(choices[4].value, back_step);
  EXPECT_EQ(choices[3].value, job::Sill::of(job::SillKind::aluminum_track));
  // For a sill that isn't Other, the fifth choice carries Other with empty words, so nothing is
  // carried over from the metal sill.
  EXPECT_EQ(door_sill_choices(job::Sill::of(job::SillKind::metal))[4].value, job::Sill::other({}));
  EXPECT_TRUE(door_sill_choices(job::Sill::of(job::SillKind::none))[0].chosen);
  // No sill noted: nothing marked.
  for (const auto& c : door_sill_choices(std::nullopt)) EXPECT_FALSE(c.chosen) << c.label;
}

TEST(ChoiceLists, TheInstallMethodsInOrder) {
  const auto choices = install_method_choices(job::Install::staple_down);
  EXPECT_EQ(
      shown(choices),
      (std::vector<Shown>{
          {"Floating", "Floats on its underlayment: locks together, not fastened down", false},
          {"Nail-down", "Nailed through the subfloor: the planks go across the joists", false},
          {"Staple-down", "Stapled through the subfloor: the planks go across the joists", true},
          {"Glue-down", "Glued to the subfloor", false}}));
  for (const auto& c : install_method_choices(std::nullopt)) EXPECT_FALSE(c.chosen);
}

TEST(ChoiceLists, NarrowStripPiecesFromTheLeastToTheMost) {
  const auto choices = strip_piece_choices("A", 1, 3, 2);
  EXPECT_EQ(shown(choices),
            (std::vector<Shown>{{"1", "Cut strip A in 1 piece of the same length", false},
                                {"2", "Cut strip A in 2 pieces of the same length", true},
                                {"3", "Cut strip A in 3 pieces of the same length", false}}));
  EXPECT_EQ(choices[2].value, 3u);
  // A least of 3 above a most of 2 gives an empty list.
  EXPECT_TRUE(strip_piece_choices("B", 3, 2, 2).empty());
  // The last count a 32-bit count can hold ends the list.
  EXPECT_EQ(strip_piece_choices("C", 4294967295u, 4294967295u, 0).size(), 1u);
}

}  // namespace
}  // namespace plyfold::app::commands
