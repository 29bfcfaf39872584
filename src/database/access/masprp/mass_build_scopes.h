#pragma once
// The scopes that the routines of this folder build geometry in: the
// kernel's current element, stack and error word kept, the level filter
// current, the library's tolerances set.
// Implemented in mass_level.cpp.
#include <cstdint>

#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"

namespace krv {

class MassKernelKeeper {
public:
    MassKernelKeeper() : error_(db_last_error()) {}
    ~MassKernelKeeper() {
        if (error_ == 0) {
            db_clear_error();
        } else {
            db_set_error(error_);
        }
    }
    MassKernelKeeper(const MassKernelKeeper&) = delete;
    MassKernelKeeper& operator=(const MassKernelKeeper&) = delete;

private:
    int32_t error_;
    DB_StackGuard stack_;
};

// The level filter current and the scan options set for one build; the
// previous callback comes back with it.
class MassBuildScope {
public:
    MassBuildScope(int32_t level, int32_t hole_option);
    ~MassBuildScope();
    MassBuildScope(const MassBuildScope&) = delete;
    MassBuildScope& operator=(const MassBuildScope&) = delete;
};

// The library's facet tolerance and the normalisation tolerance of 0.01 for
// one build; the previous ones come back with it, so that a coarse mass
// computation leaves no coarse drawing behind.
class MassTolerances {
public:
    explicit MassTolerances(double facet_tolerance);
    ~MassTolerances();
    MassTolerances(const MassTolerances&) = delete;
    MassTolerances& operator=(const MassTolerances&) = delete;

private:
    double facet_;
    double normalisation_;
};

inline constexpr double kFacetTolerance = 0.25;
inline constexpr double kCoarseFacetTolerance = 10.0;
inline constexpr double kNormalisationTolerance = 0.01;

}  // namespace krv
