#pragma once
// The function interface's transform objects. Changing a transform that
// instances use sends message 100 and is done all the same; a value the
// transform refuses gives 2014 and changes nothing.
#include <cstdint>

#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

int32_t gm_CreateTransform();
void gm_SetIdentityTransform(int32_t transform);
// Taken when the rotation is orthonormal within 0.001 and does not reflect.
void gm_SetTransform(int32_t transform, const D3_Transform& value);
// The identity for a bad id.
D3_Transform gm_GetTransform(int32_t transform);
// Axis 1, 2 or 3 (x, y, z), angle in degrees, after the transform as it stands.
void gm_RotateTransform(int32_t transform, int32_t axis, double angle);
void gm_ShiftTransform(int32_t transform, const D3_Vector& shift);
