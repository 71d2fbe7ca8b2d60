#pragma once

#include "game/view/ui/common/DialogBase.h"

#include <array>

namespace game {

class BaseData;
class CharacterManager;
class EarthEffectIcon;
class IconBase;

/// What a search found: a title and a row of up to five finds that pop in one after another.
class EarthFindDialog : public DialogBase {
public:
    static constexpr int SLOT_COUNT = 5;

    EarthFindDialog(Sprite* parentObject, double x, double y, const Callback<>& onDone, const Ref<Quad>& board,
                    std::string_view title);

    void setDialogAnimation(const Ref<CharacterManager>& manager);
    /// Shows the first five finds; a longer list has no room.
    void setData(const std::vector<Ref<BaseData>>& list);
    void open() override;
    void close() override;
    /// Reloads the rucksack, then closes and calls back.
    void onOk() override;

    std::array<Ref<EarthEffectIcon>, SLOT_COUNT> icons;

protected:
    virtual Ref<IconBase> makeIcon(const BaseData& entry) const = 0;

private:
    std::array<Ref<Tween>, SLOT_COUNT> tweens;
    int shown = 0;
    bool hasClips = false;
};

} // namespace game
