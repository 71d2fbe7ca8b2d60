/*
 * Turns a base name into the faces of a button by trying suffixes in order of preference and
 * handing the results to the skin and icon slots of `Button`. Constructors of derived buttons call
 * the setters; the toggle variant builds on the other two. Names that yield no resting picture are
 * reported to the asset loader and do not throw.
 */
#include "game/component/button/PictureButton.h"

#include "game/asset/AssetLoader.h"
#include "game/core/GameConfig.h"
#include "platform/display/Image.h"

namespace game {

namespace {

// Lets null through, so that a lookup can be wrapped directly and tested afterwards.
Ref<Image> withAlpha(Ref<Image> face, double alpha) {
    if (face) {
        face->set_alpha(alpha);
    }
    return face;
}

} // namespace

void PictureButton::set_isTutorial(bool value) {
    isTutorial = value;
    // Unlocking enables the button whatever its state was before the lock.
    set_isEnabled(!value);
}

Ref<Image> PictureButton::findFace(std::string_view name, std::initializer_list<std::string_view> suffixes) {
    for (const std::string_view suffix : suffixes) {
        // The order of the suffixes is their priority, and "" tries the bare name. An empty name
        // never reaches the loader.
        if (auto face = name.empty() ? nullptr : GameConfig::assetLoader->image(std::string(name).append(suffix))) {
            return face;
        }
    }
    return nullptr;
}

void PictureButton::setBackFaces(std::string_view back, double pressedAsDisabledAlpha) {
    Ref<Image> face = findFace(back, {"_n", ""});
    if (!face && !back.empty()) {
        GameConfig::assetLoader->noteMissing(back);
    }
    setSkin(ButtonLook::DEFAULT, face);
    setSkin(ButtonLook::HOVER, findFace(back, {"_o"}));
    setSkin(ButtonLook::DOWN, findFace(back, {"_d"}));

    Ref<Image> disabled = findFace(back, {"_h"});
    if (!disabled) {
        // Second choice after "_h". If there is no "_d" either, the resting picture is faded to
        // 0.3. That one is looked up again, because fading `face` itself would fade the default
        // look too.
        disabled = withAlpha(findFace(back, {"_d"}), pressedAsDisabledAlpha);
    }
    if (!disabled) {
        disabled = withAlpha(findFace(back, {"_n", ""}), FADED_ALPHA);
    }
    setSkin(ButtonLook::DISABLED, disabled);
    setSkin(ButtonLook::SELECTED_DISABLED, disabled);
}

void PictureButton::setIconFaces(std::string_view icon, double uniformAsDisabledAlpha) {
    const Ref<Image> normal = findFace(icon, {"_n"});
    if (!normal) {
        Ref<Image> plain = findFace(icon, {"_t", ""});
        if (!plain && !icon.empty()) {
            GameConfig::assetLoader->noteMissing(icon);
        }
        setIcon(ButtonLook::DEFAULT, plain);
        // Only "_t" is tried, so an icon found by its bare name gets null for this look.
        setIcon(ButtonLook::DISABLED, withAlpha(findFace(icon, {"_t"}), uniformAsDisabledAlpha));
        return;
    }
    setIcon(ButtonLook::DEFAULT, normal);
    setIcon(ButtonLook::HOVER, findFace(icon, {"_o"}));
    setIcon(ButtonLook::DOWN, findFace(icon, {"_d"}));
    setIcon(ButtonLook::DISABLED, findFace(icon, {"_h"}));
}

void PictureButton::setToggleFaces(std::string_view icon, std::string_view back) {
    setBackFaces(back);
    // Without a "_s" picture the selected look falls back to the pressed one, then to the resting
    // one.
    setSkin(ButtonLook::SELECTED, findFace(back, {"_s", "_d", "_n", ""}));
    setIconFaces(icon, FADED_ALPHA);
}

} // namespace game
