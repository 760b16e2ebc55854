/*
 * Checks an address, passes it to the opener if one is set, then traces and records the result.
 */
#include "local/LocalWebPages.h"

#include "config/WebAddress.h"
#include "engine/EngineListener.h"

namespace orbitra {

bool LocalWebPages::open(std::string_view url) {
    std::string address(url);
    const bool opened = isOpenableWebAddress(address) && (opener_ == nullptr || opener_->open(address));
    context_.trace().urlOpened(address, opened);
    // Comes last because the move gives up address, which the trace call still reads.
    requests_.push_back({std::move(address), opened});
    return opened;
}

}  // namespace orbitra
