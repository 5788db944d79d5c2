#pragma once
// ArmSCII-8 text at the Qt boundary: what widgets show and what users type.
#include "ArmScii.h"

#include <QString>

namespace quorvane {

ArmText toArm(const QString& text);
QString fromArm(std::string_view arm);

} // namespace quorvane
