#pragma once

namespace vtn
{
/** The root of the modules: pieces of signal processing that know nothing of the graph. */
class ModuleDSPBaseClass
{
public:
    virtual ~ModuleDSPBaseClass() = default;

    /** Brings what is derived from the settings up to date. */
    virtual void update() {}
};

class ModuleDSPBase : public ModuleDSPBaseClass
{
protected:
    double sampleRate = 48000.0;
};
} // namespace vtn
