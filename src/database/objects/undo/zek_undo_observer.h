#pragma once
// The observer that raises the macro language's undo events: a macro that
// defines the global object POSTEVENTS (or GPHUNDO for clear-all) hears of
// every mark, undo, redo and clear of the undo manager.
// Implemented in zek_undo_observer.cpp.
#include <cstdint>
#include <string>
#include <string_view>

#include "database/objects/undo/undo_observer.h"

// The token of the macro-language variable of that name among the global
// variables (global set) or the current store's, 0 when there is none; its
// type name in type_name.
int32_t zek_global_variable(std::string_view name, int32_t length, bool global, std::string& type_name);

class ZEK_UndoObserver final : public UndoObserver {
public:
    // Registers with the undo manager.
    ZEK_UndoObserver();

    void postMark(const std::string& description) override;
    void postUndo(const std::string& description) override;
    void postRedo(const std::string& description) override;
    void postClearMark() override;
    void postClearAll() override;

private:
    std::string mark_ = "POSTMARK";
    std::string undo_ = "POSTUNDO";
    std::string redo_ = "POSTREDO";
    std::string clear_ = "POSTCLEAR";
};
