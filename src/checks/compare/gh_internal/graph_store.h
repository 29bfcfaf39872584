#pragma once
// The comparison graph store: the driver records of the kinds of graph, the
// graph records and the object records handed out to callers, all elements
// of the comparison area below one root record.
//
// Driver record (type 32): word 1 the marker, then eight routine cells of two
// words in slot order (free graph, find label, graph counts, n-th label, set
// mark, get mark, clear mark, get object). Graph record (type 30): marker,
// kind (1500 in-core, 1510 model, 1520 reference), object cache, own
// attribute list, driver record, the driver's private word; its live object
// records are its members. Object record (type 31): marker, graph, kind
// (-300 item, -200 connector, -100 link), attribute list, borrowed flag,
// connection count c, identifier (2 words), then the c identifiers of its
// connections.
// Implemented in graph_store.cpp and graph_object_fetch.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

using GraphId = std::array<int32_t, 2>;

namespace graph_kind {
inline constexpr int32_t kInCore = 1500;
inline constexpr int32_t kModel = 1510;
inline constexpr int32_t kReference = 1520;
}  // namespace graph_kind

namespace object_kind {
inline constexpr int32_t kItem = -300;
inline constexpr int32_t kConnector = -200;
inline constexpr int32_t kLink = -100;
}  // namespace object_kind

namespace graph_status {
inline constexpr int32_t kMemory = 2;
inline constexpr int32_t kInternal = 4;
inline constexpr int32_t kConnectionRange = 202;
inline constexpr int32_t kNotAnObject = 203;
inline constexpr int32_t kNotAGraph = 204;
inline constexpr int32_t kWrongKind = 205;
inline constexpr int32_t kBadMark = 209;
inline constexpr int32_t kNotAtAnEnd = 213;
inline constexpr int32_t kNeitherObjectNorGraph = 214;
inline constexpr int32_t kNoLabelled = -200;
}  // namespace graph_status

// The relations of the area's tree the store walks: graphs below the root
// and object records below their graph, the newest first.
namespace store_tree {
inline constexpr int32_t kNextSibling = 4;
inline constexpr int32_t kFirstMember = 5;
inline constexpr int32_t kOwner = 7;
}  // namespace store_tree

// What GHWOZ answers.
namespace handle_kind {
inline constexpr int32_t kNeither = 0;
inline constexpr int32_t kObject = 1;
inline constexpr int32_t kGraph = 2;
}  // namespace handle_kind

// The fields of each slot's parameter record, from index 0.
namespace slot_field {
inline constexpr std::size_t kGraph = 0;
inline constexpr std::size_t kPrivate = 1;
}  // namespace slot_field

// Slots 1, 3 and 5 to 8 are called with a zero, the record and a zero;
// slots 2 and 4 with the label field, its length and the record.
using DriverSlotRoutine = void(int32_t& zero, std::span<int32_t> record, int32_t& zero_too);
using DriverLabelRoutine = void(std::span<char> label, int32_t& length, std::span<int32_t> record);

struct GraphDriverRoutines {
    DriverSlotRoutine* free_graph;
    DriverLabelRoutine* find_label;
    DriverSlotRoutine* counts;
    DriverLabelRoutine* nth_label;
    DriverSlotRoutine* set_mark;
    DriverSlotRoutine* get_mark;
    DriverSlotRoutine* clear_mark;
    DriverSlotRoutine* get_object;
};

// Keeps the area and makes the root record; a later call keeps both.
void GHINIT(int32_t area);
// A driver record, 0 when it cannot be made.
int32_t GHMKOV(const GraphDriverRoutines& routines);
// A graph record with a cache of that many objects (none for 0); 0 on any
// failure.
int32_t GHNEWG(int32_t driver, int32_t private_word, int32_t kind, int32_t list, int32_t cache_size);
// An object record under the graph: no list, borrowed, no connections.
int32_t GHMKOB(int32_t graph, std::span<const int32_t, 2> id, int32_t kind, int32_t foreseen);
void GHADCN(int32_t object, std::span<const int32_t> ids, int32_t n, int32_t& status);
void GHADAL(int32_t object, int32_t list, bool borrowed, int32_t& status);
void GHZAPO(int32_t object, int32_t& status);
// The object of the identifier, into the record given (emptied first) or
// into a new record, through the graph's cache when it has one.
void GHOBJ(int32_t graph, int32_t private_word, std::span<const int32_t, 2> id, int32_t& object, int32_t& status);
void GHXOBJ(int32_t graph, int32_t private_word, std::span<const int32_t, 2> id, int32_t& object,
            int32_t& status);
// Gets again every live record of the graph whose identifier is among the n
// given (every record for n <= 0).
void GHUPDT(int32_t graph, int32_t private_word, std::span<const int32_t> ids, int32_t n, int32_t& status);
void GHCPID(std::span<int32_t> destination, std::span<const int32_t> source, int32_t n);
bool GHEQID(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b);
bool GHMKCK(int32_t mark);
bool GHOBCK(int32_t handle);
bool GHGRCK(int32_t handle);
bool GHOVCK(int32_t handle);
int32_t GHWOZ(int32_t handle);
void GHSHID(std::span<const int32_t, 2> id);
// The object cache's fill and discard routines.
void GHCACC(std::span<const int32_t> id, std::span<int32_t> object, int32_t& graph, int32_t& status);
void GHCDST(std::span<const int32_t> id, std::span<const int32_t> object, int32_t& graph);

// Calls a slot of the graph's driver with its parameter record, whose first
// two fields the caller has filled.
void call_driver_slot(int32_t graph, int32_t slot, std::span<int32_t> record);
void call_driver_label_slot(int32_t graph, int32_t slot, std::span<char> label, int32_t& length,
                            std::span<int32_t> record);
// The area the store's records are made in.
int32_t graph_store_area();

// A database driver's new graph: its state record (the marker in word 1,
// the type, words more) and the graph over it with an empty list of its
// own; 0, nothing left behind, when either cannot be made. Implemented in
// driver_graphs.cpp.
int32_t new_driver_graph(int32_t driver, int32_t marker, int32_t type, int32_t words, int32_t kind,
                         int32_t cache_size, int32_t& state);
// The identifier of an object record (words 7-8).
GraphId object_id(int32_t object);

}  // namespace krv
