/*
 * Finds the single insertion, replacement or removal between two lists and replays it on a list
 * that may have changed since. Finding compares the common start of the lists, then the rest
 * shifted by one place. Replaying looks products up by content through nearest_equal, with the
 * recorded index as no more than a hint, so the edit still lands when other products have moved.
 * The old list is needed again when a product to delete is gone: gone_note then compares it with
 * the current list to choose the user's note.
 */
#include "app/shop/product_change.hpp"

#include <algorithm>
#include <utility>

#include "app/shop/product_pairing.hpp"
#include "job/derived/lookup_words.hpp"

namespace plyfold::app::shop {

namespace {

using List = std::vector<job::Product>;

// The first index below `n` at which the lists differ, else `n`.
std::size_t first_difference(const List& a, const List& b, std::size_t n) {
  // Both lists must hold at least `n` products, since nothing here checks their sizes; the callers
  // pass the shorter length.
  std::size_t c = 0;
  while (c < n && a[c] == b[c]) ++c;
  return c;
}

// True when `longer` is `shorter` with one product inserted at `c`.
bool same_after(const List& longer, const List& shorter, std::size_t c) {
  // `longer` must hold exactly one product more than `shorter`, which keeps j + 1 in range up to
  // the last step.
  for (std::size_t j = c; j < shorter.size(); ++j) {
    if (longer[j + 1] != shorter[j]) return false;
  }
  return true;
}

bool holds_equal(const List& list, const job::Product& product) {
  for (const job::Product& p : list) {
    if (p == product) return true;
  }
  return false;
}

std::size_t append(List& list, job::Product product) {
  list.push_back(std::move(product));
  return list.size() - 1;
}

// Why a product to delete is no longer there, worded from what stands
// between its neighbours that are still there.
std::optional<std::string> gone_note(const List& current, const ProductChange::Deleted& d,
                                     const List& start) {
  // Finds the nearest product before the deleted one that is still in `current`. The gap starts
  // just after it in both lists, or at 0 when none is left.
  std::size_t lo = 0;
  std::size_t lo_start = 0;
  for (std::size_t j = std::min(d.index, start.size()); j-- > 0;) {
    if (const auto m = nearest_equal(current, start[j], j)) {
      lo = *m + 1;
      lo_start = j + 1;
      break;
    }
  }
  // The same search forwards from the product after the deleted one; with no survivor the gap runs
  // to the end of both lists.
  std::size_t hi = current.size();
  std::size_t hi_start = start.size();
  for (std::size_t j = d.index + 1; j < start.size(); ++j) {
    if (const auto m = nearest_equal(current, start[j], j)) {
      hi = *m;
      hi_start = j;
      break;
    }
  }
  // What other desks added or changed between the surviving neighbours.
  std::vector<const job::Product*> candidates;
  for (std::size_t i = lo; i < hi; ++i) {
    if (!holds_equal(start, current[i])) candidates.push_back(&current[i]);
  }
  // With nothing new in the gap there is no sign of an edit, so the deletion ends without a note.
  // This also covers survivors that changed order, where `lo` may lie past `hi`.
  if (candidates.empty()) return std::nullopt;
  std::size_t missing = 0;
  for (std::size_t j = lo_start; j < hi_start; ++j) {
    if (!holds_equal(current, start[j])) ++missing;
  }
  // A new product in the gap with the same name is taken for the deleted one after an edit,
  // whatever the counts below would say.
  if (const auto name = job::nonblank_text(d.product.name)) {
    for (const job::Product* c : candidates) {
      if (job::nonblank_text(c->name) == *name) return std::string(not_deleted_note);
    }
  }
  // Fewer new products than missing ones means that not every missing one was edited. With start
  // [A, B, C, D], current [A, X, D] and B to delete, the gap holds one new product (X) for two
  // missing (B, C), so B counts as deleted; with current [A, X, C, D] it is one for one, and B
  // counts as changed.
  if (candidates.size() < missing) return std::string(already_deleted_note);
  return std::string(not_deleted_note);
}

}  // namespace

std::optional<std::size_t> nearest_equal(const List& list, const job::Product& product,
                                         std::size_t target) {
  const auto found =
      nearest_equal_unmatched(list, 0, list.size(), {}, product, target, std::nullopt);
  if (!found) return std::nullopt;
  return found->position;
}

std::optional<ProductChange> product_list_change(const List& before, const List& after) {
  const std::size_t n_old = before.size();
  const std::size_t n_new = after.size();
  if (n_new == n_old + 1) {
    const std::size_t c = first_difference(before, after, n_old);
    if (!same_after(after, before, c)) return std::nullopt;
    std::optional<ProductChange::After> at;
    // An insertion at either end gets no neighbour. In a run of equal products the insertion is
    // placed at the end of the run: [A, B] to [A, A, B] gives c = 1, with the A at 0 as its
    // neighbour.
    if (c > 0 && c < n_old) at = ProductChange::After{c - 1, before[c - 1]};
    return ProductChange{ProductChange::Added{std::move(at), after[c]}};
  }
  if (n_old == n_new + 1) {
    const std::size_t c = first_difference(before, after, n_new);
    if (!same_after(before, after, c)) return std::nullopt;
    return ProductChange{ProductChange::Deleted{c, before[c]}};
  }
  if (n_old != n_new) return std::nullopt;
  std::optional<std::size_t> changed;
  for (std::size_t i = 0; i < n_old; ++i) {
    if (before[i] == after[i]) continue;
    // A second differing place ends the search, so two products that swapped places are no single
    // change.
    if (changed) return std::nullopt;
    changed = i;
  }
  if (!changed) return std::nullopt;
  return ProductChange{ProductChange::Changed{*changed, before[*changed], after[*changed]}};
}

AppliedChange apply_product_change(List& current, const ProductChange& change, const List& start) {
  if (const auto* c = std::get_if<ProductChange::Changed>(&change.edit)) {
    if (const auto m = nearest_equal(current, c->before, c->index)) {
      current[*m] = c->after;
      return {*m, std::nullopt};
    }
    // The edited product is no longer there to replace, so the user's version is appended rather
    // than lost, and the note tells why it stands apart.
    return {append(current, c->after), std::string(kept_as_own_note)};
  }
  if (const auto* a = std::get_if<ProductChange::Added>(&change.edit)) {
    if (a->after) {
      if (const auto m = nearest_equal(current, a->after->product, a->after->index)) {
        current.insert(current.begin() + static_cast<std::ptrdiff_t>(*m) + 1, a->product);
        return {*m + 1, std::nullopt};
      }
    }
    // Reached without a neighbour, or when the neighbour is gone; the product is added at the end
    // and no note is given.
    return {append(current, a->product), std::nullopt};
  }
  const auto& d = std::get<ProductChange::Deleted>(change.edit);
  if (const auto m = nearest_equal(current, d.product, d.index)) {
    current.erase(current.begin() + static_cast<std::ptrdiff_t>(*m));
    return {};
  }
  return {std::nullopt, gone_note(current, d, start)};
}

}  // namespace plyfold::app::shop
