#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <source_location>

namespace support {

/// Names something on the screen as a player would: by its picture or its text.
///
///     "CommonBtOk"                          the picture, in any of its looks ("_n", "_h"...)
///     "わき水"                              a whole text
///     containing("ありがとう")              a part of a text
///     Target("CommonBtOk").nth(1)           the second from the top
///     Target("LaboTopListBtUse").beside("失敗→成功（強）")   the one in that row
///     PageManager::basic->mailBt            that very object
struct Target {
    using Where = std::source_location;

    Target(std::string pictureOrText, Where caller = Where::current())
        : name(std::move(pictureOrText)), where(caller) {}
    Target(const char* pictureOrText, Where caller = Where::current()) : name(pictureOrText), where(caller) {}
    Target(std::string_view pictureOrText, Where caller = Where::current()) : name(pictureOrText), where(caller) {}
    Target(platform::DisplayObject* itself, Where caller = Where::current()) : object(itself), where(caller) {}
    template <class Widget>
    Target(const platform::Ref<Widget>& itself, Where caller = Where::current()) : object(&*itself), where(caller) {}

    /// Counts from 0, in reading order. A tap counts only those that it can reach.
    Target nth(int position) const;
    /// The one whose middle is nearest in height to that of `other`, and no more than a row away.
    Target beside(const Target& other) const;
    /// Only inside that part of the display tree.
    Target within(const platform::Ref<platform::DisplayObject>& container) const;

    std::string describe() const;

    std::string name;
    bool partial = false;
    platform::Weak<platform::DisplayObject> object;
    platform::Weak<platform::DisplayObject> scope;
    std::shared_ptr<const Target> neighbour;
    int index = 0;
    /// The line of the test that named it.
    Where where;
};

Target containing(std::string_view partOfText, Target::Where caller = Target::Where::current());

} // namespace support
