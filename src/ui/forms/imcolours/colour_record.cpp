/*
 * Keeps the single record, built on first use, that carries the colour commands' state from step
 * to step.
 */
#include "ui/forms/imcolours/colours.h"

namespace krv {

ColourRecord& colour_record() {
    static ColourRecord record;
    return record;
}

void CLINI() { colour_record().user_defined.fill(false); }

int32_t UQCOLN() {
    int32_t colour = 0;
    UXCOLN(colour);
    return colour;
}

void UXCOLN(int32_t& colour) { colour = colour_record().chosen; }

}  // namespace krv
