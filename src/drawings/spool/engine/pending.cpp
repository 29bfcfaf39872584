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

// ---- Spool items -------------------------------------------------------------------------
#include "drawings/spool/engine/spool_item.h"
#include "drawings/spool/engine/spool_item_set.h"

SpoolItem::SpoolItem(DB_Object* component, bool implied_tube) : component_(component), implied_tube_(implied_tube) {}
DB_Object* SpoolItem::component() const { return component_; }
DB_Ref SpoolItem::componentRef() const { return {}; }
int32_t SpoolItem::identity() const { return 0; }
bool operator<(const SpoolItem& a, const SpoolItem& b) {
    if (a.component_ != b.component_) return a.component_ < b.component_;
    return a.implied_tube_ < b.implied_tube_;
}
int32_t SpoolItem::typeCode() const { return 0; }
OptionalNumber SpoolItem::arrivePoint() const { return {}; }
OptionalNumber SpoolItem::leavePoint() const { return {}; }
void SpoolItem::otherPoints(std::vector<int32_t>& points, const OptionalNumber& /*arrive*/,
                            const OptionalNumber& /*leave*/) const {
    points.clear();
}
void SpoolItem::allPoints(std::vector<int32_t>& points, int32_t /*order*/) const { points.clear(); }
void SpoolItem::connectionAt(int32_t /*point*/, SpoolItem& item, OptionalNumber& far_point) const {
    item = SpoolItem();
    far_point = OptionalNumber();
}
void SpoolItem::neighbours(SpoolItemSet& items, int32_t /*order*/, bool /*include_empty*/) const { items.clear(); }
void SpoolItem::extremityNeighbours(SpoolItemSet& items, int32_t /*order*/, bool /*include_empty*/) const {
    items.clear();
}
void SpoolItem::otherNeighbours(SpoolItemSet& /*items*/) const {}
DB_Object* SpoolItem::piece() const { return nullptr; }
DB_Object* SpoolItem::drawing() const { return nullptr; }
void SpoolItem::addWeldReferenceTo(std::vector<SpoolElementHandle>& /*handles*/) const {}
void SpoolItem::attachmentAt(int32_t /*number*/, SpoolElementHandle& /*handle*/) const {}
int32_t SpoolItem::attachmentCount() const { return 0; }
void SpoolItem::saveData(SpoolItemData& data) const { data = SpoolItemData(); }
void SpoolItem::restoreData(const SpoolItemData& /*data*/) const {}
double SpoolItem::length() const { return 0; }
bool SpoolItem::hasImpliedTube() const { return false; }
bool SpoolItem::isTypeT3() const { return false; }
bool SpoolItem::isTypeT9() const { return false; }
bool SpoolItem::isTypeT14() const { return false; }
bool SpoolItem::isTypeT15() const { return false; }
bool SpoolItem::isTypeT20() const { return false; }
bool SpoolItem::isItemKindX() const { return false; }
bool SpoolItem::isEndKindY() const { return false; }
bool SpoolItem::isShortT3() const { return false; }
bool SpoolItem::countsForConnection() const { return false; }
bool SpoolItem::isSpoolable() const { return false; }
bool SpoolItem::fieldFlag() const { return false; }
bool SpoolItem::breakFlag() const { return false; }
DB_Ref SpoolItem::referenceAt(int32_t /*type*/) const { return {}; }
bool SpoolItem::crossesConstraint(const SpoolItem& /*other*/, int32_t /*constraint*/) const { return false; }
bool SpoolItem::breaksFrom(const SpoolItem& /*neighbour*/, int32_t /*constraint*/) const { return false; }
bool SpoolItem::atSpoolBoundary(int32_t /*constraint*/) const { return false; }

// ---- Spool pieces and element handles ----------------------------------------------------
#include "drawings/spool/engine/spool_connection.h"
#include "drawings/spool/krv_spool/spool_element_handles.h"
#include "drawings/spool/krv_spool/spool_piece.h"

SpoolPiece::SpoolPiece(DB_Object* element, int32_t piece_setting)
    : element_(element), piece_setting_(piece_setting) {}
