#pragma once
// An item's defining parameters in the order the item queries hand them out:
// tops before bottoms, finish angles before start angles, and the derived
// values of the circular torus and the dishes.
#include <vector>

class GM_UserObject;

// Appends the object's parameters after whatever values holds; kinds without
// parameters (null solid, polyhedron, composites, profiles, transforms, ...)
// append nothing.
void gm_append_item_parameters(const GM_UserObject& object, std::vector<double>& values);
