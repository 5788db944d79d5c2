// quorvane-lookup: the dictionary at the command line (see quorvane-lookup.1).
// No QCoreApplication: nothing here needs an event loop or plugins, and start-up
// stays at the cost of reading the tables.
#include "CliArguments.h"
#include "CliRun.h"
#include "core/lookup/StartRows.h"

#include <csignal>

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN); // a reader that stops early (head) ends the run quietly
    using namespace quorvane::cli;
    const CliOptions options = parseArguments(std::vector<std::string>(argv + 1, argv + argc));
    LazyDictionary dict(shippedTables(), quorvane::shippedStartRows());
    return closeOutput(runCli(options, dict));
}
