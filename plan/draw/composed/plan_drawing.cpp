/*
 * Builds the whole drawing of a plan as one ordered list of items. The stages run in a fixed
 * order, from the floors through walls and openings to each group's labels, and many of them read
 * the list so far to keep off what is there, so changing their order moves labels. The renderer
 * keeps running indexes of the list's labels and wall pieces, which must be brought up to date
 * before a search uses them. Room names that fit nowhere are held back and placed near the end
 * with leaders. Wall lengths close to those leaders are then searched for again, using the same
 * indexes.
 */
#include "plan/draw/composed/plan_drawing.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/arith.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/label_spots.hpp"
#include "plan/draw/composed/collection_steps.hpp"
#include "plan/draw/composed/furniture_drawing.hpp"
#include "plan/draw/composed/mark_layout.hpp"
#include "plan/draw/composed/mark_painting.hpp"
#include "plan/draw/composed/note_spots.hpp"
#include "plan/draw/composed/opening_symbols.hpp"
#include "plan/draw/composed/wall_label_search.hpp"
#include "plan/draw/figures/edge_lines.hpp"
#include "plan/draw/figures/plank_lines.hpp"
#include "plan/draw/figures/room_tags.hpp"
#include "plan/draw/figures/stairs_lines.hpp"
#include "plan/draw/figures/start_mark_drawing.hpp"
#include "plan/draw/figures/structure.hpp"
#include "plan/draw/figures/window_light.hpp"
#include "plan/model/room_lookups.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

namespace {

using geom::PlanBox;
using geom::PlanPoint;

constexpr std::uint8_t ink_room_name = 9;
constexpr std::uint8_t ink_start_name = 12;
constexpr std::uint8_t ink_changed_wall = 18;
// The least sizes of room names and small text, applied unless no_size_floors is set.
constexpr std::int64_t name_size_floor = 1100;
constexpr std::int64_t small_size_floor = 1000;

PlanBox label_box(const LabelItem& label) {
  return box_around(label.centre, label.half_width, label.half_height);
}

// The renderer's running state while it draws one plan.
struct Renderer {
  // The plan, painter, options and list are held by reference and must outlive the renderer.
  const Plan& plan;
  bool wall_lengths = false;
  const PlanPainter& painter;
  DrawScale scale;
  const PlanDrawOptions& options;
  DrawList& list;
  // Names of rooms whose full label did not fit; draw_plan places them after the furniture labels.
  std::vector<LabelItem> held_tags;
  std::vector<PlacedWallLabel> wall_labels;
  std::uint64_t unplaced_wall_labels = 0;
  // The wall pieces the wall lengths keep off, kept up to date group by
  // group (mark_extents of the list as it stands).
  std::optional<WallPieceExtents> extents;
  // The labels of the list so far and their grid, brought up to date as
  // the list grows from group to group.
  std::vector<DrawnLabelBox> labels;
  // One entry per entry of labels, at the same index; the grid hands back those indexes too, so
  // the three must grow together.
  std::vector<std::uint8_t> label_subjects;
  std::optional<BoxGrid> label_grid;
  // Counts items of the list, not labels: reading goes on from this item.
  std::size_t labels_read = 0;

  // Drawing units to plan units at this scale, rounded up.
  units::Length s(std::int64_t k) const { return scale_round_up(scale.num, scale.den, k); }

  void read_new_labels() {
    // A list shorter than what was read means the indexes are stale, and they are built afresh. An
    // item changed in place is not noticed here, so move_lengths_off files such a label itself.
    if (!label_grid || labels_read > list.size()) {
      labels.clear();
      label_subjects.clear();
      label_grid.emplace(s(64));
      labels_read = 0;
    }
    for (; labels_read < list.size(); ++labels_read) {
      if (const auto* label = std::get_if<LabelItem>(&list[labels_read])) {
        labels.push_back(drawn_label_box(*label));
        label_subjects.push_back(label->subject.code);
        label_grid->add(labels.back().box);
      }
    }
  }

