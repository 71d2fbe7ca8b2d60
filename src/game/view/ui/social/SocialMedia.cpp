/*
 * Shares a level in two stages: a post method sends the kind of share to the server, and the
 * matching result method opens the network's page once the server has agreed. Between the two the
 * level waits in lv, since the answer does not bring it back.
 */
#include "game/view/ui/social/SocialMedia.h"

#include "game/component/button/SimpleButton.h"
#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/core/Settings.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/home/LevelUp.h"
#include "platform/base/Text.h"
#include "platform/host/Host.h"

namespace game {

void SocialMedia::postTwitter(int level) {
    lv = level;
    // Switched off before the request goes out, so that a second tap on the button cannot send
    // another while the answer is pending.
    PageManager::levelUp->tweetBt->set_isEnabled(false);
    GameConfig::transmission->homeServiceShare(SHARE_TWEET, bind(this, &SocialMedia::homeServiceShareTweetResult));
}

void SocialMedia::postFacebook(int level) {
    lv = level;
    PageManager::levelUp->faceBookBt->set_isEnabled(false);
    GameConfig::transmission->homeServiceShare(SHARE_FACEBOOK,
                                               bind(this, &SocialMedia::homeServiceShareFacebookResult));
}

std::string SocialMedia::postText(int level) {
    return "Talvessaで、Lvが" + std::to_string(level) + "になったよ！！ \n";
}

std::string SocialMedia::sharedAddress() {
    return "https://" + GameConfig::get_settings().siteHost + "/service/talvessa/index.html";
}

std::string SocialMedia::TWITTER_BASE_URL() {
    return "https://" + GameConfig::get_settings().twitterHost + "/intent/";
}

std::string SocialMedia::FACEBOOK_BASE_URL() {
    return "https://" + GameConfig::get_settings().facebookHost + "/sharer/sharer.php";
}

std::string SocialMedia::getTwitterTweet(std::string_view url, std::string_view text, std::string_view hashtags) {
    // The values are percent-encoded so that an & or # inside them cannot end the value early.
    // With an empty text and the hashtag "Talvessa" the query is ?url=...&hashtags=Talvessa.
    std::string address = TWITTER_BASE_URL() + std::string(TWITTER_TWEET) + "?url=" + text::percentEncode(url);
    if (!text.empty()) {
        address += "&text=" + text::percentEncode(text);
    }
    if (!hashtags.empty()) {
        address += "&hashtags=" + text::percentEncode(hashtags);
    }
    return address;
}

std::string SocialMedia::getFacebookShare(std::string_view url) {
    return FACEBOOK_BASE_URL() + "?u=" + text::percentEncode(url);
}

// True means stop: the player has been shown the error and no page may be opened. The wait window
// comes down for either answer, and before the alert goes up.
bool SocialMedia::refused(const ServiceResult& answer) {
    PageManager::waitWindow->wait(false);
    if (!answer.succeeded()) {
        GameConfig::gameLogic->alert(answer.get_error());
        return true;
    }
    return false;
}

bool SocialMedia::homeServiceShareTweetResult(const ServiceResult& answer) {
    if (refused(answer)) {
        return false;
    }
    Host::current().openAddress(getTwitterTweet(sharedAddress(), postText(lv), HASHTAG));
    return true;
}

bool SocialMedia::homeServiceShareFacebookResult(const ServiceResult& answer) {
    if (refused(answer)) {
        return false;
    }
    Host::current().openAddress(getFacebookShare(sharedAddress()));
    return true;
}

} // namespace game
