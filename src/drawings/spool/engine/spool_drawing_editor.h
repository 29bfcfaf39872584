#pragma once
// Carries every change and check of one spool drawing for one request: its
// pieces as connected paths, the path check, the drawing's extremity, adding
// and removing items and pieces, building the pieces anew, regenerating and
// checking the weld and joint groups, and clearing what was superseded. A
// failure is thrown and leaves earlier changes in place.
// Implemented in spool_drawing_editor.cpp and spool_drawing_editor_*.cpp.
#include <cstdint>
#include <map>
#include <vector>

#include "drawings/spool/engine/spool_item.h"
#include "drawings/spool/engine/spool_path.h"

class DB_Object;

class SpoolDrawingEditor {
public:
    using ItemDataMap = std::map<SpoolItem, SpoolItemData>;

    // With skip_paths false the paths are built, SPOOL_CheckFailed when
    // there are two or more.
    SpoolDrawingEditor(DB_Object* owner, bool skip_paths);
    // Builds the drawing anew, taking pieces over from the owners found when
    // allow_others is set.
    SpoolDrawingEditor(DB_Object* owner, std::vector<DB_Object*>& owners, bool allow_others, int32_t order);

    // SPOOL_InternalError when null.
    DB_Object* owner() const;
    const std::vector<SpoolPath>& paths() const { return paths_; }

    void checkPaths();
    void ensureChecked();
    SpoolItem extremityFrom(const SpoolItem& item, int32_t order);
    // Empty when there is none.
    SpoolItem extremity(int32_t order);
    SpoolItem rememberExtremity(const SpoolItem& item, int32_t order, bool overwrite);
    void reroot(const SpoolItem& item, int32_t order);
    void addItem(const SpoolItem& item, int32_t constraint, bool include_fields, int32_t order);
    void removeItem(const SpoolItem& item, int32_t order);
    void removePiece(const SpoolPiece& piece, bool include_fields, int32_t order);
    void buildPieces(std::vector<DB_Object*>& owners, bool allow_others);
    void update(const SpoolItem& item, int32_t order, bool welds, bool joints);
    void checkWeldsAndJoints(bool welds, bool joints);
    bool checkGroup(DB_Object* group);
    void clearTemporary();
    void unlink(DB_Object* element);
    void joinPaths(bool include_fields, bool new_only);
    void forgetWeldJointChecks();
    void saveItemData(ItemDataMap& data) const;
    void restoreItemData(const ItemDataMap& data);

private:
    // A path for every piece of the members that no path holds yet, each
    // the members reachable from that piece.
    void buildPaths(const SpoolPieceSet& members);
    bool onSomePath(const SpoolItem& item) const;
    // The item of the drawing's remembered extremity; empty when there is
    // none or its component is gone or has lost its tube.
    SpoolItem rememberedItem() const;
    void deleteAttachmentHolders();
    // Takes the piece out of the first path, SPOOL_CantRemove when the rest
    // would fall apart, and deletes the elements of what dropped out.
    void dropPiece(const SpoolPiece& piece, bool include_fields);

    std::vector<SpoolPath> paths_;
    DB_Object* owner_ = nullptr;
};

// The piece-forming setting of the element current now.
int32_t spoolEditorPieceSetting();
