#pragma once
// Loads the four word tables into the dictionary's stores, step by step.
#include <string>

namespace quorvane {

struct WordStores;

// Where the loading shows its progress, and where a table that cannot be
// loaded is reported.
class LoadProgress {
public:
    virtual ~LoadProgress() = default;
    // The caption of the next step; it must reach the screen before the step runs.
    virtual void caption(const std::string& text) = 0;
    // A table could not be loaded: number and description of the fatal report.
    virtual void failed(int number, const std::string& description) = 0;
};

// The four captions and tables, in order.
void loadAllTables(WordStores& stores, LoadProgress& progress);

} // namespace quorvane
