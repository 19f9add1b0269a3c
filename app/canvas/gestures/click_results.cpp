/*
 * Turns snap kinds, start corners and canvas hits into wording, painted tags and pick changes. For
 * a drag, snap_text and drag_status_lines read the same kind numbers, while snap_tag measures its
 * text, has tag_spot choose the place and paints the pills there. Clicks and presses take a
 * separate path: they change the picked rooms or the wall being typed, or answer an action for the
 * caller. Nothing is remembered here between calls; lasting state is in the objects passed by
 * reference.
 */
#include "app/canvas/gestures/click_results.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/canvas/painters/handle_painters.hpp"
#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/rooms/box_start.hpp"
#include "plan/walls/wall_words.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {
namespace {

// The key the drag's hints name.
constexpr const char* ctrl_key = "Ctrl";

// Indexed by box corner number, so the order matters: 0 is lower left, then round by lower right
// and upper right to upper left at 3.
constexpr std::array<std::string_view, 4> box_corner_names{"lower left", "lower right",
                                                           "upper right", "upper left"};

// Both extents are tested because two negative ones would multiply to a positive area: boxes apart
// by 3 across and 2 down would give 6. Boxes that merely touch share 0.
float shared_area(const ui::Rect& a, const ui::Rect& b) {
  const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const float h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0.0f;
}

// Edges that coincide count as inside.
bool inside(const ui::Rect& outer, const ui::Rect& r) {
  return r.left >= outer.left && r.top >= outer.top && r.right <= outer.right &&
         r.bottom <= outer.bottom;
}

}  // namespace

// The wall thickness is used only for kind 2 without a room name. Kinds 1, 3 and 6 read the same
// with or without a name, and a kind outside 0 to 8 gives an empty string.
std::string snap_text(std::uint8_t kind, std::optional<std::string_view> name, units::Length wall) {
  switch (kind) {
    case 0:
      return name ? "Door to door with " + std::string(*name) : "Snapped: door to door";
    case 1:
      return "Snapped: closet corner";
    case 2:
      return name ? "Wall shared with " + std::string(*name)
                  : "Snapped: " + plan::walls::length_label(wall) + " wall";
    // The distance shown is a fixed 64, independent of the wall thickness handed in.
    case 3:
      return "Snapped: " + plan::walls::length_label(64) + " off the wall end";
    case 4:
      return name ? "On " + job::possessive(*name) + " corner" : "Snapped: on a corner";
    case 5:
      return name ? "On " + job::possessive(*name) + " wall" : "Snapped: on the wall";
    case 6:
      return "Snapped: square or 45°";
    case 7:
      return name ? "Lined up with " + std::string(*name) : "Lined up";
    case 8:
      return name ? "No wall: floor to floor with " + std::string(*name)
                  : "No wall: floor to floor";
    default:
      return {};
  }
}

// Only kinds 2 (shared wall) and 8 (no wall) get wall lines or Ctrl hints; the gap line can appear
// with any kind.
std::vector<std::string> drag_status_lines(std::uint8_t kind, const DragSnap& snap) {
  std::vector<std::string> lines;
  if (snap.shared_wall_room) {
    if (kind == 8) lines.push_back("Wall shared with " + *snap.shared_wall_room);
    if (kind == 2) lines.emplace_back("Drag toward it: no wall");
  }
  if (snap.gap_room)
    lines.push_back(plan::walls::length_label(snap.gap) + " gap to " + *snap.gap_room);
  // The Ctrl hints are a fallback, shown only when neither a shared wall nor a gap gave a line.
  // Kind 2 with a gap room shows the gap alone; kind 8 without Ctrl held and with no other line
  // shows nothing.
  if (lines.empty()) {
    if (kind == 8 && snap.ctrl)
      lines.push_back(std::string("Let go of ") + ctrl_key + ": wall shared");
    if (kind == 2) lines.push_back(std::string("Hold ") + ctrl_key + ": no wall");
  }
  return lines;
}

