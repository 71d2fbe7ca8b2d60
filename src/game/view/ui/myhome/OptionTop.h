#pragma once

#include "game/view/ui/page/PageSubBase.h"

#include <array>

namespace game {

class Credit;
class Help;
class OptionSlider;
class RenameForm;
class SimpleButton;
class TextBox;

/// The options: the player's name and its change, the volumes of music and effects, the links to the game's site,
/// and the help and the credits, each in a mode of this one page.
class OptionTop : public PageSubBase {
public:
    /// The modes of `changeMode`.
    static constexpr int TOP = 0;
    static constexpr int RENAME = 1;
    static constexpr int CREDIT = 2;
    static constexpr int HELP = 3;
    /// The outbound links, by their text and their path on the game's site.
    struct Link {
        std::string_view text;
        std::string_view path;
    };
    static constexpr std::array<Link, 3> LINKS{{
        {"資金決済法に基づく表示", "service/talvessa/shikin.html"},
        {"プライバシーポリシー", "service/talvessa/privacypolicy.html"},
        {"利用規約", "service/talvessa/rules.html"},
    }};

    using PageSubBase::PageSubBase;

    /// The address of a page of the game's site.
    static std::string siteAddress(std::string_view path);

    void init() override;
    /// The page lives for the whole run.
    void dispose() override {}
    void loadPage(bool relord = false) override;
    void pageStart() override;
    void pageEnd() override;
    void changeMode(int value);

    Ref<Sprite> headingLayer;
    Ref<SlicedImage> largeFrame;
    Ref<Sprite> topLayer;
    Ref<TextBox> nameText;
    Ref<SimpleButton> renameBt;
    Ref<OptionSlider> bgmSlider;
    Ref<OptionSlider> seSlider;
    Ref<SimpleButton> helpBt;
    Ref<SimpleButton> creditBt;

    Ref<Sprite> renameLayer;
    /// The rename mode's lines; its OK button lies in `buttonLayer`.
    Ref<RenameForm> renameForm;

    Ref<Sprite> buttonLayer;
    Ref<SimpleButton> closeBt;

    Ref<Help> help;
    Ref<Credit> credit;
    /// Offers the account handover among the links.
    bool showAccount = false;
    int mode = TOP;

private:
    void buildTop();
    void buildVolumes();
    void buildLinks();
    void buildRename();

    void onBgmChange(double value);
    void onSeChange(double value);
    void onSeRelease();
    void onLink(std::string_view path);
    void onAccount();
    void onRename();
    void onNameAccepted(const std::string& name);
    void onHelp() { changeMode(HELP); }
    void onCredit() { changeMode(CREDIT); }
    void onBackPage();
};

} // namespace game
