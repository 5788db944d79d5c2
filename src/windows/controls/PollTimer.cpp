#include "PollTimer.h"

namespace quorvane {

PollTimer::~PollTimer() = default;

} // namespace quorvane
