#pragma once
// What the object comparison needs started before a benchmark builds its
// graphs: the attribute lists and their name sets, the graph store, the
// settings and the comparison's work state, once a process.
#include <cstdint>

#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/mglib/comparison_settings.h"

inline void start_object_comparison() {
    static bool started = false;
    if (started) return;
    started = true;
    krv::ALINIT(krv::CMSPAR());
    krv::register_comparison_name_sets();
    krv::GHINIT(krv::CMSPAR());
    int32_t status = 0;
    krv::MGINIT(krv::CMSPAR(), status);
    krv::CCINIT(status);
}
