#pragma once
// Items laid out left to right on one line that wraps: before each item
// the caller says how wide it will be, and it goes on the same line when it
// fits beside the one before (the item spacing between), else at the start
// of the next line, under the first item. Put it inside an ImGui group when
// the line starts right of the window's own left edge, so a new line
// starts there too.
//
// Interface thread only, inside a window.
namespace plyfold::app::ui {
inline namespace core {

class WrapLine {
 public:
  // Starts at the cursor; the line ends at the right of the space left.
  WrapLine();
  void next(float width);

 private:
  float left_ = 0;
  float right_ = 0;
  float x_ = 0;
  bool first_ = true;
};

}  // namespace core
}  // namespace plyfold::app::ui
