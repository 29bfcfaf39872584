#pragma once
// The flags that go with every selection request, passed by value.
namespace krv {

struct GFX_SelectionFlags {
    // Keep the selection; a pick on a selected object takes it out again.
    bool extend = false;
    // In area selection: remove what is enclosed.
    bool subtract = false;
    // Area-selection rules.
    bool area = false;
    // The pick opens the selection's context menu.
    bool menuPick = false;
    bool unused = false;
    // Linked and associated objects go along.
    bool withLinked = true;
};

}  // namespace krv
