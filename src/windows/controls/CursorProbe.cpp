#include "CursorProbe.h"

namespace quorvane {

CursorProbe::~CursorProbe() = default;

} // namespace quorvane
