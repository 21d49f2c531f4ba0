/*
 * Finds a bank's picture and decodes it from memory into an image. loadArtwork() reads a candidate
 * file under a size limit, and decodeArtwork() chooses the decoder by the content. On Linux the
 * decoders drive libpng and libjpeg themselves and turn their errors into a null image; elsewhere
 * the framework's formats do the work.
 */
#include "presets/library/BankArtwork.h"

#include "support/CheckedRead.h"

#if JUCE_LINUX
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#endif

namespace
{
/** Far beyond a picture shown at a few hundred pixels. */
constexpr juce::int64 maximumArtworkSize = juce::int64 { 32 } * 1024 * 1024;

#if JUCE_LINUX
// With the system's libpng and libjpeg the framework's loaders take the process down on a damaged
// file: neither of their error handlers leaves the library. So the libraries are called directly.

/** A damaged header can claim any size. */
constexpr unsigned int maxSideInPixels = 16384;

/** Four bytes a pixel, blue first; null when it would be too large. */
juce::Image createImage (unsigned int width, unsigned int height)
{
    if (std::max (width, height) > maxSideInPixels)
        return {};

    // The software type keeps the pixels in ordinary memory, into which the decoders write
    // directly.
    return { juce::Image::ARGB, static_cast<int> (width), static_cast<int> (height), true,
             juce::SoftwareImageType() };
}

juce::Image decodePng (const juce::MemoryBlock& data)
{
    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    // Frees what libpng has allocated on every way out, including the early returns between the
    // two read calls.
    const std::unique_ptr<png_image, decltype (&png_image_free)> owner (&png, png_image_free);

    if (png_image_begin_read_from_memory (&png, data.getData(), data.getSize()) == 0)
        return {};

    auto image = createImage (png.width, png.height);

    if (image.isNull())
        return {};

    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);
    // Must follow the begin call, which fills in the file's own format. Setting it here asks
    // libpng to convert to the layout of the image.
    png.format = PNG_FORMAT_BGRA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;

    if (png_image_finish_read (&png, nullptr, pixels.data, pixels.lineStride, nullptr) == 0)
        return {};

    // libpng delivers straight alpha, but the framework's ARGB pixels hold colours already
    // multiplied by it. A full red of 255 at half opacity has to become about half of that.
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            reinterpret_cast<juce::PixelARGB*> (pixels.getPixelPointer (x, y))->premultiply();

    return image;
}

class JpegReader
{
public:
    JpegReader()
    {
        // The handlers are set before jpeg_create_decompress(), which can itself fail and which
        // keeps these two pointers when it clears the rest of the struct.
        decoder.err = jpeg_std_error (&errors);
        decoder.client_data = this;
        errors.output_message = [] (j_common_ptr) {};
        errors.error_exit = [] (j_common_ptr failed)
        { std::longjmp (static_cast<JpegReader*> (failed->client_data)->onError, 1); };
    }

    // Also right when creation failed early, because the struct starts zeroed and libjpeg then
    // finds nothing to release.
    ~JpegReader() { jpeg_destroy_decompress (&decoder); }

    juce::Image read (const juce::MemoryBlock& data)
    {
        // Returns 0 when first called and 1 after the jump from error_exit. The jump is valid only
        // while read() is still running, so decode() must not be called from anywhere else.
        if (setjmp (onError) != 0)
            return {};

        decode (data);
        return image;
    }

private:
    // The jump runs no destructors, so whatever lives across a call into libjpeg is a member.
    void decode (const juce::MemoryBlock& data)
    {
        jpeg_create_decompress (&decoder);
        jpeg_mem_src (&decoder, static_cast<const JOCTET*> (data.getData()), data.getSize());
        jpeg_read_header (&decoder, TRUE);
        image = createImage (decoder.image_width, decoder.image_height);

        if (image.isNull())
            return;

        // Has to stand between reading the header, which sets a default, and starting the
        // decompression, which uses it. The alpha byte comes out opaque, so no premultiplying is
        // needed.
        decoder.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress (&decoder);
        pixels.emplace (image, juce::Image::BitmapData::writeOnly);

        for (int y = 0; y < pixels->height; ++y)
        {
            auto* line = pixels->getLinePointer (y);
            jpeg_read_scanlines (&decoder, &line, 1);
        }
    }

    jpeg_decompress_struct decoder {};
    jpeg_error_mgr errors {};
    std::jmp_buf onError {};
    juce::Image image;
    std::optional<juce::Image::BitmapData> pixels;

    // The decoder points to this object and to its error manager, so a copy would point into the
    // original.
    JUCE_DECLARE_NON_COPYABLE (JpegReader)
};

juce::Image decodeJpeg (const juce::MemoryBlock& data)
{
    return JpegReader().read (data);
}
#else
juce::Image decodePng (const juce::MemoryBlock& data)
{
    // The stream reads the block in place without copying it, so the block must outlive it.
    juce::MemoryInputStream stream (data, false);
    return juce::PNGImageFormat().decodeImage (stream);
}

juce::Image decodeJpeg (const juce::MemoryBlock& data)
{
    juce::MemoryInputStream stream (data, false);
    return juce::JPEGImageFormat().decodeImage (stream);
}
#endif
} // namespace

juce::Image decodeArtwork (const juce::MemoryBlock& data)
{
    // This stream serves only to look at the signature. The decoders start again from the first
    // byte of the block.
    juce::MemoryInputStream stream (data, false);
    return juce::PNGImageFormat().canUnderstand (stream) ? decodePng (data) : decodeJpeg (data);
}

juce::Image loadArtwork (const juce::File& bankFolder)
{
    // The PNG comes first, and the JPEG is tried if it is missing or can't be decoded. A JPEG
    // named "artwork.png" still loads, since the name doesn't choose the decoder.
    for (const auto* name : { "artwork.png", "artwork.jpg" })
    {
        const auto file = bankFolder.getChildFile (name);

        if (const auto data = readCheckedFile (file, maximumArtworkSize))
            if (auto image = decodeArtwork (*data); image.isValid())
                return image;
    }

    return {};
}