  void floors() {
    for (const PlanGroup& group : plan.groups) {
      for (const PlanRoom& room : group.rooms) {
        const FillClass fill = room_fill_class(plan, room);
        for (Ring& polygon : room_floor_polygons(room)) {
          list.push_back(FillItem{std::move(polygon), fill.draw_class, fill.shade});
        }
        for (const PlacedSpan& window : room.windows) window_light_items(room, window, list);
        // A stairs room gets its floor and window light but no plank lines, even with a hard
        // surface chosen.
        if (room.stairs) continue;
        if (const std::optional<HardSurfaceEntry> entry = room_hard_surface(plan, room.id)) {
          add_plank_lines(room, entry->lay_direction, scale.num, scale.den, list);
        }
      }
    }
  }

  // The offset of door edge lines and the thickness the opening symbols
  // are drawn across.
  units::Length edge_width() const {
    const units::Length thickness = plan.wall_thickness;
    // With the cap set, the symbols are drawn no thicker than 8 drawing units: a wall of 150 where
    // s(8) is 100 is drawn as 100.
    return options.cap_wall_thickness != 0 ? std::min(thickness, s(8)) : thickness;
  }

  void doorway_bars() {
    const units::Length width = edge_width();
    for (const PlanGroup& group : plan.groups) {
      for (const PlanRoom& room : group.rooms) {
        for (const PlanDoor& door : room.doors) add_edge_line(door, width, list);
      }
    }
  }

  // Every window's symbol, numbered over the whole plan, then every
  // opening's; door notes keep inside `bounds` and off the notes before.
  void opening_symbols(const std::optional<PlanBox>& bounds) {
    const units::Length width = edge_width();
    const DrawContext context{painter, scale.num, scale.den, options};
    // Counts on across rooms and groups, as each window's label carries this number as its
    // subject.
    std::size_t number = 0;
    for (const PlanGroup& group : plan.groups) {
      for (const PlanRoom& room : group.rooms) {
        for (const PlacedSpan& window : room.windows) {
          window_symbol_items(window, number++, width, context, list);
        }
      }
    }
    std::optional<LabelArea> area;
    // The area starts with no boxes and gains each placed note, which is how a later note keeps
    // off the earlier ones. Without bounds there is no area, and notes are not slid.
    if (bounds) area = LabelArea{{}, bounds->min_x, bounds->min_y, bounds->max_x, bounds->max_y};
    // Grown by the thickness the openings are drawn across, which may be the capped one, not the
    // plan's own.
    const NoteKeepOff keep = note_keep_off(plan, width, s(4));
    for (const PlanGroup& group : plan.groups) {
      for (const PlanRoom& room : group.rooms) {
        for (const PlanDoor& door : room.doors) {
          if (const std::optional<PlanBox> box =
                  opening_symbol_items(door, width, context, area, list, &keep)) {
            if (area) area->boxes.push_back(*box);
          }
        }
      }
    }
  }

  // Falls back step by step: the name with its second line, the same with the sheet name, then a
  // single line in the room while the name is held back as a tag.
  void room_label(const PlanRoom& room, RoomRef ref, std::span<const SizePair> sizes) {
    const std::optional<std::string> stairs_line = stairs_label_line(room);
    const units::Length margin = s(3);
    std::vector<std::string_view> first_lines{room.name};
    if (room.sheet_name) first_lines.emplace_back(*room.sheet_name);
    for (const std::string_view text : first_lines) {
      // A fit is two labels, and the first one found ends the search, so the sheet name is tried
      // just when the room's name does not fit.
      if (auto fit = fit_room_label(painter, scale, sizes, text, room, room.label_point, ref,
                                    stairs_line, margin)) {
        list.push_back(std::move((*fit)[0]));
        list.push_back(std::move((*fit)[1]));
        return;
      }
    }
    // Neighbouring pairs can differ in the name size alone; dropping repeats saves trying the same
    // small size twice. Pairs (1500, 1000) and (1400, 1000) leave one entry, 1000.
    std::vector<std::int64_t> small_sizes;
    for (const SizePair& pair : sizes) {
      if (small_sizes.empty() || small_sizes.back() != pair.second) {
        small_sizes.push_back(pair.second);
      }
    }
    const std::optional<LabelItem> line =
        fit_room_line(painter, scale, small_sizes, room, room.label_point, ref, margin);
    if (line) list.push_back(*line);
    // The tag takes over the area text for a stairs room whose single line did not fit either, so
    // the area is not lost.
    held_tags.push_back(room_tag(room, ref, !line && room.stairs));
  }

