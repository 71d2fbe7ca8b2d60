#pragma once

#include "platform/audio/Audio.h"

#include <filesystem>
#include <memory>

namespace platform {

/// The machine's sound device, shared with whatever else is playing. Without one, everything is silent.
/// Only one may exist at a time.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(std::filesystem::path resourceFolder);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    Ref<Sound> loadEffect(std::string_view path) override;
    Ref<Sound> openStream(std::string_view path) override;

private:
    struct Device;
    class Effect;
    class EffectChannel;
    class Stream;
    class StreamChannel;

    std::filesystem::path folder;
    /// Sounds share it, because they must be freed before the device is closed.
    std::shared_ptr<Device> device;
};

} // namespace platform
