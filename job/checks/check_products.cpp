// The carpet layout's part of the job check: roll widths, the products'
// own numbers and each room's layout choices.
#include <limits>
#include <string>
#include <unordered_set>

#include "base/text.hpp"
#include "job/checks/check.hpp"
#include "job/derived/numbers.hpp"
#include "job/settings.hpp"

namespace plyfold::job {
inline namespace checks {
namespace {

// Gives the prefix for this product's problems. A given name is used as typed, even when blank;
// otherwise the number counts from one, so position 0 reads "Product 1".
std::string product_label(const Product& product, std::size_t position) {
  if (product.name) return *product.name;
  return "Product " + std::to_string(position + 1);
}

// Reports at most one problem for a repeat. Text that does not read ends the check early, since
// there is then no number to hold against the range. The range includes both ends, 1 and
// repeat_max, so a repeat of zero is refused.
void check_repeat(std::vector<JobProblem>& problems, const std::string& label, RepeatWord word,
                  const std::string& text) {
  const std::string path = label + (word == RepeatWord::width ? " width repeat" : " length repeat");
  const auto n = parse_product_length(text);
  if (!n) {
    problems.push_back(problem::ProductNumberNotLength{path, text, n.error()});
    return;
  }
  if (*n < 1 || *n > repeat_max) problems.push_back(problem::RepeatOutOfRange{label, word, *n});
}

// Tests each given field on its own and skips unset ones, so one product can add several problems.
void check_product(std::vector<JobProblem>& problems, const Product& product,
                   std::size_t position) {
  const std::string label = product_label(product, position);
  if (product.roll) {
    if (auto p = check_roll_width_text(label + " roll", *product.roll))
      problems.push_back(std::move(*p));
  }
  if (product.width_repeat) check_repeat(problems, label, RepeatWord::width, *product.width_repeat);
  if (product.length_repeat)
    check_repeat(problems, label, RepeatWord::length, *product.length_repeat);
  // Only the presence of the length repeat counts: a width repeat alone does not satisfy a match,
  // while a length repeat that fails to read still does and is reported by its own check.
  if (product.match && !product.length_repeat)
    problems.push_back(problem::MatchWithoutRepeat{label});
  if (product.box_sf && !parse_sf_hundredths(*product.box_sf)) {
    problems.push_back(problem::BadBoxSf{label, *product.box_sf});
  }
  if (product.waste) {
    const auto tenths = parse_tenths(*product.waste);
    // The limit is in tenths: 1'000 stands for 100.0 and passes, 1'001 is reported.
    if (!tenths || *tenths > 1'000) problems.push_back(problem::BadWaste{label, *product.waste});
  }
}

// Trims the products' names but not `name`, so the caller must pass it trimmed. Unnamed products
// never match, not even by their "Product 1" label.
bool product_named(const std::vector<Product>& products, std::string_view name) {
  for (const Product& p : products) {
    if (p.name && base::trim(*p.name) == name) return true;
  }
  return false;
}

// A Length counts sixteenths of an inch: 32 is two whole inches and passes, 40 leaves 8 over and
// fails.
bool whole_inches(units::Length n) { return n % units::sixteenths_per_inch == 0; }

// Accepts no steps, one step, or two strictly rising ones: {2, 5} passes, {5, 5} and {5, 2} do
// not.
bool split_usable(const std::vector<std::uint32_t>& split) {
  if (split.size() > 2) return false;
  for (const std::uint32_t step : split) {
    if (step < 1 || step == std::numeric_limits<std::uint32_t>::max()) return false;
  }
  return split.size() < 2 || split[0] < split[1];
}

// The set of seen pieces lives for one room, so the same piece number in two rooms is no repeat. A
// repeated fill still has its count and positions checked.
void check_fills(std::vector<JobProblem>& problems, const RoomLayout& room) {
  std::unordered_set<std::uint64_t> pieces;
  for (const FillEdit& fill : room.fills) {
    if (!pieces.insert(fill.piece).second)
      problems.push_back(problem::FillSetTwice{room.room, fill.piece});
    if (fill.count < 1 || fill.count > 5) {
      problems.push_back(problem::FillPieceCount{room.room, fill.piece, fill.count});
    }
    for (const std::string& at : fill.at) {
      const auto n = units::parse_length(at);
      if (!n) {
        problems.push_back(problem::ProductNumberNotLength{
            "layout room " + room.room + " fill " + std::to_string(fill.piece) + " at", at,
            n.error()});
      } else if (!whole_inches(*n)) {
        problems.push_back(problem::ShiftNotWholeInches{room.room, *n});
      }
    }
  }
}

void check_room_layout(std::vector<JobProblem>& problems, const RoomLayout& room) {
  if (room.shift) {
    const auto n = units::parse_signed_length(*room.shift);
    if (!n) {
      problems.push_back(problem::ProductNumberNotLength{"layout room " + room.room + " shift",
                                                         *room.shift, n.error()});
    } else if (!whole_inches(*n)) {
      problems.push_back(problem::ShiftNotWholeInches{room.room, *n});
    }
  }
  // An empty split passes as well as an unset one.
  if (room.split && !split_usable(*room.split))
    problems.push_back(problem::BadSplit{room.room, *room.split});
  check_fills(problems, room);
}

}  // namespace

// Shared by the layout's roll and each product's. The path goes only into the unreadable-text
// problem; the range problem carries just the width. Both bounds are allowed widths.
std::optional<JobProblem> check_roll_width_text(std::string path, std::string_view text) {
  const auto n = units::parse_length(text);
  if (!n) return problem::ProductNumberNotLength{std::move(path), std::string(text), n.error()};
  if (*n < roll_width_min || *n > roll_width_max) return problem::RollWidthOutOfRange{*n};
  return std::nullopt;
}

std::vector<JobProblem> check_products_and_layout(const Job& job) {
  std::vector<JobProblem> problems;
  if (!job.layout) return problems;
  const Layout& layout = *job.layout;
  if (layout.roll) {
    if (auto p = check_roll_width_text("layout roll", *layout.roll))
      problems.push_back(std::move(*p));
  }
  for (std::size_t i = 0; i < layout.products.size(); ++i)
    check_product(problems, layout.products[i], i);
  for (const RoomLayout& room : layout.rooms) {
    if (!room.product) continue;
    const std::string_view wanted = base::trim(*room.product);
    // A product text that is blank once trimmed counts as no choice rather than an unknown name.
    if (!wanted.empty() && !product_named(layout.products, wanted)) {
      problems.push_back(problem::UnknownProductName{room.room, std::string(wanted)});
    }
  }
  // Holds views of the names inside the job, so the layout must stay unchanged while the set is in
  // use.
  std::unordered_set<std::string_view> layout_rooms;
  for (const RoomLayout& room : layout.rooms) {
    if (!layout_rooms.insert(room.room).second)
      problems.push_back(problem::LayoutRoomTwice{room.room});
    check_room_layout(problems, room);
  }
  return problems;
}

}  // namespace checks
}  // namespace plyfold::job
