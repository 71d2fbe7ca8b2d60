#pragma once

#include "bake/Bakery.h"
#include "bake/sound/Samples.h"

namespace bake::sound {

/// Runs the programs that make sound, in a temporary folder of its own. Their failures are thrown as
/// std::runtime_error.
class Studio {
public:
    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// An ABC tune played on the General MIDI sound bank.
    Samples play(const std::string& abc) const;
    /// What a chain of SoX effects makes from nothing.
    Samples synthesise(const std::string& effects) const;
    std::string mp3(const Samples& samples) const;

private:
    /// Gives what the program printed.
    std::string run(const std::vector<std::string>& command) const;

    Path folder;
};

} // namespace bake::sound
