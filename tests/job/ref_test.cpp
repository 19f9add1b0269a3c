/*
 * Checks Ref, a value that is either a name, a list of further Refs, or a through-reference that
 * stands on another Ref with a direction and an optional wall text. Because the type is recursive,
 * the tests of equality, copying, assignment and moving share one nested sample, built afresh by
 * nested() on every call, so a changed copy can be compared with an untouched value. The last
 * tests pin the words of the directions and the order of the through-reference's fields.
 */
#include "job/ref.hpp"

#include <gtest/gtest.h>

namespace plyfold::job {
namespace {

// A through-reference standing on a list that holds another through-reference:
// three levels of nesting, each with its own texts.
Ref nested() {
  return ref_through(ref_list({ref_name("A"), ref_through(ref_name("B"), Toward::left, "4 1/2")}),
                     Toward::down);
}

// Each accessor returns null unless the Ref has that form, so a caller can test the pointer to
// tell the forms apart. The inner Ref is reached through a box, hence the second dereference in
// the comparison with C.
TEST(RefTest, FormsAreToldApart) {
  const Ref name = ref_name("A3");
  ASSERT_NE(name.as_name(), nullptr);
  EXPECT_EQ(*name.as_name(), "A3");
  EXPECT_EQ(name.as_list(), nullptr);
  EXPECT_EQ(name.as_through(), nullptr);

  const Ref list = ref_list({ref_name("A"), ref_name("B")});
  ASSERT_NE(list.as_list(), nullptr);
  EXPECT_EQ(list.as_list()->size(), 2u);

  const Ref through = ref_through(ref_name("C"), Toward::up, "4");
  ASSERT_NE(through.as_through(), nullptr);
  EXPECT_EQ(*through.as_through()->through, ref_name("C"));
  EXPECT_EQ(through.as_through()->toward, Toward::up);
  EXPECT_EQ(through.as_through()->wall, std::optional<std::string>("4"));
}

TEST(RefTest, DefaultIsTheEmptyName) {
  const Ref r;
  ASSERT_NE(r.as_name(), nullptr);
  EXPECT_EQ(*r.as_name(), "");
}

// An empty list stays a list: it neither collapses into the default empty name nor differs from
// another empty list.
TEST(RefTest, EmptyListIsKeptAndDiffersFromEmptyName) {
  const Ref empty = ref_list({});
  ASSERT_NE(empty.as_list(), nullptr);
  EXPECT_TRUE(empty.as_list()->empty());
  EXPECT_NE(empty, ref_name(""));
  EXPECT_EQ(empty, ref_list({}));
}

// Equality is strict about form and text. Names are compared with case and blanks, lists by order
// and length, a list of one is not its element, and an empty wall text differs from no wall.
TEST(RefTest, EqualityTable) {
  struct Case {
    const char* what;
    Ref a;
    Ref b;
    bool equal;
  };
  const Case cases[] = {
      {"same name", ref_name("A"), ref_name("A"), true},
      {"name case differs", ref_name("a"), ref_name("A"), false},
      {"name with a blank", ref_name("A "), ref_name("A"), false},
      {"list order matters", ref_list({ref_name("A"), ref_name("B")}),
       ref_list({ref_name("B"), ref_name("A")}), false},
      {"list length matters", ref_list({ref_name("A")}), ref_list({ref_name("A"), ref_name("A")}),
       false},
      {"one-element list is not the name", ref_list({ref_name("A")}), ref_name("A"), false},
      {"through without wall", ref_through(ref_name("A"), Toward::left),
       ref_through(ref_name("A"), Toward::left), true},
      {"wall absent vs present", ref_through(ref_name("A"), Toward::left),
       ref_through(ref_name("A"), Toward::left, "4"), false},
      {"wall empty vs absent", ref_through(ref_name("A"), Toward::left, ""),
       ref_through(ref_name("A"), Toward::left), false},
      {"toward differs", ref_through(ref_name("A"), Toward::left),
       ref_through(ref_name("A"), Toward::right), false},
      {"nested equal", nested(), nested(), true},
      {"nested deep difference", nested(),
       ref_through(ref_list({ref_name("A"), ref_through(ref_name("B"), Toward::left, "4 1/4")}),
                   Toward::down),
       false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.what;
    // The swapped comparison catches an equality that looks at only one side's form or wall.
    EXPECT_EQ(c.b == c.a, c.equal) << c.what;
  }
}

TEST(RefTest, CopyIsDeepAndIndependent) {
  const Ref original = nested();
  Ref copy = original;
  EXPECT_EQ(copy, original);

  // Change the innermost wall of the copy; the original keeps its own.
  Through& outer = *copy.as_through();
  // This refers into copy, two levels down, so the edits that follow reach only the copy if the
  // boxes were really cloned. A shared box would change original as well.
  std::vector<Ref>& list = *outer.through->as_list();
  list[1].as_through()->wall = "6";
  *list[1].as_through()->through->as_name() = "Z";
  EXPECT_NE(copy, original);
  EXPECT_EQ(original, nested());

  Ref assigned = ref_name("X");
  assigned = original;
  // Empties the list inside copy after assigned was taken from original, so assigned must still
  // hold all its levels.
  list.clear();
  EXPECT_EQ(assigned, nested());
}

TEST(RefTest, SelfAssignmentThroughANestedValueKeepsTheValue) {
  Ref r = nested();
  // Assign a box from a value that lives inside that same box.
  Through& t = *r.as_through();
  const Ref inner = (*t.through->as_list())[1];
  // The source lives inside the box being assigned. An assignment that released the old value
  // before copying the new one would read destroyed memory.
  t.through = *t.through;
  EXPECT_EQ(r, nested());
  (void)inner;
}

// Without a reserve the vector has to relocate its elements as it grows to 50, which carries
// nested values to new storage several times. The moved-from front element is not read again.
TEST(RefTest, MovesKeepTheValue) {
  std::vector<Ref> many;
  for (int i = 0; i < 50; ++i) many.push_back(nested());
  for (const auto& r : many) EXPECT_EQ(r, nested());
  Ref moved = std::move(many.front());
  EXPECT_EQ(moved, nested());
}

// Words and values are checked in both directions, and a word must match exactly, with no change
// of case and no blanks trimmed.
TEST(RefTest, TowardWords) {
  const std::pair<Toward, const char*> table[] = {
      {Toward::left, "left"}, {Toward::right, "right"}, {Toward::up, "up"}, {Toward::down, "down"}};
  for (const auto& [value, word] : table) {
    EXPECT_EQ(enum_word(value), word);
    EXPECT_EQ(enum_from_word<Toward>(word), value);
  }
  // Fixes the numeric value of the last direction, so reordering or inserting enumerators shows up
  // here.
  EXPECT_EQ(static_cast<int>(Toward::down), 3);
  for (const char* bad : {"Left", "north", "", " up", "up "}) {
    EXPECT_EQ(enum_from_word<Toward>(bad), std::nullopt) << bad;
  }
}

// The field order and the exact spelling of the keys are part of what is pinned. The wall is
// written only when it is present.
TEST(RefTest, ThroughFieldsInOrder) {
  const auto& f = RecordSpec<Through>::fields;
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].key, "through");
  EXPECT_EQ(f[1].key, "toward");
  EXPECT_EQ(f[2].key, "wall");
  EXPECT_EQ(f[2].when, Written::present);
  EXPECT_EQ(field_index<Through>("wall"), 2u);
  EXPECT_EQ(field_index<Through>("Wall"), std::nullopt);
}

}  // namespace
}  // namespace plyfold::job
