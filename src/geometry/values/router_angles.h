#pragma once
// The router's two stored settings as the element wrappers read them.
// Implemented in router_angles.cpp.
namespace krv {

// The first setting, an angle kept in radians, in degrees; the second as it is.
void qromto_degrees(double& angle, double& value);

}  // namespace krv
