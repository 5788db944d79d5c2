#pragma once
// Reads one embedded word table into its store (the loader of the splash).
#include <cstdint>

namespace quorvane {

class WordStore;

// Table 1..4 ("EA" 101/102, "AE" 101/102); rowCap 0 = no cap. Throws TableError.
void LoadTable(int tableNumber, std::uint32_t rowCap, WordStore& store);

} // namespace quorvane