  LabelItem room_tag(const PlanRoom& room, RoomRef ref, bool with_area) const {
    std::int64_t size = size_at_scale(options.room_name_size, scale.num, scale.den);
    if (options.no_size_floors == 0) size = std::max(size, name_size_floor);
    LabelItem tag;
    tag.size = size;
    tag.style = 1;
    tag.subject.code = subject_room_name;
    tag.subject.payload[0] = ref.group;
    tag.subject.payload[1] = ref.room;
    tag.text = room.name;
    if (with_area) tag.text += " \u00b7 " + room.area_text;
    // A starting point; the tag placer decides where the tag finally goes.
    tag.centre = room.label_point;
    const HalfSize half = scale_plan_point(measure_label_text(painter, tag), scale.num, scale.den);
    tag.half_width = half.half_width;
    tag.half_height = half.half_height;
    tag.ink = ink_room_name;
    return tag;
  }

  bool shows_start(const PlanGroup& group) const {
    if (static_cast<std::uint8_t>(group.kind) > 2 || group.start_hidden) return false;
    if (wall_lengths && options.hide_start_with_lengths != 0) return false;
    // A group that is nothing but one flight of stairs shows no start unless its room has a
    // measured_by.
    if (group.rooms.size() == 1 && group.rooms[0].stairs && !group.rooms[0].measured_by) {
      return false;
    }
    return true;
  }

