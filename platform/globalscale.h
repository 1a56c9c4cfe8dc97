#pragma once

namespace globalscale {

// Scales every window of the program by `factor` times the user's
// QT_SCALE_FACTOR, on top of the desktop's own scaling. Call after the
// application exists and before any window is made.
void set(double factor);

// The factor set, without the user's QT_SCALE_FACTOR.
double current();

} // namespace globalscale
