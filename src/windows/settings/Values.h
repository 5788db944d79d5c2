#pragma once
// Puts the appearance settings onto a dictionary window's controls, and reads
// them back from the large window, which holds them for the whole run.
#include "core/settings/Appearance.h"

namespace quorvane {

class DictionaryWindow;
struct Settings;

// The colours, text size and style of `call` on `window`: a colour or size of 0
// leaves that property as it is; the style is always applied. The controls and
// frames each value goes to are those the window's design gives that role.
void ApplyAppearance(DictionaryWindow& window, const AppearanceCall& call);

// The six appearance values as the large window's controls show them.
void readAppearance(const DictionaryWindow& big, Settings& s);

} // namespace quorvane
