#pragma once
// The single object through which the graphics layer owns the 3D views of
// the forms layer. So far it serves the views' menu states.
// Implemented in v3_view_registry.cpp; the menu states in
// graphics/managers/pending.cpp.
namespace krv {

class V3_ViewRegistry {
public:
    // The registry, made on first use and gone at exit.
    static V3_ViewRegistry& instance();

    // Sets the menu fields bound to view states from the current view.
    void updateMenuStates();
};

}  // namespace krv
