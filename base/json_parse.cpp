/*
 * Builds a value tree from JSON text by recursive descent. value() looks at the first non-blank
 * byte and either hands the token to the cursor or opens a container, whose loop calls value()
 * again for its contents. Cursor and depth budget are held by reference, so nested calls and the
 * caller of read_json_value see the same position and remaining depth. The first failure is
 * returned through every open level, and no partial tree comes out.
 */
#include "base/json_parse.hpp"

#include <string>
#include <unordered_map>
#include <utility>

namespace plyfold::base {

namespace {

// Finds a key already in an object under construction. Small objects are
// scanned; from a few members on a hash index keeps the whole reading
// linear however many members one object has.
class KeyIndex {
 public:
  // An empty index means the object is still small, so the members themselves are searched. The
  // position returned stays valid because members are only appended, never removed or reordered.
  std::optional<std::size_t> find(const JsonObject& members, const std::string& key) const {
    if (index_.empty()) {
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].key == key) return i;
      }
      return std::nullopt;
    }
    const auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    return it->second;
  }

  // Must be called after each append, with the new member last. The 16th member triggers indexing
  // of all members so far; later calls add just the newest one.
  void added(const JsonObject& members) {
    constexpr std::size_t scan_limit = 16;
    if (members.size() < scan_limit) return;
    if (index_.empty()) {
      for (std::size_t i = 0; i < members.size(); ++i) index_.emplace(members[i].key, i);
    } else {
      index_.emplace(members.back().key, members.size() - 1);
    }
  }

 private:
  std::unordered_map<std::string, std::size_t> index_;
};

class Parser {
 public:
  Parser(JsonCursor& cursor, unsigned& depth_left, JsonRepeats repeats)
      : c_(cursor), depth_left_(depth_left), repeats_(repeats) {}

  std::expected<JsonValue, JsonError> value() {
    const std::optional<char> next = c_.skip_blanks();
    if (!next) return std::unexpected(c_.fail_next("EOF while parsing a value"));
    switch (*next) {
      case 'n':
        if (auto r = c_.read_word("null"); !r) return std::unexpected(std::move(r.error()));
        return JsonValue(nullptr);
      case 't':
        if (auto r = c_.read_word("true"); !r) return std::unexpected(std::move(r.error()));
        return JsonValue(true);
      case 'f':
        if (auto r = c_.read_word("false"); !r) return std::unexpected(std::move(r.error()));
        return JsonValue(false);
      case '"': {
        auto s = c_.read_string();
        if (!s) return std::unexpected(std::move(s.error()));
        return JsonValue(std::move(*s));
      }
      case '[':
      case '{': {
        // The bracket that would use up the budget is not read.
        if (depth_left_ <= 1) return std::unexpected(c_.fail_next("recursion limit exceeded"));
        // The budget is given back after success and failure alike, so it counts open containers
        // and not containers read: siblings at one level don't add up. Starting from 128, the
        // 127th nested bracket finds 2 left and is read, the 128th finds 1 and is refused.
        --depth_left_;
        c_.bump();
        auto r = *next == '[' ? array() : object();
        ++depth_left_;
        return r;
      }
      default:
        // The sign or digit is left unread, since read_number needs to start on it.
        if (*next == '-' || (*next >= '0' && *next <= '9')) return c_.read_number();
        return std::unexpected(c_.fail_next("expected value"));
    }
  }

 private:
  std::expected<JsonValue, JsonError> array() {
    JsonArray items;
    for (bool first = true;; first = false) {
      const std::optional<char> next = c_.skip_blanks();
      if (!next) return std::unexpected(c_.fail_next("EOF while parsing a list"));
      if (*next == ']') break;
      if (!first) {
        if (*next != ',') return std::unexpected(c_.fail_next("expected `,` or `]`"));
        c_.bump();
        // After a comma the loop goes straight on to an item, so a closing bracket has to be
        // caught here; otherwise value() would report "expected value" instead of the trailing
        // comma.
        const std::optional<char> after = c_.skip_blanks();
        if (!after) return std::unexpected(c_.fail_next("EOF while parsing a value"));
        if (*after == ']') return std::unexpected(c_.fail_next("trailing comma"));
      }
      auto item = value();
      if (!item) return item;
      items.push_back(std::move(*item));
    }
    c_.bump();  // ]
    return JsonValue(std::move(items));
  }

  std::expected<JsonValue, JsonError> object() {
    JsonObject members;
    KeyIndex index;
    for (bool first = true;; first = false) {
      const std::optional<char> next = c_.skip_blanks();
      if (!next) return std::unexpected(c_.fail_next("EOF while parsing an object"));
      if (*next == '}') break;
      if (first) {
        if (*next != '"') return std::unexpected(c_.fail_next("key must be a string"));
      } else {
        if (*next != ',') return std::unexpected(c_.fail_next("expected `,` or `}`"));
        c_.bump();
        const std::optional<char> after = c_.skip_blanks();
        if (!after) return std::unexpected(c_.fail_next("EOF while parsing a value"));
        if (*after == '}') return std::unexpected(c_.fail_next("trailing comma"));
        if (*after != '"') return std::unexpected(c_.fail_next("key must be a string"));
      }
      auto key = c_.read_string();
      if (!key) return std::unexpected(std::move(key.error()));
      // Looked up before the value is read, and still correct afterwards: a nested object has its
      // own members and index.
      const std::optional<std::size_t> earlier = index.find(members, *key);
      if (earlier && repeats_ == JsonRepeats::refuse) {
        // Moves to the first non-blank byte after the key, which is the place the failure reports.
        // The message copies the key before the key itself is moved into the error.
        c_.skip_blanks();
        JsonError e = c_.fail_here("written twice: " + *key);
        e.repeated_key = true;
        e.key = std::move(*key);
        return std::unexpected(std::move(e));
      }
      const std::optional<char> colon = c_.skip_blanks();
      if (!colon) return std::unexpected(c_.fail_next("EOF while parsing an object"));
      if (*colon != ':') return std::unexpected(c_.fail_next("expected `:`"));
      c_.bump();
      auto item = value();
      if (!item) return item;
      // The earlier member keeps its position and key, so the index needs no update:
      // {"a":1,"b":2,"a":3} ends as a = 3, b = 2.
      if (earlier) {
        members[*earlier].value = std::move(*item);
      } else {
        members.push_back(JsonMember{std::move(*key), std::move(*item)});
        // The index reads the key from the stored member, because the local key has been moved
        // from.
        index.added(members);
      }
    }
    c_.bump();  // }
    return JsonValue(std::move(members));
  }

  JsonCursor& c_;
  unsigned& depth_left_;
  JsonRepeats repeats_;
};

}  // namespace

std::expected<JsonValue, JsonError> read_json_value(JsonCursor& cursor, unsigned& depth_left,
                                                    JsonRepeats repeats) {
  return Parser(cursor, depth_left, repeats).value();
}

std::expected<JsonValue, JsonError> parse_json(std::string_view text, JsonRepeats repeats) {
  JsonCursor cursor(text);
  unsigned depth_left = json_depth_budget;
  auto v = read_json_value(cursor, depth_left, repeats);
  if (!v) return v;
  // Tests whether a byte is present, not its value, so a trailing NUL byte is refused too.
  if (cursor.skip_blanks()) return std::unexpected(cursor.fail_next("trailing characters"));
  return v;
}

}  // namespace plyfold::base