  // The group's name beside its start point, on the side away from the
  // directions its numbers grow in.
  void start_name(const PlanGroup& group, std::size_t group_index) {
    const StartPoint& start = group.start_point;
    const bool fitted = options.hide_start_with_lengths != 0;
    // The mark goes on the list here and stays there even when the name below is left out.
    const PlacedStartMark mark = place_start_mark(start.at, start.x_direction, start.y_direction,
                                                  scale, fitted, std::nullopt, list);
    LabelItem name;
    name.style = 5;
    name.subject.code = subject_group_name;
    name.subject.payload[0] = group_index;
    name.text = group.name;
    name.ink = ink_start_name;
    const DrawSize size = measure_label_text(painter, name);
    const HalfSize half = scale_plan_point(size, scale.num, scale.den);
    name.half_width = half.half_width;
    name.half_height = half.half_height;
    // The sum of the two directions points into the quadrant the arrows open into; just its signs
    // are used below.
    const std::int64_t sum_x = base::saturating_add(start.x_direction.x, start.y_direction.x);
    const std::int64_t sum_y = base::saturating_add(start.x_direction.y, start.y_direction.y);
    // 11 drawing units off the start point, or 2 past the wall band drawn
    // round the corner it sits on when that reaches further (a zoomed-in
    // plan's true-to-scale walls), so that no wall runs through the name.
    const WallBand band = wall_band(plan.wall_thickness, scale.num, scale.den,
                                    options.cap_wall_thickness != 0, options.wall_line_width);
    const units::Length past_band = band.drawn ? base::saturating_add(band.thickness, s(2)) : 0;
    const units::Length reach_x = std::max(s(base::saturating_add(size.width / 2, 11)),
                                           base::saturating_add(past_band, half.half_width));
    const units::Length reach_y = std::max(s(base::saturating_add(size.height / 2, 11)),
                                           base::saturating_add(past_band, half.half_height));
    // The name goes to the side opposite the sum: a sum_x above 0 puts it to the left by reach_x,
    // below 0 to the right. A sum of exactly 0 counts as positive.
    name.centre = {base::saturating_add(start.at.x, sum_x < 0 ? reach_x : -reach_x),
                   base::saturating_add(start.at.y, sum_y < 0 ? reach_y : -reach_y)};
    // When the mark was placed away from the start point, a name beside the start point would no
    // longer stand by its mark.
    if (fitted && mark.spot != start.at) {
      // Into the quadrant the arrows open into, when the name fits in one
      // of the group's floors there and keeps clear of the labels.
      const units::Length r =
          base::saturate_to_i64(static_cast<base::i128>(s(5)) * mark.factor / 1000);
      const auto sign = [](std::int64_t v) -> std::int64_t { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
      const units::Length reach = base::saturating_add(r, s(3));
      // A sign of 0 leaves the name centred on the mark along that axis.
      const PlanPoint tried{
          base::saturating_add(
              mark.spot.x,
              base::saturating_mul(sign(sum_x), base::saturating_add(reach, half.half_width))),
          base::saturating_add(
              mark.spot.y,
              base::saturating_mul(sign(sum_y), base::saturating_add(reach, half.half_height)))};
      const PlanBox at = box_around(tried, half.half_width, half.half_height);
      // The floor is the outline with both lists of further rings.
      const auto fits = [&](const Ring& ring) { return box_fits_in_ring(ring, at, 0); };
      // The whole box must fit in one ring; a name lying partly in a room and partly in its closet
      // does not count as inside.
      const bool inside =
          std::any_of(group.rooms.begin(), group.rooms.end(), [&](const PlanRoom& room) {
            return box_fits_in_ring(room.outline, at, 0) ||
                   std::any_of(room.closet_outlines.begin(), room.closet_outlines.end(), fits) ||
                   std::any_of(room.closet_openings.begin(), room.closet_openings.end(), fits);
          });
      // The spot must be 4 units clear of other labels; otherwise the name keeps the centre worked
      // out before.
      const PlanBox grown = grow_box(at, s(4));
      read_new_labels();
      const bool clear = !label_grid->any(
          grown, [&](std::size_t i) { return boxes_overlap(grown, labels[i].box); });
      if (inside && clear) name.centre = tried;
    }
    const PlanBox box = label_box(name);
    read_new_labels();
    // Only group names and room texts can drop the name; an overlap with another kind of label,
    // such as a window's width, is let stand.
    const bool named_over = label_grid->any(box, [&](std::size_t i) {
      const std::uint8_t code = label_subjects[i];
      return (code == subject_group_name || code == subject_room_text) &&
             boxes_overlap(box, labels[i].box);
    });
    if (named_over) return;
    list.push_back(std::move(name));
  }

  // How far the lengths keep off the open-floor runs, and the step of
  // their nudge off each other (none without the size floors).
  units::Length length_open_offset() const {
    return cap_at_three_scaled(plan.wall_thickness, scale.num, scale.den,
                               options.cap_wall_thickness != 0);
  }
  units::Length length_nudge() const { return options.no_size_floors != 0 ? 0 : s(3); }

  // Where one wall's length goes, against the labels given (filed in the
  // grid) and off the lines to keep off.
  WallLabelSpot length_spot(const PlanRoom& room, const PlanWall& wall, std::size_t index,
                            const HalfSize& half, std::span<const PlanBox> earlier,
                            units::Length open_offset, units::Length nudge,
                            const std::vector<DrawnLabelBox>& known, const BoxGrid& grid,
                            std::span<const Segment> keep) const {
    // Reads extents without a check, so the caller must have set them up and brought them up to
    // date first.
    const WallLabelAnchor anchor =
        wall_label_anchor(room, wall, half.half_width, half.half_height, 0, scale, open_offset);
    const WallLabelSearch search{half,
                                 room,
                                 list,
                                 anchor,
                                 extents->boxes(),
                                 s(4),
                                 wall_label_push(anchor.direction, half, scale),
                                 wall,
                                 scale,
                                 open_offset,
                                 earlier,
                                 index,
                                 nudge,
                                 &known,
                                 &grid,
                                 keep};
    // The second search, with the other ring test, runs just when the first finds nothing.
    WallLabelSpot spot = find_wall_label_spot(search, box_touches_rings, true);
    if (!spot.found) spot = find_wall_label_spot(search, box_corner_in_rings, false);
    return spot;
  }

  // Each wall length of the finished list that comes near one of the
  // leaders, searched for again off them, clear of everything drawn since
  // (the tags and their leaders among it); one with no spot off them stays.
  // The tags stay where they went.
  void move_lengths_off(std::span<const Segment> leaders, std::vector<PlacedWallLabel>& placed) {
    // Brings in what was added since the groups were drawn, the tags among it, so that a moved
    // length keeps off that as well.
    read_new_labels();
    if (extents) {
      extents->update(list);
    } else {
      extents.emplace(list);
    }
    // Maps an item's place in the list to its place in labels, which were read in list order: for
    // a line, a label and a label the entries are 0, 0 and 1. Entries of items that are not labels
    // are not used.
    std::vector<std::size_t> at(list.size(), 0);
    std::size_t seen = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (std::holds_alternative<LabelItem>(list[i])) at[i] = seen++;
    }
    // A label taken off the search's list stands far from every spot.
    constexpr units::Length far = -(std::int64_t{1} << 62);
    const TextStyle style{std::nullopt, options.wall_label_ink, 0, dimension_style};
    const units::Length open_offset = length_open_offset();
    const units::Length nudge = length_nudge();
    // Each group's first boxes, worked out once for all its moved lengths.
    std::vector<std::optional<std::vector<PlanBox>>> earlier(plan.groups.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      auto* label = std::get_if<LabelItem>(&list[i]);
      if (!label || label->subject.code != subject_wall_length) continue;
      const PlanBox box = label_box(*label);
      // The same nearness test as in leaders_under_lengths, so each leader passed in has at least
      // one length to be moved.
      if (std::none_of(leaders.begin(), leaders.end(),
                       [&](const Segment& line) { return line_near_box(box, line, scale); })) {
        continue;
      }
      // The payload is the group, room and wall that wall_lengths_of stored; it is checked against
      // the plan before it is used as an index.
      const std::size_t g = label->subject.payload[0];
      const std::size_t r = label->subject.payload[1];
      const std::size_t w = label->subject.payload[2];
      if (g >= plan.groups.size() || r >= plan.groups[g].rooms.size() ||
          w >= plan.groups[g].rooms[r].walls.size()) {
        continue;
      }
      const PlanGroup& group = plan.groups[g];
      if (!earlier[g]) {
        earlier[g] = initial_wall_label_boxes(group.rooms, style, painter, scale, open_offset);
      }
      // The wall's running number over its group, counted as wall_lengths_of counts it, because
      // the first boxes are looked up by it. With four walls in room 0, wall 2 of room 1 has the
      // number 6.
      std::size_t index = w;
      for (std::size_t k = 0; k < r; ++k) index += group.rooms[k].walls.size();
      // The label's own box is taken away during its search, or it would block spots near where it
      // stands; without a new spot it is put back.
      const DrawnLabelBox kept = labels[at[i]];
      labels[at[i]].box = PlanBox{far, far, far, far};
      const WallLabelSpot spot =
          length_spot(group.rooms[r], group.rooms[r].walls[w], index,
                      HalfSize{label->half_width, label->half_height}, *earlier[g], open_offset,
                      nudge, labels, *label_grid, leaders);
      if (!spot.found) {
        labels[at[i]] = kept;
        continue;
      }
      label->centre = spot.spot;
      // The grid holds the label where it stood: it is filed again where it
      // goes.
      labels.push_back(drawn_label_box(*label));
      label_subjects.push_back(label->subject.code);
      label_grid->add(labels.back().box);
      at[i] = labels.size() - 1;
      // The reported positions must follow the drawn ones, so the matching record is moved too.
      for (PlacedWallLabel& p : placed) {
        if (p.group == g && p.room == r && p.wall == w) p.centre = spot.spot;
      }
    }
  }

