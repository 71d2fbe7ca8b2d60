/*
 * Ties the loop, the native stage and an optional renderer into one running application. Each
 * frame turns the loop, advances both layers, and then settles focus and a requested exit. Drawing
 * puts the renderer's stage below the native one, while a beginning touch is offered to the native
 * stage first. Keyboard focus is held weakly, so its owner may be destroyed at any time.
 */
#include "platform/host/Host.h"

#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/display/DeviceFont.h"
#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"
#include "platform/host/Renderer.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

// The setup is moved from the parameter first, so the stage's size is read from the member.
Host::Host(HostSetup hostSetup, const TimeSource& time, std::uint64_t seed)
    : setup(std::move(hostSetup)), loop(time, seed), application(make<EventDispatcher>()),
      nativeStage(make<Stage>(setup.screenWidth, setup.screenHeight)), drawList(std::make_unique<DrawList>()) {
    active = this;
    // Posted, because nobody can have added a listener while the host is still being constructed.
    Loop::post(unowned([this] { sendApplicationEvent(ACTIVATE); }));
}

Host::~Host() {
    active = nullptr;
}

Host& Host::current() {
    if (active == nullptr) {
        throw std::logic_error("There is no host.");
    }
    return *active;
}

Bytes Host::readResource(std::string_view name) const {
    return file::read(resourcePath(name));
}

Ref<Font> Host::deviceFont(std::string_view faces) {
    std::filesystem::path path = resourcePath("native/DeviceFont.ttf");
    for (const std::string& face : text::split(faces, ",")) {
        if (const auto shipped = resourcePath("native/" + face + ".ttf"); std::filesystem::exists(shipped)) {
            path = shipped;
            break;
        }
    }
    // Fonts are kept by path, not by the names asked for, so all requests that fall back to the
    // default face share one font.
    const auto loaded = std::ranges::find_if(fonts, [&](const auto& entry) { return entry.first == path; });
    return loaded != fonts.end() ? loaded->second : fonts.emplace_back(path, make<DeviceFont>(file::read(path))).second;
}

bool Host::openAddress(const std::string& address) {
    // Only the check uses the lowered copy; the address is passed on with its case intact, since
    // paths can depend on it.
    const std::string lowered = text::toLower(address);
    if (!lowered.starts_with("http://") && !lowered.starts_with("https://")) {
        Log::warning("Refused to open an address that is neither http nor https.");
        return false;
    }
    browse(address);
    return true;
}

// Setting the same object again changes nothing, not even its target or typing state. With
// `typing`, the object must not be null, as its bounds are read.
void Host::setFocus(DisplayObject* object, KeyboardTarget* target, bool typing) {
    if (focus.get() == object) {
        return;
    }
    // The previous target hears of its loss before the new one is in place.
    clearFocus();
    focus = object;
    keyboardTarget = target;
    if (typing) {
        const Rectangle area = screenBounds(*object);
        onTypingChanged(&area);
    }
}

void Host::clearFocus() {
    // Read before the focus is cleared, and null if the focused object is already gone, so that a
    // dead target is never called.
    KeyboardTarget* previous = get_keyboardTarget();
    focus = nullptr;
    // This tests the raw pointer instead, so the end of typing is reported even when the object
    // was destroyed. Both fields are empty before the previous target is told, so a nested call
    // finds nothing left to clear.
    if (std::exchange(keyboardTarget, nullptr) != nullptr) {
        onTypingChanged(nullptr);
    }
    if (previous != nullptr) {
        previous->onFocusLost();
    }
}

KeyboardTarget* Host::get_keyboardTarget() const {
    return focus ? keyboardTarget : nullptr;
}

Rectangle Host::screenBounds(const DisplayObject& object) const {
    const Rectangle bounds = object.getBounds(nullptr);
    // Bounds on the renderer's stage are in its own units and need its transform; those on the
    // native stage are screen pixels already.
    return renderer && object.get_stage() == renderer->get_stage() ? renderer->get_transform().apply(bounds) : bounds;
}

