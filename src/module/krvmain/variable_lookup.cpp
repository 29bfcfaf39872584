#include "module/krvmain/variable_lookup.h"

#include <string>

#include "language/macro/current_store.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {

int32_t zek_find_variable(std::string_view name, int32_t length, int32_t flag) {
    const std::string_view wanted = name.substr(0, length < 0 ? 0 : static_cast<std::size_t>(length));
    std::string type_name;
    return zek_current_store().tokenOfName(wanted, flag != 0, type_name);
}

}  // namespace krv