  // The group's wall lengths, each inside its room beside its wall, or
  // counted as left out when its text is not empty.
  void wall_lengths_of(const PlanGroup& group, std::size_t group_index) {
    const units::Length open_offset = length_open_offset();
    const units::Length nudge = length_nudge();
    if (!extents) {
      extents.emplace(list);
    } else {
      extents->update(list);
    }
    const TextStyle style{std::nullopt, options.wall_label_ink, 0, dimension_style};
    // The first boxes of all the group's walls, so that a length can also heed walls whose own
    // labels are not yet placed.
    const std::vector<PlanBox> earlier =
        initial_wall_label_boxes(group.rooms, style, painter, scale, open_offset);
    // The labels so far, kept beside the list as this loop adds to it.
    read_new_labels();
    std::vector<PlacedWallLabel> placed;
    std::uint64_t unplaced = 0;
    std::size_t index = 0;
    for (std::size_t r = 0; r < group.rooms.size(); ++r) {
      const PlanRoom& room = group.rooms[r];
      // The running number grows for walls without a spot as well, which keeps it in step with the
      // first boxes.
      for (std::size_t w = 0; w < room.walls.size(); ++w, ++index) {
        const PlanWall& wall = room.walls[w];
        const HalfSize half =
            scale_plan_point(measure_label_text(painter, wall.label, style), scale.num, scale.den);
        const WallLabelSpot spot = length_spot(room, wall, index, half, earlier, open_offset, nudge,
                                               labels, *label_grid, {});
        if (!spot.found) {
          if (!wall.label.empty()) ++unplaced;
          continue;
        }
        LabelItem label;
        label.flag = style.flag;
        label.style = style.style;
        label.subject.code = subject_wall_length;
        // Group, room and wall in this order; move_lengths_off reads them back to find the wall.
        label.subject.payload = {group_index, r, w, 0, 0};
        label.text = wall.label;
        label.centre = spot.spot;
        label.half_width = half.half_width;
        label.half_height = half.half_height;
        label.ink = wall.changed ? ink_changed_wall
                                 : static_cast<std::uint8_t>(12 + options.wall_label_ink);
        list.push_back(std::move(label));
        // Read at once, so that the next wall's search already keeps off this label.
        read_new_labels();
        placed.push_back({group_index, r, w, spot.spot, half.half_width, half.half_height, 0});
      }
    }
    // With the size floors off and keep_wall_labels unset, the lengths are drawn but neither
    // reported nor counted.
    if (options.no_size_floors == 0 || options.keep_wall_labels != 0) {
      wall_labels.insert(wall_labels.end(), placed.begin(), placed.end());
      unplaced_wall_labels += unplaced;
    }
  }

