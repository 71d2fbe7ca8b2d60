#pragma once

#include <string>

namespace game {

/// The development switches. A build fixes them; see the TALVESSA_* options of the program.
struct Switches {
    bool debugMode = false;
    bool showDebugWindow = false;
    bool showStats = false;
    bool moveTestMode = false;
    bool viewTestMode = false;
    bool serverTestMode = false;
};

/// What a launch is told from outside.
struct Settings {
    /// The base addresses of the two game servers, each ending in a slash.
    std::string productionAddress = "https://game.talvessa.example/ORVEL/apphome/htdocs/";
    std::string developmentAddress = "https://dev.talvessa.example/ORVEL/apphome/htdocs/";
    /// Sent with the login, before the server has given a token.
    std::string initialToken = "talves";

    /// Host names, without a scheme: the game's own site and the two share pages.
    std::string siteHost = "www.talvessa.example";
    std::string twitterHost = "twitter.com";
    std::string facebookHost = "www.facebook.com";

    Switches switches;
};

} // namespace game
