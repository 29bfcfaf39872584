#pragma once
// The match buffers: the outcome of the last comparison (or of the last match
// file restored) kept per element of the schematic reference database in a
// tree of match nodes, in the tree area "Object match". The comparison view
// is coloured from them, the comparison queries read them, and they are
// saved to and restored from a file.
// Implemented in match_switches.cpp, match_tree.cpp, match_view_updates.cpp,
// match_file.cpp and match_answers.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Match states of a node (word 4; word 5 of a top-level node shows the lowest
// state of the node and its children).
namespace match_state {
inline constexpr int32_t kPlaceholder = 0;
inline constexpr int32_t kUnmatched = 1;
inline constexpr int32_t kUnmatchedConnector = 2;
inline constexpr int32_t kMismatched = 3;
inline constexpr int32_t kMatched = 4;
}  // namespace match_state

// Words of a match node.
namespace match_node {
inline constexpr int32_t kWords = 7;
inline constexpr int32_t kKey = 1;      // 1-2 the reference-side element (a placeholder: its owner)
inline constexpr int32_t kKind = 3;     // the object kind, 0 for a placeholder
inline constexpr int32_t kState = 4;
inline constexpr int32_t kShown = 5;
inline constexpr int32_t kModel = 6;    // 6-7 the model element matched, null when unmatched
}  // namespace match_node

// The switches and the match area, with the handles kept beside the area
// number: the header (words: area, index list, root, changed list, header;
// string 1 the reference database's date text), the root under which the
// top-level nodes hang, the index list of top-level nodes sorted by key and
// the changed list of nodes whose shown state changed since the view was
// last updated. area 0: no match buffers.
struct MatchBuffers {
    bool collect = false;
    int32_t update_mode = 0;  // 0 none; 1 each record; 2 each record, asking; 3 once, after
    int32_t area = 0;
    int32_t header = 0;
    int32_t index = 0;
    int32_t root = 0;
    int32_t changed = 0;
};
MatchBuffers& match_buffers();

// Module start: nothing collected, no view updates, no match area.
void CBINIT();
// Sets and reads the switches.
void CBSTAT(bool collect, int32_t update_mode);
bool CBQUQU();
int32_t CBQUHL();
// Whether match buffers exist.
bool CBQUON();
// Starts empty match buffers for a comparison against the reference database
// and reverts the comparison view.
void CBSTRT(int32_t database);
// The match callback: takes the record's matched, mismatched and unmatched
// reference objects into the buffers (when they are on) and releases it.
void CBCALB(int32_t& record, std::span<int32_t, 6> lists, int32_t& status);
// Puts a new match node into the tree; the node may be deleted.
void CBMERG(int32_t node);
// Releases a match record: its six lists, each chunk graph it names once,
// then the record; status that of a graph that could not be released.
void CBFREE(int32_t& record, int32_t& status);
// Updates the comparison view by the update mode; status 1 when the user
// answers no to going on (mode 2).
void CBUPDT(int32_t& status);
// Shows every node of the list in the view (with the links grouped with its
// key element), then redraws the view.
void CBUPGR(int32_t list);
// Saves the buffers to the file named by the element-name token (a count,
// then one character per word, "/" first).
void CBSAVE(std::span<const int32_t> name_token);
// Restores the buffers from the file named by the command's current
// element-name token, checked against the reference database.
void CBREST(int32_t database);
// The model element matched with a reference element (null when unmatched):
// status 0; status 1 and null when the element has no top-level node.
void CBGTDF(std::span<const int32_t, 2> reference, std::span<int32_t, 2> model, int32_t& status);
// The reference element matched with a model element, an item's before a
// link's: status 0; status 1 and null when there is none.
void CBGTRF(std::span<const int32_t, 2> model, std::span<int32_t, 2> reference, int32_t& status);
// The reasons of an element of the given element type, one line each, on
// the query buffer; status 1 when it has no node.
void CBQURS(std::span<const int32_t, 2> element, int32_t type, int32_t& status);
// CBFIN, which deletes the match area, is declared with the comparison's
// start in comparison_start.h.

// The restore's steps on an open match file: a new match area with the file
// read into it, kept only when it is a sound set of match buffers whose date
// text is date (any date when check_date is false). Answers 0 when kept, else
// the number of the message of module 77 that refuses it (242 another date,
// 243 not a match file); the buffers are then gone.
int32_t restore_match_file(int32_t token, std::string_view date, bool check_date);

}  // namespace krv
