// quorvane-lookup: the dictionary at the command line (see quorvane-lookup.1).
// No QCoreApplication: nothing here needs an event loop or plugins, and start-up
// stays at the cost of reading the tables.
#include "CliArguments.h"
#include "CliRun.h"
#include "core/lookup/StartRows.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <unistd.h>

#ifdef QUORVANE_OWN_CPP_RUNTIME
// The program carries its own copy of the C++ runtime, whose default answer to
// an exception nobody catches would bring a whole symbol demangler along (a
// third of the code). This one says the same in one line.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
    const char* what = "unexpected error";
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            what = x.what();
        } catch (...) {
        }
    }
    const char* const prefix = "quorvane-lookup: ";
    [[maybe_unused]] ssize_t n = ::write(2, prefix, std::strlen(prefix));
    n = ::write(2, what, std::strlen(what));
    n = ::write(2, "\n", 1);
    std::abort();
}
} // namespace __gnu_cxx
#endif

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN); // a reader that stops early (head) ends the run quietly
    using namespace quorvane::cli;
    const CliOptions options = parseArguments(std::vector<std::string>(argv + 1, argv + argc));
    LazyDictionary dict(shippedTables(), quorvane::shippedStartRows());
    return closeOutput(runCli(options, dict));
}
