#pragma once
// The two small types that exercise the class-based object mechanism:
// TESTPIECE, an integer property and a growable list of reals, and
// NEWTESTPIECE, whose macro-language members LENGTH, WIDTH and TP its
// GETAREA computes from.
// Implemented in test_piece.cpp and new_test_piece.cpp.
#include <cstdint>
#include <vector>

#include "language/macro/variable/base_object.h"

namespace krv {

class ZEKTestPiece : public ZEKBaseObject {
public:
    int32_t x = 0;
    // Positions counted from 1 by the methods.
    std::vector<double> values;

    // X alone: the list stays the target's own.
    void assign(const ZEKTestPiece& source) { x = source.x; }
    // Entry position := value, the list grown with 0.0 up to it; a position
    // below 1 changes nothing.
    void addArrayElement(int32_t position, double value);
};

class ZEKNewTestPiece : public ZEKBaseObject {
public:
    // Copied by ASSIGN and by nothing else.
    int32_t value = 0;

    void assign(const ZEKNewTestPiece& source) { value = source.value; }
};

}  // namespace krv