SpoolPiece::SpoolPiece(const SpoolItem& start, int32_t piece_setting) : start_(start), piece_setting_(piece_setting) {}
int32_t SpoolPiece::key() const { return 0; }
bool operator==(const SpoolPiece& a, const SpoolPiece& b) { return a.element_ == b.element_; }
DB_Object* SpoolPiece::element() { return element_; }
bool SpoolPiece::isValidAndNotEmpty() const { return false; }
const SpoolItem& SpoolPiece::firstItem() const { return start_; }
void SpoolPiece::addItem(const SpoolItem& /*item*/) {}
void SpoolPiece::exits(const SpoolItem& /*entry*/, int32_t /*order*/, std::vector<SpoolItem>& exit_items) const {
    exit_items.clear();
}
DB_Object* SpoolPiece::drawing() const { return nullptr; }
DB_Ref SpoolPiece::constraintOwner(int32_t /*constraint*/) const { return {}; }
void SpoolPiece::adjacentPieces(std::vector<SpoolPiece>& pieces) const { pieces.clear(); }
void SpoolPiece::exchange(SpoolPiece& /*other*/) noexcept {}
int32_t SpoolPiece::createUnder(DB_Object* /*owner*/) { return 2; }
int32_t SpoolPiece::createIfMissing(DB_Object* /*owner*/) { return 2; }
void SpoolPiece::deleteElement() {}
int32_t SpoolPiece::store() { return 2; }
void SpoolPiece::rebuild(const SpoolItem& /*start*/, const SpoolItemSet& /*excluded*/, int32_t /*mode*/) {}

bool SpoolElementHandle::isWeld() const { return false; }
bool SpoolElementHandle::isJoint() const { return false; }
int32_t SpoolElementHandle::kind() const { return 0; }
DB_Object* SpoolElementHandle::drawing() const { return nullptr; }
DB_Object* SpoolElementHandle::component() const { return nullptr; }
void SpoolElementHandle::release() {}
void SpoolElementHandle::fill(const std::vector<SpoolItemEnd>& /*ends*/) {}
void SpoolElementHandle::fill(const std::vector<AttachmentKey>& /*attachments*/) {}
void SpoolElementHandle::fill(const std::vector<SpoolItem>& /*items*/) {}
void SpoolElementHandle::link(const std::vector<SpoolElementHandle>& /*old_elements*/) {}
bool operator<(const SpoolElementHandle& a, const SpoolElementHandle& b) { return a.element_ < b.element_; }

SPOOL_RealWeldHandle::SPOOL_RealWeldHandle(DB_Object* /*element*/) { throw SPOOL_InternalError(); }
void SPOOL_RealWeldHandle::setElement(DB_Object* element) { element_ = element; }
DB_Object* SPOOL_RealWeldHandle::element() const { return element_; }
void SPOOL_RealWeldHandle::link(const SPOOL_RealWeldHandle& /*other*/) {}
int32_t SPOOL_RealWeldHandle::putAtEnd(const SpoolItemEnd& /*end*/) { return 499; }
int32_t SPOOL_RealWeldHandle::unput() { return 499; }
SpoolItemEnd SPOOL_RealWeldHandle::end() const { return {}; }

SPOOL_AdditionalWeldHandle::SPOOL_AdditionalWeldHandle(DB_Object* /*element*/) { throw SPOOL_InternalError(); }
void SPOOL_AdditionalWeldHandle::setElement(DB_Object* element) { element_ = element; }
DB_Object* SPOOL_AdditionalWeldHandle::element() const { return element_; }
void SPOOL_AdditionalWeldHandle::link(const SPOOL_AdditionalWeldHandle& /*other*/) {}
int32_t SPOOL_AdditionalWeldHandle::putAt(const SpoolItemEnd& /*end*/, int32_t /*value*/) { return 499; }
int32_t SPOOL_AdditionalWeldHandle::unput() { return 499; }
void SPOOL_AdditionalWeldHandle::end(SpoolItemEnd& end, int32_t& value) const {
    end = SpoolItemEnd();
    value = 0;
}

SPOOL_ImpliedHandle::SPOOL_ImpliedHandle(DB_Object* /*element*/) { throw SPOOL_InternalError(); }
SPOOL_ImpliedHandle::SPOOL_ImpliedHandle(DB_Object* /*group*/, int32_t /*kind*/) { throw SPOOL_InternalError(); }
bool SPOOL_ImpliedHandle::isValid() const { return false; }
DB_Object* SPOOL_ImpliedHandle::element() const { return element_; }
DB_Object* SPOOL_ImpliedHandle::owner() const { return nullptr; }
int32_t SPOOL_ImpliedHandle::number() const { return 0; }
void SPOOL_ImpliedHandle::setNumber(int32_t /*number*/) {}
void SPOOL_ImpliedHandle::link(const std::vector<SPOOL_ImpliedHandle>& /*handles*/) {}
int32_t SPOOL_ImpliedHandle::putRecord(const SpoolConnection& /*connection*/) { return 499; }
int32_t SPOOL_ImpliedHandle::unputRecord() { return 499; }
void SPOOL_ImpliedHandle::deleteElement() {}
SpoolConnection SPOOL_ImpliedHandle::connection() const { return {}; }
bool SPOOL_ImpliedHandle::isImpliedWeld() const { return false; }
bool SPOOL_ImpliedHandle::isImpliedJoint() const { return false; }
bool operator<(const SPOOL_ImpliedHandle& a, const SPOOL_ImpliedHandle& b) { return a.element_ < b.element_; }

