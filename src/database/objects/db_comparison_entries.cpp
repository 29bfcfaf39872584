/*
 * Holds the two process-wide slots through which the comparison session reaches other layers, one
 * for the database lookups and one for the geometry difference; installing replaces the earlier
 * content.
 */
#include "database/objects/db_comparison_entries.h"

namespace {

DB_ComparisonEntries& installed_comparison_entries() {
    static DB_ComparisonEntries entries;
    return entries;
}

void no_geometry_difference(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t& different,
                            int32_t& failed) {
    different = 0;
    // Sets failed as well as no difference, so isModified reports ATT_GEOM as unanswered instead
    // of unchanged.
    failed = 1;
}

DB_GeometryDifference& installed_geometry_difference() {
    static DB_GeometryDifference difference = &no_geometry_difference;
    return difference;
}

}  // namespace

const DB_ComparisonEntries& DB_ComparisonEntries::entries() { return installed_comparison_entries(); }

void DB_ComparisonEntries::install(const DB_ComparisonEntries& entries) { installed_comparison_entries() = entries; }

void db_install_geometry_difference(DB_GeometryDifference difference) {
    installed_geometry_difference() = difference;
}

DB_GeometryDifference db_geometry_difference() { return installed_geometry_difference(); }
