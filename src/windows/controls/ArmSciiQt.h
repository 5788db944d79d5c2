#pragma once
// ArmSCII-8 text at the Qt boundary: what widgets show and what users type.
#include "core/armenian/ArmScii.h"

#include <QString>

namespace quorvane {

ArmText toArm(const QString& text);
QString fromArm(std::string_view arm);

// ArmSCII-8 text with CR LF line breaks, as a meaning box shows it.
QString meaningForDisplay(std::string_view meaning);

} // namespace quorvane
