#pragma once
// Spool detection: the extractions of the spool add list (one per entry or
// one for all), the marking of branches that enter a spool twice, whether a
// component or the tube after it is left out of the spool being drawn, the
// texts and header where a spool starts or ends, the spool welds and joints
// at component ends, and whether a branch end leads into the spool-drawing
// list. SPLISO and SPLSYS are also declared in branch_walk.h for the
// generation run.
// Implemented in spool_runs.cpp, spool_decisions.cpp, spool_texts.cpp and
// spool_weld_records.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// What spool detection keeps from call to call: the element tested last and
// the one before it, each with the spool it belongs to (a drawing, a piece,
// or the element itself), and the add-list entry matched last in a system.
struct IsoSpoolItem {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    std::array<int32_t, 2> spool{};
    int32_t spoolType = 0;
};
struct IsoSpoolWords {
    IsoSpoolItem current;
    IsoSpoolItem previous;
    std::array<int32_t, 2> lastMatched{};
};
IsoSpoolWords& iso_spool_words();

void SPLISO(int32_t count);
void SPLSYS(int32_t count);
void SPLBYP();

void DETSPL(bool tube, bool& new_chain, std::span<const float, 3> position, std::span<const float, 3> direction,
            std::array<int32_t, 2>& connected, std::array<int32_t, 2>& own, bool& skip);
void SPLSKP(bool bypass, bool tube, bool& skip);
void SPLCON(bool end_flag);
void SPLNEW();
bool CONSPL(bool start_end, const std::array<int32_t, 2>& connected, const std::array<int32_t, 2>& own);
void SPLHD(const std::array<int32_t, 2>& spool, int32_t spool_type);
void IWJREC(bool tube, int32_t ppoint_attribute);
void IJWREC(const std::array<int32_t, 2>& element, int32_t element_type, int32_t end_number);
void IMWREC(const std::array<int32_t, 2>& weld);
void IMJREC(const std::array<int32_t, 2>& joint);
bool LCKNXT(const std::array<int32_t, 2>& branch, const std::array<int32_t, 2>& connected);

}  // namespace krv
