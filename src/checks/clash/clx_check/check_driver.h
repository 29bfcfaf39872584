#pragma once
// The clash check driver: the items of the elements checked, with their
// integer boxes and exclusions, gathered in batches of thirty, sorted along
// each axis and looked up in the spatial maps of the search roots in windows
// of neighbouring items.
// Implemented in check_start.cpp, element_check.cpp and batch_search.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

inline constexpr int32_t kBatchItems = 30;
inline constexpr int32_t kBoxRecordWords = 7;

// One element or tube checked: its box in tenths of a millimetre with the
// geometry flags, the elements it may not clash with (a clash-area element:
// word 1 the count of triples, then reference and type triples) and its
// owners from the top down.
struct ClashItem {
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    std::array<int32_t, 6> box{};
    int32_t flags = 0;
    int32_t exclusions = 0;
    std::vector<std::array<int32_t, 2>> chain;
};

struct ClashCheckWork {
    int32_t boxMargin = 3;
    std::vector<ClashItem> batch;
    std::vector<std::array<int32_t, 2>> searchRoots;
    // The owner chain CLCDB last gave.
    std::vector<std::array<int32_t, 2>> lastChain;
};
ClashCheckWork& clash_check_work();

// The box margin the settings give.
int32_t clash_box_margin();

// Starts a check in the mode.
void CLCINI(int32_t mode);
// Checks one element (its tube with tube); status 0, 1 when it does not
// exist, 3 when nothing in it has a box.
void CLCHCK(std::span<const int32_t, 2> reference, bool tube, int32_t& status);
// The owner chain of the current element from the top: mode 0 forgets the
// last, 1 gives the owners and the element, 2 the owners only.
void CLCDB(int32_t mode, std::vector<std::array<int32_t, 2>>& references, std::vector<int32_t>& types);
// Fills an item; false when it lies outside the limits.
bool CLCLST(std::span<const int32_t, 2> reference, int32_t type, std::span<const int32_t, kBoxRecordWords> record,
            int32_t member_list, int32_t within_list, int32_t exclusion_list, int32_t connection_list,
            const std::vector<std::array<int32_t, 2>>& chain, ClashItem& item);
// Looks the batch up in the maps and empties it.
void CLCBOX();
// The batch's item indexes by ascending minimum on each axis.
void CLCSOR(std::array<std::vector<int32_t>, 3>& order);
// One range query of a database's map for the window's items.
void CLCMAP(int32_t dbno, std::span<const int32_t> items, int32_t axis, int32_t level, int32_t lower, int32_t upper);

}  // namespace krv
