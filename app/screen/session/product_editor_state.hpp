#pragma once
// The product editor's state on the open job's screen: what the user has
// typed into the product's fields (kept apart from the stored product until
// it is committed), the marks on refused fields, the last commit's
// sentences, and the three signals the typed fields report each frame.
// Also the library picker's and the kind question's requests the editor
// leaves for the job screen.
//
// Plain data: the editor (app/library) reads and writes it. Interface
// thread only; never saved.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "job/product.hpp"

namespace plyfold::app::screen {
inline namespace session {

// What the typed fields of a product form report, ORed over every field
// drawn this frame; the editor clears them as its frame begins.
struct FormSignals {
  bool focused = false;     // a field has the keyboard focus
  bool lost_focus = false;  // a field lost the focus this frame
  bool changed = false;     // a field's text changed this frame
  friend bool operator==(const FormSignals&, const FormSignals&) = default;
};

struct ProductEditor {
  std::size_t shown_index = 0;
  // The stored product as it was when the typed texts were loaded.
  std::optional<job::Product> loaded_product;

  std::optional<std::string> name_text;
  std::optional<std::string> maker_text;
  std::optional<std::string> style_number_text;
  std::optional<std::string> color_name_text;
  std::optional<std::string> roll_text;  // the Other roll width
  std::optional<std::string> width_repeat_text;
  std::optional<std::string> length_repeat_text;
  std::optional<std::string> box_sf_text;
  std::optional<std::string> waste_text;
  std::optional<std::string> plank_width_text;
  std::optional<std::string> plank_length_text;
  std::optional<std::string> pieces_text;

  bool edits_pending = false;  // a field was worked in since the last commit
  bool texts_changed = false;  // a typed text changed since the texts were loaded
  bool other_roll_width = false;
  std::optional<std::string> field_message;  // the last commit's refusals
  bool message_is_roll_width = false;
  std::optional<std::string> refused_name;

  // The typed fields the editor marks, by field kind (0 roll width to 8
  // name): a refused value shows its field outlined.
  std::array<bool, 9> flagged{};
  FormSignals signals;
  bool focus_name = false;  // put the keyboard in Name the next time it draws
};

// The roll width changed in Settings: the editor's words about the typed
// roll width no longer hold.
inline void forget_roll_width_message(ProductEditor& editor) {
  if (editor.message_is_roll_width) editor.field_message.reset();
  editor.message_is_roll_width = false;
}

// A change of kind asked for a product that rooms use: left for the kind
// question, which asks first.
struct ProductKindRequest {
  std::size_t index = 0;
  std::uint64_t frame = 0;  // the frame it was asked in
  bool to_hard_surface = false;
  friend bool operator==(const ProductKindRequest&, const ProductKindRequest&) = default;
};

// The library picker's tab: carpet, hard surface, or closed.
enum class LibraryPicker : std::uint8_t { carpet = 0, hard_surface = 1, closed = 2 };

}  // namespace session
}  // namespace plyfold::app::screen
