#pragma once
// Spool numbering: the SPOOLNUMBER command's action routine and the routines
// that number the branches of the branch list spool by spool.
// Implemented in spool_numbering_command.cpp, spool_branch_numbering.cpp,
// spool_search.cpp and spool_text_writes.cpp.
#include <array>
#include <cstdint>

namespace krv {

enum class SpoolEnd { head, tail };
enum class SpoolEndOperation { read, set };
enum class SpoolSearchCode { head, comp, tube };
enum class SpoolTextOperation { set, clear };

// The action routine of the SPOOLNUMBER command graph.
void SPLNU(int32_t& step);

// Numbers every branch of the branch list.
void SPLCRE();
// Numbers one branch; next is the branch to continue with, or null.
void SPLCRB(const std::array<int32_t, 2>& branch, std::array<int32_t, 2>& next);
// Reads (or propagates) a spool number across one end of a branch.
void SPLHDT(const std::array<int32_t, 2>& branch, SpoolEnd end, SpoolEndOperation operation, bool& found,
            int32_t& number, std::array<int32_t, 2>& update, std::array<int32_t, 2>& next);
// The number of a spool that starts at the element (the branch for code
// head, else a member of it at member_index): nxtset true with the number.
void SPLSRC(const std::array<int32_t, 2>& element, SpoolSearchCode code, const std::array<int32_t, 2>& branch,
            int32_t& member_index, bool& stop_at_marker, bool& nxtset, int32_t& nxspln);
// Writes, clears or (in the check mode) checks a spool-number text of the
// current element.
void SPLSSP(int32_t attribute, SpoolTextOperation operation);
// Debug line of the current element's spool break marker.
void SPLSPS();

}  // namespace krv
