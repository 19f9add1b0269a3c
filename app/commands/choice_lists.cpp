/*
 * Builds the rows for four choice lists as plain vectors of value, words, hover text and mark.
 * Three of the builders walk a fixed sequence whose order is the display order; the fourth counts
 * through a number range. A row is marked by comparing its value, or its kind for sills, with the
 * current one, so a current value that matches no row leaves the list unmarked.
 */
#include "app/commands/choice_lists.hpp"

#include <array>
#include <tuple>
#include <utility>

namespace plyfold::app::commands {

std::string_view joist_direction_words(job::Joists direction) {
  switch (direction) {
    case job::Joists::x:
      return "The joists run across the plan";
    case job::Joists::y:
      return "The joists run up and down the plan";
    // Named instead of left to a default, so compilers that check switches over enums can point
    // out a direction added later.
    case job::Joists::unknown:
      break;
  }
  return {};
}

std::vector<ui::ChoiceOption<job::Joists>> joist_direction_choices(
    std::optional<job::Joists> current) {
  std::vector<ui::ChoiceOption<job::Joists>> out;
  for (const job::Joists d : {job::Joists::x, job::Joists::y}) {
    out.push_back({std::string(joist_direction_words(d)), d, current == d, {}});
  }
  return out;
}

std::vector<ui::ChoiceOption<job::Sill>> door_sill_choices(
    const std::optional<job::Sill>& current) {
  static constexpr std::array<std::pair<std::string_view, job::SillKind>, 5> kinds{{
      {"No sill", job::SillKind::none},
      {"Wood", job::SillKind::wood},
      {"Metal", job::SillKind::metal},
      {"Aluminum track", job::SillKind::aluminum_track},
      {"Other", job::SillKind::other},
  }};
  std::vector<ui::ChoiceOption<job::Sill>> out;
  for (const auto& [words, kind] : kinds) {
    // Other is replaced below: a door that already has an other sill gets that same sill back, so
    // choosing the marked row keeps its words.
    job::Sill value = job::Sill::of(kind);
    if (kind == job::SillKind::other) {
      value = current && current->is_other() ? *current : job::Sill::other({});
    }
    // value is a copy, so moving it leaves current intact for the kind test. Only kinds are
    // compared, never the words of an other sill.
    out.push_back({std::string(words), std::move(value), current && current->kind() == kind,
                   "The sill plate: " + std::string(words)});
  }
  return out;
}

std::vector<ui::ChoiceOption<job::Install>> install_method_choices(
    std::optional<job::Install> current) {
  static constexpr std::array<std::tuple<job::Install, std::string_view, std::string_view>, 4>
      methods{{
          {job::Install::floating, "Floating",
           "Floats on its underlayment: locks together, not fastened down"},
          {job::Install::nail_down, "Nail-down",
           "Nailed through the subfloor: the planks go across the joists"},
          {job::Install::staple_down, "Staple-down",
           "Stapled through the subfloor: the planks go across the joists"},
          {job::Install::glue_down, "Glue-down", "Glued to the subfloor"},
      }};
  std::vector<ui::ChoiceOption<job::Install>> out;
  for (const auto& [method, words, hover] : methods) {
    out.push_back({std::string(words), method, current == method, std::string(hover)});
  }
  return out;
}

std::vector<ui::ChoiceOption<std::uint32_t>> strip_piece_choices(std::string_view strip,
                                                                 std::uint32_t least,
                                                                 std::uint32_t most,
                                                                 std::uint32_t current) {
  std::vector<ui::ChoiceOption<std::uint32_t>> out;
  // The counter is wider than most: with most at 4294967295, a 32-bit n would wrap to 0 and the
  // loop would never end.
  for (std::uint64_t n = least; n <= most; ++n) {
    const std::string count = std::to_string(n);
    out.push_back({count, static_cast<std::uint32_t>(n), n == current,
                   "Cut strip " + std::string(strip) + " in " + count + " piece" +
                       (n == 1 ? "" : "s") + " of the same length"});
  }
  return out;
}

}  // namespace plyfold::app::commands
