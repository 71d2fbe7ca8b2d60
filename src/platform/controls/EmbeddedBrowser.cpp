/*
 * Builds a white panel with the address written on it in dark grey, and puts itself on the host's
 * native stage as it is constructed.
 */
#include "platform/controls/EmbeddedBrowser.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/Host.h"

namespace platform {

EmbeddedBrowser::EmbeddedBrowser(const Rectangle& screenArea, std::string pageAddress)
    : viewPort(screenArea), address(std::move(pageAddress)) {
    constexpr double MARGIN = 20;
    moveTo(viewPort.x, viewPort.y);
    addChild(make<Quad>(viewPort.width, viewPort.height, 0xFFFFFF));

    const auto label = make<TextField>(Host::current().deviceFont(), 24, 0x333333);
    label->moveTo(MARGIN, MARGIN);
    // Leaves the margin on both sides: a panel 320 wide gets a label of 280.
    label->set_width(viewPort.width - 2 * MARGIN);
    label->set_text(address);
    addChild(label);

    Host::current().get_nativeStage()->addChild(this);
}

} // namespace platform
