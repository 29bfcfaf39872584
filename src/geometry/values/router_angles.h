#pragma once
// The router's two stored settings as the element wrappers read them, and
// its minimum tube length by bore as the pipe-routing operations read it.
// Implemented in router_angles.cpp.
namespace krv {

// The first setting, an angle kept in radians, in degrees; the second as it is.
void qromto_degrees(double& angle, double& value);
// The value of the first bore range of the module's table that holds the
// bore, else the table's default.
double router_minimum_tube_length(double bore);

}  // namespace krv
