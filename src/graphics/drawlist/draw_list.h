#pragma once
// The draw list: the add list of the list-level elements shown in the 3D
// views, each with its colour, translucency, edges and visibility; the walk
// that applies an add or remove routine to an element and to the list-level
// elements queued below it; and the routines that build and delete their
// segments. The add list and the walk list are two elements of the memory
// area "KORVAL general". Every routine leaves the current element as it
// found it.
// Implemented in add/.
#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>

namespace krv {

using DrawListRef = std::span<const int32_t, 2>;

// The colour of elements added without a colour and without a colour rule.
inline constexpr int32_t kDefaultDrawColour = 194;

// The draw list's shared record: the handles of its two list elements, the
// catalogue element drawn last, and whether the database changed since the
// last update after a command (set by the module's database-event plugs,
// read and cleared by that update).
// The first entry of each element of the add list as its words stood when
// the index was made; kept until an entry is added or taken away.
struct AddListIndex {
    int32_t list = 0;
    const int32_t* words = nullptr;
    std::size_t size = 0;
    int32_t entries = -1;
    std::unordered_map<uint64_t, int32_t> first;
};

struct DrawListRecord {
    int32_t add_list = 0;
    int32_t walk_list = 0;
    std::array<int32_t, 2> catalogue_drawn{};
    bool draw_list_changed = false;
    int32_t lookups_open = 0;
    AddListIndex index;
    bool lookups_indexed = true;  // off in tests only: every look-up reads the entries one by one
};
DrawListRecord& draw_list_record();

// While one lives, LADALL finds an element's entry through an index of the
// add list, made when first asked and again after an entry was added or
// taken away: a change of the selection looks up every selected element,
// each a read of the list's entries one by one. Answers as without it.
// Elsewhere the list is read one by one: a list being built would make the
// index again at each look-up.
class DrawListLookups {
public:
    DrawListLookups() { ++draw_list_record().lookups_open; }
    ~DrawListLookups();
    DrawListLookups(const DrawListLookups&) = delete;
    DrawListLookups& operator=(const DrawListLookups&) = delete;
};

// A routine of the walk: the element and the walk's three values.
using DrawListRoutine = void (*)(DrawListRef element, int32_t colour, int32_t translucency, int32_t edges);

// Applies the routine to the element and then to every element queued in
// the walk list, also those queued on the way; the walk list is empty
// afterwards. A catalogue element gets the routine alone; elements of
// databases other than model and spool databases nothing.
void ADDREM(DrawListRef element, int32_t colour, int32_t translucency, int32_t edges, DrawListRoutine routine);
// Puts the element's top element on the draw list with the settings (or
// its colour rule's); true when a new entry was made. An element that has
// one keeps it and its colour; its list members are walked again.
bool ADDELE(DrawListRef element, int32_t colour, int32_t translucency, int32_t edges);
// Takes the element off the draw list: its segments, and its entry when it
// has one; list-level elements below it are queued for their own removal.
void REMELE(DrawListRef element, int32_t colour, int32_t translucency, int32_t edges);
// Everything off the draw list.
void REMALL();
// The segments of a model element (structure and member segments when it
// is new) and its list-level members queued.
void ADDKRV(DrawListRef element, int32_t colour, int32_t translucency, bool edges, bool visible, bool is_new);
// Draws a catalogue component; (16, 212) for anything else.
void ADDCAT(DrawListRef element, int32_t colour);

// The element's entry: its word index (6k - 4), colour, translucency and
// flags; false when it has none.
bool LADALL(DrawListRef element, int32_t& word, int32_t& colour, int32_t& translucency, bool& edges,
            bool& visible);
bool LADDED(DrawListRef element, int32_t& word, int32_t& colour, int32_t& translucency, bool& edges);
// Whether the element's top element is on the draw list (with that entry's
// settings), or, for an element without one, whether it is a catalogue
// element.
bool LADITM(DrawListRef element, std::span<int32_t, 2> top, int32_t& colour, int32_t& translucency, bool& edges,
            bool& visible);
// Appends an entry; removes the element's entry (true when it had one).
void DRWADD(DrawListRef element, int32_t colour, int32_t translucency, bool edges, bool visible);
bool DRWREM(DrawListRef element);
// The number of entries, and entry k (1 to DRLLEN); a position outside
// gives the null reference and zeros.
int32_t DRLLEN();
void QDLIST(int32_t position, std::span<int32_t, 2> element, int32_t& colour, int32_t& translucency, bool& edges,
            bool& visible);
// Entry k as one value, read by QDLIST.
struct DrawListEntry {
    std::array<int32_t, 2> element{};
    int32_t colour = 0;
    int32_t translucency = 0;
    bool edges = false;
    bool visible = false;
};
DrawListEntry draw_list_entry(int32_t position);
// The words of every entry in place, six an entry from the first (untraced:
// the callers that may read it stand aside while a trace is on); valid until
// the list next changes.
std::span<const int32_t> draw_list_entry_words();

// The element walked with ADDELE and the settings.
void drawlist_add_walk(DrawListRef element, int32_t colour, int32_t translucency, bool edges);
// The object layer's add and remove: the element (for the remove, its top
// element) walked with ADDELE or REMELE in the default colour.
void drawlist_add_element(DrawListRef element);
void drawlist_remove_element(DrawListRef element);
// Tells the module's observers, in module modes 1, 2 and 5, of a change of
// the draw list: 1 display settings, 2 membership.
void drawlist_change_notice(int32_t kind);

// Rebuilds every element's representation; entries of elements that no
// longer exist are dropped with their segments.
void REPALL();
// Writes the add list to the current output channel.
void AVDUMP();

}  // namespace krv
