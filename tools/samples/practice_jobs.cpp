/*
 * Builds five finished jobs in memory from literal measurements and hands them out as a list, each
 * with the stem its file is named by. Small helpers make the parts (marks, corners, rooms,
 * closets, products), and one function per job puts them together: marks first, then rooms whose
 * corners refer to those marks by name, then a layout that ties rooms to products by name. The
 * links between parts are plain strings, and nothing here checks them, so an id or product name
 * must be spelled the same wherever it is used. Nothing is kept between calls.
 */
#include "tools/samples/practice_jobs.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/details.hpp"
#include "job/product.hpp"
#include "job/ref.hpp"
#include "job/sheet.hpp"
#include "units/thick.hpp"

namespace plyfold::tools {
namespace {

using job::Axis;

// Every sheet starts at the first room's top-left door jamb and is taken
// right and down from there.
job::Origin jamb(std::string id) {
  // The id doubles as a position: marks name it as the origin they are measured from, and a box
  // uses it for its left or top edge when that edge lies at the jamb itself.
  job::Origin o;
  o.id = std::move(id);
  o.at = "door jamb";
  return o;
}

job::Mark mark(std::string id, std::string value, std::string origin) {
  job::Mark m;
  // The axis is read before the id is moved away; after the move the string could no longer be
  // relied on. An id that doesn't begin with X becomes an up-down mark.
  m.axis = id.starts_with('X') ? Axis::x : Axis::y;
  m.id = std::move(id);
  m.value = std::move(value);
  m.origin = std::move(origin);
  return m;
}

job::Corner corner(const std::string& x, const std::string& y) {
  return job::Corner{job::ref_name(x), job::ref_name(y)};
}

// A rectangle between two left-right and two up-down numbers, its walls
// numbered from the top one clockwise: 0 top, 1 right, 2 bottom, 3 left.
std::vector<job::Corner> box(const std::string& left, const std::string& top,
                             const std::string& right, const std::string& bottom) {
  // The order matters: wall n runs from corner n to corner n + 1, so listing these differently
  // would shift every opening, door and closet onto another side.
  return {corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)};
}

// The values are corner indexes in the order `box` lists them, so the two must change together.
enum Wall : std::uint64_t { top = 0, right = 1, bottom = 2, left = 3 };

// The remainder closes the loop: bottom gives corners 2 and 3, while left gives 3 and 0 instead of
// a fifth corner that doesn't exist.
job::WallPair wall(Wall w) { return {w, (w + 1) % 4}; }

// A measured room known by its short id on the sheet, named in full on the
// plan.
job::Room room(std::string id, std::string name, std::vector<job::Corner> corners) {
  job::Room r;
  r.id = std::move(id);
  // Copied here because the next line moves the same string away.
  r.named = name;
  r.name = std::move(name);
  r.corners = std::move(corners);
  return r;
}

// Takes a wall and a width alone and leaves the kind at its default; `door` builds on this and
// sets the kind.
job::Opening opening(Wall w, std::string width) {
  job::Opening o;
  o.wall = wall(w);
  o.width = std::move(width);
  return o;
}

job::Opening door(Wall w, std::string width) {
  job::Opening o = opening(w, std::move(width));
  o.kind = job::DoorKind::door;
  return o;
}

// A closet behind a room's right-hand wall, from the wall's far face (the
// room's right side through the wall) out to `back`, between `top` and
// `bottom`.
job::Closet closet_right(const std::string& room_right, const std::string& back,
                         const std::string& top, const std::string& bottom) {
  // The near side is tied to the room's own mark, so moving that mark moves the closet's face too.
  // In the stairs job the room ends at 3'6 and the back is at 5'10, which leaves 2'4 less the
  // thickness of the wall.
  const job::Ref face = job::ref_through(job::ref_name(room_right), job::Toward::right);
  job::Closet c;
  c.corners = {job::Corner{face, job::ref_name(top)}, corner(back, top), corner(back, bottom),
               job::Corner{face, job::ref_name(bottom)}};
  // Corners 1 and 2 are the right-hand wall in the numbering of `box`, so this suits rooms whose
  // corners came from `box`.
  c.wall = wall(right);
  return c;
}

// Takes the closet by value and gives back the changed one, so it can wrap a `closet_right` call
// in place, as `with_door` does.
job::Closet bifold(job::Closet c) {
  c.bifold = true;
  return c;
}

// A plain 3'0 closet door.
job::Closet with_door(job::Closet c) {
  c.door = job::Door{};
  return c;
}

job::Customer customer(std::string first, std::string last, std::string address, std::string city) {
  job::Customer c;
  c.first_name = std::move(first);
  c.last_name = std::move(last);
  c.address = std::move(address);
  c.city = std::move(city);
  return c;
}

job::Job practice(std::string stem, job::Customer who, std::vector<std::string> notes) {
  job::Job j;
  // The stem serves twice: as the job's case text, and later as the file stem that `practice_jobs`
  // reads back from it.
  j.case_text = std::move(stem);
  j.customer = std::move(who);
  j.named_by_last_name = true;
  j.notes = std::move(notes);
  return j;
}

job::Product carpet(std::string name, std::string color) {
  job::Product p;
  p.name = std::move(name);
  p.roll = "12'0";
  p.color = std::move(color);
  p.kind = job::ProductKind::roll;
  // Calling value() counts on the thickness text being accepted, so a changed literal has to stay
  // one that the units code can read.
  p.underlayment = job::Underlayment::separate(
      job::Pad{"8 lb rebond", units::thickness_or_text("7/16").value()});
  return p;
}

// Sold by the box, so it sets box coverage, waste and plank size where `carpet` sets a roll width;
// the underlayment is attached, not a separate pad.
job::Product plank(std::string name, std::string color) {
  job::Product p;
  p.name = std::move(name);
  p.color = std::move(color);
  p.kind = job::ProductKind::boxed;
  p.box_sf = "23.64";
  p.waste = "10";
  p.manufacturer = "Ridgeline";
  p.thickness = units::thickness_or_text("6mm").value();
  p.underlayment = job::Underlayment::of(job::UnderlaymentKind::attached);
  p.install = job::Install::floating;
  p.plank_width = "7";
  p.plank_length = "48";
  p.pieces = 10;
  p.laid = job::Laid::straight;
  return p;
}

job::RoomLayout laid_with(std::string room, std::string product) {
  job::RoomLayout r;
  r.room = std::move(room);
  // Must equal the name of one of the products given to `layout`; the jobs keep that name in one
  // constant and use it for both.
  r.product = std::move(product);
  return r;
}

job::Layout layout(std::vector<job::Product> products, std::vector<job::RoomLayout> rooms) {
  job::Layout l;
  l.roll = "12'0";
  l.products = std::move(products);
  l.rooms = std::move(rooms);
  return l;
}

// Living room, dining room and kitchen across the front; a hall behind
// them; two bedrooms and the bath off the hall. Carpet in the living room
// and the bedrooms, plank vinyl through the dining room, kitchen, hall and
// bath.
job::Job whole_house() {
  job::Job j =
      practice("2026-06-22_whole-house", customer("Maria", "Lopez", "418 Alder Street", "Fairview"),
               {"Gate code 4411", "Move the piano before the crew comes"});
  job::Section s;
  s.id = "S1";
  s.origins = {jamb("A")};
  // Every mark is measured from the jamb, not from its neighbour, so walls show up as gaps: living
  // ends at 16'0 and dining starts at 16'4, 4 inches on. X6 to X10 start over at 12'0 for the back
  // row, so ids don't rise with distance.
  s.marks = {mark("X1", "16'0", "A"),  mark("X2", "16'4", "A"), mark("X3", "28'4", "A"),
             mark("X4", "28'8", "A"),  mark("X5", "40'8", "A"), mark("X6", "12'0", "A"),
             mark("X7", "12'4", "A"),  mark("X8", "20'4", "A"), mark("X9", "20'8", "A"),
             mark("X10", "32'8", "A"), mark("Y1", "15'0", "A"), mark("Y2", "15'4", "A"),
             mark("Y3", "19'0", "A"),  mark("Y4", "19'4", "A"), mark("Y5", "30'4", "A"),
             mark("Y6", "27'4", "A"),  mark("Y7", "31'4", "A")};
  job::Room living = room("LR", "Living", box("A", "A", "X1", "Y1"));
  // An opening between two rooms is entered on one of them: the right one here faces dining and
  // the bottom one the hall, and neither of those rooms repeats it.
  living.openings = std::vector<job::Opening>{opening(right, "6'0"), opening(bottom, "3'0")};
  job::Room dining = room("DR", "Dining", box("X2", "A", "X3", "Y1"));
  dining.openings = std::vector<job::Opening>{opening(right, "3'0")};
  job::Room kitchen = room("KT", "Kitchen", box("X4", "A", "X5", "Y1"));
  job::Room hall = room("HL", "Hall", box("A", "Y2", "X3", "Y3"));
  job::Room bed1 = room("BR1", "Bedroom 1", box("A", "Y4", "X6", "Y5"));
  bed1.openings = std::vector<job::Opening>{door(top, "2'8")};
  job::Room bath = room("BA", "Bath", box("X7", "Y4", "X8", "Y6"));
  bath.openings = std::vector<job::Opening>{door(top, "2'6")};
  // 12'0 by 12'0, from 20'8 to 32'8; it reaches 4'4 past the hall's right end at 28'4, with its
  // door in the top wall.
  job::Room bed2 = room("BR2", "Bedroom 2", box("X9", "Y4", "X10", "Y7"));
  bed2.openings = std::vector<job::Opening>{door(top, "2'8")};
  s.rooms = {living, dining, kitchen, hall, bed1, bath, bed2};
  j.sections = {s};
  const std::string soft = "Harbor Twist";
  const std::string lvp = "Ridgeline Grey Oak LVP";
  j.layout = layout(
      {carpet(soft, "#B9A58C"), plank(lvp, "#8D959C")},
      {laid_with("LR", soft), laid_with("DR", lvp), laid_with("KT", lvp), laid_with("HL", lvp),
       laid_with("BR1", soft), laid_with("BA", lvp), laid_with("BR2", soft)});
  return j;
}

// The upstairs hall with its linen closet, and the flight down from its
// end: thirteen steps 3'0 wide, 1'9 of carpet a step over tread and riser.
job::Job stairs_hall() {
  job::Job j =
      practice("2026-09-22_stairs-hall", customer("Daniel", "Nguyen", "77 Crest Road", "Lakeside"),
               {"Old carpet and pad stay for the crew to pull up"});
  job::Section s;
  s.id = "S1";
  s.origins = {jamb("H")};
  s.marks = {mark("X1", "3'6", "H"), mark("X2", "5'10", "H"), mark("Y1", "14'0", "H"),
             mark("Y2", "4'0", "H"), mark("Y3", "7'0", "H")};
  // Index 2 is Y1, the mark at 14'0. A mark added or moved ahead of it in the list would put the
  // flag on the wrong one.
  s.marks[2].on = true;  // the hall ends at the nose of the top step
  job::Room hall = room("HL", "Upstairs hall", box("H", "H", "X1", "Y1"));
  // As wide as the hall itself, 3'6, so the whole end is open to the stairs.
  hall.openings = std::vector<job::Opening>{opening(bottom, "3'6")};
  hall.closets = std::vector<job::Closet>{bifold(closet_right("X1", "X2", "Y2", "Y3"))};
  s.rooms = {hall};
  job::Flight flight;
  flight.id = "ST1";
  flight.at = "end of hall";
  flight.width = "3'0";
  flight.step = "1'9";
  // Thirteen steps at 1'9 each come to 22'9 of carpet along the flight.
  flight.steps = 13;
  s.flights = std::vector<job::Flight>{flight};
  j.sections = {s};
  const std::string berber = "Summit Berber";
  j.layout = layout({carpet(berber, "#A89F91")}, {laid_with("HL", berber)});
  return j;
}

// Living room, dining room and family room in one patterned carpet whose
// lattice repeats every 13 1/2" both ways, matched straight across seams.
job::Job main_floor() {
  job::Job j =
      practice("2026-10-02_main-floor", customer("Anita", "Patel", "1290 Orchard Lane", "Fairview"),
               {"Match the lattice through the doorways"});
  job::Section s;
  s.id = "S1";
  s.origins = {jamb("A")};
  s.marks = {mark("X1", "14'0", "A"), mark("X2", "14'4", "A"), mark("X3", "25'10", "A"),
             mark("X4", "15'0", "A"), mark("Y1", "18'0", "A"), mark("Y2", "12'0", "A"),
             mark("Y3", "18'4", "A"), mark("Y4", "34'4", "A")};
  // 14'0 by 18'0, more than the 12'0 roll in both directions, so it can't be covered without a
  // seam and the pattern match comes into play.
  job::Room living = room("LR", "Living", box("A", "A", "X1", "Y1"));
  living.openings = std::vector<job::Opening>{opening(right, "5'0"), opening(bottom, "6'0")};
  job::Room dining = room("DR", "Dining", box("X2", "A", "X3", "Y2"));
  job::Room family = room("FR", "Family room", box("A", "Y3", "X4", "Y4"));
  s.rooms = {living, dining, family};
  j.sections = {s};
  const std::string lattice = "Windsor Lattice";
  // Starts as an ordinary carpet, with its roll width and pad, and adds the pattern and maker's
  // details on top.
  job::Product patterned = carpet(lattice, "#7C8A6E");
  patterned.width_repeat = "13 1/2";
  patterned.length_repeat = "13 1/2";
  patterned.match = job::Match::straight;
  patterned.manufacturer = "Windsor Mills";
  patterned.style_number = "WL-204";
  patterned.color_name = "Sage";
  j.layout = layout({patterned},
                    {laid_with("LR", lattice), laid_with("DR", lattice), laid_with("FR", lattice)});
  return j;
}

// A finished basement on its slab: the rec room with a storage closet, a
// bedroom with its closet, and the mechanical room, left bare concrete.
job::Job basement() {
  job::Job j =
      practice("2026-10-20_bsmt", customer("Greg", "Kowalski", "5 Birch Court", "Lakeside"),
               {"Side door, down the stairs"});
  job::Section s;
  s.id = "S1";
  s.origins = {jamb("B")};
  s.marks = {mark("X1", "24'0", "B"), mark("X2", "27'0", "B"), mark("X3", "11'0", "B"),
             mark("X4", "13'4", "B"), mark("X5", "13'8", "B"), mark("X6", "22'0", "B"),
             mark("Y1", "18'0", "B"), mark("Y2", "2'0", "B"),  mark("Y3", "8'0", "B"),
             mark("Y4", "18'4", "B"), mark("Y5", "30'4", "B"), mark("Y6", "20'0", "B"),
             mark("Y7", "26'0", "B"), mark("Y8", "26'4", "B")};
  job::Room rec = room("RR", "Rec room", box("B", "B", "X1", "Y1"));
  rec.openings = std::vector<job::Opening>{door(bottom, "2'8")};
  rec.closets = std::vector<job::Closet>{bifold(closet_right("X1", "X2", "Y2", "Y3"))};
  job::Room bedroom = room("BR", "Bedroom", box("B", "Y4", "X3", "Y5"));
  bedroom.closets = std::vector<job::Closet>{bifold(closet_right("X3", "X4", "Y6", "Y7"))};
  // Starts at 13'8, 4 inches past the back of the bedroom closet at 13'4, so the two don't
  // overlap.
  job::Room mechanical = room("MR", "Mechanical", box("X5", "Y4", "X6", "Y8"));
  s.rooms = {rec, bedroom, mechanical};
  j.sections = {s};

  const std::string frieze = "Basin Frieze";
  job::RoomLayout bare = laid_with("MR", "");
  // `laid_with` always sets a product, so it is taken away again here; the room stays in the
  // layout with no product and carpet turned off.
  bare.product.reset();
  bare.carpet = false;
  j.layout =
      layout({carpet(frieze, "#8E8A7E")}, {laid_with("RR", frieze), laid_with("BR", frieze), bare});
  std::vector<job::PlacedDetails> details;
  for (const char* id : {"RR", "BR", "MR"}) {
    job::PlacedDetails d = job::new_room_details(id);
    d.subfloor = job::Subfloor::of(job::SubfloorKind::concrete);
    details.push_back(std::move(d));
  }
  // Index 0 is the rec room because the loop above starts with RR; reordering those ids would move
  // the cracks to another room.
  details[0].subfloor_problems = {
      job::SubfloorProblem{job::ProblemKind::cracks, "by the sump", "hairline, dry"}};
  j.details = std::move(details);
  return j;
}

// The main bedroom and its walk-in closet, in one plush.
job::Job main_bedroom() {
  job::Job j = practice("2026-10-23_mbr", customer("Helen", "Brooks", "31 Quarry Hill", "Fairview"),
                        {"Cat stays in the bathroom; keep its door shut"});
  job::Section s;
  s.id = "S1";
  s.origins = {jamb("M")};
  s.marks = {mark("X1", "14'0", "M"), mark("X2", "20'4", "M"), mark("Y1", "16'0", "M"),
             mark("Y2", "2'0", "M"), mark("Y3", "7'0", "M")};
  job::Room bedroom = room("MB", "Main bedroom", box("M", "M", "X1", "Y1"));
  bedroom.openings = std::vector<job::Opening>{door(top, "2'8")};
  // The closet runs from 2'0 to 7'0 down the right wall and back to 20'4. It belongs to the
  // bedroom, so the layout below lists MB alone.
  bedroom.closets = std::vector<job::Closet>{with_door(closet_right("X1", "X2", "Y2", "Y3"))};
  s.rooms = {bedroom};
  j.sections = {s};
  const std::string plush = "Cloud Plush";
  j.layout = layout({carpet(plush, "#C9BBA8")}, {laid_with("MB", plush)});
  return j;
}

}  // namespace

std::vector<PracticeJob> practice_jobs() {
  std::vector<PracticeJob> jobs;
  // The loop takes each job by value because the list's elements are const; the copy is what can
  // be moved from below. The order here is the order callers get.
  for (job::Job j : {whole_house(), stairs_hall(), main_floor(), basement(), main_bedroom()}) {
    // Copied, not moved, so the job keeps its case text, and done before the job itself is moved
    // into the list.
    std::string stem = j.case_text;
    jobs.push_back(PracticeJob{std::move(stem), std::move(j)});
  }
  return jobs;
}

}  // namespace plyfold::tools
