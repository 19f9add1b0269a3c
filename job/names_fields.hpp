/*
 * Ties each key to a number: its zero-based position in its record's list is the index a matcher
 * returns, so the lists are the contract between the matchers and the code that acts on an index.
 * A lookup takes a key and one list and gives either that index or an error text. The same word
 * can stand at different positions in different lists, so an index means something only together
 * with the list it came from. The lists are compile-time constants viewing string literals, so
 * they need no setup before use.
 */
#pragma once
// Key lists of every record of the job file, in declaration order (the
// order the writer writes them), and the matchers that turn a key into its
// field index. A key matches only when it is the same bytes as one of the
// record's keys: no case folding, no trimming, no second names.
#include <array>
#include <cstddef>
#include <expected>
#include <span>
#include <string>
#include <string_view>

namespace plyfold::job {

using FieldMatch = std::expected<std::size_t, std::string>;

// The field index of key among keys, or the unknown-field message.
FieldMatch match_field(std::string_view key, std::span<const std::string_view> keys);

using KeyList = std::span<const std::string_view>;

// The declared size has to equal the number of keys: too many keys do not compile, and too few
// would leave empty views at the end, which an empty key would match. job.hpp checks this list
// against RecordSpec<Job> at compile time, so a new field goes into both, at the same position.
inline constexpr std::array<std::string_view, 27> job_keys{
    "case",       "turn",    "customer", "named_by_last_name",
    "day_number", "header",  "notes",    "sections",
    "placement",  "drawn",   "merges",   "starts",
    "locked",     "baked",   "layout",   "overrides",
    "numbers",    "sheet",   "settings", "quoted",
    "handed_off", "looked",  "reader",   "north",
    "windows",    "details", "furniture"};
inline constexpr std::array<std::string_view, 6> customer_keys{
    "last_name", "first_name", "name", "address", "city", "entry_code"};
inline constexpr std::array<std::string_view, 3> reader_notes_keys{"unsure", "unplaced",
                                                                   "proposals"};
// "unsure" is a flag at index 4 here, but a list of texts at index 0 in reader_notes_keys.
inline constexpr std::array<std::string_view, 5> unplaced_keys{"id", "value", "axis", "photo",
                                                               "unsure"};
// There is no named matcher for this list; match_field takes it directly, as it does any other
// list here.
inline constexpr std::array<std::string_view, 2> reader_proposal_keys{"region", "section"};
inline constexpr std::array<std::string_view, 3> override_keys{"section", "mark", "value"};

inline constexpr std::array<std::string_view, 5> section_keys{"id", "origins", "marks", "rooms",
                                                              "flights"};
inline constexpr std::array<std::string_view, 4> origin_keys{"id", "at", "grows_x", "grows_y"};
inline constexpr std::array<std::string_view, 10> mark_keys{
    "id", "value", "origin", "axis", "approx", "transition", "to", "on", "filled", "photo"};
inline constexpr std::array<std::string_view, 7> room_keys{"id",      "name",     "named",  "floor",
                                                           "corners", "openings", "closets"};
inline constexpr std::array<std::string_view, 2> corner_keys{"x", "y"};
// All three are plain ASCII, which lets match_through_field_bytes compare them with raw bytes
// without checking the encoding first.
inline constexpr std::array<std::string_view, 3> through_keys{"through", "toward", "wall"};
inline constexpr std::array<std::string_view, 10> opening_keys{
    "wall", "width", "double", "at", "to", "edge", "yours", "kind", "exterior", "heights"};
inline constexpr std::array<std::string_view, 4> closet_keys{"corners", "wall", "bifold", "door"};
inline constexpr std::array<std::string_view, 2> door_keys{"from", "to"};
// Shares "steps", "riser", "top_riser" and "add_riser" with drawn_flight_keys, but at other
// positions: "riser" is 5 here and 2 there.
inline constexpr std::array<std::string_view, 9> flight_keys{
    "id", "at", "width", "step", "steps", "riser", "top_riser", "add_riser", "notes"};
inline constexpr std::array<std::string_view, 5> threshold_keys{"leads_to", "sill", "rise",
                                                                "door_bottom", "transition"};
inline constexpr std::array<std::string_view, 3> heights_keys{"other_side", "there_now", "molding"};
inline constexpr std::array<std::string_view, 2> noted_keys{"words", "thickness"};

inline constexpr std::array<std::string_view, 4> placement_keys{"frame", "origins", "doors",
                                                                "rooms"};
inline constexpr std::array<std::string_view, 2> origin_id_keys{"section", "origin"};
// Starts with the two keys of origin_id_keys in the same order, so "section" is 0 and "origin" is
// 1 in both lists.
inline constexpr std::array<std::string_view, 5> placed_origin_keys{"section", "origin", "x", "y",
                                                                    "turn"};
inline constexpr std::array<std::string_view, 4> placed_room_keys{"room", "x", "y", "turn"};
inline constexpr std::array<std::string_view, 3> placed_door_keys{"room", "opening", "from_corner"};
// "windows", "details" and "furniture" are also keys of the job itself: 8, 9 and 10 here, 24, 25
// and 26 in job_keys.
inline constexpr std::array<std::string_view, 11> drawn_room_keys{
    "id",     "name", "measured_by", "corners", "holes",    "doors",
    "flight", "open", "windows",     "details", "furniture"};
// Overlaps opening_keys without following its order: "width" is 2 here and 1 there, "kind" is 5
// here and 7 there.
inline constexpr std::array<std::string_view, 8> drawn_door_keys{
    "wall", "from_corner", "width", "to", "into", "kind", "exterior", "heights"};
inline constexpr std::array<std::string_view, 7> drawn_flight_keys{
    "steps", "tread", "riser", "style", "top_riser", "add_riser", "tread_thickness"};
inline constexpr std::array<std::string_view, 2> open_wall_keys{"wall", "room"};
inline constexpr std::array<std::string_view, 3> window_keys{"wall", "from_corner", "width"};
// window_keys with "room" put in front, so each shared key stands one place later: "width" is 3
// here and 2 there.
inline constexpr std::array<std::string_view, 4> placed_window_keys{"room", "wall", "from_corner",
                                                                    "width"};
inline constexpr std::array<std::string_view, 4> merge_keys{"id", "name", "parts", "start"};
inline constexpr std::array<std::string_view, 2> merge_start_keys{"part", "corner"};
inline constexpr std::array<std::string_view, 3> start_keys{"room", "corner", "box_corner"};

// "roll" and "gap" are settings keys too, at 6 and 9 there against 0 and 1 here.
inline constexpr std::array<std::string_view, 6> layout_keys{"roll",   "gap",      "rooms",
                                                             "carpet", "products", "no_default"};
// Both "product" and "no_product" are keys, as are "products" and "no_default" in layout_keys.
// Matching compares whole keys, so none of them is taken for another.
inline constexpr std::array<std::string_view, 9> room_layout_keys{
    "room", "lay", "shift", "fills", "split", "carpet", "product", "pattern", "no_product"};
inline constexpr std::array<std::string_view, 3> fill_edit_keys{"piece", "count", "at"};
// The order also shows to the user: an unknown key gets a message that names all nineteen in this
// sequence.
inline constexpr std::array<std::string_view, 19> product_keys{
    "name",         "roll",         "width_repeat", "length_repeat", "match",
    "color",        "kind",         "box_sf",       "waste",         "manufacturer",
    "style_number", "color_name",   "thickness",    "underlayment",  "install",
    "plank_width",  "plank_length", "pieces",       "laid"};
inline constexpr std::array<std::string_view, 2> pad_keys{"name", "thickness"};

// placed_details_keys repeats these nine in the same order, so a key added or moved here shifts
// the two lists apart unless the other one follows.
inline constexpr std::array<std::string_view, 9> room_details_keys{
    "vents",     "appliances", "fixtures", "subfloor", "subfloor_problems",
    "wall_base", "built_ins",  "joists",   "planks"};
// "room" and "tread_thickness" come first, then the nine keys of room_details_keys, each two
// places later: "vents" is 2 here and 0 there, "planks" is 10 here and 8 there.
inline constexpr std::array<std::string_view, 11> placed_details_keys{
    "room",     "tread_thickness",   "vents",     "appliances", "fixtures",
    "subfloor", "subfloor_problems", "wall_base", "built_ins",  "joists",
    "planks"};
inline constexpr std::array<std::string_view, 2> vent_keys{"count", "size"};
inline constexpr std::array<std::string_view, 2> named_keys{"name", "count"};
inline constexpr std::array<std::string_view, 6> appliances_keys{"oven",  "refrigerator", "washer",
                                                                 "dryer", "dishwasher",   "other"};
inline constexpr std::array<std::string_view, 5> fixtures_keys{
    "toilet", "pedestal_sink", "laundry_tub", "floor_drain", "other"};
inline constexpr std::array<std::string_view, 3> subfloor_problem_keys{"kind", "where", "words"};
inline constexpr std::array<std::string_view, 3> built_in_keys{"what", "count", "base"};
inline constexpr std::array<std::string_view, 5> furniture_keys{"name", "width", "depth", "at",
                                                                "turned"};
// furniture_keys with "room" in front, so each shared key is one place later: "turned" is 5 here
// and 4 there.
inline constexpr std::array<std::string_view, 6> placed_furniture_keys{"room",  "name", "width",
                                                                       "depth", "at",   "turned"};

// The rows of this table have no meaning; positions count left to right, then down. "wall" is 0,
// "door" is 1, "double_door" is 2, and "thickness_unit" is 24.
inline constexpr std::array<std::string_view, 25> settings_keys{
    "wall",          "door",
    "double_door",   "doorway",
    "flush",         "connector_inset",
    "roll",          "trim",
    "cut_step",      "gap",
    "gap_size",      "gap_along",
    "gap_across",    "min_piece",
    "min_butt",      "seam_pay_tenths",
    "step_cut",      "flight_split",
    "flight_share",  "stair_steps",
    "stair_width",   "stair_tread",
    "stair_riser",   "hard_waste_tenths",
    "thickness_unit"};

// The named matchers, one per record.
FieldMatch match_job_field(std::string_view key);
// The result has to be read against the matcher's own list: "name" gives 2 from this one and 1
// from match_room_field. On failure the result holds the message instead, so a caller tests it
// before using the index.
FieldMatch match_customer_field(std::string_view key);
FieldMatch match_section_field(std::string_view key);
FieldMatch match_origin_field(std::string_view key);
FieldMatch match_mark_field(std::string_view key);
FieldMatch match_room_field(std::string_view key);
FieldMatch match_opening_field(std::string_view key);
FieldMatch match_closet_field(std::string_view key);
FieldMatch match_flight_field(std::string_view key);
FieldMatch match_threshold_field(std::string_view key);
FieldMatch match_unplaced_field(std::string_view key);
FieldMatch match_placement_field(std::string_view key);
FieldMatch match_placed_origin_field(std::string_view key);
FieldMatch match_placed_window_field(std::string_view key);
FieldMatch match_merge_field(std::string_view key);
FieldMatch match_layout_field(std::string_view key);
FieldMatch match_product_field(std::string_view key);
FieldMatch match_room_layout_field(std::string_view key);
FieldMatch match_drawn_room_field(std::string_view key);
FieldMatch match_drawn_flight_field(std::string_view key);
FieldMatch match_drawn_door_field(std::string_view key);
// The key of a buffered `Through` reference, as raw bytes: a key that is
// not valid UTF-8 is named in the message with U+FFFD in place of the bad
// bytes.
FieldMatch match_through_field_bytes(std::string_view bytes);

// The functions from here on differ from the match_ ones in name only: each runs match_field over
// its own list and gives the same kind of index or message.
FieldMatch settings_field_id(std::string_view key);
FieldMatch appliances_field_id(std::string_view key);
FieldMatch fixtures_field_id(std::string_view key);
FieldMatch room_details_field_id(std::string_view key);
FieldMatch placed_details_field_id(std::string_view key);
FieldMatch furniture_field_id(std::string_view key);
FieldMatch placed_furniture_field_id(std::string_view key);

}  // namespace plyfold::job
