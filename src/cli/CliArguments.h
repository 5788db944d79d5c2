#pragma once
// The command line of quorvane-lookup, read into what the run does.
#include "core/lookup/Lookup.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane::cli {

struct CliOptions {
    enum class Mode { Words, Stdin, Help, Version, Error };
    Mode mode = Mode::Words;
    std::optional<Direction> direction; // forced by --en or --hy
    bool say = false;                   // --say: each word is spoken after its answer
    std::vector<std::string> words;     // UTF-8, in the order given
    std::string error;                  // Mode::Error: one line, without the program name
};

// `args` without the program name.
CliOptions parseArguments(const std::vector<std::string>& args);

// The --help text and the --version line.
std::string usageText();
std::string versionText();

} // namespace quorvane::cli
