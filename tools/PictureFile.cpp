// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/PictureFile.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include <string>
#include <utility>

#include "tools/ScanReading.h"
#include "tools/ToolText.h"

namespace tools {

// Loads a picture file into a plain RGB buffer and words the refusals for pictures, bills and
// scanned glass that exceed the limits. LoadPicture tests the size twice, from the header and
// again after decoding, and both tests share one message. The decoded image then becomes 32-bit
// ARGB, and each pixel is laid on white to give three bytes. On failure the reason is set and no
// picture is returned.
std::string PictureTooLarge(int width, int height) {
    return Words(Tools::tr("the picture is %1 x %2 pixels; at most %3 on a side and %4 million in all are read"),
                 {std::to_string(width), std::to_string(height), std::to_string(modelmaking::kMaxPictureSide),
                  std::to_string(modelmaking::kMaxPicturePixels / 1'000'000)});
}

std::string GlassTooLarge(modelmaking::GlassLimit limit) {
    if (limit == modelmaking::GlassLimit::BillTooLarge)
        return Words(Tools::tr("the bill would be more than %1 million pixels as scanned; give a smaller bill size"),
                     {std::to_string(modelmaking::kMaxBillPixels / 1'000'000)});
    // Any limit other than BillTooLarge ends up here, so call this only once a limit has been
    // exceeded. The shift by 20 turns bytes into whole megabytes.
    return Words(Tools::tr("the scanned glass would be more than %1 pixels on a side or %2 MB; give a smaller bill "
                           "size"),
                 {std::to_string(modelmaking::kMaxGlassSide), std::to_string(modelmaking::kMaxGlassBytes >> 20)});
}

std::optional<modelmaking::Picture> LoadPicture(const std::string& path, std::string& reason) {
    if (std::optional<std::string> problem = OpeningProblem(path)) {
        reason = std::move(*problem);
        return std::nullopt;
    }
    QImageReader reader(QString::fromLocal8Bit(path.c_str()));
    reader.setAutoTransform(true);
    // Qt's own limit on what it decodes, in megabytes: the picture limit's, as ARGB.
    reader.setAllocationLimit(static_cast<int>(modelmaking::kMaxPicturePixels * 4 >> 20) + 1);
    // Refused from the header, before anything is decoded, however small the file.
    const QSize size = reader.size();
    // Some formats give no size before decoding; those pass here and are caught by the second test
    // below.
    if (size.isValid() &&
        modelmaking::ExceededLimit(size.width(), size.height(), {}) != modelmaking::GlassLimit::None) {
        reason = PictureTooLarge(size.width(), size.height());
        return std::nullopt;
    }
    const QImage read = reader.read();
    if (read.isNull()) {
        reason = Words(Tools::tr("not a picture that can be read (PNG, JPEG, TIFF, BMP and the like): %1"),
                       {reader.errorString().toStdString()});
        return std::nullopt;
    }
    if (modelmaking::ExceededLimit(read.width(), read.height(), {}) != modelmaking::GlassLimit::None) {
        reason = PictureTooLarge(read.width(), read.height());
        return std::nullopt;
    }
    // This format holds colours not yet multiplied by alpha, as the blend below expects, in 32-bit
    // pixels that can be read as QRgb.
    const QImage image = read.convertToFormat(QImage::Format_ARGB32);
    modelmaking::Picture picture;
    picture.width = image.width();
    picture.height = image.height();
    // The cast comes first so that the whole product is computed in size_t rather than int.
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    std::uint8_t* out = picture.rgb.data();
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < picture.width; ++x) {
            const int alpha = qAlpha(row[x]);
            const auto onWhite = [alpha](int channel) {
                // Adding 127 rounds to the nearest value. Black at alpha 128 gives (0 + 255 * 127
                // + 127) / 255 = 127; alpha 255 keeps the channel as it is, and alpha 0 gives 255.
                return static_cast<std::uint8_t>((channel * alpha + 255 * (255 - alpha) + 127) / 255);
            };
            *out++ = onWhite(qRed(row[x]));
            *out++ = onWhite(qGreen(row[x]));
            *out++ = onWhite(qBlue(row[x]));
        }
    }
    return picture;
}

}  // namespace tools
