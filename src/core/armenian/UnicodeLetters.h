#pragma once
// Which code points are letters (general categories Lu, Ll, Lt, Lm, Lo), for
// telling an Armenian word from any other without a Unicode library.
namespace quorvane {

bool isUnicodeLetter(char32_t cp);

} // namespace quorvane
