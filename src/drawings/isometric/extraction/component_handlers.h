#pragma once
// The classification of the member the branch walk takes and the handlers
// that write its records: elbows and bends, tees and olets, three- and
// four-way valves, crosses, instruments, reducers, filters, vents, part
// components, fixed tubes, simple two-way components, the two entries of a
// multi-way component reached through a further leg, flanges, implied
// tubes, valves, traps, gaskets, attachments, closures and welds.
// Every handler runs with the component as the current element. Positions
// are world millimetres (after the walk's snapping); the origin is p-point 0,
// or 3 for a component set on a tube. Keys are four characters, one a word.
// Implemented in component_class.cpp, inline_handlers*.cpp and
// end_handlers*.cpp.
#include <cstdint>
#include <span>

#include "drawings/isometric/extraction/pipe_records.h"

namespace krv {

// Classifies the current element and calls its handler; true when the
// component is multi-way and saved legs for the walk.
bool OBJECT(int32_t element_type, int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin,
            IsoPoint leave, int32_t branch_word);
// The class of an elbow or bend: 0 bend, 1 pulled bend, 2 elbow.
int32_t BNOREL(int32_t generic_type);
// The class that a symbol key gives an elbow or bend of the generic type.
int32_t bend_class_of_key(std::span<const int32_t, 4> key, int32_t generic_type);
// The instrument class 1 to 6 of a symbol key.
int32_t INSTTY(std::span<const int32_t, 4> key);

// In-line handlers. Those answering bool give the multi-way flag.
void SIMPLE(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
            int32_t branch_word, int32_t kind, int32_t generic_type);
void FTUB(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
          int32_t branch_word, int32_t generic_type);
bool ELBEND(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
            int32_t branch_word, int32_t bend_class);
// The part number of a pulled bend added to the item number.
void PBDPTN(int32_t& item);
void TEE(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
         int32_t branch_word);
void OLET(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
          int32_t branch_word, int32_t generic_type);
void VTWAY(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
           int32_t branch_word);
void VFWAY(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
           int32_t branch_word);
void CROSSS(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
            int32_t branch_word);
bool INSTRU(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
            int32_t branch_word, int32_t generic_type);
bool REDUCE(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
            int32_t branch_word, int32_t generic_type);
bool FILTER(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
            int32_t branch_word, int32_t generic_type);
void VENT(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
          int32_t branch_word, int32_t generic_type);
bool PCOMP(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
           int32_t branch_word, bool part_component, int32_t generic_type);
// A three-way component entered through its branch p-point.
void TTYPE(int32_t entry_ppoint, int32_t arrive_ppoint, int32_t leave_ppoint, int32_t branch_word);
// A four-way component entered through a leg of its connection-reference
// array (pairs of words, entry k at words 2k and 2k + 1).
void FTYPE(int32_t entry_ppoint, int32_t other_ppoint, int32_t arrive_ppoint, int32_t leave_ppoint,
           std::span<const int32_t> connections, int32_t branch_word);

// End, valve and fitting handlers.
// True when the flange opened pending legs into a connected branch.
bool FLANNG(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint leave, int32_t branch_word,
            int32_t element_type);
void IMPTUB(IsoPoint start, IsoPoint end, int32_t start_connection, int32_t end_connection,
            std::span<const int32_t, 2> tube_spec, float bore, int32_t branch_word);
void VALVE(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
           int32_t branch_word, int32_t element_type);
void TRAP(int32_t arrive_ppoint, int32_t leave_ppoint, IsoPoint arrive, IsoPoint origin, IsoPoint leave,
          int32_t branch_word, int32_t element_type);
void GASKT(int32_t arrive_ppoint, IsoPoint arrive, IsoPoint leave);
void ATTAC(IsoPoint origin, int32_t element_type);
void CLOSU(int32_t arrive_ppoint, IsoPoint arrive, IsoPoint leave, int32_t branch_word, int32_t element_type);
void WELDS(int32_t arrive_ppoint, IsoPoint arrive, IsoPoint leave);

}  // namespace krv
