#pragma once
// The host's view of the 3D views' selection, exported with the library.
// Implemented in dll_interaction_manager.cpp.
#include <vector>

#include "database/objects/db_element.h"

class DLL_InteractionManager {
public:
    // Appends an element for each selected object whose element still
    // exists, in selection order; the vector is not cleared. Never throws.
    void getSelectedMembers(std::vector<DB_Element>& members) const;
};
