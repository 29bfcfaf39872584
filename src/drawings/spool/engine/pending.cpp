// Stand-ins of the spool engine while it is built: each answers nothing,
// failure or an empty value, so that the engine's callers build and link.

// ---- Spool exceptions ------------------------------------------------------------------
#include "drawings/spool/engine/spool_exceptions.h"

SPOOL_CheckFailed::SPOOL_CheckFailed(const DB_Ref& /*drawing*/) {}
SPOOL_WeldCheckFailed::SPOOL_WeldCheckFailed(const DB_Ref& /*drawing*/) {}
SPOOL_JointCheckFailed::SPOOL_JointCheckFailed(const DB_Ref& /*drawing*/) {}
SPOOL_NoPath::SPOOL_NoPath(const SpoolItem& /*start*/, const DB_Ref& /*drawing*/, int32_t /*constraint*/) {}
SPOOL_CantRemove::SPOOL_CantRemove(const DB_Ref& /*piece*/, const DB_Ref& /*drawing*/) {}
SPOOL_DependantSPLDRG::SPOOL_DependantSPLDRG(const DB_Ref& /*drawing*/) {}
SPOOL_CantUpdate::SPOOL_CantUpdate(const DB_Ref& /*drawing*/) {}
SPOOL_NotInSPLDRG::SPOOL_NotInSPLDRG(const SpoolItem& /*item*/) {}
SPOOL_AlreadyInSPLDRG::SPOOL_AlreadyInSPLDRG(const SpoolItem& /*item*/, const DB_Ref& /*drawing*/) {}
SPOOL_OfflineBreaksSpool::SPOOL_OfflineBreaksSpool(const SpoolItem& /*item*/) {}
bool spoolAssert(bool value) {
    if (!value) throw SPOOL_InternalError();
    return value;
}
bool spoolCheckDatabase(bool value) {
    if (!value) throw SPOOL_MorbeckError();
    return value;
}
void spoolThrowLibraryError(int32_t status) { throw SPOOL_VenquorError(status + 2000); }
void spoolCheckModifiable(const DB_Ref& /*element*/, int32_t /*operation*/) {}
int32_t spoolExceptionCode(const SPOOL_Exception& failure) { return failure.code(); }
void spoolReportCode(int32_t /*code*/) {}

// ---- Record bridges ----------------------------------------------------------------------
#include "drawings/spool/engine/spool_item_end.h"
#include "drawings/spool/engine/spool_item_set.h"
#include "drawings/spool/engine/spool_record_bridges.h"

int32_t spoolReadItems(DB_Object* /*piece*/, SpoolItemSet& /*items*/) { return 0; }
int32_t spoolWriteItems(DB_Object* /*piece*/, const SpoolItemSet& /*items*/) { return 2; }
int32_t spoolTakeOverItems(DB_Object* /*piece*/, const SpoolItemSet& /*items*/) { return 2; }
int32_t spoolSetPieceFlag(DB_Object* /*piece*/, bool /*value*/) { return 0; }
void spoolReadPieceRefs(DB_Object* /*piece*/, std::vector<DB_Object*>& related) { related.clear(); }
void spoolWritePieceRefs(DB_Object* /*piece*/, const std::vector<DB_Object*>& /*related*/) {}
int32_t spoolUnsetJointEnds(DB_Object* /*element*/) { return 499; }
int32_t spoolWriteJointEnds(DB_Object* /*element*/, const SpoolItemEnd& /*first*/, const SpoolItemEnd& /*second*/) {
    return 499;
}
int32_t spoolReadJointEnds(DB_Object* /*element*/, SpoolItemEnd& /*first*/, SpoolItemEnd& /*second*/) { return 499; }
int32_t spoolWriteAdditionalWeld(DB_Object* /*element*/, const SpoolItemEnd& /*end*/) { return 499; }
void spoolUnsetAdditionalWeld(DB_Object* /*element*/) {}
void spoolWriteRealWeld(DB_Object* /*element*/, const SpoolItem& /*component*/) {}
void spoolUnsetRealWeld(DB_Object* /*element*/) {}
void spoolWritePartNumber(const SpoolItem& /*item*/, int32_t /*number*/) {}
void spoolWriteAttachment(const SpoolItem& /*item*/, int32_t /*kind*/, const std::array<int32_t, 20>& /*values*/) {}
int32_t spoolConnectionKey(const SpoolItemEnd& /*first*/, const SpoolItemEnd& /*second*/, int32_t& kind) {
    kind = 0;
    return 3;
}
void spoolConnectedItem(const SpoolItem& /*item*/, const OptionalNumber& /*point*/, SpoolItem& far_item,
                        OptionalNumber& far_point) {
    far_item = SpoolItem();
    far_point = OptionalNumber();
}

// ---- Item ends and paths -----------------------------------------------------------------
// Built; the stand-ins below still take their declarations from here.
#include "drawings/spool/engine/spool_item_end.h"
#include "drawings/spool/engine/spool_path.h"

// ---- Piece set membership ----------------------------------------------------------------
// Built; the stand-ins below still take their declarations from here.
#include "drawings/spool/engine/spool_piece_set.h"


