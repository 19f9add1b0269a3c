/*
 * Covers the product and layout records: their key order and write rules, the numbers and words of
 * their enumerations, and how they copy and compare. full_product() and full_layout() supply
 * filled records, and the copy and equality tests change one thing at a time in copies of them.
 * The thread through the tests is that absent, empty and false are three different states, and
 * that typed text is held as typed.
 */
#include "job/product.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/record_fields.hpp"

namespace plyfold::job {
namespace {

// Every field set, so that each one can be changed and seen as a change.
Product full_product() {
  // EqualityFieldByField resets some of these fields and alters others. A reset shows as a change
  // only if the field was set, so a field added to Product needs a value here too.
  Product p;
  p.name = "Harbor Loop";
  p.roll = "12'";
  p.width_repeat = "13 1/2";
  p.length_repeat = "18";
  p.match = Match::half_drop;
  p.color = "#a0b1c2";
  p.kind = ProductKind::boxed;
  p.box_sf = "22.5";
  p.waste = "10";
  p.manufacturer = "Ridge";
  p.style_number = "4410";
  p.color_name = "Sand";
  p.thickness = units::TypedThickness{"3/8", 76'200};
  p.underlayment = Underlayment::separate(Pad{"felt", units::TypedThickness{"1/4", 50'800}});
  p.install = Install::glue_down;
  p.plank_width = "7 1/2\"";
  p.plank_length = "48\"";
  p.pieces = 9;
  p.laid = Laid::herringbone;
  return p;
}

Layout full_layout() {
  Layout l;
  l.roll = "12'";
  l.gap = true;
  l.carpet = true;
  // False is a set value here, not a missing one: the equality test resets this field and expects
  // the layouts to differ.
  l.no_default = false;
  // The second product is empty on purpose. Swapping the two must make a different layout, which
  // it could not do if they were equal.
  l.products = {full_product(), Product{}};
  RoomLayout r;
  r.room = "Den";
  r.lay = Axis::y;
  r.shift = "-6\"";
  // The first edit has two different entries in its last list so that reversing them can be
  // noticed; the second leaves that list empty.
  r.fills = {FillEdit{0, 2, {"4'", "8'"}}, FillEdit{1, 1, {}}};
  r.split = std::vector<std::uint32_t>{3, 7};
  r.carpet = true;
  // The blanks around the name matter: the equality test replaces this with the trimmed name and
  // expects a difference.
  r.product = " Harbor Loop ";
  r.pattern = GridFrom::own;
  r.no_product = false;
  l.rooms = {r};
  return l;
}

TEST(ProductTest, FieldListsInDeclarationOrder) {
  std::vector<std::string> keys;
  for (const auto& f : RecordSpec<Product>::fields) keys.emplace_back(f.key);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "name", "roll", "width_repeat", "length_repeat", "match", "color", "kind",
                      "box_sf", "waste", "manufacturer", "style_number", "color_name", "thickness",
                      "underlayment", "install", "plank_width", "plank_length", "pieces", "laid"}));
  EXPECT_EQ(RecordSpec<Layout>::name, "Layout");
  EXPECT_EQ(RecordSpec<RoomLayout>::name, "RoomLayout");
  EXPECT_EQ(RecordSpec<FillEdit>::name, "FillEdit");
  EXPECT_EQ(RecordSpec<Pad>::name, "Pad");
  EXPECT_EQ(RecordSpec<Product>::name, "Product");
}

TEST(ProductTest, WrittenWhenRules) {
  struct Case {
    Written got;
    Written want;
    const char* what;
  };
  // The rule follows the kind of field. Optionals such as gap and split have present, plain lists
  // such as rooms, fills and at have not_empty, and the values a record cannot do without, such as
  // a fill's piece and count, have always.
  const Case cases[] = {
      // A layout whose only setting is carpet false has that key alone:
      // empty rooms and products are left out, absent optionals too.
      {when<Layout>("roll"), Written::present, "layout roll"},
      {when<Layout>("gap"), Written::present, "layout gap"},
      {when<Layout>("rooms"), Written::not_empty, "layout rooms"},
      {when<Layout>("carpet"), Written::present, "layout carpet"},
      {when<Layout>("products"), Written::not_empty, "layout products"},
      {when<Layout>("no_default"), Written::present, "layout no_default"},
      {when<RoomLayout>("room"), Written::always, "room layout room"},
      {when<RoomLayout>("fills"), Written::not_empty, "room layout fills"},
      {when<RoomLayout>("split"), Written::present, "room layout split"},
      {when<RoomLayout>("no_product"), Written::present, "room layout no_product"},
      {when<FillEdit>("piece"), Written::always, "fill piece"},
      {when<FillEdit>("count"), Written::always, "fill count"},
      {when<FillEdit>("at"), Written::not_empty, "fill at"},
      {when<Pad>("name"), Written::present, "pad name"},
      {when<Pad>("thickness"), Written::present, "pad thickness"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  // Absent match has no key; every product field is written when present.
  for (const auto& f : RecordSpec<Product>::fields) EXPECT_EQ(f.when, Written::present) << f.key;
}

// These numbers are fixed apart from the words, so putting a new enumerator in front of an
// existing one fails here. Match::none is 2 and not 0, so a zero Match means straight; a product
// with no match set is told by its empty optional instead.
TEST(ProductTest, EnumerationNumbers) {
  EXPECT_EQ(static_cast<int>(ProductKind::roll), 0);
  EXPECT_EQ(static_cast<int>(ProductKind::boxed), 1);
  EXPECT_EQ(static_cast<int>(Match::straight), 0);
  EXPECT_EQ(static_cast<int>(Match::half_drop), 1);
  EXPECT_EQ(static_cast<int>(Match::none), 2);
  EXPECT_EQ(static_cast<int>(Install::floating), 0);
  EXPECT_EQ(static_cast<int>(Install::glue_down), 3);
  EXPECT_EQ(static_cast<int>(Laid::herringbone), 2);
  EXPECT_EQ(static_cast<int>(GridFrom::group), 0);
  EXPECT_EQ(static_cast<int>(GridFrom::own), 1);
  EXPECT_EQ(static_cast<int>(UnderlaymentKind::separate), 2);
}

TEST(ProductTest, WordsBothWays) {
  struct Case {
    std::string_view word;
    std::string_view back;
    bool found;
  };
  // Each enumeration's every word, then refusals: case and blanks matter.
  EXPECT_EQ(product_kind_word(ProductKind::roll), "roll");
  // Words use hyphens where the enumerators use underscores: half_drop is written "half-drop".
  EXPECT_EQ(product_kind_word(ProductKind::boxed), "boxed");
  EXPECT_EQ(match_word(Match::straight), "straight");
  EXPECT_EQ(match_word(Match::half_drop), "half-drop");
  EXPECT_EQ(match_word(Match::none), "none");
  EXPECT_EQ(install_word(Install::floating), "floating");
  EXPECT_EQ(install_word(Install::nail_down), "nail-down");
  EXPECT_EQ(install_word(Install::staple_down), "staple-down");
  EXPECT_EQ(install_word(Install::glue_down), "glue-down");
  EXPECT_EQ(laid_word(Laid::straight), "straight");
  EXPECT_EQ(laid_word(Laid::diagonal), "diagonal");
  EXPECT_EQ(laid_word(Laid::herringbone), "herringbone");
  EXPECT_EQ(grid_from_word(GridFrom::group), "group");
  EXPECT_EQ(grid_from_word(GridFrom::own), "own");
  EXPECT_EQ(underlayment_word(UnderlaymentKind::none), "none");
  EXPECT_EQ(underlayment_word(UnderlaymentKind::attached), "attached");
  // The word can be asked of a whole Underlayment as well as of its kind, and the pad plays no
  // part in it.
  EXPECT_EQ(underlayment_word(Underlayment::separate(Pad{})), "separate");

  EXPECT_EQ(product_kind_from_word("boxed"), ProductKind::boxed);
  EXPECT_EQ(match_from_word("half-drop"), Match::half_drop);
  EXPECT_EQ(match_from_word("none"), Match::none);
  EXPECT_EQ(install_from_word("staple-down"), Install::staple_down);
  EXPECT_EQ(laid_from_word("diagonal"), Laid::diagonal);
  EXPECT_EQ(grid_from_from_word("own"), GridFrom::own);
  EXPECT_EQ(underlayment_from_word("separate"), UnderlaymentKind::separate);

  // A refusal is an empty result, not a fallback value. The enumerator's own spelling "half_drop"
  // is refused like any other unknown word, and so are a leading blank, a space in place of the
  // hyphen, and the empty string.
  EXPECT_FALSE(product_kind_from_word("Roll"));
  EXPECT_FALSE(match_from_word("half_drop"));
  EXPECT_FALSE(match_from_word(" none"));
  EXPECT_FALSE(install_from_word("nail down"));
  EXPECT_FALSE(laid_from_word(""));
  EXPECT_FALSE(grid_from_from_word("OWN"));
  EXPECT_FALSE(underlayment_from_word("pad"));
}

TEST(ProductTest, UnderlaymentCarriesPadOnlyWhenSeparate) {
  EXPECT_EQ(Underlayment().kind(), UnderlaymentKind::none);
  // Asking for the pad of a kind that has none gives an empty Pad.
  EXPECT_EQ(Underlayment::of(UnderlaymentKind::attached).pad(), Pad{});
  // Separate with an empty pad is still separate, and differs from none.
  const Underlayment empty_pad = Underlayment::separate(Pad{});
  EXPECT_EQ(empty_pad.kind(), UnderlaymentKind::separate);
  // Both ways of making a separate underlayment meet: of() with that kind equals separate() with
  // an empty pad.
  EXPECT_EQ(empty_pad, Underlayment::of(UnderlaymentKind::separate));
  EXPECT_NE(empty_pad, Underlayment::of(UnderlaymentKind::none));
  // A pad whose name is present but empty is not the pad with no name.
  EXPECT_NE(empty_pad, Underlayment::separate(Pad{"", std::nullopt}));
  EXPECT_NE(Underlayment::separate(Pad{"felt", std::nullopt}),
            Underlayment::separate(Pad{"Felt", std::nullopt}));
}

TEST(ProductTest, NewRecordsHoldNothing) {
  const Product p;
  // Enumerations are among the fields tested because their first enumerator is a real choice: a
  // new product has no kind at all rather than kind roll, whose number is 0.
  for (const auto& present :
       {p.name.has_value(), p.roll.has_value(), p.match.has_value(), p.kind.has_value(),
        p.thickness.has_value(), p.underlayment.has_value(), p.pieces.has_value(),
        p.laid.has_value()}) {
    EXPECT_FALSE(present);
  }
  EXPECT_TRUE(layout_empty(Layout{}));
  const RoomLayout r;
  EXPECT_TRUE(r.room.empty());
  EXPECT_FALSE(r.split.has_value());
  EXPECT_TRUE(r.fills.empty());
}

TEST(ProductTest, LayoutEmptyOnlyWhenNothingIsSet) {
  // Each slot gets its own smallest setting and the last a full layout. An empty roll text, a
  // false flag, or a list holding one blank record is enough to make a layout not empty.
  std::vector<Layout> set(7);
  set[0].roll = "";
  set[1].gap = false;
  set[2].rooms = {RoomLayout{}};
  set[3].carpet = false;  // a job with only hard surface
  set[4].products = {Product{}};
  set[5].no_default = false;
  set[6] = full_layout();
  for (std::size_t i = 0; i < set.size(); ++i) EXPECT_FALSE(layout_empty(set[i])) << i;
}

TEST(ProductTest, CopiesAreDeepAndEqual) {
  const Layout a = full_layout();
  Layout b = a;
  EXPECT_EQ(a, b);
  // The name is altered in place through the copy, so a text shared between the two layouts would
  // show up in a as well.
  b.products[0].name->append("!");
  EXPECT_NE(a, b);
  EXPECT_EQ(*a.products[0].name, "Harbor Loop");
  // Starting again from a makes the next difference come from the fills alone, not from the name
  // changed above.
  b = a;
  b.rooms[0].fills[0].at.push_back("9'");
  EXPECT_NE(a, b);
  EXPECT_EQ(a.rooms[0].fills[0].at.size(), 2u);
}

// Each change of one field makes the records differ; absent differs from
// present-and-empty, and lists compare in order.
TEST(ProductTest, EqualityFieldByField) {
  const Product base = full_product();
  // Twenty copies for nineteen fields: slots 0 to 18 follow declaration order, and slot 19 changes
  // the underlayment a second time. The size must match the slots changed below, since an
  // untouched copy would equal base and fail the loop.
  std::vector<Product> changed(20, base);
  changed[0].name.reset();
  changed[1].roll = "12'0";
  changed[2].width_repeat.reset();
  changed[3].length_repeat = "";
  changed[4].match = Match::straight;
  changed[5].color = "#A0B1C2";
  changed[6].kind = ProductKind::roll;
  // Sizes compare as text, not as numbers: "22.50" differs from "22.5".
  changed[7].box_sf = "22.50";
  changed[8].waste.reset();
  changed[9].manufacturer = "ridge";
  changed[10].style_number = "4410 ";
  changed[11].color_name.reset();
  changed[12].thickness = units::TypedThickness{"0.375", 76'200};  // same value, other text
  changed[13].underlayment = Underlayment::of(UnderlaymentKind::attached);
  changed[14].install.reset();
  changed[15].plank_width = "7.5\"";
  changed[16].plank_length.reset();
  changed[17].pieces = 10;
  changed[18].laid = Laid::straight;
  // Kind and pad name are those of base and just the thickness is gone, so the comparison has to
  // reach inside the pad.
  changed[19].underlayment = Underlayment::separate(Pad{"felt", std::nullopt});
  for (std::size_t i = 0; i < changed.size(); ++i) EXPECT_NE(changed[i], base) << i;

  const Layout layout = full_layout();
  std::vector<Layout> other(12, layout);
  other[0].roll.reset();
  other[1].gap = false;
  other[2].rooms.clear();
  other[3].carpet.reset();
  // Same products in another order, which counts as a different layout.
  std::swap(other[4].products[0], other[4].products[1]);
  other[5].no_default.reset();
  other[6].rooms[0].lay = Axis::x;
  other[7].rooms[0].split = std::vector<std::uint32_t>{};  // present and empty
  other[8].rooms[0].split.reset();
  other[9].rooms[0].product = "Harbor Loop";  // trimming is the look-up's, not equality's
  other[10].rooms[0].fills[0].count = 3;
  other[11].rooms[0].fills[0].at = {"8'", "4'"};
  for (std::size_t i = 0; i < other.size(); ++i) EXPECT_NE(other[i], layout) << i;
}

// Stored strip counts outside 1 to 5 are kept as written; the job check
// reports them.
TEST(ProductTest, FillCountsKeptAsWritten) {
  // The two counts lie just outside the range, one at each end; a record that clamped them would
  // hold 1 and 5.
  for (const std::uint64_t count : {0u, 6u}) {
    RoomLayout r;
    r.fills.push_back(FillEdit{0, count, {}});
    const RoomLayout copy = r;
    EXPECT_EQ(copy.fills[0].count, count);
    EXPECT_EQ(copy, r);
  }
}

}  // namespace
}  // namespace plyfold::job
