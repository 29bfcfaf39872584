#pragma once
// The clash store: the keyed record lists of the clash memory area that hold
// the clash list, the element lists and the approvals between commands, and
// the record search, walk and delete every list shares.
// Implemented in clash_store.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>

namespace krv {

inline constexpr int32_t kClashBuckets = 500;

// The lists of the store by number.
inline constexpr int32_t kClashList = 0;
inline constexpr int32_t kObstructionList = 1;
inline constexpr int32_t kCheckedObstructionList = 2;
inline constexpr int32_t kExclusionList = 3;
inline constexpr int32_t kCheckedExclusionList = 4;

// An element reference with the tube flag folded into the sign of its first
// word: negative stands for the tube that leaves the element.
struct ClashKey {
    std::array<int32_t, 2> words{};

    static constexpr ClashKey of(std::span<const int32_t, 2> reference, bool tube) {
        return ClashKey{{tube ? -reference[0] : reference[0], reference[1]}};
    }
    constexpr std::array<int32_t, 2> reference() const { return {words[0] < 0 ? -words[0] : words[0], words[1]}; }
    constexpr bool tube() const { return words[0] < 0; }
    friend constexpr bool operator==(const ClashKey&, const ClashKey&) = default;
};

// What a list's searches keep of its trees between them: each key's record,
// and for each bucket the last record of the head's chain and the largest
// second word below the head, so that a key above every one before it goes
// to the end of the chain without the chain being walked (keys mostly come
// in ascending order, and each bucket's chain then holds them all). Made
// again from the trees whenever the buckets' heads are not those it was made
// from; a deleted record leaves it.
struct ClashRecordIndex {
    bool built = false;
    std::array<int32_t, kClashBuckets> heads{};
    std::unordered_map<uint64_t, int32_t> records;
    // Whether a bucket's last record and largest second word are known.
    std::array<bool, kClashBuckets> known{};
    std::array<int32_t, kClashBuckets> last{};
    std::array<int32_t, kClashBuckets> largest{};
};

// 500 bucket handles; bucket b holds the keys whose second word modulo 500
// is b - 1, each below a head element of the clash area, ordered by the
// second word so that a search climbs down instead of along.
// Moved but not copied: a copy would share the trees but not what the index
// learns of them.
struct ClashRecordList {
    ClashRecordList() = default;
    ClashRecordList(const ClashRecordList&) = delete;
    ClashRecordList& operator=(const ClashRecordList&) = delete;
    ClashRecordList(ClashRecordList&&) = default;
    ClashRecordList& operator=(ClashRecordList&&) = default;

    std::array<int32_t, kClashBuckets> buckets{};
    mutable ClashRecordIndex index;
};

struct ClashStore {
    // 0 the clash list, 1 and 3 the obstruction and exclusion lists, 2 and 4
    // their copies taken at the last check.
    std::array<ClashRecordList, 5> lists{};
    ClashRecordList approvals{};
    ClashRecordList tested_pairs{};
    std::array<bool, 5> all{};
    std::array<int32_t, 5> last_insertion{};
    std::array<int32_t, 5> member_count{};
    int32_t approval_counter = 0;
    int32_t approval_zones = 0;
    int32_t report_series_base = 0;
    int32_t clash_counter = 0;
    // The clash memory area, "Clasher".
    int32_t area = 0;

    // Where the walks that go on from call to call stand.
    int32_t walk_bucket = 0;
    int32_t report_record = 0;
    int32_t report_word = 0;
    int32_t approval_report_record = 0;
    int32_t approval_report_word = 0;
    int32_t save_record = 0;
    int32_t save_word = 0;
    std::array<int32_t, 5> last_returned{};
    std::array<int32_t, 2> group_at{};
    std::array<int32_t, 2> group_top{};
};
ClashStore& clash_store();

// The clash memory area, created and tagged on first use.
int32_t clash_area();
// The bucket (1 to 500) of a key.
int32_t clash_bucket(std::span<const int32_t, 2> key);
// Releases every bucket of a list.
void clash_list_release(ClashRecordList& list);

// Finds the key's record, creating an empty one when absent (found false);
// the caller writes the key into a new record.
void CLISTA(ClashRecordList& list, std::span<const int32_t, 2> key, int32_t& record, bool& found);
// True with the record when the key is in the list.
bool CLISTT(const ClashRecordList& list, std::span<const int32_t, 2> key, int32_t& record);
// Steps through every record of the list, from the first when record is 0;
// false after the last. One walk at a time.
bool CLISTN(const ClashRecordList& list, int32_t& record);
// Deletes a record, its children taking its place in the chain; record 0.
void CLISTD(int32_t& record);
// Tests alone switch the lists' indexes off, to search the trees and compare.
void set_clash_record_indexes(bool on);

}  // namespace krv
