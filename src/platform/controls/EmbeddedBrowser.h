#pragma once

#include "platform/display/Sprite.h"

namespace platform {

/// Stands in for an embedded web view: it covers its rectangle of the screen, above everything else, and shows the
/// address that it was asked for. It loads nothing. `dispose` removes it.
class EmbeddedBrowser : public Sprite {
public:
    EmbeddedBrowser(const Rectangle& screenArea, std::string pageAddress);

    const Rectangle& get_viewPort() const { return viewPort; }
    const std::string& get_address() const { return address; }

private:
    Rectangle viewPort;
    std::string address;
};

} // namespace platform
