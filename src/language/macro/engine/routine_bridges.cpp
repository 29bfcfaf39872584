/*
 * Passes the engine's calls straight on to NXRES, NXUNDF, CISETN and TKVALI, so engine code can
 * reach them without including the routine layer's headers.
 */
#include "language/macro/engine/routine_bridges.h"

#include "language/values/expression_results.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"

namespace krv {

bool zek_function_result(std::string_view type_name, int32_t& token) { return NXRES(type_name, token); }

bool zek_is_undefined_error(int32_t error) { return NXUNDF(error); }

void zek_set_line_number(int32_t line) { CISETN(line); }

int32_t zek_token_integer() { return TKVALI(); }

}  // namespace krv