SPOOL_PositionKey::SPOOL_PositionKey(const int32_t* /*words*/) {}
bool operator<(const SPOOL_PositionKey& /*a*/, const SPOOL_PositionKey& /*b*/) { return false; }

// ---- Item ends and paths -----------------------------------------------------------------
#include "drawings/spool/engine/spool_item_end.h"
#include "drawings/spool/engine/spool_path.h"

SpoolItemEnd::SpoolItemEnd(const SpoolItem& item, const OptionalNumber& point) : item_(item), point_(point) {}
bool SpoolItemEnd::isConnected() const { return false; }
SpoolItemEnd SpoolItemEnd::connectedEnd() const { return {}; }
bool SpoolItemEnd::isArriveEnd() const { return false; }
bool SpoolItemEnd::isLeaveEnd() const { return false; }
bool SpoolItemEnd::isLeading() const { return false; }
D3_Point SpoolItemEnd::position() const { return {}; }
void SpoolItemEnd::attachment(SpoolElementHandle& /*handle*/) const {}
bool operator<(const SpoolItemEnd& a, const SpoolItemEnd& b) {
    if (a.item_ < b.item_) return true;
    if (b.item_ < a.item_) return false;
    return a.point_ < b.point_;
}
bool operator==(const SpoolItemEnd& a, const SpoolItemEnd& b) { return a.item_ == b.item_ && a.point_ == b.point_; }

SpoolItemEndSet::SpoolItemEndSet() = default;
SpoolItemEndSet::SpoolItemEndSet(const SpoolItemEndSet& /*other*/) {}
SpoolItemEndSet& SpoolItemEndSet::operator=(const SpoolItemEndSet& /*other*/) { return *this; }
void SpoolItemEndSet::insert(const SpoolItemEnd& /*end*/) {}
bool SpoolItemEndSet::contains(const SpoolItemEnd& /*end*/) const { return false; }
void SpoolItemEndSet::erase(std::size_t /*position*/) {}
void SpoolItemEndSet::clear() {}
void SpoolItemEndSet::swap(SpoolItemEndSet& /*other*/) noexcept {}

SpoolPath::SpoolPath(DB_Object* /*piece_element*/, int32_t /*piece_setting*/) {}
SpoolPath::SpoolPath(const SpoolPiece& /*start*/, const SpoolPieceSet& /*members*/) {}

// ---- Piece set membership ----------------------------------------------------------------
#include "drawings/spool/engine/spool_piece_set.h"

void SpoolPieceSet::collectSameDrawing(const SpoolPiece& /*piece*/, const DB_Object* /*drawing*/) {}
void SpoolPieceSet::collectDrawings(std::vector<DB_Object*>& /*drawings*/) const {}
bool SpoolPieceSet::holdsElement(const DB_Object* /*element*/) const { return false; }
bool SpoolPieceSet::addPiece(const SpoolPiece& /*piece*/, int32_t /*constraint*/, const DB_Ref& /*constraint_owner*/,
                             bool /*new_only*/, bool /*include_fields*/) {
    return false;
}
bool SpoolPieceSet::canJoin(const SpoolPiece& /*piece*/, int32_t /*constraint*/, const DB_Ref& /*constraint_owner*/,
                            bool /*new_only*/) const {
    return false;
}
bool SpoolPieceSet::findRoute(const SpoolPiece& /*piece*/, int32_t /*constraint*/, const DB_Ref& /*constraint_owner*/,
                              bool /*new_only*/, bool /*include_fields*/, SpoolPieceSet& /*route*/) const {
    return false;
}
bool SpoolPieceSet::extendRoute(const SpoolPiece& /*piece*/, int32_t /*constraint*/,
                                const DB_Ref& /*constraint_owner*/, bool /*new_only*/, bool /*include_fields*/,
                                SpoolPieceSet& /*route*/, SpoolPieceSet& /*visited*/) const {
    return false;
}
bool SpoolPieceSet::tryRemovePiece(const SpoolPiece& /*piece*/, bool /*include_fields*/, SpoolPieceSet& /*removed*/) {
    return false;
}
bool SpoolPieceSet::joinSet(const SpoolPieceSet& /*other*/, bool /*include_fields*/, bool /*new_only*/) {
    return false;
}
void SpoolPieceSet::findExtremity(const SpoolItem& /*item*/, int32_t /*order*/, SpoolItem& extremity) const {
    extremity = SpoolItem();
}
void SpoolPieceSet::searchExtremity(const SpoolItem& /*item*/, int32_t /*order*/, bool /*short_walk*/,
                                    SpoolItemSet& /*visited*/, SpoolItem& /*result*/) const {}
