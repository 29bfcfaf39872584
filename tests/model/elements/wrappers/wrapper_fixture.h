#pragma once
// The design database of the object layer's fixture (design_fixture.h), with
// the computed attributes of the modelling family that the wrappers read
// (world positions, orientations and boxes) answered by a family of the
// tests for the design database type: each element answers what the test
// set for it and nothing else. Its attribute lists, whether they may change
// and its claims are the family of every database type's, as the database
// holds them. The automatic factory is current.
//
//   (world) > /S1 (SITE) > /Z1 (ZONE) > /E1, /E2 (EQUI), /P1 (PIPE)
//   /E1 > /E1X (BOX)
//   /P1 > /B1, /B2 (BRAN)
//   /B1 > /B1C1 (ELBO), /B1C2 (VALV), /B1C3 (FLAN)
//   /B2 > /B2C1 (FLAN), /B2C2 (GASK)
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "design_fixture.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"

class DB_Noun;

namespace krv::testing {

// What the family answers, by element.
struct ComputedValues {
    std::map<ElementWords, std::array<float, 3>> world_positions;     // WORPOS
    std::map<ElementWords, std::array<float, 3>> world_orientations;  // WORI, as three angles
    std::map<ElementWords, std::vector<float>> world_volumes;         // WVOL
};
ComputedValues& computed_values();
// Registers the family (answering computed_values()) for the design type.
void register_wrapper_families();

// A wrapper an operation handed out, taken over.
inline std::unique_ptr<MUVO_Element> owned(MUVO_Element* wrapper) { return std::unique_ptr<MUVO_Element>(wrapper); }
// Its name, or "(null)" for no wrapper.
inline std::string name_of(const MUVO_Element* wrapper) {
    return wrapper == nullptr ? "(null)" : wrapper->getDBName();
}

class WrapperDatabase : public DesignDatabase {
protected:
    void SetUp() override;
    void TearDown() override;

    // A plain wrapper of the named element, the caller's.
    static std::unique_ptr<MUVO_Element> wrap(const DB_Element& element);
    std::unique_ptr<MUVO_Element> wrap(std::string_view name) const { return wrap(element(name)); }
    // A new last member of the element, made by the kernel.
    static DB_Element make_member(const DB_Element& owner, const DB_Noun* type);

    MUVO_Auto_ElementFactory factory;
};

}  // namespace krv::testing
