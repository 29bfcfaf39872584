/*
 * Keeps one record of each kind as a function-local static, built with its defaults on first use
 * and returned by reference, so what one step stores the next one reads.
 */
#include "model/modelling/position/positioning_state.h"

namespace krv {

PosComRecord& poscom() {
    static PosComRecord record;
    return record;
}

PosAuxRecord& posaux() {
    static PosAuxRecord record;
    return record;
}

PositRecord& posit_record() {
    static PositRecord record;
    return record;
}

PosResRecord& posres() {
    static PosResRecord record;
    return record;
}

MrkComRecord& mrkcom() {
    static MrkComRecord record;
    return record;
}

TwoDimensionRecord& two_dimension_settings() {
    static TwoDimensionRecord record;
    return record;
}

}  // namespace krv
