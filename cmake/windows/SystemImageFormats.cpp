// The framework's PNG and JPEG formats, on the Windows Imaging Component. Any thread.

#include <juce_graphics/juce_graphics.h>

#include <wincodec.h>
#include <wrl/client.h>

namespace
{
using Microsoft::WRL::ComPtr;

/** A damaged header can claim any size; nothing larger than this is worth the memory. */
constexpr UINT maxSideInPixels = 16384;
// Both pixel formats used below have 32 bits per pixel, so this has to change along with them.
constexpr int bytesPerPixel = 4;

/** Makes COM usable on this thread and leaves it as it was. Must outlive every COM object. */
class ScopedCom
{
public:
    ScopedCom() = default;

    // Every successful CoInitializeEx needs its own CoUninitialize, including one that found COM
    // already running in the same mode. A failed one must not be balanced, or it would undo the
    // host's own initialisation.
    ~ScopedCom()
    {
        if (SUCCEEDED (initialised))
            CoUninitialize();
    }

private:
    // Fails harmlessly on a thread that the host has already put into another kind of apartment.
    const HRESULT initialised = CoInitializeEx (nullptr, COINIT_APARTMENTTHREADED);

    JUCE_DECLARE_NON_COPYABLE (ScopedCom)
};

// Needs a ScopedCom on the calling thread. Failure shows only as a null pointer, which both
// callers test before they go on.
ComPtr<IWICImagingFactory> createFactory()
{
    ComPtr<IWICImagingFactory> factory;
    CoCreateInstance (CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                      IID_PPV_ARGS (factory.GetAddressOf()));
    return factory;
}

// Cannot overflow for a decoded image: the largest side of 16384 gives 16384 * 4 * 16384 =
// 1073741824 bytes, which fits in 32 bits.
UINT byteCountOf (const juce::Image::BitmapData& pixels)
{
    return static_cast<UINT> (pixels.lineStride) * static_cast<UINT> (pixels.height);
}

juce::Image toImage (IWICBitmapSource& source)
{
    UINT width = 0;
    UINT height = 0;

    // The size comes from the file's header, so it is checked before any memory is taken for the
    // image.
    if (FAILED (source.GetSize (&width, &height)) || width == 0 || height == 0
        || std::max (width, height) > maxSideInPixels)
        return {};

    // A software image keeps its pixels in plain memory, so the decoder can write straight into
    // them. JUCE's ARGB holds premultiplied blue, green, red and alpha on Windows, just what
    // decode() converts to.
    juce::Image image (juce::Image::ARGB, static_cast<int> (width), static_cast<int> (height), true,
                       juce::SoftwareImageType());
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    const auto stride = static_cast<UINT> (pixels.lineStride);

    // The null rectangle asks for the whole picture. The stride is the image's own, so any padding
    // at the end of its rows is respected.
    if (FAILED (source.CopyPixels (nullptr, stride, byteCountOf (pixels), pixels.data)))
        return {};

    return image;
}

juce::Image decode (juce::InputStream& input, const GUID& container)
{
    juce::MemoryBlock data;
    // The limit keeps the size within the DWORD that it is cast to below.
    input.readIntoMemoryBlock (data, std::numeric_limits<int>::max());

    // Declared before the COM pointers, so that it is destroyed after them. The data comes earlier
    // still, because the stream reads from that memory and does not copy it.
    const ScopedCom com;
    const auto factory = createFactory();
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICBitmapSource> premultiplied;

    // Each step needs what the one before it produced, and && stops at the first failure. Only the
    // first frame is read. The caller names the container, so the decoder is not guessed from the
    // data.
    const auto opened =
        factory.Get() != nullptr && SUCCEEDED (factory->CreateStream (&stream))
        && SUCCEEDED (stream->InitializeFromMemory (static_cast<BYTE*> (data.getData()),
                                                    static_cast<DWORD> (data.getSize())))
        && SUCCEEDED (factory->CreateDecoder (container, &GUID_VendorMicrosoft, &decoder))
        && SUCCEEDED (decoder->Initialize (stream.Get(), WICDecodeMetadataCacheOnDemand))
        && SUCCEEDED (decoder->GetFrame (0, &frame))
        && SUCCEEDED (
            WICConvertBitmapSource (GUID_WICPixelFormat32bppPBGRA, frame.Get(), &premultiplied));

    // A null image stands for any failure, whether in opening the data or in toImage().
    return opened ? toImage (*premultiplied.Get()) : juce::Image();
}

/** Blue, green, red and alpha of every pixel, not premultiplied. */
std::vector<BYTE> toStraightPixels (const juce::Image& image)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    std::vector<BYTE> bytes;

    for (int y = 0; y < pixels.height; ++y)
    {
        for (int x = 0; x < pixels.width; ++x)
        {
            // getPixelColour() undoes the premultiplication and reports full alpha for an image
            // without an alpha channel. An opaque red pixel becomes 0, 0, 255, 255. Rows follow
            // each other without padding, which the stride in encode() relies on.
            const auto colour = pixels.getPixelColour (x, y);
            bytes.insert (bytes.end(), { colour.getBlue(), colour.getGreen(), colour.getRed(),
                                         colour.getAlpha() });
        }
    }

