#pragma once
// A job screen for the job panel's tests: the editing fixture's job (three
// measured rooms and a flight, two drawn rooms, the note "Gate code 4411")
// named by the customer's last name on 2026-10-02, and a host whose panel
// commit runs the job panel's own commits and writes down what it was
// asked for; the product cards and the picker they open are the product
// library's own, as the program's host has them.
#include <string>
#include <utility>
#include <vector>

#include "app/commands/command_host.hpp"
#include "app/jobpanel/customer_section.hpp"
#include "app/jobpanel/notes_commit.hpp"
#include "app/library/product_cards.hpp"
#include "app/library/product_editor.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::jobpanel::test {

inline screen::JobScreen baker_screen() {
  job::Job job = plan::editor_fixtures::open_job();
  job.case_text = "2026-10-02_baker";
  job.named_by_last_name = true;
  job::Customer baker;
  baker.last_name = "Baker";
  job.customer = baker;
  screen::JobScreen js;
  js.theme = ui::test::built_in_theme();
  js.editor = plan::editor_fixtures::open_editor(std::move(job));
  js.file_path = "no-such-folder-for-panel-tests/baker.json";
  js.customer_folder_jobs = std::vector<store::FolderJob>{};
  return js;
}

class PanelHost : public commands::CommandHost {
 public:
  std::vector<std::string> calls;
  void commit_panel_edits(screen::JobScreen& js) override {
    calls.push_back("commit_panel_edits");
    commit_customer_edit(js);
    commit_typed_notes(js);
  }
  void picked_properties(screen::JobScreen&, ui::FrameContext&, const screen::PanelArgs&) override {
    calls.push_back("picked_properties");
  }
  void room_carpet_panel(screen::JobScreen&, ui::FrameContext&, const screen::PanelArgs&) override {
    calls.push_back("room_carpet_panel");
  }
  void commit_product_typing(screen::JobScreen&) override {
    calls.push_back("commit_product_typing");
  }
  void job_product_card(ui::FrameContext& ctx, const screen::PanelArgs& args,
                        const screen::ProductCardValues& values,
                        screen::ProductCardSlots& slots) override {
    library::job_product_card_with_swatch(ctx, args.look, args.theme, args.theme.colors(args.kind),
                                          values, slots);
  }
  void open_product_window(screen::JobScreen& js, std::size_t index) override {
    calls.push_back("open_product_window " + std::to_string(index));
    library::open_product_window(js, index);
  }
};

// The open job (three measured rooms, a flight and two drawn rooms) with
// the given notes.
inline job::Job job_with_notes(std::vector<std::string> notes) {
  job::Job job = plan::editor_fixtures::open_job();
  job.notes = std::move(notes);
  return job;
}

}  // namespace plyfold::app::jobpanel::test
