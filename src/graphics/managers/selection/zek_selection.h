#pragma once
// The macro language's SELECTION objects: sets of model elements built and
// inspected with the rules of interactive selection, each with a set of its
// own, copied from and to the views' current selection. Element references
// cross as DBREF objects (REF1, REF2, TYPE).
// Implemented in zek_selection.cpp (the object, the registration) and
// zek_selection_methods.cpp (the methods).
#include <memory>

#include "language/macro/variable/base_object.h"

class DB_Noun;

namespace krv {

class GFX_SelectedObjects;

class ZEKSelection : public ZEKBaseObject {
public:
    ZEKSelection();
    ~ZEKSelection() override;
    bool isSet() const override { return true; }
    bool isValid() const override { return true; }

    GFX_SelectedObjects& set() { return *set_; }
    const GFX_SelectedObjects& set() const { return *set_; }
    // A new empty set in place of the one held.
    void renew();
    const DB_Noun* scope() const { return scope_; }
    void setScope(const DB_Noun* scope) { scope_ = scope; }

private:
    std::unique_ptr<GFX_SelectedObjects> set_;
    // The element type above which no significant element is sought.
    const DB_Noun* scope_;
};

// The type SELECTION and its methods, registered at every start.
void gfx_register_selection_object();

}  // namespace krv
