#pragma once

#include "game/Prelude.h"
#include "platform/base/EventDispatcher.h"
#include "platform/base/Value.h"

#include <cstdint>
#include <optional>

namespace game {

/// An entry of a tree-shaped list, with whatever values its user attaches.
class ListData : public EventDispatcher {
public:
    std::string get_url() const { return object["url"].toText(); }
    void set_url(std::string_view text) { setData("url", text); }
    std::string get_label() const { return object["label"].toText(); }
    void set_label(std::string_view text) { setData("label", text); }

    std::string get_baseName() const { return baseName.value_or(""); }
    /// Also gives an entry without a url its first one. Throws when the name is set a second time.
    void set_baseName(const std::string& text);

    void setData(std::string_view key, const Value& value) { object.set(key, value); }
    const Value& getData(std::string_view key) const { return object[key]; }
    bool hasKey(std::string_view key) const { return !object[key].isNone(); }

    void dispose() { object = Value(); }
    Ref<ListData> clone() const;

    std::uint32_t id = 0;
    bool isFolder = false;
    bool isOpen = false;

private:
    std::optional<std::string> baseName;
    Value object;
};

} // namespace game
