/*
 * Holds one table of names and scancodes, indexed by the number of a Key, and answers lookups from
 * it. key_name and scancode_of read a row directly, without a search, so the rows must stand in
 * the enum's order. map_imgui_keys goes through scancode_of to fill ImGui's key map, which keeps
 * both on the same numbers. digit_of_scancode goes the other way, from a scancode to a digit, by
 * arithmetic instead of the table.
 */
#include "app/ui/core/keys.hpp"

#include <array>

namespace plyfold::app::ui {
inline namespace core {
namespace {

// One row of the table. A scancode of 0 marks a key with none of its own, such as Key::colon, and
// several rows share it. Names repeat too ("Plus" stands for both Key::plus and Key::keypad_plus),
// so neither field leads back to a single Key.
struct KeyFacts {
  std::string_view name;
  std::uint16_t scancode;
};

// In the order of Key.
constexpr std::array<KeyFacts, 119> facts = {{
    {"", 0},
    {"Down", 81},
    {"Left", 80},
    {"Right", 79},
    {"Up", 82},
    {"Escape", 41},
    {"Tab", 43},
    {"Backspace", 42},
    {"Enter", 40},
    {"Space", 44},
    {"Insert", 73},
    {"Delete", 76},
    {"Home", 74},
    {"End", 77},
    {"PageUp", 75},
    {"PageDown", 78},
    {"Copy", 124},
    {"Cut", 123},
    {"Paste", 125},
    {"Colon", 0},
    {",", 54},
    {"Backslash", 49},
    {"Slash", 56},
    {"Pipe", 0},
    {"Questionmark", 0},
    {"Exclamationmark", 0},
    {"[", 47},
    {"CloseBracket", 48},
    {"OpenCurlyBracket", 0},
    {"CloseCurlyBracket", 0},
    {"Backtick", 53},
    {"-", 45},
    {"Period", 55},
    {"Plus", 0},
    {"=", 46},
    {"Semicolon", 51},
    {"Quote", 52},
    {"Plus", 87},
    {"0", 39},
    {"1", 30},
    {"2", 31},
    {"3", 32},
    {"4", 33},
    {"5", 34},
    {"6", 35},
    {"7", 36},
    {"8", 37},
    {"9", 38},
    {"A", 4},
    {"B", 5},
    {"C", 6},
    {"D", 7},
    {"E", 8},
    {"F", 9},
    {"G", 10},
    {"H", 11},
    {"I", 12},
    {"J", 13},
    {"K", 14},
    {"L", 15},
    {"M", 16},
    {"N", 17},
    {"O", 18},
    {"P", 19},
    {"Q", 20},
    {"R", 21},
    {"S", 22},
    {"T", 23},
    {"U", 24},
    {"V", 25},
    {"W", 26},
    {"X", 27},
    {"Y", 28},
    {"Z", 29},
    {"F1", 58},
    {"F2", 59},
    {"F3", 60},
    {"F4", 61},
    {"F5", 62},
    {"F6", 63},
    {"F7", 64},
    {"F8", 65},
    {"F9", 66},
    {"F10", 67},
    {"F11", 68},
    {"F12", 69},
    {"F13", 104},
    {"F14", 105},
    {"F15", 106},
    {"F16", 107},
    {"F17", 108},
    {"F18", 109},
    {"F19", 110},
    {"F20", 111},
    {"F21", 112},
    {"F22", 113},
    {"F23", 114},
    {"F24", 115},
    {"F25", 0},
    {"F26", 0},
    {"F27", 0},
    {"F28", 0},
    {"F29", 0},
    {"F30", 0},
    {"F31", 0},
    {"F32", 0},
    {"F33", 0},
    {"F34", 0},
    {"F35", 0},
    {"BrowserBack", 270},
    {"ShiftLeft", 225},
    {"ShiftRight", 229},
    {"ControlLeft", 224},
    {"ControlRight", 228},
    {"AltLeft", 226},
    {"AltRight", 230},
    {"SuperLeft", 227},
    {"SuperRight", 231},
    {"IntlBackslash", 100},
}};

// Holds as long as Key::intl_backslash is the last enumerator. It checks the number of rows and
// not their order: two swapped rows would still compile and give each key the other's name and
// scancode.
static_assert(facts.size() == static_cast<std::size_t>(Key::intl_backslash) + 1);

}  // namespace

// The index isn't checked, so the key must be one of the enumerators; Key::none reads the first
// row.
std::string_view key_name(Key key) { return facts[static_cast<std::size_t>(key)].name; }

std::uint16_t scancode_of(Key key) { return facts[static_cast<std::size_t>(key)].scancode; }

std::optional<int> digit_of_scancode(std::uint16_t scancode) {
  if (scancode == 39) return 0;
  // The row runs 1 to 9 and then 0, so 30 gives 30 - 29 = 1 and 38 gives 9, while 39 is taken
  // above.
  if (scancode >= 30 && scancode <= 38) return scancode - 29;
  return std::nullopt;
}

void map_imgui_keys(ImGuiIO& io) {
  io.KeyMap[ImGuiKey_Tab] = scancode_of(Key::tab);
  io.KeyMap[ImGuiKey_LeftArrow] = scancode_of(Key::left);
  io.KeyMap[ImGuiKey_RightArrow] = scancode_of(Key::right);
  io.KeyMap[ImGuiKey_UpArrow] = scancode_of(Key::up);
  io.KeyMap[ImGuiKey_DownArrow] = scancode_of(Key::down);
  io.KeyMap[ImGuiKey_PageUp] = scancode_of(Key::page_up);
  io.KeyMap[ImGuiKey_PageDown] = scancode_of(Key::page_down);
  io.KeyMap[ImGuiKey_Home] = scancode_of(Key::home);
  io.KeyMap[ImGuiKey_End] = scancode_of(Key::end);
  io.KeyMap[ImGuiKey_Insert] = scancode_of(Key::insert);
  io.KeyMap[ImGuiKey_Delete] = scancode_of(Key::delete_);
  io.KeyMap[ImGuiKey_Backspace] = scancode_of(Key::backspace);
  io.KeyMap[ImGuiKey_Space] = scancode_of(Key::space);
  io.KeyMap[ImGuiKey_Enter] = scancode_of(Key::enter);
  io.KeyMap[ImGuiKey_Escape] = scancode_of(Key::escape);
  // Written as a number because Key has no enumerator for the keypad's Enter.
  io.KeyMap[ImGuiKey_KeyPadEnter] = 88;
  io.KeyMap[ImGuiKey_A] = scancode_of(Key::a);
  io.KeyMap[ImGuiKey_C] = scancode_of(Key::c);
  io.KeyMap[ImGuiKey_V] = scancode_of(Key::v);
  io.KeyMap[ImGuiKey_X] = scancode_of(Key::x);
  io.KeyMap[ImGuiKey_Y] = scancode_of(Key::y);
  io.KeyMap[ImGuiKey_Z] = scancode_of(Key::z);
}

}  // namespace core
}  // namespace plyfold::app::ui
