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

// ---- Connections -------------------------------------------------------------------------
#include "drawings/spool/engine/spool_connection.h"

SpoolConnection::SpoolConnection(const SpoolItemEnd& first, const SpoolItemEnd& second)
    : first_(first), second_(second) {}
bool SpoolConnection::hasWeldKind() const { return false; }
bool SpoolConnection::hasJointKind() const { return false; }
bool SpoolConnection::isCandidate() const { return false; }
bool SpoolConnection::isWeldConnection() const { return false; }
bool SpoolConnection::isJointConnection() const { return false; }
bool SpoolConnection::endQualifies(const SpoolItemEnd& /*end*/) { return false; }
void SpoolConnection::checkAttachments(DB_Object* /*drawing*/, DB_Object* /*component*/, bool& weld_ok,
                                       bool& joint_ok) const {
    weld_ok = false;
    joint_ok = false;
}
bool SpoolConnection::less(const SpoolConnection& a, const SpoolConnection& b) {
    if (a.first_ < b.first_) return true;
    if (b.first_ < a.first_) return false;
    return a.second_ < b.second_;
}

SpoolGenerationContext::SpoolGenerationContext(DB_Object* weld_owner, DB_Object* joint_owner)
    : weld_owner_(weld_owner), joint_owner_(joint_owner) {}
void SpoolGenerationContext::addItem(const SpoolItem& /*item*/, bool /*welds*/, bool /*joints*/) {}
bool SpoolGenerationContext::accepts(const SpoolConnection& /*connection*/) const { return false; }
void SpoolGenerationContext::addConnection(const SpoolConnection& /*connection*/, bool /*welds*/, bool /*joints*/) {}
void SpoolGenerationContext::recordExisting(const SpoolItem& /*item*/) {}
void SpoolGenerationContext::recordAttachment(const SpoolItem& /*item*/, int32_t /*number*/) {}
void SpoolGenerationContext::recordWeldReference(const SpoolItem& /*item*/) {}
void SpoolGenerationContext::finish() {}

void SpoolCheckContext::checkItem(const SpoolItem& /*item*/, bool& weld_ok, bool& joint_ok) const {
    weld_ok = false;
    joint_ok = false;
}

// ---- Options and operations --------------------------------------------------------------
#include "drawings/spool/engine/spool_operations.h"
#include "drawings/spool/engine/spool_options.h"

SpoolOptions::SpoolOptions() : constraint_(0), priority_(0), numbering_order_(1), multiway_(1), include_fields_(0) {}
SpoolOptions::SpoolOptions(int32_t /*option*/, int32_t /*value*/) : SpoolOptions() {}
void SpoolOptions::set(int32_t /*option*/, int32_t /*value*/) {}
int32_t SpoolOptions::get(int32_t /*option*/) const { return 0; }

int32_t spoolOpExtremity(DB_Object* /*object*/, bool /*implied_tube*/, DB_Ref& element, bool& element_tube) {
    element = DB_Ref();
    element_tube = false;
    return 499;
}
int32_t spoolOpAddItem(DB_Object* /*component*/, bool /*implied_tube*/, DB_Object* /*drawing*/) { return 499; }
int32_t spoolOpRemoveItem(DB_Object* /*component*/, bool /*implied_tube*/) { return 499; }
int32_t spoolOpRemovePiece(DB_Object* /*piece*/) { return 499; }
int32_t spoolOpCreate(DB_Object* /*drawing*/, bool /*allow_others*/) { return 499; }
int32_t spoolOpUpdate(DB_Object* /*object*/, bool /*implied_tube*/, bool /*welds*/, bool /*joints*/) { return 499; }
int32_t spoolOpCheck(DB_Object* /*drawing*/) { return 499; }
int32_t spoolOpCheckWelds(DB_Object* /*drawing*/, bool /*welds*/, bool /*joints*/) { return 499; }
int32_t spoolOpClear(DB_Object* /*drawing*/) { return 499; }

// ---- Entries -----------------------------------------------------------------------------
#include "drawings/spool/engine/spool_entries.h"

extern "C" {

void spoolResetChecks() {}
void spoolExtremity(const int32_t* /*element*/, const int32_t& /*type*/, int32_t* extremity, int32_t& tube_flag,
                    int32_t& status) {
    extremity[0] = 0;
    extremity[1] = 0;
    tube_flag = 0;
    status = 499;
}
void spoolAddToDrawing(const int32_t* /*drawing*/, const int32_t* /*element*/, const int32_t& /*type*/,
                       int32_t& status) {
    status = 499;
}
void spoolRemoveItem(const int32_t* /*element*/, const int32_t& /*type*/, int32_t& status) { status = 499; }
void spoolRemovePiece(const int32_t* /*element*/, int32_t& status) { status = 499; }
void spoolDrawingCreate(const int32_t* /*drawing*/, const int32_t& /*allow_others*/, int32_t& status) {
    status = 499;
}
void spoolDrawingUpdate(const int32_t* /*element*/, const int32_t& /*type*/, const int32_t& /*welds*/,
                        const int32_t& /*joints*/, int32_t& status) {
    status = 499;
}
void spoolDrawingCheck(const int32_t* /*drawing*/, int32_t& status) { status = 499; }
void spoolDrawingCheckWelds(const int32_t* /*drawing*/, const int32_t& /*welds*/, const int32_t& /*joints*/,
                            int32_t& status) {
    status = 499;
}
void spoolDrawingClear(const int32_t* /*element*/, int32_t& status) { status = 499; }
void spoolSetOption(const int32_t& /*option*/, const int32_t& /*value*/) {}
SpoolOptions* spoolOptions() {
    static SpoolOptions options;
    return &options;
}
void spoolGetOption(const int32_t& /*option*/, int32_t& value) { value = 0; }
void spoolGroupState(const int32_t* /*element*/, int32_t& state) { state = 3; }
void spoolGroupStateList(const int32_t& /*list*/, int32_t& state) { state = 4; }
}
