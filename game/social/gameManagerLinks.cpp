// gameManager: the link buttons of the main screen, to the promoted games and the maker's pages.

#include "flow/gameManager.h"

namespace orbitra::game {

void gameManager::openLink(Link link) { services().webPages().open(linkAddress(buildConfig(), link)); }

void gameManager::galvoPass() { openLink(Link::GalvoPass); }

void gameManager::torviball() { openLink(Link::TorviBall); }

void gameManager::skarnup() { openLink(Link::SkarnUp); }

void gameManager::SeeMore() { openLink(Link::DeveloperPage); }

// The social pages click first; the store links open silently.
void gameManager::facebook() {
    clickSound();
    openLink(Link::Facebook);
}

void gameManager::insta() {
    clickSound();
    openLink(Link::Instagram);
}

void gameManager::twitter() {
    clickSound();
    openLink(Link::Twitter);
}

}  // namespace orbitra::game
