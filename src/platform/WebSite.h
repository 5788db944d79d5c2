#pragma once
// The maker's web pages, opened in the user's browser.
#include <QString>

#include <cstdint>

namespace quorvane {

enum class WebPage : std::uint8_t { Home, Donate, Product };

// The page's address, a constant of the build.
QString webPageAddress(WebPage page);

// Opens the page; failures are ignored.
void openWebPage(WebPage page);

} // namespace quorvane
