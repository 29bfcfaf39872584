#pragma once
// The frame every gm_ function runs in: a timing scope named by the caller
// prefix (counted from timing level 1), then the function's own journal line,
// id checks, argument checks and work, which it writes in its body. Nothing
// escapes: whatever the body throws is reported as an internal fault and the
// function answers its failure result; the scope is left on every way out.
//
//     int32_t gm_Something(int32_t id) {
//         static GM_CallSite site{"GMSOME/gm_Something"};
//         return gm_call(site, 0, [&] { ... });
//     }
#include <string_view>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_messages.h"

struct GM_CallSite {
    std::string_view prefix;
    TimingNode* node = nullptr;
};

template <class Result, class Body>
Result gm_call(GM_CallSite& site, Result failure, Body&& body) noexcept {
    const TimingScope scope(site.node, site.prefix, timing_switches().timing_on);
    try {
        return body();
    } catch (...) {
        gm_internal_fault(site.prefix, 0);
        return failure;
    }
}

template <class Body>
void gm_call(GM_CallSite& site, Body&& body) noexcept {
    const TimingScope scope(site.node, site.prefix, timing_switches().timing_on);
    try {
        body();
    } catch (...) {
        gm_internal_fault(site.prefix, 0);
    }
}
