/*
 * Keeps one table of modules, found by code or by name, together with the module that is current.
 * The constructor fills the table and makes the unset module both the fallback and the first
 * current one. The krv functions are thin entries on that single instance.
 */
#include "database/project/files/db_module_table.h"

#include <algorithm>

#include "runtime/trace/mtr_entry.h"

namespace {

// Only the letters a to z are changed, so the result does not depend on the locale. Both add() and
// find() use it, which makes names match in any case.
std::string upper_case(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

}  // namespace

DB_ModuleTable& DB_ModuleTable::instance() {
    static DB_ModuleTable table;
    return table;
}

DB_ModuleTable::DB_ModuleTable() {
    add(0, "Wardel");
    add(1, "Ostrel");
    add(2, "Sardova");
    add(17, "MIRDEL");
    add(27, "HASKORN");
    add('!', "TALVERIN");
    add('#', "Feltrin");
    add('D', "QUARVEL");
    add('F', "Obrisk");
    add('N', "KORVAL");
    add('O', "Tellan");
    add('P', "Kevrin");
    add('Q', "VELGRUM");
    add('S', "Pastrel");
    add('T', "Wivo");
    add(krv::kUnsetModuleCode, "Unset");
    add('%', "Yeth");
    // Must follow the add() of this code, as at() throws for a missing one.
    unset_ = byCode_.at(krv::kUnsetModuleCode);
    current_ = unset_;
}

void DB_ModuleTable::add(int32_t code, std::string_view name) {
    // Both maps and current_ hold plain pointers to the elements, so the container must not move
    // them when it grows.
    const DB_Module* module = &modules_.emplace_back(DB_Module::Key(), code, name);
    byCode_[code] = module;
    byName_[upper_case(name)] = module;
}

const DB_Module* DB_ModuleTable::find(int32_t code) const {
    const auto found = byCode_.find(code);
    // An unknown code gives the unset module, never null, so callers may use the result directly;
    // the search by name gives null instead.
    return found != byCode_.end() ? found->second : unset_;
}

const DB_Module* DB_ModuleTable::find(std::string_view name) const {
    const auto found = byName_.find(upper_case(name));
    return found != byName_.end() ? found->second : nullptr;
}

void DB_ModuleTable::setCurrent(const DB_Module* module) { current_ = module != nullptr ? module : unset_; }

namespace krv {

void set_current_module(const int32_t& code) {
    DB_ModuleTable& table = DB_ModuleTable::instance();
    table.setCurrent(table.find(code));
}

int32_t current_module_code() { return DB_ModuleTable::instance().current()->code(); }

void MODNME(const int32_t& code, std::span<char> field, int32_t field_length, int32_t& length) {
    const MTR_Entry trace(kLibrariesFlag, "MODNME");
    const std::string& name = DB_ModuleTable::instance().find(code)->name();
    // The caller's length bounds the copy: a field shorter than the longest
    // name must not be written past.
    const std::size_t room = std::min(field.size(), static_cast<std::size_t>(std::max(field_length, 0)));
    // With room for 4, MIRDEL is copied as MIRD and length is 4. The rest of the field is left as
    // it was, without padding or terminator.
    const std::size_t count = std::min(name.size(), room);
    std::copy_n(name.begin(), count, field.begin());
    length = static_cast<int32_t>(count);
}

}  // namespace krv
