#pragma once

#include "game/Prelude.h"

namespace game {

class ServiceResult;

/// Shares a new area level on a social network. The server is told first; once it agrees, the network's own page
/// opens in the browser with the post prepared, and does the posting.
class SocialMedia : public Object {
public:
    /// What the server is told.
    static constexpr int SHARE_FACEBOOK = 1;
    static constexpr int SHARE_TWEET = 2;
    static constexpr std::string_view TWITTER_TWEET = "tweet";
    static constexpr std::string_view HASHTAG = "Talvessa";

    void postTwitter(int level);
    void postFacebook(int level);

    /// The post for a level.
    static std::string postText(int level);
    /// The address of the game's page on its site, which every post carries.
    static std::string sharedAddress();
    /// The addresses of the two share pages. An empty text or hashtag is left out with its key.
    static std::string getTwitterTweet(std::string_view url, std::string_view text, std::string_view hashtags);
    static std::string getFacebookShare(std::string_view url);
    static std::string TWITTER_BASE_URL();
    static std::string FACEBOOK_BASE_URL();

    int lv = 0;

private:
    bool homeServiceShareTweetResult(const ServiceResult& answer);
    bool homeServiceShareFacebookResult(const ServiceResult& answer);
    static bool refused(const ServiceResult& answer);
};

} // namespace game
