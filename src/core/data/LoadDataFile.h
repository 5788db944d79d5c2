#pragma once
// Reads the embedded word tables into their stores (rows end at LF, CR dropped).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

class WordStore;

// A table that cannot be read or stored; number and description go into the
// fatal error report.
struct TableError : std::runtime_error {
    TableError(int number, const std::string& description)
        : std::runtime_error(description), number(number) {}
    int number;
};

// Error numbers of the table loader.
enum TableErrorNumber : int {
    kTableMissing = 7001,    // the table is not in the program
    kTableUnreadable = 7002, // the table exists but cannot be read
    kTableRowRefused = 7003, // the store could not take a row
    kTableUnknown = 7004,    // a table number other than 1 to 4
};

// Appends the rows of `bytes` to `store`: a row is the run of bytes up to an
// LF; CR bytes are dropped anywhere; bytes after the last LF are ignored.
// Stops after `rowCap` rows (0 = no cap). Throws TableError(kTableRowRefused).
void appendTableRows(std::string_view bytes, WordStore& store, std::uint32_t rowCap);

} // namespace quorvane
