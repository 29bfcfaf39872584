#pragma once
// What the comparison session asks of the layers above the element layer:
// the database objects' numbers, types and dates and the MDB's list
// (installed by the database objects when the library loads), and the
// geometry difference of an element (installed by the mass properties).
#include <array>
#include <cstdint>
#include <span>
#include <vector>

class DB_DB;

struct DB_ComparisonEntries {
    int32_t (*number)(const DB_DB& database) = nullptr;
    int32_t (*type)(const DB_DB& database) = nullptr;
    bool (*isSwitched)(const DB_DB& database) = nullptr;
    // The open database of that number; of that number and extract.
    DB_DB* (*find)(int32_t number) = nullptr;
    DB_DB* (*findInExtract)(int32_t number, int32_t extract) = nullptr;
    // The latest session not later than the date; false when unreadable.
    bool (*sessionBeforeDate)(const DB_DB& database, const std::array<int32_t, 4>& when, int32_t& session) = nullptr;
    // The databases of the MDB, in its order.
    void (*openDatabases)(std::vector<DB_DB*>& databases) = nullptr;

    static const DB_ComparisonEntries& entries();
    static void install(const DB_ComparisonEntries& entries);
};

// Whether the element's geometry differs in the comparison session; failed
// set when it cannot be told. Until installed: no difference, failed.
using DB_GeometryDifference = void (*)(std::span<const int32_t, 2> element, int32_t type, int32_t& different,
                                       int32_t& failed);
void db_install_geometry_difference(DB_GeometryDifference difference);
DB_GeometryDifference db_geometry_difference();