void Host::runFrame(double seconds) {
    if (exited) {
        return;
    }
    loop.turn(seconds);
    nativeStage->enterFrame();
    if (renderer) {
        // The draw calls counted are those of the list last built.
        renderer->advance(seconds, drawList->countDrawCalls());
    }
    // Asks for the raw target, so that one left behind by a destroyed object is cleared as well.
    if (keyboardTarget != nullptr && (!focus || !focus->get_isShown())) {
        clearFocus();
    }
    // Checked after the loop and both layers have run, so an exit requested during the frame still
    // lets it finish; the next call returns at once.
    if (exitRequested) {
        sendApplicationEvent(EXITING);
    }
    Object::collect();
}

// The one list is reused, so the returned reference shows this frame only until the next call.
const DrawList& Host::buildDrawList(const Matrix& toTarget, Layers layers) {
    drawList->reset(toTarget.apply(Rectangle(0, 0, setup.screenWidth, setup.screenHeight)));
    if (renderer && layers != Layers::NATIVE) {
        Stage& stage = *renderer->get_stage();
        // The clip is given in the target's pixels, while the rectangle stays in screen pixels and
        // brings its transform along.
        drawList->pushClip(toTarget.apply(renderer->get_viewPort()));
        drawList->addRectangle(renderer->get_viewPort(), stage.get_color(), {toTarget});
        stage.draw(*drawList, {renderer->get_transform().then(toTarget)});
        drawList->popClip();
    }
    if (layers != Layers::RENDERER) {
        nativeStage->draw(*drawList, {toTarget});
    }
    return *drawList;
}

void Host::sendApplicationEvent(std::string_view type) {
    if (!exited) {
        // Set before the dispatch, so listeners to `EXITING` already find the host exited, and
        // nothing they send, a second `EXITING` included, goes out.
        exited = type == EXITING;
        Loop::guard([&] { application->dispatchEvent(type); });
    }
}

void Host::contextRestored() {
    if (renderer) {
        Loop::guard([&] { renderer->dispatchEvent(Renderer::CONTEXT_CREATED); });
    }
}

Stage* Host::runningStage() const {
    return renderer && renderer->get_isStarted() ? renderer->get_stage() : nullptr;
}

Point Host::toStage(Point point) const {
    // Needs a renderer, which callers make sure of through `runningStage`. If the transform
    // doubles and then shifts by 10, screen position 110 becomes 50 on the stage. A transform
    // without an inverse leaves the point as it is.
    return renderer->get_transform().inverted().value_or(Matrix()).apply(point);
}

void Host::beginTouch(int id, Point point) {
    // Focus is dropped before the touch is delivered, so an object that takes the keyboard in
    // response to this touch keeps it.
    if (focus && !screenBounds(*focus.get()).contains(point)) {
        clearFocus();
    }
    // The renderer's stage hears of the touch only if the native stage did not take it.
    if (!nativeStage->beginTouch(id, point) && runningStage() != nullptr) {
        runningStage()->beginTouch(id, toStage(point));
    }
}

void Host::moveTouch(int id, Point point) {
    // Unlike a beginning, moves and ends go to both stages, whichever of them took the touch.
    nativeStage->moveTouch(id, point);
    if (Stage* stage = runningStage()) {
        stage->moveTouch(id, toStage(point));
    }
}

void Host::endTouch(int id, Point point) {
    nativeStage->endTouch(id, point);
    if (Stage* stage = runningStage()) {
        stage->endTouch(id, toStage(point));
    }
}

void Host::hover(std::optional<Point> point) {
    const bool onNativeLayer = nativeStage->hover(point);
    if (Stage* stage = runningStage()) {
        // While the pointer is over the native layer, the stage below is told that there is none,
        // so the two do not both count as hovered.
        stage->hover(point && !onNativeLayer ? std::optional(toStage(*point)) : std::nullopt);
    }
}

} // namespace platform
