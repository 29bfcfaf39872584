// The macro engine's variable setter, lent to the external requests.
#include "database/project/extcom/external_commands.h"
#include "language/macro/macro_variables.h"
#include "module/krvmain/module_startup.h"

namespace krv {

void install_external_request_variables() { install_result_variable_writer(&ZEKSNV); }

}  // namespace krv
