#pragma once
// Whether the desktop's opener for files and web pages is installed.
namespace quorvane {

// True when xdg-open is found in PATH; minimal systems lack it (package xdg-utils).
bool openerInstalled();

} // namespace quorvane
