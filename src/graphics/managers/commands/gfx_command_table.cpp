// The command table and the groups of numbers its builders register. Of the
// command classes only the do-nothing command is built so far; every other
// number holds a stand-in until its class is added under it.
#include <initializer_list>

#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/commands/gfx_pending_command.h"

namespace krv {
namespace {

void pending(GFX_CommandTable& table, std::initializer_list<int32_t> numbers,
             GFX_GraphicsManager* manager = nullptr) {
    for (const int32_t number : numbers) table.add(number, std::make_unique<GFX_PendingCommand>(number, manager));
}

}  // namespace

GFX_CommandTable& GFX_CommandTable::instance() {
    static GFX_CommandTable table;
    return table;
}

GFX_CommandTable::~GFX_CommandTable() = default;

Command* GFX_CommandTable::find(int32_t number) const {
    const auto found = commands_.find(number);
    return found != commands_.end() ? found->second.get() : nullptr;
}

void GFX_CommandTable::add(int32_t number, std::unique_ptr<Command> command) {
    std::unique_ptr<Command>& slot = commands_[number];
    if (slot != nullptr) replaced_.push_back(std::move(slot));
    slot = std::move(command);
}

Command* gfx_find_command(int32_t number) { return GFX_CommandTable::instance().find(number); }

void GFX_CommandTable::buildBase() {
    add(kDoNothingCommand, std::make_unique<GFX_DoNothingComm>());
    pending(*this, {65});                                      // modify mode
    pending(*this, {144, 145, 146, 147, 148, 149, 150});       // handle colours, white to yellow
    pending(*this, {44, 45, 192, 193, 194, 195});              // box mode, wholly within, accept box
    pending(*this, {196, 197, 198});                           // limits box, clip to it, its wireline
    pending(*this, {151, 152, 153, 154, 156});                 // ghost modes, increments, feature highlighting
    pending(*this, {199, 201, 202, 203, 46, 1, 0});            // selection, draw list, select all, box type
    pending(*this, {344, 345, 346, 189, 190});                 // undo, redo, reselect, cancels
    // Drag position to, by move mode: selection and handle alone, each
    // picking faces or vertices only.
    pending(*this, {157, 158, 295, 296, 67, 68, 223, 224, 87, 88, 242, 243, 106, 107, 261, 262});
    pending(*this, {125, 127, 279, 280, 130, 132, 283, 284, 135, 137, 287, 288});
    pending(*this, {185, 339});                                // fix position to
    pending(*this, {172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184});  // drag rotate to
    pending(*this, {327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338});
    pending(*this, {163, 301, 164, 302, 74, 230, 94, 249, 113, 268, 129, 282, 134, 286, 139, 290});  // set position
    pending(*this, {141, 292});                                // orientate
    pending(*this, {165, 166, 167, 168, 169, 170, 171, 303, 307, 311, 315, 319, 323});  // set direction
    pending(*this, {140, 291, 142, 293, 143, 294});            // set rotation
    pending(*this, {186});                                     // direct with feature
}

// The model editor's and the Tellan limits box's commands are all in the base.
void GFX_CommandTable::buildME(GFX_ME_GraphicsManager* /*manager*/) {}
void GFX_CommandTable::buildIDL(GFX_IDL_GraphicsManager* /*manager*/) {}

void GFX_CommandTable::buildEE(GFX_EE_GraphicsManager* /*manager*/) {
    pending(*this, {221, 222});  // level down, level up
}

void GFX_CommandTable::buildSP(GFX_SP_GraphicsManager* /*manager*/) {
    pending(*this, {399, 408, 418, 420, 422, 423, 424, 409, 410, 411, 415, 416, 417});
    pending(*this, {392, 393, 394, 395, 396, 397, 398});       // selection colours, white to yellow
    pending(*this, {400, 401, 402, 403, 404});                 // selection transparency
    pending(*this, {425, 426, 427, 431, 432, 433, 434, 435, 436, 428, 429, 430});
}

void GFX_CommandTable::buildQP(GFX_QP_GraphicsManager* /*manager*/) {
    pending(*this, {190, 347, 348, 352, 356, 355, 354, 353, 349, 350, 351, 357, 358, 359});
    pending(*this, {361, 360, 362, 363, 364, 365, 366, 367, 368, 372, 373, 374, 375, 376, 379, 380});
    pending(*this, {216, 204, 205, 206, 207, 208, 209, 370});  // constrained moves, explicit direction
}

void GFX_CommandTable::buildPCM(GFX_PCM_GraphicsManager* /*manager*/) {
    pending(*this, {204, 205, 217, 218, 340, 341, 187});
    add(kDoNothingCommand, std::make_unique<GFX_DoNothingComm>());
    pending(*this, {190, 383, 384, 385, 386, 387, 388, 389, 390, 391});
}

}  // namespace krv
