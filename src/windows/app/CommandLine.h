#pragma once
// Whether the program runs at all, decided from its command line.
#include <QStringList>

namespace quorvane {

enum class StartMode { Normal, HomePage, Refuse };

constexpr int kCommandLineExitCode = 5;

// `arguments` follow the program path, after Qt has taken its own options.
// None: a normal start; exactly "homepage": open the home page and end;
// anything else, an empty argument included: end at once.
StartMode commandLineRule(const QStringList& arguments);

// Applies the rule: returns the exit code when the program must end now (the
// home page has been asked for by then), or -1 for a normal start.
int applyCommandLine(const QStringList& arguments);

} // namespace quorvane
