#pragma once
// The edit commands of the selection, the rectangle and cube it is made
// with, the settings of the moves' look (ghost mode, handle colour, feature
// highlighting) and the undo stacks.
// Implemented in selection_commands.cpp.
#include <cstdint>
#include <memory>

#include "graphics/managers/commands/command.h"

class MUVO_Element;

namespace krv {

// Keep 1 saves the selection for reselect; 0 deletes its elements.
class GFX_SelectionComm : public GFX_EditCommands {
public:
    explicit GFX_SelectionComm(bool keep) : keep_(keep) {}
    void execute(int32_t event_code) override;

private:
    bool keep_;
};

class GFX_DrawlistComm : public GFX_EditCommands {
public:
    explicit GFX_DrawlistComm(bool hide) : hide_(hide) {}
    void execute(int32_t event_code) override;

private:
    bool hide_;
};

class GFX_SelectAllComm : public GFX_EditCommands {
public:
    void execute(int32_t event_code) override;
};

class GFX_DrawLimitsBox : public GFX_EditCommands {
public:
    void execute(int32_t event_code) override;
};

class GFX_SetLimitsBox : public GFX_EditCommands {
public:
    void execute(int32_t event_code) override;
};

class GFX_BoxWirelineComm : public GFX_EditCommands {
public:
    void execute(int32_t event_code) override;
};

class GFX_SetAcceptBox : public GFX_EditCommands {
public:
    explicit GFX_SetAcceptBox(bool accept) : accept_(accept) {}
    void execute(int32_t event_code) override;

private:
    bool accept_;
};

class GFX_SetWhollyWithin : public GFX_EditCommands {
public:
    explicit GFX_SetWhollyWithin(bool wholly) : wholly_(wholly) {}
    void execute(int32_t event_code) override;

private:
    bool wholly_;
};

class GFX_BoxModeComm : public GFX_EditCommands {
public:
    explicit GFX_BoxModeComm(bool wholly) : wholly_(wholly) {}
    void execute(int32_t event_code) override;

private:
    bool wholly_;
};

// 1 the rectangle, 0 the cube.
class GFX_BoxTypeComm : public GFX_EditCommands {
public:
    explicit GFX_BoxTypeComm(int32_t type) : type_(type) {}
    void execute(int32_t event_code) override;

private:
    int32_t type_;
};

class GFX_ReselectComm : public GFX_EditCommands {
public:
    void execute(int32_t event_code) override;
};

class GFX_UndoComm : public GFX_EditCommands {
public:
    void execute(int32_t event_code) override;
};

class GFX_RedoComm : public GFX_EditCommands {
public:
    void execute(int32_t event_code) override;
};

// Made, it sets the feature highlighting to its flag.
class GFX_FeatureHighlightingComm : public GFX_EditCommands {
public:
    explicit GFX_FeatureHighlightingComm(bool highlighting);
    void execute(int32_t event_code) override;
};

// The setting goes to the managers of every mode, made where missing, so
// that a mode entered later has it already.
class GFX_SetGhostComm : public GFX_EditCommands {
public:
    explicit GFX_SetGhostComm(int32_t ghost_mode) : ghost_mode_(ghost_mode) {}
    void execute(int32_t event_code) override;

private:
    int32_t ghost_mode_;
};

class GFX_SetColourComm : public GFX_EditCommands {
public:
    explicit GFX_SetColourComm(int32_t colour) : colour_(colour) {}
    void execute(int32_t event_code) override;
    int32_t colour() const { return colour_; }

private:
    int32_t colour_;
};

class GFX_SetIncrementsComm : public GFX_EditCommands {
public:
    void execute(int32_t event_code) override;
};

// Only in the equipment editor: one level down (true) or up.
class GFX_EquiDrill : public GFX_EditCommands {
public:
    explicit GFX_EquiDrill(bool down) : down_(down) {}
    void execute(int32_t event_code) override;

private:
    bool down_;
};

class GFX_ConnectPrev : public GFX_EditCommands {
public:
    explicit GFX_ConnectPrev(const MUVO_Element* element);
    ~GFX_ConnectPrev() override;
    void execute(int32_t event_code) override;

private:
    std::unique_ptr<MUVO_Element> element_;
};

}  // namespace krv