// Tries up to eight rows of four spots, moving away from the anchor, and takes the first that is
// clear. Failing that it takes the spot with the least overlap, and failing any spot that fits,
// one clamped to the bounds.
ScreenPoint tag_spot(const ui::Rect& bounds, ScreenPoint anchor, float w, float h,
                     std::span<const ui::Rect> avoid) {
  const ui::Rect inner{bounds.left + 4, bounds.top + 4, bounds.right - 4, bounds.bottom - 4};
  // The row step follows the tag's height so successive rows don't overlap: a tag 20 high steps by
  // 24, putting its tops 14, 38, 62 and so on below the anchor. Very low tags still step by 16.
  const float step = std::max(h, 12.0f) + 4;
  std::optional<ScreenPoint> best;
  float best_cost = 0;
  for (int j = 0; j < 8; ++j) {
    const float below = anchor.y + 14 + static_cast<float>(j) * step;
    const float above = anchor.y - 14 - static_cast<float>(j) * step - h;
    const float right = anchor.x + 14;
    const float left = anchor.x - 14 - w;
    // The order is the preference: below before above, and right before left within each.
    for (const ScreenPoint c : {ScreenPoint{right, below}, ScreenPoint{left, below},
                                ScreenPoint{right, above}, ScreenPoint{left, above}}) {
      const ui::Rect box{c.x, c.y, c.x + w, c.y + h};
      if (!inside(inner, box)) continue;
      // The margin of 8 applies only to the boxes to avoid; the fit test above uses the tag's own
      // box.
      const ui::Rect grown{box.left - 8, box.top - 8, box.right + 8, box.bottom + 8};
      float cost = 0;
      // Areas are summed box by box, so a patch covered by two boxes to avoid counts twice.
      for (const ui::Rect& other : avoid) cost += shared_area(other, grown);
      if (cost == 0) return c;
      // The strict comparison keeps the earlier, nearer spot when costs tie.
      if (!best || cost < best_cost) {
        best = c;
        best_cost = cost;
      }
    }
  }
  if (best) return *best;
  const float x = std::clamp(anchor.x + 14, inner.left, std::max(inner.left, inner.right));
  // The inner max keeps the clamp's upper limit from falling below its lower one when the tag is
  // taller than the space; the tag then starts at the top margin.
  const float y = std::clamp(anchor.y + 14, inner.top, std::max(inner.top, inner.bottom - h));
  return {x, y};
}

namespace {

// A pill's outline: each corner a quarter circle of the radius, in points
// clockwise from the top-left corner's start.
std::vector<ScreenPoint> pill_outline(const ui::Rect& box, float radius) {
  // Six steps give seven points a corner, 28 in all.
  constexpr int steps = 6;
  // Half the shorter side is the most the radius can be before corner arcs would cross: a box 40
  // by 20 gets at most 10.
  const float r = std::clamp(radius, 0.0f, std::min(box.width(), box.height()) / 2);
  const std::array<ScreenPoint, 4> centres{
      ScreenPoint{box.left + r, box.top + r}, ScreenPoint{box.right - r, box.top + r},
      ScreenPoint{box.right - r, box.bottom - r}, ScreenPoint{box.left + r, box.bottom - r}};
  std::vector<ScreenPoint> points;
  for (int c = 0; c < 4; ++c) {
    for (int k = 0; k <= steps; ++k) {
      // Angles start at half a turn, the leftmost point of the top-left arc, and add a quarter
      // turn per corner. As y grows downward on screen, increasing angles run clockwise.
      const double a = 3.14159265358979 * (1.0 + 0.5 * c + 0.5 * k / steps);
      points.push_back(
          {centres[static_cast<std::size_t>(c)].x + static_cast<float>(r * std::cos(a)),
           centres[static_cast<std::size_t>(c)].y + static_cast<float>(r * std::sin(a))});
    }
  }
  return points;
}

// Rounding can push the radius past half the height, as 21 gives 11, and pill_outline brings it
// back to 10.5. The edge is drawn after the fill so that the fill doesn't cover it.
void paint_pill(ShapePainter& painter, const ui::Rect& box, ui::Color fill, ui::Color edge) {
  const float radius = std::clamp(std::round(box.height() / 2), 0.0f, 255.0f);
  const std::vector<ScreenPoint> outline = pill_outline(box, radius);
  fill_convex_shape(painter, outline, fill);
  painter.polyline(outline, true, edge, 1);
}

// Both pills use this one style for measuring and painting, so the measured size matches what is
// drawn.
TextLayout label_layout(const ui::Theme& theme, std::string_view text, ui::Color color) {
  const ui::TypeStyle& style = theme.style(ui::StyleName::small);
  TextLayout layout;
  layout.sections.push_back(TextSection{std::string(text), style.font.family, style.font.size,
                                        style.letter_spacing, color, 0});
  return layout;
}

}  // namespace

