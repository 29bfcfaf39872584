// The command table and the groups of numbers its builders register.
#include <array>

#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/commands/move_commands.h"
#include "graphics/managers/commands/pipe_component_commands.h"
#include "graphics/managers/commands/quick_pipe_commands.h"
#include "graphics/managers/commands/section_plane_commands.h"
#include "graphics/managers/commands/selection_commands.h"
#include "graphics/managers/pipe_editing/gfx_pipe_editing_managers.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"

namespace krv {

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

void GFX_CommandTable::buildSP(GFX_SP_GraphicsManager* manager) {
    using M = GFX_Movemode;
    GFX_GraphicsManager* planes = manager;
    add(399, std::make_unique<GFX_RemoveSPSelectionComm>(planes));
    add(408, std::make_unique<GFX_ClearSPSelectionComm>(planes));
    add(418, std::make_unique<GFX_HideSPSelectionComm>(planes));
    add(420, std::make_unique<GFX_FlipSPSelectionComm>(planes));
    add(422, std::make_unique<GFX_AlignSPEastSelectionComm>(planes));
    add(423, std::make_unique<GFX_AlignSPNorthSelectionComm>(planes));
    add(424, std::make_unique<GFX_AlignSPUpSelectionComm>(planes));
    add(409, std::make_unique<GFX_InternalEditSPComm>(planes));
    add(410, std::make_unique<GFX_EdgeEditSPComm>(planes));
    add(411, std::make_unique<GFX_WholeEditSPComm>(planes));
    add(415, std::make_unique<GFX_InsertStepAfterSPComm>(planes));
    add(416, std::make_unique<GFX_InsertStepBeforeSPComm>(planes));
    add(417, std::make_unique<GFX_DeleteStepSPComm>(planes));
    for (int32_t i = 0; i < 7; ++i) add(392 + i, std::make_unique<GFX_SetSelectionColour>(planes, kMenuColours[i]));
    const int32_t transparencies[] = {0, 25, 50, 75, 99};
    for (int32_t i = 0; i < 5; ++i) {
        add(400 + i, std::make_unique<GFX_SetSelectionTransparency>(planes, transparencies[i]));
    }
    // The turns of a plane act on the current mode's manager.
    add(425, std::make_unique<GFX_SetRotateComm>(false, M::ZAxis(), M::AboutX()));
    add(426, std::make_unique<GFX_SetRotateComm>(false, M::XAxis(), M::AboutY()));
    add(427, std::make_unique<GFX_SetRotateComm>(false, M::XAxis(), M::AboutZ()));
    add(431, std::make_unique<GFX_DragRotateToComm>(false, M::AboutX(), M::ZAxis(), 1));
    add(432, std::make_unique<GFX_DragRotateToComm>(false, M::AboutY(), M::XAxis(), 1));
    add(433, std::make_unique<GFX_DragRotateToComm>(false, M::AboutZ(), M::XAxis(), 1));
    add(434, std::make_unique<GFX_DragRotateToComm>(false, M::AboutX(), M::ZAxis(), 2));
    add(435, std::make_unique<GFX_DragRotateToComm>(false, M::AboutY(), M::XAxis(), 2));
    add(436, std::make_unique<GFX_DragRotateToComm>(false, M::AboutZ(), M::XAxis(), 2));
    add(428, std::make_unique<GFX_SetDirComm>(false, M::ZAxis(), M::AboutX()));
    add(429, std::make_unique<GFX_SetDirComm>(false, M::XAxis(), M::AboutY()));
    add(430, std::make_unique<GFX_SetDirComm>(false, M::XAxis(), M::AboutZ()));
}

void GFX_CommandTable::buildQP(GFX_QP_GraphicsManager* manager) {
    using M = GFX_Movemode;
    using Q = GFX_QP_Movemodes;
    GFX_GraphicsManager* quick = manager;
    add(190, std::make_unique<GFX_CancelHandleComm>());
    add(347, std::make_unique<GFX_QPR_AngleFromHorizontalComm>(quick));
    add(348, std::make_unique<GFX_QPR_RotationAboutVerticalComm>(quick));
    add(352, std::make_unique<GFX_QPR_IgnoreMinimumTubeLength>(quick));
    for (int32_t type = 0; type <= 3; ++type) {
        add(356 - type, std::make_unique<GFX_QPR_SetRequiredElementType>(quick, type));
    }
    for (int32_t type = 0; type <= 2; ++type) {
        add(349 + type, std::make_unique<GFX_QPR_SetDisplayInfoType>(quick, type));
    }
    add(357, std::make_unique<GFX_QPR_FreeRotateComm>(quick));
    add(358, std::make_unique<GFX_QPR_AutoSlopeComm>(quick));
    add(359, std::make_unique<GFX_QPR_SlopeComm>(quick));
    add(361, std::make_unique<GFX_DirectWithFeatureComm>(true, M::ZAxis(), M::ZAxis(), 2));
    add(360, std::make_unique<GFX_DirectWithFeatureComm>(true, M::DirectWithFeature(), M::ZAxis(), 2));
    add(362, std::make_unique<GFX_DirectWithFeatureComm>(true, Q::QP_DirectToFeature(), M::ZAxis(), 1));
    add(363, std::make_unique<GFX_DirectWithFeatureComm>(true, Q::QP_DirectToFeature(), M::ZAxis(), 2));
    add(364, std::make_unique<GFX_DirectWithFeatureComm>(true, Q::QP_DirectNormalToFeature(), M::ZAxis(), 3));
    add(365, std::make_unique<GFX_QPR_ThroughFeatureComm>(quick, true, Q::QP_ThroughFeature(), 3));
    add(366, std::make_unique<GFX_QPR_ThroughFeatureComm>(quick, true, Q::QP_ThroughFeatureHorizontal(), 3));
    add(367, std::make_unique<GFX_QPR_ThroughFeatureComm>(quick, true, Q::QP_ThroughFeatureVertical(), 3));
    add(368, std::make_unique<GFX_QPR_ThroughFeatureComm>(quick, true, Q::QP_ThroughFeatureNormal(), 3));
    add(372, std::make_unique<GFX_QPR_ConnectComm>(quick));
    add(373, std::make_unique<GFX_QPR_ConnectToComm>(quick));
    add(374, std::make_unique<GFX_QPR_ConnectCompleteComm>(quick));
    add(375, std::make_unique<GFX_QPR_CompleteComm>(quick));
    add(376, std::make_unique<GFX_QPR_ExtendComm>(quick));
    add(379, std::make_unique<GFX_QPR_SetLegLengthComm>(quick, 0));
    add(380, std::make_unique<GFX_QPR_SetLegLengthComm>(quick, 1));
    const struct {
        int32_t number;
        const M& mode;
    } constrained[] = {{216, Q::QP_RoutingVector()}, {204, M::XAxis()}, {205, M::XAxisNeg()}, {206, M::YAxis()},
                       {207, M::YAxisNeg()},         {208, M::ZAxis()}, {209, M::ZAxisNeg()}};
    for (const auto& c : constrained) add(c.number, std::make_unique<GFX_SetConstrainedMoveComm>(c.mode));
    add(370, std::make_unique<GFX_SetDirComm>(false, M::ZAxis(), Q::QP_ExplicitDir()));
}

void GFX_CommandTable::buildPCM(GFX_PCM_GraphicsManager* manager) {
    using M = GFX_Movemode;
    GFX_GraphicsManager* components = manager;
    add(204, std::make_unique<GFX_SetConstrainedMoveComm>(M::XAxis()));
    add(205, std::make_unique<GFX_SetConstrainedMoveComm>(M::XAxisNeg()));
    add(217, std::make_unique<GFX_SetLegLengthComm>(false, M::XAxis()));
    add(218, std::make_unique<GFX_SetLegLengthComm>(false, M::XAxisNeg()));
    add(340, std::make_unique<GFX_ArriveComm>(components));
    add(341, std::make_unique<GFX_LeaveComm>(components));
    add(187, std::make_unique<GFX_MoveCompleteComm>(components));
    add(kDoNothingCommand, std::make_unique<GFX_DoNothingComm>());
    add(190, std::make_unique<GFX_CancelHandleComm>());
    for (int32_t kind = 0; kind <= 2; ++kind) add(383 + kind, std::make_unique<GFX_PCMChangeDynamicFeedback>(kind));
    for (int32_t reference = 0; reference <= 2; ++reference) {
        add(386 + reference, std::make_unique<GFX_PCMDistanceFrom>(M::XAxis(), reference));
        add(389 + reference, std::make_unique<GFX_PCMDistanceFrom>(M::XAxisNeg(), reference));
    }
}

}  // namespace krv
