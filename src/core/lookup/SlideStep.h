#pragma once
// One tick of the keyboard panel slide: the window's outer height moves by a
// step until it reaches exactly the folded or the open height.

namespace quorvane {

struct SlideStep {
    int height; // twips
    bool ended; // the slide has reached its end height
    bool shown; // panelOpen after this step
};

// Folding when `shown`, opening otherwise.
constexpr SlideStep slideStep(int height, bool shown, int folded, int open, int step = 100) {
    if (shown) {
        height -= step;
        if (height <= folded)
            return {folded, true, false};
        return {height, false, true};
    }
    height += step;
    if (height >= open)
        return {open, true, true};
    return {height, false, false};
}

} // namespace quorvane