    return bytes;
}

bool copyStream (IStream& source, juce::OutputStream& output)
{
    std::array<char, 4096> buffer {};
    ULONG numRead = 0;

    // The encoder has moved the stream's position by writing to it, so reading has to start over
    // from the beginning.
    if (FAILED (source.Seek ({}, STREAM_SEEK_SET, nullptr)))
        return false;

    // A read may fill only part of the buffer, so numRead decides how much is passed on. A stream
    // of 10000 bytes arrives as 4096, 4096 and 1808, and the read that then yields 0 ends the
    // loop.
    while (SUCCEEDED (source.Read (buffer.data(), buffer.size(), &numRead)) && numRead > 0)
        if (! output.write (buffer.data(), numRead))
            return false;

    return true;
}

bool encode (const juce::Image& image, juce::OutputStream& output, const GUID& container)
{
    auto bytes = toStraightPixels (image);
    const auto width = static_cast<UINT> (image.getWidth());
    const auto height = static_cast<UINT> (image.getHeight());
    // Not const, because SetPixelFormat() both reads and writes it: an encoder that does not
    // support this format puts its nearest one here.
    auto format = GUID_WICPixelFormat32bppBGRA;

    const ScopedCom com;
    const auto factory = createFactory();
    ComPtr<IWICBitmap> bitmap;
    ComPtr<IStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;

    // The order matters: the frame is committed before the encoder, and the stream holds a
    // complete file only after both. The output is touched in the very last step, so a failure
    // before that leaves it unchanged.
    return factory.Get() != nullptr
           && SUCCEEDED (factory->CreateBitmapFromMemory (
               width, height, format, width * bytesPerPixel, static_cast<UINT> (bytes.size()),
               bytes.data(), &bitmap))
           && SUCCEEDED (CreateStreamOnHGlobal (nullptr, TRUE, &stream))
           && SUCCEEDED (factory->CreateEncoder (container, &GUID_VendorMicrosoft, &encoder))
           && SUCCEEDED (encoder->Initialize (stream.Get(), WICBitmapEncoderNoCache))
           && SUCCEEDED (encoder->CreateNewFrame (&frame, nullptr))
           && SUCCEEDED (frame->Initialize (nullptr)) && SUCCEEDED (frame->SetSize (width, height))
           && SUCCEEDED (frame->SetPixelFormat (&format))
           && SUCCEEDED (frame->WriteSource (bitmap.Get(), nullptr)) && SUCCEEDED (frame->Commit())
           && SUCCEEDED (encoder->Commit()) && copyStream (*stream.Get(), output);
}

// Reads exactly as many bytes as the signature has, since matches() also compares the sizes. An
// input that is shorter therefore does not match. The input is left behind the bytes read, not
// rewound.
bool startsWith (juce::InputStream& input, std::string_view signature)
{
    juce::MemoryBlock start;
    input.readIntoMemoryBlock (start, std::ssize (signature));
    return start.matches (signature.data(), signature.size());
}
} // namespace

namespace juce
{
// JUCE's own header declares these classes, so the signatures must agree with it, and the program
// may hold no second definition of the same members.
PNGImageFormat::PNGImageFormat() = default;
PNGImageFormat::~PNGImageFormat() = default;

String PNGImageFormat::getFormatName()
{
    return "PNG";
}

bool PNGImageFormat::usesFileExtension (const File& file)
{
    return file.hasFileExtension ("png");
}

bool PNGImageFormat::canUnderstand (InputStream& input)
{
    // The hex escape ends before the "P", which is no hex digit, so four bytes are compared.
    return startsWith (input, "\x89PNG");
}

Image PNGImageFormat::decodeImage (InputStream& input)
{
    return decode (input, GUID_ContainerFormatPng);
}

bool PNGImageFormat::writeImageToStream (const Image& image, OutputStream& output)
{
    return encode (image, output, GUID_ContainerFormatPng);
}

JPEGImageFormat::JPEGImageFormat() = default;
JPEGImageFormat::~JPEGImageFormat() = default;

String JPEGImageFormat::getFormatName()
{
    return "JPEG";
}

bool JPEGImageFormat::usesFileExtension (const File& file)
{
    // The semicolon separates alternatives, and JUCE ignores case, so "photo.JPG" is accepted as
    // well.
    return file.hasFileExtension ("jpg;jpeg");
}

bool JPEGImageFormat::canUnderstand (InputStream& input)
{
    // The length is found by looking for the terminating zero, so a signature given this way must
    // not contain a zero byte.
    return startsWith (input, "\xff\xd8\xff");
}

Image JPEGImageFormat::decodeImage (InputStream& input)
{
    return decode (input, GUID_ContainerFormatJpeg);
}

/** Always at the system's default quality: `setQuality` is not provided. */
bool JPEGImageFormat::writeImageToStream (const Image& image, OutputStream& output)
{
    // Takes the same path as PNG; only the container differs.
    return encode (image, output, GUID_ContainerFormatJpeg);
}
} // namespace juce
