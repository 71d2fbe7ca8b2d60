#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class ServiceResult;

/// The renderer's root. It takes start-up one step a frame; the textures and the master data then load side by side,
/// and whichever is ready last builds the view.
class GameMain : public Sprite {
public:
    GameMain();

private:
    void init();
    /// False while the present step has more to do.
    bool runStep();
    static void detectClient();

    void dbInit();
    bool onMasterDBResult(const ServiceResult& answer);
    void viewInit();

    int counter = 0;
    /// The textures are ready; the master data is; the view has been built.
    bool isViewLord = false;
    bool isMasterDBLord = false;
    bool isViewLordCheck = false;
};

} // namespace game
