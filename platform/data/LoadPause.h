#pragma once

#include <functional>

namespace orbitra {

// Asked between the pieces of a load that can stop and go on later (AssetLoader): true stops the
// load there. An empty one never stops it.
using LoadPause = std::function<bool()>;

}  // namespace orbitra
