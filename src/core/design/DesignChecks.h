#pragma once
// Checks a design table holds together, at compile time: each design file asserts them on
// its own table, so a mistyped name stops the build at the table instead of becoming a
// null control when the window or dialog is made.
#include "FormDesign.h"
#include "WindowDesign.h"

#include <span>
#include <string_view>

namespace quorvane::designcheck {

// Whether `ref` is the object name of the control `name`, `index`: "Frame1", or "PicTab(0)"
// for an element of an array.
constexpr bool names(std::string_view ref, std::string_view name, int index) {
    if (!ref.starts_with(name))
        return false;
    ref.remove_prefix(name.size());
    if (index < 0)
        return ref.empty();
    if (ref.size() < 3 || ref.front() != '(' || ref.back() != ')')
        return false;
    int n = 0;
    for (char c : ref.substr(1, ref.size() - 2)) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    return n == index;
}

// No two rows share a name and index.
template <typename Row> constexpr bool uniqueNames(std::span<const Row> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (std::string_view(rows[i].name) == rows[j].name && rows[i].index == rows[j].index)
                return false;
    return true;
}

// ---- a dialog's table --------------------------------------------------------------------

// The row `ref` names, or nullptr.
constexpr const FormControl* find(std::span<const FormControl> controls, std::string_view ref) {
    for (const FormControl& c : controls)
        if (names(ref, c.name, c.index))
            return &c;
    return nullptr;
}

// A control is made inside its container, so the container comes first, and it is a frame
// or a page.
constexpr bool containersFirst(std::span<const FormControl> controls) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!controls[i].parent)
            continue;
        const FormControl* holder = find(controls.first(i), controls[i].parent);
        if (!holder ||
            (holder->kind != FormControlKind::Frame && holder->kind != FormControlKind::Page))
            return false;
    }
    return true;
}

// The control that has the focus when the dialog opens is in the table and in the tab order.
constexpr bool focusExists(const FormDesign& d) {
    if (!d.focus)
        return true;
    const FormControl* c = find(d.controls, d.focus);
    return c && c->tabOrder >= 0;
}

// ---- a dictionary window's table ---------------------------------------------------------

constexpr bool drawnNamesUnique(std::span<const DrawnElement> drawn) {
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            if (std::string_view(drawn[i].name) == drawn[j].name)
                return false;
    return true;
}

// The elements the window looks up by name: the search box's frame among the drawn ones, the
// capture picture among the controls, and a control for each toolbar command.
constexpr bool namedElementsExist(const WindowDesign& d) {
    bool frame = false, capture = false;
    for (const DrawnElement& e : d.drawn)
        frame = frame || std::string_view(e.name) == d.searchFrame;
    for (const ControlDesign& c : d.controls)
        capture = capture || (std::string_view(c.name) == d.captureImage && c.index < 0);
    for (const CommandRow& r : d.toolbar) {
        bool button = false;
        for (const ControlDesign& c : d.controls)
            button = button || (std::string_view(c.name) == "Cmd_Toolbar" && c.index == r.index);
        if (!button)
            return false;
    }
    return frame && capture;
}

// A menu item or separator comes after the menu it belongs to.
constexpr bool menusFirst(std::span<const MenuRow> menu) {
    bool inMenu = false;
    for (const MenuRow& r : menu) {
        if (r.kind == MenuKind::TopMenu)
            inMenu = true;
        else if (r.kind == MenuKind::TopCommand)
            inMenu = false;
        else if (!inMenu)
            return false;
    }
    return true;
}

} // namespace quorvane::designcheck

// Asserts a dialog's table: containers first, unique names, the first focus exists.
#define QUORVANE_CHECK_FORM_DESIGN(design)                                                         \
    static_assert(quorvane::designcheck::containersFirst((design).controls),                       \
                  "a control's container is not a frame or page earlier in the table");            \
    static_assert(quorvane::designcheck::uniqueNames((design).controls),                           \
                  "two controls share a name and index");                                          \
    static_assert(quorvane::designcheck::uniqueNames((design).rules),                              \
                  "two rules share a name and index");                                             \
    static_assert(quorvane::designcheck::focusExists(design),                                      \
                  "the first-focus control is not in the table, or takes no focus")

// Asserts a dictionary window's table: unique names, the named elements exist, menus first.
#define QUORVANE_CHECK_WINDOW_DESIGN(design)                                                       \
    static_assert(quorvane::designcheck::uniqueNames((design).controls),                           \
                  "two controls share a name and index");                                          \
    static_assert(quorvane::designcheck::drawnNamesUnique((design).drawn),                         \
                  "two drawn elements share a name");                                              \
    static_assert(quorvane::designcheck::namedElementsExist(design),                               \
                  "the search frame, the capture picture or a toolbar button is not in the "       \
                  "table");                                                                        \
    static_assert(quorvane::designcheck::uniqueNames((design).menu),                               \
                  "two menu rows share a name and index");                                         \
    static_assert(quorvane::designcheck::menusFirst((design).menu),                                \
                  "a menu item comes before any menu")
