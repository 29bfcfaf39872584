#pragma once
// The public interface over every comparison graph: objects, their
// connections, following a connector to the next item, counts and labels,
// marks, attribute lists, display and traversal. An object returned through
// an out argument is a new record the caller frees with GHOBFR; on failure it
// is 0. Statuses are those of graph_status in gh_internal/graph_store.h.
// Implemented in graph_objects.cpp, graph_following.cpp, graph_labels.cpp,
// graph_attributes.cpp and graph_display.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

void GHFREE(int32_t& graph, int32_t& status);
void GHOBFR(int32_t& object, int32_t& status);
void GHCPOB(int32_t object, int32_t& copy, int32_t& status);
void GHTYPE(int32_t object, int32_t& kind, int32_t& status);
void GHOBID(int32_t object, std::span<int32_t, 2> id, int32_t& status);
void GHGROF(int32_t object, int32_t& graph, int32_t& status);
void GHNCON(int32_t object, int32_t& count, int32_t& status);
void GHNTHC(int32_t object, int32_t n, int32_t& neighbour, int32_t& status);
bool GHEQOB(int32_t a, int32_t b);
// The object at the other end of a connector or link from one of its ends
// (0 with status 0 when that end is its only connection).
void GHOTHR(int32_t connector, int32_t from, int32_t& other, int32_t& status);
// The chain from an item's n-th connector to the next item: usually
// connector, link, connector, item; count the entries filled.
void GHFOLO(int32_t item, int32_t n, std::span<int32_t, 4> chain, int32_t& count, int32_t& status);

void GHNOBJ(int32_t graph, int32_t& items, int32_t& connectors, int32_t& links, int32_t& status);
void GHNLAB(int32_t graph, int32_t& count, int32_t& status);
void GHNTHL(int32_t graph, int32_t n, std::span<char> label, int32_t& object, int32_t& status);
void GHFLAB(int32_t graph, std::string_view label, int32_t& object, int32_t& status);

void GHCALM(int32_t graph, int32_t mark, int32_t& status);
void GHGETM(int32_t object, int32_t mark, bool& value, int32_t& status);
void GHSETM(int32_t object, int32_t mark, bool value, int32_t& status);

void GHGATL(int32_t handle, int32_t& list, int32_t& status);
void GHGETL(int32_t handle, std::span<char> label, int32_t& status);
void GHGETA(int32_t handle, int32_t name, std::string_view key, std::span<char> value, int32_t& value_type,
            int32_t& status);
void GHGETI(int32_t handle, int32_t name, std::string_view key, int32_t& value, int32_t& status);
void GHNATT(int32_t handle, int32_t name, int32_t& count, int32_t& status);
void GHNTHA(int32_t handle, int32_t name, int32_t n, std::span<char> key, std::span<char> value,
            int32_t& value_type, int32_t& status);

// Writes the object to the current output channel ("Item:[3/1]").
void GHSHTI(int32_t object);
// Calls visit once for each object reachable from the graph's first label.
using GraphVisitRoutine = void(int32_t& object, int32_t& user);
void GHOUGR(int32_t graph, int32_t user, GraphVisitRoutine* visit);

}  // namespace krv
