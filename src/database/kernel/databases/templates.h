#pragma once
// Open templates (schema files): their header values and element-type lookup.
// Implemented in templates.cpp.
#include <cstdint>

#include "database/kernel/databases/database_blocks.h"

namespace krv {

inline constexpr int32_t kDb2TemplateBlockWords = 512;

bool db2_open_template_db(int32_t template_type, int32_t token);
bool db2_close_template_db(int32_t template_type);
// The one header item of a template file (its word 4) through the token.
bool db2_get_template_header_info(int32_t token, int32_t item, int32_t& value);

// The open template of that type, or none. Inline: every element made asks
// it for its type's definition, skeletons and tables.
inline Db2Template* db2_find_template(int32_t template_type) {
    for (Db2Template& entry : db2_state().otdbt) {
        if (entry.in_use() && entry.type == template_type) return &entry;
    }
    return nullptr;
}

}  // namespace krv