  // Each further start mark of the group, against its own room's outline.
  void further_start_marks(const PlanGroup& group) {
    for (const StartMarkRecord& record : group.start_marks) {
      std::optional<std::span<const PlanPoint>> ring;
      // A record whose room index is out of range still gets its mark, but with no outline to be
      // placed against.
      if (record.room_index < group.rooms.size()) ring = group.rooms[record.room_index].outline;
      place_start_mark(record.corner, record.x_direction, record.y_direction, scale,
                       options.hide_start_with_lengths != 0, ring, list);
    }
  }

  void groups() {
    const std::vector<SizePair> sizes = room_label_sizes(options, scale.num, scale.den);
    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
      const PlanGroup& group = plan.groups[g];
      // All the group's room labels come first, so its start name and wall lengths keep off them
      // rather than the other way round.
      for (std::size_t r = 0; r < group.rooms.size(); ++r) {
        room_label(group.rooms[r], RoomRef{g, r}, sizes);
      }
      if (shows_start(group)) start_name(group, g);
      if (!(wall_lengths && options.hide_start_with_lengths != 0)) further_start_marks(group);
      // With marks_along_walls set, draw_plan lays the lengths itself once all groups are done.
      if (wall_lengths && options.marks_along_walls == 0) wall_lengths_of(group, g);
    }
  }
};

}  // namespace

FillClass room_fill_class(const Plan& plan, const PlanRoom& room) {
  // A picked carpet wins over a hard surface, and the remaining rooms fall to the carpet or off
  // class. The carpet's number becomes the shade, held to 255 to fit its byte: number 300 gives
  // 255.
  if (const std::optional<std::uint64_t> number = room_carpet_index(plan, room.id)) {
    return {class_picked_floor, static_cast<std::uint8_t>(std::min<std::uint64_t>(*number, 255))};
  }
  if (room_hard_surface(plan, room.id)) return {class_hard_floor, 0};
  return {room_carpet_not_off(plan, room.id) ? class_carpet_floor : class_floor_off, 0};
}

std::vector<SizePair> room_label_sizes(const PlanDrawOptions& options, std::int64_t num,
                                       std::int64_t den) {
  std::vector<SizePair> sizes;
  // From full size down to 70 percent in steps of 5, largest first, so that a label takes the
  // largest size that fits. Floors can make neighbouring pairs equal, and those are dropped: name
  // sizes 1200, 1140, 1080 and 1020 become 1200, 1140 and 1100 while the small size stays the
  // same. The list holds at least one pair.
  for (std::int64_t percent = 100; percent >= 70; percent -= 5) {
    SizePair pair{size_at_scale_percent(options.room_name_size, num, den, percent),
                  size_at_scale_percent(options.small_text_size, num, den, percent)};
    if (options.no_size_floors == 0) {
      pair.first = std::max(pair.first, name_size_floor);
      pair.second = std::max(pair.second, small_size_floor);
    }
    if (sizes.empty() || sizes.back() != pair) sizes.push_back(pair);
  }
  return sizes;
}

