#pragma once
// The order wording shared by the screens and the paper: number texts, the
// name of a carpet, the test for a stairs name, every text made from one
// hard-surface order line, and the rooms that still lack a product. Each
// function is pure and gives a new text; nothing is cached, nothing fails
// (a quantity that cannot be worked out is worded "NOT SET", "Waste not
// set", "Carton size not set" or left absent). Any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "report/order_line.hpp"

namespace plyfold::report {

// Hundredths as "<whole>.<two digits>": 1234 is "12.34", 5 is "0.05". A
// negative value is "-" and the text of its magnitude.
std::string hundredths_text(std::int64_t value);

// The carpet product's trimmed name when it is not blank, else "Carpet",
// or "Carpet <k+1>" when k carpets stand before it in the products. No
// index, no layout or an index past the products gives "Carpet".
std::string carpet_name(const job::Job& job, std::optional<std::size_t> product_index);

// The text, fully lower-cased, holds "stair"; texts under five bytes never do.
bool mentions_stair(std::string_view text);

// "123.45 + 10% waste (yours) = 135.80. 6 cartons of 23.5 SF = 141.00, 48
// pieces." or, without waste, "123.45 of floor."
std::string hard_surface_lines(const HardOrderLine& line);
// "5% waste", "7% waste (plank over 7.5" or 48")", "Herringbone, waste by
// floor: …", "Waste not set", …
std::string waste_wording(const HardOrderLine& line);
// "1 carton", "<n> cartons", or "NOT SET" without a count.
std::string cartons_text(const HardOrderLine& line);
std::string cartons_count_text(std::int64_t n);
// "1 piece" / "<n> pieces" for cartons x pieces; needs both known.
std::optional<std::string> pieces_text(const HardOrderLine& line);
// "22.5 SF a carton" or "22.5 SF a carton, 9 pieces".
std::optional<std::string> carton_size_text(const HardOrderLine& line);
// What stops the carton count: "Waste not set", "Carton size not set".
std::vector<std::string> missing_carton_inputs(const HardOrderLine& line);
std::string total_area_text(const HardOrderLine& line);
// The floor area with waste in hundredths of a square foot, rounded up;
// nothing while the line lacks its waste.
std::optional<std::int64_t> area_with_waste_hundredths(const HardOrderLine& line);
// The one waste of the whole line, when every group with floor has the same.
std::optional<std::uint32_t> shared_waste_tenths(const HardOrderLine& line);
// "7 1/2" x 48" plank, straight", or the lay word alone without a plank size.
std::string plank_size_text(const HardOrderLine& line);
std::string product_room_names(const HardOrderLine& line);
// "Diagonal, in Kitchen, Hall.", "In Kitchen, Hall.", …; nothing for a
// straight product without plank size or rooms.
std::optional<std::string> product_rooms_text(const HardOrderLine& line);
// "Front stairs has 13 steps", "14 steps on 2 flights"; nothing without flights.
std::optional<std::string> stairs_steps_text(const HardOrderLine& line);

// The waste groups with floor (area above 0), in order.
std::vector<WasteGroup> waste_groups_with_area(std::span<const WasteGroup> groups);
// One "<waste> (<room names>)" item per group, "NOT SET" for a group
// without waste.
std::vector<std::string> parenthesised_items(std::span<const WasteGroup> groups);

// The names of the rooms that still need a product, each once, in plan
// order (the groups' rooms, then the flights listed beside them); empty
// when the job has no layout.
std::vector<std::string> rooms_without_product(const job::Job& job, const plan::Plan& plan);
// "No product yet: Den. Click the room, then its Product line." or, for
// several, "No product yet: Den, Hall. Click a room, then its Product
// line."; empty for none.
std::string no_product_note(std::span<const std::string> names);

}  // namespace plyfold::report
