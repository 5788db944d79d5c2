#pragma once
// The maker's web pages, opened in the user's browser.
#include <QString>

namespace quorvane {

// Page 1 home page, 3 donation page, 4 product and help page; empty otherwise.
QString webPageAddress(int page);

// Opens the page; other numbers open nothing. Failures are ignored.
void OpenWebPage(int page);

} // namespace quorvane