namespace {

// The room-tag leaders of the drawing that come near a wall length's box.
std::vector<Segment> leaders_under_lengths(const DrawList& items, DrawScale scale) {
  // The boxes are gathered in a pass of their own, since a leader may stand before or after the
  // length it comes near.
  std::vector<PlanBox> lengths;
  for (const PlanDrawItem& item : items) {
    const auto* label = std::get_if<LabelItem>(&item);
    if (label && label->subject.code == subject_wall_length) lengths.push_back(label_box(*label));
  }
  std::vector<Segment> out;
  for (const PlanDrawItem& item : items) {
    if (!is_room_tag_leader(item)) continue;
    // Throws if the item is not a line, so is_room_tag_leader must hold for line items alone.
    const auto& leader = std::get<LineItem>(item);
    const bool under = std::any_of(lengths.begin(), lengths.end(), [&](const PlanBox& box) {
      return line_near_box(box, {leader.a, leader.b}, scale);
    });
    if (under) out.push_back({leader.a, leader.b});
  }
  return out;
}

}  // namespace

PlanDrawing draw_plan(const Plan& plan, bool wall_lengths, const PlanPainter& painter,
                      std::int64_t num, std::int64_t den, const PlanDrawOptions& options,
                      const std::optional<geom::PlanBox>& bounds,
                      const std::optional<geom::PlanBox>& hatch_window) {
  PlanDrawing drawing;
  drawing.options = options;
  drawing.num = num;
  drawing.den = den;
  // Filled in by position, so a member added to or moved within Renderer must be matched here. It
  // works straight on the drawing's own list, which the calls below add to as well.
  Renderer renderer{
      plan,         wall_lengths, painter, DrawScale{num, den}, options, drawing.items, {}, {}, 0,
      std::nullopt, {},           {},      std::nullopt,        0};
  drawing.items.push_back(GridItem{grid_step(num, den)});
  renderer.floors();
  furniture_boxes(plan, drawing.items);
  add_plan_structure(plan, num, den, options.cap_wall_thickness != 0, options.wall_line_width,
                     drawing.items, {}, hatch_window);
  renderer.doorway_bars();
  // Openings come before the groups, so that room labels, start names and lengths can keep off
  // their labels and notes.
  renderer.opening_symbols(bounds);
  renderer.groups();
  // Taken out now because the last step below corrects the drawing's copy, not the renderer's.
  drawing.wall_labels = std::move(renderer.wall_labels);
  drawing.unplaced_wall_labels = renderer.unplaced_wall_labels;
  if (wall_lengths && options.marks_along_walls != 0) {
    WallMarkLabels along = lay_marks_along_walls(plan, drawing, painter);
    for (LabelItem& label : along.labels) drawing.items.push_back(std::move(label));
    // In this mode the groups placed no lengths, so nothing is lost by replacing the list.
    drawing.wall_labels = std::move(along.wall_labels);
  }
  add_stairs_lines(plan, DrawScale{num, den}, drawing.items);
  add_merge_part_lines(plan, num, den, drawing.items);
  furniture_label_items(plan.groups, DrawContext{painter, num, den, options}, drawing.items, {});
  // The tag search indexes every line of the list: only when a name was held back.
  if (!renderer.held_tags.empty()) {
    RoomTagPlacer tags(plan, drawing.items, DrawScale{num, den});
    for (LabelItem& tag : renderer.held_tags) {
      PlacedRoomTag placed = tags.place_with_leader(tag);
      // The leader goes on the list ahead of its tag.
      if (placed.leader) drawing.items.push_back(*placed.leader);
      drawing.items.push_back(std::move(placed.tag));
    }
  }
  // The tags are placed last, clear of everything: a length that a
  // leader then runs through or close by is moved off it, the tags and
  // their leaders staying where they went.
  if (wall_lengths && options.marks_along_walls == 0) {
    // Just the leaders near a length are passed on; with none, the lengths stay as they are and
    // the second search is skipped.
    const std::vector<Segment> under = leaders_under_lengths(drawing.items, DrawScale{num, den});
    if (!under.empty()) renderer.move_lengths_off(under, drawing.wall_labels);
  }
  return drawing;
}

std::optional<geom::PlanBox> drawing_bounds(const PlanDrawing& drawing) {
  return drawing_bounds(drawing.items);
}

DrawSize drawing_extent(const PlanDrawing& drawing) {
  return drawing_extent(drawing.items, DrawScale{drawing.num, drawing.den});
}

}  // namespace composed
}  // namespace plyfold::plan::draw
