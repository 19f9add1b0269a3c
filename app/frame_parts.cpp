/*
 * Builds the table of functions the job frame calls for its menus, panels, keys, look-ups and
 * centre views. Most entries are thin lambdas that hand the job screen and the frame context to
 * the library that does the work, often with a JobHost made on the spot. What has to last from
 * frame to frame therefore stays in the JobScreen; the table itself keeps only the bodies of the
 * properties panel, which the caller may supply and which get defaults where left empty. The
 * layout stamp made near the top serves both the cuts dock and the folded summary, so the two
 * agree on which layout is on show.
 */
#include "app/frame_parts.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/canvas/painters/door_refs.hpp"
#include "app/canvas/panes/job_keys.hpp"
#include "app/canvas/panes/plan_pane.hpp"
#include "app/canvas/panes/ribbon_drop.hpp"
#include "app/canvas/panes/status_bar.hpp"
#include "app/commands/by_wall_panel.hpp"
#include "app/commands/menu_bar.hpp"
#include "app/commands/menu_rows.hpp"
#include "app/commands/panel_chrome.hpp"
#include "app/commands/plan_typing.hpp"
#include "app/commands/ribbon_panel.hpp"
#include "app/commands/run_command.hpp"
#include "app/commands/toolbar.hpp"
#include "app/job_host/contents_panel.hpp"
#include "app/job_host/job_host.hpp"
#include "app/job_host/step_view_area.hpp"
#include "app/jobpanel/customer_section.hpp"
#include "app/jobpanel/job_panel.hpp"
#include "app/jobpanel/needs_a_look_list.hpp"
#include "app/library/kind_question.hpp"
#include "app/library/library_picker.hpp"
#include "app/props/picked/picked_details.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/screen/actions/north_window.hpp"
#include "app/screen/actions/roll_strip_frame.hpp"
#include "app/screen/actions/sheet_photo.hpp"
#include "app/settings/settings_window.hpp"
#include "app/settings/shortcuts_window.hpp"
#include "app/views/cuts_view.hpp"
#include "app/views/quote_side.hpp"
#include "app/views/roll_strip.hpp"
#include "app/views/sheet_panel.hpp"
#include "app/views/work_order_run.hpp"
#include "app/views/work_order_view.hpp"
#include "plan/walls/leftover_walls.hpp"

namespace plyfold::app {

namespace {

// The job screen's seven menus for one frame, run through the App's host.
class JobTitleMenus : public screen::TitleMenus {
 public:
  // The menu list is built once, here; width, draw and run_picked then work from that same list,
  // so the width measured is that of the menus drawn.
  JobTitleMenus(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args)
      : look_{args.look, args.theme, args.theme.colors(args.kind)},
        menus_(commands::menu_bar(js, ctx, host_)) {}

  float width() override { return menu_bar_width(look_, menus_); }
  // Only notes the pick, and returns true when there is one for run_picked to run. Every draw
  // overwrites the pick before it, so a draw without one clears it.
  bool draw(ui::FrameContext& ctx, float middle_y) override {
    picked_ = menu_bar_menus(ctx, look_, menus_, middle_y);
    return picked_.has_value();
  }
  // Does nothing unless the last draw left a pick. The pick stays in place after the command has
  // run, so call this at most once per draw.
  void run_picked(screen::JobScreen& js, ui::FrameContext& ctx) override {
    if (picked_) commands::run_command(js, ctx, host_, *picked_);
  }
  void open_customer_form(screen::JobScreen& js) override { host_.open_customer_form(js); }

