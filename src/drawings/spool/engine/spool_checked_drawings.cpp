#include "drawings/spool/engine/spool_checked_drawings.h"

namespace {

// Made on first use and kept for the process: the engine's memory of the
// checks that passed and of each drawing's starting point.
struct RememberedChecks {
    std::set<DB_Ref> paths;
    std::set<DB_Ref> welds;
    std::set<DB_Ref> joints;
    std::map<DB_Ref, ExtremityRecord> extremities;
};

RememberedChecks& remembered() {
    static RememberedChecks record;
    return record;
}

}  // namespace

std::set<DB_Ref>& checkedDrawings() { return remembered().paths; }
std::set<DB_Ref>& weldCheckedDrawings() { return remembered().welds; }
std::set<DB_Ref>& jointCheckedDrawings() { return remembered().joints; }
std::map<DB_Ref, ExtremityRecord>& drawingExtremities() { return remembered().extremities; }

void spoolForgetChecks() {
    remembered().paths.clear();
    remembered().welds.clear();
    remembered().joints.clear();
}
