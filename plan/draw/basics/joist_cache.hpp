#pragma once
// The per-thread cache of worked-out joist layouts, so that repaints and PDF
// pages do not work the same room's joists out again.
//
// A map ordered by the request's key text (its `room_id`, byte order); each
// key holds its entries, a request and the layout worked out for it, in the
// order they were stored. A lookup answers a copy of the layout of the first
// entry whose request equals the one asked (the request's `==`, lists item
// by item). Storing appends to the key's list; a key's list is never
// trimmed. When the map holds 1,024 keys or more and a new key is stored,
// the whole map is emptied first; a key already present never empties it.
// The joist symbol stores through `joist_symbol_cache_store`, which keeps
// only a room's last request: every frame of a drag brings a new request
// for the dragged room, and appending those would grow the list, and each
// lookup's walk, for as long as the program runs.
// Generic over the request and layout types; it never works a layout out.
//
// Thread rule: one cache per thread and per request type, created empty on
// first use and dropped with the thread (never a process static); nothing
// is shared or locked.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plyfold::plan::draw {
inline namespace basics {

inline constexpr std::size_t joist_cache_keys = 1024;

template <class Request, class Layout>
using JoistCacheMap = std::map<std::string, std::vector<std::pair<Request, Layout>>, std::less<>>;

template <class Request, class Layout>
JoistCacheMap<Request, Layout>& joist_cache_of_thread() {
  thread_local JoistCacheMap<Request, Layout> cache;
  return cache;
}

// A copy of the layout stored for an equal request, or nothing.
template <class Layout, class Request>
std::optional<Layout> joist_cache_lookup(const Request& request) {
  const auto& cache = joist_cache_of_thread<Request, Layout>();
  const auto found = cache.find(request.room_id);
  if (found == cache.end()) return std::nullopt;
  for (const auto& [stored, layout] : found->second) {
    if (stored == request) return layout;
  }
  return std::nullopt;
}

// The key's list, made when the key is new (the map emptied first when it
// already holds 1,024 keys).
template <class Request, class Layout>
std::vector<std::pair<Request, Layout>>& joist_cache_list_for(const Request& request) {
  auto& cache = joist_cache_of_thread<Request, Layout>();
  auto found = cache.find(request.room_id);
  if (found == cache.end()) {
    if (cache.size() >= joist_cache_keys) cache.clear();
    found = cache.try_emplace(request.room_id).first;
  }
  return found->second;
}

template <class Request, class Layout>
void joist_cache_store(const Request& request, Layout layout) {
  joist_cache_list_for<Request, Layout>(request).emplace_back(request, std::move(layout));
}

// Stores the request and its layout as the key's only entry, replacing
// what the key held.
template <class Request, class Layout>
void joist_symbol_cache_store(const Request& request, Layout layout) {
  auto& list = joist_cache_list_for<Request, Layout>(request);
  list.clear();
  list.emplace_back(request, std::move(layout));
}

// How many keys this thread's cache holds.
template <class Request, class Layout>
std::size_t joist_cache_size() {
  return joist_cache_of_thread<Request, Layout>().size();
}

// How many entries this thread's cache holds under `key`.
template <class Request, class Layout>
std::size_t joist_cache_entries(std::string_view key) {
  const auto& cache = joist_cache_of_thread<Request, Layout>();
  const auto found = cache.find(key);
  return found == cache.end() ? 0 : found->second.size();
}

// Tests only: empties this thread's cache.
template <class Request, class Layout>
void clear_joist_cache() {
  joist_cache_of_thread<Request, Layout>().clear();
}

}  // namespace basics
}  // namespace plyfold::plan::draw
