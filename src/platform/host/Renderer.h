#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"

namespace platform {

class DisplayObject;
class Stage;

/// The game's layer, beneath the native one: a logical stage shown in a rectangle of the screen. While it is stopped
/// its picture stands still, its frames and its clock pause, and it takes no touches.
class Renderer : public EventDispatcher {
public:
    /// Sent after the root has been built, and again whenever a lost context has been restored.
    static constexpr std::string_view CONTEXT_CREATED = "contextCreated";

    /// `makeRoot` is called on a later turn, when the context is ready; its result goes on the stage.
    Renderer(double stageWidth, double stageHeight, const Rectangle& screenArea,
             const Callback<Ref<DisplayObject>()>& makeRoot);

    Stage* get_stage() const;
    const Rectangle& get_viewPort() const { return viewPort; }
    /// Screen pixels to a point of the stage.
    double get_contentScaleFactor() const;

    void start() { running = !disposed; }
    void stop();
    bool get_isStarted() const { return running; }
    /// Shows frames a second and draw calls at the bottom left.
    void showStats(double scale);
    /// Stops for good and empties the stage.
    void dispose();

    /// From the stage to the screen.
    Matrix get_transform() const;
    /// One frame, unless stopped. The host calls it.
    void advance(double seconds, int drawCalls);

private:
    class Statistics;

    Ref<Stage> stage;
    Ref<Statistics> statistics;
    Rectangle viewPort;
    bool running = false;
    bool disposed = false;
};

} // namespace platform
