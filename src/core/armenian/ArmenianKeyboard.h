#pragma once
// The on-screen Armenian keyboard: what each of its 41 keys enters.
#include <string>

namespace quorvane {

constexpr int kKeyCount = 41;
constexpr int kSpaceKey = 39;
constexpr int kBackKey = 40;

// The ArmSCII-8 text key `index` enters: a lower-case letter for 0-38, a
// blank for 39; empty for the back key and for indices outside 0-40.
std::string keyText(int index);

} // namespace quorvane
