/*
 * Passes navigation requests to the host, which is known only from pageShown() to pageHidden();
 * the pointer is null at other times and requests are dropped.
 */
#include "editor/pages/VerdantinePage.h"

#include "editor/style/VerdantineLookAndFeel.h"

void VerdantinePage::exitPage()
{
    if (host != nullptr)
        host->showMainPage();
}

void VerdantinePage::showPage (VerdantinePage& page)
{
    if (host != nullptr)
        host->showPage (page);
}

void VerdantinePage::pageShown (Host& newHost)
{
    host = &newHost;
}

void VerdantinePage::pageHidden (Host&)
{
    host = nullptr;
}

void VerdantinePage::paint (juce::Graphics& g)
{
    g.fillAll (findColour (VerdantineLookAndFeel::backgroundColourId));
}
