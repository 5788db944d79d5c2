#pragma once
// Puts the appearance settings onto a dictionary window's controls, and reads back
// what a window's controls show (for checks; the run's values are the application's).
#include "core/settings/Appearance.h"

namespace quorvane {

class DictionaryWindow;
struct Settings;

// The colours, text size and style of `call` on `window`: a colour or size of 0
// leaves that property as it is; the style is always applied. The controls and
// frames each value goes to are those the window's design gives that role.
void applyAppearance(DictionaryWindow& window, const AppearanceCall& call);

// The six appearance values as a window's controls show them.
void readAppearance(const DictionaryWindow& big, Settings& s);

} // namespace quorvane
