#pragma once
// The branch walk of a pipe and what it keeps between components: the walk
// and its component loop, implied tubes, connected branches and components,
// the branch list; the ends of saved legs and branch ends with their
// connection, weld and joint records and the deferred end welds of offleg
// levels; the tube state, the saved walk states, the specification records
// and checks, and the symbol-key helpers of the classification.
// The state is the branch-walk record (walk_words.h) and the run state
// (iso_shared_record.h); the saved states live in the run's work list
// kPendingLegsIndex. Logical results are true or false; flags that the
// callers keep are passed as bool.
// Implemented in branch_walk.cpp, component_loop.cpp, implied_tube.cpp,
// connected_elements.cpp, branch_list.cpp, leg_ends.cpp,
// end_connections.cpp, tube_state.cpp, saved_walk_states.cpp,
// specification_records.cpp and key_helpers.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

using IsoReference = std::array<int32_t, 2>;
using IsoVector = std::array<float, 3>;

// The run's work lists 2 to 7 (the branch list is 1): the saved walk states
// with their legs are the first of them.
inline constexpr int32_t kFirstWalkListIndex = 2;
inline constexpr int32_t kPendingLegsIndex = 2;
inline constexpr int32_t kLastWalkListIndex = 7;

// ---- Branch traversal ------------------------------------------------------------------

// Also declared in branch_walk.h for the generation run.
void PBRAN(int32_t& interrupt);
void BRAINI(bool backward);
// The component loop of the current branch. connected holds the start end's
// connected reference on entry.
void PBRAN2(IsoReference& connected, IsoReference& own, bool& new_chain, bool& next_branch, bool& stop,
            int32_t& interrupt);
void TUBIMP(IsoVector& arrive_position, IsoVector& arrive_direction, int32_t& arrive_connection, bool& new_chain,
            IsoReference& connected, IsoReference& own, bool& tube_wanted, bool& set_on);
void GETBRA(IsoReference& connected, IsoReference& own, int32_t& leg_ppoint, bool& next_branch,
            bool& continue_walk);
bool NEXBRA(const IsoReference& walked_from, const IsoReference& branch);
bool NEXCOM(const IsoReference& walked_from, const IsoReference& component, int32_t leg_ppoint);
// reply 1 not in the list, 2 already marked, 3 marked now, 4 (mode set) does
// not qualify.
void MARKB(const IsoReference& branch, const IsoReference& walked_from, bool mode, int32_t& reply);

// ---- Leg ends and end connections ------------------------------------------------------

bool OFFLEG(IsoReference& connected, int32_t& leg_ppoint, IsoVector& leg_end);
void CONNNE(bool start_end, const IsoReference& connected, const IsoReference& own);
void CNTWLD(const IsoReference& own);
void CNTJNT(const IsoReference& own);
// end_word is "HEAD", "TAIL", "ARRIVE" or "LEAVE" (compared blank-padded).
void CNTTUP(std::string_view end_word, int32_t material_class, IsoReference& tube_specification, int32_t& count);
// Also declared in branch_walk.h for the connection record writer.
void CONTUB(bool head, std::array<int32_t, 2>& specification);
void DEFPSK(const IsoVector& position, float bore, int32_t key, int32_t level, std::string_view text);
void OUTPSK(int32_t level);

// ---- Tubes, specifications, symbol keys and saved walk state --------------------------

void NEWTUB();
void REVERS();
void TUBSEL(const IsoReference& tube_specification, float bore, IsoReference& selected, int32_t& index_word);
void BORTRM(float bore, int32_t ppoint, float third_bore, float fourth_bore);
// Saved states are bounded by the offleg levels: a push beyond them gives
// (33, 399) and fails the pipe, and the push is not made.
void SAVEST();
void SAVLEG(int32_t leg_code, int32_t ppoint);
void SAVERF(const IsoReference& reference);
void RESTST(int32_t& leg_code, int32_t& ppoint, IsoReference& reference, bool& more_legs);
void SPECHB();
void SPECHC(std::string_view text, const IsoReference& element, int32_t element_type);
void GETSPE(const IsoReference& specification, int32_t answer_code, float bore, IsoReference& component,
            int32_t& error);
// Also declared in item_generation.h for the item generator.
void CHKSPC();
bool CHKCRF(std::span<const IsoReference> connections, int32_t arrive_ppoint, int32_t leave_ppoint);
int32_t GENTYP(int32_t element_type);
void GTSKEY(std::array<int32_t, 4>& key);
void GCSKEY(int32_t& key);
// The key's second character becomes the bore rank of the p-point.
void GETYKY(const IsoReference& element, int32_t ppoint, std::array<int32_t, 4>& key);
void CMPDSC(std::string& text);

}  // namespace krv
