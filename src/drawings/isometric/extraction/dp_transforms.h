#pragma once
// Rigid transforms in double precision: a 3x3 rotation stored by columns
// followed by the translation, 12 values; rotations alone are 9 values and
// vectors 3. The single-precision form of the database reads converts to and
// from these without loss of the composition's accuracy.
// Implemented in dp_transforms.cpp.
#include <span>

namespace krv {

using DpTransform = std::span<double, 12>;
using DpConstTransform = std::span<const double, 12>;
using DpRotation = std::span<double, 9>;
using DpVector = std::span<double, 3>;

// result = first applied after second (result may be neither argument).
void DPCONC(DpTransform result, DpConstTransform first, DpConstTransform second);
// Inverts a rigid transform in place.
void DPINTR(DpTransform transform);
// Transposes the rotation in place.
void DPMINV(DpRotation rotation);
void DPMUNI(DpRotation rotation);
void DPMVMU(DpVector out, std::span<const double, 9> rotation, std::span<const double, 3> vector);
void DPVMUL(DpVector vector, double factor);
// The unit vector along axis 1 to 3; the zero vector for any other axis.
void DPVUNI(DpVector out, int axis);
void DPMCPY(DpRotation out, std::span<const double, 9> rotation);
void DPVCPY(DpVector out, std::span<const double, 3> vector);
void RTDCPY(DpTransform out, std::span<const float, 12> values);
void DTRCPY(std::span<float, 12> out, DpConstTransform values);

}  // namespace krv
