// A program that returns from main while its job screen's layout worker
// still sleeps inside the layout: it must end with 0, the worker holding
// only its own copies, the channel's sending end and a repaint handle.

#include <chrono>
#include <thread>

#include "app/screen/actions/carpet_layout.hpp"
#include "app/ui/core/frame_context.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

int main() {
  using namespace plyfold::app;
  screen::JobScreen js;
  js.editor = plyfold::plan::editor_fixtures::open_editor();
  js.repaint_handle = ui::RepaintHandle([] {});
  js.layout_hooks.lay_out = [](const screen::LayoutInputs&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return plyfold::layout::JobCarpetLayout{};
  };
  screen::update_carpet_layout(js);
  return js.pending_layout ? 0 : 1;
}
