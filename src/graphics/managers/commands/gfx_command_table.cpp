// The command table and the groups of numbers its builders register. The
// section-plane, quick-pipe and pipe-component numbers hold a stand-in
// until their classes are added under them.
#include <array>
#include <initializer_list>

#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/commands/gfx_pending_command.h"
#include "graphics/managers/commands/move_commands.h"
#include "graphics/managers/commands/selection_commands.h"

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
    using M = GFX_Movemode;
    add(kDoNothingCommand, std::make_unique<GFX_DoNothingComm>());
    add(65, std::make_unique<GFX_ModifyModeComm>());
    for (int32_t i = 0; i < 7; ++i) add(144 + i, std::make_unique<GFX_SetColourComm>(kMenuColours[i]));
    add(44, std::make_unique<GFX_BoxModeComm>(true));
    add(45, std::make_unique<GFX_BoxModeComm>(false));
    add(192, std::make_unique<GFX_SetWhollyWithin>(true));
    add(193, std::make_unique<GFX_SetWhollyWithin>(false));
    add(194, std::make_unique<GFX_SetAcceptBox>(true));
    add(195, std::make_unique<GFX_SetAcceptBox>(false));
    add(196, std::make_unique<GFX_DrawLimitsBox>());
    add(197, std::make_unique<GFX_SetLimitsBox>());
    add(198, std::make_unique<GFX_BoxWirelineComm>());
    add(151, std::make_unique<GFX_SetGhostComm>(1));
    add(152, std::make_unique<GFX_SetGhostComm>(2));
    add(153, std::make_unique<GFX_SetGhostComm>(0));
    add(154, std::make_unique<GFX_SetIncrementsComm>());
    add(156, std::make_unique<GFX_FeatureHighlightingComm>(false));
    add(199, std::make_unique<GFX_SelectionComm>(true));
    add(201, std::make_unique<GFX_SelectionComm>(false));
    add(202, std::make_unique<GFX_DrawlistComm>(true));
    add(203, std::make_unique<GFX_DrawlistComm>(false));
    add(46, std::make_unique<GFX_SelectAllComm>());
    add(1, std::make_unique<GFX_BoxTypeComm>(0));
    add(0, std::make_unique<GFX_BoxTypeComm>(1));
    add(344, std::make_unique<GFX_UndoComm>());
    add(345, std::make_unique<GFX_RedoComm>());
    add(346, std::make_unique<GFX_ReselectComm>());
    add(189, std::make_unique<GFX_CancelRectangleComm>());
    add(190, std::make_unique<GFX_CancelHandleComm>());
    // Drag position to, by move mode: the selection and the handle alone,
    // each picking faces or vertices only.
    const struct {
        const M& mode;
        std::array<int32_t, 4> numbers;
    } drags[] = {{M::PtToPt(), {157, 158, 295, 296}},   {M::XAxis(), {67, 68, 223, 224}},
                 {M::YAxis(), {87, 88, 242, 243}},      {M::ZAxis(), {106, 107, 261, 262}},
                 {M::PlanarXY(), {125, 127, 279, 280}}, {M::PlanarZX(), {130, 132, 283, 284}},
                 {M::PlanarYZ(), {135, 137, 287, 288}}};
    for (const auto& d : drags) {
        add(d.numbers[0], std::make_unique<GFX_DragPositionToComm>(false, d.mode, 3));
        add(d.numbers[1], std::make_unique<GFX_DragPositionToComm>(false, d.mode, 1));
        add(d.numbers[2], std::make_unique<GFX_DragPositionToComm>(true, d.mode, 3));
        add(d.numbers[3], std::make_unique<GFX_DragPositionToComm>(true, d.mode, 1));
    }
    add(185, std::make_unique<GFX_FixPositionToComm>(false, M::PtToPt()));
    add(339, std::make_unique<GFX_FixPositionToComm>(true, M::PtToPt()));
    add(172, std::make_unique<GFX_DragRotateToComm>(false, M::AboutX(), M::ZAxis(), 1));
    const struct {
        const M& rotation;
        const M& axis;
        std::array<int32_t, 4> numbers;
    } turns[] = {{M::YAboutX(), M::YAxis(), {173, 179, 327, 333}}, {M::ZAboutX(), M::ZAxis(), {174, 180, 328, 334}},
                 {M::XAboutY(), M::XAxis(), {175, 181, 329, 335}}, {M::ZAboutY(), M::ZAxis(), {176, 182, 330, 336}},
                 {M::XAboutZ(), M::XAxis(), {177, 183, 331, 337}}, {M::YAboutZ(), M::YAxis(), {178, 184, 332, 338}}};
    for (const auto& t : turns) {
        add(t.numbers[0], std::make_unique<GFX_DragRotateToComm>(false, t.rotation, t.axis, 1));
        add(t.numbers[1], std::make_unique<GFX_DragRotateToComm>(false, t.rotation, t.axis, 2));
        add(t.numbers[2], std::make_unique<GFX_DragRotateToComm>(true, t.rotation, t.axis, 1));
        add(t.numbers[3], std::make_unique<GFX_DragRotateToComm>(true, t.rotation, t.axis, 2));
    }
    add(163, std::make_unique<GFX_SetPositionComm>(false, true, M::PtToPt()));
    add(301, std::make_unique<GFX_SetPositionComm>(true, true, M::PtToPt()));
    add(164, std::make_unique<GFX_SetPositionComm>(false, false, M::PtToPt()));
    add(302, std::make_unique<GFX_SetPositionComm>(true, false, M::PtToPt()));
    const struct {
        const M& mode;
        int32_t selection, handle;
    } offsets[] = {{M::XAxis(), 74, 230},    {M::YAxis(), 94, 249},     {M::ZAxis(), 113, 268},
                   {M::PlanarXY(), 129, 282}, {M::PlanarZX(), 134, 286}, {M::PlanarYZ(), 139, 290}};
    for (const auto& o : offsets) {
        add(o.selection, std::make_unique<GFX_SetPositionComm>(false, false, o.mode));
        add(o.handle, std::make_unique<GFX_SetPositionComm>(true, false, o.mode));
    }
    add(141, std::make_unique<GFX_OrientateComm>(false));
    add(292, std::make_unique<GFX_OrientateComm>(true));
    const struct {
        int32_t number;
        bool handle_only;
        const M& axis;
        const M& rotation;
    } directions[] = {{165, false, M::YAxis(), M::YAboutX()}, {166, false, M::ZAxis(), M::ZAboutX()},
                      {167, false, M::ZAxis(), M::AboutX()},  {168, false, M::XAxis(), M::XAboutY()},
                      {169, false, M::ZAxis(), M::ZAboutY()}, {170, false, M::XAxis(), M::XAboutZ()},
                      {171, false, M::YAxis(), M::YAboutZ()}, {303, true, M::YAxis(), M::YAboutX()},
                      {307, true, M::ZAxis(), M::ZAboutX()},  {311, true, M::XAxis(), M::XAboutY()},
                      {315, true, M::ZAxis(), M::ZAboutY()},  {319, true, M::XAxis(), M::XAboutZ()},
                      {323, true, M::YAxis(), M::YAboutZ()}};
    for (const auto& d : directions) add(d.number, std::make_unique<GFX_SetDirComm>(d.handle_only, d.axis, d.rotation));
    const struct {
        const M& axis;
        const M& rotation;
        int32_t selection, handle;
    } rotations[] = {{M::ZAxis(), M::ZAboutX(), 140, 291}, {M::XAxis(), M::XAboutY(), 142, 293},
                     {M::YAxis(), M::YAboutZ(), 143, 294}};
    for (const auto& r : rotations) {
        add(r.selection, std::make_unique<GFX_SetRotateComm>(false, r.axis, r.rotation));
        add(r.handle, std::make_unique<GFX_SetRotateComm>(true, r.axis, r.rotation));
    }
    add(186, std::make_unique<GFX_DirectWithFeatureComm>(false, M::DirectWithFeature(), M::ZAxis(), 2));
}

// The model editor's and the Tellan limits box's commands are all in the base.
void GFX_CommandTable::buildME(GFX_ME_GraphicsManager* /*manager*/) {}
void GFX_CommandTable::buildIDL(GFX_IDL_GraphicsManager* /*manager*/) {}

void GFX_CommandTable::buildEE(GFX_EE_GraphicsManager* /*manager*/) {
    add(221, std::make_unique<GFX_EquiDrill>(true));
    add(222, std::make_unique<GFX_EquiDrill>(false));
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
