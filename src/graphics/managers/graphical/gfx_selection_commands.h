#pragma once
// The commands of the selection's context-menu entries that graphical
// objects add: select an ancestor, what is connected or the straight leg of
// the picked element, take it out of the selection, change to another
// handle. The element commands own a copy of their element. The step
// commands of section planes that the entries of a plane add are in
// graphics/managers/commands/section_plane_commands.h.
// Implemented in gfx_selection_commands.cpp.
#include <cstdint>
#include <memory>

#include "graphics/managers/commands/gfx_command_table.h"

class MUVO_Element;
class MUVO_PipeElement;

namespace krv {

class GFX_SelectAncestor : public GFX_EditCommands {
public:
    GFX_SelectAncestor(GFX_GraphicsManager* manager, const MUVO_Element* element);
    ~GFX_SelectAncestor() override;
    void execute(int32_t event) override;

private:
    std::unique_ptr<MUVO_Element> element_;
};

class GFX_SelectConnected : public GFX_EditCommands {
public:
    GFX_SelectConnected(GFX_GraphicsManager* manager, const MUVO_Element* element);
    ~GFX_SelectConnected() override;
    void execute(int32_t event) override;

private:
    std::unique_ptr<MUVO_Element> element_;
};

class GFX_SelectLeg : public GFX_EditCommands {
public:
    GFX_SelectLeg(GFX_GraphicsManager* manager, const MUVO_PipeElement* element);
    ~GFX_SelectLeg() override;
    void execute(int32_t event) override;

private:
    std::unique_ptr<MUVO_PipeElement> element_;
};

// The picked element taken out of the selection; the handle follows what
// remains.
class GFX_RemoveCurrentSelectionComm : public GFX_EditCommands {
public:
    GFX_RemoveCurrentSelectionComm(GFX_GraphicsManager* manager, const MUVO_Element* element);
    ~GFX_RemoveCurrentSelectionComm() override;
    void execute(int32_t event) override;

private:
    std::unique_ptr<MUVO_Element> element_;
};

class GFX_SwitchToDifferentHandle : public GFX_EditCommands {
public:
    explicit GFX_SwitchToDifferentHandle(int32_t mode) : mode_(mode) {}
    void execute(int32_t event) override;
    int32_t mode() const { return mode_; }

private:
    int32_t mode_;
};

}  // namespace krv
