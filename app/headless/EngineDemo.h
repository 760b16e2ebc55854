#pragma once

#include <iosfwd>

namespace orbitra::demo {

// A short headless run of the engine: a body circling its pivot rushes down a track of coins and
// hurdles, reversing its turn at scripted taps, while the demo prints what happens each second.
int runEngineDemo(std::ostream& out);

}  // namespace orbitra::demo
