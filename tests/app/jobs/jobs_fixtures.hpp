#pragma once
// The jobs the list tests draw: a handed-off job, one whose numbers don't
// add up, one written by format 99 and one with unsaved work waiting, and a
// harness that draws a jobs list W wide inside a child area of its own.
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/jobs/jobs_list_panel.hpp"
#include "app/store/work/job_entry.hpp"
#include "app/store/work/job_progress.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::jobs::test {

inline store::JobListEntry job_entry(const std::string& file, const std::string& name,
                                     store::JobProgress progress) {
  store::JobListEntry e;
  e.path = std::filesystem::path("/jobs") / file;
  e.name = name;
  e.title = name;
  e.progress = std::move(progress);
  e.status = store::job_status_line(e.progress);
  e.stage = store::job_current_step(e.progress);
  return e;
}

inline store::JobListEntry handed_off_job() {
  store::JobProgress p;
  p.drawn = true;
  p.handed_off = "2026-11-20";
  store::JobListEntry e = job_entry("smith.json", "Smith kitchen", p);
  e.last_name = "Smith";
  e.date = "2026-11-13";
  e.carpet_area = "42.50 SY";
  return e;
}

inline store::JobListEntry numbers_off_job() {
  store::JobProgress p;
  p.drawn = true;
  p.numbers_off = 1;
  store::JobListEntry e = job_entry("jones.json", "Jones hall", p);
  e.last_name = "Jones";
  e.no_product_item = true;
  return e;
}

inline store::JobListEntry newer_format_job() {
  store::JobProgress p;
  p.wont_open = true;
  p.newer_format = 99;
  store::JobListEntry e = job_entry("lee.json", "Lee basement", p);
  e.last_name = "Lee";
  return e;
}

inline store::JobListEntry unsaved_work_job() {
  store::JobProgress p;
  p.drawn = true;
  store::JobListEntry e = job_entry("brown.json", "Brown stairs", p);
  e.last_name = "Brown";
  e.date = "2026-10-02";
  return e;
}

inline const std::string unsaved_note =
    "Unsaved work from 9:05 AM today is waiting. Open the job to restore or discard it.";

// The App's fields the panel reads and writes, and a frame that draws it.
class JobsListTest : public ::testing::Test {
 protected:
  std::vector<store::JobListEntry> jobs{handed_off_job(), numbers_off_job(), newer_format_job(),
                                        unsaved_work_job()};
  std::string search;
  bool unreachable = false;
  std::optional<std::string> problem;
  std::optional<std::string> message;
  std::optional<std::filesystem::path> selected;
  std::vector<store::UnsavedWorkNote> notes{{"/jobs/brown.json", unsaved_note}};
  bool new_job_asked = false;
  bool folder_pick_asked = false;
  bool files_hovering = false;
  bool pick_moved_by_keys = false;
  std::optional<std::filesystem::path> open;
  float width = 1200;
  ImVec2 origin;  // the list's top left corner, on the last frame
  float top = 0;  // the list area's top edge
  ui::test::UiHarness ui;

  ListLook look() const { return {ui.look, ui.theme(), ui.colors()}; }

  auto body() {
    return [this](ui::FrameContext& ctx) {
      ImGui::BeginChild("list", {width, 880}, false);
      origin = ImGui::GetCursorScreenPos();
      top = ImGui::GetWindowPos().y;
      JobsListState state{jobs,     search, unreachable,   problem,           message,
                          selected, notes,  new_job_asked, folder_pick_asked, files_hovering};
      jobs_list_panel(ctx, look(), state, pick_moved_by_keys, open);
      ImGui::EndChild();
    };
  }
  void draw() { ui.frame(body()); }

  const ui::AccessNode* node(ui::AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  int count(ui::AccessRole role, std::string_view label) const {
    int n = 0;
    for (const ui::AccessNode& a : ui.ctx.log) n += a.role == role && a.label == label;
    return n;
  }
  // The rows drawn, by the names they show, top to bottom.
  std::vector<std::string> rows() const {
    std::vector<std::string> names;
    for (const ui::AccessNode& a : ui.ctx.log) {
      if (a.role != ui::AccessRole::button) continue;
      for (const store::JobListEntry& e : jobs) {
        if (e.name == a.label) names.push_back(a.label);
      }
    }
    return names;
  }
  const ui::AccessNode& row(std::string_view name) const {
    const ui::AccessNode* n = node(ui::AccessRole::button, name);
    EXPECT_NE(n, nullptr) << name;
    static const ui::AccessNode none;
    return n ? *n : none;
  }
};

}  // namespace plyfold::app::jobs::test
