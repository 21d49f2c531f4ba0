/*
 * Passes construction on to the shared editor and keeps a second, typed reference to the same
 * processor, so that a product's page factories need no cast.
 */
#pragma once

#include "editor/style/VerdantineLookAndFeel.h"
#include "editor/window/ScalableMultiPageOpenGLEditor.h"

/** An editor that remembers its processor's own type, which a product's pages are built on. */
template <typename ProcessorType>
class VerdantineAudioProcessorEditor : public ScalableMultiPageOpenGLEditor
{
public:
    /* The base is built first and productProcessor bound afterwards, so getProductProcessor() must
       not be reached from the base constructor. */
    VerdantineAudioProcessorEditor (ProcessorType& owner,
                                    int baseWidth,
                                    int baseContentHeight,
                                    std::unique_ptr<VerdantineLookAndFeel> productLookAndFeel)
        : ScalableMultiPageOpenGLEditor (
            owner, baseWidth, baseContentHeight, std::move (productLookAndFeel)),
          productProcessor (owner)
    {
    }

protected:
    [[nodiscard]] ProcessorType& getProductProcessor() const noexcept { return productProcessor; }

private:
    /* Not owned; the processor has to outlive the editor. */
    ProcessorType& productProcessor;
};
