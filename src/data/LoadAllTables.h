#pragma once
// Loads the four word tables into the large window's stores behind the splash.

namespace quorvane {

class frmSplash;
class frmBigSize;

// Progress captions with a repaint after each, the four tables, the 1000 ms
// pause, then the large window is shown and the splash hidden. A table that
// cannot be loaded ends the program through ShowError.
void LoadAllTables(frmSplash& splash, frmBigSize& big);

} // namespace quorvane
