#include "tools/PictureFile.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include <utility>

#include "tools/ScanReading.h"
#include "tools/ToolText.h"

namespace tools {

std::optional<modelmaking::Picture> LoadPicture(const std::string& path, std::string& reason) {
    if (std::optional<std::string> problem = OpeningProblem(path)) {
        reason = std::move(*problem);
        return std::nullopt;
    }
    QImageReader reader(QString::fromLocal8Bit(path.c_str()));
    reader.setAutoTransform(true);
    const QImage read = reader.read();
    if (read.isNull()) {
        reason = Words(Tools::tr("not a picture that can be read (PNG, JPEG, TIFF, BMP and the like): %1"),
                       {reader.errorString().toStdString()});
        return std::nullopt;
    }
    const QImage image = read.convertToFormat(QImage::Format_ARGB32);
    modelmaking::Picture picture;
    picture.width = image.width();
    picture.height = image.height();
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    std::uint8_t* out = picture.rgb.data();
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < picture.width; ++x) {
            const int alpha = qAlpha(row[x]);
            const auto onWhite = [alpha](int channel) {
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
