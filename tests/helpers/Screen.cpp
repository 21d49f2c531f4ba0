// Saves, compares and searches images and, on Linux, takes them from the X screen. isAlike is the
// test for one pixel on which looksAlike and findColour rest. The failures to write a file or to
// capture the screen are thrown as exceptions, while a colour that is not found gives an empty
// rectangle.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "tests/helpers/Screen.h"

#include <stdexcept>

void keepScreenshot (const juce::Image& image, const juce::String& name)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("PELLUCIDOR_SCREENSHOTS", {});

    if (folder.isEmpty())
        return;

    // A relative folder counts from the working directory, an absolute one is taken as it is.
    const auto file =
        juce::File::getCurrentWorkingDirectory().getChildFile (folder).getChildFile (name + ".png");
    // The framework's stream appends to a file that exists, so the old picture has to go first.
    // create also makes missing folders.
    file.deleteFile();
    file.create();

    if (juce::FileOutputStream stream (file);
        stream.failedToOpen() || ! juce::PNGImageFormat().writeImageToStream (image, stream))
        throw std::runtime_error ("Cannot write " + file.getFullPathName().toStdString());
}

bool isAlike (juce::Colour a, juce::Colour b, int tolerance)
{
    // Each channel may differ by the tolerance on its own; alpha is not compared.
    return std::abs (a.getRed() - b.getRed()) <= tolerance
           && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}

bool looksAlike (const juce::Image& one, const juce::Image& other, juce::Rectangle<int> area)
{
    // Stops at the first pixel that differs; an empty area counts as alike.
    for (auto y = area.getY(); y < area.getBottom(); ++y)
        for (auto x = area.getX(); x < area.getRight(); ++x)
            if (! isAlike (one.getPixelAt (x, y), other.getPixelAt (x, y)))
                return false;

    return true;
}

juce::Rectangle<int>
findColour (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour, int tolerance)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    // Clipped first, because the bitmap must not be read outside the image. The result is the
    // smallest rectangle around the matches, which may hold other colours too: matches at (2, 3)
    // and (5, 3) give a width of 4 and a height of 1.
    area = area.getIntersection (image.getBounds());
    juce::Rectangle<int> found;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (isAlike (pixels.getPixelColour (x, y), colour, tolerance))
                found = found.getUnion ({ x, y, 1, 1 });

    return found;
}

#if JUCE_LINUX
juce::Image captureScreen (juce::Rectangle<int> area)
{
    // The framework finds the X library's functions only as its windowing starts, which a test
    // that shows no window of its own never makes it do.
    juce::XWindowSystem::getInstance();

    // On the framework's connection, each look would take waiting events off the socket unseen.
    auto* x11 = juce::X11Symbols::getInstance();
    auto* display = x11->xOpenDisplay (nullptr);

    if (display == nullptr)
        throw std::runtime_error ("There is no display");

    // Closes the connection on the exceptions below as well.
    const juce::ScopeGuard closeDisplay { [&] { x11->xCloseDisplay (display); } };

    auto* captured =
        x11->xGetImage (display, x11->xRootWindow (display, x11->xDefaultScreen (display)),
                        area.getX(), area.getY(), static_cast<unsigned> (area.getWidth()),
                        static_cast<unsigned> (area.getHeight()), AllPlanes, ZPixmap);

    if (captured == nullptr)
        throw std::runtime_error ("Not on the screen: " + area.toString().toStdString());

    juce::Image image (juce::Image::RGB, area.getWidth(), area.getHeight(), false);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

    // Takes red, green and blue from the X pixel as they stand and sets the alpha bits, which
    // makes the colour opaque.
    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
            pixels.setPixelColour (
                x, y,
                juce::Colour (0xff000000u
                              | static_cast<juce::uint32> (XGetPixel (captured, x, y))));

    XDestroyImage (captured);
    return image;
}
#endif
