#pragma once
// The work one set operation or clash test may still do trying the parts of
// each operand against the facets of the other (the library's setting
// most_facet_tests): each loop takes what it did from it, and once it is
// spent the operation stops and is refused, rather than run for hours on
// structures whose every part meets every facet of the other.
#include <cstdint>

#include "geometry/modeller/gm_settings.h"

class GM_WorkBudget {
public:
    GM_WorkBudget() : left_(gm_settings().most_facet_tests) {}
    explicit GM_WorkBudget(int64_t work) : left_(work) {}

    void take(int64_t work) { left_ -= work; }
    bool spent() const { return left_ < 0; }

private:
    int64_t left_;
};
