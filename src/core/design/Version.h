#pragma once

namespace quorvane {

constexpr int kVersionMajor = 4;
constexpr int kVersionMinor = 0;

} // namespace quorvane