std::vector<PlacedTag> snap_tag(const CanvasPainter& canvas, ScreenPoint anchor,
                                std::string_view text, std::optional<std::string_view> second,
                                std::span<const ui::Rect> avoid) {
  const TextLayout first_text = label_layout(canvas.theme, text, canvas.colors.accent);
  const TextExtent first_size = canvas.painter.measure(first_text);
  // The padding is 8 at each side and 4 above and below, matching the text offset used when
  // painting.
  const float first_w = first_size.width + 16, first_h = first_size.height + 8;
  std::optional<TextLayout> second_text;
  TextExtent second_size;
  if (second) {
    second_text = label_layout(canvas.theme, *second, canvas.colors.muted);
    second_size = canvas.painter.measure(*second_text);
  }
  const float second_w = second ? second_size.width + 16 : 0;
  const float second_h = second ? second_size.height + 6 : 0;
  const float w = std::max(first_w, second_w);
  const float h = second ? first_h + second_h + 4 : first_h;
  // Both pills are placed as one box so they stay together. Texts of 100 by 12 and 60 by 12 make
  // pills of 116 by 20 and 76 by 18, placed as 116 by 42 with the gap of 4.
  const ScreenPoint at = tag_spot(canvas.rect, anchor, w, h, avoid);

  std::vector<PlacedTag> placed;
  const ui::Rect first_box{at.x, at.y, at.x + first_w, at.y + first_h};
  paint_pill(canvas.painter, first_box, canvas.colors.accent_soft, canvas.colors.accent);
  canvas.painter.text(PaintedText{first_text, {at.x + 8, at.y + 4}});
  placed.push_back({first_box, std::string(text)});
  if (second_text) {
    const ui::Rect box{at.x, first_box.bottom + 4, at.x + second_w,
                       first_box.bottom + 4 + second_h};
    paint_pill(canvas.painter, box, canvas.colors.panel, canvas.colors.plan_edge);
    canvas.painter.text(PaintedText{*second_text, {box.left + 8, box.top + 3}});
    placed.push_back({box, std::string(*second)});
  }
  return placed;
}

// A box corner wins over an own corner; a box corner number above 3 is ignored and falls through
// to the other two cases.
std::string start_corner_text(bool own_corner, std::size_t corner,
                              std::optional<std::uint8_t> box_corner) {
  if (box_corner && *box_corner < box_corner_names.size())
    return base::upper_first(box_corner_names[*box_corner]) + " of its box (outside the room)";
  // Corners are stored from 0 but shown from 1.
  if (own_corner) return "Corner " + std::to_string(corner + 1);
  return "Measured start";
}

std::string counting_from_here_text() { return "The numbers count from here now"; }

