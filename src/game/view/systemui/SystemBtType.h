#pragma once

namespace game {

/// The kinds of button on the native screens.
enum class SystemBtType {
    RETRY,
    OK,
    UPDATE,
    SHUTDOWN,
    CANCEL,
    BATCH,
    END,
    SYSTEM_CANCEL,
    SYSTEM_START,
    SYSTEM_GUID,
    SYSTEM_HIGH,
    SYSTEM_LOW,
    GUID_COPY,
    GUID_PASTE,
    GUID_OK,
    GUID_CANCEL,
    BACK,
};

} // namespace game
