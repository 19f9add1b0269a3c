/*
 * Builds one large job value out of inline functions, one for each bigger part, which job_all at
 * the end calls and joins with the smaller records. Each call makes a fresh value and shares
 * nothing, so a test may change its copy. The parts are tied together by plain strings and
 * indices: marks, start points and rooms are named by id, walls by corner number. A renamed id or
 * a dropped corner must therefore be followed through the other functions. List order is part of
 * the value, so new entries change the file text where they stand.
 */
#pragma once
// A job that holds every record kind of the job file, every rule by which a
// key is written or left out, and every enumeration word that one job can
// hold (the job's own `numbers`, `turn` and thickness unit hold one word
// each). Its file text is job_all.json beside this header, worked out by
// hand; the writer must give it byte for byte, and the readers must read it
// back into this same job.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json_value.hpp"
#include "job/details.hpp"
#include "job/furniture.hpp"
#include "job/job.hpp"
#include "job/ref.hpp"
#include "units/thick.hpp"

namespace plyfold::test_data {

// Goes through the parser instead of filling in fields, so the job holds just what parsing gives.
// The result is taken without a check: pass text that yields a value.
inline units::TypedThickness job_all_thickness(std::string_view text) {
  return units::thickness_or_text(text).value();
}

// Takes the parsed value unchecked, as job_all_thickness does.
inline job::FurnitureSide job_all_side(std::string_view text) {
  return job::parse_furniture_side(text).value();
}

// The size is parsed from text such as 4x10 or 2 1/4 x 12; the count is stored as given.
inline job::Vent job_all_vent(job::DetailCount count, std::string_view size) {
  return job::Vent{count, job::parse_vent_size(size).value()};
}

// Every escape the writer makes, two control characters written as \u00xx,
// and the characters it leaves alone: DEL, the slash and a non-ASCII letter.
inline constexpr std::string_view job_all_escapes = "Q\"\\\b\t\n\f\r\x01\x1b\x7f/\xc3\xa9";

// A measured section whose first room, living, carries the many variants of corner, opening and
// closet, while the second, hall, has just a name. Corners, openings and closets refer to the
// marks a, b and c and to start point S1 by name.
inline job::Section job_all_section_a() {
  using namespace job;
  Section s;
  s.id = "A";
  // Between them the two start points use left, up, right and down; the second has an empty
  // description.
  s.origins = {Origin{"S1", "front door", GrowsX::left, GrowsY::up},
               Origin{"S2", "", GrowsX::right, GrowsY::down}};

  // Mark a carries approx, transition, to, filled and photo, b carries on, and c has just the four
  // basic fields, so each extra is seen both given and left out.
  Mark a;
  a.id = "a";
  a.value = "12'6";
  a.origin = "S1";
  a.axis = Axis::x;
  a.approx = true;
  a.transition = true;
  a.to = "hall";
  a.filled = "off the old plan";
  a.photo = PhotoBox{10, 20, 30, 40};
  Mark b;
  b.id = "b";
  b.value = "9'0";
  b.origin = "S1";
  b.axis = Axis::y;
  b.on = true;
  Mark c;
  c.id = "c";
  c.value = "3'";
  c.origin = "S2";
  c.axis = Axis::x;
  s.marks = {a, b, c};

  Room living;
  living.id = "LR";
  living.name = "Living";
  living.named = "Great room";
  living.floor = std::vector<std::string>{"CLR", "Carpet"};
  // The five corners go through the forms of a reference: a name, a list, a wall passed through
  // with and without a thickness, a list inside a through, and an empty list. Their positions are
  // the corner numbers 0 to 4 that the wall pairs below use, so WallPair{4, 0} is the wall that
  // closes the room.
  living.corners = {
      Corner{ref_name("S1"), ref_name("S1")},
      Corner{ref_list({ref_name("a"), ref_name("c")}), ref_name("S1")},
      Corner{ref_through(ref_name("a"), Toward::right, "0'4"),
             ref_through(ref_list({ref_name("b")}), Toward::down)},
      Corner{ref_through(ref_name("S1"), Toward::left),
             ref_through(ref_name("b"), Toward::up, "0'6")},
      Corner{ref_list({}), ref_name("b")},
  };

  Opening full;
  full.wall = WallPair{0, 1};
  full.width = "3'0";
  full.double_door = true;
  full.at = ref_name("c");
  full.to = "H/W";
  full.edge = ref_name("a");
  full.yours = true;
  full.kind = DoorKind::door;
  Threshold stone;
  stone.leads_to = "garage";
  // A sill in free words; no_sill below and the drawn doors take theirs from SillKind.
  stone.sill = Sill::other("stone");
  stone.rise = job_all_thickness("1/2");
  stone.door_bottom = job_all_thickness("3/4\"");
  stone.transition = "tucked";
  full.exterior = stone;
  Heights heights;
  heights.other_side = Noted{"oak", job_all_thickness("3/4")};
  // A note that is present but holds nothing, beside other_side, which has both its parts.
  heights.there_now = Noted{};
  heights.molding = "T-molding";
  full.heights = heights;
  // Just the wall: the shortest opening, against full, which fills in nearly everything.
  Opening bare;
  bare.wall = WallPair{4, 0};
  Opening slider;
  slider.wall = WallPair{1, 2};
  slider.width = "2'8";
  // False is given outright here, while bare leaves the field untouched, so both cases are in the
  // job.
  slider.double_door = false;
  slider.at = ref_list({ref_name("a"), ref_name("b")});
  slider.kind = DoorKind::doorwall;
  Threshold no_sill;
  no_sill.sill = Sill::of(SillKind::none);
  slider.exterior = no_sill;
  // Heights with nothing in them, which differ from the missing heights of bare.
  slider.heights = Heights{};
  living.openings = std::vector<Opening>{full, bare, slider};

  Closet bifold;
  bifold.corners = {Corner{ref_name("a"), ref_name("b")}};
  bifold.wall = WallPair{2, 3};
  bifold.bifold = true;
  Closet stubs;
  stubs.corners = {Corner{ref_name("c"), ref_name("b")}};
  stubs.wall = WallPair{3, 4};
  stubs.door = Door{ref_name("a"), ref_name("c")};
  // The door is there but has neither end, and the closet has no corners. The stubs closet gives
  // both ends of its door, and bifold has no door record.
  Closet plain_door;
  plain_door.wall = WallPair{0, 1};
  plain_door.door = Door{};
  living.closets = std::vector<Closet>{bifold, stubs, plain_door};

  // With no id of its own, this room is referred to as Hall by the placement, the starts and the
  // placed details.
  Room hall;
  hall.name = "Hall";
  s.rooms = {living, hall};

  Flight up;
  up.id = "F1";
  up.at = "S2";
  up.width = "3'0";
  up.step = "10\"";
  up.steps = 13;
  up.riser = "7 1/2\"";
  up.top_riser = "8\"";
  up.add_riser = true;
  up.notes = std::vector<std::string>{"open on the left"};
  // The counterpart of F1: an empty place, a single step, add_riser given as false, and the riser
  // heights and notes left out.
  Flight down;
  down.id = "F2";
  down.at = "";
  down.width = "3'";
  down.step = "9\"";
  down.steps = 1;
  down.add_riser = false;
  s.flights = std::vector<Flight>{up, down};
  return s;
}

// A section with nothing but its id. It serves twice, as section B of the job and as the section P
// that the reader proposes.
inline job::Section job_all_bare_section(std::string id) {
  job::Section s;
  s.id = std::move(id);
  return s;
}

// The drawn room with the most in it. Unlike the measured rooms, it holds its own windows, details
// and furniture instead of being named in the job's lists.
inline job::DrawnRoom job_all_den() {
  using namespace job;
  DrawnRoom d;
  d.id = "D1";
  d.name = "Den";
  d.measured_by = "";
  // A 12'0 square that runs into negative y, so signed lengths are written too. The four corners
  // give walls 0 to 3: doors stand on 0, 2 and 3, and the open wall is 1.
  d.corners = {{"0'0", "0'0"}, {"12'0", "0'0"}, {"12'0", "-12'0"}, {"0'0", "-12'0"}};
  d.holes =
      std::vector<std::vector<TextPoint>>{{{"2'0", "-2'0"}, {"4'0", "-2'0"}, {"4'0", "-4'0"}}};

  DrawnDoor front;
  front.wall = 0;
  front.from_corner = "2'0";
  front.width = "3'0";
  front.to = "CER";
  front.into = "4\"";
  front.kind = DoorKind::door;
  Threshold wood;
  wood.sill = Sill::of(SillKind::wood);
  front.exterior = wood;
  Heights reducer;
  reducer.molding = "reducer";
  front.heights = reducer;
  DrawnDoor patio;
  patio.wall = 2;
  patio.from_corner = "1'0";
  patio.width = "2'6";
  Threshold metal;
  metal.leads_to = "patio";
  metal.sill = Sill::of(SillKind::metal);
  patio.exterior = metal;
  // Only the three basic fields, with no kind, exterior or heights.
  DrawnDoor gap;
  gap.wall = 3;
  gap.from_corner = "0'0";
  gap.width = "2'0";
  d.doors = std::vector<DrawnDoor>{front, patio, gap};
  d.open = std::vector<OpenWall>{OpenWall{1, "LR"}};
  d.windows = std::vector<Window>{Window{0, "6'0", "4'0"}};

  RoomDetails details;
  details.vents = {job_all_vent(2, "4x10"), job_all_vent(1, "2 1/4 x 12")};
  Appliances appliances;
  appliances.oven = 1;
  appliances.refrigerator = 2;
  appliances.washer = 1;
  appliances.dryer = 1;
  appliances.dishwasher = true;
  // The second entry has a count but an empty name, and must still be kept.
  appliances.other = {Named{"wine fridge", 1}, Named{"", 2}};
  details.appliances = appliances;
  Fixtures fixtures;
  fixtures.toilet = 1;
  fixtures.pedestal_sink = 1;
  fixtures.laundry_tub = 1;
  fixtures.floor_drain = 1;
  fixtures.other = {Named{"bidet", 1}};
  details.fixtures = fixtures;
  details.subfloor = Subfloor::of(SubfloorKind::concrete);
  // The problems come in three shapes: with both texts, with neither, and with the second text
  // alone.
  details.subfloor_problems = {
      SubfloorProblem{ProblemKind::cracks, "by the tub", "hairline"},
      SubfloorProblem{ProblemKind::uneven, std::nullopt, std::nullopt},
      SubfloorProblem{ProblemKind::moisture, std::nullopt, std::nullopt},
      SubfloorProblem{ProblemKind::squeaks, std::nullopt, std::nullopt},
      SubfloorProblem{ProblemKind::soft_spots, std::nullopt, std::nullopt},
      SubfloorProblem{ProblemKind::old_adhesive, std::nullopt, std::nullopt},
      SubfloorProblem{ProblemKind::other, std::nullopt, "nail pops"},
  };
  details.wall_base = WallBase::of(WallBaseKind::wood);
  details.built_ins = {
      BuiltIn{BuiltInKind::of(BuiltInWhat::vanity), 1, BuiltInBase::cabinet},
      BuiltIn{BuiltInKind::of(BuiltInWhat::kitchen_island), 1, BuiltInBase::furniture},
      BuiltIn{BuiltInKind::of(BuiltInWhat::cabinets), 3, std::nullopt},
      BuiltIn{BuiltInKind::other("bench seat"), 1, std::nullopt},
  };
  details.joists = Joists::x;
  details.planks = Planks::across;
  d.details = details;

  // Plan points count sixteenths of an inch: 640 is 40" and -2304 is -144", the -12'0 of the den's
  // far corners.
  d.furniture = std::vector<Furniture>{
      Furniture{"Sofa", job_all_side("7'"), job_all_side("3'"), geom::PlanPoint{640, -2304}, true},
      Furniture{"", job_all_side("2'"), job_all_side("2'"), geom::PlanPoint{0, 0}, false},
  };
  return d;
}

inline job::DrawnRoom job_all_stairs_up() {
  using namespace job;
  DrawnRoom d;
  d.id = "D2";
  d.name = "Stairs up";
  d.measured_by = "tape";
  // The depth fits the flight below: 13 steps with 10" treads make 130", which is 10'10.
  d.corners = {{"0'0", "0'0"}, {"3'0", "0'0"}, {"3'0", "10'10"}, {"0'0", "10'10"}};
  DrawnDoor slider;
  slider.wall = 0;
  slider.from_corner = "0'0";
  slider.width = "3'0";
  slider.kind = DoorKind::doorwall;
  Threshold track;
  track.sill = Sill::of(SillKind::aluminum_track);
  // The thicknesses here are typed in three ways: a bare fraction, millimetres, and inches with
  // the mark.
  track.rise = job_all_thickness("5/8");
  track.door_bottom = job_all_thickness("12mm");
  track.transition = "metal strip";
  slider.exterior = track;
  d.doors = std::vector<DrawnDoor>{slider};
  DrawnFlight flight;
  flight.steps = 13;
  flight.tread = "10\"";
  flight.riser = "7 1/2\"";
  flight.style = StairStyle::waterfall;
  flight.top_riser = "8\"";
  flight.add_riser = true;
  flight.tread_thickness = job_all_thickness("1\"");
  d.flight = flight;
  return d;
}

inline job::DrawnRoom job_all_stairs_down() {
  using namespace job;
  DrawnRoom d;
  d.id = "D3";
  d.name = "Stairs down";
  d.measured_by = "";
  // An empty list is set here, and again for doors, open walls, windows and furniture, with empty
  // details besides. In D2 the holes, open walls, windows, details and furniture are not set at
  // all, so the two rooms tell empty from absent.
  d.holes = std::vector<std::vector<TextPoint>>{};
  d.doors = std::vector<DrawnDoor>{};
  DrawnFlight flight;
  flight.steps = 2;
  flight.tread = "11\"";
  flight.riser = "7\"";
  flight.style = StairStyle::hollywood;
  d.flight = flight;
  d.open = std::vector<OpenWall>{};
  d.windows = std::vector<Window>{};
  d.details = RoomDetails{};
  d.furniture = std::vector<Furniture>{};
  return d;
}

inline job::Layout job_all_layout() {
  using namespace job;
  Layout layout;
  layout.roll = "12'0";
  layout.gap = true;
  RoomLayout living;
  living.room = "Living";
  // Two rooms with edits, then the product list. The first room answers most questions itself,
  // even with false, while den gives just its lay and pattern.
  living.lay = Axis::x;
  living.shift = "-6";
  // The first fill edit lists two lengths, the second an empty list.
  living.fills = {FillEdit{0, 2, {"36\"", "4'0"}}, FillEdit{1, 1, {}}};
  living.split = std::vector<std::uint32_t>{3, 7};
  living.carpet = false;
  // The blanks around the name belong to the value, and the product below is named without them.
  // Trimming would give back a different job.
  living.product = " Berber ";
  living.pattern = GridFrom::group;
  living.no_product = false;
  RoomLayout den;
  den.room = "D1";
  den.lay = Axis::y;
  den.pattern = GridFrom::own;
  layout.rooms = {living, den};
  layout.carpet = true;

  // Roll, box and plank fields stand side by side in this one record, though its kind is roll. The
  // later products set fewer and fewer, down to an empty Product{}.
  Product berber;
  berber.name = "Berber";
  berber.roll = "12'0";
  berber.width_repeat = "24";
  berber.length_repeat = "18";
  berber.match = Match::straight;
  berber.color = "#a0b0c0";
  berber.kind = ProductKind::roll;
  berber.box_sf = "20.5";
  berber.waste = "10";
  berber.manufacturer = "Maker";
  berber.style_number = "S-100";
  berber.color_name = "Sand";
  berber.thickness = job_all_thickness("3/8");
  berber.underlayment = Underlayment::of(UnderlaymentKind::none);
  berber.install = Install::floating;
  berber.plank_width = "5";
  berber.plank_length = "48";
  berber.pieces = 20;
  berber.laid = Laid::straight;
  Product oak;
  oak.name = "Oak";
  oak.match = Match::half_drop;
  oak.kind = ProductKind::boxed;
  oak.underlayment = Underlayment::of(UnderlaymentKind::attached);
  oak.install = Install::nail_down;
  oak.laid = Laid::diagonal;
  Product vinyl;
  vinyl.match = Match::none;
  // A separate pad of which nothing is known. The other products have no underlayment, an attached
  // one, and a pad with both name and thickness.
  vinyl.underlayment = Underlayment::separate(Pad{});
  vinyl.install = Install::staple_down;
  vinyl.laid = Laid::herringbone;
  Product tile;
  tile.underlayment = Underlayment::separate(Pad{"cork", job_all_thickness("6mm")});
  tile.install = Install::glue_down;
  layout.products = {berber, oak, vinyl, tile, Product{}};
  layout.no_default = false;
  return layout;
}

// Gives the settings as plain integers. In sixteenths of an inch, as plan points are, the roll of
// 2304 is 144", the same 12'0 that the layout writes as text, and the stair riser of 120 is the 7
// 1/2" of the flights. Fields ending in _tenths count tenths, so 125 is 12.5.
inline job::Settings job_all_settings() {
  job::Settings s;
  s.wall = 64;
  s.door = 576;
  s.double_door = 1'152;
  s.doorway = 64;
  s.flush = false;
  s.connector_inset = 48;
  s.roll = 2'304;
  s.trim = 48;
  s.cut_step = 48;
  s.gap = true;
  s.gap_size = 24;
  s.gap_along = false;
  s.gap_across = true;
  s.min_piece = 96;
  s.min_butt = 192;
  s.seam_pay_tenths = 60;
  s.step_cut = 336;
  s.flight_split = true;
  s.flight_share = false;
  s.stair_steps = 14;
  s.stair_width = 576;
  s.stair_tread = 160;
  s.stair_riser = 120;
  s.hard_waste_tenths = 125;
  s.thickness_unit = units::ThicknessUnit::mm;
  return s;
}

// A record holds one subfloor and one wall base, so the words for them are spread over many
// records. LR, Hall and F1 belong to section A; x4 to x8 name no room of this job and just carry
// the remaining cases.
inline std::vector<job::PlacedDetails> job_all_placed_details() {
  using namespace job;
  std::vector<PlacedDetails> out;
  PlacedDetails living = new_room_details("LR");
  living.vents = {job_all_vent(1, "4x10")};
  living.subfloor = Subfloor::of(SubfloorKind::plywood);
  living.wall_base = WallBase::of(WallBaseKind::cove);
  living.joists = Joists::y;
  living.planks = Planks::along;
  out.push_back(living);
  PlacedDetails hall = new_room_details("Hall");
  hall.subfloor = Subfloor::of(SubfloorKind::osb);
  hall.wall_base = WallBase::of(WallBaseKind::ceramic_tile);
  // Unknown is an answer that is written down, unlike the joists of F1, which are not set.
  hall.joists = Joists::unknown;
  out.push_back(hall);
  PlacedDetails stairs = new_room_details("F1");
  stairs.tread_thickness = job_all_thickness("3/4");
  stairs.subfloor = Subfloor::of(SubfloorKind::plank_boards);
  stairs.wall_base = WallBase::of(WallBaseKind::none);
  out.push_back(stairs);
  PlacedDetails four = new_room_details("x4");
  four.subfloor = Subfloor::of(SubfloorKind::particleboard);
  four.wall_base = WallBase::other("rubber cove");
  out.push_back(four);
  PlacedDetails five = new_room_details("x5");
  five.subfloor = Subfloor::of(SubfloorKind::existing_floor);
  out.push_back(five);
  PlacedDetails six = new_room_details("x6");
  six.subfloor = Subfloor::other("tile over slab");
  Appliances dishwasher;
  dishwasher.dishwasher = true;
  six.appliances = dishwasher;
  // Fixtures that are present but empty, next to appliances with nothing but the dishwasher.
  six.fixtures = Fixtures{};
  out.push_back(six);
  PlacedDetails seven = new_room_details("x7");
  // Free text that happens to be empty, which is still a subfloor and not a missing one.
  seven.subfloor = Subfloor::other("");
  out.push_back(seven);
  // Exactly what new_room_details gives for an id, with nothing added.
  out.push_back(new_room_details("x8"));
  return out;
}

// A free-form JSON value. Neither object lists its keys in alphabetical order, so a writer that
// sorted them would change the text.
inline base::JsonValue job_all_header() {
  using base::JsonArray;
  using base::JsonMember;
  using base::JsonObject;
  using base::JsonValue;
  // A default-made value, a boolean, an empty object and an empty array, one level down.
  JsonObject nested{JsonMember{"z", JsonValue()}, JsonMember{"a", JsonValue(true)},
                    JsonMember{"empty", JsonValue(JsonObject{})},
                    JsonMember{"none", JsonValue(JsonArray{})}};
  return JsonValue(JsonObject{
      JsonMember{"zeta", JsonValue("sheet reader")},
      JsonMember{"alpha",
                 JsonValue(JsonArray{JsonValue(1), JsonValue(2.5), JsonValue(-3), JsonValue(1.0),
                                     JsonValue(0.1), JsonValue(1e300), JsonValue(false)})},
      JsonMember{"nested", JsonValue(std::move(nested))},
  });
}

// Starts from new_job and then overwrites or fills in its fields, so that call has to come first.
// The ids used from here on are those set in the functions above.
inline job::Job job_all() {
  using namespace job;
  Job job = new_job("2026-10-02_main-floor", "");
  job.turn = QuarterTurn::deg270;
  job.customer =
      Customer{"Lee", "Ann", std::string(job_all_escapes), "12 Elm St", "Springfield", "#4321"};
  job.named_by_last_name = true;
  job.day_number = 2;
  job.header = job_all_header();
  job.notes = std::vector<std::string>{"Call before 9", ""};
  job.sections = {job_all_section_a(), job_all_bare_section("B")};

  // The frame is start point S1 of section A, so the list of placed start points needs just the
  // other one, S2.
  Placement placement;
  placement.frame = OriginId{"A", "S1"};
  placement.origins = {PlacedOrigin{"A", "S2", "10'0", "-2'6", 0}};
  placement.doors = {PlacedDoor{"LR", 0, "1'6"}};
  placement.rooms = {PlacedRoom{"LR", "0'0", "0'0", 0}, PlacedRoom{"Hall", "-3'0", "4'0", 90}};
  job.placement = placement;

  job.drawn = std::vector<DrawnRoom>{job_all_den(), job_all_stairs_up(), job_all_stairs_down()};
  // M1 joins a measured room with a drawn one and has a start; M2 has an empty name, no rooms and
  // no start.
  job.merges = std::vector<Merge>{Merge{"M1", "Open plan", {"LR", "D1"}, MergeStart{"LR", 2}},
                                  Merge{"M2", "", {}, std::nullopt}};
  // Four starts take one box corner each, and the fifth has none. A start may name a drawn room, a
  // merge or a measured room.
  job.starts = std::vector<Start>{
      Start{"D1", 0, BoxCorner::lower_left},  Start{"D2", 1, BoxCorner::lower_right},
      Start{"D3", 2, BoxCorner::upper_right}, Start{"M1", 3, BoxCorner::upper_left},
      Start{"Hall", 0, std::nullopt},
  };
  job.locked = std::vector<std::string>{"D1"};
  job.baked = std::vector<std::string>{};
  job.layout = job_all_layout();
  // Names mark a of section A and gives 12'7, where the mark itself says 12'6.
  job.overrides = std::vector<Override>{Override{"A", "a", "12'7"}};
  job.numbers = Numbers::walls;
  job.sheet = false;
  job.settings = job_all_settings();
  job.quoted = "2026-10-05";
  job.handed_off = "2026-10-09";
  job.looked = std::vector<std::string>{"needs-a-look:1"};

  ReaderNotes reader;
  reader.unsure = {"the 12 by the door"};
  // The first has a value and an axis; the second lacks both and has a default photo box.
  reader.unplaced = {Unplaced{"u1", "4'2", Axis::y, PhotoBox{1, 2, 3, 4}, true},
                     Unplaced{"u2", std::nullopt, std::nullopt, PhotoBox{}, false}};
  reader.proposals = {ReaderProposal{PhotoBox{5, 6, 7, 8}, job_all_bare_section("P")}};
  job.reader = reader;
  job.north = -15;
  job.windows = std::vector<PlacedWindow>{PlacedWindow{"LR", 1, "2'0", "3'0"}};
  job.details = job_all_placed_details();
  // Furniture of a measured room names the room, as the windows and details above do. The point is
  // 12" back and 24" on from zero, as -192 and 384 sixteenths.
  job.furniture = std::vector<PlacedFurniture>{
      PlacedFurniture{"LR", "Bed", job_all_side("5'"), job_all_side("6'8"),
                      geom::PlanPoint{-192, 384}, false},
  };
  return job;
}

}  // namespace plyfold::test_data
