#pragma once
// The numbering work record: the options, counters and joint fields that the
// part-numbering routines share between the steps of one command, and that
// spool numbering reads too. One shared record of 32-bit words in a fixed
// order; logical words hold -1 for true and 0 for false.
// Implemented in numbering_record.cpp.
#include <array>
#include <cstdint>

#include "module/logical_words.h"

namespace krv {

inline constexpr int32_t kMaxBoltItems = 20;
inline constexpr int32_t kGroupCount = 8;
// The kernel's status of an attribute that holds no value.
inline constexpr int32_t kKernelNoValue = 18;

// Numbering modes set by the command's options.
inline constexpr int32_t kModeNone = 0;
inline constexpr int32_t kModeNumber = 1;
inline constexpr int32_t kModeUpdate = 2;
inline constexpr int32_t kModeRenumber = 3;
inline constexpr int32_t kModeCheck = 4;

struct NumberingRecord {
    int32_t tube_id_counter = 0;
    int32_t mode = kModeNone;
    int32_t continuing_tube_id = 0;
    int32_t tail_tube_id = 0;
    int32_t counts_as_tube = 0;
    int32_t branch_number = 0;
    float wafer_length = 0.0F;
    // [0] the extra length every computed bolt length gets; [i] bolt item i.
    std::array<float, kMaxBoltItems + 1> bolt_lengths{};
    // [i - 1] bolt item i.
    std::array<float, kMaxBoltItems> bolt_diameters{};
    int32_t first_flange_ppoint = 0;
    std::array<int32_t, 2> first_flange{};
    std::array<int32_t, 2> second_flange{};
    int32_t second_flange_ppoint = 0;
    int32_t wafer_flag = 0;
    int32_t gasket_flag = 0;
    int32_t head_tube_flag = 0;
    int32_t current_tube_id = 0;
    int32_t previous_counts_as_tube = 0;
    std::array<int32_t, 2> last_joint{};
    int32_t last_joint_ppoint = 0;
    int32_t error_flag = 0;
    int32_t entry_count = 0;
    // The counts of group lists 1, 2, 4, 3, 5, 6, 7 and 8, in that order:
    // read them through group_count.
    std::array<int32_t, kGroupCount> group_counts{};
    int32_t extra_item_count = 0;
    int32_t highest_number = 0;
    int32_t chain_direction = 0;
    int32_t bolting_failure = 0;
    int32_t warning_flag = 0;
    int32_t per_spool = 0;
    int32_t highest_spool = 0;
    int32_t stop_flag = 0;
    std::array<int32_t, 2> identified_element{};
    int32_t identified_type = 0;
    int32_t delivery_flag = 0;

    // The count of group list 1 to 8.
    int32_t& group_count(int32_t group);
};
NumberingRecord& numbering_record();

// The work lists, elements of the module's general area made at module
// start: their handles and the area the part entries are made in, set by
// the start-up.
struct NumberingLists {
    int32_t area = 0;
    int32_t part_list = 0;
    int32_t branch_list = 0;
    int32_t joint_list = 0;
    std::array<int32_t, kGroupCount> group_lists{};  // [g - 1] group list g
    int32_t extra_item_list = 0;
};
NumberingLists& numbering_lists();

// Kept beside the record: the removal walk clears spool data only while this
// is above 0; the numbering command's element step clears it.
int32_t& spool_removal_flag();

// The record back to its state at module start (tests start from it); the
// list handles are kept.
void reset_numbering_record();

}  // namespace krv
