// Stand-ins of the spool engine while it is built: each answers nothing,
// failure or an empty value, so that the engine's callers build and link.
#include "drawings/spool/engine/spool_exceptions.h"

// ---- Item ends and paths -----------------------------------------------------------------
// Built; the stand-ins below still take their declarations from here.
#include "drawings/spool/engine/spool_item_end.h"
#include "drawings/spool/engine/spool_path.h"

// ---- Piece set membership ----------------------------------------------------------------
// Built; the stand-ins below still take their declarations from here.
#include "drawings/spool/engine/spool_piece_set.h"

// ---- Drawing editor ----------------------------------------------------------------------
#include "drawings/spool/engine/spool_drawing_editor.h"

SpoolDrawingEditor::SpoolDrawingEditor(DB_Object* owner, bool /*skip_paths*/) : owner_(owner) {}
SpoolDrawingEditor::SpoolDrawingEditor(DB_Object* owner, std::vector<DB_Object*>& /*owners*/, bool /*allow_others*/,
                                       int32_t /*order*/)
    : owner_(owner) {}
DB_Object* SpoolDrawingEditor::owner() const {
    spoolAssert(owner_ != nullptr);
    return owner_;
}
void SpoolDrawingEditor::checkPaths() { throw SPOOL_InternalError(); }
void SpoolDrawingEditor::ensureChecked() { throw SPOOL_InternalError(); }
SpoolItem SpoolDrawingEditor::extremityFrom(const SpoolItem& /*item*/, int32_t /*order*/) {
    throw SPOOL_InternalError();
}
SpoolItem SpoolDrawingEditor::extremity(int32_t /*order*/) { return {}; }
SpoolItem SpoolDrawingEditor::rememberExtremity(const SpoolItem& /*item*/, int32_t /*order*/, bool /*overwrite*/) {
    throw SPOOL_InternalError();
}
void SpoolDrawingEditor::reroot(const SpoolItem& /*item*/, int32_t /*order*/) { throw SPOOL_InternalError(); }
void SpoolDrawingEditor::addItem(const SpoolItem& /*item*/, int32_t /*constraint*/, bool /*include_fields*/,
                                 int32_t /*order*/) {
    throw SPOOL_InternalError();
}
void SpoolDrawingEditor::removeItem(const SpoolItem& /*item*/, int32_t /*order*/) { throw SPOOL_InternalError(); }
void SpoolDrawingEditor::removePiece(const SpoolPiece& /*piece*/, bool /*include_fields*/, int32_t /*order*/) {
    throw SPOOL_InternalError();
}
void SpoolDrawingEditor::buildPieces(std::vector<DB_Object*>& /*owners*/, bool /*allow_others*/) {
    throw SPOOL_InternalError();
}
void SpoolDrawingEditor::update(const SpoolItem& /*item*/, int32_t /*order*/, bool /*welds*/, bool /*joints*/) {
    throw SPOOL_InternalError();
}
void SpoolDrawingEditor::checkWeldsAndJoints(bool /*welds*/, bool /*joints*/) { throw SPOOL_InternalError(); }
bool SpoolDrawingEditor::checkGroup(DB_Object* /*group*/) { return false; }
void SpoolDrawingEditor::clearTemporary() { throw SPOOL_InternalError(); }
void SpoolDrawingEditor::unlink(DB_Object* /*element*/) {}
void SpoolDrawingEditor::joinPaths(bool /*include_fields*/, bool /*new_only*/) {}
void SpoolDrawingEditor::forgetWeldJointChecks() {}
void SpoolDrawingEditor::saveItemData(ItemDataMap& data) const { data.clear(); }
void SpoolDrawingEditor::restoreItemData(const ItemDataMap& /*data*/) {}
int32_t spoolEditorPieceSetting() { return 0; }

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
