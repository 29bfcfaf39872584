#pragma once
// What the spool, weld and joint getters share: the element types and
// tables of the spooling database, one row of an integer table, whether a
// type may be listed, and the search for the owner of a row across the
// current MDB. Implemented in spool_tables.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv::spooling {

inline constexpr int32_t kDatabaseType = 6;

inline constexpr int32_t kSpool = name_code("SPOOL");
inline constexpr int32_t kField = name_code("FIELD");
inline constexpr int32_t kDrawing = name_code("SPLDRG");
inline constexpr int32_t kRegister = name_code("ISOREG");
inline constexpr int32_t kWeld = name_code("IWELD");
inline constexpr int32_t kJoint = name_code("IJOINT");
inline constexpr int32_t kSingleWeld = name_code("RWELD");
inline constexpr int32_t kWeldData = name_code("AWELD");
inline constexpr int32_t kItems = name_code("AITEMS");
inline constexpr int32_t kImpliedTube = name_code("TUBI");
// What a single weld welds, and the type it is taken as.
inline constexpr int32_t kAttachType = name_code("ATTA");

// Attributes of the listed elements: their shop flag and owner.
inline constexpr int32_t kShop = name_code("SHOP");
inline constexpr int32_t kOwner = name_code("OWNER");

inline constexpr int32_t kSpoolTable = name_code("SPLTBL");
inline constexpr int32_t kWeldTable = name_code("IWDTBL");
inline constexpr int32_t kJointTable = name_code("JNTTBL");
inline constexpr int32_t kSingleTable = name_code("RWDTBL");
inline constexpr int32_t kWeldDataTable = name_code("AWDTBL");
inline constexpr int32_t kItemTable = name_code("ITMTBL");

inline constexpr int32_t kNotServed = 201;
inline constexpr int32_t kTableError = 166;
inline constexpr int32_t kShopReadFailed = 167;
inline constexpr int32_t kNoRoom = 154;

// The data words of an item row.
inline constexpr int32_t kItemData = 20;

inline constexpr bool is_spool(int32_t type) { return type == kSpool || type == kField; }

// The words of one row; the kernel answers at most this many a group.
struct TableRow {
    static constexpr int32_t kRoom = 20;
    std::array<int32_t, kRoom> keys{};
    int32_t key_count = 0;
    std::array<int32_t, kRoom> values{};
    int32_t value_count = 0;

    std::array<int32_t, 2> reference() const { return {keys[0], keys[1]}; }
    int32_t key(int32_t index) const { return index < key_count ? keys[static_cast<std::size_t>(index)] : 0; }
};

enum class RowRead { found, ended, failed };

// Row entry (from 1) of the current element's table; the kernel's code of a
// failure other than the end of the table in code. No kernel error is left.
RowRead read_row(int32_t table, int32_t entry, TableRow& row, int32_t& code);

// The type a row lists: the implied tube's when flagged, else the element's
// own; 0 for an element that is gone.
int32_t listed_type(std::span<const int32_t, 2> reference, int32_t tube_flag);

// A type whose elements spools, welds and items may list.
bool listable(int32_t type);

// The owner of the first row, in the usable spooling databases, whose first
// words are the key; false when none.
bool find_owner(int32_t table, std::span<const int32_t> key, std::array<int32_t, 2>& owner);

// The tube flag by which the tables list an element of the type.
inline constexpr int32_t tube_flag_of(int32_t type) { return type == kImpliedTube ? 1 : 0; }

}  // namespace krv::spooling
