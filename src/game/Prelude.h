#pragma once

#include "platform/base/Callback.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class BitmapFont;
class Button;
class Clip;
class ClipData;
class DisplayObject;
class Event;
class Image;
class Quad;
class QuadBatch;
class ScrollContainer;
class Shape;
class SlicedImage;
class Sprite;
class TextArea;
class TextField;
class Texture;
class Timer;
class TouchEvent;
class Tween;
class Value;

} // namespace platform

/// Every header of the game starts from here: the platform's handles, and its classes by name only.
namespace game {
using namespace platform;
} // namespace game
