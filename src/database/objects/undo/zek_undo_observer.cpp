#include "database/objects/undo/zek_undo_observer.h"

#include <array>
#include <vector>

#include "database/objects/undo/undo_manager.h"
#include "language/macro/current_store.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/local_variable_store.h"

int32_t zek_global_variable(std::string_view name, int32_t length, bool global, std::string& type_name) {
    const std::string_view given = name.substr(0, static_cast<std::size_t>(std::max<int32_t>(length, 0)));
    return krv::zek_current_store().tokenOfName(given, global, type_name);
}

namespace {

constexpr std::string_view kEventsObject = "POSTEVENTS";
constexpr std::string_view kGraphicsUndoObject = "GPHUNDO";

int32_t global_object(std::string_view name) {
    std::string type_name;
    return zek_global_variable(name, static_cast<int32_t>(name.size()), true, type_name);
}

// A missing object or a failing method is no concern of the undo.
void run_method(std::string_view object_name, std::string_view method) {
    const int32_t object = global_object(object_name);
    if (object == 0) return;
    const std::array<int32_t, 1> arguments{object};
    int32_t result = 0;
    krv::ZEKMIN(method, arguments, 1, result);
}

void run_method_on_text(std::string_view method, const std::string& description) {
    const int32_t object = global_object(kEventsObject);
    if (object == 0) return;
    const int32_t text = krv::ZEKCV(" ", 1, "STRING", 6, false);
    const std::vector<int32_t> words(description.begin(), description.end());
    krv::ZEKSSV(text, words, static_cast<int32_t>(words.size()));
    const std::array<int32_t, 2> arguments{object, text};
    int32_t result = 0;
    krv::ZEKMIN(method, arguments, 2, result);
    krv::ZEKDVT(text);
}

}  // namespace

ZEK_UndoObserver::ZEK_UndoObserver() { UndoManager::instance().addObserver(this); }

void ZEK_UndoObserver::postMark(const std::string& description) { run_method_on_text("POSTMARK", description); }
void ZEK_UndoObserver::postUndo(const std::string& description) { run_method_on_text("POSTUNDO", description); }
void ZEK_UndoObserver::postRedo(const std::string& description) { run_method_on_text("POSTREDO", description); }
void ZEK_UndoObserver::postClearMark() { run_method(kEventsObject, "POSTCLEARMARK"); }
void ZEK_UndoObserver::postClearAll() { run_method(kGraphicsUndoObject, "POSTCLEARALL"); }