std::string count_from_here_text(bool own_corner, std::size_t corner,
                                 std::optional<std::uint8_t> box_corner) {
  std::string name = start_corner_text(own_corner, corner, box_corner);
  // Drops the bracketed note, so a box corner reads "... of its box: let go to count from here".
  // Names without brackets are left whole.
  if (const std::size_t cut = name.find(" ("); cut != std::string::npos) name.resize(cut);
  return name + ": let go to count from here";
}

std::string locked_hint(std::string_view name, bool from_menu) {
  return from_menu ? std::string(name) + " is locked: click it, then Edit > Lock or unlock."
                   : std::string(name) + " is locked: click it, then press L to unlock it.";
}

void press_pick(plan::walls::PickedRooms& picked, const plan::Plan& plan, std::size_t group,
                std::size_t room, bool add) {
  // The group is tested first because the second test indexes into it.
  if (group >= plan.groups.size() || room >= plan.groups[group].rooms.size()) return;
  const std::string& id = plan.groups[group].rooms[room].id;
  // A room already picked goes the adding way even without `add`, so pressing one of several
  // picked rooms doesn't replace the pick with that room alone.
  if (add || plan::walls::is_room_picked(picked, id)) {
    plan::walls::add_picked_room_fresh(picked, id);
  } else {
    plan::walls::set_picked_rooms(picked, std::vector<std::string>{id});
  }
}

// Kinds that neither return nor stop at the default reach the pick at the end: 0 to 3, and 13 when
// its room is missing or has no start box corner.
screen::CanvasAction click_on_hit(const plan::Plan& plan, plan::walls::PickedRooms& picked,
                                  screen::RoomWallEdit& typing, const screen::CanvasHit& hit,
                                  geom::PlanPoint point, std::int64_t x, std::int64_t y) {
  // Answers null for indexes outside the plan. The pointer refers into the plan, so it is good
  // only while the plan is unchanged.
  const auto room_at = [&](std::uint64_t g, std::uint64_t r) -> const plan::PlanRoom* {
    if (g >= plan.groups.size() || r >= plan.groups[g].rooms.size()) return nullptr;
    return &plan.groups[g].rooms[r];
  };
  switch (hit.kind) {
    // For kinds 4 and 5 index[0] is the corner or wall, with group and room in index[1] and
    // index[2]. Kinds 13 and 14 have group and room in index[0] and index[1].
    case 4:
      if (const plan::PlanRoom* room = room_at(hit.index[1], hit.index[2]))
        return screen::StartAtCorner{room->id, static_cast<std::size_t>(hit.index[0])};
      return screen::NoCanvasAction{};
    // A wall click moves the typing to that wall only if wall entry is already on; otherwise it
    // does nothing. The typed text is cleared so it can't carry over to the new wall.
    case 5:
      if (const plan::PlanRoom* room = room_at(hit.index[1], hit.index[2]);
          room && typing.state.kind != screen::WallEditState::Kind::Off) {
        typing.room_id = room->id;
        typing.state = {screen::WallEditState::Kind::Wall, static_cast<std::size_t>(hit.index[0])};
        typing.typed.clear();
      }
      return screen::NoCanvasAction{};
    case 13:
      if (const plan::PlanRoom* room = room_at(hit.index[0], hit.index[1]);
          room &&
          plan::start_box_corner(plan, plan::RoomRef{static_cast<std::size_t>(hit.index[0]),
                                                     static_cast<std::size_t>(hit.index[1])}) !=
              plan::no_box_corner) {
        return screen::CanvasMessage{room->name + ": its numbers count from this corner already."};
      }
      break;
    case 14:
      if (const plan::PlanRoom* room = room_at(hit.index[0], hit.index[1]))
        return screen::StartAtBoxCorner{room->id, hit.part};
      return screen::NoCanvasAction{};
    case 0:
    case 1:
    case 2:
    case 3:
      break;
    default:
      return screen::NoCanvasAction{};
  }
  plan::walls::pick_rooms_at_point(picked, plan, x, y, point);
  return screen::NoCanvasAction{};
}

}  // namespace gestures
}  // namespace plyfold::app::canvas
