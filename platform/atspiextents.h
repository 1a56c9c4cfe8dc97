#pragma once

// Where a screen reader on Linux is told the controls are. Qt's AT-SPI
// bridge answers a reader's questions about place and size (the Component
// interface: extents, position, size, hit-testing) with
// QAccessibleInterface::rect(), which is in Qt's device-independent pixels,
// as if these were the screen's pixels. At any scale but 1 (the window fitted
// to a small screen, or --scale) a magnifier following the focus, or a
// reader's review by mouse, points at the wrong place. So it is from Qt 6.4
// up to at least Qt 6.8, whose bridge still sends rect() unscaled; Qt 6.4
// also gets the size wrong in window coordinates.
//
// rect() itself stays in Qt's pixels, as Qt's own callers in the program
// expect; only the answers over the bus are in the screen's pixels. They do
// not build on the bridge's, so they stay right should the bridge come to
// scale its own. Built only where Qt's AT-SPI bridge is the platform's.
namespace atspiextents {

// Answers the Component questions in the screen's pixels from whenever
// accessibility comes on, and leaves every other question to Qt's bridge.
// Acts once.
void install();

} // namespace atspiextents
