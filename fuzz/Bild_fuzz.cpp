// Picture files (GIF, PNG, BMP, JPEG) through TPicture into an auto-sized TImage, and BMP and PNG
// through their decoders: a picture is taken with a size in range, which the image takes and the
// decoders agree with, or refused with EInvalidGraphic and the image unchanged; its bytes stay as
// they were read.
#include <cstdint>
#include <cstdlib>

#include "Fuzzordner.h"
#include "media/Picture.h"
#include "media/Png.h"
#include "zub/ExtCtrls.h"

namespace {

bool InRange(int side) { return side >= 1 && side <= media::kMaxPictureSide; }

// The decoder's picture, when it takes the bytes, is as large as the header says.
template <class Decode>
void SameSize(Decode decode, const std::uint8_t* data, std::size_t size, int width, int height)
{
    try {
        const media::Image image = decode(data, size);
        if (image.width != width || image.height != height) std::abort();
    } catch (const media::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const String bytes = Fuzztext(data, size);
    TImage image(nullptr);
    image.SetAutoSize(true);
    try {
        image.Picture()->LoadFromBytes(bytes);
    } catch (const EInvalidGraphic&) {
        if (!image.Picture()->Empty() || image.Width() != 105 || image.Height() != 105) std::abort();
        return 0;
    }
    const TPicture& p = *image.Picture();
    const int w = p.Width(), h = p.Height();
    if (!InRange(w) || !InRange(h) || image.Width() != w || image.Height() != h) std::abort();
    if (p.Bytes() != bytes) std::abort();
    switch (p.Format()) {
    case TPictureFormat::Bmp: SameSize(media::DecodeBmp, data, size, w, h); break;
    case TPictureFormat::Png: SameSize(media::DecodePng, data, size, w, h); break;
    case TPictureFormat::Jpeg:
        if (p.Pixels().size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3) std::abort();
        break;
    case TPictureFormat::Gif:
    case TPictureFormat::None: break;
    }
    // a copy is the same picture
    TPicture copy;
    copy.Assign(p);
    if (copy.Bytes() != bytes || copy.Width() != w || copy.Height() != h) std::abort();
    return 0;
}
