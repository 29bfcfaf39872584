#include "language/objects/undoable/undoable.h"

#include <array>
#include <utility>

#include "database/objects/undo/undo_manager.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "language/macro/sources/command_text.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/reporting/class_methods.h"
#include "language/objects/reporting/class_types.h"

namespace krv {

bool zek_run_undo_action(std::string_view text) {
    constexpr int32_t kGraphicsModule = 147;
    constexpr int32_t kActionFailed = 310;
    if (text.find_first_of("\n\r") != std::string_view::npos) {
        zek_raise_error(kGraphicsModule, kActionFailed, 1);
        return false;
    }
    ZEKVariable* output = zek_new_variable("STRING");
    if (output == nullptr || zek_run_callback(CommandText(text), *output) != 0) {
        zek_raise_error(kGraphicsModule, kActionFailed, 1);
        return false;
    }
    return true;
}

void ZEKUndoable::add() const {
    auto record = std::make_unique<ZEK_Undoable>(undoAction, redoAction, clearAction);
    record->mark(description);
    UndoManager::instance().add(std::move(record));
}

void ZEKUndoable::endUndoable() { UndoManager::instance().markEnd(); }

ZEK_Undoable::ZEK_Undoable(std::string undoAction, std::string redoAction, std::string clearAction)
    : undoAction_(std::move(undoAction)), redoAction_(std::move(redoAction)), clearAction_(std::move(clearAction)) {
    setDBPart(std::make_unique<UndoableDBPart>());
}

ZEK_Undoable::ZEK_Undoable(const UndoableDBPart& markRecord, std::string undoAction, std::string redoAction,
                           std::string clearAction)
    : undoAction_(std::move(undoAction)), redoAction_(std::move(redoAction)), clearAction_(std::move(clearAction)) {
    setDBPart(std::make_unique<UndoableDBPart>(markRecord));
}

bool ZEK_Undoable::finish(bool succeeded, const std::string& action) {
    if (!succeeded) {
        message_ = markRecord().returnError();
        return false;
    }
    // The database step stands whatever the action does: the failure is the
    // macro's error, not the undo manager's.
    if (!action.empty()) zek_run_undo_action(action);
    return true;
}

bool ZEK_Undoable::undo() { return finish(markRecord().undo(), undoAction_); }

bool ZEK_Undoable::redo() { return finish(markRecord().redo(), redoAction_); }

bool ZEK_Undoable::mark(const std::string& text) { return markRecord().mark(text); }

bool ZEK_Undoable::changedSinceMark() { return markRecord().changedSinceMark(); }

void ZEK_Undoable::rememberCurrentElement() { markRecord().rememberCurrentElement(); }

bool ZEK_Undoable::clearMark() { return finish(markRecord().clearMark(), clearAction_); }

std::unique_ptr<Undoable> ZEK_Undoable::copy() const {
    return std::make_unique<ZEK_Undoable>(markRecord(), undoAction_, redoAction_, clearAction_);
}

void ZEK_Undoable::print(std::ostream& stream) const { stream << "ZEK_Undoable  " << description() << '\n'; }

const std::string& ZEK_Undoable::description() const { return markRecord().description(); }

void ZEK_Undoable::reMark() {
    setClosed(true);
    const std::string text = description();
    mark(text);
}

namespace {

ZEKVariable* add_record(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    if (const ZEKUndoable* undoable = class_object<ZEKUndoable>(self)) undoable->add();
    return nullptr;
}

ZEKVariable* end_undoable(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    if (class_object<ZEKUndoable>(self) != nullptr) ZEKUndoable::endUndoable();
    return nullptr;
}

// A method that sets one of the object's texts from its STRING argument.
template <std::string ZEKUndoable::*field>
ZEKVariable* set_text(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKUndoable* undoable = class_object<ZEKUndoable>(self);
    std::string text;
    if (undoable != nullptr && zek_string_argument(arguments, 1, text)) undoable->*field = std::move(text);
    return nullptr;
}

}  // namespace

void zek_register_undoable() {
    const std::array<ClassMethod, 9> methods{{
        {"UNDOABLE", construct_class_object<ZEKUndoable>, {}},
        {"ASSIGN", assign_class_object<ZEKUndoable>, {"UNDOABLE"}},
        {"VALID", class_object_valid, {}},
        {"ADD", add_record, {}},
        {"ENDUNDOABLE", end_undoable, {}},
        {"UNDOACTION", set_text<&ZEKUndoable::undoAction>, {"STRING"}},
        {"REDOACTION", set_text<&ZEKUndoable::redoAction>, {"STRING"}},
        {"CLEARACTION", set_text<&ZEKUndoable::clearAction>, {"STRING"}},
        {"DESCRIPTION", set_text<&ZEKUndoable::description>, {"STRING"}},
    }};
    zek_register_class("UNDOABLE", destroy_class_object, methods);
}

}  // namespace krv