void SpoolPieceSet::walkConnections(const SpoolItem& /*item*/, int32_t /*order*/, bool /*welds*/, bool /*joints*/,
                                    SpoolGenerationContext& /*context*/, SpoolItemSet& /*visited*/) const {}
void SpoolPieceSet::checkAttachments(const SpoolItem& /*item*/, const SpoolCheckContext& /*context*/, bool& weld_ok,
                                     bool& joint_ok) const {
    weld_ok = false;
    joint_ok = false;
}
void SpoolPieceSet::orderMembers(const SpoolItem& /*item*/, int32_t /*order*/, DB_Object* /*drawing*/,
                                 DB_Object* /*joint_owner*/) const {}
void SpoolPieceSet::createElements(DB_Object* /*drawing*/) {}
void SpoolPieceSet::createMissingElements(DB_Object* /*drawing*/) {}
void SpoolPieceSet::orderElements(DB_Object* /*drawing*/) const {}
bool SpoolPieceSet::connectionCounts(const SpoolConnection& /*connection*/) const { return false; }

// ---- Item and piece sets -----------------------------------------------------------------
#include "drawings/spool/engine/optional_number.h"
#include "drawings/spool/engine/spool_checked_drawings.h"

OptionalNumber::OptionalNumber(int32_t value) : value_(value), set_(true) {}
int32_t OptionalNumber::value() const { return value_; }
bool operator<(const OptionalNumber& a, const OptionalNumber& b) { return a.value_ < b.value_; }
bool operator==(const OptionalNumber& a, const OptionalNumber& b) {
    return a.value_ == b.value_ && a.set_ == b.set_;
}

SpoolItemSet::SpoolItemSet() = default;
SpoolItemSet::SpoolItemSet(const SpoolItemSet& /*other*/) {}
SpoolItemSet& SpoolItemSet::operator=(const SpoolItemSet& /*other*/) { return *this; }
void SpoolItemSet::insert(const SpoolItem& /*item*/) {}
bool SpoolItemSet::contains(const SpoolItem& /*item*/) const { return false; }
void SpoolItemSet::erase(std::size_t /*position*/) {}
void SpoolItemSet::clear() {}
const SpoolItem& SpoolItemSet::front() const {
    static const SpoolItem empty;
    return empty;
}
void SpoolItemSet::popFront() {}

SpoolPieceSet::SpoolPieceSet() = default;
SpoolPieceSet::SpoolPieceSet(const SpoolPieceSet& /*other*/) {}
SpoolPieceSet& SpoolPieceSet::operator=(const SpoolPieceSet& /*other*/) { return *this; }
void SpoolPieceSet::insert(const SpoolPiece& /*piece*/) {}
bool SpoolPieceSet::contains(const SpoolPiece& /*piece*/) const { return false; }
void SpoolPieceSet::erase(std::size_t /*position*/) {}
bool SpoolPieceSet::remove(const SpoolPiece& /*piece*/) { return false; }
void SpoolPieceSet::clear() {}
const SpoolPiece& SpoolPieceSet::front() const {
    static const SpoolPiece empty;
    return empty;
}
SpoolPiece& SpoolPieceSet::modify(std::size_t position) { return pieces_[position]; }
SpoolPieceSet SpoolPieceSet::intersection(const SpoolPieceSet& /*other*/) const { return {}; }
bool SpoolPieceSet::containsItem(const SpoolItem& /*item*/) const { return false; }
bool SpoolPieceSet::isConnected() const { return false; }
bool SpoolPieceSet::matchesRegeneration(int32_t /*piece_setting*/) const { return false; }
void SpoolPieceSet::reorderFrom(const SpoolItem& /*item*/, int32_t /*order*/) {}

std::set<DB_Ref>& checkedDrawings() {
    static std::set<DB_Ref> drawings;
    return drawings;
}
std::set<DB_Ref>& weldCheckedDrawings() {
    static std::set<DB_Ref> drawings;
    return drawings;
}
std::set<DB_Ref>& jointCheckedDrawings() {
    static std::set<DB_Ref> drawings;
    return drawings;
}
std::map<DB_Ref, ExtremityRecord>& drawingExtremities() {
    static std::map<DB_Ref, ExtremityRecord> extremities;
    return extremities;
}
void spoolForgetChecks() {}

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
