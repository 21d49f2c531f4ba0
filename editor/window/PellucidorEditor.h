#pragma once

#include "editor/window/VerdantineAudioProcessorEditor.h"

class PellucidorProcessor;

/** The plug-in's window. The host owns it, and deletes it before the processor. */
class PellucidorEditor final : public VerdantineAudioProcessorEditor<PellucidorProcessor>
{
public:
    explicit PellucidorEditor (PellucidorProcessor&);
    ~PellucidorEditor() override;

private:
    [[nodiscard]] std::unique_ptr<VerdantinePage> createMainPage (bool openGL) override;
    [[nodiscard]] std::unique_ptr<VerdantinePage> createSettingsPage() override;
};
