#pragma once
// Text from a file, or typed by someone, put into a sentence the user is
// shown. What a file holds may be megabytes long or hold control
// characters that a label, a log line or a terminal would act on, so a
// sentence shows it cut short and with those characters spelled out.
// Ordinary names and words (short, printable) come out unchanged.
//
// Pure functions; any thread.
#include <cstddef>
#include <string>
#include <string_view>

namespace plyfold::base {

// A quoted text longer than this many characters (as shown) is cut after
// them and ends in "…".
inline constexpr std::size_t quoted_characters_max = 60;

// How one character is shown: its spelled-out form, or the empty text for
// the character itself.
using CharacterForm = std::string (*)(char32_t c);

// Whether a character is one that a label, a log line or a terminal acts
// on instead of showing: the C0 controls, U+007F and the C1 controls
// U+0080 to U+009F (U+009B starts a terminal's escape), the line and
// paragraph separators U+2028 and U+2029, and the direction marks U+202A
// to U+202E and U+2066 to U+2069, which turn the text after them around.
bool is_spelled_out(char32_t c);

// \n, \t and \uXXXX (four lower-case hex digits) for every character
// is_spelled_out names; every other character is itself.
std::string control_character_form(char32_t c);

// The text as a sentence quotes it: each character in its form, bytes that
// aren't UTF-8 as U+FFFD, cut after quoted_characters_max characters with
// "…". Quoting a quoted text again changes nothing. Only as much of the
// text is read as is shown.
std::string sentence_quote(std::string_view text, CharacterForm form = control_character_form);

// A path, or other outside text whose length is bounded already, as a
// sentence shows it: each character in control_character_form, bytes that
// aren't UTF-8 as U+FFFD, never cut.
std::string sentence_path(std::string_view text);

// A key or name standing bare in a sentence: quoted as above, and the
// empty name shown as "" so that the sentence doesn't read as if a word
// were missing.
std::string sentence_name(std::string_view name);

// A reason put inside another sentence ("Couldn't …: <reason>.") loses
// every full stop at its end, so the sentence never ends in "..". Its case
// is kept.
std::string_view without_final_stops(std::string_view reason);

}  // namespace plyfold::base
