#pragma once
// The modules of the product family that run on the same project databases,
// each known by the character code it registers with, and the module this
// process runs as. Module-specific behaviour asks for the current module's
// code; transaction records turn codes into names and back.
// Implemented in db_module_table.cpp.
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>

class DB_ModuleTable;

class DB_Module {
public:
    // Only the table makes modules.
    class Key {
        friend class DB_ModuleTable;
        Key() {}
    };
    DB_Module(Key, int32_t code, std::string_view name) : code_(code), name_(name) {}
    DB_Module(const DB_Module&) = delete;
    DB_Module& operator=(const DB_Module&) = delete;

    int32_t code() const { return code_; }
    const std::string& name() const { return name_; }

private:
    int32_t code_;
    std::string name_;
};

class DB_ModuleTable {
public:
    // The table, made on first use with its 17 modules; the current module
    // starts as Unset.
    static DB_ModuleTable& instance();

    DB_ModuleTable(const DB_ModuleTable&) = delete;
    DB_ModuleTable& operator=(const DB_ModuleTable&) = delete;

    // The module of that code; Unset for a code not in the table (never null).
    const DB_Module* find(int32_t code) const;
    // The module of that name, compared in upper case; null when none.
    const DB_Module* find(std::string_view name) const;

    const DB_Module* current() const { return current_; }
    void setCurrent(const DB_Module* module);

private:
    DB_ModuleTable();
    void add(int32_t code, std::string_view name);

    std::deque<DB_Module> modules_;  // stays in place as it grows
    std::map<int32_t, const DB_Module*> byCode_;
    std::map<std::string, const DB_Module*, std::less<>> byName_;
    const DB_Module* unset_ = nullptr;
    const DB_Module* current_ = nullptr;
};

namespace krv {

inline constexpr int32_t kUnsetModuleCode = -1;

// The current module becomes the module of that code (Unset for a code not in
// the table).
void set_current_module(const int32_t& code);
// The current module's code; -1 until a module is set.
int32_t current_module_code();
// The name of the module of that code into the first field_length characters
// of field at most (neither padded nor terminated); length is the number of
// characters written.
void MODNME(const int32_t& code, std::span<char> field, int32_t field_length, int32_t& length);

}  // namespace krv
