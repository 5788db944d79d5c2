#pragma once
// The display font of the boxes and lists: one that shows Armenian letters.

namespace quorvane {

class DictionaryWindow;

// Gives the window's search boxes, meaning boxes and headword lists a font
// family with Armenian glyphs; size, style and colour stay as they are.
void applyArmenianFont(DictionaryWindow& window);

} // namespace quorvane
