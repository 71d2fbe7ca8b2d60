/*
 * Builds a container with a shade behind its content, fits it to the screen and leaves it hidden
 * until other code shows it.
 */
#include "game/view/systemui/SystemBackContainer.h"

#include "game/view/systemui/SystemKit.h"

namespace game {

SystemBackContainer::SystemBackContainer(Sprite* parent, double screenWidth, double screenHeight)
    : container(make<Sprite>()) {
    SystemKit::addBackdrop(container, SystemKit::SHADE, 0.7);
    SystemKit::fitToScreen(container, screenWidth, screenHeight);
    container->set_visible(false);
    addChild(container);
    parent->addChild(this);
}

} // namespace game