 private:
  // Must stay declared before menus_: members are built in the order of declaration, and the
  // constructor passes host_ to menu_bar while it builds menus_.
  JobHost host_;
  commands::MenuLook look_;
  std::vector<commands::Menu> menus_;
  std::optional<commands::Command> picked_;
};

// The Cuts view's dock in the band under the plan: the strip's frame, and
// the cuts in it, muted while the layout on show is out of date.
// What the layout on show was made for; none before the first one.
std::optional<screen::LayoutStamp> applied_layout_stamp(const screen::JobScreen& js) {
  // Both parts are needed, as the revision comes from the applied layout and the settings from the
  // last run's inputs. A stamp therefore also tells the caller that last_layout_run can be read.
  if (!js.applied_layout.layout || !js.last_layout_run) return std::nullopt;
  // The revision is the one stored with the applied layout, not one asked of the plan now: a
  // layout stored with revision 7 gives a stamp of 7.
  return screen::LayoutStamp{js.applied_layout.revision, js.last_layout_run->inputs.settings};
}

void cuts_dock(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
               const ui::Rect& band) {
  const std::optional<screen::LayoutStamp> made = applied_layout_stamp(js);
  // The frame takes the stamp and calls back with the strip's rectangle and the stale flag; this
  // function doesn't compare anything itself. The callback borrows args by reference, so it is
  // good only during this call.
  screen::roll_strip_frame(
      js, ctx, args.theme.colors(args.kind), band, made,
      [&](screen::JobScreen& screen, ui::FrameContext& frame, const ui::Rect& strip, bool stale) {
        views::cuts_dock_body(screen, frame, args.look, args.theme, args.theme.colors(args.kind),
                              strip, stale, [](screen::JobScreen& s) {
                                // This handler captures nothing, so it works from the screen it is
                                // handed and makes its own JobHost.
                                screen::ask_for_seam_rules(s);
                                JobHost host;
                                host.toggle_job_settings(s);
                              });
      });
}

}  // namespace

// Takes the properties bodies by value because the empty ones are filled in below and the whole
// set then moves into the inspector slot. A body the caller has set is kept as it is.
screen::JobFrameParts job_frame_parts(PropertiesParts properties) {
  // The panels, keys and look-ups of the libraries above the screen go in
  // here as they land; a slot left empty keeps its place and does nothing.
  screen::JobFrameParts parts;
  // The host is made inside the call, here and in the slots below, so no slot depends on a JobHost
  // that has to outlive job_frame_parts.
  parts.sheet_page_unavailable_reason = [](const screen::JobScreen& js) {
    JobHost host;
    return host.sheet_page_unavailable_reason(js);
  };
  // The four look-ups answer only whether the pick is found in the plan passed in. Nothing of the
  // item found is handed back, so no pointer into the plan gets out through them.
  parts.pick_lookups.door = [](const plan::Plan& plan, const screen::OpeningRef& ref) {
    return canvas::find_opening_by_ref(plan, ref).has_value();
  };
  parts.pick_lookups.window = [](const plan::Plan& plan, const screen::WindowPick& pick) {
    return canvas::find_window_by_pick(plan, pick).has_value();
  };
  // Searches group by group and room by room, and stops at the first piece with an equal ref. A
  // plan with no groups, rooms or furniture answers false.
  parts.pick_lookups.furniture = [](const plan::Plan& plan, const plan::FurnitureRef& ref) {
    for (const plan::PlanGroup& group : plan.groups) {
      for (const plan::PlanRoom& room : group.rooms) {
        for (const plan::PlanFurniture& piece : room.furniture) {
          if (piece.ref == ref) return true;
        }
      }
    }
    return false;
  };
  // The pick is the screen's own type, so it is converted to what find_leftover_wall takes before
  // the search.
  parts.pick_lookups.leftover_wall = [](const plan::Plan& plan,
                                        const screen::LeftoverWallPick& pick) {
    return plan::walls::find_leftover_wall(plan, screen::leftover_wall_of_pick(pick)).has_value();
  };
  parts.sheet_turn = [](screen::JobScreen& js, ui::FrameContext& ctx) {
    screen::follow_sheet_turns(js, ctx);
  };
  parts.commit_room_rename = [](screen::JobScreen& js, ui::FrameContext&) {
    JobHost host;
    host.commit_room_rename(js);
  };
  // The flag arrives as a byte and is turned into a bool: 0 gives false, and 1 or 255 alike give
  // true.
  parts.set_step_mark = [](screen::JobScreen& js, std::uint8_t kind, std::uint8_t flag) {
    JobHost host;
    host.set_step_mark(js, kind, flag != 0);
  };
  // The caller owns the object returned. Measuring, drawing and running must go through that one
  // object, because the pick is kept inside it.
  parts.title_menus = [](screen::JobScreen& js, ui::FrameContext& ctx,
                         const screen::PanelArgs& args) -> std::unique_ptr<screen::TitleMenus> {
    return std::make_unique<JobTitleMenus>(js, ctx, args);
  };
  // Only TypingHold::Held gives true; every other result, Gated among them, gives false.
  parts.typed_wall_edit = [](screen::JobScreen& js, ui::FrameContext& ctx) {
    JobHost host;
    // Gated means a question or window is up: the keys' own question gate
    // then holds every shortcut but "?" and Escape.
    return commands::plan_typing(js, ctx, host) == commands::TypingHold::Held;
  };
  parts.update_carpet_layout = [](screen::JobScreen& js, ui::FrameContext& ctx) {
    screen::update_carpet_layout(js, ctx);
  };
  // In this slot and the two after it, keys_taken is passed on and not tested. The handler runs
  // even when the keys are taken, and decides for itself what may still act.
  parts.seams_keys = [](screen::JobScreen& js, ui::FrameContext& ctx, bool keys_taken) {
    JobHost host;
    canvas::seams_keys(js, ctx, keys_taken, host);
  };
  parts.shortcut_keys = [](screen::JobScreen& js, ui::FrameContext& ctx, bool keys_taken) {
    JobHost host;
    canvas::shortcut_keys(js, ctx, keys_taken, host);
  };
  parts.escape = [](screen::JobScreen& js, ui::FrameContext& ctx, bool keys_taken) {
    JobHost host;
    canvas::escape_key(js, ctx, keys_taken, host);
  };
  parts.ribbon = [](screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args) {
    JobHost host;
    ribbon_panel(js, ctx, args, host);
  };
  parts.status = [](screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args) {
    JobHost host;
    canvas::status_bar(js, ctx, args, host);
  };
  parts.ribbon_drop = [](screen::JobScreen& js, ui::FrameContext& ctx,
                         const screen::PanelArgs& args) {
    JobHost host;
    canvas::ribbon_drop(js, ctx, args, host);
  };
  parts.library_picker = [](screen::JobScreen& js, ui::FrameContext& ctx,
                            const screen::PanelArgs& args) {
    JobHost host;
    library::library_picker_window(js, ctx, args.look, args.theme, args.kind, host);
  };
  parts.settings = [](screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args) {
    settings::settings_window(js, ctx, args.look, args.theme, args.kind, args.rect);
  };
  parts.product_kind_dialog = [](screen::JobScreen& js, ui::FrameContext& ctx,
                                 const screen::PanelArgs& args) {
    library::product_kind_dialog(js, ctx, args.look, args.theme, args.kind);
  };
  // The function goes into the slot directly, since it needs no JobHost and its parameters already
  // fit.
  parts.kind_question_keys = library::take_kind_question_keys;
  parts.shortcuts_sheet = [](screen::JobScreen& js, ui::FrameContext& ctx,
                             const screen::PanelArgs& args) {
    settings::shortcuts_sheet_window(js, ctx, args.look, args.theme, args.kind);
  };
  parts.contents = [](screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args) {
    JobHost host;
    contents_panel(js, ctx, args, host);
  };
  // Both strips share one function; the PanelSide argument is all that tells the contents strip
  // from the properties strip.
  parts.contents_strip = [](screen::JobScreen& js, ui::FrameContext& ctx,
                            const screen::PanelArgs& args) {
    panel_show_buttons(js, ctx, args, commands::PanelSide::contents);
  };
  parts.properties_strip = [](screen::JobScreen& js, ui::FrameContext& ctx,
                              const screen::PanelArgs& args) {
    panel_show_buttons(js, ctx, args, commands::PanelSide::properties);
  };
  // The defaults from here down to open_review_items must be filled in before properties is moved
  // into the inspector slot; a body set after that move would never reach the panel.
  if (!properties.draw_by_wall_panel) {
    properties.draw_by_wall_panel = [](screen::JobScreen& js, ui::FrameContext& ctx,
                                       const screen::PanelArgs& args) {
      JobHost host;
      commands::draw_by_wall_panel(js, ctx, args, host);
    };
  }
  if (!properties.picked_item_details) {
    properties.picked_item_details = [](screen::JobScreen& js, ui::FrameContext& ctx,
                                        const screen::PanelArgs& args) {
      JobHost host;
      props::picked_details_body(js, ctx, args, host);
    };
  }
  if (!properties.job_panel) {
    properties.job_panel = [](screen::JobScreen& js, ui::FrameContext& ctx,
                              const screen::PanelArgs& args, bool picked, bool plan_record) {
      JobHost host;
      jobpanel::job_panel(js, ctx, args, host, picked, plan_record);
    };
  }
  // This default and the summary's below need no JobHost, and get the colours of the current theme
  // kind in place of the whole args.
  if (!properties.customer_section) {
    properties.customer_section = [](screen::JobScreen& js, ui::FrameContext& ctx,
                                     const screen::PanelArgs& args) {
      jobpanel::customer_section(js, ctx, args.look, args.theme.colors(args.kind));
    };
  }
  if (!properties.job_summary_body) {
    properties.job_summary_body = [](screen::JobScreen& js, ui::FrameContext& ctx,
                                     const screen::PanelArgs& args) {
      jobpanel::needs_a_look_list(js, ctx, args.look, args.theme.colors(args.kind));
    };
  }
  // The folded summary's line: the whole job's last layout with what it
  // was made for, and the items still to look at.
  if (!properties.latest_layout) {
    // The result is handed out by address, not copied: the pointer leads into js.last_layout_run
    // and is good only while that run stays in place. It needs no null test here, because a stamp
    // exists only when the run does.
    properties.latest_layout = [](const screen::JobScreen& js) -> std::optional<LatestLayout> {
      const std::optional<screen::LayoutStamp> made = applied_layout_stamp(js);
      if (!made) return std::nullopt;
      return LatestLayout{&js.last_layout_run->result, *made};
    };
  }
  if (!properties.open_review_items) {
    properties.open_review_items = [](const screen::JobScreen& js) -> std::size_t {
      JobHost host;
      // The count is asked of the host on every call, so no number is kept here that could go out
      // of date. The cast only fits it to the slot's return type.
      return static_cast<std::size_t>(host.job_progress_now(js).open_items);
    };
  }
  // The lambda owns the filled set for as long as the slot lives. It isn't mutable, so the set is
  // const inside the call and the same bodies serve every frame.
  parts.inspector = [properties = std::move(properties)](screen::JobScreen& js,
                                                         ui::FrameContext& ctx,
                                                         const screen::PanelArgs& args) {
    JobHost host;
    inspector_panel(js, ctx, args, host, properties);
  };
  // The order of the two tests below matters: finish_work_order runs on every call, and
  // work_order_run is looked into only once that has returned true.
  parts.work_order = [](screen::JobScreen& js, ui::FrameContext& ctx) {
    JobHost host;
    // The worker wakes the window once the document is ready; until then
    // the frame has nothing to look at, unless a thread that couldn't
    // start waits for its next try.
    if (views::finish_work_order(js, print_seams(host, js), ctx.repaint_handle, ctx.now) &&
        !js.work_order_run->slot) {
      // Reached when the run has an empty slot, so there is no worker to wake the window. The
      // timed frame is what brings the next try round.
      ctx.request_repaint_after(views::work_order_retry_seconds);
    }
  };
  // The Quote and Work order views' centre under the toolbar's row.
  parts.step_centre = [](screen::JobScreen& js, ui::FrameContext& ctx,
                         const screen::PanelArgs& args) {
    // One host serves the whole call. Both bodies hold it by reference, so they must be used
    // before this lambda returns and never stored.
    JobHost host;
    SideBodies bodies;
    bodies.quote_side = [&host](screen::JobScreen& s, ui::FrameContext& c,
                                const screen::PanelArgs& a) {
      views::quote_side_panel(s, c, a, host);
    };
    // The seams come from print_seams, as in the work_order slot, so the view and the finishing
    // step draw on the same source.
    bodies.work_order = [&host](screen::JobScreen& s, ui::FrameContext& c,
                                const screen::PanelArgs& a) {
      views::work_order_view(s, c, a, host, print_seams(host, s));
    };
    step_view_area(js, ctx, args, host, bodies);
  };
  parts.set_north = [](screen::JobScreen& js, ui::FrameContext& ctx,
                       const screen::PanelArgs& args) {
    screen::set_north_window(js, ctx, args.look, args.theme, args.kind);
  };
  // view_area shares out args.rect and calls back with a rectangle for the plan, the band and the
  // toolbar's row. These callbacks borrow js, ctx and args by reference, so they are good only
  // during this call.
  parts.plan_centre = [](screen::JobScreen& js, ui::FrameContext& ctx,
                         const screen::PanelArgs& args) {
    // The measure sheet at the left, the roll strip along the foot, the plan
    // over the rest. Draw by wall
    // adds the room it closes through the host.
    views::view_area(
        js, ctx, args.look, args.theme, args.kind, args.rect,
        [&](const ui::Rect& rect) {
          // The editors hold a plain pointer to this local host, so the two are made together for
          // each plan_area call and the pointer is good only until the lambda returns.
          JobHost host;
          canvas::CanvasEditors editors;
          editors.host = &host;
          canvas::plan_area(js, ctx, args.look, rect, editors);
        },
        [&](const ui::Rect& band) { cuts_dock(js, ctx, args, band); },
        views::ViewToolbar{[&] {
                             // The tab row is measured from the job's progress at the moment of
                             // the call, so its width can follow a change in that progress without
                             // anything being reset here.
                             JobHost host;
                             return commands::toolbar_tab_row_width(args.look, args.theme,
                                                                    host.job_progress_now(js));
                           },
                           [&](const ui::Rect& row) {
                             // The next-step button goes into the row that view_area hands back.
                             // It needs a host of its own, as the one used for measuring is gone
                             // by then.
                             JobHost host;
                             commands::toolbar_next_step(js, ctx, args.look, args.theme,
                                                         args.theme.colors(args.kind), row, host);
                           }});
  };
  // The table can outlive this function: no slot refers to its locals, and the properties set was
  // moved into the slot that uses it.
  return parts;
}

}  // namespace plyfold::app
