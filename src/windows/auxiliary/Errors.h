#pragma once
// The one error report the program cannot continue from.
#include <QString>

namespace quorvane {

constexpr int kFatalError = 4;
constexpr int kFatalExitCode = 1;

// Shows "Error Code: " + text in a box titled "Error"; kind 4 then ends the
// process at once, without saving anything.
void showError(int kind, const QString& text);

} // namespace quorvane
