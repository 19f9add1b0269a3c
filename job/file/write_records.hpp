#pragma once
// Internal to the job file writer (its entry point is in job/file/write.hpp).
// One writer per record of the job file. Each writes its record as a JSON
// object at the writer's place: its fields in declaration order, each key
// written or left out by its field's rule, each value by its kind.
#include <string_view>

#include "geom/point.hpp"
#include "job/details.hpp"
#include "job/drawn.hpp"
#include "job/file/job_writer.hpp"
#include "job/furniture.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "job/product.hpp"
#include "job/ref.hpp"
#include "job/sheet.hpp"
#include "units/thick.hpp"

namespace plyfold::job {

// The job's own fields, "format" first; write_job_text wraps it.
void serialize_job(const Job& job, JobWriter& w);
void serialize_customer(const Customer& customer, JobWriter& w);
void serialize_reader_notes(const ReaderNotes& notes, JobWriter& w);
void serialize_unplaced(const Unplaced& unplaced, JobWriter& w);
void serialize_reader_proposal(const ReaderProposal& proposal, JobWriter& w);
void serialize_override(const Override& changed, JobWriter& w);

// The measure sheet.
void serialize_section(const Section& section, JobWriter& w);
void serialize_origin(const Origin& origin, JobWriter& w);
void serialize_mark(const Mark& mark, JobWriter& w);
void serialize_room(const Room& room, JobWriter& w);
void serialize_corner(const Corner& corner, JobWriter& w);
// A name as a string, a list as an array, a Through as an object.
void serialize_ref(const Ref& ref, JobWriter& w);
void serialize_through(const Through& through, JobWriter& w);
void serialize_opening(const Opening& opening, JobWriter& w);
void serialize_closet(const Closet& closet, JobWriter& w);
void serialize_door(const Door& door, JobWriter& w);
void serialize_flight(const Flight& flight, JobWriter& w);
void serialize_threshold(const Threshold& threshold, JobWriter& w);
// Its word; `other` as the object {"other": text}.
void serialize_sill(const Sill& sill, JobWriter& w);
void serialize_heights(const Heights& heights, JobWriter& w);
void serialize_noted(const Noted& noted, JobWriter& w);
// The four numbers in order.
void serialize_photo_box(const PhotoBox& box, JobWriter& w);
// [from, to].
void serialize_wall_pair(const WallPair& wall, JobWriter& w);
// Why a size or thickness kept with its typed text is refused when the text
// reads back as another value than the one held.
inline constexpr std::string_view typed_value_differs =
    "its typed text reads as another value than the one it holds";

// The text as typed, refused when it no longer reads as a thickness or
// reads as another one.
void serialize_thickness(const units::TypedThickness& thickness, JobWriter& w);

// The plan.
void serialize_placement(const Placement& placement, JobWriter& w);
void serialize_origin_id(const OriginId& id, JobWriter& w);
void serialize_placed_origin(const PlacedOrigin& origin, JobWriter& w);
void serialize_placed_room(const PlacedRoom& room, JobWriter& w);
void serialize_placed_door(const PlacedDoor& door, JobWriter& w);
void serialize_drawn_room(const DrawnRoom& room, JobWriter& w);
// [x, y] as two strings.
void serialize_text_point(const TextPoint& point, JobWriter& w);
void serialize_drawn_door(const DrawnDoor& door, JobWriter& w);
void serialize_drawn_flight(const DrawnFlight& flight, JobWriter& w);
void serialize_open_wall(const OpenWall& open, JobWriter& w);
void serialize_window(const Window& window, JobWriter& w);
void serialize_placed_window(const PlacedWindow& window, JobWriter& w);
void serialize_merge(const Merge& merge, JobWriter& w);
void serialize_merge_start(const MergeStart& start, JobWriter& w);
void serialize_start(const Start& start, JobWriter& w);

// Products and the carpet layout.
void serialize_layout(const Layout& layout, JobWriter& w);
void serialize_room_layout(const RoomLayout& room, JobWriter& w);
void serialize_fill_edit(const FillEdit& fill, JobWriter& w);
void serialize_product(const Product& product, JobWriter& w);
// Its word; `separate` as the object {"separate": pad}.
void serialize_underlayment(const Underlayment& underlayment, JobWriter& w);
void serialize_pad(const Pad& pad, JobWriter& w);

// Room details and furniture.
void serialize_furniture(const Furniture& furniture, JobWriter& w);
void serialize_placed_furniture(const PlacedFurniture& furniture, JobWriter& w);
// [x, y] as signed length texts ("-12'0"); refused when a text would not
// read back as the same length.
void write_spot(const geom::PlanPoint& at, JobWriter& w);
// 90 for turned, 0 for not; the record writers call it only when turned.
void write_furniture_turn(bool turned, JobWriter& w);
void serialize_room_details(const RoomDetails& details, JobWriter& w);
void serialize_placed_details(const PlacedDetails& details, JobWriter& w);
void serialize_vent(const Vent& vent, JobWriter& w);
void serialize_named(const Named& named, JobWriter& w);
void serialize_appliances(const Appliances& appliances, JobWriter& w);
void serialize_fixtures(const Fixtures& fixtures, JobWriter& w);
void serialize_subfloor_problem(const SubfloorProblem& problem, JobWriter& w);
void serialize_built_in(const BuiltIn& built_in, JobWriter& w);
void serialize_subfloor(const Subfloor& subfloor, JobWriter& w);
void serialize_problem_kind(ProblemKind kind, JobWriter& w);
void serialize_wall_base(const WallBase& wall_base, JobWriter& w);
void serialize_built_in_kind(const BuiltInKind& kind, JobWriter& w);
void serialize_built_in_base(BuiltInBase base, JobWriter& w);
// The `other` of Subfloor, WallBase or BuiltInKind: {"other": text}.
void serialize_kind_with_other(std::string_view text, JobWriter& w);
// A count of room details: 1 to 99, as the readers take it.
void serialize_count(DetailCount count, JobWriter& w);

}  // namespace plyfold::job
