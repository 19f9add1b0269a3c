#pragma once
// Turning what was typed into the product editor into the stored job
// product: every typed field is read; what reads is stored, what does not
// keeps the stored value and gives one sentence ("Roll width \"2'\" won't
// do: Rolls are at least 2'3 wide."); the whole change is one undo step
// "product" with a short message on the message strip. A name another job
// product has is not taken and is kept as the refused name.
//
// Typed texts over a product that changed underneath them (an undo, a
// change from elsewhere) are dropped without a word, and loaded again from
// the product on the editor's next frame.
//
// Interface thread only, like the editor.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "app/screen/session/product_editor_state.hpp"
#include "job/product.hpp"

namespace plyfold::app::library {

// The editor's typed texts loaded from the product as it is stored;
// pieces as digits.
void load_product_texts(screen::ProductEditor& editor, const job::Product& product);

// The refusal sentence: the prefix, the trimmed text in double quotes,
// " won't do: " and the reason.
std::string refusal_sentence(std::string_view prefix, std::string_view typed,
                             std::string_view reason);

// A typed repeat ("Width" or "Length") to store: none for an empty text,
// the stored value (and one sentence more) when refused.
std::optional<std::string> commit_repeat_text(std::string_view typed, std::string_view label,
                                              const std::optional<std::string>& stored,
                                              std::vector<std::string>& refusals);
// The same for a plank side ("width" or "length").
std::optional<std::string> commit_plank_side_text(std::string_view typed, std::string_view label,
                                                  const std::optional<std::string>& stored,
                                                  std::vector<std::string>& refusals);

// Does nothing unless edits are pending; see above.
void commit_product_edits(screen::JobScreen& js);

// Forgets the typed texts and the last commit's words, so that the next
// frame loads the product shown.
void reset_product_texts(screen::ProductEditor& editor);

}  // namespace plyfold::app::library
