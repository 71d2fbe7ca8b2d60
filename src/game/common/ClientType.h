#pragma once

namespace game {

/// The platform that the game runs on. The index is the client number of the login.
enum class ClientType { DESKTOP, ANDROID, IOS };

} // namespace game
