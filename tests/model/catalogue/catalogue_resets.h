#pragma once
// The catalogue's unit settings as a process starts with them, for tests
// whose units commands or queries change or read them; and the catalogue
// definition record as the module start leaves it.
#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/unit_settings.h"

namespace krv::testing {

// Distance and bore units in millimetres, the standard distance style.
inline void reset_unit_settings() { unit_settings() = UnitSettingsRecord{}; }

// No encodings, no given values, an empty formula store.
inline void reset_catalogue_definitions() {
    catalogue_definitions() = CatalogueDefinitionRecord{};
    empty_formula_store();
}

}  // namespace krv::testing
