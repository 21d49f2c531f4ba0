#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class ManagedOpenGLRenderer;

/** Tells the editor whether to draw with OpenGL, and tells its pages which renderer does. */
class ManagedOpenGLProcessor : public juce::AudioProcessor
{
public:
    explicit ManagedOpenGLProcessor (const BusesProperties& buses) : AudioProcessor (buses) {}

    /** Asked once by each editor, as it is constructed. */
    [[nodiscard]] virtual bool shouldUseOpenGL() const { return false; }

    /** Null unless an editor is drawing with OpenGL. Message thread. */
    [[nodiscard]] ManagedOpenGLRenderer* getRenderer() const noexcept { return renderer; }
    void setRenderer (ManagedOpenGLRenderer* newRenderer) noexcept { renderer = newRenderer; }

private:
    ManagedOpenGLRenderer* renderer = nullptr;
};
