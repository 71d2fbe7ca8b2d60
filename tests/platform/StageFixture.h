#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Renderer.h"
#include "platform/net/Transport.h"

#include <gmock/gmock.h>

namespace platform {

/// A running renderer with an empty root, on a 200 x 200 screen.
class StageFixture : public testing::Test, private Transport {
protected:
    StageFixture() {
        renderer->start();
        host.step();
    }

    void run(double seconds) {
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
            host.step();
        }
    }

    void tap(Point point) {
        host.beginTouch(0, point);
        host.endTouch(0, point);
    }

    /// Moves a finger over ten frames, and lets go at once or after a rest.
    void drag(Point from, Point to, bool rest = true) {
        host.beginTouch(0, from);
        for (int i = 1; i <= 10; ++i) {
            host.step();
            host.moveTouch(0, from + (to - from) * (i / 10.0));
        }
        run(rest ? 0.2 : 0);
        host.endTouch(0, to);
    }

    template <class T>
    static Ref<T> place(Sprite* parent, Ref<T> object, double x = 0, double y = 0) {
        object->moveTo(x, y);
        parent->addChild(object);
        return object;
    }

    /// Notes `entry` in the log at each event of that type.
    void note(EventDispatcher* source, std::string_view type, const std::string& entry) {
        source->addEventListener(type, unowned([this, entry] { log.push_back(entry); }));
    }

    std::vector<std::string> log;
    VirtualTime time{0};
    HeadlessHost host{{.screenWidth = 200, .screenHeight = 200}, time, *this};
    Ref<Sprite> root = make<Sprite>();
    Ref<Renderer> renderer = make<Renderer>(200, 200, Rectangle(0, 0, 200, 200), unowned([this] { return root; }));

private:
    void post(HttpRequest /*request*/, const OnDone& /*onDone*/) override { ADD_FAILURE() << "nothing here is sent"; }
};

} // namespace platform
